/*
 * Copies the shared variable into the text at Start and on victory or defeat while enabled.
 * Listeners carry this component as owner, which is how OnDisable finds them.
 */
#include "screens/HighScoreText.h"

#include <string>

#include "flow/GameManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

void HighScoreText::OnEnable() {
    GameManager::OnVictory.Add([this] { UpdateText(); }, this);
    GameManager::OnDefeat.Add([this] { UpdateText(); }, this);
}

void HighScoreText::OnDisable() {
    GameManager::OnVictory.RemoveOwner(this);
    GameManager::OnDefeat.RemoveOwner(this);
}

void HighScoreText::Start() {
    UpdateText();
}

void HighScoreText::UpdateText() {
    if (auto* t = GetComponent<Text>()) t->text = std::to_string(variableScore->value);
}
