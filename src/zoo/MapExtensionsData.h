#pragma once
// The save class of the zoo map ("/zooExtentions.dat"): the ids of every unlocked map piece and
// the records of the bought habitats with their levels and animals. It sits on the object kept
// across scene loads; the first live copy loads, a later one removes its object.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "zoo/MapExtensionType.h"
#include "zoo/ZooExtentionData.h"

class AnimalVariation;

class MapExtensionsData : public Component {
public:
    static inline Ref<MapExtensionsData> instance;
    static inline const std::string savedFileName = "/zooExtentions.dat";

    std::vector<int32_t> zooUnlockedExtentions;
    std::vector<HabitatRecord> allZooExtensions;

    void Awake() override;

    // Reads the file, creating it first when missing; every habitat record object is new afterwards.
    void Load();
    void SaveData();
    void Deletedata();

    // Records an unlocked map piece; a habitat also gets its record. Saves and loads again.
    void AddOneIdToUnlockedExtensionsFile(int _id, MapExtensionType _mapExtensionType);
    // One upgrade more for the habitat with that id. Saves and loads again.
    void AddOneLevelToExtension(int _id);
    // One animal more living in the habitat with that id, which its species now claims. Saves.
    void AddAnimalForHabitatData(int currentExtensionIndex,
                                 const AnimalVariationSerializable& _animalVariation);

    // The first habitat record with that id, or nothing.
    HabitatRecord GetCurrentZooExtention(int _id) const;
    // The habitat of that species, full or not; else the first unclaimed habitat, claimed for it
    // and saved; else nothing. Asking for `none` gives the first unclaimed one without claiming it.
    HabitatRecord IsThereAnIslandForThisParticularAnimal(AnimalType _animalType);

    int GetNumberOfExtensionsUnlocked() const;
    int GetNumberOfHabitatsUnlocked() const;
    int GetNumberOfBridgeUnlocked() const;
    int GetNumberTotalofUpgradesUnlocked() const;
    int GetNumberOfAnimalsOnIslands() const;

    static AnimalVariationSerializable TransformClassAnimalVariationToSerializable(
        const AnimalVariation& animalVariation);
    static std::unique_ptr<AnimalVariation> TransformClassAnimalVariationSerializableToAnimalVariation(
        const AnimalVariationSerializable& animalVariation);
    static std::vector<std::unique_ptr<AnimalVariation>>
    TransformListAnimalVariationSerializableToListAnimalVariation(
        const std::vector<AnimalVariationSerializable>& animalVariations);
};
