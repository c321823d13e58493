/*
 * Holds the waiting list in memory and mirrors it to a save file. Awake loads the list once this
 * component's claim on the shared instance succeeds, and every add or remove call then rewrites
 * the whole file from memory. In memory the records are shared pointers, while the file holds
 * plain values, so a load builds new objects and a pointer kept from before it no longer matches
 * an element.
 */
#include "zoo/ZooCentralIslandData.h"

#include "platform/core/Log.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveInstance.h"
#include "zoo/AnimalVariation.h"
#include "zoo/CentralIslandDataInFile.h"

void ZooCentralIslandData::Awake() {
    if (ClaimSaveInstance(instance, this, SaveWake::FirstInstance)) Load();
}

void ZooCentralIslandData::Start() {
    Log::Info("Here");
}

void ZooCentralIslandData::Load() {
    const SaveFile<CentralIslandDataInFile> file(savedFileName);
    const CentralIslandDataInFile read =
        file.Load({}, "Load central island = " + savedFileName, CentralIslandDataInFile{});
    // Emptied first, so that a repeated load replaces the list instead of doubling it.
    allAnimalsVariations.clear();
    for (const auto& a : read.animalVariationSerializable) {
        // An animal of no known species or rarity can be neither shown nor housed.
        if (!IsShowableAnimal(a)) {
            // The animal left out here also disappears from the file at the next save, which
            // writes only what this list holds.
            Log::Warning("Central island save holds an animal of species ", ToString(a.animalType),
                         " and rarity ", ToString(a.animalRarity), " (", a.animalName, "): it is left out");
            continue;
        }
        allAnimalsVariations.push_back(std::make_shared<AnimalVariationSerializable>(a));
    }
}

void ZooCentralIslandData::SaveData() {
    CentralIslandDataInFile out;
    // Null records are skipped and the order is kept, so the oldest animal is still first after a
    // load.
    for (const auto& a : allAnimalsVariations)
        if (a) out.animalVariationSerializable.push_back(*a);
    SaveFile<CentralIslandDataInFile>(savedFileName).Save(out);
}

void ZooCentralIslandData::Deletedata() {
    // Only the file goes. The list in memory stays, and a later SaveData would write it out again.
    SaveFile<CentralIslandDataInFile>(savedFileName).Delete();
}

void ZooCentralIslandData::SetANewAnimalToTheCentralIsland(const AnimalVariation& animalVariation) {
    allAnimalsVariations.push_back(TransformClassAnimalVariationToSerializable(animalVariation));
    SaveData();
}

void ZooCentralIslandData::SetANewAnimalToTheCentralIsland(const AnimalRecord& animalVariation) {
    // The caller's own pointer is stored, so the same record can later be handed to
    // RemoveAWaitingAnimalFromTheBoats, which compares pointers and not contents.
    if (animalVariation) allAnimalsVariations.push_back(animalVariation);
    SaveData();
}

void ZooCentralIslandData::SetANewAnimalToTheCentralIsland(
    const std::vector<AnimalRecord>& animalVariations) {
    for (const auto& a : animalVariations)
        if (a) allAnimalsVariations.push_back(a);
    SaveData();
}

void ZooCentralIslandData::SetANewAnimalToTheCentralIsland(
    const std::vector<AnimalVariation*>& animalVariations) {
    for (const AnimalVariation* a : animalVariations)
        if (a) allAnimalsVariations.push_back(TransformClassAnimalVariationToSerializable(*a));
    SaveData();
}

void ZooCentralIslandData::RemoveAWaitingAnimalFromTheBoats(const AnimalRecord& animalVariation) {
    for (auto it = allAnimalsVariations.begin(); it != allAnimalsVariations.end(); ++it)
        if (*it == animalVariation) {
            // Erasing invalidates the iterator, so the loop must stop right after it.
            allAnimalsVariations.erase(it);
            break;
        }
    SaveData();
}

AnimalRecord ZooCentralIslandData::TransformClassAnimalVariationToSerializable(const AnimalVariation& v) {
    return MakeAnimalRecord(v.animalType, v.animalRarity, v.animalName, v.numberOfLockNeeded);
}

std::unique_ptr<AnimalVariation>
ZooCentralIslandData::TransformClassAnimalVariationSerializableToAnimalSerialization(
    const AnimalVariationSerializable& v) {
    return std::make_unique<AnimalVariation>(v.animalType, v.animalRarity, v.animalName,
                                             v.numberOfLockNeeded);
}
