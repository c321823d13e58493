// What the UI pass puts on the screen, pixel for pixel: a text's texture kept to its inked part lands
// where the whole laid-out text would have (for each alignment, and for a world text stretched to its
// size), and a panel drawn as a flat inside within a textured rim looks as its whole nine-slice
// texture would.
#ifdef SLIDESTACK_HAS_WINDOW  // the presentation back end is built with the window
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/render/Fonts.h"
#include "app/render/GlRenderer.h"
#include "app/render/Sprites.h"
#include "app/render/TextCache.h"
#include "app/render/UiDrawer.h"
#include "app/window/OffscreenContext.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr int kWidth = 270, kHeight = 480;  // half a phone's screen: a quarter pixel a canvas unit

struct Difference {
    int largest = 0;  // of a channel
    int pixels = 0;
};

Difference Compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    Difference d;
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
        int most = 0;
        for (size_t c = 0; c < 4; ++c) most = std::max(most, std::abs(a[i + c] - b[i + c]));
        d.largest = std::max(d.largest, most);
        d.pixels += most > 0;
    }
    return d;
}

class UiPixels : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(context.Open(kWidth, kHeight, why)) << why;
        ASSERT_TRUE(gl.Init());
    }
    // The picture of what `fill` gives the drawer, over a dark background.
    std::vector<uint8_t> Draw(UiDrawer& ui, const std::function<void(UiDrawer&)>& fill) {
        ui.Begin(CanvasViewport::Fit(kWidth, kHeight));
        fill(ui);
        return Present(ui.vertices, ui.draws);
    }
    std::vector<uint8_t> Present(const std::vector<UiVertex>& vertices, const std::vector<UiDraw>& draws) {
        CameraView camera;
        camera.clearColor = {0.15f, 0.2f, 0.3f, 1};
        gl.BeginFrame(kWidth, kHeight, camera);
        gl.DrawUi(vertices, draws);
        return context.ReadPixels();
    }

#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler driverAllocations;  // the OpenGL driver's own, not the game's
#endif
    OffscreenContext context;
    GlRenderer gl;
    std::string why;
};

TEST_F(UiPixels, ATextKeptToItsInkLandsWhereTheWholeTextWould) {
    // A laid-out text of 40 x 18 pixels with ink in one part of it: shaded texels of every alpha,
    // blank ones black (the linear filter of a stretched text mixes them in at its edges).
    constexpr int kW = 40, kH = 18;
    struct Ink {
        const char* name;
        int x0, y0, x1, y1;  // inked texels, inclusive
    };
    const Ink inks[] = {{"inside", 9, 4, 25, 12}, {"at the top left", 0, 0, 10, 6}, {"at the bottom right", 30, 11, 39, 17}};
    for (const Ink& ink : inks) {
        std::vector<uint8_t> px(kW * kH * 4, 0);
        for (int y = ink.y0; y <= ink.y1; ++y)
            for (int x = ink.x0; x <= ink.x1; ++x) {
                uint8_t* t = &px[static_cast<size_t>((y * kW + x) * 4)];
                t[0] = 255;
                t[1] = static_cast<uint8_t>(90 + x * 4);
                t[2] = static_cast<uint8_t>(40 + y * 9);
                t[3] = static_cast<uint8_t>(30 + (x * 53 + y * 29) % 226);
            }
        TextCache whole{[&](const TextKey&) { return TextTexture{GlRenderer::CreateTexture(kW, kH, px.data()), kW, kH}; },
                        GlRenderer::DeleteTexture};
        TextCache inked{[&](const TextKey&) { return Fonts::ToTexture(px.data(), kW, kH, kW * 4); },
                        GlRenderer::DeleteTexture};
        const TextTexture& kept = inked.Get({"Ink", 1});
        EXPECT_LT(kept.inkWidth * kept.inkHeight, kW * kH / 2) << ink.name;
        SpriteTextures sprites;
        UiDrawer wholeUi{whole, sprites}, inkedUi{inked, sprites};
        const Rect box{{101, 703}, {903, 1102}};  // 200.5 x 99.75 pixels
        for (int a = 0; a < 9; ++a) {
            const auto alignment = static_cast<Text::Alignment>(a);
            auto text = [&](UiDrawer& ui) { ui.AddText(box, "Ink", 36, {1, 0.9f, 0.8f, 1}, alignment); };
            const std::vector<uint8_t> expected = Draw(wholeUi, text), shown = Draw(inkedUi, text);
            const Difference d = Compare(expected, shown);
            EXPECT_LE(d.largest, 1) << ink.name << ", alignment " << a << ": " << d.pixels << " pixels differ";
            EXPECT_GT(Compare(expected, Draw(wholeUi, [](UiDrawer&) {})).pixels, 50) << "no text drawn";
        }
        // A world text nearer than its largest size: stretched, at a place between pixels.
        auto world = [&](UiDrawer& ui) {
            ui.AddScaledText({{333.3f, 801.1f}, {340.9f, 811.7f}}, "Ink", 1250, {0.7f, 1, 0.9f, 0.8f});
        };
        const Difference d = Compare(Draw(wholeUi, world), Draw(inkedUi, world));
        EXPECT_LE(d.largest, 1) << ink.name << ", stretched: " << d.pixels << " pixels differ";
    }
}

TEST_F(UiPixels, APanelLooksAsItsWholeNineSliceTextureWouldDrawIt) {
    TextCache texts{[](const TextKey&) { return TextTexture{}; }, [](unsigned) {}};
    SpriteTextures sprites;
    UiDrawer ui{texts, sprites};
    const CanvasViewport vp = CanvasViewport::Fit(kWidth, kHeight);
    // The nine slices of the panel texture over the whole rectangle, in pixels.
    auto nineSlices = [&](const Rect& r, const glm::vec4& color) {
        const glm::vec2 a = vp.ToPixels({r.min.x, r.max.y}), b = vp.ToPixels({r.max.x, r.min.y});
        const float c = std::min({UiDrawer::kPanelCorner * vp.scale, (b.x - a.x) * 0.5f, (b.y - a.y) * 0.5f});
        const float u = static_cast<float>(SpriteTextures::kPanelCorner) / SpriteTextures::kPanelSize;
        const float xs[4] = {a.x, a.x + c, b.x - c, b.x}, ys[4] = {a.y, a.y + c, b.y - c, b.y};
        const float us[4] = {0, u, 1 - u, 1};
        std::vector<UiVertex> v;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const glm::vec2 p{xs[i], ys[j]}, q{xs[i + 1], ys[j + 1]}, s{us[i], us[j]}, t{us[i + 1], us[j + 1]};
                for (const UiVertex& corner : {UiVertex{p, s, color}, UiVertex{{q.x, p.y}, {t.x, s.y}, color},
                                               UiVertex{q, t, color}, UiVertex{p, s, color}, UiVertex{q, t, color},
                                               UiVertex{{p.x, q.y}, {s.x, t.y}, color}})
                    v.push_back(corner);
            }
        return v;
    };
    struct Case {
        const char* name;
        Rect rect;
        glm::vec4 color;
    };
    const Case cases[] = {
        {"a window", {{100, 600}, {980, 1400}}, {0.3f, 0.6f, 1, 1}},
        {"a faded window", {{100, 600}, {980, 1400}}, {0.9f, 0.5f, 0.2f, 0.45f}},
        {"a strip between pixels", {{37.3f, 401.7f}, {611.9f, 455.1f}}, {1, 1, 1, 1}},
        {"a thin faded bar", {{10, 10}, {70, 1300}}, {0.2f, 0.9f, 0.4f, 0.7f}},
        {"a button", {{403.5f, 1500.25f}, {677.75f, 1611.5f}}, {0.95f, 0.75f, 0.1f, 1}},
    };
    for (const Case& c : cases) {
        const std::vector<UiVertex> whole = nineSlices(c.rect, c.color);
        const std::vector<UiDraw> draw = {{sprites.Get(SpriteShape::Panel), 0, static_cast<int>(whole.size())}};
        const std::vector<uint8_t> expected = Present(whole, draw);
        const std::vector<uint8_t> shown = Draw(ui, [&](UiDrawer& d) { d.AddRect(c.rect, c.color, SpriteShape::Panel); });
        const Difference d = Compare(expected, shown);
        EXPECT_LE(d.largest, 1) << c.name << ": " << d.pixels << " pixels differ";
        EXPECT_GT(Compare(expected, Draw(ui, [](UiDrawer&) {})).pixels, 100) << c.name << " is not drawn";
    }
}

}  // namespace
#endif
