/*
 * Plays the animation at each spawn, takes its words from the caller, and ends by deactivating the
 * object rather than destroying it.
 */
#include "screens/PointAdded.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

void PointAdded::OnObjectSpawn() {
    if (animator) animator->Play("MoveFadeAnim");
}

void PointAdded::SetText(const std::string& text) {
    if (textAddedText) textAddedText->text = text;
}

void PointAdded::SetInactive() {
    gameObject()->SetActive(false);
}
