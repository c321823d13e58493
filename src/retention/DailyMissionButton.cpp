/*
 * Passes the flag of the mission manager's event straight to the badge, listening only from
 * OnEnable until OnDisable removes this owner's listener.
 */
#include "retention/DailyMissionButton.h"

#include "platform/core/SceneObject.h"
#include "retention/MissionManager.h"

void DailyMissionButton::OnEnable() {
    MissionManager::OnNewMissionsAvailable.Add([this](bool on) { TogglePastilleNewOnOFF(on); }, this);
}

void DailyMissionButton::OnDisable() {
    MissionManager::OnNewMissionsAvailable.RemoveOwner(this);
}

void DailyMissionButton::TogglePastilleNewOnOFF(bool on) {
    if (pastilleNew) pastilleNew->SetActive(on);
}
