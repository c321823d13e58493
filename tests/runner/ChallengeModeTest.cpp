// The challenge flags, their save file and the selection screen that shows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/AppRun.h"
#include "platform/save/SaveFile.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/DataDir.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "runner/ChallengeDataSerializable.h"
#include "runner/ChallengeManager.h"
#include "runner/ChallengeModeData.h"
#include "runner/ChallengeSelectionButton.h"

namespace {

class ChallengeMode : public AppRun {
protected:
    // Adding the component is enough to load the flags or create the file. The tests read log and
    // file right after this call, without running a frame.
    ChallengeModeData* Wake() { return world().CreateObject("ChallengeData")->AddComponent<ChallengeModeData>(); }
    // Reads the file from disk again instead of asking the live component, so it shows what was
    // really saved.
    static std::vector<bool> FlagsInFile() {
        ChallengeDataSerializable r;
        SaveFile<ChallengeDataSerializable>(ChallengeModeData::fileName).TryRead(r);
        return r.unlockedChallenge;
    }
    // A screen of `n` buttons under one root, the manager disabled until shown.
    ChallengeManager* Screen(int n) {
        SceneObject* root = world().CreateObject("Buttons");
        for (int i = 0; i < n; ++i) {
            SceneObject* b = world().CreateObject("Challenge" + std::to_string(i), &root->transform);
            b->AddComponent<Button>();
            auto* c = b->AddComponent<ChallengeSelectionButton>();
            c->skinLock = world().CreateObject("Lock", &b->transform);
            c->imageButton = b->AddComponent<Image>();
            c->numberLevel = world().CreateObject("Number", &b->transform)->AddComponent<Text>();
            c->colorlocked = Color(0.5f, 0.5f, 0.5f, 1);
            buttons.push_back(c);
        }
        SceneObject* m = world().CreateObject("ChallengeManager");
        // The object is inactive before the manager is added, so the manager does not wake until a
        // test activates it. By then buttonsRoot is set and the buttons exist.
        m->SetActive(false);
        auto* manager = m->AddComponent<ChallengeManager>();
        manager->buttonsRoot = root;
        return manager;
    }
    // Filled by Screen in creation order, so an index here is also the challenge number and the
    // flag index. It assumes one Screen call per test, because a second would append to the same
    // list.
    std::vector<ChallengeSelectionButton*> buttons;
};

TEST_F(ChallengeMode, ANewInstallOpensOnlyChallengeZeroAndAPressChangesNothing) {
    Wake();
    EXPECT_TRUE(log.Contains("CREATE SAVE FILE"));
    EXPECT_TRUE(log.Contains("Aucun fichier sauvegarde challenge data n'existe, je cree un nouveau = /challengeData.dat"));
    EXPECT_TRUE(log.Contains("Challenge data does exist " + DataDir::path() + "/challengeData.dat"));
    const std::vector<bool> fresh = FlagsInFile();
    // With 150 flags the valid indices run from 0 to 149, which is why both 150 and -1 must be
    // refused below.
    ASSERT_EQ(fresh.size(), 150u);
    EXPECT_EQ(fresh, ChallengeDataSerializable::New().unlockedChallenge);

    ChallengeManager* manager = Screen(4);
    manager->gameObject()->SetActive(true);
    ASSERT_EQ(manager->allButton.size(), 4u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        const bool open = i == 0;
        EXPECT_EQ(buttons[i]->numberLevel->text, std::to_string(i));
        EXPECT_EQ(buttons[i]->skinLock->activeSelf(), !open);
        EXPECT_EQ(buttons[i]->GetComponent<Button>()->interactable, open);
        // The grey given to colorlocked has to differ from colorUnlocked, or this comparison could
        // not tell the two states apart.
        EXPECT_EQ(buttons[i]->imageButton->color == buttons[i]->colorUnlocked, open);
    }
    EXPECT_TRUE(manager->TestChallengeLevelUnlocked(0));
    EXPECT_FALSE(manager->TestChallengeLevelUnlocked(150));
    EXPECT_FALSE(manager->TestChallengeLevelUnlocked(-1));
    EXPECT_FALSE(manager->AllLocked());

    // The manager takes its index from the object selected in the event system, so the selection
    // has to be made before the call. Challenge 2 is locked: its index is recorded, but the saved
    // flags stay as they were.
    EventSystem::SetSelectedGameObject(buttons[2]->gameObject());
    manager->ChooseLevelAndStart();
    EXPECT_EQ(manager->selectionnedLevelChallengeIndex, 2);
    EXPECT_TRUE(log.Contains("index == 2"));
    EXPECT_EQ(FlagsInFile(), fresh);
}

TEST_F(ChallengeMode, AShortOrDamagedFileShowsNoButtonWithoutAFlagAndIsKeptAside) {
    // The file must exist before the data object wakes, otherwise a fresh one with 150 flags would
    // be created. Three flags for five buttons leave buttons 3 and 4 hidden, not merely locked.
    ASSERT_TRUE(SaveFile<ChallengeDataSerializable>(ChallengeModeData::fileName).Save({{true, false, true}}));
    ChallengeModeData* data = Wake();
    ChallengeManager* manager = Screen(5);
    manager->gameObject()->SetActive(true);
    for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->gameObject()->activeSelf(), i < 3) << i;
    EXPECT_FALSE(buttons[2]->skinLock->activeSelf());

    // Saving writes the flags back and reloads them.
    data->unlockedChallengeCollection->flags[1] = true;
    data->SaveData();
    EXPECT_TRUE(log.Contains("create challenge data = /challengeData.dat"));
    EXPECT_EQ(FlagsInFile(), (std::vector<bool>{true, true, true}));

    const std::string path = DataDir::File(ChallengeModeData::fileName);
    // Overwriting the file with text that cannot be parsed makes the next Load move it to a name
    // ending in .corrupt and go on with the flags of a new install. The bad content stays
    // available and is not lost.
    ASSERT_TRUE(atomic_file::Write(path, "garbage"));
    data->Load();
    EXPECT_TRUE(atomic_file::Read(path + ".corrupt"));
    EXPECT_EQ(data->unlockedChallengeCollection->flags, ChallengeDataSerializable::New().unlockedChallenge);
}

}  // namespace
