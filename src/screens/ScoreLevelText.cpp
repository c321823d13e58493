/*
 * Keeps one text equal to a shared score by rewriting it whenever one of four events fires. The
 * subscriptions last only while the component is enabled, and Start fetches the text before it
 * writes the first value.
 */
#include "screens/ScoreLevelText.h"

#include <string>

#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "screens/MultiplicateurText.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

void ScoreLevelText::OnEnable() {
    GameManager::OnVictory.Add([this] { UpdateText(); }, this);
    GameManager::OnDefeat.Add([this] { UpdateText(); }, this);
    LevelManager::OnAddingPoint.Add([this](int) { UpdateText(); }, this);
    MultiplicateurText::UpdateScoreMultiplicator.Add([this] { UpdateText(); }, this);
}

void ScoreLevelText::OnDisable() {
    // Each event added in OnEnable needs its removal here, or the next enable would register its
    // handler a second time.
    GameManager::OnVictory.RemoveOwner(this);
    GameManager::OnDefeat.RemoveOwner(this);
    LevelManager::OnAddingPoint.RemoveOwner(this);
    MultiplicateurText::UpdateScoreMultiplicator.RemoveOwner(this);
}

void ScoreLevelText::Start() {
    scoreText = GetComponent<Text>();
    UpdateText();
}

// Before the first frame there is no text yet: an early event writes nothing.
void ScoreLevelText::UpdateText() {
    if (scoreText) scoreText->text = std::to_string(variableScore->value);
}
