/*
 * Tests the coin, diamond and key wallets together with the counters that display them and the
 * files that keep them. A wallet operation changes a total, raises an event that counters listen
 * to, and in many cases writes the save file; the tests pin the amounts and the order of these
 * steps. Coins live in named SharedInt values and are saved through Data, while diamonds and keys
 * each have a file of their own. Destroying a wallet's object and adding a new one plays the part
 * of a scene change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flow/Data.h"
#include "flow/DiamondText.h"
#include "flow/DiamondsData.h"
#include "flow/DiamondsDataInFile.h"
#include "flow/KeysData.h"
#include "flow/KeysDataInFile.h"
#include "flow/KeysUiDuringGame.h"
#include "flow/Money.h"
#include "flow/MoneyText.h"
#include "harness/AppRun.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Text.h"

namespace {

// Reads the file anew each time, so it shows what was really saved and not what is in memory. A
// failed read marks the test as failed but still returns a default PlayerData, so the checks that
// follow run on.
PlayerData SavedPlayer() {
    PlayerData d;
    EXPECT_TRUE(SaveFile<PlayerData>(Data::savedFileName.value).TryRead(d));
    return d;
}

// Data and the three wallets, woken in the scene's order.
class Wallets : public AppRun {
protected:
    // Data comes first because the coin wallet is saved through it. The frame at the end lets all
    // four finish starting before a test touches them.
    void SetUp() override {
        AppRun::SetUp();
        world().CreateObject("Data")->AddComponent<Data>();
        money = world().CreateObject("Money")->AddComponent<Money>();
        diamonds = world().CreateObject("Diamonds")->AddComponent<DiamondsData>();
        keys = world().CreateObject("Keys")->AddComponent<KeysData>();
        RunFrames(1);
    }
    SharedInt& wallet() { return SharedInt::Get("variableMoneyGeneral"); }
    SharedInt& levelCoins() { return SharedInt::Get("variableMoneyLevel"); }
    Money* money = nullptr;
    DiamondsData* diamonds = nullptr;
    KeysData* keys = nullptr;
};

}  // namespace

// Each row starts with 100 in the wallet and in the file. Adding during a run moves both counts
// but leaves the file alone. Moving level coins to the wallet gives 100 + 40 = 140 and keeps the
// 40. Multiplying cuts the fraction, 41 * 1.5 = 61.5 to 61, and stops at the largest int for 1e30.
// Buying for 130 gives -30: BuyStuff doesn't check the balance, so the caller has to.
TEST_F(Wallets, CoinOperationsMoveTheRightAmountsRaiseTheirEventAndSaveWhenTheyShould) {
    struct Case {
        const char* name;
        std::function<void(Money&)> op;
        int level, walletAfter, levelAfter;
        Event<>* event;
        bool saved;
        int fileAtEvent;  // the wallet in the file when the event is heard
    };
    const std::vector<Case> cases = {
        {"during game", [](Money& m) { m.AddMoneyDuringGame(3); }, 40, 103, 43, &Money::OnAddingMoneyGeneral,
         false, 100},
        {"to level", [](Money& m) { m.AddMoneyToLevelMoney(5); }, 40, 100, 45, &Money::OnAddingMoneyLevel,
         false, 100},
        {"level to general", [](Money& m) { m.AddMoneyLevelToGeneral(); }, 40, 140, 40,
         &Money::OnAddingMoneyGeneral, true, 100},
        {"to general", [](Money& m) { m.AddMoneyToGeneral(500); }, 40, 600, 40, &Money::OnAddingMoneyGeneral,
         true, 600},
        {"multiply", [](Money& m) { m.MultiplyMoney(3); }, 40, 100, 120, &Money::OnAddingMoneyLevel, true,
         100},
        {"multiply float", [](Money& m) { m.MultiplyMoney(1.5f); }, 41, 100, 61, &Money::OnAddingMoneyLevel,
         true, 100},
        {"multiply float out of range", [](Money& m) { m.MultiplyMoney(1e30f); }, 41, 100, 2147483647,
         &Money::OnAddingMoneyLevel, true, 100},
        {"buy", [](Money& m) { m.BuyStuff(130); }, 40, -30, 40, &Money::OnBuyingStuff, true, 100},
        {"reset", [](Money& m) { m.ResetMoney(); }, 40, 0, 40, &Money::OnAddingMoneyGeneral, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Memory and file are brought back to 100 for every row, whatever the row before left
        // there.
        wallet().value = 100;
        Data::instance->SaveData();
        levelCoins().value = c.level;
        int raised = 0;
        // A value no row expects, so an event that was never heard can't pass as a correct file.
        int walletInFileAtEvent = -1;
        // Reading the file from inside the listener shows the order of saving and raising.
        // AddMoneyToGeneral saves first, so the listener already finds 600, while BuyStuff raises
        // first and the listener still finds 100.
        const int id = c.event->Add([&] {
            ++raised;
            walletInFileAtEvent = SavedPlayer().money;
        });
        c.op(*money);
        // Several rows share an event, and the listener holds references to the locals of this
        // pass, so it must go before the next row starts.
        c.event->Remove(id);
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(wallet().value, c.walletAfter);
        EXPECT_EQ(levelCoins().value, c.levelAfter);
        // For operations that don't save, the file must still hold the 100 from the start of the
        // row.
        EXPECT_EQ(SavedPlayer().money, c.saved ? c.walletAfter : 100);
        EXPECT_EQ(walletInFileAtEvent, c.fileAtEvent);
    }
}

// A row is lower level, upper level, price, and the first row whose upper level reaches the
// current one decides. Level 10 still gets 50, level 11 gets 100, and 61 lies past the last upper
// level of 60, so the fallback of 29 applies. An empty table gives the fallback as well.
TEST_F(Wallets, CoinPackSizeIsTheFirstRowReachingTheLevelElse29) {
    money->priceLevelRange = {{0, 10, 50}, {11, 30, 100}, {31, 60, 150}};
    auto& level = SharedInt::Get("variableLevel", 1);
    for (auto [lv, price] :
         std::vector<std::pair<int, int>>{{1, 50}, {10, 50}, {11, 100}, {60, 150}, {61, 29}}) {
        level.value = lv;
        EXPECT_EQ(money->ReturnPriceForBonusCoin(), price) << "level " << lv;
    }
    money->priceLevelRange.clear();
    EXPECT_EQ(money->ReturnPriceForBonusCoin(), 29);
}

// A second Money beside a living one is removed and the first stays the instance. Once the old one
// is gone, a new Money takes over and sets the level coins, here still holding 77 or already
// cleared, to zero.
TEST_F(Wallets, LevelCoinsStartAtZeroInEachSceneAndASecondMoneyGoes) {
    levelCoins().value = 77;
    auto* second = world().CreateObject("Money2")->AddComponent<Money>();
    RunFrames(1);
    EXPECT_EQ(Money::instance.get(), money);
    EXPECT_EQ(world().FindObjectsOfType<Money>().size(), 1u);
    (void)second;
    auto* fresh = world().CreateObject("Money3");
    Destroy(money->gameObject());
    // The frame lets the destruction finish. Without it the new Money could still meet the old
    // instance and be taken for a second copy.
    RunFrames(1);
    fresh->AddComponent<Money>();
    RunFrames(1);
    EXPECT_EQ(levelCoins().value, 0);
}

TEST_F(Wallets, ACounterThatWaitsShowsItsSceneTextUntilTheFirstChange) {
    // The counter must not wake before its flag and coin are set, or it could write the wallet
    // into the text at once.
    world().BeginBuild();
    auto* obj = world().CreateObject("Counter");
    auto* text = obj->AddComponent<Text>();
    text->text = "scene";
    auto* coin = world().CreateObject("Coin");
    coin->SetActive(false);
    auto* counter = obj->AddComponent<MoneyText>();
    counter->shoulUpdateAtFirst = false;
    counter->coin = coin;
    world().EndBuild();
    RunFrames(2);
    EXPECT_EQ(text->text, "scene");
    // The wallet was empty, so the first change shows 12, and the same event brings up the coin.
    money->AddMoneyToGeneral(12);
    EXPECT_EQ(text->text, "12");
    EXPECT_TRUE(coin->activeSelf());
}

// The event carries the new total, not the change: 120 after the gain, then 100 after spending 20.
// The price check includes the exact amount, so 100 can be paid from 100 and 101 can't.
TEST_F(Wallets, DiamondsAreSavedAtEachChangeAndReloadWithTheNextScene) {
    auto* obj = world().CreateObject("DiamondCounter");
    auto* text = obj->AddComponent<Text>();
    obj->AddComponent<DiamondText>();
    RunFrames(1);
    EXPECT_EQ(text->text, "0");
    std::vector<int> totals;
    DiamondsData::OnAddingDiamonds.Add([&](int t) { totals.push_back(t); });
    diamonds->AddDiamonds(120);
    diamonds->BuySomethingWithDiamond(20);
    EXPECT_EQ(totals, (std::vector<int>{120, 100}));
    EXPECT_EQ(text->text, "100");
    EXPECT_TRUE(diamonds->CanIBuyThis(100));
    EXPECT_FALSE(diamonds->CanIBuyThis(101));
    DiamondsDataInFile r;
    ASSERT_TRUE(SaveFile<DiamondsDataInFile>("/diamondsdata.dat").TryRead(r));
    EXPECT_EQ(r.numberOfDiamonds, 100);
    EXPECT_TRUE(log.Contains("Save DIAMONDS DATA = /diamondsdata.dat"));

    Destroy(diamonds->gameObject());
    RunFrames(1);
    auto* next = world().CreateObject("Diamonds")->AddComponent<DiamondsData>();
    // No frame is run before this check: the stored total has to be there as soon as the component
    // has been added.
    EXPECT_EQ(next->numberOfDiamonds, 100);
    EXPECT_EQ(log.Count("CREATE DIAMONDS DATA SAVE FILE"), 1);
    // The first wallet creates its file and then loads it, and the second only loads it. That
    // makes one creation and two loads.
    EXPECT_EQ(log.Count("fichier DIAMONDS DATA existe, je le charge = /diamondsdata.dat"), 2);
}

// AddKeys announces the change while the old total still stands, then raises the new total: -2 is
// heard at 5, followed by 3. A listener that needs the new number must use the second event.
// AddOneKeyData raises only the total.
TEST_F(Wallets, SpentKeysAreAnnouncedBeforeTheTotalMoves) {
    keys->AddKeys(5);
    std::vector<std::string> seen;
    KeysData::OnAddOneOrFewKeys.Add([&](int n) {
        seen.push_back("few " + std::to_string(n) + " at " + std::to_string(keys->numberOfKeys));
    });
    KeysData::OnAddingKey.Add([&](int t) { seen.push_back("total " + std::to_string(t)); });
    keys->AddKeys(-2);
    keys->AddOneKeyData();
    EXPECT_EQ(seen, (std::vector<std::string>{"few -2 at 5", "total 3", "total 4"}));
    KeysDataInFile r;
    ASSERT_TRUE(SaveFile<KeysDataInFile>("/keysdata.dat").TryRead(r));
    EXPECT_EQ(r.numberOfKeys, 4);
}

TEST_F(Wallets, TheKeyCheatShowsOneMoreKeyThanTheFileHoldsAtEachLoad) {
    keys->AddKeys(2);
    Destroy(keys->gameObject());
    RunFrames(1);
    auto* obj = world().CreateObject("Keys");
    // The flag has to be set before the wallet wakes, because the extra key is added when the file
    // is loaded.
    world().BeginBuild();
    auto* cheat = obj->AddComponent<KeysData>();
    cheat->cheatAddManyKeys = true;
    world().EndBuild();
    EXPECT_EQ(cheat->numberOfKeys, 3);
    KeysDataInFile r;
    ASSERT_TRUE(SaveFile<KeysDataInFile>("/keysdata.dat").TryRead(r));
    // The extra key stays in memory: 2 keys in the file show as 3, and the load doesn't write the
    // 3 back. Otherwise the file would grow by one with every start.
    EXPECT_EQ(r.numberOfKeys, 2);
}

// The counter waits a moment after it is enabled, writes the total once, and later switches off
// both itself and its object. Keys taken during the wait are included; keys taken after the text
// is written don't change it.
TEST_F(Wallets, InRunKeyCounterShowsTheTotalOnceAndComesBackAfterAHide) {
    auto* obj = world().CreateObject("KeyUI");
    auto* text = obj->AddComponent<Text>();
    auto* ui = obj->AddComponent<KeysUiDuringGame>();
    ui->textKeyUiDuringGame = text;
    obj->SetActive(false);
    ui->SetEnabled(false);

    keys->AddKeys(1);
    obj->SetActive(true);
    ui->SetEnabled(true);
    RunSeconds(0.1);
    keys->AddKeys(1);
    ui->SetEnabled(true);  // already running: not restarted
    // About 0.25 s after enabling, the text shows 2, so it was written after the second key
    // arrived at 0.1 s.
    RunSeconds(0.15);
    EXPECT_EQ(text->text, "2");
    keys->AddKeys(1);
    RunSeconds(1.1);
    EXPECT_EQ(text->text, "2");
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_FALSE(ui->enabled());

    // Hidden by the HUD while it was showing: the next key shows it again.
    obj->SetActive(true);
    ui->SetEnabled(true);
    // Half a second is enough for the text to be written but not for the counter to hide itself,
    // so the next line interrupts it halfway.
    RunSeconds(0.5);
    obj->SetActive(false);
    keys->AddKeys(1);
    obj->SetActive(true);
    ui->SetEnabled(true);
    RunSeconds(0.3);
    EXPECT_EQ(text->text, "4");
    RunSeconds(1.0);
    EXPECT_FALSE(obj->activeSelf());
}

// An edited save that still decodes may hold counts the game never writes: they load clamped to
// their range with a warning, and the file is kept as it is (nothing is lost by looking at it).
TEST_F(Wallets, CountsOutOfRangeInAWellFormedSaveLoadClampedAndTheFileIsKept) {
    PlayerData player = SavedPlayer();
    player.money = -3;
    player.bestLevelEver = -7;
    // Written straight to the files, past the wallets, since the point is to have counts there
    // that the wallets didn't put there.
    ASSERT_TRUE(SaveFile<PlayerData>(Data::savedFileName.value).Save(player));
    ASSERT_TRUE(SaveFile<KeysDataInFile>("/keysdata.dat").Save(KeysDataInFile{-2147483641}));
    ASSERT_TRUE(SaveFile<DiamondsDataInFile>(diamonds->savedFileName).Save(DiamondsDataInFile{-1}));
    FindObjectOfType<Data>()->Load();
    keys->Load();
    diamonds->Load();
    EXPECT_EQ(wallet().value, 0);
    // The level has a lower bound of 1, unlike the money, keys and diamonds, which stop at 0.
    EXPECT_EQ(SharedInt::Get("variableLevel").value, 1);
    EXPECT_EQ(keys->numberOfKeys, 0);
    EXPECT_EQ(diamonds->numberOfDiamonds, 0);
    // One warning for each corrected count: money, level, keys and diamonds.
    EXPECT_EQ(log.Count("is out of range"), 4);
    KeysDataInFile k;
    ASSERT_TRUE(SaveFile<KeysDataInFile>("/keysdata.dat").TryRead(k));
    EXPECT_EQ(k.numberOfKeys, -2147483641);
    EXPECT_EQ(SavedPlayer().money, -3);
}
