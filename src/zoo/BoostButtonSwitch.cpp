/*
 * Shows or hides the boost button by scanning the scene's producers at start and again on each
 * speed or map event.
 */
#include "zoo/BoostButtonSwitch.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "zoo/DiamondPlacer.h"
#include "zoo/ZooMap.h"

void BoostButtonSwitch::OnEnable() {
    DiamondPlacer::OnUpdateUiSpeed.Add([this] { Refresh(); }, this);
    ZooMap::OnUpdateMap.Add([this] { Refresh(); }, this);
}

void BoostButtonSwitch::OnDisable() {
    // The handlers capture this, so they are dropped by owner before a disabled component could be
    // called.
    DiamondPlacer::OnUpdateUiSpeed.RemoveOwner(this);
    ZooMap::OnUpdateMap.RemoveOwner(this);
}

void BoostButtonSwitch::Start() { Refresh(); }

bool BoostButtonSwitch::SomethingProduces() {
    // One producer with an interval below kNoAnimalInterval is enough.
    for (DiamondPlacer* p : World::Get().FindObjectsOfType<DiamondPlacer>())
        if (p->speedThrow < DiamondPlacer::kNoAnimalInterval) return true;
    return false;
}

void BoostButtonSwitch::Refresh() {
    if (button) button->SetActive(SomethingProduces());
}
