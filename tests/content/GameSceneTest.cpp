#include <gtest/gtest.h>

#include <algorithm>

#include "content/Content.h"
#include "content/LevelSearch.h"
#include "content/RunnerTuning.h"
#include "flow/Data.h"
#include "flow/DefeatState.h"
#include "flow/DiamondsDataInFile.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/KeysDataInFile.h"
#include "flow/PlayerData.h"
#include "flow/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "harness/AppRun.h"
#include "harness/GameSceneRun.h"
#include "harness/LevelPlay.h"
#include "harness/InputDriver.h"
#include "harness/ServiceDriver.h"
#include "harness/UiDriver.h"
#include "platform/core/Text.h"
#include "platform/render/Material.h"
#include "platform/render/TrailRenderer.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Text.h"
#include "runner/EndOfRun.h"
#include "runner/LevelBuilder.h"
#include "runner/Player.h"
#include "runner/TimeAttackData.h"
#include "runner/TimeAttackManager.h"
#include "runner/ThemeManager.h"
#include "runner/TimeAttackSerializable.h"
#include "screens/PanelProtectionLag.h"

namespace {

class GameScene : public GameSceneRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        LoadScene();
    }
    // Whether any source of the scene has played that clip.
    bool Sounded(const char* clip) {
        for (AudioSource* a : world().FindObjectsOfType<AudioSource>(true))
            for (const auto& p : a->plays)
                if (p.clip == clip) return true;
        return false;
    }
    // Waits for the level to be built and the cover to lift, then presses play.
    void StartLevel() {
        ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
        ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    }
    // Reloads into a time-attack level and waits for it to be built.
    void EnterTimeAttack() {
        Data::instance->isTimeAttackMode = true;
        const int built = BuiltLevels();
        GameManager::ReloadScene();
        ASSERT_TRUE(RunUntil([&] { return BuiltLevels() == built + 1 && !CoverUp(); }, 600));
    }
    int SdkFailures() {
        int n = 0;
        for (const auto& c : services.sdk().levelCalls) n += c.kind == SimPublisherSdk::LevelKind::Failed;
        return n;
    }
    ServiceDriver services;
};

}  // namespace

TEST_F(GameScene, TheSceneStartsOnTheHomeScreenAndTheCoverLiftsOnceTheLevelIsBuilt) {
    EXPECT_EQ(top(), "Menu");
    EXPECT_TRUE(CoverUp());
    ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
    EXPECT_TRUE(log.Contains("LEVELBUILDER -------OnLevelBuilderComplete-------"));
    EXPECT_TRUE(FindObjectOfType<Player>()->swipeAllow);
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    InputDriver::Swipe(SwipeDirection::Up);
    RunFrames(2);
    EXPECT_EQ(top(), "Game");
}

// The worn skin moves as the character does: it leans into a slide, squashes and stretches as a
// puck lands under it (its feet kept on the stack) and settles back to its rest pose. Each puck
// taken squashes as it lands under the stack and springs back.
TEST_F(GameScene, TheCharacterLeansIntoASlideAndSquashesAsAPuckLands) {
    const std::vector<Direction> swipes = Solve(1);
    ASSERT_FALSE(swipes.empty());
    StartLevel();
    Player* player = FindObjectOfType<Player>();
    ASSERT_NE(player->animatorHero.get(), nullptr);
    SceneObject* skin = player->animatorHero->gameObject();
    const glm::vec3 rest = skin->transform.localScale();
    const int before = player->count();
    float leanest = 0, flattest = 10, tallest = 0, puckFlattest = 10;
    RunFrames(1);
    InputDriver::Swipe(swipes.front());
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        leanest = std::max(leanest, skin->transform.localEulerAngles().x);
        flattest = std::min(flattest, skin->transform.localScale().y / rest.y);
        tallest = std::max(tallest, skin->transform.localScale().y / rest.y);
        for (const Ref<SceneObject>& p : player->stackedPucks)
            if (p) puckFlattest = std::min(puckFlattest, p->transform.localScale().y / p->transform.localScale().x);
    }
    ASSERT_GT(player->count(), before) << "the first slide takes a puck";
    EXPECT_LT(puckFlattest, 0.7f) << "a puck taken squashes";
    const auto& played = player->animatorHero->played;
    EXPECT_NE(std::find(played.begin(), played.end(), "StackReaction"), played.end());
    EXPECT_GT(leanest, 8.0f);
    EXPECT_LT(flattest, 0.9f);
    EXPECT_GT(tallest, 1.02f);
    RunSeconds(2);
    EXPECT_NEAR(skin->transform.localScale().y / rest.y, 1.0f, 0.05f);
    EXPECT_NEAR(skin->transform.localEulerAngles().x, 0.0f, 0.5f);
    for (const Ref<SceneObject>& p : player->stackedPucks) {
        ASSERT_TRUE(p);
        EXPECT_EQ(p->transform.localScale(), player->stackedPucks.back()->transform.localScale()) << "back to its size";
    }
}

// A swipe while the cover is still up starts the run; the home screen that finishes setting up
// afterwards (when the SDK answers) must not take the swipe input away from the run.
TEST_F(GameScene, ASwipeUnderTheCoverStartsTheRunAndTheCharacterStillTakesSwipes) {
    const std::vector<Direction> swipes = Solve(1);
    ASSERT_FALSE(swipes.empty());
    RunFrames(20);
    ASSERT_TRUE(CoverUp());
    InputDriver::Swipe(SwipeDirection::Up);
    ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
    RunSeconds(1);
    Player* player = FindObjectOfType<Player>();
    const float startZ = player->transform().position().z;
    Play(swipes);
    EXPECT_GT(player->transform().position().z, startZ + 5) << top();
}

// A person's road through the first levels, on a fresh data directory: swipes take level 1 to its
// victory. The level-2 fall is handed to the end of run directly, as a void's reaction does.
TEST_F(GameScene, ARunThroughLevelOneTheVictoryScreenLevelTwoAndAReplayAfterAFall) {
    const std::vector<Direction> swipes = Solve(1);
    ASSERT_FALSE(swipes.empty());
    StartLevel();
    EXPECT_EQ(top(), "Menu");
    // Every clip of the sound manager is set in the scene.
    for (AudioClip* SoundManager::*clip :
         {&SoundManager::sound_GetPuck, &SoundManager::sound_SingleCoin, &SoundManager::sound_RemovePuck,
          &SoundManager::sound_ConfettiBurst, &SoundManager::sound_Bump, &SoundManager::sound_Fall,
          &SoundManager::sound_Clear, &SoundManager::sound_Bumper, &SoundManager::sound_Teleport,
          &SoundManager::sound_Stop, &SoundManager::sound_Unlock, &SoundManager::sound_OpenChest,
          &SoundManager::sound_GetCoinsUI, &SoundManager::sound_GetKey, &SoundManager::sound_OpenCage,
          &SoundManager::sound_OpenLock, &SoundManager::sound_UpgradeZoo, &SoundManager::sound_SpawnDiamond,
          &SoundManager::sound_UiClick, &SoundManager::sound_GetDiamond, &SoundManager::sound_HitBomb,
          &SoundManager::sound_TileEaten, &SoundManager::sound_BreakBox, &SoundManager::sound_CannonShoot,
          &SoundManager::sound_PlayButton, &SoundManager::sound_Victory, &SoundManager::sound_Defeat})
        EXPECT_NE(SoundManager::instance.get()->*clip, nullptr);
    Play({swipes.front()});  // the first swipe starts the run
    EXPECT_EQ(top(), "Game");
    ASSERT_EQ(services.sdk().levelCalls.size(), 1u);
    EXPECT_EQ(services.sdk().levelCalls[0].level, 1);
    Play(std::vector<Direction>(swipes.begin() + 1, swipes.end()));

    Player* player = FindObjectOfType<Player>();
    const int pucks = player->count() - 1;
    // Short of pucks at the end the game offers more for a video: a person says no thanks.
    const char* noThanks = "CanvasGame/AddExtraPuckEndOffer/NoThanks";
    ASSERT_TRUE(RunUntil([&] { return top() == "Victory" || Shown(noThanks); }, 1200)) << player->count();
    if (top() != "Victory") {
        // A tap the moment the offer shows was meant for the run: the decline takes it a moment later.
        EXPECT_FALSE(ClickByPath(noThanks));
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ClickByPath(noThanks)); }, 120));
    }
    ASSERT_TRUE(RunUntil([&] { return top() == "Victory"; }, 1200));
    EXPECT_TRUE(Sounded("Swipe"));
    EXPECT_TRUE(Sounded("GetPuck"));
    EXPECT_TRUE(Sounded("Victory"));
    const int runScore = SharedInt::Get("scoreLevelVariable").value;
    EXPECT_GE(runScore, pucks);
    ASSERT_TRUE(RunUntil([&] { return Shown("CanvasVictory/PanelGeneral/TapToContinue"); }, 600));
    const int score = static_cast<int>(static_cast<float>(runScore) * player->multiplicatorVictory);
    EXPECT_EQ(SharedInt::Get("scoreLevelVariable").value, score);
    EXPECT_EQ(TextAt("CanvasVictory/PanelGeneral/Multiplicator"),
              text::FloatText(player->multiplicatorVictory) + "x");
    const int levelCoins = SharedInt::Get("variableMoneyLevel").value;
    EXPECT_EQ(levelCoins, pucks + score / 10);

    const int loads = world().sceneLoadCount();
    ASSERT_TRUE(RunUntil([&] { return ClickByPath("CanvasVictory/PanelGeneral/TapToContinue"); }, 120));
    ASSERT_TRUE(RunUntil([&] { return ClickByPath("CanvasVictory/PanelGeneral/TapToContinue"); }, 120));  // a double tap pays once
    // Level 1 ends in 1: the new-skin offer shows first, its decline goes on.
    const char* noSkin = "CanvasNewSkinOffer/OfferWindow/NoThanksButton";
    ASSERT_TRUE(RunUntil([&] { return top() == "NewSkinOffer"; }, 600));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ClickByPath(noSkin)); }, 600));
    ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads; }, 600));
    EXPECT_EQ(world().sceneLoadCount(), loads + 1);
    ASSERT_TRUE(RunUntil([&] { return BuiltLevels() == 2 && !CoverUp(); }, 600));
    EXPECT_EQ(top(), "Menu");
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 2);

    // The wallet: the pucks' coins during the run, then the level's coins at the tap.
    const int wallet = pucks + levelCoins;
    EXPECT_EQ(TextAt("CanvasMenu/ResourceWallet/Coins"), std::to_string(wallet));
    PlayerData saved;
    ASSERT_TRUE(SaveFile<PlayerData>(Data::savedFileName.value).TryRead(saved));
    EXPECT_EQ(saved.bestLevelEver, 2);
    EXPECT_EQ(saved.money, wallet);

    // Level 2: a fall ends on the defeat screen; the replay builds the same level again.
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    InputDriver::Swipe(SwipeDirection::Up);
    RunSeconds(1.2);
    EXPECT_EQ(top(), "Game");
    FindObjectOfType<EndOfRun>()->GameOver(0.4f);
    ASSERT_TRUE(RunUntil([&] { return top() == "Defeat"; }, 120));
    EXPECT_TRUE(Sounded("Defeat"));
    // Declining the revive (the replay) is offered a moment after the revive.
    EXPECT_FALSE(ClickByPath("CanvasDefeat/Panel/ReplayButton"));
    RunSeconds(2.1);
    ASSERT_TRUE(ClickByPath("CanvasDefeat/Panel/SaveMeButton"));
    EXPECT_TRUE(log.Contains("Show RV = + Revive_RV"));
    ASSERT_TRUE(ClickByPath("CanvasDefeat/Panel/ReplayButton"));
    ASSERT_TRUE(RunUntil([&] { return BuiltLevels() == 3 && !CoverUp(); }, 600));
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 2);
    EXPECT_EQ(top(), "Menu");
}

// The home screen is entered as the controller wakes: the saves and the wallets must be loaded by then.
TEST_F(GameScene, TheHomeScreenShowsTheSavedTotalsFromItsFirstFrame) {
    PlayerData d = PlayerData::NewFile();
    d.bestLevelEver = 3;
    d.money = 123;
    ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
    ASSERT_TRUE(SaveFile<DiamondsDataInFile>("/diamondsdata.dat").Save({7}));
    ASSERT_TRUE(SaveFile<KeysDataInFile>("/keysdata.dat").Save({4}));
    world().Reset();
    content::RegisterScenes();
    world().LoadSceneNow(content::kGameScene);
    EXPECT_EQ(top(), "Menu");
    EXPECT_EQ(TextAt("CanvasMenu/ResourceWallet/Coins"), "123");
    EXPECT_EQ(TextAt("CanvasMenu/ResourceWallet/Diamonds"), "7");
    EXPECT_EQ(TextAt("CanvasMenu/ResourceWallet/Keys"), "4");
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 3);
}

// From level 10 the home screen offers time attack: its screen shows the level over the levels,
// and its button reloads into a time-attack level whose seconds count from the first swipe.
TEST_F(GameScene, TimeAttackCountsFromTheFirstSwipeLosesWhenTimeRunsOutAndARevivePlaysOn) {
    PlayerData d = PlayerData::NewFile();
    d.bestLevelEver = 10;
    ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
    world().Reset();
    content::RegisterScenes();
    world().LoadSceneNow(content::kGameScene);
    ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
    ASSERT_TRUE(ClickByPath("CanvasMenu/TimeAttackLevelButton/TimeAttackButton"));
    EXPECT_EQ(top(), "TimeAttackPopUp");
    EXPECT_EQ(TextAt("CanvasTimeAttackPopUp/ProgressionTALevel"), "1/30");
    ASSERT_TRUE(ClickByPath("CanvasTimeAttackPopUp/GoButton"));
    ASSERT_TRUE(RunUntil([&] { return BuiltLevels() == 2 && !CoverUp(); }, 600));

    LevelBuilder* builder = FindObjectOfType<LevelBuilder>();
    TimeAttackManager* ta = FindObjectOfType<TimeAttackManager>();
    ASSERT_TRUE(builder && ta);
    EXPECT_EQ(builder->lvType, LevelBuilder::LevelType::TA);
    EXPECT_EQ(builder->currentTimeAttack, 1);
    const float seconds = builder->timer_TimeAttack;
    EXPECT_GT(seconds, 0);
    RunSeconds(1);
    EXPECT_EQ(ta->GetTimer(), seconds);  // the home screen does not count

    InputDriver::Swipe(SwipeDirection::Up);
    RunFrames(1);
    EXPECT_EQ(top(), "Game");
    Text* hud = world().Find("CanvasGame/TimerTimeAttack")->GetComponent<Text>();
    RunSeconds(1);
    EXPECT_NEAR(ta->GetTimer(), seconds - 1, 0.05);
    EXPECT_EQ(hud->text, text::FixedText(ta->GetTimer(), 2));
    // The character's trail runs behind it in the walls' colour of the level's theme, fading out.
    SceneObject* trail = world().Find("TrailTimeAttack");
    ASSERT_TRUE(trail && trail->activeInHierarchy());
    const TrailRenderer* ribbon = trail->GetComponent<TrailRenderer>();
    const Color walls = Material::Shared(ThemeManager::kWallsMaterial)->color;
    EXPECT_EQ(ribbon->startColor, walls);
    EXPECT_EQ(ribbon->endColor, Color(walls.r, walls.g, walls.b, 0));
    const glm::vec3 behind = trail->transform.position() - FindObjectOfType<Player>()->transform().position();
    EXPECT_LT(std::abs(behind.x) + std::abs(behind.z), 0.01f);

    ASSERT_TRUE(RunUntil([&] { return top() == "Defeat"; }, static_cast<int>(seconds * 60) + 10));
    EXPECT_EQ(hud->text, "TIME'S UP");
    EXPECT_EQ(SdkFailures(), 0);
    EXPECT_FALSE(FindObjectOfType<Player>()->swipeAllow);
    DefeatState* defeat = FindObjectOfType<DefeatState>();
    EXPECT_EQ(TextAt("CanvasDefeat/Panel/Reward/RewardTextWW"), defeat->reward_time_TA_English);
    EXPECT_FALSE(Shown("CanvasDefeat/Panel/TimerText"));
    ASSERT_TRUE(ClickByPath("CanvasDefeat/Panel/SaveMeButton"));
    EXPECT_TRUE(log.Contains("Show RV = + ReviveTimeTA_RV"));

    // The video watched: the revive's seconds from zero, back in the run, counting again.
    defeat->ReviveTimeAttackTime();
    EXPECT_EQ(top(), "Game");
    EXPECT_EQ(ta->GetTimer(), content::runner::kSecondToAdd_Time);
    EXPECT_TRUE(FindObjectOfType<Player>()->swipeAllow);
    RunSeconds(1);
    EXPECT_NEAR(ta->GetTimer(), content::runner::kSecondToAdd_Time - 1, 0.05);
    EXPECT_EQ(hud->text, text::FixedText(ta->GetTimer(), 2));
}

// A won time-attack level: the clock stops, the next scene plays the next time-attack level, the
// normal level stays where it was, and the home screen's return button leaves the mode.
TEST_F(GameScene, ATimeAttackWinStopsTheClockAndTheNextSceneBuildsTheNextTimeAttackLevel) {
    const std::vector<Direction> swipes = Solve(1, LevelKind::TimeAttack);
    ASSERT_FALSE(swipes.empty());
    ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
    EnterTimeAttack();
    TimeAttackManager* ta = FindObjectOfType<TimeAttackManager>();
    Play(swipes);
    const char* noThanks = "CanvasGame/AddExtraPuckEndOffer/NoThanks";
    ASSERT_TRUE(RunUntil([&] { return top() == "Victory" || Shown(noThanks); }, 1200));
    if (top() != "Victory") {
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ClickByPath(noThanks)); }, 120));
    }
    ASSERT_TRUE(RunUntil([&] { return top() == "Victory"; }, 1200));
    const float left = ta->GetTimer();
    EXPECT_GT(left, 0);
    RunSeconds(2);
    EXPECT_EQ(ta->GetTimer(), left);

    ASSERT_TRUE(RunUntil([&] { return Shown("CanvasVictory/PanelGeneral/TapToContinue"); }, 600));
    const int built = BuiltLevels();
    ASSERT_TRUE(RunUntil([&] { return ClickByPath("CanvasVictory/PanelGeneral/TapToContinue"); }, 120));
    ASSERT_TRUE(RunUntil([&] { return BuiltLevels() == built + 1 && !CoverUp(); }, 900));
    TimeAttackSerializable saved;
    ASSERT_TRUE(SaveFile<TimeAttackSerializable>(TimeAttackData::fileName).TryRead(saved));
    EXPECT_EQ(saved.currentLevel, 2);
    EXPECT_EQ(FindObjectOfType<LevelBuilder>()->currentTimeAttack, 2);
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 1);
    EXPECT_EQ(TextAt("CanvasMenu/TimerTimeAttackNumbers"), "2/30");

    ASSERT_TRUE(ClickByPath("CanvasMenu/ReturnNormalMode"));
    ASSERT_TRUE(RunUntil([&] { return BuiltLevels() == built + 2 && !CoverUp(); }, 600));
    EXPECT_FALSE(Data::instance->isTimeAttackMode);
    EXPECT_EQ(FindObjectOfType<LevelBuilder>()->lvType, LevelBuilder::LevelType::Normal);
}

// The time runs out while the character slides onto the final line's entrance: the run is lost
// there, it does not go on to a victory over the defeat screen.
TEST_F(GameScene, TimeRunningOutOnTheWayToTheFinalLineLosesTheRun) {
    const std::vector<Direction> swipes = Solve(1, LevelKind::TimeAttack);
    ASSERT_FALSE(swipes.empty());
    ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
    EnterTimeAttack();
    TimeAttackManager* ta = FindObjectOfType<TimeAttackManager>();
    Player* player = FindObjectOfType<Player>();
    Play(std::vector<Direction>(swipes.begin(), swipes.end() - 1));
    ASSERT_EQ(top(), "Game");
    ta->SetTimer(0.05f);  // a few frames: less than the last slide takes
    InputDriver::Swipe(SwipeDirection::Right);
    ASSERT_EQ(swipes.back(), Direction::East);
    RunSeconds(5);
    EXPECT_TRUE(ta->timerIsOver);
    EXPECT_EQ(top(), "Defeat");
    EXPECT_FALSE(player->atTheEnd);
    for (const auto& c : services.sdk().levelCalls) EXPECT_NE(c.kind, SimPublisherSdk::LevelKind::Completed);
}

// The level's look follows its decoration: decorations change every ten levels, each with two
// colour patterns that alternate by level, and a sea of its own colour or none.
TEST_F(GameScene, TheLevelTakesItsDecorationsColoursAndSea) {
    struct Case {
        int level;
        bool sea;
    };
    Color walls[2];
    for (const Case c : {Case{11, false}, Case{12, false}, Case{21, true}}) {
        SCOPED_TRACE(c.level);
        PlayerData d = PlayerData::NewFile();
        d.bestLevelEver = c.level;
        ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
        world().Reset();
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
        SceneObject* sea = world().Find("DECOR_ROOT/Decor_Ground/Sea");
        ASSERT_TRUE(sea != nullptr || !c.sea);
        EXPECT_EQ(sea != nullptr && sea->activeInHierarchy(), c.sea);
        if (c.sea) {
            EXPECT_FLOAT_EQ(sea->transform.position().y, -0.6f);
        }
        if (c.level < 21) walls[c.level % 2] = Material::Shared(ThemeManager::kWallsMaterial)->color;
    }
    EXPECT_NE(walls[0], walls[1]);  // levels 11 and 12 share a decoration, not a pattern
}

// Time attack has no last level: past the thirtieth the pattern list starts again.
TEST_F(GameScene, TimeAttackGoesOnPastTheLastListedLevel) {
    std::vector<std::string> pieces[2];
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(SaveFile<TimeAttackSerializable>(TimeAttackData::fileName).Save({i == 0 ? 1 : 31}));
        world().Reset();
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
        EnterTimeAttack();
        LevelBuilder* builder = FindObjectOfType<LevelBuilder>();
        EXPECT_EQ(builder->currentTimeAttack, i == 0 ? 1 : 31);
        for (Transform* t : world().Find("LEVEL_PATTERNS")->transform.children())
            pieces[i].push_back(t->gameObject()->name);
    }
    EXPECT_FALSE(pieces[0].empty());
    EXPECT_EQ(pieces[0], pieces[1]);
}

// A bonus level's coin pill holds a number from the start ("0" until coins come in), then the
// coins the run has taken.
TEST_F(GameScene, ABonusLevelsCoinPillCountsFromZero) {
    const std::vector<Direction> swipes = Solve(1, LevelKind::Bonus);
    ASSERT_FALSE(swipes.empty());
    ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
    Data::instance->isBonusLevel = true;
    const int built = BuiltLevels();
    GameManager::ReloadScene();
    ASSERT_TRUE(RunUntil([&] { return BuiltLevels() == built + 1 && !CoverUp(); }, 600));
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    RunFrames(1);
    const SharedInt& coins = SharedInt::Get("variableMoneyLevel");
    std::vector<std::string> shown;  // the pill's number after each slide, while the run goes on
    for (size_t i = 0; i < swipes.size(); ++i) {
        Play({swipes[i]});
        if (top() != "Game") break;
        ASSERT_TRUE(Shown("CanvasGame/MoneyLevel"));
        shown.push_back(TextAt("CanvasGame/MoneyLevel"));
        EXPECT_EQ(shown.back(), std::to_string(coins.value)) << "after slide " << i;
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_GT(coins.value, 0) << "the run took coins";
}
