#pragma once
// The save class of the freed animals waiting on the central island ("/centralIslandData.dat"),
// oldest first, and the in-memory flag that an animal arrived since the zoo map last started.
// It sits on the object kept across scene loads, so the flag set during a level is still set when
// the zoo map starts after the load.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "zoo/AnimalVariationSerializable.h"

class AnimalVariation;

class ZooCentralIslandData : public Component {
public:
    static inline Ref<ZooCentralIslandData> instance;
    static inline const std::string savedFileName = "/centralIslandData.dat";

    std::vector<AnimalRecord> allAnimalsVariations;
    bool thereIsANewAnimal = false;  // not saved; set by whoever adds the animal

    void Awake() override;
    void Start() override;

    void Load();
    void SaveData();
    void Deletedata();

    // Each form appends at the end of the waiting list and saves once.
    void SetANewAnimalToTheCentralIsland(const AnimalVariation& animalVariation);
    void SetANewAnimalToTheCentralIsland(const AnimalRecord& animalVariation);
    void SetANewAnimalToTheCentralIsland(const std::vector<AnimalRecord>& animalVariations);
    void SetANewAnimalToTheCentralIsland(const std::vector<AnimalVariation*>& animalVariations);
    // Removes that very record (the first element that is the same object) and saves.
    void RemoveAWaitingAnimalFromTheBoats(const AnimalRecord& animalVariation);

    static AnimalRecord TransformClassAnimalVariationToSerializable(const AnimalVariation& animalVariation);
    // A variation component outside the scene, holding the record's four values.
    static std::unique_ptr<AnimalVariation> TransformClassAnimalVariationSerializableToAnimalSerialization(
        const AnimalVariationSerializable& animalVariation);
};
