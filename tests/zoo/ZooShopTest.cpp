// The zoo map's shop: prices, the buy, rewarded-video, upgrade and free-animal popups opened by the
// character's triggers, and the pass that moves waiting animals into their habitats.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "ads/RVManager.h"
#include "content/Content.h"
#include "flow/Data.h"
#include "flow/DiamondsData.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "harness/GameSceneRun.h"
#include "harness/ServiceDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "runner/Player.h"
#include "zoo/CentralIslandDataInFile.h"
#include "zoo/HabitatDecorationsData.h"
#include "zoo/MapExtensions.h"
#include "zoo/MapExtensionsData.h"
#include "zoo/ZooCentralIslandData.h"
#include "zoo/ZooMap.h"
#include "zoo/ZooMapExtensionsInFile.h"
#include "zoo/ZooMapManager.h"

namespace {

// From three bridges on, the price is the base times the multiplier to the power bought - 1: 40 *
// 1.5 * 1.5 = 90 for three, 135 for four. The first three prices, 0, 2 and 15, do not follow that
// formula.
TEST(ZooPrices, FollowWhatIsAlreadyBought) {
    struct Case {
        int bought, bridge, habitat;
    };
    // Base 40, multiplier 1.5: from three on, the habitat's multiplier works twice per habitat.
    for (const Case& c :
         {Case{0, 0, 0}, Case{1, 2, 3}, Case{2, 15, 18}, Case{3, 90, 202}, Case{4, 135, 454}}) {
        EXPECT_EQ(ZooMapManager::BridgePrice(c.bought, 40, 1.5f), c.bridge) << c.bought;
        // The price is cut to a whole number along the way, not just at the end. Three habitats
        // give 90 * 2.25 = 202.5, cut to 202; four give 202 * 2.25 = 454.5, cut to 454. Carrying
        // the fraction through would give 455, so reordering the arithmetic changes prices.
        EXPECT_EQ(ZooMapManager::HabitatPrice(c.bought, 40, 1.5f), c.habitat) << c.bought;
    }
    // Up to eight levels the price is 20 + 65 * levels, for example 20 + 65 * 8 = 540. From nine
    // on it is 60 * (levels + 1), so nine cost 600 and not 605.
    struct Upgrade {
        int levels, price;
    };
    for (const Upgrade& u : {Upgrade{0, 20}, Upgrade{1, 85}, Upgrade{2, 150}, Upgrade{3, 215},
                             Upgrade{4, 280}, Upgrade{8, 540}, Upgrade{9, 600}, Upgrade{10, 660}})
        EXPECT_EQ(ZooMapManager::UpgradePrice(u.levels), u.price) << u.levels;
    // A steep multiplier saturates instead of wrapping to a negative price.
    EXPECT_EQ(ZooMapManager::BridgePrice(40, 1000, 10.0f), INT_MAX);
    EXPECT_EQ(ZooMapManager::HabitatPrice(40, 1000, 10.0f), INT_MAX);
    // Sixty times INT_MAX does not fit an int, so the upgrade price has to be limited as well.
    EXPECT_EQ(ZooMapManager::UpgradePrice(INT_MAX), INT_MAX);
}

AnimalVariationSerializable Look(AnimalType t, const std::string& name) {
    return {t, AnimalRarity::common, name, 1};
}

// Fills the animal list to match the count, so the seeded record agrees with itself. The count is
// not checked against what the level can hold; a test has to choose a fitting pair.
ZooExtentionData Habitat(int id, int level, AnimalType t, int animals) {
    ZooExtentionData r;
    r.idExtensions = id;
    r.levelHabitat = level;
    r.animalType = t;
    r.numberOfAnimals = animals;
    for (int i = 0; i < animals; ++i) r.allAnimalsVariationsInThisHabitat.push_back(Look(t, "Look"));
    return r;
}

// The zoo map of the game scene on seeded saves, at a player level and a diamond total.
class ZooShop : public GameSceneRun {
protected:
    // Has to run before EnterZoo, which starts the scene on these saves.
    void Seed(std::vector<int32_t> unlocked, std::vector<ZooExtentionData> habitats,
              std::vector<AnimalVariationSerializable> waiting = {}) {
        SeedZoo(std::move(unlocked), std::move(habitats), std::move(waiting));
    }
    // The character steps on (or off) the trigger of that tag under the piece.
    Collider* TriggerOf(int id, const std::string& tag) {
        // Returns the first collider with the tag anywhere under the piece, or null if there is
        // none. Step checks for null before using it.
        for (Collider* c : Piece(id)->gameObject()->GetComponentsInChildren<Collider>(true))
            if (c->gameObject()->CompareTag(tag)) return c;
        return nullptr;
    }
    void Step(int id, const std::string& tag, bool on) {
        Collider* c = TriggerOf(id, tag);
        ASSERT_NE(c, nullptr) << id << " " << tag;
        // Calls the player's trigger handlers directly, so no movement or physics step is needed
        // to open or close a popup.
        Player* p = FindObjectOfType<Player>();
        on ? p->OnTriggerEnter(c) : p->OnTriggerExit(c);
    }
    // Reads the file and not the live object, so it proves that a purchase was saved. The ids come
    // back in the order they were unlocked.
    std::vector<int32_t> SavedUnlocked() {
        ZooMapExtensionsInFile f;
        EXPECT_TRUE(SaveFile<ZooMapExtensionsInFile>("/zooExtentions.dat").TryRead(f));
        return {f.unlockedExtensions.begin(), f.unlockedExtensions.end()};
    }
    // Fetches the record anew on every call, since saving replaces the record objects and a kept
    // one would go stale. Null means the piece has no habitat record.
    HabitatRecord Record(int id) { return MapExtensionsData::instance->GetCurrentZooExtention(id); }
    size_t Waiting() { return ZooCentralIslandData::instance->allAnimalsVariations.size(); }
    ServiceDriver services;
};

TEST_F(ZooShop, BuyingHabitatsPaysTheRisingPriceAndMovesTheWaitingAnimalIn) {
    // Piece 1 is unlocked but has no habitat record, so no habitat counts as bought yet and the
    // next one is free.
    Seed({1}, {}, {Look(AnimalType::Cow, "Cow_Plain")});
    EnterZoo(20, 10);
    ZooMapManager* m = Manager();

    Step(2, "ZooBridge", true);
    EXPECT_TRUE(m->buyExtensionsPopUp->activeSelf());
    EXPECT_EQ(m->buyExtensionUpgradePopupText->text, "HABITAT");
    // A price of 0 is shown as a word, and the diamonds stay at 10 after the purchase.
    EXPECT_EQ(m->priceExtension_text->text, "FREE");
    m->BuyThisMapExtention();
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_FALSE(m->buyExtensionsPopUp->activeSelf());
    EXPECT_TRUE(Piece(2)->unlockedExtention->activeSelf());
    EXPECT_EQ(SavedUnlocked(), (std::vector<int32_t>{1, 2}));
    ASSERT_NE(Record(2), nullptr);
    // The purchase creates the habitat record at once but leaves the cow waiting; the move comes
    // later.
    EXPECT_EQ(Waiting(), 1u);
    RunSeconds(1.5);  // the pass starts one second after the purchase
    EXPECT_EQ(Waiting(), 0u);
    EXPECT_EQ(Record(2)->animalType, AnimalType::Cow);
    EXPECT_EQ(Record(2)->numberOfAnimals, 1);

    // The next habitat costs 3; the press goes through once only.
    Step(3, "ZooBridge", true);
    // HabitatPrice for one habitat bought is 3, which leaves 10 - 3 = 7 diamonds after the
    // purchase.
    EXPECT_EQ(m->priceExtension_text->text, "3");
    EXPECT_TRUE(m->buyExtensionButton->interactable);
    m->BuyThisMapExtention();
    m->BuyThisMapExtention();
    EXPECT_EQ(Diamonds(), 7);
    EXPECT_EQ(SavedUnlocked(), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(ZooShop, PieceBelowItsLevelOrUnaffordableCannotBeBought) {
    // Two habitat records make habitat 4 the third one, which sets its price at 18.
    Seed({1, 2, 3}, {Habitat(2, 0, AnimalType::none, 0), Habitat(3, 0, AnimalType::none, 0)});
    // With 1000 diamonds the price is no obstacle, so only the player level of 10 can block this
    // purchase.
    EnterZoo(10, 1000);
    ZooMapManager* m = Manager();
    Step(4, "ZooBridge", true);  // habitat 4 opens at level 12
    EXPECT_EQ(m->buyExtensionLevelMinText->text, "LEVEL 12");
    EXPECT_EQ(m->priceExtension_text->text, "Lvl. 12");
    EXPECT_TRUE(m->buyExtensionButtonPanelLocked->activeSelf());
    EXPECT_FALSE(m->buyExtensionButtonPanel->activeSelf());
    EXPECT_FALSE(m->buyExtensionButton->interactable);
    // Calling the method directly passes by the disabled button. The method has to refuse by
    // itself, for both the level and the price.
    m->BuyThisMapExtention();
    EXPECT_EQ(Diamonds(), 1000);

    Data::instance->variableLevel->value = 12;
    // One diamond short of the price while the level now suffices, so the second refusal can come
    // only from the price.
    DiamondsData::instance->numberOfDiamonds = 17;  // two habitats bought: 18
    // Recomputes the open popup for piece 4 without a new step onto the trigger; the label changes
    // from the level to the price.
    m->RefreshBuyMapExtensionPanel();
    EXPECT_EQ(m->priceExtension_text->text, "18");
    EXPECT_FALSE(m->buyExtensionButton->interactable);
    m->BuyThisMapExtention();
    EXPECT_EQ(Diamonds(), 17);
    EXPECT_EQ(SavedUnlocked(), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(ZooShop, UpgradePopupTextsByHabitatState) {
    struct Case {
        ZooExtentionData habitat;
        const char *name, *number, *price;
        bool buttonShown;
        const char *nameCn, *numberCn, *priceCn;
    };
    // The number is animals over capacity: a level 1 cow habitat holds 4, a level 2 rabbit habitat
    // 18. The price of 85 is UpgradePrice for one level. Spacing is part of the expected text and
    // differs between cases: "4/4 (FULL)" has a space, "18/18(FULL)" at the highest level has
    // none.
    const std::vector<Case> cases = {
        {Habitat(2, 0, AnimalType::none, 0), "NONES :", "0/1", "", false, "动物：", "0/1", ""},
        {Habitat(2, 1, AnimalType::Cow, 4), "COWS : ", "4/4 (FULL)", "85", true, "奶牛：", "4/4（满）", "85"},
        {Habitat(2, 1, AnimalType::Cow, 2), "COWS : ", "2/4", "85", true, "奶牛：", "2/4", "85"},
        {Habitat(2, 1, AnimalType::Kangaroo, 2), "KANGAROOS : ", "2/4", "85", true, "袋鼠：", "2/4", "85"},
        {Habitat(2, 2, AnimalType::Rabbit, 18), "RABBITS :", "18/18(FULL)", "MAX", false, "兔子：", "18/18（满）",
         "满级"},
    };
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "chinese" : "worldwide");
        // Set before the scene is entered, so the whole pass runs in one edition.
        content::SetChineseEdition(chinese);
        Seed({1, 2}, {Habitat(2, 0, AnimalType::none, 0)});
        EnterZoo(20, 100);
        ZooMapManager* m = Manager();
        // Overwrites the live record in place for each case without saving, so all of them run in
        // one loaded scene.
        for (const Case& c : cases) {
            *Record(2) = c.habitat;
            // Cleared so that the empty price expected for a habitat without a species cannot be
            // confused with text left from before.
            m->priceUpgradeHabitat_text->text.clear();
            Step(2, "HabitatEvolution", true);
            EXPECT_TRUE(m->buyHabitatUpgradePopup->activeSelf());
            EXPECT_EQ(m->buyHabitatUpgradeNameOfAnimals->text, chinese ? c.nameCn : c.name);
            EXPECT_EQ(m->buyHabitatUpgradeNumberOfAnimals->text, chinese ? c.numberCn : c.number);
            EXPECT_EQ(m->priceUpgradeHabitat_text->text, chinese ? c.priceCn : c.price) << c.name;
            // Looks at the whole parent chain, so a button hidden through its panel counts as not
            // shown.
            EXPECT_EQ(m->buyHabitatUpgradeButton->gameObject()->activeInHierarchy(), c.buttonShown) << c.number;
            Step(2, "HabitatEvolution", false);
            EXPECT_FALSE(m->buyHabitatUpgradePopup->activeSelf());
        }
        // The edition outlives the fixture, so it is set back by hand. TearDown and SetUp then
        // give the next pass a fresh world. The SetUp after the last pass is needed too, because
        // gtest calls TearDown once more at the end of the test.
        content::SetChineseEdition(false);
        TearDown();
        SetUp();
    }
}

TEST_F(ZooShop, UpgradeChargesOnceAndNothingIsPaidWithoutAnOpenHabitat) {
    Seed({1, 2}, {Habitat(2, 0, AnimalType::Cow, 1)});
    // 120 diamonds cover the upgrade at 20 and leave exactly the 100 that the decoration below
    // takes.
    EnterZoo(20, 120);
    ZooMapManager* m = Manager();
    Step(2, "HabitatEvolution", true);
    EXPECT_EQ(m->priceUpgradeHabitat_text->text, "20");
    m->BuyThisHabitatUpgrade();
    // The remaining 100 diamonds would cover the next price of 85, so it is the waiting time and
    // not the price that stops this press.
    m->BuyThisHabitatUpgrade();  // within the second: refused
    EXPECT_EQ(Diamonds(), 100);
    EXPECT_EQ(Record(2)->levelHabitat, 1);
    EXPECT_FALSE(m->buyHabitatUpgradeButton->interactable);
    RunSeconds(1.2);
    EXPECT_TRUE(m->buyHabitatUpgradeButton->interactable);
    Step(2, "HabitatEvolution", true);  // the upgrade set the character down on a corner of the habitat
    EXPECT_EQ(m->priceUpgradeHabitat_text->text, "85");

    // Once the popup's habitat is cleared, neither an upgrade nor a decoration takes diamonds.
    m->SetCurrentHabitatIDtoMinusOne();
    m->BuyThisHabitatUpgrade();
    m->BuyRandomDecoration();
    EXPECT_EQ(Diamonds(), 100);
    EXPECT_EQ(Record(2)->levelHabitat, 1);
    // The lookup still finds no entry for -1, so the refused purchase did not store a decoration
    // under the cleared id.
    EXPECT_EQ(HabitatDecorationsData::instance->GetHabitatDecoration(-1), "bugExtension");

    Step(2, "HabitatEvolution", true);
    m->BuyRandomDecoration();
    // The decoration cost 100. The further press below finds 0 diamonds, and the total does not go
    // negative.
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_NE(HabitatDecorationsData::instance->GetHabitatDecoration(2), "bugExtension");
    m->BuyRandomDecoration();
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(ZooShop, RewardArrivingAfterThePopupClosedStillOpensThePieceOnce) {
    Seed({1}, {});
    // With 0 diamonds, the piece can be opened only through the reward.
    EnterZoo(20, 0);
    ZooMapManager* m = Manager();
    Step(5, "RewardedUnlock", true);
    EXPECT_TRUE(m->unlockRewardedPopup->activeSelf());
    EXPECT_TRUE(m->buyExtensionByRVPanel->activeSelf());
    Step(5, "RewardedUnlock", false);
    EXPECT_FALSE(m->unlockRewardedPopup->activeSelf());
    // The popup is closed by now, so the piece waiting for the reward must be remembered apart
    // from it. The second event must find nothing pending: 5 appears once in the saved list.
    RVManager::OnUnlockExtensionsRewarded.Raise();
    RVManager::OnUnlockExtensionsRewarded.Raise();
    EXPECT_TRUE(Piece(5)->unlockedExtention->activeSelf());
    EXPECT_EQ(SavedUnlocked(), (std::vector<int32_t>{1, 5}));
}

TEST_F(ZooShop, TransferPassTakesOnlyWhatHabitatsCanHoldAndNeverMovesAnAnimalTwice) {
    // Cow and Pig each find an empty level-0 habitat (room for one); the Goat's habitat is at level 3.
    Seed({1, 2, 3, 4},
         {Habitat(2, 0, AnimalType::none, 0), Habitat(3, 0, AnimalType::none, 0),
          Habitat(4, 3, AnimalType::Goat, 0)},
         {Look(AnimalType::Cow, "Cow_Plain"), Look(AnimalType::Pig, "Pig_Plain"),
          Look(AnimalType::Goat, "Goat_Plain")});
    EnterZoo(20, 0);
    ZooMapManager* m = Manager();
    Player* player = FindObjectOfType<Player>();
    Collider* island = world().Find("FreeAnimalTrigger")->GetComponent<Collider>();

    player->OnTriggerEnter(island);
    EXPECT_TRUE(m->freeAnimalCentralIslandPopup->activeSelf());
    // The popup speaks of the first animal in the waiting list, here the cow.
    EXPECT_EQ(m->textOnPopUp->text, "Free the cow");
    EXPECT_TRUE(m->freeAnimalButton->activeSelf());
    // Two presses: the second pass waits for the first and works from the list as it is then.
    m->CheckIfAnimalCanGoToHisHabitat();
    m->CheckIfAnimalCanGoToHisHabitat();
    // After one second the cow has moved in and the pig has not: animals move one after another,
    // not all at once.
    RunSeconds(1);
    EXPECT_EQ(Record(2)->animalType, AnimalType::Cow);
    EXPECT_EQ(Record(2)->numberOfAnimals, 1);
    EXPECT_EQ(Record(3)->numberOfAnimals, 0);
    EXPECT_EQ(Waiting(), 2u);
    // Leaves time for both presses to finish. The cow count is still 1, so the second press did
    // not work from an outdated list.
    RunSeconds(4);
    EXPECT_EQ(Record(2)->numberOfAnimals, 1);
    EXPECT_EQ(Record(3)->animalType, AnimalType::Pig);
    EXPECT_EQ(Record(3)->numberOfAnimals, 1);
    // The goat's habitat is empty, but at level 3 the pass does not use it, although other species
    // get a capacity of 1000 at that level. The goat stays as the one waiting animal.
    EXPECT_EQ(Record(4)->numberOfAnimals, 0);
    ASSERT_EQ(Waiting(), 1u);

    player->OnTriggerExit(island);
    EXPECT_FALSE(m->freeAnimalCentralIslandPopup->activeSelf());
    player->OnTriggerEnter(island);
    EXPECT_EQ(m->textOnPopUp->text, "You need to upgrade the goat island");
    EXPECT_FALSE(m->freeAnimalButton->activeSelf());
    m->CheckIfAnimalCanGoToHisHabitat();
    // Longer than the moves above needed, so a goat still waiting was really refused and not just
    // delayed.
    RunSeconds(2.5);
    EXPECT_EQ(Waiting(), 1u);
}

TEST_F(ZooShop, FreeAnimalPopupWithoutAnimalOrHabitat) {
    struct Case {
        std::vector<AnimalVariationSerializable> waiting;
        const char *text, *textCn;
    };
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "chinese" : "worldwide");
        content::SetChineseEdition(chinese);
        // Without any habitat record, the horse has neither a habitat of its own nor a free one to
        // claim.
        Seed({1}, {});
        EnterZoo(20, 0);
        ZooMapManager* m = Manager();
        for (const Case& c : {Case{{}, "No animals, play, save the animals and come back", "没有动物，去闯关救出动物再回来"},
                              Case{{Look(AnimalType::Horse, "Horse_Plain")}, "You need a new island for the horse",
                                   "马需要一个新岛屿"}}) {
            // A reference to the live list, edited directly and not saved. The popup reads the
            // list when it opens, so each case needs only this change and a new opening.
            auto& waiting = ZooCentralIslandData::instance->allAnimalsVariations;
            waiting.clear();
            for (const auto& a : c.waiting) waiting.push_back(std::make_shared<AnimalVariationSerializable>(a));
            m->OnOpenFreeAnimalPopup();
            EXPECT_EQ(m->textOnPopUp->text, chinese ? c.textCn : c.text);
            // With nobody waiting or no habitat to go to, there is nothing to free, so the button
            // stays hidden in both cases.
            EXPECT_FALSE(m->freeAnimalButton->activeSelf());
        }
        content::SetChineseEdition(false);
        // Rebuilds the fixture for the other edition, as in the upgrade popup test.
        TearDown();
        SetUp();
    }
}

// The buy popup's title, free price and level lock, walked onto in the Chinese edition.
TEST_F(ZooShop, BuyPopupSpeaksTheChineseEdition) {
    content::SetChineseEdition(true);
    Seed({1, 2, 3}, {Habitat(2, 0, AnimalType::none, 0), Habitat(3, 0, AnimalType::none, 0)});
    // Level 10 is below the 12 that piece 4 needs, so the price label shows the level text in
    // place of a number.
    EnterZoo(10, 1000);
    ZooMapManager* m = Manager();
    Step(4, "ZooBridge", true);  // habitat 4 opens at level 12
    EXPECT_EQ(m->buyExtensionUpgradePopupText->text, "栖息地");
    EXPECT_EQ(m->buyExtensionLevelMinText->text, "第12关");
    EXPECT_EQ(m->priceExtension_text->text, "第12关");
    // The edition would otherwise carry over into later tests. The ASSERT inside Step leaves only
    // Step, so this line is reached even when the trigger is not found.
    content::SetChineseEdition(false);
}

}  // namespace
