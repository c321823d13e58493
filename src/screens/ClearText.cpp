/*
 * The clear event reaches this object only between enable and disable, and one that comes before
 * Start has fetched the animation plays nothing.
 */
#include "screens/ClearText.h"

#include "platform/anim/Animation.h"
#include "platform/core/SceneObject.h"
#include "runner/LdPattern.h"

void ClearText::Start() {
    anim = GetComponent<Animation>();
}

void ClearText::OnEnable() {
    LdPattern::OnClear.Add([this] { ShowClear(); }, this);
}

void ClearText::OnDisable() {
    LdPattern::OnClear.RemoveOwner(this);
}

void ClearText::ShowClear() {
    if (anim) anim->Play();
}
