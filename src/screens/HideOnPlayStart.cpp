/*
 * Listens for the completion event while enabled and deactivates its own object when it comes;
 * OnDisable drops the listener by owner.
 */
#include "screens/HideOnPlayStart.h"

#include "platform/core/SceneObject.h"
#include "screens/PanelProtectionLag.h"

void HideOnPlayStart::OnEnable() {
    PanelProtectionLag::OnProgressBarProgressionComplete.Add([this] { gameObject()->SetActive(false); }, this);
}

void HideOnPlayStart::OnDisable() {
    PanelProtectionLag::OnProgressBarProgressionComplete.RemoveOwner(this);
}
