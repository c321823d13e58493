/*
 * Runs the zoo's four save objects against real files in the data directory and checks both sides:
 * what the live objects answer and what a fresh decode of the file holds. A test either lets the
 * objects create their files or puts prepared bytes in place first; loading happens when the
 * components are added in Wake, so prepared files must exist before that call. After that, changes
 * go through the live singletons and are compared with the file, which shows which calls save at
 * once and which wait. The last test builds its own scene instead of calling Wake, to check which
 * instances survive a scene load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/ZooContent.h"
#include "harness/AppRun.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveFile.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Clock.h"
#include "platform/system/DataDir.h"
#include "zoo/AnimalVariation.h"
#include "zoo/CentralIslandDataInFile.h"
#include "zoo/HabitatDecorationsData.h"
#include "zoo/HabitatDecorationsInFile.h"
#include "zoo/MapExtensionsData.h"
#include "zoo/TimeDataInFile.h"
#include "zoo/TimerData.h"
#include "zoo/ZooCentralIslandData.h"
#include "zoo/ZooMapExtensionsInFile.h"

namespace {

// Decodes the file from disk independently of the live save object, so a match proves the change
// was really written. A failed read is recorded as a test failure but does not stop the caller,
// which then goes on with whatever r holds; a caller that indexes a list in the result relies on
// the read having worked.
template <class R>
R InFile(const std::string& name) {
    R r;
    std::string error;
    EXPECT_TRUE(SaveFile<R>(name).TryRead(r, &error)) << name << ": " << error;
    return r;
}

// ASSERT_TRUE needs a void function and leaves only this helper, so after a failed write the
// calling test still goes on.
void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string p = DataDir::File(name);
    ASSERT_TRUE(atomic_file::Write(p, bytes.data(), bytes.size()));
}

// Encodes a well-formed record whose field values may be out of range. This gets such values past
// the decoder, so that the save objects' own checks have to deal with them.
template <class R>
void WriteRecord(const std::string& name, const R& record) {
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(nrbf::Encode(record, bytes, error)) << error;
    Write(name, bytes);
}

// The four zoo save classes on one object, as the game scene keeps them with Data.
class ZooSaves : public AppRun {
protected:
    // Adding the components loads or creates the files and sets the static instances, so the
    // pointers can be taken only afterwards. Files a test wants to be loaded must be written
    // before this call.
    void Wake() {
        kept = world().CreateObject("Data");
        content::AddZooSaves(kept);
        map = MapExtensionsData::instance.get();
        island = ZooCentralIslandData::instance.get();
        decorations = HabitatDecorationsData::instance.get();
        timer = TimerData::instance.get();
    }
    SceneObject* kept = nullptr;
    MapExtensionsData* map = nullptr;
    ZooCentralIslandData* island = nullptr;
    HabitatDecorationsData* decorations = nullptr;
    TimerData* timer = nullptr;
};

// Two calls with the same name give records that are equal by value but separate, which the
// removal test uses to tell identity from equality.
AnimalVariationSerializable Cow(const char* name = "Cow_Plain") {
    return {AnimalType::Cow, AnimalRarity::common, name, 1};
}

}  // namespace

TEST_F(ZooSaves, FirstStartWritesEveryFileWithItsDefaults) {
    Wake();
    EXPECT_EQ(InFile<ZooMapExtensionsInFile>("/zooExtentions.dat"), ZooMapExtensionsInFile{});
    EXPECT_EQ(InFile<CentralIslandDataInFile>("/centralIslandData.dat"), CentralIslandDataInFile{});
    EXPECT_EQ(InFile<HabitatDecorationsInFile>("/HabitatDecorationsData.dat"), HabitatDecorationsInFile{});
    // The time file has no constant default: on first start it holds the current clock reading,
    // here the start of the run.
    EXPECT_EQ(InFile<TimeDataInFile>("/timeData.dat").savedTimeData, Clock::DateText(kStartTicks));
    EXPECT_EQ(log.Count("CREATE Map Extensions Data SAVE FILE"), 1);
    EXPECT_EQ(log.Count("^^^CREATE TIMER DATA SAVE FILE"), 1);
    EXPECT_TRUE(map->allZooExtensions.empty());
    EXPECT_TRUE(island->allAnimalsVariations.empty());
}

TEST_F(ZooSaves, UnlockedPiecesKeepTheirOrderAndOnlyHabitatsGetARecordBuiltAnew) {
    Wake();
    map->AddOneIdToUnlockedExtensionsFile(3, MapExtensionType::Bridge);
    map->AddOneIdToUnlockedExtensionsFile(7, MapExtensionType::Habitat);
    map->AddOneIdToUnlockedExtensionsFile(5, MapExtensionType::RVUnlock);
    const auto file = InFile<ZooMapExtensionsInFile>("/zooExtentions.dat");
    // The ids stay in the order they were added, 3, 7, 5, and are not sorted.
    EXPECT_EQ(file.unlockedExtensions, (nrbf::List<int32_t>{3, 7, 5}));
    ZooExtentionData expected;
    // Only the id is set. Comparing whole records therefore also checks that a newly unlocked
    // habitat starts with default level, species and animals.
    expected.idExtensions = 7;
    EXPECT_EQ(file.allZooExtensions, nrbf::List<ZooExtentionData>{expected});
    EXPECT_EQ(map->GetNumberOfExtensionsUnlocked(), 3);
    EXPECT_EQ(map->GetNumberOfHabitatsUnlocked(), 1);
    // Adding 3 as a Bridge puts its id in the list and raises the total but leaves this count at
    // 0, so the total is not simply habitats plus bridges.
    EXPECT_EQ(map->GetNumberOfBridgeUnlocked(), 0);
    EXPECT_EQ(log.Count("Add ID Extensions == [7][Habitat]"), 1);

    // An upgrade saves and loads again: a record kept before is not the one changed afterwards.
    const HabitatRecord before = map->GetCurrentZooExtention(7);
    // The first upgrade raises the record held in `before` from 0 to 1, and the save and reload
    // then replace it with a new object. The second upgrade reaches the new object only, so
    // `before` stays at 1 while the current record and the file say 2. Code that keeps a
    // HabitatRecord across a change must fetch it again.
    map->AddOneLevelToExtension(7);
    map->AddOneLevelToExtension(7);
    EXPECT_NE(map->GetCurrentZooExtention(7), before);
    EXPECT_EQ(before->levelHabitat, 1);
    EXPECT_EQ(map->GetCurrentZooExtention(7)->levelHabitat, 2);
    EXPECT_EQ(InFile<ZooMapExtensionsInFile>("/zooExtentions.dat").allZooExtensions[0].levelHabitat, 2);
    EXPECT_EQ(map->GetNumberTotalofUpgradesUnlocked(), 2);

    // Ids without a habitat record change nothing.
    map->AddOneLevelToExtension(3);
    map->AddAnimalForHabitatData(99, Cow());
    EXPECT_EQ(map->GetNumberTotalofUpgradesUnlocked(), 2);
    EXPECT_EQ(map->GetNumberOfAnimalsOnIslands(), 0);
}

// The lookup for a species is not a pure query: when the species has no habitat yet, it gives it
// the first free one and saves that choice.
TEST_F(ZooSaves, ASpeciesKeepsItsHabitatFullOrNotAndANewOneClaimsTheFirstFreeHabitat) {
    Wake();
    map->AddOneIdToUnlockedExtensionsFile(1, MapExtensionType::Habitat);
    map->AddOneIdToUnlockedExtensionsFile(2, MapExtensionType::Habitat);
    map->AddAnimalForHabitatData(1, Cow());
    const HabitatRecord cows = map->GetCurrentZooExtention(1);
    ASSERT_TRUE(cows);
    EXPECT_EQ(cows->animalType, AnimalType::Cow);
    EXPECT_EQ(cows->numberOfAnimals, 1);
    EXPECT_EQ(cows->numberOfAnimals, cows->ReturnMaxanimalForThisHabitatLevel(cows->levelHabitat));  // full

    // Asking for `none` finds the free habitat 2 but does not claim it; its species is still none
    // afterwards.
    EXPECT_EQ(map->IsThereAnIslandForThisParticularAnimal(AnimalType::none), map->GetCurrentZooExtention(2));
    EXPECT_EQ(map->GetCurrentZooExtention(2)->animalType, AnimalType::none);
    // The cows' habitat is returned although it already holds its one animal. A result that is not
    // null says nothing about room, so the caller must compare the count with the capacity.
    EXPECT_EQ(map->IsThereAnIslandForThisParticularAnimal(AnimalType::Cow), cows);
    // Pig has no habitat, so this call turns habitat 2 into the pigs'. The file shows the new
    // species before any animal has been added.
    EXPECT_EQ(map->IsThereAnIslandForThisParticularAnimal(AnimalType::Pig), map->GetCurrentZooExtention(2));
    EXPECT_EQ(InFile<ZooMapExtensionsInFile>("/zooExtentions.dat").allZooExtensions[1].animalType,
              AnimalType::Pig);
    // Both habitats now belong to other species, so there is nothing left to claim and the result
    // is null.
    EXPECT_EQ(map->IsThereAnIslandForThisParticularAnimal(AnimalType::Tiger), nullptr);

    map->AddAnimalForHabitatData(2, {AnimalType::Pig, AnimalRarity::rare, "Pig_Golden", 3});
    const auto saved = InFile<ZooMapExtensionsInFile>("/zooExtentions.dat").allZooExtensions;
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].allAnimalsVariationsInThisHabitat, nrbf::List<AnimalVariationSerializable>{Cow()});
    EXPECT_EQ(saved[1].numberOfAnimals, 1);
    EXPECT_EQ(map->GetNumberOfAnimalsOnIslands(), 2);
}

// For levels 0 to 2 the capacity is the square of level + 1, doubled for rabbits: a level 2
// habitat holds 3 * 3 = 9 cows or 18 rabbits. A level outside that range, such as 3 or -1, gives
// 1000.
TEST_F(ZooSaves, HabitatCapacityByLevelAndSpecies) {
    struct Case {
        AnimalType species;
        int level, capacity;
    };
    const Case cases[] = {
        {AnimalType::Rabbit, 0, 2},    {AnimalType::Rabbit, 1, 8}, {AnimalType::Rabbit, 2, 18},
        {AnimalType::Rabbit, 3, 1000}, {AnimalType::Cow, 0, 1},    {AnimalType::Cow, 1, 4},
        {AnimalType::Cow, 2, 9},       {AnimalType::none, 2, 9},   {AnimalType::Tiger, 3, 1000},
        {AnimalType::Cow, -1, 1000},
    };
    for (const Case& c : cases) {
        // The level is passed as an argument, so the record's own level stays at its default and
        // plays no part; only the species comes from the record.
        ZooExtentionData r;
        r.animalType = c.species;
        EXPECT_EQ(r.ReturnMaxanimalForThisHabitatLevel(c.level), c.capacity)
            << ToString(c.species) << " " << c.level;
    }
}

TEST_F(ZooSaves, WaitingAnimalsAreAppendedInOrderAndRemovedByIdentity) {
    Wake();
    SceneObject* look = world().CreateObject("Pig_Spotted");
    auto* pig = look->AddComponent<AnimalVariation>(AnimalType::Pig, AnimalRarity::common, "Pig_Spotted", 2);
    const AnimalRecord first = std::make_shared<AnimalVariationSerializable>(Cow());
    // Equal to `first` in every field but a separate object, so removing one of them shows how the
    // match is made.
    const AnimalRecord twin = std::make_shared<AnimalVariationSerializable>(Cow());
    island->SetANewAnimalToTheCentralIsland(first);
    island->SetANewAnimalToTheCentralIsland(std::vector<AnimalRecord>{twin});
    island->SetANewAnimalToTheCentralIsland(*pig);
    // The same pig is handed in a second time, and the file then holds four animals: adding does
    // not filter duplicates.
    island->SetANewAnimalToTheCentralIsland(std::vector<AnimalVariation*>{pig});
    // Adding animals does not raise this flag, even though each of the four overloads has been
    // used. Whoever wants an animal announced as new must set it.
    EXPECT_FALSE(island->thereIsANewAnimal);
    auto file = InFile<CentralIslandDataInFile>("/centralIslandData.dat").animalVariationSerializable;
    ASSERT_EQ(file.size(), 4u);
    EXPECT_EQ(file[2],
              (AnimalVariationSerializable{AnimalType::Pig, AnimalRarity::common, "Pig_Spotted", 2}));

    // `first` stands earlier in the list and has equal values. A comparison by value would have
    // removed it, yet it is still at index 0 afterwards.
    island->RemoveAWaitingAnimalFromTheBoats(twin);
    ASSERT_EQ(island->allAnimalsVariations.size(), 3u);
    EXPECT_EQ(island->allAnimalsVariations[0], first);
    // A record that is not itself in the list removes nothing, so the list and the file both stay
    // at three.
    island->RemoveAWaitingAnimalFromTheBoats(
        std::make_shared<AnimalVariationSerializable>(Cow()));  // equal, not the same
    EXPECT_EQ(island->allAnimalsVariations.size(), 3u);
    EXPECT_EQ(InFile<CentralIslandDataInFile>("/centralIslandData.dat").animalVariationSerializable.size(),
              3u);
}

TEST_F(ZooSaves, HabitatDecorations) {
    Wake();
    // This text is what the lookup returns for a habitat without an entry. It differs from "none",
    // which marks a habitat that has an entry but no decoration yet.
    EXPECT_EQ(decorations->GetHabitatDecoration(4), "bugExtension");
    // The second call finds the entry for habitat 4 and adds nothing, so an id appears once.
    decorations->AddOneHabitat(4);
    decorations->AddOneHabitat(4);
    EXPECT_EQ(decorations->decorationsData, (std::vector<DecorationsData>{{4, "none"}}));

    decorations->allDecorationsNames = {"Flowers", "Rocks", "Trees"};
    std::set<std::string> drawn;
    // The argument is the current decoration, which the draw avoids. Sixty draws make it
    // practically certain that both remaining names turn up, so the set can be compared exactly.
    for (int i = 0; i < 60; ++i) drawn.insert(decorations->GetRandomDecoration("Rocks"));
    EXPECT_EQ(drawn, (std::set<std::string>{"Flowers", "Trees"}));
    drawn.clear();
    // "none" is not among the names, so nothing is excluded and all three can be drawn.
    for (int i = 0; i < 60; ++i) drawn.insert(decorations->GetRandomDecoration("none"));
    EXPECT_EQ(drawn.size(), 3u);
    decorations->allDecorationsNames = {"Rocks"};
    EXPECT_EQ(decorations->GetRandomDecoration("Rocks"), "Rocks");  // nothing else to draw
    decorations->allDecorationsNames.clear();
    // With no names loaded, the draw falls back to "none" instead of indexing an empty list.
    EXPECT_EQ(decorations->GetRandomDecoration("none"), "none");

    decorations->allDecorationsNames = {"Flowers", "Rocks"};
    decorations->AddOneHabitatDecorationRandomly(4);
    EXPECT_NE(decorations->GetHabitatDecoration(4), "none");
    EXPECT_EQ(
        InFile<HabitatDecorationsInFile>("/HabitatDecorationsData.dat").allDecorations[0].currentDecoration,
        decorations->GetHabitatDecoration(4));

    // Setting a decoration waits for the next save, which also writes a file that went missing.
    decorations->SaveOneDecoration(4, "Pond");
    // The new value is in memory only at this point; the file still has the decoration drawn
    // above.
    EXPECT_NE(
        InFile<HabitatDecorationsInFile>("/HabitatDecorationsData.dat").allDecorations[0].currentDecoration,
        "Pond");
    // Deleting the file leaves the entries in memory. "Pond" had never been written before, so
    // finding it after SaveData shows that the file is rebuilt from memory.
    decorations->Deletedata();
    decorations->SaveData();
    EXPECT_EQ(
        InFile<HabitatDecorationsInFile>("/HabitatDecorationsData.dat").allDecorations[0].currentDecoration,
        "Pond");
}

TEST_F(ZooSaves, SecondsSinceTheReferenceMoment) {
    Wake();
    // Moves the clock before ResetTime, so the saved text can be told from the one written on
    // first start.
    Clock::Advance(3600);
    timer->ResetTime();
    EXPECT_EQ(InFile<TimeDataInFile>("/timeData.dat").savedTimeData,
              Clock::DateText(kStartTicks + 3600 * Clock::kTicksPerSecond));
    Clock::Advance(90);
    // The result is the clock minus the saved moment: 90 after the first step, then 90 - 120 =
    // -30. A clock set back gives a negative number that is not clamped to 0, so callers must be
    // ready for it.
    EXPECT_EQ(timer->GetTotalSecondsLastSaveAndNow(), 90);
    Clock::Advance(-120);
    EXPECT_EQ(timer->GetTotalSecondsLastSaveAndNow(), -30);
    // A copy of the timer in a later scene reads the file again.
    TimerData* copy = world().CreateObject("Copy")->AddComponent<TimerData>();
    // The copy loads the same saved moment, but the first timer remains the instance.
    EXPECT_EQ(copy->savedTime, timer->savedTime);
    EXPECT_EQ(TimerData::instance.get(), timer);
    // Day 31 of month 31 at hour 99 cannot be parsed. The elapsed time is then 0, so unreadable
    // text earns no waiting time.
    timer->savedTime = "31/31/2026 99:00:00";
    EXPECT_EQ(timer->GetTotalSecondsLastSaveAndNow(), 0);
}

// Damaged or hostile files: the game goes on with what can be read, the damaged file is kept aside.
TEST_F(ZooSaves, DamagedFilesAreKeptAsideAndTheZooStartsFromDefaults) {
    const std::vector<std::string> names = {"/zooExtentions.dat", "/centralIslandData.dat",
                                            "/HabitatDecorationsData.dat", "/timeData.dat"};
    // A valid file of another record and a cut one.
    std::vector<uint8_t> other, cut;
    std::string error;
    // Decodes without error but is the wrong record for three of the files. For the time file it
    // would be the right type, which is why that one gets the cut bytes instead.
    ASSERT_TRUE(nrbf::Encode(TimeDataInFile{"01/02/2026 10:00:00"}, other, error));
    CentralIslandDataInFile many;
    for (int i = 0; i < 20; ++i) many.animalVariationSerializable.push_back(Cow());
    ASSERT_TRUE(nrbf::Encode(many, cut, error));
    cut.resize(cut.size() / 2);
    // Written before Wake, because the save objects read their files while being added.
    for (const std::string& n : names) Write(n, n == "/timeData.dat" ? cut : other);
    Wake();
    for (const std::string& n : names) {
        // The unreadable file survives under its name plus ".corrupt", and a new file with
        // defaults stands at the original name.
        EXPECT_TRUE(std::filesystem::exists(DataDir::File(n + ".corrupt"))) << n;
        EXPECT_TRUE(SaveFile<TimeDataInFile>(n).Exists()) << n;
    }
    EXPECT_TRUE(map->zooUnlockedExtentions.empty());
    EXPECT_TRUE(island->allAnimalsVariations.empty());
    EXPECT_EQ(timer->savedTime, Clock::DateText(kStartTicks));
}

TEST_F(ZooSaves, ValuesNoZooObjectCanShowAreLeftOutOrMadeSafe) {
    ZooMapExtensionsInFile zoo;
    zoo.unlockedExtensions = {1, 2};
    ZooExtentionData odd;
    odd.idExtensions = 1;
    // The record decodes without error, but its values fit no habitat. On loading, the unknown
    // species 77 becomes none, and the level -4 and the count -1 become 0.
    odd.levelHabitat = -4;
    odd.animalType = static_cast<AnimalType>(77);
    odd.numberOfAnimals = -1;
    odd.allAnimalsVariationsInThisHabitat = {Cow(),
                                             {static_cast<AnimalType>(40), AnimalRarity::common, "x", 1}};
    zoo.allZooExtensions = {odd};
    CentralIslandDataInFile waiting;
    // Only the first entry can be shown: the second has an unknown rarity and the third has no
    // species. Both are dropped, and the valid neighbour stays.
    waiting.animalVariationSerializable = {Cow("Cow_Spotted"),
                                           {AnimalType::Pig, static_cast<AnimalRarity>(9), "Pig_Plain", 1},
                                           {AnimalType::none, AnimalRarity::common, "", 0}};
    WriteRecord("/zooExtentions.dat", zoo);
    WriteRecord("/centralIslandData.dat", waiting);
    Wake();
    const HabitatRecord h = map->GetCurrentZooExtention(1);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->animalType, AnimalType::none);
    EXPECT_EQ(h->levelHabitat, 0);
    // The count is brought up from -1 to 0 and not recomputed from the list, which still holds one
    // cow.
    EXPECT_EQ(h->numberOfAnimals, 0);
    EXPECT_EQ(h->allAnimalsVariationsInThisHabitat, nrbf::List<AnimalVariationSerializable>{Cow()});
    ASSERT_EQ(island->allAnimalsVariations.size(), 1u);
    EXPECT_EQ(*island->allAnimalsVariations[0], Cow("Cow_Spotted"));
    EXPECT_TRUE(log.Contains("it is left out"));
}

// The saves sit on the object kept across scene loads: an animal freed in a level is still new on
// the zoo map's scene, and the copies of the next scene remove themselves.
TEST_F(ZooSaves, TheKeptInstancesOutliveASceneLoadWithTheirMemory) {
    // This builder runs at each load of scene 0 and creates a new Data object every time. On the
    // first load the new object owns the instance and is kept. On the second the instance belongs
    // to the older object, so the new one is not kept.
    world().RegisterScene(0, "Game", [this] {
        SceneObject* data = world().CreateObject("Data");
        content::AddZooSaves(data);
        if (!MapExtensionsData::instance || MapExtensionsData::instance->gameObject() == data)
            world().DontDestroyOnLoad(data);
    });
    world().LoadSceneNow(0);
    ZooCentralIslandData* first = ZooCentralIslandData::instance.get();
    first->SetANewAnimalToTheCentralIsland(std::make_shared<AnimalVariationSerializable>(Cow()));
    first->thereIsANewAnimal = true;
    // The load is requested here and carried out while frames run. Two frames let the scene change
    // and the removal of the copies finish before the objects are counted.
    world().LoadScene(0);
    RunFrames(2);
    EXPECT_EQ(ZooCentralIslandData::instance.get(), first);
    EXPECT_TRUE(first->thereIsANewAnimal);
    EXPECT_EQ(world().FindObjectsOfType<ZooCentralIslandData>().size(), 1u);
    EXPECT_EQ(world().FindObjectsOfType<MapExtensionsData>().size(), 1u);
    EXPECT_EQ(first->allAnimalsVariations.size(), 1u);
}
