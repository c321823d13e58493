/*
 * Keeps its object above the player's base by a height that grows with the stack. Count events
 * update the offset, and LateUpdate applies it.
 */
#include "runner/FollowStackMiddle.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "runner/Player.h"

void FollowStackMiddle::OnEnable() {
    Player::OnRefreshHeight.Add([this](int n) { RefreshHeight(n); }, this);
}

void FollowStackMiddle::OnDisable() { Player::OnRefreshHeight.RemoveOwner(this); }

void FollowStackMiddle::Start() {
    if (Player* p = Player::active ? Player::active.get() : FindObjectOfType<Player>()) puckHeight = p->puckHeight;
}

void FollowStackMiddle::RefreshHeight(int n) {
    // Counts above 80 add no more height: 100 gives the same as 80.
    addedHeight = puckHeight * static_cast<float>(std::clamp(n, 0, 80)) * heightValue;
}

void FollowStackMiddle::LockYAxis(bool on) {
    if (on) {
        // Fixes the height at this moment; later count changes show only after unlocking.
        lockedYvalue = (playerBase ? playerBase->transform.position().y : 0) + addedHeight;
        lockedY = true;
    } else {
        lockedY = false;
    }
}

void FollowStackMiddle::LateUpdate() {
    if (!playerBase) return;
    const glm::vec3 base = playerBase->transform.position();
    targetPos = lockedY ? glm::vec3(base.x, lockedYvalue, base.z) : base + glm::vec3(0, addedHeight, 0);
    // The target is still computed while time is nearly stopped, but the object stays put.
    if (Time::timeScale > 0.01f) transform().SetPosition(targetPos);
}
