#pragma once
// The victory screen "Victory": tells the game what kind of win this was, runs the timed sequence
// of the level's kind (score counted up times the final room's multiplier and the level's coins,
// the time-attack reward, or the bonus level's coins), and at the tap to continue moves the
// level's coins into the wallet and chooses what follows by the completed level number.
// A perfect animal level runs the animal rescue instead: the cage panel offers to open the locks
// with keys, by a rewarded video or to leave the animal, then the score and coins are counted and
// the screen moves on by itself.
#include "platform/core/Links.h"
#include <functional>
#include <string>
#include <vector>

#include "flow/AState.h"
#include "platform/assets/SharedVariables.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"

class AnimalsCage;
class CamLocalZMover;
class CanvasCoinAnimation;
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
    Ref<CanvasCoinAnimation> canvasCoinAnimation;
    Color colorPanelGeneralNormal = Color::white();
    bool isBonusLevel = false;
    bool isTimeAttackLevel = false;
    float timeLeftTimeAttack = 0;
    bool justFreeOneanimal = false;

    // The animal rescue.
    Ref<AnimalsCage> animalCage;  // found on Enter
    Ref<SceneObject> animalUI;
    Ref<Text> animalNameText;
    std::string animalNameString;
    std::vector<Ref<SceneObject>> raritytextPanels;  // one label per rarity, in the rarities' order
    Ref<Text> animalNumberOfLock;
    Ref<SceneObject> unlockAnimalPanel, buttonOpenLock, buttonAdsOpenCage, button_LeaveItHere,
        tapToContinue_AfterAnimal_ToMoneyAnim, tapToContinue_AfterAnimal_AfterMoney, youEarnPanel;
    Ref<CamLocalZMover> camLocalZMover;
    Color colorPanelGeneralAnimal = Color::white();
    bool isOpeningLock = false;
    bool enoughKeysToOpenCage = false;
    bool justPressTheButtonOpenLocks = false;

    // Call sites of the idle timer, the time-attack countdown and the animal rescue sequence,
    // bound by the scene to their components.
    std::function<void()> disableLastTouchTimer, stopTimeAttackTimer;
    std::function<float()> timeAttackTimeLeft;
    std::function<void()> animalRescueSequence;
    // Called each time the continue shows (the scene binds its tap guard).
    std::function<void()> tapToContinueShown;

    void DeclareLinks(LinkList& l) const override {
        l.Required("victoryCanvas", victoryCanvas);
        l.Optional("player", player, "found in the scene on entering the victory");
        l.Optional("levelManager", levelManager, "found in the scene on entering the victory");
        l.Optional("levelBuilder", levelBuilder, "found in the scene on entering the victory");
        l.Required("score", score);
        l.Required("levelCompletedText", levelCompletedText);
        l.Required("multiplicatorText", multiplicatorText);
        l.Required("doubleButton", doubleButton);
        l.Required("panelMiniGame", panelMiniGame);
        l.Required("tapToContinue_Default", tapToContinue_Default);
        l.Required("tapToContinueShown", tapToContinueShown);
        l.Required("moneyLevelText", moneyLevelText);
        l.Required("moneyForBossLevel", moneyForBossLevel);
        l.Required("buttonChest", buttonChest);
        l.Required("panelKeysUI", panelKeysUI);
        l.Required("panelGeneral", panelGeneral);
        l.Required("canvasCoinAnimation", canvasCoinAnimation);
        l.Required("animalUI", animalUI);
        l.Required("animalNameText", animalNameText);
        l.Required("raritytextPanels", raritytextPanels);
        l.Required("animalNumberOfLock", animalNumberOfLock);
        l.Required("unlockAnimalPanel", unlockAnimalPanel);
        l.Required("buttonOpenLock", buttonOpenLock);
        l.Required("buttonAdsOpenCage", buttonAdsOpenCage);
        l.Required("button_LeaveItHere", button_LeaveItHere);
        l.Optional("tapToContinue_AfterAnimal_ToMoneyAnim", tapToContinue_AfterAnimal_ToMoneyAnim, "only hidden by the rescue; this scene's rescue goes on by itself");
        l.Optional("tapToContinue_AfterAnimal_AfterMoney", tapToContinue_AfterAnimal_AfterMoney, "only hidden by the rescue; this scene's rescue goes on by itself");
        l.Required("youEarnPanel", youEarnPanel);
        l.Required("camLocalZMover", camLocalZMover);
        l.Required("disableLastTouchTimer", disableLastTouchTimer);
        l.Required("stopTimeAttackTimer", stopTimeAttackTimer);
        l.Required("timeAttackTimeLeft", timeAttackTimeLeft);
        l.Required("animalRescueSequence", animalRescueSequence);
        l.Optional("animalCage", animalCage, "the level's cage, found on entering the victory of an animal level");
    }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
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

    Routine VictoryAnimal();
    // The open-locks button was pressed.
    void UnlockLocks();
    // The cage opened, by keys or by the video.
    void OnCageOpen();
    // The leave-it-here button: on to the score and coins without the animal.
    void GoToVictoryMoneyPanel();
    void GoToVictoryAnimal();
    void UpdateKeyNumbers();
    Routine OpenAllLocksICanWithMyKeys();
    Routine MoneyAfterVictoryAnimal();

private:
    void SwitchOrGoOn(const char* state);
    Routine ShowLeaveItHereLater();
    bool continued_ = false;
    bool rescueShown_ = false;   // the rescue sequence runs in this scene
    bool moneyStarted_ = false;  // its money sequence pays once
    int unlockListener_ = 0, cageListener_ = 0;
};
