#include "screens/LevelText.h"

#include <string>

#include "flow/GameManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

void LevelText::OnEnable() {
    GameManager::OnVictory.Add([this] { UpdateText(); }, this);
    GameManager::OnDefeat.Add([this] { UpdateText(); }, this);
    GameManager::OnChangingLevel.Add([this] { UpdateText(); }, this);
}

void LevelText::OnDisable() {
    GameManager::OnVictory.RemoveOwner(this);
    GameManager::OnDefeat.RemoveOwner(this);
    GameManager::OnChangingLevel.RemoveOwner(this);
}

void LevelText::Start() {
    UpdateText();
}

void LevelText::UpdateText() {
    if (auto* t = GetComponent<Text>()) t->text = "LEVEL " + std::to_string(variableLevel->value);
}
