/*
 * Counts the player's swipes down, shows the share left on a bar and, at zero, creates one puck
 * and takes the drawn group away. Swipes arrive through Player::OnSwipe and do nothing until
 * StartCDSwipe has been called.
 */
#include "runner/PuckBonus.h"

#include "platform/resources/Resources.h"
#include "runner/Player.h"

void PuckBonus::Start() {
    numberOfSwipeLeft = numberOfSwipeMaximum;
    remainingSwipeFill = 1;
    ShowFill();
    if (Resources::HasTemplate("Puck")) puck = Resources::Load("Puck");
}

void PuckBonus::OnEnable() { Player::OnSwipe.Add([this] { OnSwipe(); }, this); }

// Removes the handler added under this owner, so a disabled group gets no more calls.
void PuckBonus::OnDisable() { Player::OnSwipe.RemoveOwner(this); }

void PuckBonus::OnSwipe() {
    if (!ctStart || numberOfSwipeLeft <= 0) return;
    --numberOfSwipeLeft;
    // A maximum of 0 would divide by zero; such a group is already spent.
    remainingSwipeFill = numberOfSwipeMaximum > 0
                             ? static_cast<float>(numberOfSwipeLeft) / static_cast<float>(numberOfSwipeMaximum)
                             : 0.0f;
    ShowFill();
    if (numberOfSwipeLeft > 0) return;
    // The puck goes under the group's parent, so it stays when the group is switched off.
    if (puck) Instantiate(puck, transform().position(), glm::quat(1, 0, 0, 0), transform().parent());
    StartRoutine(DisappearAnim());
}

void PuckBonus::ShowFill() {
    if (SceneObject* bar = remainingSwipeImg.get()) {
        glm::vec3 s = bar->transform.localScale();
        s.x = remainingSwipeFill;
        bar->transform.SetLocalScale(s);
    }
}

Routine PuckBonus::DisappearAnim() {
    if (canvas) canvas->SetActive(false);
    // Runs from the last puck down to index 1; the first disappears with the group itself.
    for (size_t i = pucksIncluded.size(); i-- > 1;) {
        co_await WaitForSeconds(0.1);
        if (SceneObject* p = pucksIncluded[i].get()) p->SetActive(false);
    }
    gameObject()->SetActive(false);
}
