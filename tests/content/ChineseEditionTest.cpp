// The Chinese edition of the shops, the missions screen, the chest popup, the offer shop and the
// developer menu: every text shown on them is in the edition's words (numbers, prices and the
// testers' short codes aside).
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "content/Content.h"
#include "flow/GameStateController.h"
#include "flow/PlayerData.h"
#include "harness/AppRun.h"
#include "harness/UiDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Text.h"
#include "screens/LevelText.h"
#include "screens/PercentageSuccess.h"

namespace {

// Loads the game scene in the Chinese edition, opens its screens one after another and collects
// the texts that still hold Latin words. Worldwide reads the shown texts under a path,
// WorldwideInAll also those not shown, and both hand them to WorldwideIn, which does the judging.
// A clean screen gives an empty list, and a failure prints each offending object's name with its
// text.
class ChineseEdition : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        PlayerData d = PlayerData::NewFile();
        // The save is written before the scene loads, so that the home screen is built for level
        // 11.
        d.bestLevelEver = 11;
        ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
        // The edition is chosen before the scenes are registered and loaded, so their texts are
        // made in its words.
        content::SetChineseEdition(true);
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        ASSERT_TRUE(RunUntil([&] { return world().Find("CanvasCover/PanelProtectionLag") == nullptr; }, 600));
    }
    void TearDown() override {
        // The setting outlasts the world, so it is put back or later tests in the same process
        // would run in Chinese.
        content::SetChineseEdition(false);
        AppRun::TearDown();
    }
    // The shown texts under `root` that still carry worldwide words.
    std::vector<std::string> Worldwide(const char* root) {
        SceneObject* o = world().Find(root);
        // A missing root counts as a finding; an empty list here would let a mistyped path pass.
        if (!o) return {std::string("(no ") + root + ")"};
        return WorldwideIn(o->GetComponentsInChildren<Text>());
    }
    // The same for every text of a screen built under `root`, shown or not yet shown.
    std::vector<std::string> WorldwideInAll(const char* root) {
        std::vector<Text*> texts;
        for (Text* t : world().FindObjectsOfType<Text>(true)) {
            // Climbs to the topmost parent and compares its name, so root must be a top-level
            // object's name here, not a path as in Worldwide.
            const Transform* top = &t->transform();
            while (top->parent()) top = top->parent();
            if (top->gameObject()->name == root) texts.push_back(t);
        }
        if (texts.empty()) return {std::string("(no ") + root + ")"};
        return WorldwideIn(texts);
    }
    // A text is worldwide when two ASCII letters stand side by side once the short codes are cut
    // out. "TA 5" becomes " 5" and passes, "x2" has a lone letter and passes, while "BUY" is
    // reported at its B and U. Each text is listed at most once.
    std::vector<std::string> WorldwideIn(const std::vector<Text*>& texts) {
        std::vector<std::string> out;
        for (Text* t : texts) {
            if (LevelText::IsTitle(t->text)) continue;  // the same in both editions
            std::string s = t->text;
            for (const char* code : {"A/B", "TA"})
                for (size_t at; (at = s.find(code)) != std::string::npos;) s.erase(at, std::string(code).size());
            // Written as i + 1 < size so that an empty text ends the loop at once; size - 1 would
            // wrap around. The casts keep the bytes of Chinese characters from reaching isalpha as
            // negative values.
            for (size_t i = 0; i + 1 < s.size(); ++i)
                if (std::isalpha(static_cast<unsigned char>(s[i])) && std::isalpha(static_cast<unsigned char>(s[i + 1]))) {
                    out.push_back(t->gameObject()->name + ": " + t->text);
                    break;
                }
        }
        return out;
    }
    std::string top() { return GameStateController::instance()->topState()->GetName(); }
};

using Found = std::vector<std::string>;

}  // namespace

TEST_F(ChineseEdition, ShopsMissionsChestAndOffersSpeakChinese) {
    for (const char* button : {"PuckShopButton", "DailyMissionButton", "DailyRewardButton", "NoAdsButton"})
        EXPECT_EQ(Worldwide((std::string("CanvasMenu/") + button).c_str()), Found()) << button;

    ASSERT_TRUE(ClickByPath("CanvasMenu/SkinShopButton"));
    // Picking an item brings up the buy panel, so its words are read along with the shop's; it is
    // closed again before the shop is left.
    ASSERT_TRUE(ClickByPath("CanvasSkinShop/Buttons/Item_3"));
    RunFrames(1);
    EXPECT_EQ(Worldwide("CanvasSkinShop"), Found());
    ASSERT_TRUE(ClickByPath("CanvasSkinShop/PanelBuy/CloseButton"));
    ASSERT_TRUE(ClickByPath("CanvasSkinShop/BackButton"));

    ASSERT_TRUE(ClickByPath("CanvasMenu/PuckShopButton"));
    RunFrames(1);
    EXPECT_EQ(Worldwide("CanvasPuckShop"), Found());
    ASSERT_TRUE(ClickByPath("CanvasPuckShop/BackButton"));

    ASSERT_TRUE(ClickByPath("CanvasMenu/DailyMissionButton"));
    RunFrames(1);
    EXPECT_EQ(Worldwide("CanvasDailyMissions"), Found());
    ASSERT_TRUE(ClickByPath("CanvasDailyMissions/Panel/BackButton"));

    // The chest popup is entered through the controller, without a button, and left the same way
    // so that the next tap finds the home screen.
    GameStateController::instance()->SwitchState("TreasurePopup");
    RunFrames(1);
    EXPECT_EQ(Worldwide("CanvasTreasurePopup"), Found());
    GameStateController::instance()->SwitchState("Menu");

    ASSERT_TRUE(ClickByPath("CanvasMenu/OfferShopButton"));
    RunSeconds(0.5);
    EXPECT_EQ(Worldwide("CanvasOfferShop"), Found());
}

TEST_F(ChineseEdition, TheRunsPopupsAndTheSettingsSpeakChinese) {
    // These screens are not opened here, so their texts are read whether shown or not.
    for (const char* root : {"CanvasGame", "CanvasTimeAttackPopUp", "CanvasSettings"})
        EXPECT_EQ(WorldwideInAll(root), Found()) << root;
    const PercentageSuccess* grading = FindObjectOfType<PercentageSuccess>(true);
    ASSERT_NE(grading, nullptr);
    // The praise words are kept in lists, not in Text objects, so the scan above cannot see them.
    // Only the first byte of each is tested.
    for (const auto* words : {&grading->congratulationTextsCouldBeBetter, &grading->congratulationTextsGood,
                              &grading->congratulationTextsExcellent, &grading->congratulationTextsPerfect})
        for (const std::string& w : *words) EXPECT_FALSE(std::isalpha(static_cast<unsigned char>(w[0]))) << w;
}

#if SLIDESTACK_DEBUG_KEYS
TEST_F(ChineseEdition, TheDeveloperMenuSpeaksChinese) {
    // The developer menu opens after five taps on this button.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(ClickByPath("CanvasMenu/ButtonResetAll"));
    ASSERT_EQ(top(), "Cheat");
    EXPECT_EQ(Worldwide("CanvasCheat"), Found());
    ASSERT_TRUE(ClickByPath("CanvasCheat/MoreButton"));
    // Page two is read again after its button is tapped, since the first reading takes in only the
    // texts shown then.
    EXPECT_EQ(Worldwide("CanvasCheat/PageTwo"), Found());
    // What the tools say they did.
    ASSERT_TRUE(ClickByPath("CanvasCheat/PageTwo/LogsButton"));
    // Using a tool writes new texts on the page and in the log, so both are read after it.
    ASSERT_TRUE(ClickByPath("CanvasCheat/PageTwo/CHEST1"));
    EXPECT_EQ(Worldwide("CanvasCheat/PageTwo"), Found());
    EXPECT_EQ(Worldwide("CanvasLogUi"), Found());
    ASSERT_TRUE(ClickByPath("CanvasCheat/PageTwo/LogsButton"));
}
#endif
