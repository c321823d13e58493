/*
 * Tests upgrade buttons at two depths. Some tests build the widget by hand and call its methods
 * directly. The others write a PlayerData save, load the game scene and tap the real buttons.
 * Coins and levels live in shared variables looked up by name, so the test and the widgets work on
 * the same objects. A purchase moves coins into a level and into the save, and the next scene load
 * turns that level into a coin rate or character speeds. The save therefore has to be written
 * before the scene is loaded.
 */
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "content/Content.h"
#include "flow/GameManager.h"
#include "flow/Money.h"
#include "flow/PlayerData.h"
#include "harness/AppRun.h"
#include "harness/UiDriver.h"
#include "platform/save/SaveFile.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "runner/Player.h"
#include "screens/Upgrades.h"
#include "screens/VariableText.h"

namespace {

class Upgrades : public AppRun {
protected:
    // Builds a button with its own texts and fixed tuning numbers, outside the game scene. The
    // level name keys the shared variables, so two upgrades made with one name share a single
    // level, and a level left by an earlier call is still there.
    UpgradeToBuyIncrementedPrice* MakeUpgrade(const char* level, float initialPrice, float percentage) {
        SceneObject* o = world().CreateObject(level);
        o->AddComponent<Button>();
        auto* u = o->AddComponent<UpgradeToBuyIncrementedPrice>();
        u->upgradeLevelToSave = &SharedInt::Get(level);
        u->variableToIncrease = &SharedFloat::Get(std::string(level) + "Value");
        u->initialPrice = initialPrice;
        u->percentageEncreaseEveryLevel = percentage;
        u->variableInitialValue = 5;
        u->percentageIncreaseVariableEveryLevel = 10;
        u->leveUpgradeText = world().CreateObject("LevelText", &o->transform)->AddComponent<Text>();
        u->priceText = world().CreateObject("PriceText", &o->transform)->AddComponent<Text>();
        return u;
    }
    static bool Pressable(UpgradeToBuyIncrementedPrice* u) { return u->GetComponent<Button>()->interactable; }
    int& Coins() { return SharedInt::Get("variableMoneyGeneral").value; }
    // The game scene on a player save, until the loading cover lifts and the character has its speeds.
    bool LoadGame(const PlayerData& d) {
        // Returns false both when the save cannot be written and when the cover is still found at
        // the end of the wait, so callers assert on the result before touching the scene.
        if (!SaveFile<PlayerData>("/data1113.dat").Save(d)) return false;
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        return RunUntil([&] { return !world().Find("CanvasCover/PanelProtectionLag"); }, 600);
    }
};

TEST_F(Upgrades, PriceGrowsWithTheLevelIsPaidTruncatedAndNeedsNoMoreThanTheCoins) {
    struct Row {
        float initialPrice, percentage;
        int level;
        const char* shown;
    };
    // At level 0 the price is initialPrice times percentage over 100: 100 * 150 / 100 gives 150,
    // and 99.9 * 100 / 100 shows as 99 because the fraction is cut, not rounded. One level lifts
    // the first price from 150 to 153.
    const Row rows[] = {{100, 150, 0, "150"}, {100, 150, 1, "153"}, {99.9f, 100, 0, "99"}, {10, 50, 5, "10"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.shown);
        auto* u = MakeUpgrade("speedVariableLevel", r.initialPrice, r.percentage);
        // Every row reuses the same shared level, so it is set before the price is worked out.
        u->upgradeLevelToSave->value = r.level;
        u->CalculateNewPrice();
        EXPECT_EQ(u->priceText->text, r.shown);
        EXPECT_EQ(u->leveUpgradeText->text, "Lvl " + std::to_string(r.level));
    }
    auto* u = MakeUpgrade("forceVariableLevel", 100, 150);
    // The limit is inclusive: 149 coins fail against a price of 150, exactly 150 pass.
    for (const auto& [coins, pressable] : {std::pair{149, false}, std::pair{150, true}}) {
        Coins() = coins;
        u->CalculateNewPrice();
        EXPECT_EQ(Pressable(u), pressable) << coins;
    }
}

TEST_F(Upgrades, BuyingPaysRaisesTheLevelAndRepricesEveryButton) {
    world().CreateObject("Money")->AddComponent<Money>();
    auto* speed = MakeUpgrade("speedVariableLevel", 100, 150);
    auto* force = MakeUpgrade("forceVariableLevel", 100, 100);
    RunFrames(1);
    EXPECT_FLOAT_EQ(speed->variableToIncrease->value, 5);
    Coins() = 250;
    speed->BuyThisUpgrade();
    // 250 coins less the level 0 price of 150.
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(speed->upgradeLevelToSave->value, 1);
    EXPECT_EQ(speed->priceText->text, "153");
    // The tuning value follows the level bought from the next start only.
    EXPECT_FLOAT_EQ(speed->variableToIncrease->value, 5);
    // The 100 coins left are short of the new price of 153.
    EXPECT_FALSE(Pressable(speed));
    EXPECT_TRUE(Pressable(force));  // 100 for 100

    // A press with too few coins pays nothing and keeps the level.
    speed->BuyThisUpgrade();
    // BuyThisUpgrade was called directly, not through the disabled button, so the method has to
    // compare coins with the price itself.
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(speed->upgradeLevelToSave->value, 1);
    // The percentage is added as a plain fraction per level, not taken of the initial value: 5 + 1
    // * 10 / 100 is 5.1, where ten percent of 5 would have given 5.5.
    speed->UpgradeVariable();
    EXPECT_FLOAT_EQ(speed->variableToIncrease->value, 5.1f);
}

TEST_F(Upgrades, ResetZeroesOnlyTheIntegerVariablesAndRefreshesTheirTexts) {
    SharedInt& level = SharedInt::Get("agilityVariableLevel");
    SharedFloat& value = SharedFloat::Get("agilityValue");
    level.value = 4;
    value.value = 2.5f;
    SceneObject* label = world().CreateObject("Label");
    label->AddComponent<Text>();
    label->AddComponent<VariableText>()->variable = &level;
    RunFrames(1);
    EXPECT_EQ(label->GetComponent<Text>()->text, "4");

    auto* manager = world().CreateObject("UpgradeManager")->AddComponent<UpgradeManager>();
    // A mixed list: the float must keep its value and the null entry must be passed over.
    manager->variables = {&level, &value, static_cast<SharedInt*>(nullptr)};
    manager->ResetAllVariables();
    EXPECT_EQ(level.value, 0);
    EXPECT_FLOAT_EQ(value.value, 2.5f);
    // No frame runs after the reset, so the label has to be refreshed within the call.
    EXPECT_EQ(label->GetComponent<Text>()->text, "0");
}

// The home screen's coin upgrade, tapped as a player does, with coins seeded in the player save.
TEST_F(Upgrades, TheHomeScreenCoinUpgradeIsBoughtWithCoinsSavedAndPaysTheRunnerMore) {
    const SaveFile<PlayerData> save("/data1113.dat");
    PlayerData d = PlayerData::NewFile();
    d.money = 300;
    ASSERT_TRUE(save.Save(d));
    content::RegisterScenes();
    const auto load = [&] {
        world().LoadSceneNow(content::kGameScene);
        return RunUntil([&] { return !world().Find("CanvasCover/PanelProtectionLag"); }, 600);
    };
    ASSERT_TRUE(load());
    const char* path = "CanvasMenu/CoinUpgradeButton";
    // Looks the text up anew on each call, so it still works after the reload has replaced the
    // scene's objects.
    const auto shown = [&](const char* line) {
        return world().Find(std::string(path) + "/" + line)->GetComponent<Text>()->text;
    };
    EXPECT_EQ(shown("Level"), "Lvl 0");
    EXPECT_EQ(shown("Price"), "150");
    // Held by reference across the reload below, where the same variable is expected to go from 1
    // to 2.
    SharedFloat& perPuck = SharedFloat::Get("variableCoinsPerPuck", 1);
    EXPECT_FLOAT_EQ(perPuck.value, 1);

    ASSERT_TRUE(ClickByPath(path));
    RunFrames(1);
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(shown("Level"), "Lvl 1");
    EXPECT_EQ(shown("Price"), "153");
    PlayerData saved;
    ASSERT_TRUE(save.TryRead(saved));
    // The coin upgrade keeps its level under the force names, in the save and in the shared
    // variable alike.
    EXPECT_EQ(saved.forceLevel, 1);
    EXPECT_EQ(saved.money, 150);

    // 150 coins do not pay 153: the button does not take the tap.
    EXPECT_FALSE(ClickByPath(path));
    RunFrames(1);
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(SharedInt::Get("forceVariableLevel").value, 1);
    // Coins won elsewhere on the screen make it pressable again.
    Money::instance->AddMoneyToGeneral(3);
    // 150 + 3 meets the price of 153 exactly, and the button reacts without a frame being run.
    EXPECT_TRUE(world().Find(path)->GetComponent<Button>()->interactable);

    // The next start of the screen pays two coins a puck at the finish.
    GameManager::ReloadScene();
    // The old scene's cover is already gone, so a wait begun before the reload took effect could
    // end at once on the old scene.
    RunFrames(2);
    ASSERT_TRUE(RunUntil([&] { return !world().Find("CanvasCover/PanelProtectionLag"); }, 600));
    EXPECT_EQ(shown("Level"), "Lvl 1");
    EXPECT_FLOAT_EQ(perPuck.value, 2);
}

// Speed and agility, tapped on the home screen: paid, saved, and the next scene's character slides
// and steers on bridges faster by what the levels give (2% and 4% a level).
TEST_F(Upgrades, SpeedAndAgilityBoughtOnTheHomeScreenMakeTheNextRunFaster) {
    PlayerData d = PlayerData::NewFile();
    d.money = 1000;
    ASSERT_TRUE(LoadGame(d));
    // The base speeds depend on the AB test index, so the expectations are ratios to them rather
    // than fixed numbers.
    const Player::Speeds base = Player::SpeedsForIndex(AdsManager::instance->ABtestSpeedPlayer);
    Player* player = FindObjectOfType<Player>();
    ASSERT_TRUE(player);
    EXPECT_FLOAT_EQ(player->speedPlayer, base.player);
    EXPECT_FLOAT_EQ(player->speedOnBridge, 25);
    struct Row {
        const char* path;
        const char* price;
    };
    for (const Row& r : {Row{"CanvasMenu/SpeedUpgradeButton", "180"}, Row{"CanvasMenu/AgilityUpgradeButton", "120"}}) {
        SCOPED_TRACE(r.path);
        EXPECT_EQ(world().Find(std::string(r.path) + "/Price")->GetComponent<Text>()->text, r.price);
        ASSERT_TRUE(ClickByPath(r.path));
        RunFrames(1);
    }
    EXPECT_EQ(Coins(), 1000 - 180 - 120);
    PlayerData saved;
    ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").TryRead(saved));
    EXPECT_EQ(saved.speedLevel, 1);
    EXPECT_EQ(saved.agilityLevel, 1);
    EXPECT_EQ(saved.forceLevel, 0);

    GameManager::ReloadScene();
    RunFrames(2);
    ASSERT_TRUE(RunUntil([&] { return !world().Find("CanvasCover/PanelProtectionLag"); }, 600));
    // The reload made a new character; the earlier pointer belongs to the old scene.
    player = FindObjectOfType<Player>();
    ASSERT_TRUE(player);
    // One speed level gives 1 + 1 * 0.02 for the road and the final zone alike. One agility level
    // gives 1 + 1 * 0.04 on bridges, so 25 becomes 26.
    EXPECT_FLOAT_EQ(player->speedPlayer, base.player * 1.02f);
    EXPECT_FLOAT_EQ(player->speedPlayerFinalZone, base.finalZone * 1.02f);
    EXPECT_FLOAT_EQ(player->speedOnBridge, 25 * 1.04f);
}

// Saved levels out of reason (a damaged or edited save) never slow the character nor let it run
// more than twice its speed.
TEST_F(Upgrades, TheCharacterKeepsItsUpgradedSpeedsWithinReason) {
    struct Row {
        int32_t speedLevel, agilityLevel;
        float speed, agility;
    };
    // The factor stays between 1 and 2. Levels 25 and 5 lie inside: 1 + 25 * 0.02 is 1.5 and 1 + 5
    // * 0.04 is 1.2. Two billion is held at 2, and even doubled it no longer fits 32 bits.
    // Unclamped, -50 would give a factor of 0 and a character that stands still.
    for (const Row& r : {Row{25, 5, 1.5f, 1.2f}, Row{2000000000, 2000000000, 2, 2}, Row{-50, -1, 1, 1}}) {
        SCOPED_TRACE(r.speedLevel);
        PlayerData d = PlayerData::NewFile();
        d.speedLevel = r.speedLevel;
        d.agilityLevel = r.agilityLevel;
        ASSERT_TRUE(LoadGame(d));
        const Player::Speeds base = Player::SpeedsForIndex(AdsManager::instance->ABtestSpeedPlayer);
        Player* player = FindObjectOfType<Player>();
        ASSERT_TRUE(player);
        EXPECT_FLOAT_EQ(player->speedPlayer, base.player * r.speed);
        EXPECT_FLOAT_EQ(player->speedOnBridge, 25 * r.agility);
    }
}

}  // namespace
