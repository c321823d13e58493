/*
 * Presents one habitat piece: it switches between the level looks, makes and destroys the animal
 * copies and passes the decoration name on. Level and animals come in as arguments, while the
 * decoration is looked up in its own save under the id of the piece. The copies are tracked in
 * allAnimalInThisHabitat, which InstantiateOneAnimalInHabitat extends and
 * DisableAllAnimalsInThisHabitats empties; UpdateAnimalNumber runs the two in turn.
 */
#include "zoo/ZooHabitat.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/system/Random.h"
#include "zoo/Animal.h"
#include "zoo/AnimalModel.h"
#include "zoo/EvolutionHabitat.h"
#include "zoo/HabitatDecorations.h"
#include "zoo/HabitatDecorationsData.h"
#include "zoo/MapExtensions.h"

void ZooHabitat::Awake() {
    // The map may restore the habitat before the habitat's first frame.
    if (!extension) extension = GetComponent<MapExtensions>();
    id = Id();
}

void ZooHabitat::Start() {
    if (!extension) extension = GetComponent<MapExtensions>();
    id = Id();
    if (!player) player = World::Get().FindWithTag("Player");
}

int ZooHabitat::Id() const {
    // The id is read from the piece whenever there is one; the stored copy only serves without it.
    return extension ? extension->idExtension : id;
}

void ZooHabitat::UpdateUpgrade(int _levelUpgrade, bool onBuyingExtention) {
    if (evolutions.empty()) return;
    const int last = static_cast<int>(evolutions.size()) - 1;
    int level = _levelUpgrade;
    // With three looks, level 5 falls back to 2 and level -1 to 0, which keeps the index below
    // inside the list.
    if (level < 0 || level > last) {
        Log::Warning("Habitat ", Id(), " has no look for level ", _levelUpgrade, ": it shows level ",
                     level < 0 ? 0 : last);
        level = level < 0 ? 0 : last;
    }
    for (int i = 0; i <= last; ++i)
        if (evolutions[static_cast<size_t>(i)]) evolutions[static_cast<size_t>(i)]->SetActive(i == level);
    if (!onBuyingExtention) return;
    // Looked up again in case Start has not run yet or found no character.
    if (!player) player = World::Get().FindWithTag("Player");
    const Ref<SceneObject>& look = evolutions[static_cast<size_t>(level)];
    const EvolutionHabitat* evolution = look ? look->GetComponent<EvolutionHabitat>() : nullptr;
    if (player && evolution)
        player->transform.SetPosition(evolution->ReturnClosestPosition(player->transform));
}

Animal* ZooHabitat::InstantiateOneAnimalInHabitat(const AnimalModel& _AnimaltoInstantate,
                                                  const AnimalVariationSerializable& animalVariation,
                                                  bool isNewAnimal) {
    if (!_AnimaltoInstantate.model) return nullptr;
    const glm::vec3 spawn =
        positionSpawnAnimal ? positionSpawnAnimal->transform.position() : transform().position();
    // Copies share one spawn point, so each is moved by up to half a unit on x and z to keep them
    // from standing in the same spot. The yaw lies around a half turn: -200 degrees equals 160,
    // and -150 equals 210.
    const glm::vec3 offset(Random::Range(-0.5f, 0.5f), 0, Random::Range(-0.5f, 0.5f));
    const float yaw = Random::Range(-200.0f, -150.0f);
    SceneObject* copy = World::Get().Instantiate(_AnimaltoInstantate.model, spawn + offset,
                                                 glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
    if (!copy) return nullptr;
    Animal* animal = copy->GetComponent<Animal>();
    if (!animal) {
        Log::Error("The model of ", ToString(_AnimaltoInstantate.animalType), " has no Animal");
        // The copy is destroyed before it enters the list, so every copy added there had an
        // Animal.
        World::Get().Destroy(copy);
        return nullptr;
    }
    allAnimalInThisHabitat.emplace_back(copy);
    // Look and rotation flag are set before SetActive, so that whatever runs on that activation
    // already finds them.
    animal->SetAnimalVariationForThisAnimal(animalVariation);
    animal->shouldRotate = true;
    copy->SetActive(true);
    // UpdateAnimalNumber passes false for each animal, so restoring a habitat of three raises
    // HideUiNew three times.
    if (isNewAnimal)
        OnShowingUiNew.Raise(animal);
    else
        HideUiNew.Raise();
    if (poufAnimalDisappearParticle)
        World::Get().Instantiate(poufAnimalDisappearParticle, spawn, glm::quat(1, 0, 0, 0));
    return animal;
}

void ZooHabitat::UpdateAnimalNumber(const AnimalModel& _AnimaltoInstantate,
                                    const std::vector<AnimalVariationSerializable>& animalVariation) {
    // Must come first: the loop below only adds copies, and the earlier ones would otherwise stay
    // beside them.
    DisableAllAnimalsInThisHabitats();
    for (const auto& a : animalVariation) InstantiateOneAnimalInHabitat(_AnimaltoInstantate, a, false);
}

void ZooHabitat::DisableAllAnimalsInThisHabitats() {
    // The copies are rebuilt from the save at every restore: the old ones go, so a long visit does
    // not pile them up.
    for (const auto& a : allAnimalInThisHabitat) {
        if (!a) continue;
        a->SetActive(false);
        World::Get().Destroy(a.get());
    }
    allAnimalInThisHabitat.clear();
}

void ZooHabitat::UpdateDecorations() {
    if (!habitatDecorations) return;
    const std::string name = HabitatDecorationsData::instance
                                 ? HabitatDecorationsData::instance->GetHabitatDecoration(Id())
                                 : "none";
    habitatDecorations->ChooseDecoration(name);
}
