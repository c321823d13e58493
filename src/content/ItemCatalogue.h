#pragma once
// The skins and pucks the shops sell: how each is unlocked, its price and its colour, and the
// picture of each on the screens (the shop cells, the buy window, the popups that give one).
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Color.h"
#include "retention/UnlockType.h"

class ItemPreview;
class SceneObject;

namespace content {

constexpr int kSkinCount = 34;
constexpr int kPuckCount = 30;

struct ItemLook {
    UnlockType type;
    int price;
    Color color;
};
ItemLook SkinLook(int id);
ItemLook PuckLook(int id);

enum class ItemKind { Skin, Puck };

// The picture of skin or puck `id`, made of UI images inside `picture` (stretched over the space
// it has): the item's model rendered, with a drawing from its colours and shape under it for where
// no model can be drawn.
void DrawItemPicture(ItemKind kind, int id, SceneObject* picture);

// Degrees a second the item turns on the buy window and the item popups, to be seen all round.
inline constexpr float kShowcaseTurnSpeed = 40;

// A square slot at `pos` (canvas units from the parent's bottom-left) that shows the picture of
// the item `id()` names, following it as it changes.
ItemPreview* AddItemPreview(SceneObject* parent, const std::string& name, ItemKind kind, glm::vec2 pos,
                            float side, std::function<int()> id);

}  // namespace content
