#include "content/ItemCatalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "content/UiBuild.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/IconNames.h"
#include "screens/ItemPreview.h"

namespace content {
namespace {

Color Hue(float h, float s = 0.75f, float v = 0.9f) {
    const float c = v * s, x = c * (1 - std::abs(std::fmod(h * 6, 2.0f) - 1)), m = v - c;
    const int k = static_cast<int>(h * 6) % 6;
    const float r[] = {c, x, 0, 0, x, c}, g[] = {x, c, c, x, 0, 0}, b[] = {0, 0, x, c, c, x};
    return Color(r[k] + m, g[k] + m, b[k] + m);
}

Color Shade(Color c, float k) {
    return Color(c.r * k, c.g * k, c.b * k, c.a);
}

// One part of a picture: a shape over the share of the picture from `min` to `max` (0..1 each way).
Image* Part(SceneObject* picture, const char* name, const char* sprite, Color c, glm::vec2 min, glm::vec2 max) {
    SceneObject* o = World::Get().CreateObject(name, &picture->transform);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = min;
    rt->anchorMax = max;
    rt->sizeDelta = glm::vec2(0);
    auto* img = o->AddComponent<Image>();
    img->sprite = sprite;
    img->color = c;
    return img;
}

// The hero in the skin's colours: a body with eyes, from skin 1 on a cap; every second skin a round
// cap, the others a flat one, and every third a belt.
void SkinPicture(int id, SceneObject* p) {
    const Color c = SkinLook(id).color;
    Part(p, "Body", shape::panel, c, {0.28f, 0.06f}, {0.72f, 0.72f});
    if (id % 3 == 1) Part(p, "Belt", shape::panel, Shade(c, 0.55f), {0.28f, 0.28f}, {0.72f, 0.36f});
    Part(p, "EyeLeft", shape::disc, Color(1, 1, 1), {0.36f, 0.5f}, {0.47f, 0.61f});
    Part(p, "EyeRight", shape::disc, Color(1, 1, 1), {0.53f, 0.5f}, {0.64f, 0.61f});
    Part(p, "PupilLeft", shape::disc, Color(0.1f, 0.1f, 0.15f), {0.4f, 0.52f}, {0.45f, 0.57f});
    Part(p, "PupilRight", shape::disc, Color(0.1f, 0.1f, 0.15f), {0.57f, 0.52f}, {0.62f, 0.57f});
    if (id == 0) return;
    if (id % 2)
        Part(p, "Cap", shape::disc, Shade(c, 0.6f), {0.26f, 0.62f}, {0.74f, 0.94f});
    else
        Part(p, "Cap", shape::panel, Shade(c, 0.6f), {0.22f, 0.68f}, {0.78f, 0.84f});
}

// The puck in its colour, every third one thicker (as its model).
void PuckPicture(int id, SceneObject* p) {
    const Color c = PuckLook(id).color;
    if (id % 3 == 0 && id > 0)
        Part(p, "Puck", shape::puck, c, {0.1f, 0.14f}, {0.9f, 0.86f});
    else
        Part(p, "Puck", shape::puck, c, {0.1f, 0.22f}, {0.9f, 0.78f});
}

}  // namespace

// Skins: 0 free; 1-12 and 28-33 for coins; 13-20 given by the new-skin offer (in that order);
// 21-24 by video; 25-27 in the seasonal bundle.
ItemLook SkinLook(int i) {
    const Color c = i == 0 ? Color(0.85f, 0.2f, 0.6f) : Hue(static_cast<float>(i) / kSkinCount);
    if (i == 0) return {UnlockType::normal, 0, c};
    if (i >= 13 && i <= 20) return {UnlockType::shadow, 0, c};
    if (i >= 21 && i <= 24) return {UnlockType::adsReward, 0, c};
    if (i >= 25 && i <= 27) return {UnlockType::bundle, 3000, c};
    return {UnlockType::normal, i <= 12 ? 250 * (i + 1) : 500 * (i - 20), c};
}

// Pucks: 0 free; 1-5 and 21-29 for coins; 6-8 in the bundle; 9-16 given by the free-puck popup;
// 17-20 by video. Puck 29 is also the boss's puck.
ItemLook PuckLook(int i) {
    const Color c = Hue(static_cast<float>(i) / kPuckCount + 0.05f, 0.65f, 0.95f);
    if (i == 0) return {UnlockType::normal, 0, c};
    if (i >= 6 && i <= 8) return {UnlockType::bundle, 2000, c};
    if (i >= 9 && i <= 16) return {UnlockType::shadow, 0, c};
    if (i >= 17 && i <= 20) return {UnlockType::adsReward, 0, c};
    return {UnlockType::normal, i <= 5 ? 200 * i : 150 * i, c};
}

// The sprite of a model's picture in a colour (see Image).
std::string ModelSprite(const std::string& model, Color c) {
    char hex[8];
    const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    std::snprintf(hex, sizeof hex, "%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return std::string(Image::kModelPrefix) + model + ":" + hex;
}

// The item's model rendered where the screen can draw models; the drawn picture under it stands in
// where it cannot.
void DrawItemPicture(ItemKind kind, int id, SceneObject* picture) {
    const bool skin = kind == ItemKind::Skin;
    const std::string model = skin ? "Skin_" + std::to_string(id) : id == 0 ? "Puck" : "Puck_" + std::to_string(id);
    Image* render = Part(picture, "Model", "", Color::white(), {0, 0}, {1, 1});
    render->sprite = ModelSprite(model, skin ? SkinLook(id).color : PuckLook(id).color);
    if (skin)
        SkinPicture(id, render->gameObject());
    else
        PuckPicture(id, render->gameObject());
}

ItemPreview* AddItemPreview(SceneObject* parent, const std::string& name, ItemKind kind, glm::vec2 pos,
                            float side, std::function<int()> id) {
    auto* preview = Ui(name, parent, pos, {side, side})->AddComponent<ItemPreview>();
    preview->id = std::move(id);
    preview->draw = [kind](SceneObject* picture, int i) { DrawItemPicture(kind, i, picture); };
    return preview;
}

}  // namespace content
