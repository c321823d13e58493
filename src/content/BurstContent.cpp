/*
 * Builds the reward animation on a canvas: an invisible square at the starting point, and a
 * full-size object whose component receives templates for three kinds of icon and the places they
 * belong to. The icons are not created here; each template makes one whenever it is called with a
 * parent.
 */
#include "content/BurstContent.h"

#include "content/UiBuild.h"
#include "flow/CanvasCoinAnimation.h"
#include "flow/CoinImage.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/IconNames.h"

namespace content {
namespace {

// The returned template holds the two pointers, not copies of the text, so both strings must
// outlive it.
Template Icon(const char* name, const char* sprite) {
    return [name, sprite](Transform* parent) {
        SceneObject* o = World::Get().CreateObject(name, parent);
        o->AddComponent<RectTransform>()->sizeDelta = glm::vec2(64, 64);
        auto* image = o->AddComponent<Image>();
        image->sprite = sprite;
        image->raycastTarget = false;  // a flying reward takes no tap meant for a button under it
        o->AddComponent<CoinImage>();
        return o;
    };
}

}  // namespace

CanvasCoinAnimation* BuildRewardBurst(SceneObject* canvas, const BurstTargets& to, glm::vec2 from) {
    auto* square = Ui("SpawnArea", canvas, from, {10, 10})->AddComponent<Image>();
    // Zero alpha hides the square, while its image still exists to be handed over as
    // positionsSquare.
    square->color = Color(0, 0, 0, 0);
    square->raycastTarget = false;
    SceneObject* o = World::Get().CreateObject("CanvasCoinAnimation", &canvas->transform);
    o->AddComponent<RectTransform>()->StretchFull();
    auto* burst = o->AddComponent<CanvasCoinAnimation>();
    burst->canvasType = CanvasType::overlay;
    burst->coinToInstanciate = Icon("CoinIcon", icon::coin);
    burst->diamondsToInstanciate = Icon("DiamondIcon", icon::diamond);
    burst->keysToInstanciate = Icon("KeyIcon", icon::key);
    burst->coinIconPosition = to.coins;
    burst->diamondsIconPosition = to.diamonds;
    burst->keysIconPosition = to.keys;
    burst->positionsSquare = square;
    burst->minCoins = 10;
    burst->maxCoins = 15;
    burst->speed = 45;
    return burst;
}

}  // namespace content
