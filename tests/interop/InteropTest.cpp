// Both directions through the peer serializer, for every record in the table below: the peer writes
// its sample and the game must read the same values; the game writes its sample and the peer must
// read the same values. Adding a record is one entry here and one in Peer.cs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "flow/PlayerData.h"
#include "harness/AppRun.h"
#include "platform/nrbf/NrbfTestRecords.h"
#include "platform/system/AtomicFile.h"
#include "runner/BossDataInFile.h"
#include "runner/ChallengeDataSerializable.h"
#include "runner/TimeAttackSerializable.h"
#include "retention/MissionData.h"
#include "retention/PuckDataSerializable.h"
#include "retention/PucksCurrencyDataInFile.h"
#include "retention/ShadowsRejectedData.h"
#include "zoo/CentralIslandDataInFile.h"
#include "zoo/DecorDataSerializable.h"
#include "zoo/HabitatDecorationsInFile.h"
#include "zoo/TimeDataInFile.h"
#include "zoo/ZooMapExtensionsInFile.h"

namespace {

// The numbers all differ, so two fields swapped by either side show up as a mismatch. Each sample
// here has to equal the peer's sample for the same record, so change both together.
PlayerData PlayerSample() {
    PlayerData d;
    d.bestLevelEver = 12;
    d.highScore = 3456;
    d.speedLevel = 2;
    d.forceLevel = 3;
    d.agilityLevel = 4;
    d.money = 98765;
    d.unlockedBoolSkins.assign(100, false);
    // Sets 0, 3, 6 and so on up to 99, which is 34 of the 100 flags. An array that comes back
    // inverted or shifted by one place no longer compares equal.
    for (int i = 0; i < 100; i += 3) d.unlockedBoolSkins[static_cast<size_t>(i)] = true;
    d.selectionnedSkin = 7;
    return d;
}

ChallengeDataSerializable ChallengeSample() {
    ChallengeDataSerializable c;
    c.unlockedChallenge.assign(150, false);
    // Sets 0, 7, 14 and so on up to 147, which is 22 of the 150 flags.
    for (size_t i = 0; i < 150; i += 7) c.unlockedChallenge[i] = true;
    return c;
}

// The four entries use four different patterns of the three flags, and their numbers include 0 and
// -1, so the sign has to survive the trip as well.
MissionsDataInFile MissionsSample() {
    MissionsDataInFile m;
    m.numberOfAnimalsOnIslandInData = 13;
    m.missionsLevelDictionnary["CollectPucks"] = MissionData(3, 120, false, true, false);
    m.missionsLevelDictionnary["LevelToReach"] = MissionData(1, 9, true, true, false);
    m.missionsLevelDictionnary["CollectKeys"] = MissionData(2, 0, true, true, true);
    m.missionsLevelDictionnary["WatchVideos"] = MissionData(0, -1, false, false, false);
    return m;
}

AnimalVariationSerializable Animal(AnimalType t, AnimalRarity r, const char* name, int locks) {
    return {t, r, name, locks};
}

// The unlocked ids are out of ascending order, and of the two habitats one is filled while the
// other sets only its id. The record thus carries default values and an empty animal list next to
// real ones.
ZooMapExtensionsInFile ZooSample() {
    ZooMapExtensionsInFile z;
    z.unlockedExtensions = {3, 7, 5, 9};
    ZooExtentionData rabbits;
    rabbits.idExtensions = 7;
    rabbits.levelHabitat = 2;
    rabbits.animalType = AnimalType::Rabbit;
    rabbits.numberOfAnimals = 2;
    rabbits.allAnimalsVariationsInThisHabitat = {Animal(AnimalType::Rabbit, AnimalRarity::rare, "Rabbit_Golden", 3),
                                                 Animal(AnimalType::Rabbit, AnimalRarity::common, "Rabbit_Plain", 1)};
    ZooExtentionData unclaimed;
    unclaimed.idExtensions = 9;
    z.allZooExtensions = {rabbits, unclaimed};
    return z;
}

// The first and third animals are equal, so a reader that merged duplicates would return two
// instead of three. Repeated names also matter to the format, where a string may be written once
// and referred to later.
CentralIslandDataInFile IslandSample() {
    CentralIslandDataInFile c;
    c.animalVariationSerializable = {Animal(AnimalType::Cow, AnimalRarity::common, "Cow_Plain", 1),
                                     Animal(AnimalType::Tiger, AnimalRarity::epic, "Tiger_Crystal", 4),
                                     Animal(AnimalType::Cow, AnimalRarity::common, "Cow_Plain", 1)};
    return c;
}

// Opens three pucks on top of what a new file already holds, and selects the middle one of them.
PuckDataSerializable PuckSample() {
    PuckDataSerializable p = PuckDataSerializable::NewFile();
    for (int i = 6; i <= 8; ++i) p.unlockedPuckBools[static_cast<size_t>(i)] = true;
    p.selectionnedPuck = 7;
    return p;
}

DecorDataSerializable DecorSample() {
    // The new file's array must hold at least 11 flags, since index 10 is written without growing
    // it.
    DecorDataSerializable d = DecorDataSerializable::NewFile();
    d.unlockedDecor[3] = d.unlockedDecor[10] = true;
    d.selectionnedDecor = 3;
    return d;
}

ShadowsRejectedData RejectedSample() {
    ShadowsRejectedData r = ShadowsRejectedData::NewFile();
    // Index 99 needs an array of at least 100 flags from NewFile.
    r.shadowRejectedBool[14] = r.shadowRejectedBool[99] = true;
    return r;
}

HabitatDecorationsInFile DecorationsSample() {
    HabitatDecorationsInFile h;
    h.allDecorations = {{7, "Flowers"}, {9, "none"}};
    return h;
}

// Hides the record's type behind two functions, so that records of different types fit in one
// table. `readsSample` decodes bytes and compares them with the sample, filling the error text
// when it returns false; `writeSample` encodes the sample.
struct Entry {
    std::string record;
    std::function<bool(const std::vector<uint8_t>&, std::string&)> readsSample;
    std::function<std::vector<uint8_t>()> writeSample;
};

// T needs a default constructor, a copy, an equality operator and support in nrbf::Encode and
// nrbf::Decode. The sample is captured by value because the functions outlive this call, in a
// static table.
template <class T>
Entry Make(const std::string& record, T sample) {
    return {record,
            [sample](const std::vector<uint8_t>& bytes, std::string& error) {
                T read;
                if (!nrbf::Decode(bytes, read, error)) return false;
                // Decode gives its own error text, while a clean decode with wrong values gets
                // this general one, so the message tells the two failures apart.
                if (!(read == sample)) error = "values differ";
                return read == sample;
            },
            [sample] {
                std::vector<uint8_t> out;
                std::string error;
                // An EXPECT is used because ASSERT can't appear in a function that returns a
                // value. After a failed encode the bytes are still returned and the test runs on,
                // already marked as failed.
                EXPECT_TRUE(nrbf::Encode(sample, out, error)) << error;
                return out;
            }};
}

const std::vector<Entry>& Table() {
    // A row's position is the test parameter, and its name is also the record argument given to
    // the peer and the stem of the file name. The same type may appear twice under different
    // names, as MissionsDataInFile does, once filled and once as constructed.
    static const std::vector<Entry> t = {
        Make("PlayerData", PlayerSample()),
        Make("MissionsDataInFile", MissionsSample()),
        Make("MissionsDataInFileNew", MissionsDataInFile{}),
        Make("SampleRecord", SampleRecord::Filled()),
        Make("TimeAttackSerializable", TimeAttackSerializable{17}),
        Make("BossDataInFile", BossDataInFile{23}),
        Make("ChallengeDataSerializable", ChallengeSample()),
        Make("ZooMapExtensionsInFile", ZooSample()),
        Make("CentralIslandDataInFile", IslandSample()),
        Make("HabitatDecorationsInFile", DecorationsSample()),
        Make("TimeDataInFile", TimeDataInFile{"12/26/2026 10:00:00"}),
        Make("PuckDataSerializable", PuckSample()),
        Make("DecorDataSerializable", DecorSample()),
        Make("ShadowsRejectedData", RejectedSample()),
        Make("PucksCurrencyDataInFile", PucksCurrencyDataInFile{-3}),
    };
    return t;
}

// Only the file is quoted for the shell, so mode and record must be single plain words. The result
// is the status from std::system, and callers rely only on 0 meaning that the peer ran and
// succeeded.
int Peer(const std::string& mode, const std::string& record, const std::string& file) {
    const std::string cmd = std::string(SLIDESTACK_MONO) + " " + SLIDESTACK_PEER + " " + mode + " " + record + " '" + file + "'";
    return std::system(cmd.c_str());
}

// The parameter is an index into Table(). Each test gets a fixture of its own, and so a directory
// of its own, which keeps the files of the two directions apart.
class Interop : public ::testing::TestWithParam<size_t> {
protected:
    TempDir dir;
};

}  // namespace

TEST_P(Interop, PeerWritesGameReads) {
    const Entry& e = Table()[GetParam()];
    const std::string file = dir.path() + "/" + e.record + ".peer";
    // Stops the test when the peer fails, as there would be no file worth decoding.
    ASSERT_EQ(Peer("write", e.record, file), 0);
    const auto bytes = atomic_file::Read(file);
    ASSERT_TRUE(bytes);
    std::string error;
    EXPECT_TRUE(e.readsSample(*bytes, error)) << error;
}

TEST_P(Interop, GameWritesPeerReads) {
    const Entry& e = Table()[GetParam()];
    const std::string file = dir.path() + "/" + e.record + ".game";
    const auto bytes = e.writeSample();
    ASSERT_TRUE(atomic_file::Write(file, bytes.data(), bytes.size()));
    // The peer does the comparing in this direction, so its exit status is the verdict and any
    // details are in its own output.
    EXPECT_EQ(Peer("check", e.record, file), 0);
}

// Test names come from the record names, so these must be unique and use only letters, digits and
// underscores, as the test library demands.
INSTANTIATE_TEST_SUITE_P(Records, Interop, ::testing::Range<size_t>(0, Table().size()),
                         [](const auto& info) { return Table()[info.param].record; });
