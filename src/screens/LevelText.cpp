#include "screens/LevelText.h"

#include <string>

#include "flow/GameManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "screens/Edition.h"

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
    auto* t = GetComponent<Text>();
    if (!t) return;
    const std::string n = std::to_string(variableLevel->value);
    // The Chinese edition reads "level N" in its own words, as the completed-level title does.
    t->text = IsChineseEdition() ? "第" + n + "关" : "LEVEL " + n;
}
