#pragma once
// The endings of a run, on the character's object: the perfect end that turns the remaining pucks
// into coins, the end on an empty stack with the extra-puck offer and the restart along the final
// line, the delayed victory and defeat that hand over to the game manager, the immediate defeat of
// the bomb, and the revive on the last stop. The state it reads and writes is the Player's.
#include "platform/core/Links.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class Player;

// How a run ended: won (with or without a perfect end), lost after the fall, or lost at once (the
// bomb, the puck eater, a fatal bridge hole).
enum class RunOutcome { victory, perfect, gameOver, defeat };

class EndOfRun : public Component {
public:
    static constexpr float kVictoryDelay = 0.6f;
    static constexpr float kVictoryDelayAnimal = 0.1f;
    // How far the character sinks into a hole of the final line when its stack runs out.
    static constexpr float kLastHoleSink = 0.25f;

    Ref<Player> player;  // the Player on the same object, found when it wakes

    void DeclareLinks(LinkList& l) const override {
        l.Optional("player", player, "the character on the same object, found when it wakes");
    }

    // Raised at each step that decides the run, before it plays out: a perfect end may be
    // followed by its victory.
    static inline Event<RunOutcome> OnRunOver;

    void Awake() override;
    // Listens to the extra-puck reward (RVManager.AddTilesAtEnd) while enabled.
    void OnEnable() override;
    void OnDisable() override;

    // The victory delay of this level: shorter on an animal level.
    float VictoryDelay() const;
    void GetMultiplicator();
    void WhatToDoIfPerfectAndInterstitialOk();
    Routine AnimationPuckFinish();
    void AddMoneyOrPointDependingTypeLevel();
    void Victory(float time);
    Routine VictoryRoutine(float time);
    void ShowPopUpExtraPuckEndCoroutine();
    Routine ShowPopUpExtraPuckEnd();
    void AddExtraPuckAtTheEndListener();
    void AcceptExtraPuckEnd();
    void RefuseExtraPuckEnd();
    void AddExtraPucksEndPuckAndRestart();
    Routine AddExtraPucksEndPuckAndRestartCoroutine(int n);
    void PutAPuckAtPlayerPosition();
    Routine FinishVictoryAfterInterstitial();
    Routine VictoryAfterSkip();
    void SimulateSwipeForEndSequence(bool last);
    void GameOver(float time);
    Routine GameOverRoutine(float time);
    void Explose();
    void RaiseMeUp();

private:
    bool IsAnimalLevel() const;
    bool IsBonusLevel() const;
    void Confetti();
    void RefreshStack(int count);
};
