#include "screens/PlayAnimation.h"

#include "platform/anim/Animation.h"

void PlayAnimation::PlayAnim() {
    if (auto* a = GetComponent<Animation>()) a->Play();
}
