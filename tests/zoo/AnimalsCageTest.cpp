/*
 * Drives the animals' cage through a small scene made of saves, keys, sounds and a video reward
 * event. The fixture sets the level in a shared variable, builds the cage, and runs a frame so
 * that it chooses its animal and locks. The tests then open locks by key, by reward or by direct
 * call, and follow the result to the island's list, its save file, the sounds and the animators.
 * Random draws are replaced where a test depends on them, and the boat cage and the rarity rules
 * are checked on their own at the end.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "content/ZooContent.h"
#include "flow/Data.h"
#include "flow/KeysData.h"
#include "flow/SoundManager.h"
#include "harness/AppRun.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/save/SaveFile.h"
#include "platform/system/Random.h"
#include "zoo/Animal.h"
#include "zoo/AnimalVariation.h"
#include "zoo/AnimalsCage.h"
#include "zoo/CageInZooMap.h"
#include "zoo/CentralIslandDataInFile.h"
#include "zoo/Lock.h"
#include "zoo/ZooCentralIslandData.h"

namespace {

// Every integer draw gives the lowest value of its range, and the ranges asked are kept.
class LowestDraws : public RandomSource {
public:
    // The ranges stay in the order they were asked for, so the first entry is the first draw made.
    std::vector<std::pair<int, int>> ranges;
    int Range(int min, int max) override {
        ranges.emplace_back(min, max);
        return min;
    }
    float Range(float min, float) override { return min; }
    float Value() override { return 0; }
};

// The game scene's cage with its species models, the saves and wallets it reaches, and sounds
// heard on the sound manager's sources.
class Cage : public AppRun {
protected:
    // The objects the cage reaches are made first and given a frame, so they are in place before
    // any test builds a cage.
    void SetUp() override {
        AppRun::SetUp();
        SceneObject* kept = world().CreateObject("Data");
        kept->AddComponent<Data>();
        content::AddZooSaves(kept);
        keys = world().CreateObject("Keys")->AddComponent<KeysData>();
        SceneObject* s = world().CreateObject("SoundManager");
        auto* sound = s->AddComponent<SoundManager>();
        // Cage and lock sounds get a source each, so the tests can count them apart.
        sound->audioSourceDefault = cageSounds = s->AddComponent<AudioSource>();
        sound->audioSourceBumps = lockSounds =
            world().CreateObject("Bumps", &s->transform)->AddComponent<AudioSource>();
        sound->sound_OpenCage = AudioClip::Get("OpenCage", 0.2f);
        sound->sound_OpenLock = AudioClip::Get("OpenLock", 0.1f);
        RunFrames(1);
    }
    void TearDown() override {
        // The replacement sources are locals of the test bodies and are gone by now, so the
        // pointer is dropped before the rest of the teardown runs.
        Random::SetSource(nullptr);
        AppRun::TearDown();
    }
    // A cage at `level`, after its first frame.
    AnimalsCage* CageAt(int level) {
        // The level must be set before the cage is built, since the cage makes its choice by the
        // time its first frame is over.
        SharedInt::Get("variableLevel", 1).value = level;
        AnimalsCage* c = nullptr;
        {
            World::BuildScope build;  // the scene binds the reward before the cage wakes
            c = content::MakeAnimalsCage(nullptr)->GetComponent<AnimalsCage>();
            // The cage holds a pointer to the fixture's event, which outlives it because members
            // go only after TearDown.
            c->openCageDirectlyReward = &reward;
        }
        RunFrames(1);
        return c;
    }
    // Returns names rather than a count, so comparing with a one-element list proves both that the
    // right look is shown and that no other is.
    static std::vector<std::string> ShownLooks(const Animal& a) {
        std::vector<std::string> out;
        for (const auto& v : a.allAnimalsVariations)
            if (v->activeSelf()) out.push_back(v->name);
        return out;
    }
    // Counts the lock objects that are visible, as a check on the cage's own activeLocks list,
    // which could drift from them.
    int activeLocks(const AnimalsCage& c) {
        int n = 0;
        for (const auto& l : c.allLocks) n += l->activeSelf() ? 1 : 0;
        return n;
    }
    // Filters by clip name, since other clips may play on the same source.
    int cageSoundCount() {
        int n = 0;
        for (const auto& p : cageSounds->plays) n += p.clip == "OpenCage" ? 1 : 0;
        return n;
    }
    ZooCentralIslandData& island() { return *ZooCentralIslandData::instance; }

    Event<> reward;
    KeysData* keys = nullptr;
    AudioSource* cageSounds = nullptr;
    AudioSource* lockSounds = nullptr;
};

}  // namespace

// The species by the cage's own first animal level (4): a fixed order up to level 14, then a draw
// from a range that widens with the level; the rarity by level; the look's lock count closes the cage.
TEST_F(Cage, TheLevelChoosesTheSpeciesTheRarityAndTheLocks) {
    struct Case {
        int level;
        AnimalType species;        // with every draw at its lowest value
        std::pair<int, int> draw;  // the species range drawn from; {0, 0} for the fixed order
        AnimalRarity rarity;
        const char* look;
        int locks;
    };
    // With the lowest draw the species follows from the range: level 30 draws from {3, 8}, gets 3,
    // and that is the Goat. In these rows a common look has one lock and a rare one three.
    const Case cases[] = {
        {4, AnimalType::Cow, {0, 0}, AnimalRarity::common, "Cow_Plain", 1},
        {6, AnimalType::Pig, {0, 0}, AnimalRarity::common, "Pig_Plain", 1},
        {10, AnimalType::Rabbit, {0, 0}, AnimalRarity::rare, "Rabbit_Golden", 3},
        {12, AnimalType::Cow, {0, 0}, AnimalRarity::common, "Cow_Plain", 1},
        {14, AnimalType::Pig, {0, 0}, AnimalRarity::common, "Pig_Plain", 1},
        {16, AnimalType::Cow, {0, 5}, AnimalRarity::common, "Cow_Plain", 1},
        {20, AnimalType::Cow, {0, 5}, AnimalRarity::rare, "Cow_Golden", 3},
        {30, AnimalType::Goat, {3, 8}, AnimalRarity::rare, "Goat_Golden", 3},
        {50, AnimalType::Cow, {0, 10}, AnimalRarity::rare, "Cow_Golden", 3},
        {62, AnimalType::Cow, {0, 12}, AnimalRarity::common, "Cow_Plain", 1},
        {std::numeric_limits<int>::min(),
         AnimalType::Cow,
         {0, 0},
         AnimalRarity::common,
         "Cow_Plain",
         1},  // a hostile save
    };
    LowestDraws draws;
    Random::SetSource(&draws);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The same source serves every case, so the earlier ranges are dropped to make front()
        // this cage's first draw.
        draws.ranges.clear();
        AnimalsCage* cage = CageAt(c.level);
        ASSERT_TRUE(cage->animalChosen);
        EXPECT_EQ(cage->animalChosen->animalType, c.species);
        EXPECT_EQ(cage->animalTypeChoosen, c.species);
        // The species is drawn before anything else, so its range is the first one recorded. For
        // the fixed order nothing is checked here, as the choice of look may still draw.
        if (c.draw.second > 0) {
            ASSERT_FALSE(draws.ranges.empty());
            EXPECT_EQ(draws.ranges.front(), c.draw);
        }
        EXPECT_EQ(cage->animalRarity, c.rarity);
        EXPECT_EQ(cage->animalName, c.look);
        EXPECT_EQ(ShownLooks(*cage->animalChosen), std::vector<std::string>{c.look});
        EXPECT_EQ(cage->numberOfLockToUnlock, c.locks);
        EXPECT_EQ(static_cast<int>(cage->activeLocks.size()), c.locks);
        EXPECT_EQ(activeLocks(*cage), c.locks);
        EXPECT_TRUE(cage->animatorAnimal);
        // The old cage is removed and a frame run before the next is built, because they are all
        // given the same reward event.
        Destroy(cage->gameObject());
        RunFrames(1);
    }
}

TEST_F(Cage, KeysOpenOneLockEachAndTheVideoOpensTheRestForFree) {
    AnimalsCage* cage = CageAt(10);  // three locks
    keys->AddKeys(2);
    // A value the island never reaches here, so the 0 expected below also proves that the handler
    // ran.
    size_t waitingWhenOpened = 99;
    int opened = 0;
    // OnCageOpen is shared by all cages and the handler refers to locals of this test, so it has
    // to be removed by its id before they go.
    const int id = AnimalsCage::OnCageOpen.Add([&] {
        ++opened;
        waitingWhenOpened = island().allAnimalsVariations.size();
    });
    cage->UnlockOneLock();
    cage->UnlockOneLock();
    EXPECT_EQ(keys->numberOfKeys, 0);
    EXPECT_EQ(cage->activeLocks.size(), 1u);
    EXPECT_EQ(activeLocks(*cage), 1);
    EXPECT_EQ(opened, 0);

    reward.Raise();  // the last lock opens at once, with no key
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(keys->numberOfKeys, 0);
    EXPECT_EQ(waitingWhenOpened, 0u);  // heard before the animal joins the island
    const AnimalVariationSerializable freed{AnimalType::Rabbit, AnimalRarity::rare, "Rabbit_Golden", 3};
    ASSERT_EQ(island().allAnimalsVariations.size(), 1u);
    EXPECT_EQ(*island().allAnimalsVariations[0], freed);
    EXPECT_TRUE(island().thereIsANewAnimal);
    // Reading the file back shows that opening the cage also wrote the save, with no separate call
    // from the test.
    CentralIslandDataInFile file;
    ASSERT_TRUE(SaveFile<CentralIslandDataInFile>("/centralIslandData.dat").TryRead(file));
    EXPECT_EQ(file.animalVariationSerializable, nrbf::List<AnimalVariationSerializable>{freed});
    EXPECT_TRUE(cage->animator->IsInState("OpenDoor"));
    EXPECT_EQ(cage->animatorAnimal->GetInteger("animation"), 3);

    // An open cage takes no more keys and is not opened again.
    keys->AddKeys(5);
    // Five keys are in hand, so only the cage being open can stop this from spending one.
    cage->UnlockOneLock();
    reward.Raise();
    // Long enough for any delayed second opening to show itself before the counts are checked.
    RunSeconds(2);
    EXPECT_EQ(keys->numberOfKeys, 5);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(island().allAnimalsVariations.size(), 1u);
    AnimalsCage::OnCageOpen.Remove(id);
}

// The three locks go at 0, 0.3 and 0.6 seconds, and the cage opens with the last. The two cage
// sounds follow 0.5 and 0.8 seconds after that, at 1.1 and 1.4.
TEST_F(Cage, TheFreeOpeningTakesALockEvery03SecondsAndSoundsTheCageTwice) {
    AnimalsCage* cage = CageAt(10);
    const double start = Time::time;
    double openedAt = -1;
    const int id = AnimalsCage::OnCageOpen.Add([&] { openedAt = Time::time - start; });
    cage->OpenCageDirectly();
    std::vector<double> cageSoundsAt;
    for (int f = 0; f < 120; ++f) {
        // The count is compared across each single frame, which dates a sound to the frame it
        // played in. The tolerance of 0.02 allows for that rounding.
        const int before = cageSoundCount();
        RunFrames(1);
        if (cageSoundCount() > before) cageSoundsAt.push_back(Time::time - start);
    }
    AnimalsCage::OnCageOpen.Remove(id);
    EXPECT_NEAR(openedAt, 0.6, 0.02);
    ASSERT_EQ(cageSoundsAt.size(), 2u);
    EXPECT_NEAR(cageSoundsAt[0], 1.1, 0.02);
    EXPECT_NEAR(cageSoundsAt[1], 1.4, 0.02);
    // One sound for each lock, though none of them was paid for with a key.
    EXPECT_EQ(lockSounds->playCount(), 3);
    EXPECT_EQ(keys->numberOfKeys, 0);
}

// Keys opening locks while the free rounds run: the rounds stop at the last lock.
TEST_F(Cage, KeysDuringTheFreeOpeningNeitherOpenTwiceNorOverrun) {
    AnimalsCage* cage = CageAt(10);
    // Three keys, but the free opening takes the first lock, so only two are spent and one is
    // left.
    keys->AddKeys(3);
    int opened = 0;
    const int id = AnimalsCage::OnCageOpen.Add([&] { ++opened; });
    cage->OpenCageDirectly();  // first lock at once
    cage->UnlockOneLock();
    cage->UnlockOneLock();  // the last lock: the cage opens
    // Runs past 0.3 and 0.6 seconds, when the remaining free rounds would have come, to show that
    // they neither open the cage again nor reach for a lock that is gone.
    RunSeconds(2);
    AnimalsCage::OnCageOpen.Remove(id);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(keys->numberOfKeys, 1);
    EXPECT_EQ(island().allAnimalsVariations.size(), 1u);
}

TEST_F(Cage, OnlyAnEnabledCageAnswersTheVideoReward) {
    // Level 4 gives a single lock, so one reward is enough to open the cage.
    AnimalsCage* cage = CageAt(4);
    cage->SetEnabled(false);
    reward.Raise();
    RunFrames(2);
    EXPECT_FALSE(cage->IsOpen());
    cage->SetEnabled(true);
    // The same event that did nothing before now opens the cage, so enabling it has to restore the
    // link to the reward.
    reward.Raise();
    RunSeconds(1);
    EXPECT_TRUE(cage->IsOpen());
}

// The boat cage of the central island shows a waiting animal's look; a species it has no model of
// shows nothing.
TEST_F(Cage, TheBoatCageShowsTheSavedLookOrNothing) {
    SceneObject* models = content::MakeAnimalsCage(nullptr);  // borrow the species models
    auto* boat = world().CreateObject("Boat")->AddComponent<CageInZooMap>();
    // The argument true includes inactive models. The boat only refers to them, so the cage they
    // come from must stay alive for the whole test.
    for (Animal* a : models->GetComponentsInChildren<Animal>(true)) boat->allAnimals.emplace_back(a);
    Animal* shown =
        boat->SetAnimalInCageZooMapFromSave({AnimalType::Tiger, AnimalRarity::epic, "Tiger_Crystal", 4});
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->animalType, AnimalType::Tiger);
    // Only one species may be visible, so the call must hide the others as well as show the Tiger.
    int active = 0;
    for (const auto& a : boat->allAnimals) active += a->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 1);
    EXPECT_EQ(ShownLooks(*shown), std::vector<std::string>{"Tiger_Crystal"});

    // The Tiger is still on show from the call above, so this also proves that a failed lookup
    // clears the earlier animal instead of leaving it there.
    EXPECT_EQ(boat->SetAnimalInCageZooMapFromSave({AnimalType::none, AnimalRarity::common, "?", 1}), nullptr);
    EXPECT_TRUE(log.Contains("Null animal"));
    for (const auto& a : boat->allAnimals) EXPECT_FALSE(a->gameObject()->activeSelf());
}

TEST_F(Cage, RarityDrawsAndLooksWithoutVariations) {
    SharedInt::Get("variableLevel", 1).value = 7;
    // An Animal with no variations: the rarity can still be set from the level, but choosing a
    // look has nothing to pick from and must return null and log it.
    Animal* animal = world().CreateObject("Empty")->AddComponent<Animal>();
    EXPECT_EQ(animal->SetRarityBasedOnLv(), AnimalRarity::common);
    EXPECT_EQ(animal->SetRarityAndChooseVariationRandomly(), nullptr);
    EXPECT_TRUE(log.Contains("Error : no variation found"));
    struct Draw {
        int r;
        AnimalRarity rarity;
    };
    // Gives back whatever value the test sets, ignoring the range asked, so each edge can be hit
    // exactly.
    class Fixed : public LowestDraws {
    public:
        int value = 0;
        int Range(int, int) override { return value; }
    } fixed;
    Random::SetSource(&fixed);
    // The draws sit on both sides of each border: 0 to 9 is epic, 10 to 29 rare, and 30 to 99
    // common. Thus 29 is still rare and 30 is the first common one.
    for (Draw d :
         {Draw{0, AnimalRarity::epic}, Draw{9, AnimalRarity::epic}, Draw{10, AnimalRarity::rare},
          Draw{29, AnimalRarity::rare}, Draw{30, AnimalRarity::common}, Draw{99, AnimalRarity::common}}) {
        fixed.value = d.r;
        EXPECT_EQ(animal->SetRarityRandomly(), d.rarity) << d.r;
    }
}
