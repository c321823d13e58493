#include "content/SwipeHint.h"

#include <algorithm>

#include "platform/anim/Animation.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "content/UiBuild.h"
#include "screens/IconNames.h"
#include "screens/PlayAnimation.h"

namespace content {

void BuildSwipeHand(SceneObject* hand, Button* play) {
    if (!hand) return;
    const glm::vec2 size = hand->GetComponent<RectTransform>()->sizeDelta;
    const float tip = size.x * 0.45f;
    // The stroke's trail, from where the swipe began up to the fingertip, under it.
    SceneObject* trail = Ui("Trail", hand, {size.x * 0.5f, tip * 0.5f}, {tip * 0.4f, 0});
    auto* streak = trail->AddComponent<Image>();
    streak->sprite = shape::panel;
    streak->color = Color(1, 1, 1, 0);
    streak->raycastTarget = false;
    SceneObject* finger = Ui("Fingertip", hand, {size.x * 0.5f, tip * 0.5f}, glm::vec2(tip));
    auto* dot = finger->AddComponent<Image>();
    dot->sprite = shape::disc;
    dot->color = Color(1, 1, 1, 0);  // unseen until the clip plays
    dot->raycastTarget = false;
    // Where the hint is up from the start (a bonus or time-attack level), the stroke plays from the
    // hand's first frame; the PLAY tap that opens the hint starts it again from its beginning.
    auto* anim = hand->AddComponent<Animation>();
    anim->clip = "SwipeUp";
    // The tip rises from the spot's foot to its top in the first 70 %, fading in then out, and
    // waits out the rest before the next stroke. It stays inside its spot.
    anim->AddClip({"SwipeUp", 1.2f, true,
                   [r = Ref<RectTransform>(finger->GetComponent<RectTransform>()), i = Ref<Image>(dot),
                    t = Ref<RectTransform>(trail->GetComponent<RectTransform>()), s = Ref<Image>(streak), size,
                    tip](Transform&, float f) {
                       if (!r || !i || !t || !s) return;
                       const float u = std::clamp(f / 0.7f, 0.0f, 1.0f);
                       const float from = tip * 0.5f, y = from + (size.y - tip) * u;
                       r->anchoredPosition.y = y;
                       t->anchoredPosition.y = (from + y) * 0.5f;
                       t->sizeDelta.y = y - from;
                       const float fade = f < 0.7f ? std::clamp(std::min(u * 4, (1 - u) * 4), 0.0f, 0.9f) : 0.0f;
                       i->color.a = fade;
                       s->color.a = fade * 0.4f;
                   }});
    auto* player = hand->AddComponent<PlayAnimation>();
    if (play)
        play->onClick.AddListener([p = Ref<PlayAnimation>(player)] {
            if (p) p->PlayAnim();
        });
}

}  // namespace content
