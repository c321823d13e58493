/*
 * Exercises saved records on real files in the run's data directory, both directly through
 * SaveFile and through a component that claims a single save instance as it wakes. The component
 * loads only when its claim tells it to, and a static counter shows how many copies did. The
 * remaining tests follow one file through saving, deleting, recreating and a refused write.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "harness/AppRun.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveInstance.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/DataDir.h"

namespace {

struct CountRecord {
    int32_t count = 0;
    // The schema is built once, on first use, and handed out by reference; the field name ties the
    // stored value to the member.
    static const nrbf::Record<CountRecord>& Schema() {
        static const auto r = nrbf::Record<CountRecord>("CountRecord").Field("count", &CountRecord::count);
        return r;
    }
};

// A save class of each wake variant, recording how many copies ran Load.
template <SaveWake V>
class CountSave : public Component {
public:
    // Statics of a template exist once per wake variant, so the two variants do not share an
    // instance or a load count.
    static inline Ref<CountSave> instance;
    static inline int loads = 0;
    int count = 0;
    void Awake() override {
        // The result of the claim decides whether this copy loads. It is a separate matter from
        // being destroyed: a LoadAlways copy loads and still goes.
        if (ClaimSaveInstance(instance, this, V)) Load();
    }
    void Load() {
        ++loads;
        // With no file present the result is the default record, so a count of 3 shows that Load
        // ran, while 0 means it did not.
        count = SaveFile<CountRecord>("/count.dat").Load({"CREATE COUNT FILE"}, "count file loaded", CountRecord{3}).count;
    }
};

class SaveClass : public AppRun {};

}  // namespace

TEST_F(SaveClass, FirstInstanceLoadsOnceAndLaterCopiesGo) {
    using S = CountSave<SaveWake::FirstInstance>;
    // The counter outlives a single test within the process, so it is cleared before any component
    // wakes.
    S::loads = 0;
    auto* first = world().CreateObject("A")->AddComponent<S>();
    auto* second = world().CreateObject("B")->AddComponent<S>();
    EXPECT_EQ(S::instance.get(), first);
    EXPECT_EQ(S::loads, 1);
    EXPECT_EQ(first->count, 3);
    EXPECT_EQ(log.Count("CREATE COUNT FILE"), 1);
    // Destruction is only pending here; the copy leaves the world during the next frame.
    EXPECT_TRUE(second->gameObject()->destroyPending());
    RunFrames(1);
    EXPECT_EQ(world().FindObjectsOfType<S>().size(), 1u);
}

TEST_F(SaveClass, LoadAlwaysCopiesLoadTooAndStillGo) {
    using S = CountSave<SaveWake::LoadAlways>;
    S::loads = 0;
    world().CreateObject("A")->AddComponent<S>();
    auto* second = world().CreateObject("B")->AddComponent<S>();
    EXPECT_EQ(S::loads, 2);
    EXPECT_EQ(second->count, 3);
    EXPECT_TRUE(second->gameObject()->destroyPending());
}

TEST_F(SaveClass, SavesReplaceTheFileWholeAndRecreateADeletedOne) {
    const SaveFile<CountRecord> file("/count.dat");
    EXPECT_TRUE(file.Save(CountRecord{7}));
    EXPECT_FALSE(atomic_file::Exists(DataDir::File("/count.dat.tmp")));
    CountRecord r;
    ASSERT_TRUE(file.TryRead(r));
    EXPECT_EQ(r.count, 7);
    file.Delete();
    EXPECT_FALSE(file.Exists());
    // The deleted file makes Load return the given default of 1 and also write it, which is why
    // the file exists again afterwards.
    EXPECT_EQ(file.Load({}, "loaded", CountRecord{1}).count, 1);
    EXPECT_TRUE(file.Exists());
}

// A write the disk refuses (here its temporary file cannot be made) leaves the older file in
// place; what the game reads back for the rest of the run is what it wrote last, not that file.
TEST_F(SaveClass, AWriteTheDiskRefusesIsReadBackOverTheOlderFile) {
    const SaveFile<CountRecord> file("/count.dat");
    ASSERT_TRUE(file.Save(CountRecord{7}));
    const std::string blocker = atomic_file::TempPath(DataDir::File("/count.dat"));
    // A directory occupying the temporary path keeps a file of that name from being created, so
    // the save fails before it touches the file holding 7.
    ASSERT_TRUE(std::filesystem::create_directory(blocker));
    EXPECT_FALSE(file.Save(CountRecord{8}));
    EXPECT_EQ(log.Count("cannot be written"), 1);
    CountRecord r;
    ASSERT_TRUE(file.TryRead(r));
    EXPECT_EQ(r.count, 8);
    // Neither the 7 on disk nor the default of 1 may win over the refused 8.
    EXPECT_EQ(file.Load({}, "loaded", CountRecord{1}).count, 8);
    std::filesystem::remove(blocker);
    EXPECT_TRUE(file.Save(CountRecord{9}));
    // Once a write succeeds, the remembered 8 must no longer hide the file's content.
    ASSERT_TRUE(file.TryRead(r));
    EXPECT_EQ(r.count, 9);
}
