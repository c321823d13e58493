#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ads/AdsManager.h"
#include "ads/TimerInterstitial.h"
#include "content/Content.h"
#include "flow/CheatState.h"
#include "flow/Data.h"
#include "flow/DiamondsData.h"
#include "flow/GameStateController.h"
#include "flow/KeysData.h"
#include "harness/AppRun.h"
#include "harness/UiDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveStore.h"
#include "flow/PlayerData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "runner/TimeAttackData.h"

#if SLIDESTACK_DEBUG_KEYS

namespace {

// The game scene with its cover lifted, the home screen up.
class DevMenu : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        WaitForHome();
    }
    void WaitForHome() {
        ASSERT_TRUE(RunUntil(
            [&] { return !world().Find("CanvasCover/PanelProtectionLag") && top() == "Menu"; }, 600));
    }
    std::string top() {
        AState* s = GameStateController::instance() ? GameStateController::instance()->topState() : nullptr;
        return s ? s->GetName() : "";
    }
    void TapHidden(int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(ClickByPath("CanvasMenu/ButtonResetAll"));
    }
    std::string TextAt(const std::string& path) {
        SceneObject* o = world().Find(path);
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    bool GreenAt(const std::string& path) {
        const Color c = world().Find(path)->GetComponent<Image>()->color;
        return c.r == 0 && c.g == 1 && c.b == 0 && c.a == 1;
    }
    void OpenMenu() {
        TapHidden(5);
        ASSERT_EQ(top(), "Cheat");
    }
    CheatState& cheat() { return *FindObjectOfType<CheatState>(true); }
};

}  // namespace

TEST_F(DevMenu, TheFifthHiddenTapOpensTheMenuAndTheCountStartsAgain) {
    TapHidden(4);
    EXPECT_EQ(top(), "Menu");
    TapHidden(1);
    EXPECT_EQ(top(), "Cheat");
    EXPECT_NE(world().Find("CanvasCheat"), nullptr);
    ASSERT_TRUE(ClickByPath("CanvasCheat/CloseButton"));
    EXPECT_EQ(top(), "Menu");
    EXPECT_EQ(world().Find("CanvasCheat"), nullptr);
    TapHidden(4);
    EXPECT_EQ(top(), "Menu");
    TapHidden(1);
    EXPECT_EQ(top(), "Cheat");
}

TEST_F(DevMenu, InterstitialVariantsSetTheGapAndTheSelectorAndPanelShowTheValue) {
    OpenMenu();
    TimerInterstitial& cooldown = *FindObjectOfType<TimerInterstitial>();
    const float gaps[] = {20, 20, 25, 30, 35};
    for (int n : {2, 0, 4, 3, 1}) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(ClickByPath("CanvasCheat/INTERSTITIAL" + std::to_string(n)));
        EXPECT_EQ(AdsManager::instance->ABTestMidLevelInterstitials, n);
        EXPECT_EQ(cooldown.GetTimeBetweenInterstitial(), gaps[n]);
        EXPECT_EQ(cooldown.GetTimeLeft(), gaps[n]);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(GreenAt("CanvasCheat/INTERSTITIAL" + std::to_string(i)), i == n) << i;
    }
    // A value with no gap of its own keeps the last gap and greens no button of the row.
    cheat().SetABTestInterstitial(7);
    EXPECT_EQ(AdsManager::instance->ABTestMidLevelInterstitials, 7);
    EXPECT_EQ(cooldown.GetTimeBetweenInterstitial(), 20);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(GreenAt("CanvasCheat/INTERSTITIAL" + std::to_string(i))) << i;

    ASSERT_TRUE(ClickByPath("CanvasCheat/PATTERNS3"));
    ASSERT_TRUE(ClickByPath("CanvasCheat/BACKGROUND1"));
    EXPECT_TRUE(GreenAt("CanvasCheat/PATTERNS3"));
    EXPECT_TRUE(GreenAt("CanvasCheat/BACKGROUND1"));
    ASSERT_TRUE(ClickByPath("CanvasCheat/DebugPanelButton"));
    RunFrames(1);
    EXPECT_EQ(TextAt("CanvasDebugPanel/PanelDebug/InterstitialTimer"), "TimeBetweenInterstitial20.0");
    EXPECT_EQ(TextAt("CanvasDebugPanel/PanelDebug/ABTest1"), "ABTestNumberOfPaternPerLevel == 3");
    EXPECT_EQ(TextAt("CanvasDebugPanel/PanelDebug/ABTest2"), "ABTestMidLevelInterstitials == 7");
    EXPECT_EQ(TextAt("CanvasDebugPanel/PanelDebug/ABTest3"), "ABTestChangeBackGroundAuto == 1");
}

TEST_F(DevMenu, TheMenuFollowsTheTimeAttackLevelAddsCurrencyAndGoesBackToLevelOne) {
    OpenMenu();
    const int level = TimeAttackData::instance->GetCurrentLevel();
    EXPECT_EQ(TextAt("CanvasCheat/TimeAttackLevelText"), "TA  " + std::to_string(level));
    ASSERT_TRUE(ClickByPath("CanvasCheat/TimeAttackMore"));
    EXPECT_EQ(TextAt("CanvasCheat/TimeAttackLevelText"),
              "TA  " + std::to_string(TimeAttackData::instance->GetCurrentLevel()));
    const int diamonds = DiamondsData::instance->numberOfDiamonds, keys = KeysData::instance->numberOfKeys;
    ASSERT_TRUE(ClickByPath("CanvasCheat/AddDiamonds"));
    ASSERT_TRUE(ClickByPath("CanvasCheat/AddKeys"));
    EXPECT_EQ(DiamondsData::instance->numberOfDiamonds, diamonds + 1000);
    EXPECT_EQ(KeysData::instance->numberOfKeys, keys + 10);

    Data::instance->variableLevel->value = 4;
    const int loads = world().sceneLoadCount();
    ASSERT_TRUE(ClickByPath("CanvasCheat/ResetLevel"));
    WaitForHome();
    EXPECT_GT(world().sceneLoadCount(), loads);
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 1);
    PlayerData saved;
    ASSERT_TRUE(SaveFile<PlayerData>(Data::savedFileName.value).TryRead(saved));
    EXPECT_EQ(saved.bestLevelEver, 1);
}

TEST_F(DevMenu, WipingTheSavesRecreatesDefaultsSkipsMissingAndForeignNamesAndRestarts) {
    Data::instance->variableLevel->value = 6;
    Data::instance->SaveData();
    DiamondsData::instance->AddDiamonds(70);
    // A file in a folder of the data directory is not a save file of the menu's list.
    const std::filesystem::path foreign = std::filesystem::path(dataDir()) / "sub" / "keep.dat";
    std::filesystem::create_directories(foreign.parent_path());
    std::ofstream(foreign) << "x";
    OpenMenu();
    cheat().AllSaves.insert(cheat().AllSaves.begin(), {"/missing.dat", "/sub/keep.dat", "/.."});
    const int loads = world().sceneLoadCount();
    ASSERT_TRUE(ClickByPath("CanvasCheat/DeleteAllSaves"));
    // Every listed class has its file again, with defaults, before the scene starts over.
    EXPECT_TRUE(SaveStore("/diamondsdata.dat").Exists());
    EXPECT_TRUE(SaveStore(Data::savedFileName.value).Exists());
    EXPECT_FALSE(SaveStore("/missing.dat").Exists());
    EXPECT_TRUE(std::filesystem::exists(foreign));
    WaitForHome();
    EXPECT_GT(world().sceneLoadCount(), loads);
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 1);
    EXPECT_EQ(DiamondsData::instance->numberOfDiamonds, 0);
}

TEST_F(DevMenu, TheTestBundleShowsTheRewardPopUp) {
    OpenMenu();
    ASSERT_TRUE(ClickByPath("CanvasCheat/TestBundle"));
    EXPECT_TRUE(log.Contains("******TEST666"));
    EXPECT_EQ(top(), "RewardPopUp");
    ASSERT_TRUE(ClickByPath("CanvasRewardPopUp/OkButton"));
    EXPECT_EQ(top(), "Menu");
}

#endif
