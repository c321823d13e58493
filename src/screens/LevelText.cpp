/*
 * Keeps the text in step with the level variable through three game events and a first write at
 * Start. UpdateText lets a challenge take precedence over the level number, and IsTitle recognises
 * the text that Title builds.
 */
#include "screens/LevelText.h"

#include <string>

#include "flow/Data.h"
#include "flow/GameManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "screens/Edition.h"

bool LevelText::IsTitle(std::string_view s) {
    constexpr std::string_view kWord = "LEVEL ";
    // At least one character must follow the word: "LEVEL 12" passes, "LEVEL " fails here and
    // "LEVEL 1a" fails in the loop. A challenge caption fails too.
    if (s.size() <= kWord.size() || s.substr(0, kWord.size()) != kWord) return false;
    for (char c : s.substr(kWord.size()))
        if (c < '0' || c > '9') return false;
    return true;
}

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
    // A boss level is a challenge's, not the road's: it shows the challenge as its button does.
    if (Data::instance && Data::instance->challengeLevel >= 0) {
        // The number is shown as stored, and 0 is a challenge as well, since only a negative value
        // means none.
        const std::string c = std::to_string(Data::instance->challengeLevel);
        t->text = IsChineseEdition() ? "挑战 " + c : "CHALLENGE " + c;
        return;
    }
    t->text = Title(variableLevel->value);
}
