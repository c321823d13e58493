/*
 * Writes the score into one of two texts, chosen by edition, at Start and on events received while
 * enabled. The edition is asked once per update, and that one answer picks both the text object
 * and the wording, so the two agree.
 */
#include "screens/ScoreVictoryPanel.h"

#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "platform/ui/Text.h"
#include "screens/Edition.h"

void ScoreVictoryPanel::OnEnable() {
    GameManager::OnVictory.Add([this] { UpdateText(); }, this);
    GameManager::OnDefeat.Add([this] { UpdateText(); }, this);
    LevelManager::OnAddingPoint.Add([this](int) { UpdateText(); }, this);
}

void ScoreVictoryPanel::OnDisable() {
    GameManager::OnVictory.RemoveOwner(this);
    GameManager::OnDefeat.RemoveOwner(this);
    LevelManager::OnAddingPoint.RemoveOwner(this);
}

void ScoreVictoryPanel::Start() {
    UpdateText();
}

void ScoreVictoryPanel::UpdateText() {
    const bool chinese = IsChineseEdition();
    // The other edition's text is left untouched, and a missing text skips the write.
    if (Text* t = chinese ? scoreText.get() : scoreTextWW.get())
        t->text = Line(chinese, variableScore->value);
}

std::string ScoreVictoryPanel::Line(bool chinese, int score) {
    return (chinese ? "得分: " : "SCORE: ") + std::to_string(score);
}
