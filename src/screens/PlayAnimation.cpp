/*
 * Starts the Animation found beside it, or does nothing without one.
 */
#include "screens/PlayAnimation.h"

#include "platform/anim/Animation.h"
#include "platform/core/SceneObject.h"

void PlayAnimation::PlayAnim() {
    if (auto* a = GetComponent<Animation>()) a->Play();
}
