#pragma once
// The score of the run and the saved high score, and the two shortcuts to a bonus level and to a
// level with a new decoration.
#include <functional>

#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class GameManager;

class LevelManager : public Component {
public:
    // The points just added; 0 when the score was set or doubled.
    static inline Event<int> OnAddingPoint;
    static inline Event<> OnBeatingHighScore;

    SharedInt* scoreLevelVariable = &SharedInt::Get("scoreLevelVariable");
    SharedInt* highScoreVariable = &SharedInt::Get("highScoreVariable");
    SharedInt* currentLevel = &SharedInt::Get("variableLevel", 1);
    Ref<GameManager> gameManager;
    // DecorData.SetUpTesLevel with the decoration manager's next decoration; bound by the scene.
    std::function<void()> setUpTestDecor;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void AddPointToScore(float pointToAdd);
    void SetScore(int score);
    void SaveScore();
    void OnGameOver() { SaveScore(); }
    void DoubleScore();
    void GoToBonusLevel();
    void GoToNextLevelWithNewDecor();
    bool IsTimeToShowNewDecor() const { return currentLevel->value % 10 == 0; }
    void DeclareLinks(LinkList& l) const override {
        l.Required("gameManager", gameManager);
    }
};
