// The daily login calendar in a small scene: three tiles, the wallets, the feedback images and the
// home button's badge, driven by the local clock and the stored settings across scene reloads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/Data.h"
#include "flow/DiamondsData.h"
#include "flow/KeysData.h"
#include "flow/Money.h"
#include "harness/AppRun.h"
#include "platform/core/SceneObject.h"
#include "platform/services/ServiceSim.h"
#include "platform/services/Services.h"
#include "platform/system/Clock.h"
#include "platform/system/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "retention/CountdownToEndOfDay.h"
#include "retention/Daily.h"
#include "retention/DailyRewardButton.h"
#include "screens/GameIcons.h"
#include "screens/RewardFeedBackPanel.h"

namespace {

// The day of the year counted from 1: 31 December 2026 is day 365, so the 26th is day 360.
constexpr int kToday = 360;  // 2026-12-26, the harness's date

// Registers a small scene whose Build method makes the calendar, the wallets and the home button
// anew on each load. Stored settings outlast a load, so claiming, moving the clock and loading
// again plays out several days. Tests that need the developer shift set its two fields before
// Load, because Build copies them into the calendar.
class DailyLogin : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        world().RegisterScene(0, "Daily", [this] { Build(); });
    }
    // A new scene (the game reloads one after every level), then its first frame.
    void Load() {
        world().LoadSceneNow(0);
        RunFrames(1);
    }
    // The wallets are new objects in every scene, so a total that survives a reload must have come
    // from storage.
    void Build() {
        world().CreateObject("Data")->AddComponent<Data>();
        world().CreateObject("Money")->AddComponent<Money>();
        world().CreateObject("Diamonds")->AddComponent<DiamondsData>();
        world().CreateObject("Keys")->AddComponent<KeysData>();
        auto* icons = world().CreateObject("GameIcons")->AddComponent<GameIcons>();
        // The scene's icon names differ from the panel's: "gem" on a tile and "panelGem" in the
        // reward panel show which set was used.
        icons->diamond_Icon = "gem";
        icons->coin_Icon = "coin";
        icons->key_Icon = "key";

        SceneObject* panel = world().CreateObject("Panel");
        daily = panel->AddComponent<Daily>();
        daily->diamondIcon = "panelGem";
        daily->coinIcon = "panelCoin";
        daily->keyIcon = "panelKey";
        daily->testDays = testDays;
        daily->numberOfDays = numberOfDays;
        badge = world().CreateObject("Badge");
        daily->pastille = badge;
        daily->rewardPanel = world().CreateObject("RewardPanel", &panel->transform);
        // The panel starts hidden, so finding it active later proves that a claim opened it.
        daily->rewardPanel->SetActive(false);
        auto* feedback = daily->rewardPanel->AddComponent<RewardFeedBackPanel>();
        daily->rewardFeedBackPanel = feedback;
        for (int i = 0; i < 2; ++i) {  // one image short of the last tile's rewards
            SceneObject* o =
                world().CreateObject("Image" + std::to_string(i), &daily->rewardPanel->transform);
            feedback->allImagesOnPanel.push_back(o->AddComponent<Image>());
            world().CreateObject("Amount", &o->transform)->AddComponent<Text>();
            o->SetActive(false);
        }
        // The second day holds a kind the calendar does not pay, and the third has three rewards
        // for two feedback images.
        const std::vector<std::vector<RewardContainerData>> week = {
            {{RewardType::coins, 100, {}}},
            {{RewardType::animals, 1, {}}, {RewardType::diamonds, 5, {}}},
            {{RewardType::keys, 2, {}}, {RewardType::coins, 50, {}}, {RewardType::diamonds, 9, {}}},
        };
        for (size_t d = 0; d < week.size(); ++d) {
            SceneObject* o = world().CreateObject("Day" + std::to_string(d), &panel->transform);
            auto* tile = o->AddComponent<DailyReward>();
            tile->buttonGetReward = o->AddComponent<Button>();
            tile->dayText = o->AddComponent<Text>();
            // The first letter of the name picks the field below, so a further look would need a
            // different initial.
            for (const char* look : {"OFF", "ACTIVE", "CHECK"}) {
                SceneObject* l = world().CreateObject(look, &o->transform);
                (look[0] == 'O' ? tile->OFF_1 : look[0] == 'A' ? tile->ACTIVE_1 : tile->CHECK_1) = l;
            }
            tile->rewards = week[d];
            // Icons and amounts run parallel to the rewards: entry r of each list belongs to
            // reward r.
            for (size_t r = 0; r < tile->rewards.size(); ++r) {
                tile->rewardIconImages.push_back(
                    world().CreateObject("Icon", &o->transform)->AddComponent<Image>());
                tile->amountRewardText.push_back(
                    world().CreateObject("Amount", &o->transform)->AddComponent<Text>());
            }
            daily->days.push_back(tile);
        }
        SceneObject* home = world().CreateObject("HomeButton");
        // This button has a badge of its own, apart from the calendar's, so the tests can check
        // that the two agree with the stored claim separately.
        button = home->AddComponent<DailyRewardButton>();
        homeBadge = world().CreateObject("HomeBadge", &home->transform);
        button->pastille = homeBadge;
    }
    // The states read as 0 for locked, 1 for claimable and 2 for claimed, in the order of the
    // tiles.
    std::vector<int> States() const {
        std::vector<int> s;
        for (const Ref<DailyReward>& t : daily->days) s.push_back(t->state);
        return s;
    }
    // Calls the tile's handler directly, without a pointer. That way a locked tile is reached too,
    // and the refusal has to come from the calendar's own code.
    void Claim(int day) { daily->days[static_cast<size_t>(day)]->ClickButton(); }
    // Moves the clock on by 24 hours in seconds. The tests then call Load, which lets a new scene
    // work out the day.
    void NextDay() { Clock::Advance(86400); }
    int Coins() const { return Money::instance->HowMuchMoneyDoIHave(); }
    int Diamonds() const { return DiamondsData::instance->numberOfDiamonds; }
    int Keys() const { return KeysData::instance->numberOfKeys; }

    bool testDays = false;
    int numberOfDays = 0;
    // Build assigns these pointers again on each load, so a tile or button taken from an earlier
    // scene must not be used after Load.
    Daily* daily = nullptr;
    DailyRewardButton* button = nullptr;
    Ref<SceneObject> badge, homeBadge;
};

}  // namespace

TEST_F(DailyLogin, AFirstRunOffersTheFirstDayAndAClaimPaysShowsAndStoresIt) {
    int claimed = 0;
    Daily::OnDailyRewardClaimed.Add([&] { ++claimed; });
    Load();
    EXPECT_EQ(States(), (std::vector<int>{1, 0, 0}));
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Settings::GetInt("DailyRewardClaimed", -1), 0);
    EXPECT_TRUE(homeBadge->activeSelf());
    DailyReward* first = daily->days[0].get();
    EXPECT_TRUE(first->ACTIVE_1->activeSelf() && !first->OFF_1->activeSelf() &&
                !first->CHECK_1->activeSelf());
    EXPECT_TRUE(first->buttonGetReward->interactable);
    EXPECT_FALSE(daily->days[1]->buttonGetReward->interactable);
    // Set-up: day captions, the currency icons of the scene's icon set and the amounts; a kind the
    // calendar does not pay gets neither.
    DailyReward* second = daily->days[1].get();
    EXPECT_EQ(second->dayText->text, "Day 2");
    EXPECT_EQ(second->rewardIconImages[0]->sprite, "");
    EXPECT_EQ(second->amountRewardText[0]->text, "");
    EXPECT_EQ(second->rewardIconImages[1]->sprite, "gem");
    EXPECT_EQ(second->amountRewardText[1]->text, "5");

    // The pulses are counted before the claim and compared by difference, so earlier ones do not
    // matter.
    const int medium = Services::sim().haptics.Count(HapticPulse::Medium);
    Claim(0);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(States(), (std::vector<int>{2, 0, 0}));
    EXPECT_TRUE(first->CHECK_1->activeSelf() && !first->ACTIVE_1->activeSelf());
    EXPECT_FALSE(first->buttonGetReward->interactable);
    // A claim stores the tile's state, the date and the claimed flag. The reload below depends on
    // all of this to stay closed for the day.
    EXPECT_EQ(Settings::GetInt("Day_0"), 2);
    EXPECT_EQ(Settings::GetInt("LastDate"), kToday);
    EXPECT_EQ(Settings::GetInt("DailyRewardClaimed"), 1);
    EXPECT_EQ(claimed, 1);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_TRUE(daily->rewardPanel->activeSelf());
    Image* shown = daily->rewardFeedBackPanel->allImagesOnPanel[0].get();
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    EXPECT_EQ(shown->sprite, "panelCoin");
    EXPECT_EQ(shown->gameObject()->GetComponentInChildren<Text>(true)->text, "+100");
    EXPECT_EQ(Services::sim().haptics.Count(HapticPulse::Medium), medium + 1);

    // The same day again: a second tap, a tap on a locked or unknown tile and a reload pay nothing.
    Claim(0);
    Claim(1);
    // With three tiles the valid indices are 0 to 2, so 7 and -1 check both ends of the range.
    daily->GetReward(7);
    daily->GetReward(-1);
    Load();
    EXPECT_EQ(States(), (std::vector<int>{2, 0, 0}));
    // Tile 1 is still locked after the reload, because the date has not changed since the claim.
    Claim(1);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(claimed, 1);
    EXPECT_FALSE(homeBadge->activeSelf());
}

TEST_F(DailyLogin, EachNewDayOffersTheNextTileAndTheLastClaimLocksTheWholeRowAgain) {
    Load();
    // One tile is claimed on each of three days, which walks the row through {2,0,0}, {2,1,0} and
    // then the full row.
    Claim(0);
    NextDay();
    Load();
    EXPECT_TRUE(homeBadge->activeSelf());
    EXPECT_EQ(States(), (std::vector<int>{2, 1, 0}));
    Load();  // a second start on the same new day offers the same tile
    EXPECT_EQ(States(), (std::vector<int>{2, 1, 0}));
    Claim(1);
    EXPECT_EQ(Diamonds(), 5);  // the animal is not the calendar's to give
    // Feedback images follow the place of the reward in the list. The animal is first and unpaid,
    // so image 0 stays off and the diamonds appear in image 1.
    EXPECT_FALSE(daily->rewardFeedBackPanel->allImagesOnPanel[0]->gameObject()->activeSelf());
    EXPECT_EQ(daily->rewardFeedBackPanel->allImagesOnPanel[1]->sprite, "panelGem");

    NextDay();
    Load();
    Claim(2);  // three rewards, two feedback images: all three are paid
    // The totals include the earlier days: coins 100 + 50 = 150, diamonds 5 + 9 = 14, keys 2.
    EXPECT_EQ(Keys(), 2);
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(Diamonds(), 14);
    EXPECT_EQ(States(), (std::vector<int>{0, 0, 0}));
    // The states are stored as 0 and not deleted, since a missing key would give -1 here.
    for (const char* key : {"Day_0", "Day_1", "Day_2"}) EXPECT_EQ(Settings::GetInt(key, -1), 0) << key;
    Load();
    EXPECT_EQ(States(), (std::vector<int>{0, 0, 0}));  // nothing until the day changes

    // Missed days do not reset the row.
    Clock::Advance(5 * 86400);
    // The last claim was on 28 December, day 362, and five days on it is 2 January, day 2. The
    // smaller day number still counts as a new day, and a single tile is offered, not one for each
    // day missed.
    Load();
    EXPECT_EQ(States(), (std::vector<int>{1, 0, 0}));
}

TEST_F(DailyLogin, DaysCompareByDateAcrossYearsAndTheDeveloperShift) {
    struct Case {
        const char* name;
        int lastDate;
        int lastYear;  // 0: not stored, as before the year was kept
        // Any value but 0 turns the developer shift on and is passed on as the number of days.
        int testShift;
        bool claimable;
    };
    // Without a stored year the day number alone decides, so 360 against 360 means claimed today.
    // With the year 2025 stored, the same day number is a new day. The last row shifts by over a
    // billion days, which must still give a claimable tile.
    const std::vector<Case> cases = {
        {"claimed today", kToday, 2026, 0, false},
        {"claimed yesterday", kToday - 1, 2026, 0, true},
        {"same day a year ago", kToday, 2025, 0, true},
        {"same day of the year, no year stored", kToday, 0, 0, false},
        {"claimed today, shifted a day on", kToday, 2026, 1, true},
        {"wild shift", kToday, 2026, 1 << 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Settings outlast the scene, so each case begins by removing what the one before it
        // stored.
        Settings::DeleteAll();
        Settings::SetInt("LastDate", c.lastDate);
        // For 0 the key is left out altogether, which is the case to test; a stored 0 would be
        // something else.
        if (c.lastYear) Settings::SetInt("LastDateYear", c.lastYear);
        // The claimed flag is on in every case, so the dates alone decide the result.
        Settings::SetInt("DailyRewardClaimed", 1);
        testDays = c.testShift != 0;
        numberOfDays = c.testShift;
        Load();
        EXPECT_EQ(daily->days[0]->state, c.claimable ? 1 : 0);
        EXPECT_EQ(homeBadge->activeSelf(), c.claimable);  // the home button's badge agrees with the panel
    }
}

TEST_F(DailyLogin, DamagedStoredValuesNeverMakeATileClaimableOutsideANewDay) {
    // A claimable state is never stored; read back it would pay once per reload.
    Settings::SetInt("LastDate", kToday);
    // The stored date says that today is already claimed, so no tile may open. Day_1 = 1 and Day_2
    // = -7 are then both read as locked, which gives {2, 0, 0}.
    Settings::SetInt("LastDateYear", 2026);
    Settings::SetInt("DailyRewardClaimed", 1);
    Settings::SetInt("Day_0", 2);
    Settings::SetInt("Day_1", 1);
    Settings::SetInt("Day_2", -7);
    Load();
    EXPECT_EQ(States(), (std::vector<int>{2, 0, 0}));
    EXPECT_TRUE(log.Contains("Daily reward: stored Day_1 = 1 is not a tile state, read as locked"));
    // The tile was stored as claimable, but a claim on it has to be refused and pay no diamonds.
    Claim(1);
    EXPECT_EQ(Diamonds(), 0);

    // A stored day out of any calendar counts as another day: one tile, once.
    Settings::SetInt("LastDate", 9999);
    // 9999 is not today's day number, so a new day is assumed and the tile after the claimed one
    // opens.
    Load();
    EXPECT_EQ(States(), (std::vector<int>{2, 1, 0}));
    Claim(1);
    // The claim replaced the bad date with today's, so this reload opens nothing more and the
    // diamonds stay at 5.
    Load();
    EXPECT_EQ(States(), (std::vector<int>{2, 2, 0}));
    EXPECT_EQ(Diamonds(), 5);
}

TEST_F(DailyLogin, TheBadgeShowsUntilTodaysTileIsClaimed) {
    struct Case {
        const char* name;
        int lastDate, claimedFlag;
        bool shown;
    };
    // The badge goes away only when the date is today's and the flag is set; the last row has the
    // date without the flag and still shows it.
    const std::vector<Case> cases = {
        {"never claimed", 0, 0, true},
        {"claimed today", kToday, 1, false},
        {"claimed yesterday", kToday - 1, 1, true},
        {"today's claim not marked", kToday, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::DeleteAll();
        Settings::SetInt("LastDate", c.lastDate);
        Settings::SetInt("DailyRewardClaimed", c.claimedFlag);
        // The scene is loaded without the frame that Load would run, so the panel can be switched
        // off before its first frame. The badge must then come from the home button and the stored
        // settings alone.
        world().LoadSceneNow(0);
        daily->gameObject()->SetActive(false);  // the button alone, before the panel ever opens
        RunFrames(1);
        EXPECT_EQ(homeBadge->activeSelf(), c.shown);
    }
}

TEST_F(DailyLogin, TheCountdownShowsTheTimeToMidnightAndGoesOnToTheNextOne) {
    struct Case {
        int hour, minute, second;
        const char* text;
    };
    // Exactly at midnight a full day is left, so the text is "24:00:00" and not zero. At 23:59:30
    // it is the last 30 seconds.
    for (const Case& c :
         std::vector<Case>{{10, 0, 0, "14:00:00"}, {0, 0, 0, "24:00:00"}, {23, 59, 30, "00:00:30"}}) {
        SCOPED_TRACE(c.text);
        // The clock is set before the countdown is created, so its first frame already shows the
        // time of this case.
        Clock::SetFixed(Clock::ToTicks(2026, 12, 26, c.hour, c.minute, c.second));
        world().LoadSceneNow(0);
        auto* countdown = world().CreateObject("Countdown")->AddComponent<CountdownToEndOfDay>();
        countdown->countdownText = countdown->gameObject()->AddComponent<Text>();
        RunFrames(1);
        EXPECT_EQ(countdown->countdownText->text, c.text);
    }
    // Left open past midnight (from 23:59:30, the last case), the count does not turn negative.
    auto* countdown = FindObjectOfType<CountdownToEndOfDay>();
    // 31 seconds after 23:59:30 it is 00:00:01, which leaves 23:59:59 to the next midnight. The
    // 1.05 seconds of frames give the text time to refresh; the expected value does not count
    // them.
    Clock::Advance(31);
    RunSeconds(1.05);
    EXPECT_EQ(countdown->countdownText->text, "23:59:59");
}
