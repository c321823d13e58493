/*
 * Checks how the player's save is chosen, loaded, written and recovered, using real files in the
 * test's data directory. A test usually puts bytes on disk first and wakes a Data second, because
 * waking is when the file is chosen and read. Values then travel through shared variables looked
 * up by name: Load fills them, SaveData writes them out and reads them back. A value set in a
 * shared variable is therefore lost on the next Load unless SaveData ran in between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "flow/Data.h"
#include "flow/VersionConstants.h"
#include "harness/AppRun.h"
#include "platform/core/SceneObject.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/DataDir.h"

namespace {

// A failed encoding is reported with EXPECT, as gtest's fatal checks need a void function; the
// caller then goes on with whatever bytes were produced.
std::vector<uint8_t> Bytes(const PlayerData& d) {
    std::vector<uint8_t> out;
    std::string error;
    EXPECT_TRUE(nrbf::Encode(d, out, error)) << error;
    return out;
}

// Money follows the level (level 5 gives 50), so two saves of different levels differ in more than
// one field.
PlayerData AtLevel(int level) {
    PlayerData d = PlayerData::NewFile();
    d.bestLevelEver = level;
    d.money = level * 10;
    return d;
}

// Reads and writes the save files directly, past Data, so that a test compares what is on disk and
// not what Data holds in memory.
class PlayerSave : public AppRun {
protected:
    std::string File(const std::string& name) const { return DataDir::File(name); }
    void Put(const std::string& name, const std::vector<uint8_t>& bytes) const {
        ASSERT_TRUE(atomic_file::Write(File(name), bytes.data(), bytes.size()));
    }
    // A missing file reads as no bytes, just like an empty one, so tests that care about the
    // difference ask atomic_file::Exists.
    std::vector<uint8_t> Get(const std::string& name) const { return atomic_file::Read(File(name)).value_or(std::vector<uint8_t>{}); }
    PlayerData Decoded(const std::string& name) const {
        PlayerData d;
        std::string error;
        EXPECT_TRUE(nrbf::Decode(Get(name), d, error)) << name << ": " << error;
        return d;
    }
    // The component wakes while it is being added: callers look at the instance and the loaded
    // values straight after, without running a frame.
    Data* Wake() { return world().CreateObject("Data")->AddComponent<Data>(); }
    // Returns a reference, so assigning to Level().value changes the shared variable that Data
    // saves from.
    SharedInt& Level() { return SharedInt::Get("variableLevel", 1); }
};

}  // namespace

TEST_F(PlayerSave, FirstStartCreatesTheNewFileWithNewValues) {
    Data* data = Wake();
    EXPECT_EQ(Data::instance.get(), data);
    EXPECT_TRUE(data->gameObject()->kept());
    EXPECT_EQ(Data::savedFileName.value, "/data1113.dat");
    EXPECT_EQ(Decoded("/data1113.dat"), PlayerData::NewFile());
    EXPECT_FALSE(atomic_file::Exists(File("/data1111.dat")));
    EXPECT_EQ(data->GetCurrentLevel(), 1);
    EXPECT_EQ(SharedInt::Get("variableMoneyGeneral").value, 0);
    const auto& flags = SharedFlagList::Get("unlockedSkins").flags;
    ASSERT_EQ(flags.size(), 100u);
    EXPECT_TRUE(flags[0]);
    // Skin 0 is unlocked and the total is 1, so the other 99 must be locked.
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 1);
    EXPECT_TRUE(log.Contains("CREATE SAVE FILE"));
    EXPECT_TRUE(log.Contains("Aucun fichier sauvegarde n'existe, je cree un nouveau (normalement data1113 = /data1113.dat"));
    // One start logs both the creation and the loading: the new file is written first and then
    // read like an existing one.
    EXPECT_TRUE(log.Contains("fichier sauvegarde existe, je le charge (soit le nouveu, soit l' ancien s'il existe = /data1113.dat"));
    EXPECT_TRUE(data->isFirstplayOfSession);
    EXPECT_FALSE(data->isBonusLevel || data->isTimeAttackMode || data->isZooMap);
}

TEST_F(PlayerSave, OnlyTheOldFileIsChosenAndNoNewOneMade) {
    Put("/data1111.dat", Bytes(AtLevel(5)));
    Wake();
    EXPECT_EQ(Data::savedFileName.value, "/data1111.dat");
    EXPECT_EQ(Level().value, 5);
    EXPECT_FALSE(atomic_file::Exists(File("/data1113.dat")));
}

// The higher best level decides, and 11 against 11 goes to the old file.
TEST_F(PlayerSave, BothFilesTheBetterLevelWinsTheOldOnATie) {
    struct Case {
        int oldLevel, newLevel;
        const char* chosen;
        const char* line;
    };
    for (const Case c : {Case{11, 11, "/data1111.dat", "I keep the old save  puisque le old save best level est meilleur"},
                         Case{11, 12, "/data1113.dat", "I keep the new save puisque le best level est meilleur"},
                         Case{12, 11, "/data1111.dat", "I keep the old save  puisque le old save best level est meilleur"}}) {
        SCOPED_TRACE(std::to_string(c.oldLevel) + " vs " + std::to_string(c.newLevel));
        // The tie and the old file's win expect the same log line, so without the clearing the
        // first case's line could satisfy the third.
        world().Reset();
        log.Clear();
        Put("/data1111.dat", Bytes(AtLevel(c.oldLevel)));
        Put("/data1113.dat", Bytes(AtLevel(c.newLevel)));
        // Both files are read before the start and compared after it, to show that choosing and
        // loading rewrites neither.
        const auto oldBytes = Get("/data1111.dat"), newBytes = Get("/data1113.dat");
        Wake();
        EXPECT_EQ(Data::savedFileName.value, c.chosen);
        EXPECT_EQ(Level().value, std::max(c.newLevel > c.oldLevel ? c.newLevel : c.oldLevel, 0));
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_TRUE(log.Contains("dataNew.bestLevelEver = " + std::to_string(c.newLevel)));
        EXPECT_TRUE(log.Contains("dataOld.bestLevelEver = " + std::to_string(c.oldLevel)));
        EXPECT_EQ(Get("/data1111.dat"), oldBytes);
        EXPECT_EQ(Get("/data1113.dat"), newBytes);
    }
}

TEST_F(PlayerSave, AnUnreadableFileLosesTheChoiceToTheReadableOne) {
    Put("/data1111.dat", Bytes(AtLevel(30)));
    // Three bytes cannot be decoded, so this file has no level to set against 30.
    Put("/data1113.dat", {0, 1, 2});
    Wake();
    EXPECT_EQ(Data::savedFileName.value, "/data1111.dat");
    EXPECT_EQ(Level().value, 30);
}

// A full round trip: the level, a skin flag and the selection go from shared variables to the file
// and back.
TEST_F(PlayerSave, SaveDataWritesTheSharedVariablesAndReadsThemBack) {
    Data* data = Wake();
    Level().value = 8;
    SharedFlagList::Get("unlockedSkins").flags[4] = true;
    SharedInt::Get("selectionnedSkin").value = 4;
    data->SaveData();
    const PlayerData d = Decoded("/data1113.dat");
    EXPECT_EQ(d.bestLevelEver, 8);
    EXPECT_TRUE(d.unlockedBoolSkins[4]);
    EXPECT_EQ(d.selectionnedSkin, 4);
    // Still 8 because the write comes before the reading back; the other way round the file's 1
    // would replace it.
    EXPECT_EQ(Level().value, 8);
    EXPECT_TRUE(log.Contains("SAVING PLAYER DATA - Best level is = 8"));
    EXPECT_TRUE(log.Contains("savedFileName = /data1113.dat"));
}

// The two calls treat a missing file differently. SaveData writes the current values, so level 6
// survives; Load writes a file with new values and puts the level back to 1.
TEST_F(PlayerSave, AFileDeletedWhileRunningIsWrittenAgain) {
    Data* data = Wake();
    Level().value = 6;
    atomic_file::Remove(File("/data1113.dat"));
    data->SaveData();
    EXPECT_EQ(Decoded("/data1113.dat").bestLevelEver, 6);
    atomic_file::Remove(File("/data1113.dat"));
    data->Load();
    EXPECT_EQ(Decoded("/data1113.dat"), PlayerData::NewFile());
    EXPECT_EQ(Level().value, 1);
}

// The file decodes well but its contents are out of range: three flags are filled up to 100 with
// locked skins, and selection 500 falls back to 0. The rest, such as level 4, is kept, and no copy
// is set aside.
TEST_F(PlayerSave, ShortSkinListsAndBadSelectionsAreMadeSafe) {
    PlayerData d = AtLevel(4);
    d.unlockedBoolSkins = {true, true, true};
    d.selectionnedSkin = 500;
    Put("/data1113.dat", Bytes(d));
    Wake();
    EXPECT_EQ(Level().value, 4);
    const auto& flags = SharedFlagList::Get("unlockedSkins").flags;
    ASSERT_EQ(flags.size(), 100u);
    EXPECT_TRUE(flags[2]);
    EXPECT_FALSE(flags[3]);
    EXPECT_EQ(SharedInt::Get("selectionnedSkin").value, 0);
    EXPECT_FALSE(atomic_file::Exists(File("/data1113.dat.corrupt")));
}

// Damaged files load as defaults, and the damaged bytes are kept aside, once.
TEST_F(PlayerSave, DamagedFilesAreKeptAsideAndReplacedByDefaults) {
    const auto good = Bytes(AtLevel(9));
    const uint8_t arrayStart[] = {0x0f, 0x03, 0x00, 0x00, 0x00};
    // The offsets are searched for in the encoded bytes, so the cases below still hit their spots
    // if earlier parts change length.
    const size_t array = static_cast<size_t>(std::search(good.begin(), good.end(), std::begin(arrayStart), std::end(arrayStart)) - good.begin());
    // Adding 10 steps over the ten letters of the name, to the byte right behind it.
    const size_t members = std::string(good.begin(), good.end()).find("PlayerData") + 10;
    // Overwrites bytes in place and keeps the length, so the patch must fit between the offset and
    // the end.
    auto with = [&](size_t at, std::vector<uint8_t> patch) {
        auto b = good;
        std::copy(patch.begin(), patch.end(), b.begin() + static_cast<long>(at));
        return b;
    };
    auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(n)); };
    struct Case {
        std::string what;
        std::vector<uint8_t> bytes;
    };
    // Truncations, patched bytes and foreign content must all end the same way, so a case needs no
    // expected result of its own.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"after the header", cut(17)},
        {"after the library", cut(17 + 76)},
        {"inside the class record", cut(members + 20)},
        {"before the array", cut(array)},
        {"inside the array", cut(array + 30)},
        {"without the message end", cut(good.size() - 1)},
        {"wrong member count", with(members, {0x09, 0, 0, 0})},
        {"wrong string length", with(17 + 5, {0x7f})},
        {"reference loop", with(array - 9, {0x09, 0x01, 0, 0, 0})},
        {"huge array", with(array + 5, {0xff, 0xff, 0xff, 0x7f})},
        {"not a save file", {'h', 'e', 'l', 'l', 'o'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        world().Reset();
        log.Clear();
        // Removes the copy set aside by the case before, so the one compared below can only come
        // from this case.
        std::filesystem::remove(File("/data1113.dat.corrupt"));
        Put("/data1113.dat", c.bytes);
        Wake();
        EXPECT_EQ(Level().value, 1);
        EXPECT_EQ(Decoded("/data1113.dat"), PlayerData::NewFile());
        // Comparing with an optional also fails when the copy is missing, which matters for the
        // empty case: a file of zero bytes must still be there.
        EXPECT_EQ(atomic_file::Read(File("/data1113.dat.corrupt")), std::optional(c.bytes));
        EXPECT_TRUE(log.Contains("is damaged"));
        log.Clear();
        // By now the file holds the defaults, so a second Load finds nothing damaged and sets no
        // second copy aside.
        Data::instance->Load();
        EXPECT_FALSE(log.Contains("is damaged"));
        EXPECT_FALSE(atomic_file::Exists(File("/data1113.dat.corrupt.1")));
    }
}

TEST_F(PlayerSave, TheFirstDataIsKeptAcrossLoadsAndLaterCopiesGo) {
    // The builder runs at each load of the scene, so the second load makes another Data and
    // another VersionConstants beside the kept ones.
    world().RegisterScene(0, "Game", [this] {
        Wake();
        world().CreateObject("Version")->AddComponent<VersionConstants>();
    });
    world().LoadSceneNow(0);
    Data* kept = Data::instance.get();
    VersionConstants* version = VersionConstants::instance.get();
    // Both flags are turned from their starting values, so a reset or replaced object would show.
    kept->isBonusLevel = true;
    kept->isFirstplayOfSession = false;
    Level().value = 3;  // unsaved: the next scene's copy reads the file again
    world().LoadScene(0);
    RunFrames(2);
    EXPECT_EQ(Data::instance.get(), kept);
    EXPECT_EQ(VersionConstants::instance.get(), version);
    EXPECT_EQ(world().FindObjectsOfType<Data>().size(), 1u);
    EXPECT_EQ(world().FindObjectsOfType<VersionConstants>().size(), 1u);
    EXPECT_TRUE(kept->isBonusLevel);
    EXPECT_FALSE(kept->isFirstplayOfSession);
    // The surplus copy loads the file before it goes, which replaces the unsaved 3 with the saved
    // 1.
    EXPECT_EQ(Level().value, 1);
}

TEST_F(PlayerSave, AnUnwritableDataDirectoryRunsOnInMemory) {
    const std::string blocker = dataDir() + "/blocker";
    // The blocker is an ordinary file, so no directory can be made beneath it and writing there
    // fails. The temporary stream closes at the end of the statement, before Init sees the path.
    std::ofstream(blocker) << "x";
    DataDir::Init(blocker + "/data");
    Data* data = Wake();
    EXPECT_EQ(Level().value, 1);
    Level().value = 8;
    data->SaveData();
    data->SaveData();
    // A first start and two saves give one warning in total, not one for each attempt.
    EXPECT_EQ(log.Count("cannot be written"), 1);
    Level().value = 2;
    data->Load();
    // Load brings back the last saved 8 instead of the unsaved 2, so saves kept in memory follow
    // the same rule as files.
    EXPECT_EQ(Level().value, 8);
}
