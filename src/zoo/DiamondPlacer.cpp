/*
 * Keeps a habitat supplied with diamonds and runs the timed boost that speeds the supply up.
 * StartSequence fixes the slot order and starts SpawnLoop, which at each interval reserves a free
 * slot for ThrowToSlot or, when none is free, tries to grow a pile. A landing registers the pile
 * in allPuckDiamondInPlace; RemoveOnePuckDiamond takes it out again and frees its slot.
 * CalculateRate turns the habitat's animals into speedThrow, which the loop reads afresh before
 * each wait. SpeedDiamonds reaches the placers only through static events, so every enabled placer
 * hears a boost start and stop.
 */
#include "zoo/DiamondPlacer.h"

#include <algorithm>
#include <cmath>

#include "ads/AdsManager.h"
#include "ads/RVManager.h"
#include "flow/Data.h"
#include "flow/DiamondsData.h"
#include "flow/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/system/Random.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "runner/MyExtensions.h"
#include "runner/Player.h"
#include "runner/PuckDiamond.h"
#include "zoo/AnimalRarity.h"
#include "zoo/MapExtensions.h"
#include "zoo/MapExtensionsData.h"
#include "zoo/TimerData.h"
#include "zoo/ZooMap.h"
#include "zoo/ZooMapManager.h"

namespace {

const glm::quat kUnrotated(1, 0, 0, 0);

bool LayersAllowed() {
    return DiamondsData::instance && DiamondsData::instance->spawnwithlayers;
}

}  // namespace

// Each rarity divides the 60 seconds in turn. A single common leaves it whole, while one rare or
// epic already halves it, hence the + 1. Three commons and one rare give 60 / 3 / 2 = 10 seconds;
// the clamp keeps crowded habitats at 1 second or more.
float DiamondPlacer::IntervalFor(int commons, int rares, int epics) {
    if (commons + rares + epics <= 0) return kNoAnimalInterval;
    float interval = 60;
    if (commons > 1) interval /= static_cast<float>(commons);
    if (rares > 0) interval /= static_cast<float>(rares + 1);
    if (epics > 0) interval /= static_cast<float>(epics + 1);
    return std::clamp(interval, 1.0f, 60.0f);
}

// At level 5, 300 seconds away at an interval of 20 make 15, cut to 11, or to 7 when the flag is
// 1. From level 20 on, 90 seconds at an interval of 10 make 6.3, floored to 6. A negative absence
// gives 0.
int DiamondPlacer::IdleDiamonds(int secondsAway, float interval, int playerLevel, int abTestDailyMissions) {
    const float f = playerLevel < 20 ? 1.0f : 0.7f;
    const float cap = abTestDailyMissions == 1 ? 7.0f : 11.0f;
    if (!(interval > 0)) return 0;
    const float n = std::min(std::max(f * static_cast<float>(secondsAway) / interval, 0.0f), cap);
    return static_cast<int>(std::floor(n));
}

// The events are static and shared by all placers, so handlers must sort out what concerns their
// own habitat. Passing this as owner lets OnDisable remove exactly these subscriptions.
void DiamondPlacer::OnEnable() {
    Tween::SetCapacity(10000, 100);
    Player::OnEatingPuckDiamond.Add([this](SceneObject* pile) { RemoveOnePuckDiamond(pile); }, this);
    ZooMap::OnUpdateMap.Add([this] { CalculateRate(); }, this);
    ZooMap::OnZooMapOkToSpawnIdleDiamonds.Add([this] { StartRoutine(SpawnAllIdleDiamonds()); }, this);
    ZooMapManager::OnUpgradingHabitat.Add([this] { UpdateUISpeed(); }, this);
    ZooMapManager::OnAnimalMovedIn.Add([this](int id) { OnAnimalMovedIn(id); }, this);
    SpeedDiamonds::OnSpeedDiamondsPressed.Add([this](float m) { DoubleSpeedDiamonds(m); }, this);
    SpeedDiamonds::OnSpeedDiamondsStopped.Add([this] { StopDoubleSpeed(); }, this);
}

void DiamondPlacer::OnDisable() {
    Player::OnEatingPuckDiamond.RemoveOwner(this);
    ZooMap::OnUpdateMap.RemoveOwner(this);
    ZooMap::OnZooMapOkToSpawnIdleDiamonds.RemoveOwner(this);
    ZooMapManager::OnUpgradingHabitat.RemoveOwner(this);
    ZooMapManager::OnAnimalMovedIn.RemoveOwner(this);
    SpeedDiamonds::OnSpeedDiamondsPressed.RemoveOwner(this);
    SpeedDiamonds::OnSpeedDiamondsStopped.RemoveOwner(this);
}

void DiamondPlacer::Start() {
    Tween::SetCapacity(1000, 100);
    StartRoutine(StartSequence());
}

Routine DiamondPlacer::StartSequence() {
    MyExtensions::Shuffle(allPositionsSpawn);
    for (const auto& p : allPositionsSpawn) {
        // Both lists grow together: one index must address a point and its occupied flag.
        allPositionAvailable.push_back(p);
        allPositionsSlotOccupied.push_back(false);
    }
    // From here the slots exist, so DoubleSpeedDiamonds may start a loop.
    started_ = true;
    CalculateRate();
    co_await WaitForSeconds(3);
    spawnLoop_ = StartRoutine(SpawnLoop());
}

// A habitat that held no animal waits a million seconds between two throws: the first animal
// moving in starts the loop again, rather than leaving the habitat idle until the next visit.
void DiamondPlacer::OnAnimalMovedIn(int habitatId) {
    if (!zooHabitatExtension || zooHabitatExtension->idExtension != habitatId) return;
    // Read before CalculateRate overwrites the interval. A loop already running at a real interval
    // needs no restart, as it picks up the new value at its next wait.
    const bool wasIdle = speedThrow >= kNoAnimalInterval;
    CalculateRate();
    if (!wasIdle || !HasAnimals() || !spawnLoop_ || isInDoubleMode) return;
    StopRoutine(spawnLoop_);
    spawnLoop_ = StartRoutine(SpawnLoop());
}

// Answers from the record last fetched by CalculateRate or DoubleSpeedDiamonds; no record counts
// as no animals.
bool DiamondPlacer::HasAnimals() const {
    return zooExtentionData && zooExtentionData->numberOfAnimals > 0;
}

void DiamondPlacer::CalculateRate() {
    const int id = zooHabitatExtension ? zooHabitatExtension->idExtension : -1;
    zooExtentionData =
        MapExtensionsData::instance ? MapExtensionsData::instance->GetCurrentZooExtention(id) : nullptr;
    int c = 0, r = 0, e = 0;
    if (zooExtentionData)
        for (const auto& a : zooExtentionData->allAnimalsVariationsInThisHabitat) {
            if (a.animalRarity == AnimalRarity::rare)
                ++r;
            else if (a.animalRarity == AnimalRarity::epic)
                ++e;
            else
                ++c;
        }
    // With no animals counted this becomes kNoAnimalInterval, the value OnAnimalMovedIn recognises
    // as idle.
    speedThrow = IntervalFor(c, r, e);
    UpdateUISpeed();
}

void DiamondPlacer::UpdateUISpeed() {
    // Diamonds per minute: an interval of 20 seconds shows as 3. The divisor is never zero, since
    // IntervalFor returns at least 1 and a boost at least 0.5.
    if (zooHabitatExtension) zooHabitatExtension->rateDiamonds = 60 / speedThrow;
    OnUpdateUiSpeed.Raise();
}

int DiamondPlacer::NextEmptySlot() {
    for (size_t i = 0; i < allPositionsSlotOccupied.size(); ++i)
        if (!allPositionsSlotOccupied[i]) {
            // Reserved before the throw, because the diamond lands only after its flight and
            // another throw could otherwise pick the same slot.
            allPositionsSlotOccupied[i] = true;
            return static_cast<int>(i);
        }
    return -1;
}

Routine DiamondPlacer::SpawnLoop() {
    for (;;) {
        const auto free = std::find(allPositionsSlotOccupied.begin(), allPositionsSlotOccupied.end(), false);
        if (free != allPositionsSlotOccupied.end()) {
            // The slot is reserved only when something will be thrown; an empty habitat leaves its
            // slots free.
            if (HasAnimals()) {
                *free = true;
                if (SoundManager::instance) SoundManager::instance->PlaySound_SpawnDiamond();
                ThrowToSlot(static_cast<int>(free - allPositionsSlotOccupied.begin()));
            }
        } else {
            ThrowOntoRandomPile();
        }
        Log::Info("SpeedThrow == ", speedThrow);
        co_await WaitForSeconds(speedThrow);
    }
}

Routine DiamondPlacer::SpawnAllIdleDiamonds() {
    const int seconds = TimerData::instance ? TimerData::instance->GetTotalSecondsLastSaveAndNow() : 0;
    // The idle count needs the interval of the present animals, so the rate is refreshed before
    // IdleDiamonds uses speedThrow.
    CalculateRate();
    Log::Info("-----seconds == ", seconds);
    const int n = IdleDiamonds(seconds, speedThrow, Data::instance ? Data::instance->GetCurrentLevel() : 0,
                               AdsManager::instance ? AdsManager::instance->ABTestDailyMissions : 0);
    if (!HasAnimals()) co_return;
    Log::Info("-----numOfDiamonds To Spawn  = ", n);
    for (int i = 0; i < n; ++i) {
        // Spaces the throws out: the largest batch, 11 diamonds, takes about 1.1 seconds.
        co_await WaitForSeconds(0.1);
        const int slot = NextEmptySlot();
        if (slot >= 0)
            ThrowToSlot(slot);
        else
            ThrowOntoRandomPile();
    }
}

SceneObject* DiamondPlacer::MakeMini() {
    if (!diamondMini || !positionInHabitatfromWhereTheDiamondAreThrow) return nullptr;
    return Instantiate(diamondMini, positionInHabitatfromWhereTheDiamondAreThrow->transform.position(),
                       kUnrotated);
}

// The caller must already have reserved the slot; the landing either puts a pile there or releases
// it.
void DiamondPlacer::ThrowToSlot(int slot) {
    if (slot < 0 || slot >= static_cast<int>(allPositionAvailable.size()) || !allPositionAvailable[slot])
        return;
    const glm::vec3 to = allPositionAvailable[slot]->transform.position();
    Ref<SceneObject> mini(MakeMini());
    // Runs after this method has returned, so the slot, target and flying diamond are captured by
    // value.
    auto land = [this, slot, to, mini] {
        if (mini) mini->SetActive(false);
        SceneObject* o = puckDiamond ? Instantiate(puckDiamond, to, kUnrotated, &transform()) : nullptr;
        PuckDiamond* pile = o ? o->GetComponent<PuckDiamond>() : nullptr;
        if (!pile) {
            allPositionsSlotOccupied[slot] = false;  // nothing landed: the slot is free again
            return;
        }
        // RemoveOnePuckDiamond uses this index to free the right slot at pickup.
        pile->indexPositionPuck = slot;
        // The pile counts itself as its first diamond, so the next one thrown at it aims one kStep
        // higher.
        pile->puckDiamondsOnThisPlace.emplace_back(pile);
        allPuckDiamondInPlace.emplace_back(pile);
    };
    // Without a flying diamond there is no tween to wait for, so the pile appears at once.
    if (!mini) {
        land();
        return;
    }
    Tween::Jump(mini->transform, to, kJumpHeight, 1, kJumpSeconds).SetEase(Ease::Linear).OnComplete(land);
}

void DiamondPlacer::ThrowOntoRandomPile() {
    // When layers are off or no pile has landed yet, this throw is simply dropped.
    if (!LayersAllowed() || allPuckDiamondInPlace.empty()) return;
    ThrowOntoPile(allPuckDiamondInPlace[static_cast<size_t>(
        Random::Range(0, static_cast<int>(allPuckDiamondInPlace.size())))]);
}

void DiamondPlacer::ThrowOntoPile(const Ref<PuckDiamond>& pile) {
    if (!pile) return;
    // Aims at the top of the stack as it is now: with three diamonds in place, the target is three
    // steps above the pile's base.
    const glm::vec3 to =
        pile->transform().position() +
        glm::vec3(0, PuckDiamond::kStep * static_cast<float>(pile->puckDiamondsOnThisPlace.size()), 0);
    Ref<SceneObject> mini(MakeMini());
    auto land = [this, pile, mini] {
        if (mini) {
            Tween::Kill(mini.get());
            mini->SetActive(false);
        }
        // A pile picked up during the flight is gone: the diamond is not added to nothing.
        if (!pile || std::find(allPuckDiamondInPlace.begin(), allPuckDiamondInPlace.end(), pile) ==
                         allPuckDiamondInPlace.end())
            return;
        pile->AddOnePuck();
    };
    if (!mini) {
        land();
        return;
    }
    Tween::Jump(mini->transform, to, kJumpHeight, 1, kJumpSeconds).SetEase(Ease::Linear).OnComplete(land);
}

void DiamondPlacer::RemoveOnePuckDiamond(SceneObject* pileObject) {
    PuckDiamond* pile = pileObject ? pileObject->GetComponent<PuckDiamond>() : nullptr;
    const auto it = std::find_if(allPuckDiamondInPlace.begin(), allPuckDiamondInPlace.end(),
                                 [pile](const Ref<PuckDiamond>& p) { return p.get() == pile; });
    // Every enabled placer receives the pickup, so a pile missing from this list is ignored. The
    // null test also keeps an empty reference in the list from counting as a match.
    if (!pile || it == allPuckDiamondInPlace.end()) return;
    if (pile->indexPositionPuck >= 0 &&
        pile->indexPositionPuck < static_cast<int>(allPositionsSlotOccupied.size()))
        allPositionsSlotOccupied[static_cast<size_t>(pile->indexPositionPuck)] = false;
    // Also makes a diamond still flying towards this pile give up when it lands.
    allPuckDiamondInPlace.erase(it);
}

void DiamondPlacer::DoubleSpeedDiamonds(float multiplier) {
    const int id = zooHabitatExtension ? zooHabitatExtension->idExtension : -1;
    zooExtentionData =
        MapExtensionsData::instance ? MapExtensionsData::instance->GetCurrentZooExtention(id) : nullptr;
    // A second start during a boost is refused, otherwise speedThrowOriginal would be overwritten
    // with the boosted interval.
    if (isInDoubleMode || !HasAnimals() || !started_ || !(multiplier > 0)) return;
    // Restarting makes the boost felt at once instead of after the rest of a wait that can last a
    // minute.
    if (spawnLoop_) StopRoutine(spawnLoop_);
    Log::Info("Start Double Coroutine");
    isInDoubleMode = true;
    speedThrowOriginal = speedThrow;
    // With a multiplier of 2, an interval of 3 becomes 1.5, while 20 would become 10 and is cut to
    // 2.
    speedThrow = std::clamp(speedThrow / multiplier, 0.5f, 2.0f);
    UpdateUISpeed();
    spawnLoop_ = StartRoutine(SpawnLoop());
}

// The loop keeps running and takes the restored interval after its current wait, at most 2 seconds
// long. A placer that never entered the boost is left untouched.
void DiamondPlacer::StopDoubleSpeed() {
    if (!isInDoubleMode) return;
    isInDoubleMode = false;
    speedThrow = speedThrowOriginal;
    UpdateUISpeed();
}

// ---- SpeedDiamonds ----------------------------------------------------------------------------

void SpeedDiamonds::OnEnable() {
    RVManager::OnRewardDoubleDiamonds.Add([this] { DoubleSpeed(); }, this);
}

void SpeedDiamonds::OnDisable() {
    RVManager::OnRewardDoubleDiamonds.RemoveOwner(this);
}

void SpeedDiamonds::Update() {
#if SLIDESTACK_DEBUG_KEYS
    if (Input::GetKeyDown(Key::X)) {
        Log::Info("DEBUG: diamond boost without a video");
        OnSpeedDiamondsPressed.Raise(speedDiamondsMultiplier);
    }
#endif
}

void SpeedDiamonds::DoubleSpeed() {
    // The placers get the multiplier with the event and keep no timer themselves; Countdown alone
    // decides when the boost ends.
    OnSpeedDiamondsPressed.Raise(speedDiamondsMultiplier);
    StartRoutine(Countdown());
}

Routine SpeedDiamonds::Countdown() {
    timerDoubleSpeedInGame = speedDiamondsTimer;
    // Disabled for the whole countdown, so the button cannot start a second one meanwhile.
    if (buttonDoubleSpeed) buttonDoubleSpeed->interactable = false;
    while (timerDoubleSpeedInGame > 0) {
        // The cast drops the fraction: 60 is sent first, then 59 for 59.9.
        OnCounterSpeedDiamondTick.Raise(static_cast<int>(timerDoubleSpeedInGame));
        Log::Info("Timer Double = ", timerDoubleSpeedInGame);
        timerDoubleSpeedInGame -= 0.1f;
        if (gauge && speedDiamondsTimer > 0)
            gauge->SetFillAmount(timerDoubleSpeedInGame / speedDiamondsTimer);
        co_await WaitForSeconds(0.1);
    }
    if (buttonDoubleSpeed) buttonDoubleSpeed->interactable = true;
    // Reached at once when speedDiamondsTimer is zero or less, as the loop is then skipped.
    OnSpeedDiamondsStopped.Raise();
}
