/*
 * Builds the whole scene in one pass: the world half places meshes, light and effects, and the UI
 * half hangs a tree of rectangles under one canvas. The helpers return what they made, so a
 * returned object serves as the parent of the next one and parents come before their children. No
 * pointer is kept here after the build; the objects live in the World, and later behaviour added
 * here sits in the Circler component and the button's listener.
 */
#include "app/DemoScene.h"

#include <cmath>
#include <string>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace demo {
namespace {

// Circles its object around the grid's centre.
class Circler : public Component {
public:
    float radius = 6;
    void Update() override {
        // The angle comes from the clock and not from a sum of frame steps, so the path does not
        // depend on the frame rate. At 1.5 radians a second a round takes about 4.2 seconds; a
        // radius of 6 around z = 12 keeps the object between z = 6 and z = 18.
        const float a = static_cast<float>(Time::time) * 1.5f;
        transform().SetPosition({radius * std::cos(a), 1.5f, 12 + radius * std::sin(a)});
    }
};

// Position and scale are local to `parent`; the ball and the hero pass null and so stand outside
// the grid's tree. The material is shared, not copied, among the pieces given it.
SceneObject* Primitive(const char* name, PrimitiveType type, const glm::vec3& pos, const glm::vec3& scale,
                       const std::shared_ptr<Material>& m, Transform* parent) {
    SceneObject* o = World::Get().CreateObject(name, parent);
    o->transform.SetLocalPosition(pos);
    o->transform.SetLocalScale(scale);
    auto* mr = o->AddComponent<MeshRenderer>();
    mr->primitive = type;
    mr->SetSharedMaterial(m);
    return o;
}

// Where both anchors are the same point, `size` is the rectangle's own size; where they lie apart,
// it is added to the span between them. So labels filling their parent pass 0, and the gauge's
// fill passes -12 to leave a 6 unit rim.
RectTransform* UiObject(const std::string& name, Transform* parent, const glm::vec2& anchorMin,
                        const glm::vec2& anchorMax, const glm::vec2& pos, const glm::vec2& size) {
    SceneObject* o = World::Get().CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

Image* AddImage(RectTransform* rt, const std::string& sprite, Color c) {
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->sprite = sprite;
    img->color = c;
    return img;
}

Text* AddText(RectTransform* rt, const std::string& s, float size, Color c) {
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->color = c;
    return t;
}

void BuildWorld(int primitives) {
    World& w = World::Get();
    SceneObject* cam = w.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    // From height 14, pitched 50 degrees down, the middle of the view meets the ground 14 / tan
    // 50, about 11.7, ahead: near z = 5.7, close to the hero and the ball.
    cam->transform.SetPosition({0, 14, -6});
    cam->transform.SetEulerAngles({50, 0, 0});
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 60;
    camera->backgroundColor = {0.55f, 0.78f, 0.95f, 1};

    SceneObject* sun = w.CreateObject("Directional Light");
    sun->transform.SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();

    const auto ground = Material::Create("Ground", {0.35f, 0.75f, 0.45f});
    const auto groundDark = Material::Create("GroundDark", {0.28f, 0.62f, 0.38f});
    const auto wall = Material::Create("Wall", {0.95f, 0.55f, 0.3f});
    const auto puck = Material::Create("Puck", {0.95f, 0.85f, 0.2f});
    const auto glass = Material::Create("Glass", {0.4f, 0.6f, 1.0f, 0.5f});
    SceneObject* grid = w.CreateObject("Grid");
    // Tiles, one wall in five, a puck stack on every seventh tile.
    const int side = std::max(1, static_cast<int>(std::sqrt(static_cast<float>(primitives) * 0.8f)));
    // Counts tiles, walls and pucks together; both loops stop at `primitives`, but the grid may
    // run out of cells first. For 100, side is 8, giving 3 columns by 24 rows: 72 tiles, 15 walls
    // and 8 pucks, 95 in all.
    int made = 0;
    for (int z = 0; z < side * 3 && made < primitives; ++z)
        for (int x = 0; x < side / 3 + 1 && made < primitives; ++x) {
            const glm::vec3 at(static_cast<float>(x) - static_cast<float>(side / 3) * 0.5f, 0, static_cast<float>(z));
            Primitive("Tile", PrimitiveType::Cube, at, {0.95f, 0.2f, 0.95f}, (x + z) % 2 ? ground : groundDark,
                      &grid->transform);
            ++made;
            // The tile just made may have used up the count, so it is tested again before anything
            // goes on top. A cell that fits both patterns, such as x = 0, z = 0, gets the wall,
            // never both.
            if ((x * 7 + z * 3) % 5 == 0 && made < primitives) {
                Primitive("Wall", PrimitiveType::Cube, at + glm::vec3(0, 0.6f, 0), {0.9f, 1, 0.9f}, wall, &grid->transform);
                ++made;
            } else if ((x + z * 5) % 7 == 0 && made < primitives) {
                Primitive("Puck", PrimitiveType::Cylinder, at + glm::vec3(0, 0.25f, 0), {0.7f, 0.08f, 0.7f}, puck,
                          &grid->transform);
                ++made;
            }
        }
    // From here on the objects come on top of the count, so even Build(0) has a ball, a hero and a
    // comet.
    Primitive("Ball", PrimitiveType::Sphere, {0, 1, 8}, glm::vec3(1.2f), glass, nullptr);
    Primitive("Hero", PrimitiveType::Capsule, {1.5f, 1, 6}, {0.8f, 0.8f, 0.8f},
              Material::Create("Hero", {0.9f, 0.3f, 0.5f}), nullptr);

    SceneObject* label = w.CreateObject("Label");
    label->transform.SetPosition({0, 2.2f, 8});
    auto* tm = label->AddComponent<TextMesh>();
    tm->text = "x5";
    tm->fontSize = 40;
    tm->characterSize = 0.2f;
    tm->color = {1, 1, 0.3f, 1};

    SceneObject* sparks = w.CreateObject("Sparks");
    sparks->transform.SetPosition({-1.5f, 0.5f, 6});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->startColor = {1, 0.8f, 0.2f, 1};

    SceneObject* comet = w.CreateObject("Comet");
    // The Circler moves this object, and both the trail and the head, a child at its local origin,
    // follow from that. At 9 units a second, a trail of one second spans about a quarter of the
    // circle.
    comet->AddComponent<Circler>();
    auto* trail = comet->AddComponent<TrailRenderer>();
    trail->time = 1;
    trail->startWidth = 0.4f;
    trail->endWidth = 0.05f;
    trail->startColor = {1, 1, 1, 0.9f};
    trail->endColor = {0.3f, 0.5f, 1, 0};
    Primitive("CometHead", PrimitiveType::Sphere, {0, 0, 0}, glm::vec3(0.4f), Material::Create("Comet"), &comet->transform);
}

void BuildUi() {
    World& w = World::Get();
    SceneObject* canvasObj = w.CreateObject("DemoCanvas");
    canvasObj->AddComponent<RectTransform>();
    canvasObj->AddComponent<Canvas>()->sortingOrder = 100;  // over the game's own canvases
    canvasObj->AddComponent<GraphicRaycaster>();
    Transform* root = &canvasObj->transform;

    RectTransform* bar = UiObject("TitleBar", root, {0, 1}, {1, 1}, {0, -90}, {0, 180});
    Image* barImage = AddImage(bar, "", {0.15f, 0.2f, 0.35f, 0.85f});
    AddText(UiObject("Title", &bar->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}), "Slidestack 3D", 72, Color::white());

    RectTransform* panel = UiObject("Panel", root, {0.5f, 0}, {0.5f, 0}, {0, 360}, {900, 520});
    AddImage(panel, "panel_main", {1, 1, 1, 0.92f});
    RectTransform* play = UiObject("PlayButton", &panel->transform(), {0.5f, 0}, {0.5f, 0}, {0, 110}, {520, 150});
    AddImage(play, "button_play", {0.2f, 0.75f, 0.35f, 1});
    AddText(UiObject("Label", &play->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}), "PLAY", 72, Color::white());
    auto* button = play->gameObject()->AddComponent<Button>();
    // The listener runs long after this function has returned, so it holds a Ref and tests it at
    // each press instead of keeping a raw pointer to an image that may be gone.
    Ref<Image> barRef(barImage);
    button->onClick.AddListener([barRef] {
        if (Image* img = barRef.get()) img->color = {0.8f, 0.25f, 0.3f, 0.9f};
    });

    RectTransform* gauge = UiObject("Gauge", &panel->transform(), {0.5f, 1}, {0.5f, 1}, {0, -90}, {760, 60});
    AddImage(gauge, "", {0.2f, 0.2f, 0.25f, 1});
    Image* fill = AddImage(UiObject("GaugeFill", &gauge->transform(), {0, 0}, {1, 1}, {0, 0}, {-12, -12}), "",
                           {1, 0.75f, 0.1f, 1});
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->SetFillAmount(0.65f);
    AddText(UiObject("Level", &panel->transform(), {0, 1}, {1, 1}, {0, -190}, {-60, 90}),
            "Level 1  <color=#ffcc00>x2</color>", 56, {0.1f, 0.1f, 0.15f, 1})
        ->alignment = Text::Alignment::MiddleLeft;

    Image* timer = AddImage(UiObject("Timer", root, {1, 1}, {1, 1}, {-120, -300}, {160, 160}), "round_timer",
                            {0.95f, 0.4f, 0.3f, 1});
    timer->type = Image::Type::Filled;
    timer->SetFillAmount(0.7f);

    RectTransform* sliderRt = UiObject("Volume", root, {0.5f, 0}, {0.5f, 0}, {0, 700}, {700, 50});
    AddImage(sliderRt, "", {0.2f, 0.2f, 0.25f, 0.8f});
    auto* slider = sliderRt->gameObject()->AddComponent<Slider>();
    slider->SetValue(0.4f);
    AddImage(UiObject("Fill", &sliderRt->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}), "", {0.3f, 0.7f, 1, 1});

    RectTransform* view = UiObject("List", root, {0, 0.5f}, {0, 0.5f}, {200, 200}, {300, 500});
    AddImage(view, "", {0, 0, 0, 0.3f});
    RectTransform* content = UiObject("Content", &view->transform(), {0, 1}, {1, 1}, {0, -500}, {0, 1000});
    // With the pivot in the middle, a height of 1000 placed at -500 puts the content's top edge on
    // the view's top. The rows step down by 120, the last one centred at -900, so the content
    // holds all eight while the view, 500 high, shows about half.
    content->pivot = {0.5f, 0.5f};
    for (int i = 0; i < 8; ++i) {
        RectTransform* row = UiObject("Row" + std::to_string(i), &content->transform(), {0, 1}, {1, 1},
                                      {0, -60 - 120.0f * static_cast<float>(i)}, {-20, 100});
        AddImage(row, "row_item", {0.95f, 0.95f, 1, 0.9f});
        AddText(UiObject("Label", &row->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}), "Item " + std::to_string(i + 1), 40,
                {0.1f, 0.1f, 0.2f, 1});
    }
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content.Reset(content);
    scroll->viewport.Reset(view);
}

}  // namespace

void Build(int primitives) {
    // Named so that it lives to the end of the function and covers both halves; an unnamed
    // temporary would end before BuildWorld starts.
    World::BuildScope build;
    BuildWorld(primitives);
    BuildUi();
}

}  // namespace demo
