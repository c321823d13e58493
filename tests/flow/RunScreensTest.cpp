/*
 * Runs the real LevelManager, GameState and DefeatState inside the shared road scene and checks
 * what they show, report and save. Tests drive them by switching states through
 * GameStateController, by raising game events or by calling a component directly, then look at
 * active flags, Text contents, simulated services and the save file. The mode flags sit in the
 * shared Data object, so a test sets them before it enters the state whose layout or texts depend
 * on them.
 */
#include <gtest/gtest.h>

#include "RoadScene.h"
#include "flow/DefeatState.h"
#include "flow/GameState.h"
#include "flow/LevelManager.h"
#include "flow/VersionConstants.h"
#include "platform/ui/Text.h"
#include "runner/Key_InGame.h"
#include "runner/Player.h"

namespace {

// The Text is optional because most slots are checked only through their active flag; pass true
// where a test or a screen reads or writes the label.
SceneObject* Obj(const char* name, bool withText = false) {
    auto* o = World::Get().CreateObject(name);
    if (withText) o->AddComponent<Text>();
    return o;
}

// The road scene with the real score keeper, run HUD and defeat screen in place of the recorders.
class RunScreens : public RoadScene {
protected:
    // The base scene must be up and ready first, since the controller and its states are taken
    // from it. Both screens are then filled in between BeginBuild and EndBuild, so they wake with
    // their fields already set.
    void SetUp() override {
        RoadScene::SetUp();
        WaitReady();
        level = world().CreateObject("LevelManager")->AddComponent<LevelManager>();
        auto* c = GameStateController::instance();
        world().BeginBuild();
        game = world().CreateObject("GameState")->AddComponent<GameState>();
        // The list holds the addresses of the fields, so the loop can give each slot an object of
        // its own. A field added to GameState that its code touches needs a place here too.
        for (auto* f :
             {&game->gameCanvas, &game->progressionprogressionPanel, &game->bonusLevelText, &game->scoreText,
              &game->levelText, &game->directionSwipe, &game->popUpInternet, &game->timerTimeAttackText,
              &game->keyUI, &game->addExtraPuckEndPanelOffer, &game->buttonAddExtraPuck})
            *f = Obj("hud");
        game->moneyLevel = Obj("moneyLevel", true);
        game->popUpInternet->SetActive(false);
        defeat = world().CreateObject("DefeatState")->AddComponent<DefeatState>();
        defeat->defeatCanvas = Obj("defeatCanvas");
        defeat->timerText = Obj("timer", true);
        defeat->tryAgainTextWW = Obj("tryWW", true);
        defeat->tryAgainTextCN = Obj("tryCN", true);
        defeat->rewardTextWW = Obj("rewardWW", true)->GetComponent<Text>();
        defeat->rewardTextCN = Obj("rewardCN", true)->GetComponent<Text>();
        // Every text is a different string, so a check on a label also shows which of the fields
        // it was copied from.
        defeat->reward_fall_English = "fall EN";
        defeat->reward_fall_TA_English = "fall TA EN";
        defeat->tryAgain_Fall_TA_English = "try fall TA EN";
        defeat->reward_fall_TA_Chinese = "fall TA CN";
        defeat->tryAgain_Fall_TA_Chinese = "try fall TA CN";
        defeat->reward_time_TA_English = "time TA EN";
        world().EndBuild();
        // Slots 0 and 2 keep the scene's own states, while slots 1 and 3 take the real run and
        // defeat screens. The order of the four has to be kept.
        SetStates({c->states[0].get(), game, c->states[2].get(), defeat});
        RunFrames(1);
    }
    SharedInt& score() { return SharedInt::Get("scoreLevelVariable"); }
    LevelManager* level = nullptr;
    GameState* game = nullptr;
    DefeatState* defeat = nullptr;
};

}  // namespace

// The cut drops the fraction on both sides of zero: 2.9 counts as 2 and -1.5 as -1, so the score
// ends at 1. A floor would give -2 and a score of 0. On a bonus level the 5 changes nothing and
// the event stays silent too.
TEST_F(RunScreens, PointsAreCutTowardZeroAndNotCountedOnABonusLevel) {
    std::vector<int> added;
    LevelManager::OnAddingPoint.Add([&](int k) { added.push_back(k); });
    level->AddPointToScore(2.9f);
    level->AddPointToScore(-1.5f);
    Data::instance->isBonusLevel = true;
    level->AddPointToScore(5);
    EXPECT_EQ(score().value, 1);
    EXPECT_EQ(added, (std::vector<int>{2, -1}));
}

// The comparison is strict: with 150 stored, a score of 150 is no record and 151 is. Victory and
// defeat both lead to the check, one event being used for each half.
TEST_F(RunScreens, OnlyABeatenHighScoreIsSavedAtTheEndOfALevel) {
    SharedInt::Get("highScoreVariable").value = 150;
    // Puts the 150 into the file, so that the first read below compares with a stored record and
    // not with an older value.
    Data::instance->SaveData();
    score().value = 150;
    log.Clear();
    GameManager::OnVictory.Raise();
    EXPECT_FALSE(log.Contains("Best Score!"));
    EXPECT_EQ(SavedPlayer().highScore, 150);
    score().value = 151;
    GameManager::OnDefeat.Raise();
    EXPECT_TRUE(log.Contains("Best Score!"));
    EXPECT_EQ(SavedPlayer().highScore, 151);
}

TEST_F(RunScreens, TheBonusShortcutRaisesTheLevelBeforeTheBonusSceneStarts) {
    SetLevel(10);
    // Drops what was recorded while the fixture was built, leaving only the build that the
    // shortcut causes.
    levelInFileAtBuild.clear();
    level->GoToBonusLevel();
    level->GoToBonusLevel();  // a double tap on the offer
    RunFrames(1);
    ASSERT_EQ(levelInFileAtBuild.size(), 1u);
    // Level 10 must already be 11 in the file when the scene is built, because a scene that loads
    // its level from the file would otherwise start on the old one. The second tap adds neither a
    // level nor a build.
    EXPECT_EQ(levelInFileAtBuild[0], 11);
    EXPECT_TRUE(Data::instance->isBonusLevel);
}

// One table row per mode: the first two flags are the input, the rest the expected report and the
// active flag of each HUD part.
TEST_F(RunScreens, TheHudIsLaidOutByModeAndReportsTheKindOfRun) {
    struct Case {
        bool bonus, timeAttack;
        const char* event;
        bool score, level, bonusText, timer, moneyLevel;
    };
    for (const Case& c : {Case{false, false, "Play_Normal", true, true, false, false, false},
                          Case{true, false, "Play_Bonus", false, false, true, false, true},
                          Case{false, true, "Play_TA", false, false, true, true, false}}) {
        SCOPED_TRACE(c.event);
        Data::instance->isBonusLevel = c.bonus;
        Data::instance->isTimeAttackMode = c.timeAttack;
        // For time attack the text is switched on beforehand and must still be on. The other two
        // rows start with it off, so the bonus row proves that the screen turns it on.
        game->bonusLevelText->SetActive(c.timeAttack);  // time attack leaves it as it was
        game->moneyLevel->GetComponent<Text>()->text = "12";
        GameStateController::instance()->SwitchState("Game");
        EXPECT_TRUE(game->gameCanvas->activeSelf());
        EXPECT_FALSE(game->progressionprogressionPanel->activeSelf());
        EXPECT_EQ(game->scoreText->activeSelf(), c.score);
        EXPECT_EQ(game->levelText->activeSelf(), c.level);
        EXPECT_EQ(game->bonusLevelText->activeSelf(), c.bonusText);
        EXPECT_EQ(game->timerTimeAttackText->activeSelf(), c.timer);
        // A bonus run starts with an empty coin label, so the 12 written above must be gone.
        if (c.bonus) {
            EXPECT_EQ(game->moneyLevel->GetComponent<Text>()->text, "");
        }
        if (!c.timeAttack) {
            EXPECT_EQ(game->moneyLevel->activeSelf(), c.moneyLevel);
        }
        EXPECT_EQ(services.analytics().Count(c.event), 1);
        // Leaving through the menu hides the canvas and makes the next row a fresh entry into the
        // run screen.
        GameStateController::instance()->SwitchState("Menu");
        EXPECT_FALSE(game->gameCanvas->activeSelf());
    }
}

TEST_F(RunScreens, WithoutNetworkThePopupCoversTheSwipeInputUntilItIsBack) {
    GameStateController::instance()->SwitchState("Game");
    services.SetNetwork(Reachability::NotReachable);
    // 2.1 s is 126 frames, long enough for the poll to notice the loss. The popup and the swipe
    // input swap places, so that a swipe can't start the run under the popup.
    RunSeconds(2.1);
    EXPECT_TRUE(game->popUpInternet->activeSelf());
    EXPECT_FALSE(game->directionSwipe->activeSelf());
    services.SetNetwork(Reachability::ViaLocalArea);
    RunSeconds(2.0);
    EXPECT_FALSE(game->popUpInternet->activeSelf());
    EXPECT_TRUE(game->directionSwipe->activeSelf());
    // Leaving the screen ends the poll.
    GameStateController::instance()->SwitchState("Menu");
    services.SetNetwork(Reachability::NotReachable);
    // 246 frames, about twice the wait that was enough above, so a poll that was still running
    // would have shown the popup.
    RunSeconds(4.1);
    EXPECT_FALSE(game->popUpInternet->activeSelf());
}

TEST_F(RunScreens, NoNetworkPollWhenAdsWereRemoved) {
    // Done before the run screen is entered, so the entry already finds the ads removed.
    RemoveAds();
    services.SetNetwork(Reachability::NotReachable);
    GameStateController::instance()->SwitchState("Game");
    RunSeconds(4.1);
    EXPECT_FALSE(game->popUpInternet->activeSelf());
    EXPECT_TRUE(game->directionSwipe->activeSelf());
}

// Time attack with time still on the clock is the fall case, so the fall texts are expected and
// not the time texts. The language flag picks which pair of labels is filled.
TEST_F(RunScreens, AFallInTimeAttackShowsTheTimeLeftAndItsTextsAndAsksForItsRevive) {
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "chinese" : "worldwide");
        VersionConstants::instance = world().CreateObject("Version")->AddComponent<VersionConstants>();
        VersionConstants::instance->chineseVersion = chinese;
        Data::instance->isTimeAttackMode = true;
        std::vector<std::string> asked;
        int stops = 0;
        // The hooks stand in for the timer. They capture the locals of this pass, so each pass
        // installs its own before it enters the defeat screen.
        defeat->timeAttack.timeIsUp = [] { return false; };
        defeat->timeAttack.timeLeft = [] { return 7.456f; };
        defeat->timeAttack.stopTimer = [&] { ++stops; };
        defeat->showRV = [&](const std::string& p) { asked.push_back(p); };
        GameStateController::instance()->SwitchState("Defeat");
        EXPECT_TRUE(defeat->defeatCanvas->activeSelf());
        EXPECT_EQ(stops, 1);
        EXPECT_TRUE(defeat->timerText->activeSelf());
        // The time left is shown with two decimals and rounded: 7.456 becomes 7.46, where a plain
        // cut would give 7.45.
        EXPECT_EQ(defeat->timerText->GetComponent<Text>()->text, "7.46");
        if (chinese) {
            EXPECT_EQ(defeat->rewardTextCN->text, "fall TA CN");
            EXPECT_EQ(defeat->tryAgainTextCN->GetComponent<Text>()->text, "try fall TA CN");
        } else {
            EXPECT_EQ(defeat->rewardTextWW->text, "fall TA EN");
            EXPECT_EQ(defeat->tryAgainTextWW->GetComponent<Text>()->text, "try fall TA EN");
        }
        defeat->PlayAdsReviveDependingOfMode();
        EXPECT_EQ(asked, std::vector<std::string>{"ReviveFallTA_RV"});
        GameStateController::instance()->SwitchState("Menu");
    }
}

// The three hooks write into one list, which pins down their order as well as the fact that each
// runs once.
TEST_F(RunScreens, ARevivePutsTheCharacterBackAndReturnsToTheRunWithoutANewStart) {
    std::vector<std::string> calls;
    defeat->raiseMeUp = [&] { calls.push_back("raise"); };
    defeat->resetInterstitialCountdown = [&] { calls.push_back("countdown"); };
    defeat->makeNoThanksButtonDisappear = [&] { calls.push_back("no thanks"); };
    gm().StartGameWithSwipe();
    GameStateController::instance()->SwitchState("Defeat");
    EXPECT_FALSE(defeat->timerText->activeSelf());
    EXPECT_EQ(defeat->rewardTextWW->text, "fall EN");
    defeat->ReviveNormalMode();
    RunFrames(1);
    EXPECT_EQ(top(), "Game");
    EXPECT_FALSE(defeat->defeatCanvas->activeSelf());
    EXPECT_EQ(calls, (std::vector<std::string>{"raise", "countdown", "no thanks"}));
    int started = 0;
    for (const auto& c : services.sdk().levelCalls) started += c.kind == SimPublisherSdk::LevelKind::Started;
    // The swipe reported the one start. Coming back to the run screen after a revive continues the
    // same level, so a second report would count it twice.
    EXPECT_EQ(started, 1);
}

// Two separate events can announce a key. The counter is hidden before each one, so the second
// check can't pass on the result of the first.
TEST_F(RunScreens, AKeyTakenDuringTheRunShowsTheKeyCounterWhicheverWayItCame) {
    for (Event<>* taken : {&Player::OnAddOneKeyDuringPlay, &Key_InGame::OnAddOneKeyDuringPlay}) {
        game->keyUI->SetActive(false);
        taken->Raise();
        EXPECT_TRUE(game->keyUI->activeSelf());
    }
}
