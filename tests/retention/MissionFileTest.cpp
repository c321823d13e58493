// The mission component's targets, rewards and texts, and the missions save file: its form on disk,
// its round trip through the save class, and damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness/AppRun.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveFile.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/DataDir.h"
#include "retention/Mission.h"
#include "retention/MissionsData.h"

namespace {

// Checks how a mission's level becomes a target, a reward and a text, and how missions reach the
// disk and come back. The model test builds bare missions with no world around them. The tests of
// the save class wake a new MissionsData, which reads the file or creates it, and compare memory
// with disk; each waking stands for a new launch, so what survives it came from the file. The byte
// tests start from a stored peer file, turned into bytes here, and either expect the same bytes
// back or damage copies of it.
std::vector<uint8_t> Hex(const std::string& hex) {
    std::vector<uint8_t> out;
    // Two digits make one byte, so "0c02" gives 12 and 2. An empty string gives no bytes, and a
    // last digit without a partner is left out.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// A missions file as the peer serializer writes it: "CollectPucks" at level 2 with 5 counted and
// selected, "LevelToReach" at level 1, and 4 animals.
const std::string kPeerMissions =
    "0001000000ffffffff01000000000000000c0200000041536c696465737461636b2c2056657273696f6e3d302e302e302e302c20"
    "43756c74"
    "7572653d6e65757472616c2c205075626c69634b6579546f6b656e3d6e756c6c0501000000124d697373696f6e7344617461496e"
    "46696c65"
    "02000000186d697373696f6e734c6576656c44696374696f6e6e6172791d6e756d6265724f66416e696d616c734f6e49736c616e"
    "64496e44"
    "6174610300d60153797374656d2e436f6c6c656374696f6e732e47656e657269632e44696374696f6e61727960325b5b53797374"
    "656d2e53"
    "7472696e672c206d73636f726c69622c2056657273696f6e3d342e302e302e302c2043756c747572653d6e65757472616c2c2050"
    "75626c69"
    "634b6579546f6b656e3d623737613563353631393334653038395d2c5b4d697373696f6e446174612c20536c696465737461636b"
    "2c205665"
    "7273696f6e3d302e302e302e302c2043756c747572653d6e65757472616c2c205075626c69634b6579546f6b656e3d6e756c6c5d"
    "5d080200"
    "00000903000000040000000403000000d60153797374656d2e436f6c6c656374696f6e732e47656e657269632e44696374696f6e"
    "61727960"
    "325b5b53797374656d2e537472696e672c206d73636f726c69622c2056657273696f6e3d342e302e302e302c2043756c74757265"
    "3d6e6575"
    "7472616c2c205075626c69634b6579546f6b656e3d623737613563353631393334653038395d2c5b4d697373696f6e446174612c"
    "20536c69"
    "6465737461636b2c2056657273696f6e3d302e302e302e302c2043756c747572653d6e65757472616c2c205075626c69634b6579"
    "546f6b65"
    "6e3d6e756c6c5d5d040000000756657273696f6e08436f6d7061726572084861736853697a650d4b657956616c75655061697273"
    "00030003"
    "08920153797374656d2e436f6c6c656374696f6e732e47656e657269632e47656e65726963457175616c697479436f6d70617265"
    "7260315b"
    "5b53797374656d2e537472696e672c206d73636f726c69622c2056657273696f6e3d342e302e302e302c2043756c747572653d6e"
    "65757472"
    "616c2c205075626c69634b6579546f6b656e3d623737613563353631393334653038395d5d08da0153797374656d2e436f6c6c65"
    "6374696f"
    "6e732e47656e657269632e4b657956616c75655061697260325b5b53797374656d2e537472696e672c206d73636f726c69622c20"
    "56657273"
    "696f6e3d342e302e302e302c2043756c747572653d6e65757472616c2c205075626c69634b6579546f6b656e3d62373761356335"
    "36313933"
    "34653038395d2c5b4d697373696f6e446174612c20536c696465737461636b2c2056657273696f6e3d302e302e302e302c204375"
    "6c747572"
    "653d6e65757472616c2c205075626c69634b6579546f6b656e3d6e756c6c5d5d5b5d020000000904000000030000000905000000"
    "04040000"
    "00920153797374656d2e436f6c6c656374696f6e732e47656e657269632e47656e65726963457175616c697479436f6d70617265"
    "7260315b"
    "5b53797374656d2e537472696e672c206d73636f726c69622c2056657273696f6e3d342e302e302e302c2043756c747572653d6e"
    "65757472"
    "616c2c205075626c69634b6579546f6b656e3d623737613563353631393334653038395d5d000000000705000000000100000002"
    "00000003"
    "d80153797374656d2e436f6c6c656374696f6e732e47656e657269632e4b657956616c75655061697260325b5b53797374656d2e"
    "53747269"
    "6e672c206d73636f726c69622c2056657273696f6e3d342e302e302e302c2043756c747572653d6e65757472616c2c205075626c"
    "69634b65"
    "79546f6b656e3d623737613563353631393334653038395d2c5b4d697373696f6e446174612c20536c696465737461636b2c2056"
    "65727369"
    "6f6e3d302e302e302e302c2043756c747572653d6e65757472616c2c205075626c69634b6579546f6b656e3d6e756c6c5d5d04fa"
    "ffffffd8"
    "0153797374656d2e436f6c6c656374696f6e732e47656e657269632e4b657956616c75655061697260325b5b53797374656d2e53"
    "7472696e"
    "672c206d73636f726c69622c2056657273696f6e3d342e302e302e302c2043756c747572653d6e65757472616c2c205075626c69"
    "634b6579"
    "546f6b656e3d623737613563353631393334653038395d2c5b4d697373696f6e446174612c20536c696465737461636b2c205665"
    "7273696f"
    "6e3d302e302e302e302c2043756c747572653d6e65757472616c2c205075626c69634b6579546f6b656e3d6e756c6c5d5d020000"
    "00036b65"
    "790576616c756501040b4d697373696f6e446174610200000006070000000c436f6c6c6563745075636b73090800000001f7ffff"
    "fffaffff"
    "ff060a0000000c4c6576656c546f5265616368090b00000005080000000b4d697373696f6e44617461050000000c6c6576656c4d"
    "69737369"
    "6f6e1663757272656e744d697373696f6e5661726961626c650a697353656c65637465640b6973436f6d706c657465640e616c72"
    "65616479"
    "436c61696d656400000000000808010101020000000200000005000000010000010b000000080000000100000000000000000000"
    "0b";

// The same content as the peer bytes above, built by hand. The two describe one file, so a change
// to either needs the same change in the other.
MissionsDataInFile PeerSample() {
    MissionsDataInFile f;
    f.missionsLevelDictionnary["CollectPucks"] = MissionData(2, 5, false, true, false);
    f.missionsLevelDictionnary["LevelToReach"] = MissionData(1, 0, false, false, false);
    f.numberOfAnimalsOnIslandInData = 4;
    return f;
}

// Gives each test a world, a log and a data folder through AppRun, and the means to start the
// missions data again over whatever file is there.
class MissionFile : public AppRun {
protected:
    // Clears the static instance before adding the component, so that the new one takes over as it
    // would on a fresh launch. The file has been read or created by the time this returns, so a
    // test must write its file before calling it.
    MissionsData* Wake() {
        MissionsData::instance = nullptr;
        return world().CreateObject("MissionsData")->AddComponent<MissionsData>();
    }
    // Sets nothing but the type. Level, count and flags keep their defaults of 0 and false, which
    // the expected entries below rely on.
    Mission* MakeMission(MissionType type) {
        auto* m = world().CreateObject("Mission")->AddComponent<Mission>();
        m->missionType = type;
        return m;
    }
    // With no suffix this is the path of the missions file; ".corrupt" gives the copy kept when
    // that file is damaged.
    std::string File(const std::string& suffix = "") {
        return DataDir::File(MissionsData::savedFileName + suffix);
    }
    // A fresh read from disk that also fails the test when the file cannot be read.
    MissionsDataInFile Saved() {
        MissionsDataInFile f;
        EXPECT_TRUE(SaveFile<MissionsDataInFile>(MissionsData::savedFileName).TryRead(f));
        return f;
    }
};

}  // namespace

TEST(MissionModel, TargetsTextsAndRewardsFollowTheMissionLevel) {
    struct Case {
        MissionType type;
        int level, increment, max;
        int target;
        const char* text;
    };
    // Apart from the extra for diamonds, the rows fit a starting value plus level times increment,
    // held between 0 and the maximum. CompleteLevels at level 2 gives 5 + 2 * 3 = 11; at level 30
    // it gives 35, cut to 20. WatchVideos with -5 gives 1 - 5 = -4, raised to 0. Diamonds add half
    // the level squared, rounded up: 30 + 3 + 5 = 38 at level 3, and 30 + 0 + 8 = 38 at level 4.
    const std::vector<Case> cases = {
        {MissionType::CollectPucks, 0, 1, 1000, 300, "Pick up 300 Tiles"},
        {MissionType::CompleteLevels, 2, 3, 1000, 11, "Complete 11 Levels"},
        {MissionType::WatchVideos, 0, 1, 1000, 1, "Watch 1 Rewarded Video"},
        {MissionType::AnimalToUnlock, 1, 1, 1000, 3, "Free 3 Animals"},
        {MissionType::CollectDiamonds, 0, 1, 1000, 30, "Get 30 Diamonds"},
        {MissionType::CollectDiamonds, 3, 1, 1000, 38, "Get 38 Diamonds"},  // + ceil(9 / 2)
        {MissionType::CollectDiamonds, 4, 0, 1000, 38, "Get 38 Diamonds"},  // + 8
        {MissionType::CharactersCollected, 0, 1, 1000, 1, "Unlock 1 Characters"},
        {MissionType::LevelsTimeAttackToComplete, 0, 1, 1000, 2, "Complete 2 Time Attack Level(s)"},
        {MissionType::LevelsBonusToComplete, 0, 1, 1000, 1, "Complete 1 Bonus Stage(s)"},
        {MissionType::LevelToReach, 2, 1, 1000, 12, "Reach Level 12"},
        {MissionType::LevelToReach, 2, 1, 0, 12, "Reach Level 12"},  // never clamped
        {MissionType::CollectKeys, 0, 1, 1000, 2, "Pick up 2 Keys"},
        {MissionType::TreasureChest, 0, 1, 1000, 2, "Get 2 Treasure Chests"},
        {MissionType::CollectPucks, 0, 1, 0, 0, "Pick up 0 Tiles"},  // a cap of 0 clamps every target
        {MissionType::CompleteLevels, 30, 1, 20, 20, "Complete 20 Levels"},
        {MissionType::WatchVideos, 1, -5, 1000, 0, "Watch 0 Rewarded Video"},  // below 0 gives 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Mission m;
        m.missionType = c.type;
        m.missionLevel = c.level;
        m.numberToIncrementEveryLevel = c.increment;
        m.numberMax = c.max;
        // Target, text and reward are all worked out here from the four fields set above, so it
        // has to run after any change to them.
        m.UpdateMission();
        EXPECT_EQ(m.numberOfItemsToCollect, c.target);
        ASSERT_NE(m.TargetField(), nullptr);
        // Each of these kinds also keeps its target in a field of its own, reached through
        // TargetField. It must hold the clamped value, the same as the general one.
        EXPECT_EQ(*m.TargetField(), c.target);
        EXPECT_EQ(m.missionText, c.text);
        // The reward follows the level alone and ignores the target's maximum: level 30 pays 160
        // although its target was cut to 20.
        EXPECT_EQ(m.rewardAmount, 10 + 5 * c.level);
    }
    // A perfect end has a reward but keeps its targets and text.
    Mission perfect;
    perfect.missionType = MissionType::PerfectEnd;
    perfect.missionLevel = 3;
    perfect.missionText = "as set";
    perfect.numberOfItemsToCollect = 4;
    // Only the reward is worked out, 10 + 5 * 3 = 25. There is no target field for this kind, so
    // callers must expect a null pointer from TargetField.
    perfect.UpdateMission();
    EXPECT_EQ(perfect.rewardAmount, 25);
    EXPECT_EQ(perfect.missionText, "as set");
    EXPECT_EQ(perfect.numberOfItemsToCollect, 4);
    EXPECT_EQ(perfect.TargetField(), nullptr);
}

TEST_F(MissionFile, LevelUpRaisesTheTargetClearsTheCounterAndSavesBoth) {
    // The missions data has to be awake before the level-up, which writes the mission to the file.
    Wake();
    Mission* m = MakeMission(MissionType::CollectKeys);
    m->numberToIncrementEveryLevel = 2;
    // High enough that the new target is not cut.
    m->numberMax = 100;
    m->currentMissionVariable = 7;
    m->isSelected = m->isCompleted = m->alreadyClaimed = true;
    m->UpdateMission();
    // Level 0 becomes 1, so the target is 2 + 1 * 2 = 4 keys and the reward 10 + 5 = 15. Text and
    // reward are refreshed by the level-up itself, with no second UpdateMission.
    m->LevelUp();
    EXPECT_EQ(m->missionText, "Pick up 4 Keys");
    EXPECT_EQ(m->rewardAmount, 15);
    // The count of 7 is back to 0, but the three flags stay as they were: a level-up does not
    // reopen a mission that has been claimed.
    EXPECT_EQ(Saved().missionsLevelDictionnary.at("CollectKeys"), MissionData(1, 0, true, true, true));
}

TEST_F(MissionFile, TheFileIsCreatedEmptyAndEveryChangeRewritesItWholeOneEntryPerKind) {
    MissionsData* data = Wake();
    EXPECT_TRUE(log.Contains("CREATE MISSION DATA SAVE FILE"));
    EXPECT_TRUE(log.Contains("fichier MISSION DATA  existe, je le charge = /missiondata.dat"));
    // A first launch writes a default file at once and then loads it, so the file exists before
    // any mission is saved.
    EXPECT_EQ(Saved(), MissionsDataInFile{});
    // An unknown kind gives a false result and a log line, and is not an error.
    EXPECT_FALSE(data->GetMissionDataSavedForMission("CollectPucks"));
    EXPECT_TRUE(log.Contains("no key in dictionnary"));

    // Completed but not selected, and the other way round: the two flags must not swap.
    Mission* pucks = MakeMission(MissionType::CollectPucks);
    pucks->missionLevel = 4;
    pucks->currentMissionVariable = 17;
    pucks->isCompleted = true;
    data->SaveLevelMissionInData(*pucks);
    Mission* level = MakeMission(MissionType::LevelToReach);
    level->isSelected = true;
    data->SaveLevelMissionInData(*level);
    // Saving the same kind again must replace its entry, from 17 to 18, and leave the other kind's
    // entry alone.
    pucks->currentMissionVariable = 18;
    data->SaveLevelMissionInData(*pucks);
    // The animals share the file with the missions, so saving the number must write the entries
    // back with it.
    data->SaveNumberOfAnimalForTheDay(6);
    EXPECT_TRUE(log.Contains("Save MISSION DATA = /missiondata.dat"));

    MissionsDataInFile expected;
    expected.missionsLevelDictionnary["CollectPucks"] = MissionData(4, 18, true, false, false);
    expected.missionsLevelDictionnary["LevelToReach"] = MissionData(0, 0, false, true, false);
    expected.numberOfAnimalsOnIslandInData = 6;
    EXPECT_EQ(Saved(), expected);
    // A second waking proves that the values come from the disk, not from the first component's
    // memory.
    MissionsData* again = Wake();
    EXPECT_EQ(again->missionDictionnary, expected.missionsLevelDictionnary);
    EXPECT_EQ(again->GetNumberOfAnimalsForTheDay(), 6);

    again->missionDictionnary.clear();
    again->Deletedata();
    // The file itself must be gone, not just written again without entries.
    EXPECT_FALSE(atomic_file::Exists(File()));
}

TEST_F(MissionFile, ThePeersFileReadsAndTheGameWritesTheSameBytes) {
    const auto peer = Hex(kPeerMissions);
    MissionsDataInFile read;
    std::string error;
    // Reading is checked first and by value, so a failure here points at the decoder and one below
    // at the encoder.
    ASSERT_TRUE(nrbf::Decode(peer, read, error)) << error;
    EXPECT_EQ(read, PeerSample());
    std::vector<uint8_t> written;
    ASSERT_TRUE(nrbf::Encode(PeerSample(), written, error)) << error;
    // Equal bytes are a stricter test than equal values: a different order of fields or another
    // record number would still decode here, but fail this line.
    EXPECT_EQ(written, peer);
}

// A damaged file never crashes the game: it is kept aside, logged, and the missions start afresh.
TEST_F(MissionFile, ADamagedFileIsKeptAsideAndTheMissionsStartFromDefaults) {
    const auto peer = Hex(kPeerMissions);
    // The bytes are copied into a string only to search for names in them. It is built from a
    // range, so zero bytes do not cut it short.
    const std::string text(peer.begin(), peer.end());
    auto twice = peer;  // both entries under one key
    const size_t second = text.find("LevelToReach");
    // Both names are 12 letters long, so the copy overwrites the second key exactly and the
    // lengths stored in the file still hold. The file stays well formed, and the repeated key is
    // all that is wrong with it.
    std::copy_n(text.begin() + static_cast<long>(text.find("CollectPucks")), 12,
                twice.begin() + static_cast<long>(second));
    auto renamed = peer;
    // One changed letter keeps the length too, so the record is intact but carries a name that the
    // reader does not expect.
    renamed[text.find("MissionsDataInFile")] = 'Q';
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The first three cases break the form of the file, the last two only its meaning. An empty
    // file counts as damage, unlike a missing one, which is simply created.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"truncated", std::vector<uint8_t>(peer.begin(), peer.begin() + static_cast<long>(peer.size() / 2))},
        {"not a save file", std::vector<uint8_t>(300, 0x41)},
        {"a key twice", twice},
        {"another record", renamed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's copy, so that the one compared below can only come from this
        // case.
        std::filesystem::remove(File(".corrupt"));
        ASSERT_TRUE(atomic_file::Write(File(), c.bytes.data(), c.bytes.size()));
        // Clears the lines of earlier cases, as the count below must find exactly one report for
        // this file.
        log.Clear();
        const MissionsData* data = Wake();
        EXPECT_TRUE(data->missionDictionnary.empty());
        EXPECT_EQ(data->numberOfAnimalsOnIsland, 0);
        // The copy must hold the damaged bytes unchanged, even when there are none.
        EXPECT_EQ(atomic_file::Read(File(".corrupt")), std::optional(c.bytes));
        EXPECT_EQ(log.Count("is damaged"), 1);
        // A default file already stands in the damaged one's place, so the next launch finds a
        // good file and reports nothing.
        EXPECT_EQ(Saved(), MissionsDataInFile{});
    }
}

TEST_F(MissionFile, SavedValuesOutOfRangeAreBroughtBackInRange) {
    MissionsDataInFile f;
    // Saved through the file class directly, so the values reach the disk as they are. The count
    // is the largest int, to which not even one more could be added without overflow.
    f.missionsLevelDictionnary["CollectPucks"] = MissionData(-3, 2147483647, true, true, false);
    f.missionsLevelDictionnary["CollectKeys"] = MissionData(2, 5, false, true, false);
    f.numberOfAnimalsOnIslandInData = -8;
    ASSERT_TRUE(SaveFile<MissionsDataInFile>(MissionsData::savedFileName).Save(f));
    const MissionsData* data = Wake();
    // Only the numbers are corrected: level -3 becomes 0 and the count comes down to the maximum,
    // while the flags stay. The second entry, already in range, must not change.
    EXPECT_EQ(data->missionDictionnary.at("CollectPucks"),
              MissionData(0, MissionsData::kMaxSavedValue, true, true, false));
    EXPECT_EQ(data->missionDictionnary.at("CollectKeys"), MissionData(2, 5, false, true, false));
    EXPECT_EQ(data->numberOfAnimalsOnIsland, 0);
    EXPECT_TRUE(log.Contains("Mission data out of range"));
    // Values out of range are not damage: the file is still used, and no copy is set aside.
    EXPECT_FALSE(atomic_file::Exists(File(".corrupt")));
}
