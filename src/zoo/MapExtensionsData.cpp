/*
 * Holds the zoo progress in two lists, the unlocked ids and the shared habitat records, and
 * mirrors both to one save file. Load rebuilds the lists from the file, passing each record
 * through Checked, and SaveData writes them back whole. The mutators change the lists first and
 * then save; those that add a piece or a level also load again, which replaces the record objects.
 * A HabitatRecord kept from before such a call no longer belongs to the list, so look it up again
 * by id.
 */
#include "zoo/MapExtensionsData.h"

#include "platform/core/Log.h"
#include "platform/math/Int32.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveInstance.h"
#include "zoo/AnimalVariation.h"
#include "zoo/ZooMapExtensionsInFile.h"

namespace {

// Values that the zoo map uses as counts, levels and species are checked as they come from the file.
ZooExtentionData Checked(ZooExtentionData r) {
    // An unknown species becomes `none`, the value that marks a habitat as unclaimed, so another
    // species can take it.
    if (!IsKnown(r.animalType)) {
        Log::Warning("Habitat ", r.idExtensions, " is saved with species ", ToString(r.animalType),
                     ": it is treated as unclaimed");
        r.animalType = AnimalType::none;
    }
    // Each field is corrected on its own: level -2 with 3 animals becomes level 0 with 3 animals.
    if (r.levelHabitat < 0 || r.numberOfAnimals < 0) {
        Log::Warning("Habitat ", r.idExtensions, " is saved with level ", r.levelHabitat, " and ",
                     r.numberOfAnimals, " animals: negative values are read as 0");
        if (r.levelHabitat < 0) r.levelHabitat = 0;
        if (r.numberOfAnimals < 0) r.numberOfAnimals = 0;
    }
    // The size is taken before the erase so that the warning can tell how many were dropped: 5
    // before and 3 after logs 2.
    const size_t before = r.allAnimalsVariationsInThisHabitat.size();
    std::erase_if(r.allAnimalsVariationsInThisHabitat, [](const auto& a) { return !IsShowableAnimal(a); });
    if (r.allAnimalsVariationsInThisHabitat.size() != before)
        Log::Warning("Habitat ", r.idExtensions, " holds ",
                     before - r.allAnimalsVariationsInThisHabitat.size(),
                     " animals of no known species or rarity: they are left out");
    return r;
}

}  // namespace

void MapExtensionsData::Awake() {
    if (ClaimSaveInstance(instance, this, SaveWake::FirstInstance)) Load();
}

void MapExtensionsData::Load() {
    const SaveFile<ZooMapExtensionsInFile> file(savedFileName);
    const ZooMapExtensionsInFile read =
        file.Load({"CREATE Map Extensions Data SAVE FILE"},
                  "fichier sauvegarde MapExtensionsData existe, je le charge = " + savedFileName,
                  ZooMapExtensionsInFile{});
    zooUnlockedExtentions.assign(read.unlockedExtensions.begin(), read.unlockedExtensions.end());
    allZooExtensions.clear();
    // Each record is copied into a new shared object. Corrections made by Checked live in memory
    // and reach the file with the next SaveData.
    for (const auto& r : read.allZooExtensions)
        allZooExtensions.push_back(std::make_shared<ZooExtentionData>(Checked(r)));
}

void MapExtensionsData::SaveData() {
    ZooMapExtensionsInFile out;
    out.unlockedExtensions.assign(zooUnlockedExtentions.begin(), zooUnlockedExtentions.end());
    // Null entries are left out, and the others keep their order, on which the first-match
    // searches depend after the next load.
    for (const auto& r : allZooExtensions)
        if (r) out.allZooExtensions.push_back(*r);
    SaveFile<ZooMapExtensionsInFile>(savedFileName).Save(out);
    Log::Info("Save bridge = ", savedFileName);
}

void MapExtensionsData::Deletedata() {
    // Just the file goes: both lists stay in memory, and a later SaveData would write them out
    // again.
    SaveFile<ZooMapExtensionsInFile>(savedFileName).Delete();
}

// The id goes into the flat list whatever the kind, but a record is made for a habitat alone: an
// RVUnlock piece with id 7 adds 7 to zooUnlockedExtentions and nothing to allZooExtensions.
void MapExtensionsData::AddOneIdToUnlockedExtensionsFile(int _id, MapExtensionType _mapExtensionType) {
    Log::Info("Add ID Extensions == [", _id, "][", ToString(_mapExtensionType), "]");
    zooUnlockedExtentions.push_back(_id);
    if (_mapExtensionType == MapExtensionType::Habitat) {
        auto record = std::make_shared<ZooExtentionData>();
        record->idExtensions = _id;
        record->extentionType = MapExtensionType::Habitat;
        allZooExtensions.push_back(std::move(record));
    }
    SaveData();
    Load();
    Log::Info("[break]");
}

void MapExtensionsData::AddOneLevelToExtension(int _id) {
    Log::Info("id = ", _id);
    const HabitatRecord current = GetCurrentZooExtention(_id);
    if (!current) {
        Log::Error("No habitat record with id ", _id, ": no upgrade recorded");
        return;
    }
    // `current` shares the object in the list, so the new level is part of what SaveData writes.
    current->levelHabitat = Int32::Add(current->levelHabitat, 1);
    Log::Info("currentExtension.levelHabitat = ", current->levelHabitat);
    SaveData();
    // After this load `current` points at a replaced object, so a change made through it would no
    // longer be saved.
    Load();
}

void MapExtensionsData::AddAnimalForHabitatData(int currentExtensionIndex,
                                                const AnimalVariationSerializable& _animalVariation) {
    const HabitatRecord current = GetCurrentZooExtention(currentExtensionIndex);
    if (!current) {
        Log::Error("No habitat record with id ", currentExtensionIndex, ": the animal is not housed");
        return;
    }
    current->allAnimalsVariationsInThisHabitat.push_back(_animalVariation);
    // The habitat takes the species of the newest animal, whatever species it had before.
    current->animalType = _animalVariation.animalType;
    current->numberOfAnimals = Int32::Add(current->numberOfAnimals, 1);
    // No load follows, so records that callers already hold stay the ones in the list.
    SaveData();
}

HabitatRecord MapExtensionsData::GetCurrentZooExtention(int _id) const {
    for (const auto& r : allZooExtensions)
        if (r && r->idExtensions == _id) return r;
    return nullptr;
}

HabitatRecord MapExtensionsData::IsThereAnIslandForThisParticularAnimal(AnimalType _animalType) {
    for (const auto& r : allZooExtensions) {
        if (!r) continue;
        // This test comes first, so asking for `none` returns an unclaimed record here and does
        // not reach the claiming branch with its save.
        if (r->animalType == _animalType) return r;
        if (r->animalType == AnimalType::none) {
            r->animalType = _animalType;
            // Saved before the record is handed out, so the claim is stored even if no animal is
            // added afterwards.
            SaveData();
            return r;
        }
    }
    return nullptr;
}

int MapExtensionsData::GetNumberOfExtensionsUnlocked() const {
    // Counts ids of every kind, unlike the totals below, which go through the records.
    return static_cast<int>(zooUnlockedExtentions.size());
}

namespace {
// Adds up `value` over the records of one kind, skipping null entries. A constant 1 makes it a
// count and a field makes it a total: two habitats at levels 2 and 3 give 2 as a count and 5 as
// upgrades.
template <class F>
int SumOverKind(const std::vector<HabitatRecord>& records, MapExtensionType kind, F value) {
    int32_t sum = 0;
    for (const auto& r : records)
        if (r && r->extentionType == kind) sum = Int32::Add(sum, value(*r));
    return sum;
}
}  // namespace

int MapExtensionsData::GetNumberOfHabitatsUnlocked() const {
    return SumOverKind(allZooExtensions, MapExtensionType::Habitat,
                       [](const ZooExtentionData&) { return 1; });
}

int MapExtensionsData::GetNumberOfBridgeUnlocked() const {
    return SumOverKind(allZooExtensions, MapExtensionType::Bridge, [](const ZooExtentionData&) { return 1; });
}

int MapExtensionsData::GetNumberTotalofUpgradesUnlocked() const {
    return SumOverKind(allZooExtensions, MapExtensionType::Habitat,
                       [](const ZooExtentionData& r) { return r.levelHabitat; });
}

int MapExtensionsData::GetNumberOfAnimalsOnIslands() const {
    return SumOverKind(allZooExtensions, MapExtensionType::Habitat,
                       [](const ZooExtentionData& r) { return r.numberOfAnimals; });
}

AnimalVariationSerializable MapExtensionsData::TransformClassAnimalVariationToSerializable(
    const AnimalVariation& v) {
    // The values are matched by position, so their order must follow the fields of
    // AnimalVariationSerializable.
    return {v.animalType, v.animalRarity, v.animalName, v.numberOfLockNeeded};
}

std::unique_ptr<AnimalVariation>
MapExtensionsData::TransformClassAnimalVariationSerializableToAnimalVariation(
    const AnimalVariationSerializable& v) {
    return std::make_unique<AnimalVariation>(v.animalType, v.animalRarity, v.animalName,
                                             v.numberOfLockNeeded);
}

// Converts one by one in the order of the input; an empty list gives an empty result, and the
// caller owns the new objects.
std::vector<std::unique_ptr<AnimalVariation>>
MapExtensionsData::TransformListAnimalVariationSerializableToListAnimalVariation(
    const std::vector<AnimalVariationSerializable>& animalVariations) {
    std::vector<std::unique_ptr<AnimalVariation>> out;
    out.reserve(animalVariations.size());
    for (const auto& v : animalVariations)
        out.push_back(TransformClassAnimalVariationSerializableToAnimalVariation(v));
    return out;
}
