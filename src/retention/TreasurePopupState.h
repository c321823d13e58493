#pragma once
// The treasure chest popup "TreasurePopup": while the chest counts down it shows the time left;
// once it is over it offers the chest's coins, or twice as many after the rewarded video
// "TreasureTimer", pays them and goes back to the screen it was opened from.
#include <functional>
#include <string>

#include "flow/AState.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class SceneObject;
class Text;

class TreasurePopupState : public AState {
public:
    Ref<SceneObject> popUpTreasureCanvas, buttonClaim, buttonAds, buttonPanel, noThanksButton, closeButton,
        youAreGreatText;
    Ref<Text> timerTreasure;
    Ref<Text> amountTreasureChestText;  // its parent is the amount panel
    // The coin burst on the canvas, bound by the scene.
    std::function<void(float delay)> spawnCoins;
    Ref<AState> fromState;
    bool timerIsFinish = false;

    static inline Event<> OnPlayerRewarded;

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override;
    std::string GetName() const override { return "TreasurePopup"; }

    void ClosePopUpTreasure();
    void GiveMoney();
    void PlayVideo();
    // The grant of the "TreasureTimer" video.
    void DoubleCoinsAndReward();
    void MakeButtonsPanelInteractive();
    void MakeButtonsPanelNotInteractive();
    void MakeButtonsClaimsInteractive();
    void MakeButtonsClaimsNotInteractive();
    void OnTimerFinish();

private:
    void ReadyLook();
    void WaitingLook();
    Routine PayOut(int amount);
    bool paying_ = false;  // one pay-out per finished chest
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("timerTreasure", timerTreasure);
        l.Required("amountTreasureChestText", amountTreasureChestText);
        l.Optional("fromState", fromState, "the screen it was opened from, taken as it opens");
    }
};
