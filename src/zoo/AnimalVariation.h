#pragma once
// On one variation model (one look) of a species: its unique name, rarity, species and how many
// locks the cage has when this look is chosen. All set in the scene.
#include <string>

#include "platform/core/Component.h"
#include "zoo/AnimalRarity.h"
#include "zoo/AnimalType.h"

class AnimalVariation : public Component {
public:
    std::string animalName;
    AnimalRarity animalRarity = AnimalRarity::common;
    AnimalType animalType = AnimalType::none;
    int numberOfLockNeeded = 0;

    AnimalVariation() = default;
    AnimalVariation(AnimalType type, AnimalRarity rarity, std::string name, int locks) {
        SetAnimalVariation(type, rarity, std::move(name), locks);
    }
    void SetAnimalVariation(AnimalType type, AnimalRarity rarity, std::string name, int locks) {
        animalType = type;
        animalRarity = rarity;
        animalName = std::move(name);
        numberOfLockNeeded = locks;
    }
};
