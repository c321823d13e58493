/*
 * Listens for the end of the count-up only while enabled, and then activates the linked group.
 * Nothing here hides the group again.
 */
#include "screens/OpenMoneyRewardGroup.h"

#include "platform/core/SceneObject.h"
#include "screens/MultiplicateurText.h"

void OpenMoneyRewardGroup::OnEnable() {
    MultiplicateurText::ScoreMultiplicatorUpdated.Add([this] { OnScoreUpdated(); }, this);
}

void OpenMoneyRewardGroup::OnDisable() {
    MultiplicateurText::ScoreMultiplicatorUpdated.RemoveOwner(this);
}

void OpenMoneyRewardGroup::OnScoreUpdated() {
    if (moneyRewardGroup) moneyRewardGroup->SetActive(true);
}
