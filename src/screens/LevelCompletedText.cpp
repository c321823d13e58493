/*
 * Rewrites the title at Start and on each victory, defeat or level change while enabled.
 * UpdateText gathers the edition, the mode and both level numbers; the static Title turns them
 * into text from its arguments alone.
 */
#include "screens/LevelCompletedText.h"

#include "flow/Data.h"
#include "flow/GameManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "screens/Edition.h"

void LevelCompletedText::OnEnable() {
    GameManager::OnVictory.Add([this] { UpdateText(); }, this);
    GameManager::OnDefeat.Add([this] { UpdateText(); }, this);
    GameManager::OnChangingLevel.Add([this] { UpdateText(); }, this);
}

void LevelCompletedText::OnDisable() {
    GameManager::OnVictory.RemoveOwner(this);
    GameManager::OnDefeat.RemoveOwner(this);
    GameManager::OnChangingLevel.RemoveOwner(this);
}

void LevelCompletedText::Start() {
    UpdateText();
}

void LevelCompletedText::UpdateText() {
    auto* t = GetComponent<Text>();
    if (!t) return;
    // Without a Data instance the normal mode is assumed.
    const bool timeAttack = Data::instance && Data::instance->isTimeAttackMode;
    t->text = Title(IsChineseEdition(), timeAttack, variableLevel->value, variableTimeAttackLevel->value);
}

std::string LevelCompletedText::Title(bool chinese, bool timeAttack, int level, int timeAttackLevel) {
    // Tested first, so mode and numbers matter only in the Chinese edition: there, time attack
    // with level 12 and time-attack level 3 uses the 3.
    if (!chinese) return "LEVEL\nCOMPLETED";
    if (timeAttack) return "完成第" + std::to_string(timeAttackLevel) + "时间关";
    return "完成第" + std::to_string(level) + "关";
}
