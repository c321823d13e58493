/*
 * Fills the cage at the end of a level, counts its locks down and hands the freed animal to the
 * central island. Start makes the choice once and queues the needed locks in `activeLocks`. Keys
 * and the free reward both take locks from the end of that list, and whichever empties it calls
 * OpenTheCage. The look chosen in Start is what the island receives, so a cage whose choice failed
 * has nothing to give.
 */
#include "zoo/AnimalsCage.h"

#include <cstdint>

#include "flow/Data.h"
#include "flow/KeysData.h"
#include "flow/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/system/Random.h"
#include "runner/Player.h"
#include "zoo/Animal.h"
#include "zoo/AnimalVariation.h"
#include "zoo/Lock.h"
#include "zoo/ZooCentralIslandData.h"

namespace {
// Looked up at each use and null when there is no sound manager, so callers test it before
// playing.
SoundManager* Sound() {
    return SoundManager::instance.get();
}
}  // namespace

void AnimalsCage::OnEnable() {
    // The listener captures this cage, so the id is kept for OnDisable to remove it.
    if (openCageDirectlyReward)
        listenerId_ = openCageDirectlyReward->Add([this] { OpenCageDirectlyReward(); }, this);
}

void AnimalsCage::OnDisable() {
    if (openCageDirectlyReward && listenerId_) openCageDirectlyReward->Remove(listenerId_);
    // Zero means not registered, so a second OnDisable removes nothing.
    listenerId_ = 0;
}

int AnimalsCage::ChooseAnimalIndex() const {
    // In 64 bits: the level comes from the player's save file.
    const int64_t k = static_cast<int64_t>(currentLv) - showAnimalsFromLevel;
    // With the first animal level at 4, the random bands begin at level 15, where k is 11. Taking
    // these levels out here also keeps k inside the table below.
    if (k > 10) {
        if (currentLv <= 20) return Random::Range(0, 5);
        if (currentLv <= 40) return Random::Range(3, 8);
        if (currentLv <= 60) return Random::Range(0, 10);
        return Random::Range(0, static_cast<int>(allAnimals.size()));
    }
    static constexpr int kLinear[] = {0, 1, 1, 0, 0, 2, 2, 0, 0, 1, 1};  // by k = 0..10
    // Level 9 gives k = 5 and so index 2; levels up to the cage's first one give index 0.
    return k <= 0 ? 0 : kLinear[k];
}

void AnimalsCage::Start() {
    for (const auto& l : allLocks)
        if (l) l->SetActive(false);
    player = FindObjectOfType<Player>();
    // Must be set before ChooseAnimalIndex, which reads it.
    currentLv = Data::instance ? Data::instance->GetCurrentLevel() : 1;
    Log::Info("ANimalsCage - Currentlevel = ", currentLv);

    int index = ChooseAnimalIndex();
    if (allAnimals.empty()) {
        Log::Error("The cage has no animal models: it stays empty");
        return;
    }
    // The bands are fixed numbers and do not know how many models the cage has. With 4 models a
    // drawn 7 falls back to the first.
    if (index < 0 || index >= static_cast<int>(allAnimals.size())) {
        Log::Error("The cage has no animal model at index ", index, ": the first one is taken");
        index = 0;
    }
    SceneObject* model = allAnimals[static_cast<size_t>(index)].get();
    animalChosen = model ? model->GetComponent<Animal>() : nullptr;
    if (!animalChosen) {
        Log::Error("The cage's animal model at index ", index, " is not an animal: the cage stays empty");
        return;
    }
    model->SetActive(true);
    AnimalVariation* variation = animalChosen->SetRarityAndChooseVariationRandomly();
    Log::Info("I Choose this animal = [ ", model->name, "]");
    // Without a look no lock is shown and `activeLocks` stays empty, so neither keys nor the
    // reward reach OpenTheCage.
    if (!variation) return;
    animalRarity = variation->animalRarity;
    Log::Info("I Choose this rarity = [ ", ToString(animalRarity), "]");
    animalName = variation->animalName;
    Log::Info("I Choose this animal variation = [ ", animalName, "]");

    animalTypeChoosen = variation->animalType;
    int locks = variation->numberOfLockNeeded;
    Log::Info("NumberOfLock == ", locks);
    // Keeps the loop below inside `allLocks`: a look needing 5 locks in a cage with 3 gets 3.
    if (locks > static_cast<int>(allLocks.size())) {
        Log::Error("The cage has ", allLocks.size(), " locks for a variation needing ", locks);
        locks = static_cast<int>(allLocks.size());
    }
    for (int i = 0; i < locks; ++i) {
        SceneObject* l = allLocks[static_cast<size_t>(i)].get();
        if (!l) continue;
        l->SetActive(true);
        // An object without a Lock is shown but not queued, and opening goes by the queue, not by
        // `numberOfLockToUnlock`.
        if (Lock* lock = l->GetComponent<Lock>()) activeLocks.emplace_back(lock);
    }
    animalVariationChosen = variation;
    numberOfLockToUnlock = locks;

    // The name goes in first because the call selects the look by it. The animator is copied only
    // afterwards, since the call may replace it with the look's own.
    animalChosen->animalNameChosen = animalName;
    animalChosen->SetTheRightAnimalVariationAndDesactiveTheOthers();
    Log::Info("I put the right variation and desactive others");
    animatorAnimal = animalChosen->animalAnimator;
}

// Needs a non-empty `activeLocks`; both callers test that first. A lock that is already gone still
// counts as opened.
void AnimalsCage::OpenLastLock() {
    Ref<Lock> last = activeLocks.back();
    activeLocks.pop_back();
    if (last) last->ExplodeLock();
}

void AnimalsCage::UnlockOneLock() {
    // Tested before the key is spent, so a call with no lock left costs nothing. The number of
    // keys held is not checked here.
    if (activeLocks.empty()) return;
    if (Sound()) Sound()->PlaySound_OpenLocks();
    if (KeysData::instance) KeysData::instance->AddKeys(-1);
    OpenLastLock();
    if (activeLocks.empty()) OpenTheCage();
}

void AnimalsCage::OpenTheCage() {
    // Lets the opening run once, so a cage adds at most one animal to the island.
    if (open_) return;
    open_ = true;
    Log::Info("Open The Cage");
    if (animator) animator->Play("OpenDoor");
    if (player && player->animatorHero) player->animatorHero->Play("Salto");
    // The same value as AnimalMotion::kCheer; the two must agree for the freed animal to hop.
    if (animatorAnimal) animatorAnimal->SetInteger("animation", 3);
    // Raised before the animal is handed over, so listeners cannot yet count on finding it on the
    // island.
    OnCageOpen.Raise();
    StartRoutine(CageSound());
    if (!animalVariationChosen) {
        Log::Error("The opened cage holds no animal: nothing joins the central island");
        return;
    }
    ZooCentralIslandData* island = ZooCentralIslandData::instance.get();
    if (!island) {
        Log::Error("No central island save in the scene: the freed ", animalName, " cannot be kept");
        return;
    }
    island->SetANewAnimalToTheCentralIsland(*animalVariationChosen);
    // Set only after the hand-over; both failure exits above leave the flag alone.
    island->thereIsANewAnimal = true;
}

Routine AnimalsCage::CageSound() {
    co_await WaitForSeconds(0.5);
    if (Sound()) Sound()->PlaySound_OpenCage();
}

void AnimalsCage::OpenCageDirectlyReward() {
    StartRoutine(OpenAllLocksForFree());
}

void AnimalsCage::OpenCageDirectly() {
    StartRoutine(OpenAllLocksForFree());
}

// One lock every 0.3 s with no key spent. Keys may open locks meanwhile: the rounds stop early
// rather than open a lock that is no longer there.
Routine AnimalsCage::OpenAllLocksForFree() {
    // The count is fixed at the start. With 3 locks they open at about 0, 0.3 and 0.6 s; if a key
    // takes one meanwhile, the third round finds none and breaks.
    const size_t n = activeLocks.size();
    for (size_t i = 0; i < n; ++i) {
        if (activeLocks.empty()) break;
        OpenLastLock();
        if (Sound()) Sound()->PlaySound_OpenLocks();
        // Done before the wait, so the door opens together with the last lock.
        if (activeLocks.empty()) OpenTheCage();
        co_await WaitForSeconds(0.3);
    }
    StartRoutine(CageSound());
}

void AnimalsCage::SetAnimalInCage(const Animal* _animal) {
    for (const auto& o : allAnimals) {
        if (!o) continue;
        const Animal* a = o->GetComponent<Animal>();
        // A null argument hides every model. Only visibility changes: the chosen animal and the
        // locks stay as Start left them.
        o->SetActive(_animal && a && a->animalType == _animal->animalType);
    }
}

void AnimalsCage::SetAnimalVariationBeforeSaving() {
    if (!animalVariationChosen) return;
    animalVariationChosen->animalType = animalTypeChoosen;
    animalVariationChosen->animalRarity = animalRarity;
    // The name goes to the look's scene object, while the species and rarity go to its component.
    animalVariationChosen->gameObject()->name = animalName;
}
