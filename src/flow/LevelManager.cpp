/*
 * Keeps the run's score in a shared variable and raises the high score when a run beats it. Start
 * sets the score to 0, points come in during play, and a victory or defeat event leads to
 * SaveScore, which stores a new best through Data. The two shortcuts first ask the game manager,
 * then start its LevelUp routine and restart the game.
 */
#include "flow/LevelManager.h"

#include "flow/Data.h"
#include "flow/GameManager.h"
#include "flow/IntCast.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/math/Int32.h"

void LevelManager::OnEnable() {
    GameManager::OnVictory.Add([this] { OnGameOver(); }, this);
    GameManager::OnDefeat.Add([this] { OnGameOver(); }, this);
}

void LevelManager::OnDisable() {
    GameManager::OnVictory.RemoveOwner(this);
    GameManager::OnDefeat.RemoveOwner(this);
}

void LevelManager::Start() {
    if (!gameManager) gameManager = FindObjectOfType<GameManager>();
    scoreLevelVariable->value = 0;
}

void LevelManager::AddPointToScore(float pointToAdd) {
    // In a bonus level the score stays as it is and no event goes out.
    if (Data::instance && Data::instance->isBonusLevel) return;
    // The fraction is dropped before the sum, so 2.9 points add 2 and listeners are told 2.
    const int k = TruncToInt32(pointToAdd);
    scoreLevelVariable->value = Int32::Add(scoreLevelVariable->value, k);
    OnAddingPoint.Raise(k);
}

void LevelManager::SetScore(int score) {
    scoreLevelVariable->value = score;
    OnAddingPoint.Raise(0);
}

void LevelManager::SaveScore() {
    // A tie is no record: 50 against a saved 50 ends here, without event or save.
    if (scoreLevelVariable->value <= highScoreVariable->value) return;
    Log::Info("Best Score!");
    // Listeners still read the old high score here, because it is overwritten only after the
    // event.
    OnBeatingHighScore.Raise();
    highScoreVariable->value = scoreLevelVariable->value;
    if (Data::instance) Data::instance->SaveData();
}

void LevelManager::DoubleScore() {
    scoreLevelVariable->value = Int32::Mul(scoreLevelVariable->value, 2);
    // Doubling can pass a record that the plain score missed, such as 30 becoming 60 against 50,
    // so the check runs again.
    SaveScore();
    OnAddingPoint.Raise(0);
}

void LevelManager::GoToBonusLevel() {
    GameManager* gm = gameManager ? gameManager.get() : GameManager::instance.get();
    if (!gm || !gm->FirstNextLevelAsk()) return;
    // Set only once the manager has agreed, so a refused request leaves the flag alone.
    if (Data::instance) Data::instance->isBonusLevel = true;
    StartRoutine(gm->LevelUp());
    gm->RestartGameWithoutShowingInterstitial();
}

void LevelManager::GoToNextLevelWithNewDecor() {
    GameManager* gm = gameManager ? gameManager.get() : GameManager::instance.get();
    if (!gm || !gm->FirstNextLevelAsk()) return;
    if (setUpTestDecor) setUpTestDecor();
    StartRoutine(gm->LevelUp());
    gm->RestartGameWithoutShowingInterstitial();
}
