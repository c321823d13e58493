// The screens' skin: a panel is a card framed inside its own rectangle (its rim on the rectangle,
// its face within, its shadow below), while backdrops, see-through and small images stay flat;
// titles are set in the bold rounded display face and other texts in the text face.
#ifdef SLIDESTACK_HAS_WINDOW  // the presentation back end is built with the window
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/render/Fonts.h"
#include "app/render/TextCache.h"
#include "app/render/UiDrawer.h"
#include "harness/AppRun.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

class UiSkin : public AppRun {
protected:
    RectTransform* Box(const char* name, glm::vec2 min, glm::vec2 max) {
        if (!canvas) {
            SceneObject* c = world().CreateObject("Canvas");
            c->AddComponent<RectTransform>();
            c->AddComponent<Canvas>();
            canvas = &c->transform;
        }
        auto* rt = world().CreateObject(name, canvas)->AddComponent<RectTransform>();
        rt->anchorMin = min;
        rt->anchorMax = max;
        rt->sizeDelta = glm::vec2(0);
        return rt;
    }
    // Drawn at 540 x 960: half a pixel per canvas unit, y from the top.
    void Draw() {
        ui.Begin(CanvasViewport::Fit(540, 960));
        ui.CollectCanvases();
    }
    struct Box2 {
        glm::vec2 min{1e9f}, max{-1e9f};
        int vertices = 0;
    };
    // The pixel box of the triangles drawn in one colour.
    Box2 Drawn(const glm::vec4& color) const {
        Box2 b;
        for (const UiVertex& v : ui.vertices)
            if (glm::length(v.color - color) < 1e-4f) {
                b.min = glm::min(b.min, v.pos);
                b.max = glm::max(b.max, v.pos);
                ++b.vertices;
            }
        return b;
    }
    Transform* canvas = nullptr;
    std::vector<std::pair<std::string, bool>> asked;  // each text rasterized, and whether as a title
    TextCache texts{[this](const TextKey& k) {
                        asked.emplace_back(std::string(k.text), k.display);
                        return TextTexture{1, 10, 10};
                    },
                    [](unsigned) {}};
    SpriteTextures sprites;  // no textures made: the shapes are read from the triangles
    UiDrawer ui{texts, sprites};
};

TEST_F(UiSkin, APanelsRimIsItsRectangleItsFaceLiesWithinAndItsShadowFallsBelow) {
    const glm::vec4 blue(0.2f, 0.3f, 0.8f, 1);
    Box("Panel", {0.25f, 0.25f}, {0.75f, 0.5f})->gameObject()->AddComponent<Image>()->color = Color(blue.r, blue.g, blue.b, blue.a);
    Draw();
    const glm::vec2 rectMin(135, 480), rectMax(405, 720);  // the panel's rectangle in pixels
    const Box2 rim = Drawn(glm::vec4(glm::vec3(blue) * 0.72f, 1));
    ASSERT_GT(rim.vertices, 0) << "a panel has a rim";
    EXPECT_NEAR(glm::length(rim.min - rectMin) + glm::length(rim.max - rectMax), 0, 0.01f) << "the rim is the rectangle";
    const Box2 face = Drawn(blue);
    ASSERT_GT(face.vertices, 0);
    EXPECT_GT(face.min.x, rim.min.x);
    EXPECT_GT(face.min.y, rim.min.y);
    EXPECT_LT(face.max.x, rim.max.x);
    EXPECT_LT(face.max.y, rim.max.y);
    const Box2 shadow = Drawn({0, 0, 0, 0.28f});
    ASSERT_GT(shadow.vertices, 0);
    EXPECT_GT(shadow.max.y, rim.max.y) << "the shadow falls below the card";
    EXPECT_GE(shadow.min.y, rim.min.y) << "and not above it";
    const Box2 sheen = Drawn({1, 1, 1, 0.07f});
    ASSERT_GT(sheen.vertices, 0);
    EXPECT_GE(sheen.min.x, face.min.x);
    EXPECT_LE(sheen.max.x, face.max.x);
    EXPECT_GE(sheen.min.y, face.min.y);
    EXPECT_LT(sheen.max.y, (face.min.y + face.max.y) * 0.5f) << "the sheen lights the face's upper part";
}

TEST_F(UiSkin, BackdropsSeeThroughAndSmallImagesStayFlat) {
    struct Case {
        const char* name;
        glm::vec2 min, max;
        Color color;
        bool takesTaps = false;  // a backdrop whose tap closes its screen is no button to look at
    } cases[] = {
        {"Backdrop", {0, 0}, {1, 1}, Color(0.1f, 0.1f, 0.1f, 1)},
        {"TappedBackdrop", {0, 0}, {1, 1}, Color(0, 0, 0, 0.92f), true},
        {"Veil", {0.2f, 0.2f}, {0.8f, 0.8f}, Color(0, 0, 0, 0.6f)},
        {"Chip", {0.5f, 0.5f}, {0.55f, 0.52f}, Color(1, 0.5f, 0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = Box(c.name, c.min, c.max);
        rt->gameObject()->AddComponent<Image>()->color = c.color;
        if (c.takesTaps) rt->gameObject()->AddComponent<Button>();
        Draw();
        EXPECT_EQ(ui.vertices.size(), 6u) << "one flat quad";
        EXPECT_EQ(Drawn(c.color.vec()).vertices, 6);
        world().Destroy(rt->gameObject());
        RunFrames(1);
    }
}

// A title the size of one takes the display face, a line of text the text face; and the display
// face is truly another face (a title in the text face would measure as a text does).
TEST_F(UiSkin, TitlesTakeTheDisplayFaceAndTextsTheTextFace) {
    auto Label = [&](const char* words, float size, float y) {
        auto* t = Box(words, {0, y}, {1, y + 0.1f})->gameObject()->AddComponent<Text>();
        t->text = words;
        t->fontSize = size;
    };
    Label("LEVEL COMPLETED", Fonts::kDisplayFrom + 8, 0.8f);
    Label("TAP TO CONTINUE", Fonts::kDisplayFrom - 18, 0.2f);
    Draw();
    const std::map<std::string, bool> face(asked.begin(), asked.end());
    ASSERT_EQ(face.size(), 2u);
    EXPECT_TRUE(face.at("LEVEL COMPLETED"));
    EXPECT_FALSE(face.at("TAP TO CONTINUE"));

    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "chinese" : "worldwide");
        Fonts fonts;
        std::string why;
        ASSERT_TRUE(fonts.Open(chinese, why)) << why;
        const std::string words = chinese ? "关卡完成" : "LEVEL COMPLETED";
        int titleWidth = 0, textWidth = 0, h = 0;
        fonts.Measure({words, 40, 0, 1, true}, titleWidth, h);
        fonts.Measure({words, 40, 0, 1, false}, textWidth, h);
        EXPECT_GT(titleWidth, 0);
        EXPECT_NE(titleWidth, textWidth) << "titles drawn in the text face";
    }
}

}  // namespace
#endif
