// World texts (the final line's multipliers, the praise over a perfect end) stand in the scene:
// what is in front of one hides it, and the screens are drawn over it.
#ifdef SLIDESTACK_HAS_WINDOW  // the presentation back end is built with the window
#include <gtest/gtest.h>

#include <vector>

#include "app/render/Presenter.h"
#include "app/window/OffscreenContext.h"
#include "harness/AppRun.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

class WorldTextDepth : public AppRun {
protected:
    // The green of the text's pixels, in a column band of the picture [x0, x1) and a row band [y0, y1).
    int Green(const std::vector<uint8_t>& px, int x0, int x1, int y0, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint8_t* p = &px[static_cast<size_t>((y * kSize + x) * 4)];
                n += p[1] > 160 && p[0] < 90 && p[2] < 90;
            }
        return n;
    }
    static constexpr int kSize = 256;
};

TEST_F(WorldTextDepth, ABlockInFrontHidesItsPartAndTheScreensLieOverIt) {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler driverAllocations;  // the OpenGL driver's own, not the game's
#endif
    OffscreenContext context;
    std::string why;
    ASSERT_TRUE(context.Open(kSize, kSize, why)) << why;
    SceneObject* cam = world().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->fieldOfView = 40;
    // A wide green word ten units ahead, about a quarter of the picture tall.
    SceneObject* label = world().CreateObject("Label");
    label->transform.SetPosition({0, 0, 10});
    auto* text = label->AddComponent<TextMesh>();
    text->text = "MMMMMMMM";
    text->fontSize = 20;
    text->characterSize = 0.5f;
    text->color = Color(0, 1, 0, 1);

    Presenter presenter;
    ASSERT_TRUE(presenter.Init(false, why)) << why;
    const int mid = kSize / 2, band = kSize / 12;
    auto Draw = [&] {
        presenter.Draw(kSize, kSize, nullptr);
        presenter.Draw(kSize, kSize, nullptr);  // a text's texture is made on its first frame
        return context.ReadPixels();
    };
    const std::vector<uint8_t> open = Draw();
    ASSERT_GT(Green(open, mid - 60, mid - 10, mid - band, mid + band), 20) << "the word is drawn";
    ASSERT_GT(Green(open, mid + 10, mid + 60, mid - band, mid + band), 20);

    // A red block halfway to the word covers the left half of the picture; one behind it hides nothing.
    auto Block = [&](const char* name, glm::vec3 at) {
        SceneObject* o = world().CreateObject(name);
        o->transform.SetPosition(at);
        o->transform.SetLocalScale({4, 6, 1});
        auto* r = o->AddComponent<MeshRenderer>();
        r->primitive = PrimitiveType::Cube;
        r->SetSharedMaterial(Material::Create(name, Color(0.9f, 0.1f, 0.1f)));
    };
    Block("Near", {-2.05f, 0, 5});
    Block("Behind", {2.05f, 0, 20});
    const std::vector<uint8_t> hidden = Draw();
    EXPECT_EQ(Green(hidden, mid - 60, mid - 10, mid - band, mid + band), 0) << "seen through the block";
    EXPECT_GT(Green(hidden, mid + 10, mid + 60, mid - band, mid + band), 20) << "hidden by what is behind it";

    // A screen's panel over the right half of the picture is drawn over the word.
    SceneObject* canvas = world().CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    SceneObject* panel = world().CreateObject("Panel", &canvas->transform);
    auto* rt = panel->AddComponent<RectTransform>();
    rt->anchorMin = {0.5f, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = glm::vec2(0);
    panel->AddComponent<Image>()->color = Color(0.1f, 0.1f, 0.8f);
    const std::vector<uint8_t> covered = Draw();
    EXPECT_EQ(Green(covered, mid + 10, mid + 60, mid - band, mid + band), 0) << "drawn over the screens";
}

}  // namespace
#endif
