// What the drawers collect from the world: the camera's view (east on the right), batches by shape
// and transparency, and the UI's triangles for fills, canvas groups, sort order and scroll clipping.
#ifdef SLIDESTACK_HAS_WINDOW  // the presentation back end is built with the window
#include <gtest/gtest.h>

#include <set>

#include "app/render/SceneDrawer.h"
#include "app/render/TextCache.h"
#include "app/render/UiDrawer.h"
#include "harness/AppRun.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

class SceneLists : public AppRun {
protected:
    MeshRenderer* Add(const char* name, PrimitiveType type, glm::vec3 at, Color c) {
        SceneObject* o = world().CreateObject(name);
        o->transform.SetPosition(at);
        auto* mr = o->AddComponent<MeshRenderer>();
        mr->primitive = type;
        mr->SetSharedMaterial(Material::Create(name, c));
        return mr;
    }
    SceneDrawer drawer;
};

TEST_F(SceneLists, CameraSeesEastOnTheRightAndBatchesByShape) {
    SceneObject* cam = world().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->fieldOfView = 40;
    Add("East", PrimitiveType::Cube, {2, 0, 10}, Color::red());
    Add("Glass", PrimitiveType::Cube, {0, 0, 10}, {1, 1, 1, 0.5f});
    Add("Ball", PrimitiveType::Sphere, {0, 1, 10}, Color::white());
    Add("Hidden", PrimitiveType::Cube, {0, 0, 10}, Color::white())->gameObject()->SetActive(false);

    drawer.Collect(0.5f);
    ASSERT_TRUE(drawer.hasCamera);
    const auto cube = static_cast<size_t>(PrimitiveShape::Cube), sphere = static_cast<size_t>(PrimitiveShape::Sphere);
    ASSERT_EQ(drawer.opaque[cube].size(), 1u);
    EXPECT_EQ(drawer.transparent[cube].size(), 1u);
    EXPECT_EQ(drawer.opaque[sphere].size(), 1u);
    EXPECT_EQ(drawer.instanceCount(), 3u);
    EXPECT_EQ(drawer.opaque[cube][0].color, glm::vec4(1, 0, 0, 1));

    const glm::vec4 clip = drawer.camera.projection * drawer.camera.view * glm::vec4(2, 0, 10, 1);
    EXPECT_GT(clip.x / clip.w, 0.1f);  // right of the middle
    EXPECT_GT(clip.w, 0);               // in front
    // The field of view sets the vertical scale: 1 / tan(20 degrees).
    EXPECT_NEAR(drawer.camera.projection[1][1], 1 / std::tan(glm::radians(20.0f)), 1e-4f);

    drawer.Collect(0.5f);  // a second frame refills, it does not add
    EXPECT_EQ(drawer.instanceCount(), 3u);
}

// A mesh that casts no shadow (a floor, a pit) is kept apart from the casters, which alone go into
// the shadow map; both are drawn.
TEST_F(SceneLists, MeshesThatCastNoShadowAreKeptApart) {
    world().CreateObject("Main Camera")->AddComponent<Camera>();
    Add("Wall", PrimitiveType::Cube, {0, 0, 10}, Color::white());
    Add("Floor", PrimitiveType::Cube, {0, -1, 10}, Color::white())->castShadows = false;
    drawer.Collect(0.5f);
    const auto cube = static_cast<size_t>(PrimitiveShape::Cube);
    ASSERT_EQ(drawer.opaque[cube].size(), 1u);
    ASSERT_EQ(drawer.uncast[cube].size(), 1u);
    EXPECT_EQ(drawer.uncast[cube][0].model[3].y, -1.0f);
    EXPECT_EQ(drawer.instanceCount(), 2u);
}

// What the renderer leaves out of a view: only spheres wholly past one side of it (they would be
// clipped away); one that reaches in by a little is kept.
TEST_F(SceneLists, ViewsKeepWhatReachesIntoThem) {
    SceneObject* cam = world().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->fieldOfView = 40;
    drawer.Collect(0.5f);
    const Frustum view(drawer.camera.projection * drawer.camera.view);
    struct Case {
        glm::vec3 center;
        float radius;
        bool kept;
    } cases[] = {
        {{0, 0, 10}, 0.5f, true},      // ahead
        {{0, 0, -10}, 0.5f, false},    // behind the camera
        {{20, 0, 10}, 0.5f, false},    // far past the right side
        {{-20, 0, 10}, 0.5f, false},   // far past the left side
        {{0, 20, 10}, 0.5f, false},    // above
        {{0, 20, 10}, 17.0f, true},    // above, but big enough to reach in
        {{0, 0, 5000}, 0.5f, false},   // past the far plane
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.Touches(c.center, c.radius), c.kept) << c.center.x << " " << c.center.y << " " << c.center.z;
}

TEST(SoftwareRenderer, NamesOfCpuRasterizers) {
    const std::pair<const char*, bool> names[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true}, {"softpipe", true}, {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620", false}, {"AMD Radeon RX 6600 (radeonsi, navi23)", false}, {"", false}};
    for (const auto& [name, software] : names) EXPECT_EQ(GlRenderer::IsSoftware(name), software) << name;
}

class UiLists : public AppRun {
protected:
    RectTransform* Box(const char* name, Transform* parent, glm::vec2 min, glm::vec2 max) {
        SceneObject* o = world().CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = min;
        rt->anchorMax = max;
        rt->sizeDelta = glm::vec2(0);
        return rt;
    }
    Transform* NewCanvas(const char* name, int order) {
        SceneObject* c = world().CreateObject(name);
        c->AddComponent<RectTransform>();
        c->AddComponent<Canvas>()->sortingOrder = order;
        return &c->transform;
    }
    Image* AddImage(RectTransform* rt, Color c) {
        auto* img = rt->gameObject()->AddComponent<Image>();
        img->color = c;
        return img;
    }
    // Drawn at 540 x 960: half a pixel per canvas unit.
    void Draw() {
        ui.Begin(CanvasViewport::Fit(540, 960));
        ui.CollectCanvases();
    }
    glm::vec2 MinPos(int draw) const {
        glm::vec2 m(1e9f);
        const UiDraw& d = ui.draws[static_cast<size_t>(draw)];
        for (int i = d.first; i < d.first + d.count; ++i) m = glm::min(m, ui.vertices[static_cast<size_t>(i)].pos);
        return m;
    }
    glm::vec2 MaxPos(int draw) const {
        glm::vec2 m(-1e9f);
        const UiDraw& d = ui.draws[static_cast<size_t>(draw)];
        for (int i = d.first; i < d.first + d.count; ++i) m = glm::max(m, ui.vertices[static_cast<size_t>(i)].pos);
        return m;
    }
    TextCache texts{[](const TextKey&) { return TextTexture{}; }, [](unsigned) {}};
    SpriteTextures sprites;  // flat images only: no texture is made
    UiDrawer ui{texts, sprites};
};

TEST_F(UiLists, FillsCoverTheirShare) {
    Transform* canvas = NewCanvas("Canvas", 0);
    Image* h = AddImage(Box("H", canvas, {0, 0.5f}, {1, 1}), Color::red());
    h->type = Image::Type::Filled;
    h->fillMethod = Image::FillMethod::Horizontal;
    h->SetFillAmount(0.25f);
    Draw();
    ASSERT_EQ(ui.vertices.size(), 6u);
    EXPECT_EQ(MinPos(0), glm::vec2(0, 0));
    EXPECT_EQ(MaxPos(0), glm::vec2(135, 480));  // a quarter of the width, the top half

    h->fillMethod = Image::FillMethod::Vertical;
    Draw();
    EXPECT_EQ(MinPos(0), glm::vec2(0, 360));  // the bottom quarter of the top half
    EXPECT_EQ(MaxPos(0), glm::vec2(540, 480));
    float vMin = 1;
    for (const UiVertex& v : ui.vertices) vMin = std::min(vMin, v.uv.y);
    EXPECT_FLOAT_EQ(vMin, 0.75f);

    h->SetFillAmount(0);
    Draw();
    EXPECT_TRUE(ui.vertices.empty());
}

TEST_F(UiLists, GroupsFadeOrdersStackAndScrollViewsClip) {
    Transform* top = NewCanvas("Top", 5);
    Transform* bottom = NewCanvas("Bottom", 0);
    AddImage(Box("Over", top, {0, 0}, {1, 1}), Color::red());
    RectTransform* faded = Box("Faded", bottom, {0, 0}, {0.5f, 0.5f});
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    AddImage(faded, Color::white());
    RectTransform* view = Box("View", bottom, {0.5f, 0.5f}, {1, 1});
    RectTransform* content = Box("Content", &view->transform(), {0, 0}, {1, 1});
    AddImage(content, Color::blue());
    auto* sr = view->gameObject()->AddComponent<ScrollRect>();
    sr->content.Reset(content);
    sr->viewport.Reset(view);

    Draw();
    ASSERT_GE(ui.draws.size(), 3u);
    EXPECT_FLOAT_EQ(ui.vertices[static_cast<size_t>(ui.draws[0].first)].color.a, 0.5f);  // the faded image
    for (size_t i = 1; i + 1 < ui.draws.size(); ++i) {  // the content (a panel's runs), cut to the view
        EXPECT_TRUE(ui.draws[i].clip) << i;
        EXPECT_EQ(ui.draws[i].scissor, glm::ivec4(270, 0, 270, 480)) << i;
    }
    const UiDraw& onTop = ui.draws.back();  // the higher sort order comes last, on top
    EXPECT_FALSE(onTop.clip);
    EXPECT_EQ(ui.vertices[static_cast<size_t>(onTop.first)].color, glm::vec4(1, 0, 0, 1));
}
// A world text grows smoothly as the camera nears it: it is rasterised at a few stepped sizes,
// never larger than the drawer's cap, and stretched to the size asked each frame.
TEST(WorldTextSizes, FewTexturesNoneHugeEachDrawnAtItsSize) {
    std::set<int> sizes;
    int made = 0;
    TextCache texts{[&](const TextKey& k) {
                        sizes.insert(k.pixelSize);
                        return TextTexture{static_cast<unsigned>(++made), 5 * k.pixelSize, k.pixelSize};
                    },
                    [](unsigned) {}};
    SpriteTextures sprites;
    UiDrawer ui{texts, sprites};
    for (float font = 4; font < 2000; font *= 1.01f) {  // canvas units; half a pixel each at 540 x 960
        ui.Begin(CanvasViewport::Fit(540, 960));
        ui.AddScaledText({{500, 900}, {580, 1020}}, "1.5x", font, {1, 1, 1, 1});
        ASSERT_EQ(ui.vertices.size(), 6u) << font;
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const UiVertex& v : ui.vertices) lo = glm::min(lo, v.pos), hi = glm::max(hi, v.pos);
        EXPECT_NEAR(hi.y - lo.y, font * 0.5f, font * 0.5f * 0.01f) << font;  // the asked height
        EXPECT_NEAR((hi.x + lo.x) * 0.5f, 270, 0.5f);                          // centred on its place
    }
    EXPECT_LE(*sizes.rbegin(), UiDrawer::kLargestScaledText);
    EXPECT_LT(made, 60);  // about 690 frames of growth
}

#endif
