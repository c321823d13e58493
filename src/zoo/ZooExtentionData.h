#pragma once
// The saved record of one bought habitat: its map-piece id, its upgrade level, the species that
// claimed it and the animals living in it, in order of arrival.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/nrbf/Schema.h"
#include "zoo/AnimalType.h"
#include "zoo/AnimalVariationSerializable.h"
#include "zoo/MapExtensionType.h"

struct ZooExtentionData {
    int32_t idExtensions = 0;
    MapExtensionType extentionType = MapExtensionType::Habitat;
    int32_t levelHabitat = 0;
    AnimalType animalType = AnimalType::none;
    int32_t numberOfAnimals = 0;
    int32_t numberOfAnimalsMax = 0;  // never written after construction: capacity comes from the level
    nrbf::List<std::string> allAnimalsInThisHabitat;  // always empty
    nrbf::List<AnimalVariationSerializable> allAnimalsVariationsInThisHabitat;

    // How many animals the habitat holds at `level`: rabbits live in larger groups.
    int ReturnMaxanimalForThisHabitatLevel(int level) const;

    static const nrbf::Record<ZooExtentionData>& Schema() {
        static const auto s =
            nrbf::Record<ZooExtentionData>("ZooExtentionData")
                .Field("idExtensions", &ZooExtentionData::idExtensions)
                .Field("extentionType", &ZooExtentionData::extentionType)
                .Field("levelHabitat", &ZooExtentionData::levelHabitat)
                .Field("animalType", &ZooExtentionData::animalType)
                .Field("numberOfAnimals", &ZooExtentionData::numberOfAnimals)
                .Field("numberOfAnimalsMax", &ZooExtentionData::numberOfAnimalsMax)
                .Field("allAnimalsInThisHabitat", &ZooExtentionData::allAnimalsInThisHabitat)
                .Field("allAnimalsVariationsInThisHabitat",
                       &ZooExtentionData::allAnimalsVariationsInThisHabitat);
        return s;
    }
    bool operator==(const ZooExtentionData&) const = default;
};

// Records are shared objects in memory: a habitat record kept by a caller stays the same object
// until the next load rebuilds them all.
using HabitatRecord = std::shared_ptr<ZooExtentionData>;
