#pragma once
// The saved record of one freed animal: its species, rarity, the name of its look and the number
// of locks its cage had. In memory the waiting animals are shared objects: the central island
// removes one by identity, not by value.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/nrbf/Schema.h"
#include "zoo/AnimalRarity.h"
#include "zoo/AnimalType.h"

struct AnimalVariationSerializable {
    AnimalType animalType = AnimalType::none;
    AnimalRarity animalRarity = AnimalRarity::common;
    std::string animalName;
    int32_t numberOfLockNeeded = 0;

    static const nrbf::Record<AnimalVariationSerializable>& Schema() {
        static const auto s =
            nrbf::Record<AnimalVariationSerializable>("AnimalVariationSerializable")
                .Field("animalType", &AnimalVariationSerializable::animalType)
                .Field("animalRarity", &AnimalVariationSerializable::animalRarity)
                .Field("animalName", &AnimalVariationSerializable::animalName)
                .Field("numberOfLockNeeded", &AnimalVariationSerializable::numberOfLockNeeded);
        return s;
    }
    bool operator==(const AnimalVariationSerializable&) const = default;
};

using AnimalRecord = std::shared_ptr<AnimalVariationSerializable>;

inline AnimalRecord MakeAnimalRecord(AnimalType type, AnimalRarity rarity, std::string name, int32_t locks) {
    return std::make_shared<AnimalVariationSerializable>(
        AnimalVariationSerializable{type, rarity, std::move(name), locks});
}

// A waiting or living animal that the zoo can show and house: a real species and rarity. Records
// read from a damaged file may hold other values.
inline bool IsShowableAnimal(const AnimalVariationSerializable& a) {
    return IsKnown(a.animalType) && a.animalType != AnimalType::none && IsKnown(a.animalRarity);
}
