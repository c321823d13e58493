/*
 * Trigger events from the dock and animal zones pass through small handlers into a shared Show and
 * Hide, each given its own hint object. Show also takes that hint's counter by reference and stops
 * once it reaches kMaxShows. Start sets the counters anew, so the allowance is per scene object,
 * not saved.
 */
#include "screens/HintsRef.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "zoo/Trigger_ShowHint_Animals.h"
#include "zoo/Trigger_ShowHint_Docks.h"

void HintsRef::OnEnable() {
    Trigger_ShowHint_Docks::OnDockTriggerEnter.Add([this] { ShowHint_Dock(); }, this);
    Trigger_ShowHint_Docks::OnDockTriggerExit.Add([this] { HideHint_Dock(); }, this);
    Trigger_ShowHint_Animals::OnAnimalTriggerEnter.Add([this] { ShowHint_Animals(); }, this);
    Trigger_ShowHint_Animals::OnAnimalTriggerExit.Add([this] { HideHint_Animals(); }, this);
}

void HintsRef::OnDisable() {
    Trigger_ShowHint_Docks::OnDockTriggerEnter.RemoveOwner(this);
    Trigger_ShowHint_Docks::OnDockTriggerExit.RemoveOwner(this);
    Trigger_ShowHint_Animals::OnAnimalTriggerEnter.RemoveOwner(this);
    Trigger_ShowHint_Animals::OnAnimalTriggerExit.RemoveOwner(this);
}

// The animal hint starts as if shown once already, so it shows once where the dock hint shows twice.
void HintsRef::Start() {
    hint_animals_shown = 1;
    hint_docks_shown = 0;
}

void HintsRef::Show(const Ref<SceneObject>& hint, int& shown) {
    Log::Info("HINT : Event received, Show hint");
    // Docks count 0, 1, 2, so the third entry returns here; animals start at 1, so their second
    // entry does.
    if (shown >= kMaxShows) return;
    if (hint) hint->SetActive(true);
    ++shown;
}

// The counter is left alone: leaving a zone does not give a show back.
void HintsRef::Hide(const Ref<SceneObject>& hint) {
    Log::Info("HINT : Event received, Hide hint");
    if (hint) hint->SetActive(false);
}

void HintsRef::ShowHint_Dock() {
    Show(hint_docks, hint_docks_shown);
}
void HintsRef::HideHint_Dock() {
    Hide(hint_docks);
}
void HintsRef::ShowHint_Animals() {
    Show(hint_animals, hint_animals_shown);
}
void HintsRef::HideHint_Animals() {
    Hide(hint_animals);
}
