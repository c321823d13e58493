/*
 * Drives rewarded videos from the request to the payment and counts what each one pays. A test
 * asks for a placement, lets the simulated network report the reward and the close, runs a few
 * frames and then reads the counters. The payment needs both reports, and it goes to the placement
 * name the manager holds at that moment, so the tests vary the order of the reports, leave one
 * out, ask twice or reload the scene in between. The last two tests need no ads scene: they check
 * the toast and the button that react when no video is available.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ads/AdsScene.h"
#include "ads/HideIfRVNotAvailable.h"
#include "ads/NoAdsAvailablePopUp.h"
#include "ads/RVManager.h"
#include "flow/Data.h"
#include "flow/DefeatState.h"
#include "flow/Money.h"
#include "platform/assets/SharedVariables.h"
#include "platform/ui/Button.h"

namespace {

// The ads scene with the wallets, the player data and a defeat screen whose revives are counted.
// Every reward the dispatch can reach is counted by name in `fired`.
class RewardedVideo : public AdsScene {
public:
    // The reward callbacks are plain members of the defeat screen, so they are set here, where the
    // object is made, and a rebuilt screen gets them again. The static events are subscribed
    // separately in Listen.
    void Build() override {
        World& w = World::Get();
        w.CreateObject("Data")->AddComponent<Data>();
        AdsScene::Build();
        w.CreateObject("Money")->AddComponent<Money>();
        auto* defeat = w.CreateObject("DefeatState")->AddComponent<DefeatState>();
        defeat->raiseMeUp = [this] { ++fired["raiseMeUp"]; };
        defeat->timeAttack.addSecondsWhenFall = [this] { ++fired["fall seconds"]; };
        defeat->timeAttack.addSecondsWhenTimeUp = [this] { ++fired["time seconds"]; };
    }
    void SetUp() override {
        AdsScene::SetUp();
        Listen();
        Ready();
    }
    void Listen() {
        const std::pair<Event<>*, const char*> events[] = {
            {&RVManager::OnRewardDoubleDiamonds, "OnRewardDoubleDiamonds"},
            {&RVManager::OnOpenCageDirectly, "OnOpenCageDirectly"},
            {&RVManager::AddTilesAtStart, "AddTilesAtStart"},
            {&RVManager::AddTilesAtEnd, "AddTilesAtEnd"},
            {&RVManager::OnFortuneWheelReward, "OnFortuneWheelReward"},
            {&RVManager::OnSkipMissionRvWatched, "OnSkipMissionRvWatched"},
            {&RVManager::OnUnlockExtensionsRewarded, "OnUnlockExtensionsRewarded"},
            {&RVManager::OnTryingToShowRV, "OnTryingToShowRV"},
            {&Money::OnAddingMoneyGeneral, "wallet"},
            {&Money::OnAddingMoneyLevel, "level coins"},
        };
        // The name is copied into a string owned by the handler, because the loop's binding is
        // gone by the time the event is raised.
        for (auto [e, name] : events) e->Add([this, n = std::string(name)] { ++fired[n]; });
        // Takes the total at the moment the video is announced: 0 proves that no counted reward
        // had landed yet. The field starts at -1 so that a handler that never ran cannot pass for
        // that 0.
        RVManager::OnRVWatched.Add([this] {
            ++watched;
            firedBeforeWatched = Total();
        });
    }
    int Total() const {
        int n = 0;
        for (const auto& [name, count] : fired) n += count;
        return n;
    }
    // Shows the video of a placement and reports its reward, then its close.
    void Watch(const std::string& placement) {
        // A failed ASSERT returns from this helper only, and the calling test goes on to its own
        // checks.
        Rv().ShowRV(placement);
        RunFrames(1);
        ASSERT_TRUE(d.ads().GrantReward());
        ASSERT_TRUE(d.ads().CloseRewardedVideo());
        RunFrames(2);
    }

    // Reading a missing name with [] inserts a zero, so checks for 0 work on names that never
    // fired and leave Total unchanged.
    std::map<std::string, int> fired;
    int watched = 0, firedBeforeWatched = -1;
};

TEST_F(RewardedVideo, TheGrantComesAtTheSecondReportWhicheverItIs) {
    for (bool rewardFirst : {true, false}) {
        SCOPED_TRACE(rewardFirst ? "reward, then close" : "close, then reward");
        Restart();
        fired.clear(), watched = 0;
        // After Restart the handlers are added again, as SetUp does. Each must be attached once: a
        // doubled handler would count one grant as 2 and fail the checks below.
        Listen();
        Ready();
        Cooldown().StartTimer();
        // Ten seconds off the cooldown make the later check for a full timer meaningful; without
        // them it would pass even if the grant never reset it.
        RunSeconds(10);
        // The idle timer must be running before the request, or finding it stopped during the
        // video would prove nothing.
        Idle().ResetAndRestartLastTouchTimer();

        Rv().ShowRV("AddPucksAtEnd");
        EXPECT_FALSE(Idle().timerTouchIsOn);  // paused while the video plays
        RunFrames(1);
        ASSERT_TRUE(rewardFirst ? d.ads().GrantReward() : d.ads().CloseRewardedVideo());
        RunFrames(2);
        EXPECT_EQ(watched, 0);
        if (rewardFirst) {
            ASSERT_TRUE(d.ads().CloseRewardedVideo());
            RunFrames(1);
        } else {
            // The simulated network cannot pay a closed video: the late report comes by hand.
            AdMediation::rewarded.rewarded.Raise(d.ads().GetPlacementInfo("AddPucksAtEnd"));
        }
        EXPECT_EQ(watched, 1);
        EXPECT_EQ(firedBeforeWatched, 0);  // missions hear of the video before the reward lands
        EXPECT_EQ(fired["AddTilesAtEnd"], 1);
        EXPECT_EQ(Total(), 1);
        EXPECT_NEAR(Cooldown().timeLeft, Cooldown().timeBetweenInterstitial, 0.02);  // full again
        EXPECT_FALSE(Cooldown().weCanShowAnInterstitial);
        EXPECT_TRUE(Cooldown().timerStarted);
        EXPECT_TRUE(Idle().timerTouchIsOn);
        EXPECT_EQ(Rv().placementActual, "");
        EXPECT_FALSE(Rv().adRewardEvent || Rv().closeAdsEvent);
    }
}

// A video closed early or never shown pays nothing, and leaves nothing that would pay the next
// one before its own reports.
TEST_F(RewardedVideo, OnlyACompletedVideoPays) {
    Rv().ShowRV("AddPucksAtEnd");
    RunFrames(1);
    ASSERT_TRUE(d.ads().CloseRewardedVideo());  // closed before the reward
    RunFrames(2);
    EXPECT_EQ(watched, 0);

    // The first video left a close without a reward. If this request kept it, the reward below
    // would complete the pair and pay while the video is still showing.
    Rv().ShowRV("AddPucksAtEnd");
    RunFrames(1);
    ASSERT_TRUE(d.ads().GrantReward());
    RunFrames(2);
    EXPECT_EQ(watched, 0);  // the earlier close does not count for this video
    EXPECT_TRUE(d.ads().rewardedShowing());
    ASSERT_TRUE(d.ads().CloseRewardedVideo());
    RunFrames(2);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(fired["AddTilesAtEnd"], 1);

    // A video the network fails to show: no grant; the idle timer its request paused runs again.
    Cooldown().weCanShowAnInterstitial = true;
    Im().ShowInterstitialIfReady("beforeToReloadScene");  // an interstitial is up
    Rv().ShowRV("AddPucksAtEnd");
    EXPECT_FALSE(Idle().timerTouchIsOn);
    RunFrames(2);
    EXPECT_TRUE(Idle().timerTouchIsOn);
    // Still 1 from the second video. The placement name also stays after a failed show, whereas a
    // grant empties it.
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(Rv().placementActual, "AddPucksAtEnd");
}

TEST_F(RewardedVideo, WithNoVideoAvailableTheAskIsToldAndNothingPlays) {
    d.MakeRewardedAvailable(false);
    RunFrames(1);
    Rv().ShowRV("Revive_RV");
    EXPECT_EQ(fired["OnTryingToShowRV"], 1);
    EXPECT_TRUE(d.ads().rewardedShows.empty());
    // The name is stored even though nothing plays; only the missing show and the zero count tell
    // that the request went nowhere.
    EXPECT_EQ(Rv().placementActual, "Revive_RV");
    RunFrames(2);
    EXPECT_EQ(watched, 0);
}

TEST_F(RewardedVideo, TwoAsksInARowPayTheSecondPlacement) {
    // Both requests come before a frame runs. The second replaces the stored name though the first
    // video is the one playing, so its reports pay AddPucksAtStart.
    Rv().ShowRV("OpenCage");
    Rv().ShowRV("AddPucksAtStart");  // the network refuses a second video over the first
    RunFrames(2);
    ASSERT_TRUE(d.ads().GrantReward());
    ASSERT_TRUE(d.ads().CloseRewardedVideo());
    RunFrames(2);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(fired["AddTilesAtStart"], 1);
    EXPECT_EQ(fired["OnOpenCageDirectly"], 0);
}

// Each placement reaches its own owner and no other; owners not in the game yet are only logged.
TEST_F(RewardedVideo, EachPlacementPaysItsOwner) {
    struct Row {
        const char* placement;
        std::vector<const char*> fired;
    };
    // A row may list several rewards: ReviveTimeTA_RV must raise two, giving a total of 2. An
    // empty list still expects the video to count as watched. Bonus_Stage has its own test because
    // it reloads the scene.
    const Row rows[] = {
        {"Level_Completed_Xreward", {"level coins"}},
        {"Double_Diamonds", {"OnRewardDoubleDiamonds"}},
        {"Revive_RV", {"raiseMeUp"}},
        {"ReviveTimeTA_RV", {"raiseMeUp", "time seconds"}},
        {"ReviveFallTA_RV", {"raiseMeUp", "fall seconds"}},
        {"test_Decor", {}},
        {"test_Decor_PopUp", {}},
        {"Skin_Progression", {}},
        {"Claim_Skin", {}},
        {"Shop_Coins", {"wallet"}},
        {"Skin_Shop", {}},
        {"Puck_Shop", {}},
        {"TreasureTimer", {}},
        {"OpenCage", {"OnOpenCageDirectly"}},
        {"AddPucksAtStart", {"AddTilesAtStart"}},
        {"AddPucksAtEnd", {"AddTilesAtEnd"}},
        {"FortuneWheel", {"OnFortuneWheelReward"}},
        {"SkipMission", {"OnSkipMissionRvWatched"}},
        {"UnlockZooMapExtension", {"OnUnlockExtensionsRewarded"}},
        {"NoSuchPlacement", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.placement);
        fired.clear(), watched = 0;
        Watch(r.placement);
        EXPECT_EQ(watched, 1);
        for (const char* name : r.fired) EXPECT_EQ(fired[name], 1) << name;
        // The loop above finds missing rewards; the total finds extra ones paid to another owner.
        EXPECT_EQ(Total(), static_cast<int>(r.fired.size()));
    }
    EXPECT_TRUE(log.Contains(
        "RV VIDEO : TreasureTimer rewarded, but there is no TreasurePopupState in the game yet"));
    EXPECT_TRUE(log.Contains("RV VIDEO : Skin_Shop rewarded, but there is no SkinManager in this scene"));
}

TEST_F(RewardedVideo, CoinRewardsUseTheAmountsOfTheMomentOfTheGrant) {
    Money& money = *Money::instance;
    money.variableMoneyLevel->value = 40;
    money.multiplierForRewardMiniGameToApply = 3;
    Watch("Level_Completed_Xreward");
    // The multiplier applies to the coins already held: 40 times 3 leaves 120, so the grant adds
    // 80, not another 120.
    EXPECT_EQ(money.variableMoneyLevel->value, 120);

    const int wallet = money.variableMoneyGeneral->value;
    Rv().ShowRV("Shop_Coins");
    RunFrames(1);
    SharedInt::Get("variableLevel", 1).value = 40;  // a later level pays a bigger pack
    // Priced after the level change and before the grant. An amount fixed at the request would be
    // that of the earlier level and miss this sum.
    const int pack = money.ReturnPriceForBonusCoin();
    ASSERT_TRUE(d.ads().GrantReward());
    ASSERT_TRUE(d.ads().CloseRewardedVideo());
    RunFrames(2);
    EXPECT_EQ(money.variableMoneyGeneral->value, wallet + pack);
}

// The reports of a video whose scene has been reloaded reach a manager that never asked for it.
TEST_F(RewardedVideo, ReportsAfterTheSceneIsGonePayNothing) {
    Rv().ShowRV("Revive_RV");
    RunFrames(1);
    world().LoadScene(0);
    RunFrames(2);
    // The simulated network still has its video up after the load, so both reports are accepted
    // there and it is left to the manager to ignore them.
    ASSERT_TRUE(d.ads().GrantReward());
    ASSERT_TRUE(d.ads().CloseRewardedVideo());
    RunFrames(2);
    EXPECT_EQ(watched, 0);
    EXPECT_EQ(fired["raiseMeUp"], 0);
}

TEST_F(RewardedVideo, TheBonusStageRaisesTheLevelAndReloadsOnce) {
    // Both values are taken before the video, as the checks are relative. Data::instance is looked
    // up again afterwards instead of being kept in a pointer across the reload.
    const int level = Data::instance->GetCurrentLevel(), loads = reloads();
    Watch("Bonus_Stage");
    RunFrames(2);
    EXPECT_TRUE(Data::instance->isBonusLevel);
    EXPECT_EQ(Data::instance->GetCurrentLevel(), level + 1);
    EXPECT_EQ(reloads(), loads + 1);
}

class RewardedWidgets : public AppRun {
protected:
    ServiceDriver d;
};

TEST_F(RewardedWidgets, TheNoVideoToastShowsOneAtATimeAndGoesAway) {
    SceneObject* host = world().CreateObject("Toasts");
    auto* popUp = host->AddComponent<NoAdsAvailablePopUp>();
    // The toast has to be created under the given parent, since the test counts the host's
    // children.
    popUp->noAdsAvailablePopUp = [](Transform* parent) { return World::Get().CreateObject("Toast", parent); };
    RVManager::OnTryingToShowRV.Raise();
    RunSeconds(1);
    RVManager::OnTryingToShowRV.Raise();  // while the first shows
    EXPECT_EQ(host->transform.children().size(), 1u);
    EXPECT_NEAR(host->transform.children()[0]->localScale().x, 1, 1e-4);
    // This is 2.6 seconds after the first request but 1.6 after the second. One toast and one
    // logged callback show that the second request was dropped, neither queued nor stacked.
    RunSeconds(1.6);
    EXPECT_TRUE(host->transform.children().empty());
    EXPECT_FALSE(popUp->isCurrentlyShowingOnPopUp);
    EXPECT_EQ(log.Count("mySequence.AppendCallback(()"), 1);
    // With the showing flag cleared, a new request makes a toast again; a flag left set would
    // block every later one.
    RVManager::OnTryingToShowRV.Raise();
    RunFrames(1);
    EXPECT_EQ(host->transform.children().size(), 1u);
}

TEST_F(RewardedWidgets, ARewardedButtonWaitsForAVideoThenStaysEnabled) {
    d.MakeRewardedAvailable(false);
    SceneObject* o = world().CreateObject("Revive");
    auto* guard = o->AddComponent<HideIfRVNotAvailable>();
    guard->buttonToDesactivate = o->AddComponent<Button>();
    guard->panelNoADs = world().CreateObject("NoVideo");
    RunFrames(1);
    EXPECT_FALSE(guard->buttonToDesactivate->interactable);
    EXPECT_TRUE(guard->panelNoADs->activeSelf());
    d.MakeRewardedAvailable(true);
    RunSeconds(1.05);
    EXPECT_TRUE(guard->buttonToDesactivate->interactable);
    EXPECT_FALSE(guard->panelNoADs->activeSelf());
    d.MakeRewardedAvailable(false);
    // Much longer than the 1.05 seconds in which the guard noticed the video arrive, so a guard
    // still reacting would have disabled the button again. The switch works one way.
    RunSeconds(3);
    EXPECT_TRUE(guard->buttonToDesactivate->interactable);
}

}  // namespace
