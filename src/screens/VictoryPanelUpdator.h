#pragma once
// A victory count-up on a panel of its own: the normal level counts the score up times the
// multiplier and adds a tenth of it to the level's coins; the bonus level shows its coins. Both
// then offer the reward button and, a moment later, the no-thanks button.
#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class LevelBuilder;
class LevelManager;
class Money;
class Player;
class SceneObject;
class Text;

class VictoryPanelUpdator : public Component {
public:
    SharedInt* variableScore = &SharedInt::Get("scoreLevelVariable");
    SharedInt* moneyLevel = &SharedInt::Get("variableMoneyLevel");
    Ref<Player> player;
    Ref<Money> moneyManager;
    Ref<LevelManager> levelManager;
    Ref<LevelBuilder> levelBuilder;
    Ref<SceneObject> score, victoryText;
    Ref<Text> multiplicatorText, doubleButton;
    Ref<SceneObject> panelTapForDoubleRV, moneyForBossLevel, noThanksButton;

    void Start() override;

private:
    Routine NormalLevel();
    Routine BonusLevel();
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("player", player);
        l.Required("moneyManager", moneyManager);
        l.Required("levelManager", levelManager);
        l.Required("levelBuilder", levelBuilder);
        l.Required("score", score);
        l.Required("victoryText", victoryText);
        l.Required("multiplicatorText", multiplicatorText);
        l.Required("doubleButton", doubleButton);
        l.Required("panelTapForDoubleRV", panelTapForDoubleRV);
        l.Required("moneyForBossLevel", moneyForBossLevel);
        l.Required("noThanksButton", noThanksButton);
    }
};
