/*
 * Runs the home screen as one state of the state machine: Enter lays it out on arrival, UpdateUi
 * picks the layout for a bonus, normal or time-attack level, and Exit hides it. Between those
 * calls, events from the ads, mission and loading-cover classes adjust single parts. The level and
 * its mode come from Data, the removal of ads from the SDK. Linked objects and callbacks may be
 * missing, and Show and Call skip those that are.
 */
#include "screens/MenuState.h"

#include <charconv>
#include <string>

#include "ads/AdsManager.h"
#include "ads/RVManager.h"
#include "flow/Data.h"
#include "flow/DiamondsData.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/KeysData.h"
#include "flow/StateNames.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/system/Clock.h"
#include "platform/system/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "retention/MissionManager.h"
#include "runner/Player.h"
#include "screens/FortuneWheelScreen.h"
#include "screens/PanelProtectionLag.h"

namespace {
constexpr const char* kLastBundlePopUp = "LastBundlePopUp";

void Show(const Ref<SceneObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
void Call(const std::function<void()>& f) {
    if (f) f();
}
// Asked of the SDK at each call; no copy is kept here.
bool AdsRemoved() {
    return Services::sdk().IsNoAds();
}
// Without a Data instance the level counts as 1, which is below the gates at 6, 7 and 10.
int Level() {
    return Data::instance ? Data::instance->GetCurrentLevel() : 1;
}
}  // namespace

// OfferBundlePopUp makes no offer from this instant on.
MenuState::MenuState() : endBundleTime(Clock::ToTicks(2021, 12, 31, 23, 59, 59)) {}

void MenuState::OnEnable() {
    AdsManager::corvidaAdsReady.Add([this] { UpdateUi(); }, this);
    // When the loading cover is done, the promo comes first, as that step may also switch to the
    // zoo map; the touch timer and the no-ads button follow in either case.
    PanelProtectionLag::OnProgressBarProgressionComplete.Add(
        [this] {
            ActivateCrossPromo();
            StartTimerLastTouch();
            UpdateNoAdsButton();
        },
        this);
    // This listener is removed by its handle, not by owner, so the handle is kept for OnDisable.
    if (playButton) playListener_ = playButton->onClick.AddListener([this] { TapPlayButton(); });
    MissionManager::OnPastilleMissionOn.Add([this](bool on) { OnActivateOrDesactivateMissionPastille(on); }, this);
    MissionManager::ShouldActivateMissionButton.Add([this](bool on) { OnActivateOrDesactivateButtonMission(on); },
                                                    this);
    RVManager::OnFortuneWheelReward.Add([this] { SpinFortunewheel(); }, this);
    RVManager::AddTilesAtStart.Add([this] { AddTilesAtStartListener(); }, this);
    if (fortuneWheelScreen)
        fortuneWheelScreen->OnHideScreen.Add([this] { FortuneWheelScreenOnHide(); }, this);
}

void MenuState::OnDisable() {
    AdsManager::corvidaAdsReady.RemoveOwner(this);
    PanelProtectionLag::OnProgressBarProgressionComplete.RemoveOwner(this);
    MissionManager::OnPastilleMissionOn.RemoveOwner(this);
    MissionManager::ShouldActivateMissionButton.RemoveOwner(this);
    if (playButton) playButton->onClick.RemoveListener(playListener_);
    RVManager::OnFortuneWheelReward.RemoveOwner(this);
    RVManager::AddTilesAtStart.RemoveOwner(this);
    if (fortuneWheelScreen) fortuneWheelScreen->OnHideScreen.RemoveOwner(this);
}

void MenuState::Enter(AState* from) {
    Log::Info("Enter MenuState ");
    Show(gameCanvas, true);
    if (img_buttonNoAdsImage) {
        img_buttonNoAdsImage->color = Color{1, 1, 1, 1};
        img_buttonNoAdsImage->sprite = sprite_noAdsNormal;
    }
    SetOnWheelEnd();
    Call(enableLastTouchTimer);
    // from is null when no state came before. A spin still owed then waits for a later return to
    // this screen.
    if (from && wheelSpinOwed_) ShowFortuneWheelpanel();
    if (from) {
        Log::Info("from name ==", from->gameObject()->name);
        if (AdsRemoved()) {
            Show(noAdsBundleButton, false);
        } else {
            // With isZooMap set, this asks for a switch to the zoo map while Enter is still
            // running.
            ActivateCrossPromo();
            Call(refreshMissionBadge);
        }
    } else {
        Show(panelLoading, true);
    }
    const bool firstPlay = Data::instance && Data::instance->isFirstplayOfSession;
    const bool timeAttack = Data::instance && Data::instance->isTimeAttackMode;
    // On the first play of a session in normal mode, the layout is left to the SDK's ready event.
    // Exit clears the first-play flag, so later entries lay the screen out here at once; time
    // attack does so even on the first play.
    if (!firstPlay || timeAttack) {
        Log::Info("I am here Updating the ui again");
        UpdateUi();
    }
    Call(resetCountdownWhenRestartGame);
    if (timeAttack) {
        Show(returnButtonNormalMode, true);
        Show(timeAttackButton, false);
        Show(zooMapButton, false);
    } else {
        Show(returnButtonNormalMode, false);
    }
    // Raised after the layout, because MenuCanvas answers it by showing its title; raised earlier,
    // UpdateUi could hide level texts after that.
    OnEnterMenuState.Raise();
    if (treasureTimerRunningOrFinished && treasureTimerRunningOrFinished()) Show(treasureChestButton, true);
    // The three amounts are copied once per entry; nothing in Enter follows later changes while
    // the screen stays open.
    if (diamondsText && DiamondsData::instance)
        diamondsText->text = std::to_string(DiamondsData::instance->numberOfDiamonds);
    if (moneyGeneralText && Data::instance)
        moneyGeneralText->text = std::to_string(Data::instance->variableMoneyGeneral->value);
    if (keyText && KeysData::instance) keyText->text = std::to_string(KeysData::instance->numberOfKeys);
}

void MenuState::Exit(AState*) {
    // The wheel has a canvas of its own, above this one: it goes with the home screen.
    Show(fortuneWheelPanel, false);
    Show(crossPromo, false);
    // Once cleared, OfferBundlePopUp turns down further offers for as long as the flag stays
    // false.
    if (Data::instance) Data::instance->isFirstplayOfSession = false;
    Show(gameCanvas, false);
}

void MenuState::UpdateUi() {
    const int level = Level();
    const bool bonus = Data::instance && Data::instance->isBonusLevel;
    const bool timeAttack = Data::instance && Data::instance->isTimeAttackMode;
    Log::Info("Update UI + ", bonus);
    Log::Info("Is TimeAttack  + ", timeAttack);
    const AdsManager* ads = AdsManager::instance.get();
    // These two buttons are only hidden here, never shown. Without an AdsManager they stay as they
    // are, while the daily reward and zoo buttons below are hidden.
    if (ads && !ads->rewardedRoulette) Show(buttonWheel, false);
    if (ads && !ads->rewardedExtraPuckStart) Show(buttonAddExtraPuck, false);
    Show(buttonDailyReward, ads && ads->ABTestDailyMissions == 1 && level >= 7);
    // A bonus level or a time-attack level waits on this screen: the zoo, a scene load of its own,
    // is not offered over it (the SDK's late answer lays the screen out again, after Enter hid it).
    Show(zooMapButton, ads && level > ads->zooAccessibleFromLevel && !bonus && !timeAttack);
    // This gate and the daily reward's include their level, 10 and 7. The zoo's is strict: with a
    // threshold of 5 its button first appears at level 6.
    Show(timeAttackLevelButton, level >= 10);
    // The SDK's answer can come after a swipe under the cover has already started the run: the
    // swipe input then belongs to the game screen, which showed it, and hiding it would leave the
    // character with no way to move.
    const bool runStarted = GameManager::instance && GameManager::instance->gameState == GameStateEnum::playing;
    const auto swipeInput = [this, runStarted](bool on) {
        if (runStarted) return;
        Show(directionSwipe, on);
        Show(tutorialSwipe, on);
        Show(tutotialSwipeHand, on);
    };
    // Bonus wins if both flags are set. This branch leaves moneyText, highScoreText,
    // resourceWallet and crossPromo as they were, so it relies on their earlier state.
    if (bonus) {
        Show(bonusLevelText, true);
        Show(levelText, true);
        Show(timeAttackText, false);
        Show(timerTimeAttackText, false);
        if (timerTimeAttackNumbers) timerTimeAttackNumbers->gameObject()->SetActive(false);
        Show(sagaMap, false);
        swipeInput(true);
    } else if (!timeAttack) {
        // With ads removed the promo is left as it is, not hidden.
        if (!AdsRemoved()) Show(crossPromo, true);
        Show(bonusLevelText, false);
        Show(timeAttackText, false);
        Show(timerTimeAttackText, false);
        if (timerTimeAttackNumbers) timerTimeAttackNumbers->gameObject()->SetActive(false);
        Show(levelText, false);
        Show(highScoreText, false);
        Show(resourceWallet, true);
        Show(sagaMap, true);
        // The normal home screen offers the map in place of the swipe input; TapPlayButton later
        // swaps the two.
        swipeInput(false);
    } else {
        Show(timeAttackText, true);
        Show(timerTimeAttackText, true);
        if (timerTimeAttackNumbers) timerTimeAttackNumbers->gameObject()->SetActive(true);
        Show(levelText, false);
        Show(moneyText, false);
        Show(highScoreText, false);
        Show(crossPromo, false);
        Log::Info("i am right here baby");
        // Current level over total, such as 2/5. A missing callback falls back to 1 for the level
        // and 0 for the total.
        if (timerTimeAttackNumbers)
            timerTimeAttackNumbers->text =
                std::to_string(timeAttackLevel ? timeAttackLevel() : 1) + "/" +
                std::to_string(numberOfTimeAttackLevel ? numberOfTimeAttackLevel() : 0);
        Show(sagaMap, false);
        swipeInput(true);
    }
}

void MenuState::ActivateCrossPromo() {
    if (crossPromo && !AdsRemoved()) crossPromo->SetActive(true);
    // Checked even with ads removed. It hides a promo shown just above, then leaves for the zoo
    // map.
    if (Data::instance && Data::instance->isZooMap) {
        Show(crossPromo, false);
        if (manager) manager->SwitchState(StateNames::ZooMap);
    }
}

// Does not switch state: it clears the home screen's map and buttons, lets the player swipe and
// shows the swipe objects, so the screen waits for a swipe.
void MenuState::TapPlayButton() {
    Show(sagaMap, false);
    for (auto* b : {&settingsButton, &timeAttackButton, &buttonAddExtraPuck, &buttonWheel, &noAdsBundleButton,
                    &zooMapButton, &puckShopButton, &buttonDailyMission, &buttonDailyReward, &resourceWallet,
                    &crossPromo})
        Show(*b, false);
    if (player) player->AllowSwipe("35");
    Show(directionSwipe, true);
    Show(tutorialSwipe, true);
    Show(tutotialSwipeHand, true);
}

// Uses the same callback as ResetLastTouch, so the end of the loading cover restarts the count
// just as a touch does.
void MenuState::StartTimerLastTouch() {
    Call(resetAndRestartLastTouchTimer);
}

void MenuState::UpdateNoAdsButton() {
    // Hides only: while ads are not removed, the button keeps whatever state it had.
    if (AdsRemoved()) Show(noAdsBundleButton, false);
}

void MenuState::AddTilesAtStartListener() {
    Show(buttonAddExtraPuck, false);
}
void MenuState::OnActivateOrDesactivateMissionPastille(bool on) {
    Show(pastilleDailyMission, on);
}
void MenuState::OnActivateOrDesactivateButtonMission(bool on) {
    Show(buttonDailyMission, on);
}

void MenuState::OfferShopScreenOnHide() {
    // The test also skips the zoo-map switch inside ActivateCrossPromo once ads are removed.
    if (!AdsRemoved()) ActivateCrossPromo();
}

void MenuState::TriggerShop() {
    Call(showOfferShop);
    Show(crossPromo, false);
}

void MenuState::ShowDailyRewardPanel() {
    Show(dailyRewardsPanel, true);
}
void MenuState::ResetLastTouch() {
    Call(resetAndRestartLastTouchTimer);
}

void MenuState::OpennPanelConnectingToStore() {
    StartRoutine(HideConnectingPanel());
}

Routine MenuState::HideConnectingPanel() {
    Show(connectingPanel, true);
    co_await WaitForSeconds(3.0);
    Show(connectingPanel, false);
}

// True when the last popup is more than a day old: a stored time 25 hours back gives true, 23
// hours back false. With nothing stored the time is 0, which gives true.
bool MenuState::IsLessThanOneDay() const {
    const std::string stored = Settings::GetString(kLastBundlePopUp, "0");
    // A stored value that is not a number counts as no popup shown yet.
    int64_t last = 0;
    const char* end = stored.data() + stored.size();
    const auto [ptr, ec] = std::from_chars(stored.data(), end, last);
    // Parsing stops at the first character that is not a digit, so "123abc" yields 123 without an
    // error; the test on ptr catches it. Empty text and overflow are caught by ec.
    if (ec != std::errc() || ptr != end) last = 0;
    return last < Clock::NowTicks() - Clock::kTicksPerDay;
}

// The gates come before anything is started or stored, so a refused offer leaves the stored time
// alone and a later call can still succeed.
void MenuState::OfferBundlePopUp() {
    if (!Data::instance || !Data::instance->isFirstplayOfSession) return;
    if (Clock::NowTicks() >= endBundleTime) return;
    if (!IsLessThanOneDay()) return;
    if (Level() < 6) return;
    if (AdsRemoved()) return;
    StartRoutine(OpenBundlePopUp());
    // The day is counted from this offer, not from the moment the popup opens or closes.
    Settings::SetString(kLastBundlePopUp, std::to_string(Clock::NowTicks()));
}

Routine MenuState::OpenBundlePopUp() {
    co_await WaitForSeconds(0.3);
    // manager is tested after the wait, at the moment it is used.
    if (manager) manager->SwitchState(StateNames::BundlePopUp);
}
