#pragma once
// On the boat cage of the central island: shows one waiting animal with the look it was freed with.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "zoo/AnimalRarity.h"
#include "zoo/AnimalType.h"
#include "platform/core/Links.h"

class Animal;
struct AnimalVariationSerializable;

class CageInZooMap : public Component {
public:
    std::vector<Ref<Animal>> allAnimals;  // one species model each, inside the boat cage
    Ref<Animal> animalChosen;
    AnimalType animalTypeChoosen = AnimalType::none;
    AnimalRarity animalRarity = AnimalRarity::common;
    std::string animalName;

    // The species model now showing the waiting animal; nothing when the boat has no model of its species.
    Animal* SetAnimalInCageZooMapFromSave(const AnimalVariationSerializable& animalVariation);
    Animal* ReturnAnimalChosen(AnimalType animalType) const;
    // Shows the models of the species of `_animal`, hides the others.
    void SetAnimalInCage(const Animal* _animal);
    void DeclareLinks(LinkList& l) const override {
        l.Required("allAnimals", allAnimals);
        l.Required("animalChosen", animalChosen);
    }
};
