/*
 * Runs the bundle popup as a state that hears purchases only between Enter and Exit. Enter
 * remembers the previous state, a purchase swaps the offer for the reward panel, and ClosePopUp
 * uses the remembered state to choose the next one.
 */
#include "retention/BundlePopUpState.h"

#include "ads/IAPManager.h"
#include "flow/GameStateController.h"
#include "flow/StateNames.h"

namespace {

void Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void BundlePopUpState::Enter(AState* from) {
    // Dropping the old listener first keeps a second Enter without an Exit from leaving two
    // registered.
    IAPManager::OnBundleBought.Remove(boughtListener_);
    boughtListener_ = IAPManager::OnBundleBought.Add([this] { OnBundleBought(); }, this);
    Show(popUpBundleCanvas, true);
    fromState = from;
}

void BundlePopUpState::Exit(AState*) {
    IAPManager::OnBundleBought.Remove(boughtListener_);
    boughtListener_ = 0;
    StopAllRoutines();
    Show(popUpBundleCanvas, false);
}

void BundlePopUpState::OnBundleBought() {
    Show(popUpBundle, false);
    Show(popUpReward, true);
    Show(popUpNormal, false);
}

void BundlePopUpState::OpennPanelConnectingToStore() {
    StartRoutine(ConnectingToStore());
}

Routine BundlePopUpState::ConnectingToStore() {
    Show(connectingPanel, true);
    co_await WaitForSeconds(3);
    Show(connectingPanel, false);
}

void BundlePopUpState::ClosePopUp() {
    const std::string from = fromState ? fromState->GetName() : "";
    // Only the two shops are returned to by name; a popup opened from another screen leads to
    // Menu.
    const char* to = from == StateNames::SkinShop     ? StateNames::SkinShop
                     : from == StateNames::DecorsShop ? StateNames::DecorsShop
                                                      : StateNames::Menu;
    if (manager) manager->SwitchState(to);
}
