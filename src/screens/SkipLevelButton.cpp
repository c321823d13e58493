/*
 * Waits at zero scale, then plays an animation to appear, unless the final sequence comes first.
 * Start launches the first wait, and OnEnable launches another only if an earlier one was cut
 * short.
 */
#include "screens/SkipLevelButton.h"

#include "platform/anim/Animation.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "runner/Player.h"

void SkipLevelButton::Start() {
    player = Player::active ? Player::active.get() : FindObjectOfType<Player>();
    anim = GetComponent<Animation>();
    // Zero scale hides the button while its object stays active, which the waiting routine needs.
    transform().SetLocalScale({0, 0, 0});
    started_ = true;
    StartRoutine(ShowLater());
}

void SkipLevelButton::OnEnable() {
    Player::OnFinalSequence.Add([this] { OnFinalSequence(); }, this);
    // The first enable comes before Start, so started_ prevents two waits at once. Once settled_
    // is set, showing the object again starts no new wait.
    if (started_ && !settled_) StartRoutine(ShowLater());
}

void SkipLevelButton::OnDisable() {
    Player::OnFinalSequence.RemoveOwner(this);
}

Routine SkipLevelButton::ShowLater() {
    co_await WaitForSeconds(kSecondsBeforeShowing);
    settled_ = true;
    if (player && player->OnFinalSequenceBool) co_return;
    if (anim) anim->Play();
}

void SkipLevelButton::OnFinalSequence() {
    settled_ = true;
    if (anim) anim->Stop();
    transform().SetLocalScale({0, 0, 0});
    gameObject()->SetActive(false);
}

void SkipLevelButton::MakeButtonDisappear() {
    gameObject()->SetActive(false);
}
