/*
 * Gives a puck and leads on to the next level. Enter shows the popup, lets UpdateModel unlock,
 * select and save the front puck of the queue, then starts the timer that reveals the continue
 * button. Every way out passes through StartClosing, whose closing_ flag lets only the first
 * request start the closing routine.
 */
#include "retention/NewPuckPopUpState.h"

#include "flow/GameManager.h"
#include "flow/VersionConstants.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/WindowToggle.h"
#include "retention/ItemTemplate.h"
#include "retention/PuckData.h"
#include "retention/PuckManager.h"
#include "retention/SkinsTool.h"

namespace {

void Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// Null when there is no SkinsTool, which callers treat like an empty queue.
const std::vector<std::string>* Queue() {
    return SkinsTool::instance ? &SkinsTool::instance->PuckQueue() : nullptr;
}

}  // namespace

void NewPuckPopUpState::Enter(AState*) {
    Log::Info("NEW Puck");
    // Cleared at each entry, or a second showing of the same state could never close.
    closing_ = false;
    Show(newPuckPopUpCanvas, true);
    Show(cameraNewPuckPopup, true);
    const auto* queue = Queue();
    if (!queue || queue->empty()) {
        Log::Info("^^^No puck available, squizz it");
        StartClosing();
        return;
    }
    UpdateModel();
    if (offerWindow) offerWindow->TurnOn();
    StartRoutine(ShowNoThanks());
}

// Gives the queue's first puck; the popup's picture follows the selected puck, so it shows it.
void NewPuckPopUpState::UpdateModel() {
    const auto* queue = Queue();
    if (!queue || queue->empty()) return;
    const ItemTemplate& t = ItemTemplate::Of(queue->front());
    // The unlock must come before the save, so that the new flag and selection are already set
    // when SaveData runs.
    UnlockNewPuck(t.newIndex);
    if (PuckData::instance) PuckData::instance->SaveData();
    const bool chinese = VersionConstants::instance && VersionConstants::instance->chineseVersion;
    if (text_noThanksTapToContinue)
        text_noThanksTapToContinue->text = chinese ? "继续游戏" : "Tap To Continue";
}

void NewPuckPopUpState::UnlockNewPuck(int id) {
    // Ids outside 0..99 are dropped before the cast to size_t, where a negative one would become a
    // huge index.
    if (id < 0 || id >= 100) return;
    auto& flags = unlockBoolPuckVariable->flags;
    // The list grows only as far as needed: id 7 with five flags resizes it to eight, the added
    // ones locked.
    if (flags.size() <= static_cast<size_t>(id)) flags.resize(static_cast<size_t>(id) + 1, false);
    flags[static_cast<size_t>(id)] = true;
    selectionnedPuck->value = id;
    // The shop is refreshed last, once the flag and the selection hold their new values.
    if (PuckManager* shop = FindObjectOfType<PuckManager>()) shop->RefreshSkinStore();
}

// The continue button becomes usable 1.8 seconds after the puck is given.
Routine NewPuckPopUpState::ShowNoThanks() {
    co_await WaitForSeconds(1.8);
    Show(noThanksButtonText, true);
    if (noThanksButton) noThanksButton->interactable = true;
}

void NewPuckPopUpState::GotoNextLevel() {
    // A tap during the 0.2 second wait still turns the window off but starts no second routine.
    StartClosing();
    if (offerWindow) offerWindow->TurnOff();
}

void NewPuckPopUpState::ClosePopUp() {
    StartClosing();
}

void NewPuckPopUpState::StartClosing() {
    if (closing_) return;
    closing_ = true;
    StartRoutine(Coroutine_ClosePopUp());
}

Routine NewPuckPopUpState::Coroutine_ClosePopUp() {
    co_await WaitForSeconds(0.2);
    if (GameManager::instance) GameManager::instance->InterstitialAndGoNextLevel();
    // This only chooses the log text; the next level was already asked for above.
    Log::Info(Services::sdk().IsNoAds() ? "RemoveAds bought, no interstitial" : "remove ads not bought");
}
