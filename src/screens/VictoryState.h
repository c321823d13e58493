#pragma once
// The victory screen "Victory": tells the game what kind of win this was, runs the timed sequence
// of the level's kind (score counted up times the final room's multiplier and the level's coins,
// the time-attack reward, or the bonus level's coins), and at the tap to continue moves the
// level's coins into the wallet and chooses what follows by the completed level number.
#include <functional>
#include <string>

#include "flow/AState.h"
#include "platform/assets/SharedVariables.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"

class Image;
class LevelBuilder;
class LevelManager;
class Player;
class SceneObject;
class Text;

class VictoryState : public AState {
public:
    static inline Event<> OnLevelCompleted;
    static inline Event<> OnBonusLevelCompleted;
    static inline Event<> OnGettingTreasureChestCompleted;
    static inline Event<> OnTimeAttackLevelCompleted;

    Ref<SceneObject> victoryCanvas;
    SharedInt* variableScore = &SharedInt::Get("scoreLevelVariable");
    Ref<Player> player;
    Ref<LevelManager> levelManager;
    Ref<LevelBuilder> levelBuilder;
    Ref<SceneObject> score, levelCompletedText;
    Ref<Text> multiplicatorText, doubleButton;
    Ref<SceneObject> panelMiniGame, tapToContinue_Default, moneyLevelText, moneyForBossLevel, buttonChest,
        panelKeysUI;
    Ref<Image> panelGeneral;
    Color colorPanelGeneralNormal = Color::white();
    bool isBonusLevel = false;
    bool isTimeAttackLevel = false;
    float timeLeftTimeAttack = 0;
    bool justFreeOneanimal = false;

    // Call sites of the idle timer, the time-attack countdown and the animal rescue sequence,
    // bound by the scene to their components.
    std::function<void()> disableLastTouchTimer, stopTimeAttackTimer;
    std::function<float()> timeAttackTimeLeft;
    std::function<void()> animalRescueSequence;

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override {}
    std::string GetName() const override { return "Victory"; }

    // The tap to continue; acts once per screen.
    void AddMoneyAndGoToPopUpPage();
    void OpenAdequateEndPopUp();

    Routine VictoryUi();
    Routine VictoryTimeAttack();
    Routine VictoryUiBonusLevel();
    Routine AddMoneyBeforeGoingToPopUpPage();

private:
    void SwitchOrGoOn(const char* state);
    bool continued_ = false;
};
