/*
 * Switches a map piece between its two looks, which are shown one at a time. The two plain
 * switches also set `is_unlocked`, while the first unlock passes the id and kind to
 * MapExtensionsData to be saved.
 */
#include "zoo/MapExtensions.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "zoo/MapExtensionsData.h"

namespace {
// A look that is not linked is skipped, so the other one still switches.
void Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void MapExtensions::Awake() {
    Show(lockedExtention, false);
    Show(unlockedExtention, false);
}

void MapExtensions::UnlockExtensions() {
    Log::Info("<<<Unlock Extensions");
    Show(lockedExtention, false);
    Show(unlockedExtention, true);
    is_unlocked = true;
}

void MapExtensions::LockExtension() {
    Show(lockedExtention, true);
    Show(unlockedExtention, false);
    is_unlocked = false;
}

void MapExtensions::UnlockExtensionForTheFirstTime() {
    Show(unlockedExtention, true);
    Show(lockedExtention, false);
    // The look has already changed here, so without a save instance the unlock is visible but not
    // stored.
    if (MapExtensionsData::instance)
        MapExtensionsData::instance->AddOneIdToUnlockedExtensionsFile(idExtension, mapExtensionType);
    else
        Log::Error("No zoo save: the piece ", idExtension, " is shown unlocked but not recorded");
}
