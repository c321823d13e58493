/*
 * Sets the run's HUD when the playing screen is entered and adjusts it as keys and extra-puck
 * offers come up. Enter picks one of three layouts from the flags in Data and may start the
 * network poll; Exit hides the canvas and stops that poll. The event handlers are tied to the
 * component being enabled, not to the screen being current, so they can run outside Enter and
 * Exit.
 */
#include "flow/GameState.h"

#include "ads/AdsManager.h"
#include "ads/RVManager.h"
#include "flow/Data.h"
#include "flow/KeysUiDuringGame.h"
#include "flow/MoneyLevelText.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "runner/Key_InGame.h"
#include "runner/Player.h"

namespace {
// An object that is not linked is skipped, so the layouts below need no checks of their own.
void Show(const Ref<SceneObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
}  // namespace

void GameState::OnEnable() {
    Player::OnAddOneKeyDuringPlay.Add([this] { OnOneMoreKey(); }, this);
    Key_InGame::OnAddOneKeyDuringPlay.Add([this] { OnOneMoreKey(); }, this);
    Player::OnAtTheEndButMissSomePuckToPerfect.Add([this] { ShowAddExtraPuckEndPanelOffer(); }, this);
    Player::OnFinalSequence.Add([this] { HideExtraPuckOffer(); }, this);
    RVManager::AddTilesAtEnd.Add([this] { AddPucksAtEndListener(); }, this);
    RVManager::AddTilesAtStart.Add([this] { AddTilesAtStartListener(); }, this);
}

void GameState::OnDisable() {
    Player::OnAddOneKeyDuringPlay.RemoveOwner(this);
    Key_InGame::OnAddOneKeyDuringPlay.RemoveOwner(this);
    Player::OnAtTheEndButMissSomePuckToPerfect.RemoveOwner(this);
    Player::OnFinalSequence.RemoveOwner(this);
    RVManager::AddTilesAtEnd.RemoveOwner(this);
    RVManager::AddTilesAtStart.RemoveOwner(this);
}

void GameState::Enter(AState*) {
    Show(gameCanvas, true);
    Show(directionSwipe, true);
    // The key display starts hidden at each entry and appears with the first key picked up, in
    // OnOneMoreKey.
    Show(keyUI, false);
    const bool bonus = Data::instance && Data::instance->isBonusLevel;
    const bool timeAttack = Data::instance && Data::instance->isTimeAttackMode;
    Show(progressionprogressionPanel, false);
    // The bonus flag is tested first, so a bonus level played in time attack gets the bonus layout
    // and reports Play_Bonus.
    if (bonus) {
        Show(bonusLevelText, true);
        Show(levelText, false);
        Show(scoreText, false);
        Show(moneyLevel, true);
        if (moneyLevel) {
            if (auto* t = moneyLevel->GetComponent<Text>()) t->text.clear();
            // A counter of the level coins shows them at once (0 at the start), so its pill never
            // holds an icon with no number.
            if (auto* coins = moneyLevel->GetComponent<MoneyLevelText>()) coins->Refresh();
        }
        Show(timerTimeAttackText, false);
        Services::analytics().DesignEvent("Play_Bonus");
    } else if (timeAttack) {
        Show(timerTimeAttackText, true);
        Show(scoreText, false);
        Show(levelText, false);
        Services::analytics().DesignEvent("Play_TA");
    } else {
        Show(bonusLevelText, false);
        Show(scoreText, true);
        Show(moneyLevel, false);
        Show(levelText, true);
        Show(timerTimeAttackText, false);
        Services::analytics().DesignEvent("Play_Normal");
    }
    // The poll runs only when the setting asks for it and ads have not been removed, so players
    // without ads are not stopped by a lost connection.
    if (AdsManager::instance && AdsManager::instance->ABTestBlockIFNoInternet && !Services::sdk().IsNoAds())
        StartRoutine(InternetConnexionTest());
}

void GameState::Exit(AState*) {
    Show(gameCanvas, false);
    // The network poll loops forever and ends only here; left running, it would go on switching
    // the popup and the swipe input under another screen.
    StopAllRoutines();
}

Routine GameState::InternetConnexionTest() {
    for (;;) {
        // The wait comes first, so the first check falls 2 seconds after entry, and a change in
        // the network shows up to 2 seconds late.
        co_await WaitForSeconds(2.0);
        const bool online = Services::network().reachable();
        Show(popUpInternet, !online);
        Show(directionSwipe, online);
    }
}

void GameState::OnOneMoreKey() {
    Show(keyUI, true);
    if (keyUI)
        if (auto* k = keyUI->GetComponent<KeysUiDuringGame>()) k->SetEnabled(true);
}

void GameState::ShowAddExtraPuckEndPanelOffer() {
    Show(addExtraPuckEndPanelOffer, true);
}
// Hides the button offered at the start, not the end panel, which AddPucksAtEndListener closes.
void GameState::HideExtraPuckOffer() {
    Show(buttonAddExtraPuck, false);
}
void GameState::AddPucksAtEndListener() {
    Show(addExtraPuckEndPanelOffer, false);
}
void GameState::AddTilesAtStartListener() {
    Show(buttonAddExtraPuck, false);
}
