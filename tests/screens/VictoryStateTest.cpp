/*
 * Drives the victory state through a win: the score counts up to its multiplied value, level coins
 * are paid, the mini game and then the tap prompt appear, and the tap leads to a popup or the next
 * level. The fixture hands the road scene a builder that adds a real VictoryState and recorder
 * states for what may follow it. That builder runs again at each load of scene 0, which gives a
 * test fresh objects. Shared variables, Data flags and static events are not part of those
 * objects, so tests set or clear them themselves.
 */
#include <gtest/gtest.h>

#include "flow/LevelManager.h"
#include "flow/RoadScene.h"
#include "platform/ui/Text.h"
#include "runner/LevelBuilder.h"
#include "runner/Player.h"
#include "screens/VictoryState.h"

namespace {

// The object pointers below are rewritten by each load of scene 0, so use them only after the
// latest load and do not keep copies across one.
class Victory : public RoadScene {
protected:
    void SetUp() override {
        RoadScene::SetUp();
        // Assigned before the load further down, because the scene calls it while it is being
        // built.
        extra = [this](std::vector<AState*>& states) {
            level = world().CreateObject("LevelManager")->AddComponent<LevelManager>();
            player = world().CreateObject("Player")->AddComponent<Player>();
            builder = world().CreateObject("LevelBuilder")->AddComponent<LevelBuilder>();
            builder->SetEnabled(false);  // only its level kind is read here
            victory = world().CreateObject("Victory")->AddComponent<VictoryState>();
            victory->tapToContinue_Default = world().CreateObject("Tap");
            // The prompt and the mini game start hidden, so finding them active later proves that
            // the victory opened them.
            victory->tapToContinue_Default->SetActive(false);
            victory->panelMiniGame = world().CreateObject("MiniGame");
            victory->panelMiniGame->SetActive(false);
            victory->multiplicatorText = world().CreateObject("Multiplier")->AddComponent<Text>();
            victory->doubleButton = world().CreateObject("Double")->AddComponent<Text>();
            // Replaces an entry the scene already made, so the vector must hold at least three
            // states by now.
            states[2] = victory;
            for (const char* n :
                 {"NewLevelBonusOffer", "NewSkinOffer", "DailyMissions", "NewPuckPopup", "ZooMap"})
                if (!skipPopup || std::string(n) != skipPopup) states.push_back(Recorder(n));
        };
        world().LoadSceneNow(0);
        WaitReady();
        RunFrames(1);
        // Drops what the start of the scene recorded, so a test sees only its own entries.
        entries.clear();
    }
    // Read while the scene is built: a test that sets it has to load scene 0 again before it
    // counts. Null leaves no state out.
    const char* skipPopup = nullptr;
    // Score and multiplier go in first because the switch enters the state at once: tests read its
    // texts and events straight after this call, with no frame between.
    void Win(int score, float multiplier) {
        SharedInt::Get("scoreLevelVariable").value = score;
        player->multiplicatorVictory = multiplier;
        GameStateController::instance()->SwitchState("Victory");
    }
    bool TapShown() { return victory->tapToContinue_Default->activeSelf(); }
    int coins() { return SharedInt::Get("variableMoneyLevel").value; }
    // Taps and waits for a scene load, then reads the level. The load count is taken before the
    // tap so that the tap's own load is the one noticed. It uses EXPECT since gtest's ASSERT
    // macros need a function returning void.
    int NextLevelAfterTap() {
        const int loads = world().sceneLoadCount();
        victory->AddMoneyAndGoToPopUpPage();
        EXPECT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads; }, 300));
        return Data::instance->GetCurrentLevel();
    }
    LevelManager* level = nullptr;
    Player* player = nullptr;
    LevelBuilder* builder = nullptr;
    VictoryState* victory = nullptr;
};

}  // namespace

TEST_F(Victory, TheScoreCountsUpToTheMultipliedScoreAndATenthGoesToTheLevelCoins) {
    struct Case {
        int score;
        float multiplier;
        int final, highest, coins;
        const char* shown;
    };
    // 95 * 3 is 285, and a tenth cut to a whole number is 28. From 101 the count overshoots its
    // goal of 303: eleven steps of 20 reach 321, then the score is set back to 303, so the coins
    // are 30 and not 32. From 110 the same eleven steps land on 330 exactly.
    for (const Case& c :
         {Case{95, 3, 285, 285, 28, "3x"}, Case{110, 3, 330, 330, 33, "3x"}, Case{101, 3, 303, 321, 30, "3x"},
          Case{100, 1, 100, 100, 10, "1x"}, Case{100, 1.2f, 120, 120, 12, "1.2x"}}) {
        SCOPED_TRACE(testing::Message() << c.score << " x " << c.multiplier);
        // The level coins outlive a scene load, so each case starts them from zero.
        SharedInt::Get("variableMoneyLevel").value = 0;
        int highest = 0;
        // The listener watches the running score to catch the overshoot. It refers to a local, so
        // it is removed before the case ends.
        const int id = LevelManager::OnAddingPoint.Add(
            [&](int) { highest = std::max(highest, SharedInt::Get("scoreLevelVariable").value); });
        Win(c.score, c.multiplier);
        EXPECT_EQ(victory->multiplicatorText->text, c.shown);
        EXPECT_EQ(victory->doubleButton->text, "X2");
        ASSERT_TRUE(RunUntil([&] { return victory->panelMiniGame->activeSelf(); }, 200));
        LevelManager::OnAddingPoint.Remove(id);
        EXPECT_EQ(SharedInt::Get("scoreLevelVariable").value, c.final);
        // The starting score is included because with a multiplier of 1 there is nothing to count
        // up.
        EXPECT_EQ(std::max(highest, c.score), c.highest);
        EXPECT_EQ(coins(), c.coins);
        EXPECT_FALSE(TapShown());
        RunSeconds(1.5);
        EXPECT_TRUE(TapShown());
        world().LoadSceneNow(0);
        RunFrames(1);
    }
}

TEST_F(Victory, AMultiplierOfOneShowsTheMiniGameAfterTheFirstPause) {
    Win(100, 1);
    // Brackets the pause: still closed after 0.29 s, open by 0.32 s.
    RunSeconds(0.29);
    EXPECT_FALSE(victory->panelMiniGame->activeSelf());
    RunSeconds(0.03);
    EXPECT_TRUE(victory->panelMiniGame->activeSelf());
}

TEST_F(Victory, EachKindOfWinRaisesItsEvents) {
    struct Case {
        const char* name;
        LevelBuilder::LevelType type;
        bool animal, perfect, timeAttack;
        std::vector<std::string> events;
    };
    // Order matters, as the vectors are compared whole: the chest comes before the level. A
    // perfect end earns a chest on the normal level but not on the bonus or animal one, and the
    // animal row raises only the level event although its time attack flag is set.
    const Case cases[] = {
        {"normal", LevelBuilder::LevelType::Normal, false, false, false, {"level"}},
        {"normal perfect", LevelBuilder::LevelType::Normal, false, true, false, {"chest", "level"}},
        {"bonus perfect", LevelBuilder::LevelType::Bonus, false, true, false, {"bonus"}},
        {"animal perfect", LevelBuilder::LevelType::Normal, true, true, true, {"level"}},
        {"time attack", LevelBuilder::LevelType::TA, false, false, true, {"level", "time attack"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> seen;
        VictoryState::OnLevelCompleted.Add([&] { seen.push_back("level"); });
        VictoryState::OnBonusLevelCompleted.Add([&] { seen.push_back("bonus"); });
        VictoryState::OnGettingTreasureChestCompleted.Add([&] { seen.push_back("chest"); });
        VictoryState::OnTimeAttackLevelCompleted.Add([&] { seen.push_back("time attack"); });
        builder->lvType = c.type;
        builder->isAnimalLevel = c.animal;
        player->perfectEnd = c.perfect;
        Data::instance->isTimeAttackMode = c.timeAttack;
        Win(10, 1);
        EXPECT_EQ(seen, c.events);
        world().LoadSceneNow(0);
        RunFrames(1);
        // The events are static while the listeners refer to this case's vector, so leaving them
        // attached would let the next win write to a dead object.
        for (auto* e :
             {&VictoryState::OnLevelCompleted, &VictoryState::OnBonusLevelCompleted,
              &VictoryState::OnGettingTreasureChestCompleted, &VictoryState::OnTimeAttackLevelCompleted})
            e->Clear();
    }
}

TEST_F(Victory, WhatFollowsIsChosenByTheCompletedLevelNumber) {
    struct Case {
        int level;
        const char* popup;  // nullptr: straight on to the next level
    };
    // The last digit picks the popup, but not alone: 12 opens the missions while 2 goes straight
    // on.
    for (const Case& c :
         {Case{10, "NewLevelBonusOffer"}, Case{15, "NewLevelBonusOffer"}, Case{11, "NewSkinOffer"},
          Case{13, "NewSkinOffer"}, Case{12, "DailyMissions"}, Case{7, "DailyMissions"},
          Case{18, "NewPuckPopup"}, Case{16, nullptr}, Case{2, nullptr}, Case{4, nullptr}}) {
        SCOPED_TRACE(c.level);
        world().LoadSceneNow(0);
        RunFrames(1);
        SetLevel(c.level);
        Win(10, 1);
        RunUntil([&] { return TapShown(); }, 300);
        if (c.popup) {
            victory->AddMoneyAndGoToPopUpPage();
            RunSeconds(1.9);
            EXPECT_EQ(top(), c.popup);
            // The level does not rise while the popup is open.
            EXPECT_EQ(Data::instance->GetCurrentLevel(), c.level);
        } else {
            EXPECT_EQ(NextLevelAfterTap(), c.level + 1);
        }
        EXPECT_TRUE(log.Contains("Deciding ADEQUATE END POPUP == current level ends with " +
                                 std::to_string(c.level % 10)));
    }
}

TEST_F(Victory, ADoubleTapPaysOnceAndRaisesTheLevelOnce) {
    SetLevel(6);
    SharedInt::Get("variableMoneyGeneral").value = 50;
    Win(100, 2);
    ASSERT_TRUE(RunUntil([&] { return TapShown(); }, 300));
    EXPECT_EQ(coins(), 20);
    // First of two taps; the helper below makes the second. The frames between are few, since the
    // helper counts loads from its own start and would miss one already done.
    victory->AddMoneyAndGoToPopUpPage();
    RunFrames(3);
    EXPECT_EQ(NextLevelAfterTap(), 7);
    // 100 * 2 pays a tenth, 20, on top of the 50 held; paying twice would give 90.
    EXPECT_EQ(SavedPlayer().money, 70);
    EXPECT_EQ(SavedPlayer().bestLevelEver, 7);
}

TEST_F(Victory, AMissingPopupIsPassedOverAsItsCloseWould) {
    skipPopup = "NewSkinOffer";
    world().LoadSceneNow(0);
    RunFrames(1);
    SetLevel(11);
    Win(10, 1);
    ASSERT_TRUE(RunUntil([&] { return TapShown(); }, 300));
    EXPECT_EQ(NextLevelAfterTap(), 12);
    EXPECT_TRUE(log.Contains("No state NewSkinOffer in the scene: going on to the next level"));
}

TEST_F(Victory, TimeAttackAndBonusWinsNeverOpenAPopup) {
    auto& taLevel = SharedInt::Get("variableTimeAttackLevel", 1);
    taLevel.value = 3;
    SetLevel(10);
    Data::instance->isTimeAttackMode = true;
    Win(10, 1);
    RunSeconds(0.31);
    // A time attack win pays 100 here, where a tenth of the score would be 1.
    EXPECT_EQ(coins(), 100);
    ASSERT_TRUE(RunUntil([&] { return TapShown(); }, 300));
    // Level 10 would normally open the bonus offer. Here the ordinary level stays put and the time
    // attack level moves from 3 to 4.
    EXPECT_EQ(NextLevelAfterTap(), 10);
    EXPECT_EQ(taLevel.value, 4);
    Data::instance->isTimeAttackMode = false;

    RunFrames(1);
    Data::instance->isBonusLevel = true;
    builder->lvType = LevelBuilder::LevelType::Bonus;
    SharedInt::Get("variableMoneyLevel").value = 40;
    Win(10, 1);
    RunSeconds(0.51);
    EXPECT_EQ(victory->doubleButton->text, "X5");
    ASSERT_TRUE(RunUntil([&] { return TapShown(); }, 300));
    // The 40 coins set before the win stay as they are: no tenth of the score is added.
    EXPECT_EQ(coins(), 40);
    EXPECT_EQ(NextLevelAfterTap(), 10);
    EXPECT_FALSE(Data::instance->isBonusLevel);
}

TEST_F(Victory, AFreedAnimalOpensNoZooMapWhereTheSceneHasNone) {
    skipPopup = "ZooMap";
    world().LoadSceneNow(0);
    RunFrames(1);
    AdsManager::instance->zooAccessibleFromLevel = 4;
    SetLevel(6);
    Win(10, 1);
    // Set after the state was entered, so it counts only if the victory reads it later, on the way
    // out.
    victory->justFreeOneanimal = true;
    ASSERT_TRUE(RunUntil([&] { return TapShown(); }, 300));
    EXPECT_EQ(NextLevelAfterTap(), 7);
    EXPECT_FALSE(Data::instance->isZooMap);
}

TEST_F(Victory, AnAnimalFreedOpensTheZooOnlyFromItsLevel) {
    // The limit is inclusive: with the zoo open from 6, level 4 stays out and level 6 gets in.
    // Both still move on by one level.
    for (auto [lv, zoo] : std::vector<std::pair<int, bool>>{{4, false}, {6, true}}) {
        SCOPED_TRACE(lv);
        Data::instance->isZooMap = false;
        AdsManager::instance->zooAccessibleFromLevel = 6;
        SetLevel(lv);
        Win(10, 1);
        victory->justFreeOneanimal = true;
        ASSERT_TRUE(RunUntil([&] { return TapShown(); }, 300));
        EXPECT_EQ(NextLevelAfterTap(), lv + 1);
        EXPECT_EQ(Data::instance->isZooMap, zoo);
        RunFrames(1);
    }
}
