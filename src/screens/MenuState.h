#pragma once
// The home screen "Menu", the first state of every scene load: lays the screen out for the mode
// (normal level, bonus level, time attack), shows the level map or the swipe input with its
// tutorial, the currency counters and the buttons of the meta features, and opens the zoo map once
// the loading cover completes in a scene loaded for it.
#include "platform/core/Links.h"
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "flow/AState.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "retention/RewardType.h"
#include "screens/RewardWheel.h"

class Button;
class FortuneWheelScreen;
class PrizeWheel;
struct PrizePiece;
class Image;
class Player;
class SceneObject;
class Text;

class MenuState : public AState {
public:
    static inline Event<> OnEnterMenuState;

    Ref<SceneObject> gameCanvas, panelLoading, connectingPanel;
    Ref<SceneObject> levelText, bonusLevelText, highScoreText, moneyText, timeAttackText, timerTimeAttackText;
    Ref<Text> timerTimeAttackNumbers;
    Ref<SceneObject> sagaMap, directionSwipe, tutorialSwipe, tutotialSwipeHand;
    Ref<Button> playButton;
    Ref<SceneObject> settingsButton, timeAttackButton, timeAttackLevelButton, returnButtonNormalMode,
        zooMapButton;
    Ref<SceneObject> puckShopButton, buttonDailyMission, pastilleDailyMission, buttonDailyReward,
        buttonAddExtraPuck;
    Ref<SceneObject> buttonWheel, noAdsBundleButton;
    Ref<Image> img_buttonNoAdsImage;
    std::string sprite_noAdsNormal;
    Ref<SceneObject> dailyRewardsPanel, resourceWallet, crossPromo;
    Ref<SceneObject> treasureChestButton;
    Ref<Text> diamondsText, moneyGeneralText, keyText;
    Ref<Player> player;
    int64_t endBundleTime;  // 2021-12-31 23:59:59 local, in ticks

    // Call sites of the timers, the missions, the time-attack levels and the offer shop, bound by
    // the scene to their components.
    std::function<void()> enableLastTouchTimer, resetAndRestartLastTouchTimer, resetCountdownWhenRestartGame;
    std::function<void()> refreshMissionBadge, showOfferShop;
    std::function<bool()> treasureTimerRunningOrFinished;
    std::function<int()> timeAttackLevel, numberOfTimeAttackLevel;

    // The prize wheel, once per scene: open the panel, a rewarded video spins the wheel, the prize
    // panel shows the piece won, and closing it pays the prize.
    Ref<FortuneWheelScreen> fortuneWheelScreen;
    Ref<SceneObject> fortuneWheelPanel, fortuneWheelButtonAds, rewardFortuneWheelPanel, directionsSwipe;
    Ref<PrizeWheel> fortuneWheel;
    Ref<Image> imageRewardFortuneWheel;
    Ref<Text> TextRewardFortuneWheel;
    std::vector<std::string> allSpriteRewardFortuneWheel;  // keys, diamonds, coins, extra pucks
    std::optional<RewardWheel> rewardWheel;
    // The fly-to-counter effect of `rewardUIAnimation`: type, amount, delay in seconds.
    std::function<void(RewardType, int, float)> spawnSomeRewardsUI;

    void DeclareLinks(LinkList& l) const override {
        l.Required("gameCanvas", gameCanvas);
        l.Required("levelText", levelText);
        l.Required("bonusLevelText", bonusLevelText);
        l.Required("highScoreText", highScoreText);
        l.Required("timeAttackText", timeAttackText);
        l.Required("timerTimeAttackText", timerTimeAttackText);
        l.Required("timerTimeAttackNumbers", timerTimeAttackNumbers);
        l.Required("sagaMap", sagaMap);
        l.Required("directionSwipe", directionSwipe);
        l.Required("tutorialSwipe", tutorialSwipe);
        l.Required("tutotialSwipeHand", tutotialSwipeHand);
        l.Required("playButton", playButton);
        l.Required("settingsButton", settingsButton);
        l.Required("timeAttackButton", timeAttackButton);
        l.Required("timeAttackLevelButton", timeAttackLevelButton);
        l.Required("returnButtonNormalMode", returnButtonNormalMode);
        l.Required("zooMapButton", zooMapButton);
        l.Required("puckShopButton", puckShopButton);
        l.Required("buttonDailyMission", buttonDailyMission);
        l.Required("pastilleDailyMission", pastilleDailyMission);
        l.Required("buttonDailyReward", buttonDailyReward);
        l.Required("buttonAddExtraPuck", buttonAddExtraPuck);
        l.Required("buttonWheel", buttonWheel);
        l.Required("noAdsBundleButton", noAdsBundleButton);
        l.Required("img_buttonNoAdsImage", img_buttonNoAdsImage);
        l.Required("dailyRewardsPanel", dailyRewardsPanel);
        l.Required("resourceWallet", resourceWallet);
        l.Required("crossPromo", crossPromo);
        l.Required("treasureChestButton", treasureChestButton);
        l.Required("diamondsText", diamondsText);
        l.Required("moneyGeneralText", moneyGeneralText);
        l.Required("keyText", keyText);
        l.Required("player", player);
        l.Required("enableLastTouchTimer", enableLastTouchTimer);
        l.Required("resetAndRestartLastTouchTimer", resetAndRestartLastTouchTimer);
        l.Required("resetCountdownWhenRestartGame", resetCountdownWhenRestartGame);
        l.Required("refreshMissionBadge", refreshMissionBadge);
        l.Required("showOfferShop", showOfferShop);
        l.Required("treasureTimerRunningOrFinished", treasureTimerRunningOrFinished);
        l.Required("timeAttackLevel", timeAttackLevel);
        l.Required("numberOfTimeAttackLevel", numberOfTimeAttackLevel);
        l.Required("fortuneWheelScreen", fortuneWheelScreen);
        l.Required("fortuneWheelPanel", fortuneWheelPanel);
        l.Required("fortuneWheelButtonAds", fortuneWheelButtonAds);
        l.Required("rewardFortuneWheelPanel", rewardFortuneWheelPanel);
        l.Required("fortuneWheel", fortuneWheel);
        l.Required("imageRewardFortuneWheel", imageRewardFortuneWheel);
        l.Required("TextRewardFortuneWheel", TextRewardFortuneWheel);
        l.Required("spawnSomeRewardsUI", spawnSomeRewardsUI);
        l.Optional("panelLoading", panelLoading, "the loading cover is a screen of its own");
        l.Optional("connectingPanel", connectingPanel, "the store's connecting panel belongs to the purchases");
        l.Optional("moneyText", moneyText, "the coin counter is moneyGeneralText");
        l.Optional("directionsSwipe", directionsSwipe, "the wheel hides the swipe area through directionSwipe");
    }

    MenuState();

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override {}
    std::string GetName() const override { return "Menu"; }

    void OnEnable() override;
    void OnDisable() override;

    void UpdateUi();
    void ActivateCrossPromo();
    void TapPlayButton();
    void StartTimerLastTouch();
    void UpdateNoAdsButton();
    void AddTilesAtStartListener();
    void OnActivateOrDesactivateMissionPastille(bool on);
    void OnActivateOrDesactivateButtonMission(bool on);
    void OfferShopScreenOnHide();
    void TriggerShop();
    void ShowDailyRewardPanel();
    void ResetLastTouch();
    void OpennPanelConnectingToStore();
    void OfferBundlePopUp();
    // True when the last bundle popup is more than one day old, or never happened.
    bool IsLessThanOneDay() const;

    void SetOnWheelEnd();
    void ShowFortuneWheelpanel();
    void SpinFortunewheel();
    void OnWheelEnd(const PrizePiece& piece);
    void OnCloseFortuneWheelPanel();
    void HidePanelFortuneWheel();
    void FortuneWheelScreenOnHide();
    void SpinFortunewheelEditor() {}
    Routine RewardPlayerFortuneWheel(std::optional<RewardWheel> reward);

private:
    Routine HideConnectingPanel();
    Routine OpenBundlePopUp();
    // A spin the video paid for that has not ended yet is owed: whatever stopped it (the home
    // screen left mid-spin), the wheel reopens and spins again when the player comes back.
    void ResumeOwedSpin();
    bool wheelSpinOwed_ = false;
    int playListener_ = 0;
};
