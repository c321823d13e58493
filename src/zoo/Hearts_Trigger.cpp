/*
 * Looks up its habitat among the parents at start, then plays or stops the hearts as a collider
 * tagged Player enters or leaves, provided the habitat lists an animal.
 */
#include "zoo/Hearts_Trigger.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "zoo/ZooHabitat.h"

void Hearts_Trigger::Start() {
    zooHab = gameObject()->GetComponentInParent<ZooHabitat>();
    // Keeps the hearts off until the first entry.
    if (heartsParticle) heartsParticle->Stop();
}

bool Hearts_Trigger::HabitatShowsAnimals() const {
    return zooHab && !zooHab->allAnimalInThisHabitat.empty();
}

void Hearts_Trigger::OnTriggerEnter(Collider* other) {
    if (other && other->gameObject()->CompareTag("Player") && HabitatShowsAnimals() && heartsParticle)
        heartsParticle->Play();
}

void Hearts_Trigger::OnTriggerExit(Collider* other) {
    if (other && other->gameObject()->CompareTag("Player") && HabitatShowsAnimals() && heartsParticle)
        heartsParticle->Stop();
}
