// The skin and puck catalogue: its three save files, sound or damaged, and the preparation of the
// templates and offer queues when the loading cover lifts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "harness/AppRun.h"
#include "platform/assets/SharedVariables.h"
#include "platform/save/SaveFile.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/DataDir.h"
#include "retention/ItemTemplate.h"
#include "retention/PuckCurrencyData.h"
#include "retention/PuckData.h"
#include "retention/PuckDataSerializable.h"
#include "retention/PucksCurrencyDataInFile.h"
#include "retention/ShadowsRejectedData.h"
#include "retention/ShadowsSkinRejectedData.h"
#include "retention/Skin.h"
#include "retention/SkinsTool.h"
#include "screens/PanelProtectionLag.h"

namespace {

using CatalogueSaves = AppRun;

// Builds a list of n flags with only the given indices on, so Flags({0, 12}) is 100 flags of which
// two are set. The default of 100 is the length the loaded lists are compared with. Each index
// must be below n, because the write does not check its range.
std::vector<bool> Flags(std::initializer_list<int> on, size_t n = 100) {
    std::vector<bool> f(n, false);
    for (int i : on) f[static_cast<size_t>(i)] = true;
    return f;
}

// No frame runs between adding the components and reading the files, so each component has to
// write its default file as soon as it is added. The files are read through separate SaveFile
// objects, which checks what was stored and not what the components hold in memory.
TEST_F(CatalogueSaves, NewFilesHoldTheDefaultsAndSavesReadBack) {
    auto* pucks = world().CreateObject("PuckData")->AddComponent<PuckData>();
    auto* rejected = world().CreateObject("Rejected")->AddComponent<ShadowsSkinRejectedData>();
    world().CreateObject("Currency")->AddComponent<PuckCurrencyData>();

    PuckDataSerializable p;
    ASSERT_TRUE(SaveFile<PuckDataSerializable>("/puckData.dat").TryRead(p));
    EXPECT_EQ(p, PuckDataSerializable::NewFile());
    EXPECT_EQ(pucks->unlockedPuckCollection->flags, Flags({0}));
    ShadowsRejectedData r;
    ASSERT_TRUE(SaveFile<ShadowsRejectedData>("/shadowsRejectedData.dat").TryRead(r));
    EXPECT_EQ(r.shadowRejectedBool, Flags({}));
    // Starting from 7 shows that the read really replaced the value; starting from 0 would pass
    // without it.
    PucksCurrencyDataInFile c{7};
    ASSERT_TRUE(SaveFile<PucksCurrencyDataInFile>("/puckCurrency.dat").TryRead(c));
    EXPECT_EQ(c.numberOfPuckCurrency, 0);

    // The change goes into the shared lists the component points to, and SaveData has to carry it
    // to disk. The two files get different indices, 12 and 14, so flags written to the wrong file
    // would show.
    pucks->unlockedPuckCollection->flags[12] = true;
    pucks->selectionnedPuck->value = 12;
    pucks->SaveData();
    rejected->shadowRejectedFlags->flags[14] = true;
    rejected->SaveData();
    ASSERT_TRUE(SaveFile<PuckDataSerializable>("/puckData.dat").TryRead(p));
    EXPECT_EQ(p.unlockedPuckBools, Flags({0, 12}));
    EXPECT_EQ(p.selectionnedPuck, 12);
    ASSERT_TRUE(SaveFile<ShadowsRejectedData>("/shadowsRejectedData.dat").TryRead(r));
    EXPECT_EQ(r.shadowRejectedBool, Flags({14}));
}

// A file from outside is checked where it enters: a selection outside the templates or a flag
// list of another length never reaches the shops, and a file that does not decode is kept aside.
TEST_F(CatalogueSaves, DamagedOrHostilePuckFilesLoadSafely) {
    // The flags and selection are what goes into the file, the loaded ones what the component must
    // hold afterwards. A list of 3 flags grows to 100 and keeps 0 and 2; one of 130 is cut to 100,
    // which drops flag 120. A selection of 250 or -1 becomes 0, while the flags beside it are
    // kept.
    struct Case {
        const char* what;
        std::vector<bool> flags;
        int selected;
        std::vector<bool> loadedFlags;
        int loadedSelected;
    } cases[] = {
        {"sound", Flags({0, 3}), 3, Flags({0, 3}), 3},
        {"selection past the templates", Flags({0}), 250, Flags({0}), 0},
        {"negative selection", Flags({0}), -1, Flags({0}), 0},
        {"short flag list", Flags({0, 2}, 3), 2, Flags({0, 2}), 2},
        {"long flag list", Flags({0, 120}, 130), 0, Flags({0}), 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PuckDataSerializable d{k.flags, k.selected};
        // The file has to be in place before the component is added, since its values are checked
        // with no frame in between.
        ASSERT_TRUE(SaveFile<PuckDataSerializable>("/puckData.dat").Save(d));
        auto* pucks = world().CreateObject("PuckData")->AddComponent<PuckData>();
        EXPECT_EQ(pucks->unlockedPuckCollection->flags, k.loadedFlags);
        EXPECT_EQ(pucks->selectionnedPuck->value, k.loadedSelected);
        // The component goes and a frame runs before the next round, so each case is loaded by a
        // new one.
        world().Destroy(pucks->gameObject());
        RunFrames(1);
    }

    // These bytes are written through SaveStore and not through SaveFile<T>, so they reach the
    // disk without being encoded from a valid record.
    ASSERT_TRUE(SaveStore("/puckData.dat").Write({0x00, 0x01, 0xff, 0x13}));
    ASSERT_TRUE(SaveStore("/shadowsRejectedData.dat").Write({0x42}));
    auto* pucks = world().CreateObject("PuckData")->AddComponent<PuckData>();
    auto* rejected = world().CreateObject("Rejected")->AddComponent<ShadowsSkinRejectedData>();
    // A file that does not decode leaves the same state as a new one: puck 0 unlocked, no skin
    // rejected.
    EXPECT_EQ(pucks->unlockedPuckCollection->flags, Flags({0}));
    EXPECT_EQ(rejected->shadowRejectedFlags->flags, Flags({}));
    EXPECT_TRUE(atomic_file::Exists(DataDir::File("/puckData.dat.corrupt")));
    EXPECT_TRUE(atomic_file::Exists(DataDir::File("/shadowsRejectedData.dat.corrupt")));
}

// A small catalogue: six skins, of which 1-4 are shadow skins queued for the offer, and four pucks.
class CataloguePreparation : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        // Skins and pucks share this builder. The Skin component it adds is where the copy made in
        // the first test carries its type and index.
        const auto make = [](Transform* parent) {
            SceneObject* o = World::Get().CreateObject("Model", parent);
            o->AddComponent<Skin>();
            return o;
        };
        for (int i = 0; i < 6; ++i) {
            // The number in each name equals the place in the list, so flag 3 in a shared flag
            // list speaks of S3.
            const UnlockType t = i >= 1 && i <= 4 ? UnlockType::shadow : UnlockType::normal;
            ItemTemplate::Register("S" + std::to_string(i), make, t, 100 * i);
            skins.items.push_back("S" + std::to_string(i));
        }
        for (int i = 0; i < 4; ++i) {
            // P2 alone gets false as its last argument, and it is the puck the first test looks
            // for in the log.
            ItemTemplate::Register("P" + std::to_string(i), make, UnlockType::shadow, 0, i != 2);
            pucks.items.push_back("P" + std::to_string(i));
        }
        tool = world().CreateObject("SkinsTool")->AddComponent<SkinsTool>();
        // The two puck queues differ in order and content, so a test can tell which one was
        // pruned. P0 is in neither.
        tool->allShadowSkins = {"S1", "S2", "S3", "S4"};
        tool->allShadowPuck = {"P1", "P2", "P3"};
        tool->allShadowPuckAlternative = {"P3", "P1"};
    }
    // Both references are bound when the fixture is constructed, before SetUp fills the lists
    // through them.
    SharedObjectList& skins = SharedObjectList::Get("gameObjectsSkin");
    SharedObjectList& pucks = SharedObjectList::Get("gameObjectPuck");
    SkinsTool* tool = nullptr;
};

TEST_F(CataloguePreparation, UnlockedItemsLeaveTheQueuesAndDeclinedSkinsBecomeVideoItems) {
    // The flags must be set before the event is raised, as the preparation reads them then. From
    // S1 to S4, flags 2 and 4 remove the unlocked skins and flag 3 the declined one, which leaves
    // S1.
    SharedFlagList::Get("unlockedSkins").flags = Flags({0, 2, 4});
    SharedFlagList::Get("shadowsRejected").flags = Flags({3, 4});
    SharedFlagList::Get("unlockedPucks").flags = Flags({0, 1, 3});
    PanelProtectionLag::OnProgressBarProgressionComplete.Raise();

    EXPECT_EQ(tool->allShadowSkins, (std::vector<std::string>{"S1"}));
    EXPECT_EQ(ItemTemplate::Of("S3").type, UnlockType::adsReward);  // declined
    EXPECT_EQ(ItemTemplate::Of("S4").type, UnlockType::shadow);     // declined, but unlocked first
    EXPECT_EQ(ItemTemplate::Of("S1").type, UnlockType::shadow);
    // The index is the place in the whole catalogue, not in the queue: S5 was never queued and
    // still gets 5.
    EXPECT_EQ(ItemTemplate::Of("S5").newIndex, 5);
    EXPECT_TRUE(ItemTemplate::Of("S2").isAlreadyUnlocked);
    EXPECT_FALSE(ItemTemplate::Of("S1").isAlreadyUnlocked);
    // The default queue is pruned and used; the alternative one stays as it was.
    EXPECT_EQ(tool->allShadowPuck, (std::vector<std::string>{"P2"}));
    // P1 and P3 are both unlocked, yet they stay here because this queue is not the one in use.
    EXPECT_EQ(tool->allShadowPuckAlternative, (std::vector<std::string>{"P3", "P1"}));
    EXPECT_FALSE(tool->IUsedallShadowPuckAlternative);
    EXPECT_TRUE(log.Contains("This one error P2"));  // a puck template without its component

    // A copy takes what the preparation wrote onto its template.
    SceneObject* copy = ItemTemplate::Of("S3").MakeCopy({0, 0, 0}, glm::quat(1, 0, 0, 0), nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Skin>()->skinType, UnlockType::adsReward);
    EXPECT_EQ(copy->GetComponent<Skin>()->newIndex, 3);
}

TEST_F(CataloguePreparation, TheExperimentPrunesAndUsesTheAlternativePuckQueueOnly) {
    auto* ads = world().CreateObject("AdsManager")->AddComponent<AdsManager>();
    // The value 1 chooses the alternative queue. It has to be set before InitSkinsTool, which
    // makes the choice.
    ads->ABTestPuckOfferOrder = 1;
    SharedFlagList::Get("unlockedPucks").flags = Flags({0, 3});
    tool->InitSkinsTool();
    // Flag 3 takes P3 out of {P3, P1}. The default queue keeps its P3 although that puck is
    // unlocked.
    EXPECT_EQ(tool->allShadowPuckAlternative, (std::vector<std::string>{"P1"}));
    EXPECT_EQ(tool->allShadowPuck, (std::vector<std::string>{"P1", "P2", "P3"}));
    // Comparing addresses checks that PuckQueue returns the tool's own list and not a copy of it.
    EXPECT_EQ(&tool->PuckQueue(), &tool->allShadowPuckAlternative);
    EXPECT_TRUE(tool->IUsedallShadowPuckAlternative);
    // The message is matched letter by letter, spelling included, so a change to the log text must
    // be made here too.
    EXPECT_TRUE(log.Contains("Skin =P3...I take out this shadwo skin because it is already unlocked"));
}

}  // namespace
