#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ads/PurchaseGrants.h"
#include "content/DecorContent.h"
#include "flow/GameStateController.h"
#include "flow/Money.h"
#include "harness/AppRun.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveFile.h"
#include "platform/services/Services.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/DataDir.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "runner/LevelBuilder.h"
#include "runner/LevelLinks.h"
#include "runner/Themes.h"
#include "zoo/DecorComponents.h"
#include "zoo/DecorData.h"
#include "zoo/DecorDataSerializable.h"
#include "zoo/DecorsManager.h"

namespace {

const std::string kFile = "/decorData.dat";

DecorDataSerializable InFile() {
    DecorDataSerializable r;
    std::string error;
    EXPECT_TRUE(SaveFile<DecorDataSerializable>(kFile).TryRead(r, &error)) << error;
    return r;
}

void WriteBytes(const std::vector<uint8_t>& bytes) {
    const std::string p = DataDir::File(kFile);
    ASSERT_TRUE(atomic_file::Write(p, bytes.data(), bytes.size()));
}

void WriteRecord(const DecorDataSerializable& d) {
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(nrbf::Encode(d, bytes, error)) << error;
    WriteBytes(bytes);
}

// A decoration save and a manager with a shop of three entries: a normal one at 100, a normal one
// at 200 and a bundle one; one shop button per entry plus a spare one.
class DecorShop : public AppRun {
protected:
    void Wake() {
        content::AddDecorSave(world().CreateObject("Data"));
        data = DecorData::instance.get();
        world().CreateObject("Money")->AddComponent<Money>();
        manager = world().CreateObject("DecorsManager")->AddComponent<DecorsManager>();
        const int prices[] = {0, 100, 200, 300};
        for (int i = 0; i < 4; ++i) {
            auto d = std::make_shared<SO_Decors>();
            d->price = prices[i];
            d->idDecor = i;
            d->imageButton = "Decor_" + std::to_string(i);
            d->decorUnlockType = i == 3 ? DecorUnlockType::bundle : DecorUnlockType::normal;
            // Decoration i has i + 1 objects, so a build's list tells which decoration it is.
            d->objectsInDecor.resize(static_cast<size_t>(i) + 1);
            manager->decors.push_back(d);
            manager->decorsInShop.push_back(d);
        }
        for (int i = 0; i < 5; ++i) manager->allButton.push_back(MakeButton(i));
    }

    DecorButton* MakeButton(int i) {
        SceneObject* o = world().CreateObject("DecorButton" + std::to_string(i));
        auto* b = o->AddComponent<DecorButton>();
        auto child = [&](const char* name) { return world().CreateObject(name, &o->transform); };
        b->imageDecor = child("Image")->AddComponent<Image>();
        SceneObject* price = child("Price");
        price->AddComponent<Button>();
        price->AddComponent<Image>();
        b->priceButton = price;
        b->priceDecorText = world().CreateObject("PriceText", &price->transform)->AddComponent<Text>();
        b->coin = world().CreateObject("Coin", &price->transform)->AddComponent<Image>();
        b->selectedButton = child("Selected");
        b->testItObject = child("TestIt");
        b->levelNeeded = child("LevelNeeded");
        b->levelNeededToUnlockText = child("LevelText")->AddComponent<Text>();
        return b;
    }

    DecorButton& ButtonAt(int i) { return *manager->allButton[static_cast<size_t>(i)]; }
    static bool Shown(const Ref<SceneObject>& o) { return o && o->activeSelf(); }
    static bool PriceInteractable(DecorButton& b) {
        return b.priceButton->GetComponent<Button>()->interactable;
    }
    int& Coins() { return SharedInt::Get("variableMoneyGeneral").value; }
    int& Level() { return SharedInt::Get("variableLevel", 1).value; }

    DecorData* data = nullptr;
    DecorsManager* manager = nullptr;
};

TEST_F(DecorShop, NewFileHasOnlyTheFirstDecorationAndEveryChangeIsSavedAtOnce) {
    Wake();
    EXPECT_TRUE(log.Contains("CREATE SAVE FILE"));
    EXPECT_TRUE(log.Contains(
        "Aucun fichier sauvegarde n'existe, je cree un nouveau (normalement fileName = /decorData.dat"));
    EXPECT_TRUE(log.Contains("Decor Data does exist "));
    EXPECT_EQ(InFile(), DecorDataSerializable::NewFile());
    EXPECT_EQ(data->unlockedDecorCollection->flags.size(), 100u);

    manager->UnlockDecorDirectly(2);
    data->selectionnedDecor->value = 2;
    data->SaveData();
    DecorDataSerializable expected = DecorDataSerializable::NewFile();
    expected.unlockedDecor[2] = true;
    expected.selectionnedDecor = 2;
    EXPECT_EQ(InFile(), expected);

    // A copy woken in a later scene removes itself but reads the file into the shared values again.
    data->selectionnedDecor->value = 0;
    world().CreateObject("Copy")->AddComponent<DecorData>();
    EXPECT_EQ(DecorData::instance.get(), data);
    EXPECT_EQ(data->selectionnedDecor->value, 2);

    manager->ResetAllDecor();
    EXPECT_EQ(InFile(), DecorDataSerializable::NewFile());
}

// A damaged file is kept aside and the shop starts from a new file; a readable file whose values
// would reach outside the decorations is brought back in range, keeping its unlocks.
TEST_F(DecorShop, DamagedOrOutOfRangeFilesNeverCrashNorWipeWhatCanBeRead) {
    std::vector<uint8_t> cut;
    std::string error;
    ASSERT_TRUE(nrbf::Encode(DecorDataSerializable::NewFile(), cut, error));
    cut.resize(cut.size() / 2);
    WriteBytes(cut);
    Wake();
    EXPECT_TRUE(std::filesystem::exists(DataDir::File(kFile + ".corrupt")));
    EXPECT_EQ(InFile(), DecorDataSerializable::NewFile());

    DecorDataSerializable odd;
    odd.unlockedDecor = {true, false, true};
    odd.selectionnedDecor = 250;
    WriteRecord(odd);
    data->Load();
    const auto& flags = data->unlockedDecorCollection->flags;
    ASSERT_EQ(flags.size(), 100u);
    EXPECT_TRUE(flags[2]);
    EXPECT_FALSE(flags[10]);
    EXPECT_EQ(data->selectionnedDecor->value, 0);
    // The seasonal pack's decoration can be unlocked on such a file.
    manager->UnlockDecorDirectly(10);
    EXPECT_TRUE(InFile().unlockedDecor[10]);
}

TEST_F(DecorShop, EachBlockOfTenLevelsTakesTheNextShopEntryUnlessATrialOrTheZooSaysOtherwise) {
    Wake();
    struct Row {
        int level;
        int decor;
    };
    for (const Row r : {Row{1, 0}, Row{10, 0}, Row{11, 1}, Row{20, 1}, Row{31, 3}, Row{41, 0}, Row{95, 1}}) {
        SCOPED_TRACE(r.level);
        Level() = r.level;
        EXPECT_EQ(manager->WhatDecorToLoad().size(), static_cast<size_t>(r.decor) + 1);
        EXPECT_EQ(manager->selectionnedDecor->value, r.decor);
        EXPECT_EQ(manager->LastLoadedDecor(), r.decor);
    }
    // A trial decoration wins over the level's; one that names no decoration falls back to the first.
    Level() = 11;
    data->SetUpTesLevel(2);
    EXPECT_EQ(manager->WhatDecorToLoad().size(), 3u);
    data->SetUpTesLevel(57);
    EXPECT_EQ(manager->WhatDecorToLoad().size(), 1u);
    // No shop entries at all: the full list's first decoration, no division by zero.
    data->testLevelOn = false;
    manager->decorsInShop.clear();
    EXPECT_EQ(manager->WhatDecorToLoad().size(), 1u);
}

TEST_F(DecorShop, ButtonsShowLevelLockOwnedPriceAndBundleStates) {
    Wake();
    manager->UnlockDecorDirectly(1);
    ButtonAt(2).levelNeededToUnlock = 30;
    Level() = 12;
    Coins() = 100;  // decoration 1 costs 100: owned anyway; 2 is level-locked
    manager->selectionnedDecor->value = 1;
    manager->RefreshDecorUI();

    DecorButton& owned = ButtonAt(1);
    EXPECT_FALSE(Shown(owned.priceButton));
    EXPECT_FALSE(Shown(owned.testItObject));
    EXPECT_TRUE(Shown(owned.selectedButton));
    EXPECT_FALSE(Shown(ButtonAt(0).selectedButton));

    DecorButton& levelLocked = ButtonAt(2);
    EXPECT_TRUE(Shown(levelLocked.levelNeeded));
    EXPECT_FALSE(Shown(levelLocked.priceButton));
    EXPECT_EQ(levelLocked.levelNeededToUnlockText->text, "LV. 30");

    DecorButton& bundle = ButtonAt(3);
    EXPECT_EQ(bundle.priceDecorText->text, "BUY");
    EXPECT_FALSE(bundle.coin->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(bundle.priceButton));
    EXPECT_FALSE(ButtonAt(4).gameObject()->activeSelf());  // no shop entry for the spare button

    // The buy button needs strictly more coins than the price.
    ButtonAt(2).levelNeededToUnlock = 0;
    for (const auto& [coins, buyable] : {std::pair{200, false}, std::pair{201, true}}) {
        SCOPED_TRACE(coins);
        Coins() = coins;
        manager->RefreshDecorUI();
        EXPECT_EQ(ButtonAt(2).priceDecorText->text, "200");
        EXPECT_TRUE(Shown(ButtonAt(2).testItObject));
        EXPECT_EQ(PriceInteractable(ButtonAt(2)), buyable);
    }

    // With the ads removed, bundle decorations are sold for coins like the others.
    Services::sdk().Initialize({{"CvIsLegacyNoAds", true}});
    Coins() = 1000;
    manager->RefreshDecorUI();
    EXPECT_EQ(bundle.priceDecorText->text, "300");
    EXPECT_TRUE(bundle.coin->gameObject()->activeSelf());
    EXPECT_EQ(manager->decorsInShop[3]->decorUnlockType, DecorUnlockType::normal);
    // The whole decoration list sees it too: pressing the picture no longer sends to the bundle.
    EXPECT_EQ(manager->decors[3]->decorUnlockType, DecorUnlockType::normal);
}

// A purchase pays once, never below the price, and is saved with the new selection.
TEST_F(DecorShop, BuyingPaysOnceAndOnlyWithMoreCoinsThanThePrice) {
    Wake();
    manager->RefreshDecorUI();
    Coins() = 200;
    manager->PressButtonBuy(ButtonAt(2));  // 200 for 200: not enough
    EXPECT_EQ(Coins(), 200);
    EXPECT_FALSE(manager->IsUnlocked(2));

    manager->PressButtonBuy(ButtonAt(1));
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(manager->decorsHasBeenChanged);
    EXPECT_TRUE(InFile().unlockedDecor[1]);
    EXPECT_EQ(InFile().selectionnedDecor, 1);
    manager->PressButtonBuy(ButtonAt(1));  // a second tap on the same decoration
    EXPECT_EQ(Coins(), 100);

    // The binding reads the pressed object from the event system; a child of the button counts.
    Coins() = 500;
    EventSystem::SetSelectedGameObject(ButtonAt(2).priceButton.get());
    manager->PressButtonBuy();
    EXPECT_EQ(Coins(), 300);
    EXPECT_TRUE(manager->IsUnlocked(2));
}

TEST_F(DecorShop, PressingAPictureSelectsOwnedDecorationsAndSendsBundlesToTheBundleOffer) {
    Wake();
    world().CreateObject("GameStateController")->AddComponent<GameStateController>();
    manager->UnlockDecorDirectly(1);
    manager->RefreshDecorUI();
    manager->PressButtonDecor(ButtonAt(2));  // locked, normal: only the display is redone
    EXPECT_EQ(manager->selectionnedDecor->value, 0);
    EXPECT_FALSE(manager->decorsHasBeenChanged);
    EXPECT_FALSE(log.Contains("BundlePopUp"));

    manager->PressButtonDecor(ButtonAt(3));
    EXPECT_TRUE(log.Contains("BundlePopUp"));
    EXPECT_EQ(manager->selectionnedDecor->value, 0);

    manager->PressButtonDecor(ButtonAt(1));
    EXPECT_EQ(manager->selectionnedDecor->value, 1);
    EXPECT_TRUE(manager->decorsHasBeenChanged);
    EXPECT_EQ(InFile().selectionnedDecor, 1);
    EXPECT_TRUE(Shown(ButtonAt(1).selectedButton));
}

TEST_F(DecorShop, TheTryOfferPicksALockedDecorationAndKeepsTheLastPickWhenNoneIsLeft) {
    Wake();
    manager->UnlockDecorDirectly(1);
    manager->UnlockDecorDirectly(3);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(manager->WhatIsTheNextDecorAvailable(), 2);
    EXPECT_TRUE(manager->IsThereADecorToTestAvailable());
    manager->UnlockDecorDirectly(2);
    EXPECT_FALSE(manager->IsThereADecorToTestAvailable());
    EXPECT_EQ(manager->WhatIsTheNextDecorAvailable(), 0);
    EXPECT_EQ(manager->GetNextDecorToTestPopupIndex(), 2);
    manager->TestDecorNextLevelPopUp();
    EXPECT_TRUE(data->testLevelOn);
    EXPECT_EQ(data->levelToTestOnce, 2);
}

// The scene's bindings: the level build reads the manager, a trial lasts one build, the seasonal
// pack unlocks its decoration.
TEST_F(DecorShop, TheSceneBindsTheLevelBuildTheTrialAndTheSeasonalPack) {
    content::AddDecorSave(world().CreateObject("Data"));
    content::BuildDecorContent();
    auto* built = FindObjectOfType<DecorsManager>();
    ASSERT_NE(built, nullptr);
    ASSERT_GT(built->decors.size(), 10u);
    // Each decoration is one entry, whichever list reaches it.
    ASSERT_EQ(built->decorsInShop.size(), built->decors.size());
    for (size_t i = 0; i < built->decors.size(); ++i) EXPECT_EQ(built->decorsInShop[i], built->decors[i]) << i;
    LevelLinks& links = LevelLinks::Get();
    auto* builder = world().CreateObject("Builder")->AddComponent<LevelBuilder>();
    Level() = 21;
    EXPECT_EQ(links.decorObjects(*builder).size(), 5u);
    EXPECT_EQ(links.selectedDecor(), 2);
    EXPECT_FALSE(links.decorColorPatterns(2).empty());

    DecorData::instance->SetUpTesLevel(5);
    links.decorObjects(*builder);
    links.levelPlaced();
    EXPECT_FALSE(DecorData::instance->testLevelOn);
    EXPECT_EQ(links.selectedDecor(), 5);
    links.decorObjects(*builder);
    EXPECT_EQ(links.selectedDecor(), 2);

    // The scenery: spawners set a tree down on each side, each flower bed shows one flower.
    SceneObject* trees = built->decors[1]->objectsInDecor[1](nullptr);
    SceneObject* flowers = built->decors[1]->objectsInDecor[2](nullptr);
    ASSERT_TRUE(trees && flowers);
    RunFrames(2);
    int planted = 0;
    for (Transform* root : world().RootTransforms()) planted += root->gameObject()->name == "Tree";
    EXPECT_EQ(planted, 2);
    for (FlowerPicker* bed : flowers->GetComponentsInChildren<FlowerPicker>()) {
        int shown = 0;
        for (const auto& f : bed->allFlowers) shown += f->gameObject()->activeSelf();
        EXPECT_EQ(shown, 1);
    }

    PurchaseGrants::UnlockChristmasPackItems();
    EXPECT_TRUE(InFile().unlockedDecor[PurchaseGrants::kPackDecor]);
}

}  // namespace
