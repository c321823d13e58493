/*
 * Turns a saved animal record into a visible model: it copies the record's identity, finds the
 * model by species, shows it and then applies the saved look.
 */
#include "zoo/CageInZooMap.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "zoo/Animal.h"
#include "zoo/AnimalVariationSerializable.h"

Animal* CageInZooMap::SetAnimalInCageZooMapFromSave(const AnimalVariationSerializable& animalVariation) {
    animalName = animalVariation.animalName;
    animalTypeChoosen = animalVariation.animalType;
    animalRarity = animalVariation.animalRarity;
    animalChosen = ReturnAnimalChosen(animalTypeChoosen);
    // The name, type and rarity already hold the record's values here; only the model stays null,
    // and every model is hidden.
    if (!animalChosen) {
        Log::Error("Null animal");
        SetAnimalInCage(nullptr);
        return nullptr;
    }
    SetAnimalInCage(animalChosen.get());
    animalChosen->SetAnimalVariationForThisAnimal(animalVariation);
    return animalChosen.get();
}

Animal* CageInZooMap::ReturnAnimalChosen(AnimalType animalType) const {
    // The first model of a species wins.
    for (const auto& a : allAnimals)
        if (a && a->animalType == animalType) return a.get();
    return nullptr;
}

void CageInZooMap::SetAnimalInCage(const Animal* _animal) {
    for (const auto& a : allAnimals)
        if (a) a->gameObject()->SetActive(_animal && a->animalType == _animal->animalType);
}
