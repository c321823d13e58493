/*
 * Picks the look of a freed animal, switches a species model to one look, and keeps habitat copies
 * wandering. The choice runs from level to rarity to a random entry of that rarity's list, and
 * changes nothing on the model. Showing is a separate step: a look's name is stored in
 * `animalNameChosen`, then matched against `allAnimalsVariations`. That step can also replace
 * `animalAnimator`, which the idle loop reads afresh after each wait.
 */
#include "zoo/Animal.h"

#include "flow/Data.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/system/Random.h"
#include "platform/tween/Tween.h"
#include "zoo/AnimalVariation.h"
#include "zoo/AnimalVariationSerializable.h"

void Animal::Start() {
    if (shouldRotate) StartRoutine(IdleLoop());
}

AnimalVariation* Animal::SetRarityAndChooseVariationRandomly() {
    AnimalVariation* chosen = RandomizeVariation(SetRarityBasedOnLv());
    if (chosen) {
        Log::Info("animalVariationChosen.nameAnimal = ", chosen->animalName);
        Log::Info("animalVariationChosen.nameAnimal = ", ToString(chosen->animalType));
        Log::Info("animalVariationChosen.nameAnimal = ", ToString(chosen->animalRarity));
    }
    return chosen;
}

AnimalRarity Animal::SetRarityBasedOnLv() const {
    // With no Data instance the level counts as 1, which gives common. Level 23 leaves a remainder
    // of 3 and is common too; level 20 is rare.
    const int level = Data::instance ? Data::instance->GetCurrentLevel() : 1;
    if (level % 10 != 0) return AnimalRarity::common;
    return level <= 9 ? AnimalRarity::epic : AnimalRarity::rare;
}

AnimalRarity Animal::SetRarityRandomly() const {
    const int r = Random::Range(0, 100);
    if (r < 10) return AnimalRarity::epic;
    if (r < 30) return AnimalRarity::rare;
    return AnimalRarity::common;
}

AnimalVariation* Animal::RandomizeVariation(AnimalRarity rarity) const {
    const std::vector<Ref<SceneObject>>* list = rarity == AnimalRarity::common ? &commonsVariations
                                                : rarity == AnimalRarity::rare ? &rareVariations
                                                : rarity == AnimalRarity::epic ? &epicVariations
                                                                               : nullptr;
    // A value outside the enum leaves the list null and ends like an empty list. This has to come
    // before the draw, which needs at least one element to index.
    if (!list || list->empty()) {
        Log::Error("Error : no variation found");
        return nullptr;
    }
    const SceneObject* o =
        (*list)[static_cast<size_t>(Random::Range(0, static_cast<int>(list->size())))].get();
    // The drawn slot may be empty or hold an object without the component. Both give null, with no
    // second draw, so callers must test the result.
    AnimalVariation* v = o ? o->GetComponent<AnimalVariation>() : nullptr;
    if (!v) Log::Error("Error : no variation found");
    return v;
}

void Animal::SetAnimalVariationForThisAnimal(const AnimalVariationSerializable& animalVariation) {
    animalNameChosen = animalVariation.animalName;
    SetTheRightAnimalVariationAndDesactiveTheOthers();
}

void Animal::SetAnimalVariationForThisAnimal(const AnimalVariation& animalVariation) {
    animalNameChosen = animalVariation.animalName;
    SetTheRightAnimalVariationAndDesactiveTheOthers();
}

void Animal::SetTheRightAnimalVariationAndDesactiveTheOthers() {
    // Turning every look on first lets one hidden by an earlier call come back, since the second
    // pass only hides.
    for (const auto& o : allAnimalsVariations)
        if (o) o->SetActive(true);
    for (const auto& o : allAnimalsVariations) {
        if (!o) continue;
        const AnimalVariation* v = o->GetComponent<AnimalVariation>();
        // Looks are matched by exact name, so a name that none of them carries leaves the whole
        // model hidden.
        if (!v || v->animalName != animalNameChosen) {
            o->SetActive(false);
        } else if (Animator* a = o->GetComponentInChildren<Animator>(true)) {
            animalAnimator = a;
        }
    }
}

// Runs until the copy is hidden or destroyed.
Routine Animal::IdleLoop() {
    co_await WaitForSeconds(1.0);
    for (;;) {
        // The turn starts from the current heading: at yaw 90 the new one lies between 40 and 140.
        // Its 0.4 s end well within the wait of at least 6 s, so the step below goes along the
        // finished heading.
        const float yaw = transform().eulerAngles().y + Random::Range(-50.0f, 50.0f);
        Tween::Rotate(transform(), glm::vec3(0, yaw, 0), 0.4f);
        co_await WaitForSeconds(Random::Range(6.0f, 10.0f));
        Tween::Move(transform(), transform().position() + 0.3f * transform().forward(), 0.3f)
            .SetEase(Ease::Linear);
        if (animalAnimator) animalAnimator->SetTrigger("WalkOnce");
        co_await WaitForSeconds(Random::Range(1.0f, 3.0f));
        // AnimalMotion waddles for as long as this trigger is set, so the reset ends the walk. It
        // also comes before "EatOnce" because walking outranks eating in PoseOf.
        if (animalAnimator) animalAnimator->ResetTrigger("WalkOnce");
        if (Random::value() > 0.5f && animalAnimator) animalAnimator->SetTrigger("EatOnce");
        co_await WaitForSeconds(Random::Range(1.0f, 3.0f));
        if (animalAnimator) animalAnimator->ResetTrigger("EatOnce");
    }
}
