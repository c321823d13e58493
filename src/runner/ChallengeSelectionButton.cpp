/*
 * Lock and Unlock set the same three things to opposite values, namely the lock icon, the button's
 * interactable flag and the image colour, so either call fully replaces the other's effect.
 */
#include "runner/ChallengeSelectionButton.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void ChallengeSelectionButton::Unlock() {
    if (skinLock) skinLock->SetActive(false);
    if (auto* b = GetComponent<Button>()) b->interactable = true;
    if (imageButton) imageButton->color = colorUnlocked;
}

void ChallengeSelectionButton::Lock() {
    if (skinLock) skinLock->SetActive(true);
    if (auto* b = GetComponent<Button>()) b->interactable = false;
    if (imageButton) imageButton->color = colorlocked;
}
