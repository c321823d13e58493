#pragma once
// The run HUD's layout at its first frame: on a bonus level the bonus title and the level's coins
// (emptied) in place of the score; otherwise the score and the level title. With desactivateUI the
// canvas then hides itself until the playing screen shows it.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class SceneObject;

class GameCanvas : public Component {
public:
    Ref<SceneObject> progressionprogressionPanel, bonusLevelText, scoreText, moneyLevel, levelText;
    bool desactivateUI = false;

    void Start() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("progressionprogressionPanel", progressionprogressionPanel);
        l.Required("bonusLevelText", bonusLevelText);
        l.Required("scoreText", scoreText);
        l.Required("moneyLevel", moneyLevel);
        l.Required("levelText", levelText);
    }
};
