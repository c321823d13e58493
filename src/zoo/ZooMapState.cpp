/*
 * Runs a visit to the zoo map from entry to leave button. Enter shows the canvas, stamps the start
 * time, may start the connection loop and opens the new-animal panel when an animal is waiting;
 * ExitZooMap reports the time elapsed since that stamp. A non-empty timerGAZooMap marks a visit
 * whose length is still to be reported. The boost display runs beside this, driven by
 * SpeedDiamonds events that are bound only while the object is enabled.
 */
#include "zoo/ZooMapState.h"

#include "ads/AdsManager.h"
#include "flow/VersionConstants.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "runner/Player.h"
#include "zoo/ZooCentralIslandData.h"
#include "zoo/ZooMap.h"
#include "zoo/DiamondPlacer.h"

namespace {
// An unset reference is skipped, so callers need no null check of their own.
void Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
constexpr const char* kVisitTimer = "timerGAZooMap";
}  // namespace

void ZooMapState::Enter(AState*) {
    Log::Info("Entering Zoo Map");
    timerGAZooMap = kVisitTimer;
    Show(zooMapCanvas, true);
    Show(directionSwipe, true);
    OnStartZooMap.Raise();
    Services::analytics().DesignEvent(kVisitTimer);
    visitStart_ = Time::realtimeSinceStartup;
    // One check per visit is enough: a second Enter does not start a second loop.
    if (AdsManager::instance && AdsManager::instance->ABTestBlockIFNoInternet && !Services::sdk().IsNoAds() &&
        !connectionCheckRunning_) {
        connectionCheckRunning_ = true;
        StartRoutine(ConnectionCheck());
    }
    if (player) player->AllowSwipe("37");
    Show(crossPromo, false);
    // The map's start clears the island's flag at the end of its first frame, before the loading
    // cover lets this state in; the map keeps what it found for the panel.
    const ZooMap* map = FindObjectOfType<ZooMap>();
    const bool newAnimal =
        (ZooCentralIslandData::instance && ZooCentralIslandData::instance->thereIsANewAnimal) ||
        (map && map->startedWithNewAnimal);
    if (newAnimal) ShowNewAnimalPanel();
}

// The wait comes first, so the first verdict falls 2 s after entry. Each pass sets the popup and
// the swipe hint to opposite states, which also undoes the offline display once the network is
// back.
Routine ZooMapState::ConnectionCheck() {
    for (;;) {
        co_await WaitForSeconds(kConnectionCheckSeconds);
        const bool online = Services::network().reachable();
        Show(popUpInternet, !online);
        Show(directionSwipe, online);
    }
}

void ZooMapState::OnEnable() {
    // Passing this as the owner is what lets OnDisable remove the handlers; left bound, they would
    // still call into this object.
    SpeedDiamonds::OnSpeedDiamondsPressed.Add([this](float m) { OnBoostPressed(m); }, this);
    SpeedDiamonds::OnCounterSpeedDiamondTick.Add([this](int s) { OnBoostTick(s); }, this);
    SpeedDiamonds::OnSpeedDiamondsStopped.Add([this] { OnBoostStopped(); }, this);
}

void ZooMapState::OnDisable() {
    connectionCheckRunning_ = false;  // the routine dies with the object's activity
    SpeedDiamonds::OnSpeedDiamondsPressed.RemoveOwner(this);
    SpeedDiamonds::OnCounterSpeedDiamondTick.RemoveOwner(this);
    SpeedDiamonds::OnSpeedDiamondsStopped.RemoveOwner(this);
}

void ZooMapState::ShowNewAnimalPanel() {
    Log::Info("<<<ShowNewAnimalPanel");
    Show(newAnimalPanel, true);
}

void ZooMapState::HideNewAnimalPanel() {
    if (ZooMap* map = FindObjectOfType<ZooMap>()) {
        map->UpdateMap();
        Show(map->cameraZooMap, false);
    }
    Show(newAnimalPanel, false);
}

void ZooMapState::ExitZooMap() {
    Log::Info("EXIT ZOO MAP");
    // Clearing the name below makes a second call send nothing until Enter sets it again.
    if (!timerGAZooMap.empty()) {
        const auto elapsed = static_cast<float>(Time::realtimeSinceStartup - visitStart_);
        Services::analytics().DesignEvent("ZooMapTimer", elapsed);
    }
    timerGAZooMap.clear();
}

void ZooMapState::OnBoostPressed(float) {
    Show(diamondBoostPanel, true);
}

// With 5 seconds left the text reads "5 s.", or "5 秒" in the Chinese version; without a
// VersionConstants instance the first form is used.
void ZooMapState::OnBoostTick(int secondsLeft) {
    const bool chinese = VersionConstants::instance && VersionConstants::instance->chineseVersion;
    if (diamondBoostText) diamondBoostText->text = std::to_string(secondsLeft) + (chinese ? " 秒" : " s.");
}

void ZooMapState::OnBoostStopped() {
    Show(diamondBoostPanel, false);
}
