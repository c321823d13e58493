/*
 * Starts a delayed jump for a whole habitat when an object tagged "Player" enters the trigger.
 * Each entry starts its own routine, which reads the habitat's animal list after the wait, not at
 * the moment of entry.
 */
#include "zoo/AnimationAllAnimals.h"

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "zoo/Animal.h"
#include "zoo/ZooHabitat.h"

void AnimationAllAnimals::OnTriggerEnter(Collider* other) {
    if (other && other->gameObject()->CompareTag("Player")) StartRoutine(JumpAll());
}

Routine AnimationAllAnimals::JumpAll() {
    co_await WaitForSeconds(kDelaySeconds);
    // The habitat is tested after the wait, so a link that has become empty meanwhile ends the
    // routine quietly.
    if (!zooHabitat) co_return;
    const auto& animals = zooHabitat->allAnimalInThisHabitat;
    Log::Info("TRIGGER zooHabitat.allAnimalInThisHabitat.Count ==", animals.size());
    for (const auto& a : animals) {
        const Animal* animal = a ? a->GetComponent<Animal>() : nullptr;
        if (animal && animal->animalAnimator) animal->animalAnimator->Play("JumpOnce");
    }
}
