#pragma once
// The road of a level: the first swipe starts the run, the publisher SDK hears of the start, the
// completion and the failure of the level, the end screens open inside its callbacks, and the scene
// is loaded again for the next level, a replay, a change of mode or the zoo map, each time through
// the interstitial gate.
#include <functional>
#include <string>

#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

enum class GameStateEnum { menu = 0, playing = 1 };

class GameManager : public Component {
public:
    static inline Ref<GameManager> instance;

    static inline Event<> OnStartingGameWithSwipe;
    static inline Event<> OnVictory;
    static inline Event<> OnDefeat;
    static inline Event<> OnChangingLevel;
    static inline Event<> OnRestartScene;

    GameStateEnum gameState = GameStateEnum::menu;
    SharedInt* variableLevel = &SharedInt::Get("variableLevel", 1);
    SharedInt* variableTimeAttackLevel = &SharedInt::Get("variableTimeAttackLevel", 1);
    bool dontPassLevels = false;

    // Call sites of the interstitial pacing, the rewarded videos and the timers, bound by the scene
    // to their components. Unbound, an interstitial shows nothing (the scene reloads at once) and
    // the others do nothing.
    std::function<void(const std::string& label)> showInterstitialIfReady;  // reloads when done
    std::function<void(const std::string& label)> showInterstitialDuringGame;
    std::function<void()> resetMidLevelInterstitials;
    std::function<void()> startInterstitialTimer;
    std::function<void(const std::string& adType)> showRV;
    std::function<void()> saveTimeAttackData;
    std::function<void()> resetZooTime;

    void Awake() override;
    void Start() override;

    void StartGameWithSwipe();
    void Victory();
    void Defeat();
    void InterstitialAndGoNextLevel();
    void InterstitialAndGoNextTimeAttackLevel();
    void InterstitialAndGoNextLevelWithoutIncrementingLevel();
    void InterstitialAndReplay();
    void ShowInterstitial();
    void ShowOneInterstitialOnly();
    void ShowRV(const std::string& adType);
    void RestartGame();
    void RestartGameWithoutShowingInterstitial();
    void GoToZooMap();
    void GoToMenuAfterZooMap();
    void TimeAttackOrNormalMode();
    Routine LevelUp();
    Routine LevelTimeAttackUp();
    Routine LevelUpAndStartNewLevel();
    void ChangeLevel(int levelToAdd);
    void ResetLevel();
    static void SendLevelMilestoneEvent(int level);
    void PopUpClosedMethod();

    // The scene load that every path ends in: the active scene again.
    static void ReloadScene();
    // True the first time in a scene that a path to another level is taken; a second tap on a
    // button that starts the next level must not raise the level twice.
    bool FirstNextLevelAsk();

private:
    Routine NextLevel(bool timeAttack);
    Routine ReloadWithoutIncrement();
    void AskInterstitialBeforeReload(const char* branch);
    static bool AdsRemoved();
    bool nextLevelAsked_ = false;
};
