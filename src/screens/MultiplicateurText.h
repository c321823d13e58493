#pragma once
// A victory count-up: shows the final room's multiplier, then counts the level score up to the
// score times the multiplier, saves the high score and tells its listeners.
#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class LevelManager;
class Player;
class Text;

class MultiplicateurText : public Component {
public:
    static inline Event<> UpdateScoreMultiplicator;   // one step of the count-up
    static inline Event<> ScoreMultiplicatorUpdated;  // the count-up finished

    Ref<Text> scoreText;
    SharedInt* variableScore = &SharedInt::Get("scoreLevelVariable");
    Ref<Player> player;
    Ref<LevelManager> levelManager;

    void Start() override;
    void UpdateTextMultiplicateur();

private:
    Routine CountUp();
    int scoreFinal = 0, scoreBefore = 0, increment = 0;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("scoreText", scoreText);
        l.Required("player", player);
        l.Required("levelManager", levelManager);
    }
};
