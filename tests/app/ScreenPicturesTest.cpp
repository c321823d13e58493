// What the missions, shops and reward screens draw: a progress bar filled by its share, one icon
// per reward kind that a player tells apart, and the shop items' pictures: each cell the item's
// model rendered, its drawn picture where no model picture can be had.
#ifdef SLIDESTACK_HAS_WINDOW  // the presentation back end is built with the window
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/render/Sprites.h"
#include "app/render/TextCache.h"
#include "app/render/UiDrawer.h"
#include "content/Content.h"
#include "flow/PlayerData.h"
#include "harness/AppRun.h"
#include "harness/UiDriver.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "retention/MissionManager.h"
#include "screens/GameIcons.h"
#include "screens/IconNames.h"

namespace {

// Textures are kept as their texels, so the test sees what would be drawn.
struct TexelStore {
    std::map<unsigned, std::vector<uint8_t>> texels;
    unsigned next = 1;
    SpriteTextures Textures() {
        return SpriteTextures(
            [this](int w, int h, const void* rgba) {
                const auto* p = static_cast<const uint8_t*>(rgba);
                texels[next] = std::vector<uint8_t>(p, p + static_cast<size_t>(w * h) * 4);
                return next++;
            },
            [](unsigned) {});
    }
};

class ScreenPictures : public AppRun {
protected:
    void LoadGame(int level) {
        PlayerData d = PlayerData::NewFile();
        d.bestLevelEver = level;
        ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        ASSERT_TRUE(RunUntil([&] { return world().Find("CanvasCover/PanelProtectionLag") == nullptr; }, 600));
    }
    // Drawn at 540 x 960: half a pixel per canvas unit.
    void Draw() {
        ui.Begin(CanvasViewport::Fit(540, 960));
        ui.CollectCanvases();
    }
    TexelStore store;
    SpriteTextures sprites = store.Textures();
    TextCache texts{[](const TextKey&) { return TextTexture{}; }, [](unsigned) {}};
    UiDrawer ui{texts, sprites};
};

}  // namespace

TEST_F(ScreenPictures, AMissionAtOneThirdDrawsAThirdFullBar) {
    LoadGame(11);
    MissionManager* missions = FindObjectOfType<MissionManager>();
    ASSERT_TRUE(missions && missions->missionsSelected.size() == 3u);
    Mission& first = *missions->missionsSelected[0];
    first.numberOfItemsToCollect = 3;
    first.currentMissionVariable = 1;
    ASSERT_TRUE(ClickByPath("CanvasMenu/DailyMissionButton"));
    RunFrames(1);
    Draw();

    const Rect bar = world().Find("CanvasDailyMissions/Panel/MissionPanel0/Slider")->GetComponent<RectTransform>()->CanvasRect();
    const glm::vec4 fill(0.3f, 0.8f, 0.4f, 1);
    float lo = 1e9f, hi = -1e9f;
    for (const UiVertex& v : ui.vertices) {
        if (glm::distance(v.color, fill) > 1e-3f) continue;
        if (v.pos.y < (1920 - bar.max.y) * 0.5f - 1 || v.pos.y > (1920 - bar.min.y) * 0.5f + 1) continue;
        lo = std::min(lo, v.pos.x);
        hi = std::max(hi, v.pos.x);
    }
    ASSERT_LT(lo, hi) << "no fill drawn in the first mission's bar";
    EXPECT_NEAR(lo, bar.min.x * 0.5f, 0.5f);
    EXPECT_NEAR(hi - lo, bar.size().x * 0.5f / 3, 0.5f);
}

// Coins, diamonds, keys and pucks: each kind its own shape and colour, on every screen the same.
TEST_F(ScreenPictures, EachRewardKindHasAnIconOfItsOwn) {
    LoadGame(11);
    ASSERT_TRUE(GameIcons::instance);
    const RewardType kinds[] = {RewardType::coins, RewardType::diamonds, RewardType::keys, RewardType::extraPucks};
    // Shapes as their alpha bytes in a string: a set of byte vectors trips a false stringop-overread
    // warning of the optimiser in release builds.
    std::set<std::string> shapes;
    std::set<std::vector<float>> tints;
    for (RewardType k : kinds) {
        const SpriteLook look = LookOfSprite(GameIcons::instance->GetRewardIcon(k));
        const unsigned tex = sprites.Get(look.shape);
        ASSERT_NE(tex, 0u);
        std::vector<uint8_t> alpha;
        const std::vector<uint8_t>& t = store.texels[tex];
        int covered = 0;
        for (size_t i = 3; i < t.size(); i += 4) {
            alpha.push_back(t[i]);
            covered += t[i] > 128;
        }
        EXPECT_GT(covered, static_cast<int>(alpha.size()) / 8) << "a blank icon";
        EXPECT_LT(covered, static_cast<int>(alpha.size()) * 7 / 8) << "a square, not a shape";
        shapes.insert(std::string(alpha.begin(), alpha.end()));
        tints.insert({look.tint.r, look.tint.g, look.tint.b});
    }
    EXPECT_EQ(shapes.size(), std::size(kinds));
    EXPECT_EQ(tints.size(), std::size(kinds));

    // The missions screen shows its rewards with the icon table's sprites.
    ASSERT_TRUE(ClickByPath("CanvasMenu/DailyMissionButton"));
    RunFrames(1);
    const std::set<std::string> icons = {icon::coin, icon::diamond, icon::key};
    for (const char* tile : {"Tile0", "Tile1", "Tile2"}) {
        SceneObject* o = world().Find(std::string("CanvasDailyMissions/Panel/BigPrizeRewardPanel/") + tile + "/Icon");
        ASSERT_NE(o, nullptr) << tile;
        EXPECT_TRUE(icons.count(o->GetComponent<Image>()->sprite)) << tile;
    }
}

TEST_F(ScreenPictures, EachShopCellShowsItsItemsModelOrItsDrawnPictureWithoutOne) {
    LoadGame(11);
    ASSERT_TRUE(ClickByPath("CanvasMenu/SkinShopButton"));
    RunFrames(2);
    // Without model pictures: every skin is asked for, in its colour, and the drawn stand-ins show.
    std::map<std::string, glm::vec3> asked;
    ui.modelPicture = [&](std::string_view model, glm::vec3 color) {
        asked[std::string(model)] = color;
        return 0u;
    };
    Draw();
    const size_t drawnVertices = ui.vertices.size();
    for (int i = 0; i < 34; ++i) EXPECT_TRUE(asked.count("Skin_" + std::to_string(i))) << i;
    EXPECT_NE(asked["Skin_1"], asked["Skin_2"]);
    // With them: one quad of its own texture per cell, in place of its drawn parts.
    std::set<unsigned> shown;
    ui.modelPicture = [&](std::string_view model, glm::vec3) {
        return model.starts_with("Skin_") ? 1000u + static_cast<unsigned>(std::stoi(std::string(model.substr(5)))) : 0u;
    };
    Draw();
    for (const UiDraw& d : ui.draws)
        if (d.texture >= 1000) shown.insert(d.texture);
    EXPECT_EQ(shown.size(), 34u);
    EXPECT_LT(ui.vertices.size(), drawnVertices);
}

// The buy window shows the pressed skin turning, to be seen all round; the cells keep theirs still.
TEST_F(ScreenPictures, TheBuyWindowsSkinTurnsWhileTheCellsStayStill) {
    LoadGame(11);
    ASSERT_TRUE(ClickByPath("CanvasMenu/SkinShopButton"));
    ASSERT_TRUE(ClickByPath("CanvasSkinShop/Buttons/Item_1"));
    RunFrames(2);
    std::set<std::string> still;
    std::map<std::string, float> turned;
    ui.modelPicture = [&](std::string_view model, glm::vec3) {
        still.insert(std::string(model));
        return 1u;
    };
    ui.turningPicture = [&](std::string_view model, glm::vec3, float turn) {
        turned[std::string(model)] = turn;
        return 2u;
    };
    Draw();
    ASSERT_EQ(turned.size(), 1u);
    ASSERT_TRUE(turned.count("Skin_1"));
    const float before = turned["Skin_1"];
    EXPECT_EQ(still.size(), 34u);  // every cell, the pressed one too
    RunSeconds(0.5);
    Draw();
    EXPECT_NEAR(turned["Skin_1"] - before, 20, 1.5f);  // 40 degrees a second
}

#endif
