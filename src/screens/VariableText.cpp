/*
 * Copies a shared integer into the object's text in Start and again on either reset event, which
 * it hears only while enabled.
 */
#include "screens/VariableText.h"

#include <string>

#include "ads/DebugSetters.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "screens/Upgrades.h"

// Both reset widgets (the debug one and the coin upgrades') ask for a new write.
void VariableText::OnEnable() {
    ResetVariable::OnResetVariable.Add([this] { UpdateText(); }, this);
    UpgradeManager::OnResetVariable.Add([this] { UpdateText(); }, this);
}

void VariableText::OnDisable() {
    ResetVariable::OnResetVariable.RemoveOwner(this);
    UpgradeManager::OnResetVariable.RemoveOwner(this);
}

void VariableText::Start() {
    UpdateText();
}

void VariableText::UpdateText() {
    // The variant may hold another type, and the pointer inside it may itself be null, so both are
    // tested before the read.
    auto* const* integer = std::get_if<SharedInt*>(&variable);
    if (!integer || !*integer) return;
    Log::Info("I am here");
    if (auto* t = GetComponent<Text>()) t->text = std::to_string((*integer)->value);
}
