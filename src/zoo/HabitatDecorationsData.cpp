/*
 * Holds one decoration name per habitat in memory and copies the whole list to and from the save
 * file. Awake loads it once, AddOneHabitat creates a habitat's record, and the later changes only
 * touch records that already exist. Some changes save by themselves, but SaveOneDecoration needs a
 * SaveData call afterwards to last.
 */
#include "zoo/HabitatDecorationsData.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveInstance.h"
#include "platform/system/Random.h"
#include "zoo/HabitatDecorationsInFile.h"

void HabitatDecorationsData::Awake() {
    // Only the component that wins the claim loads the file.
    if (ClaimSaveInstance(instance, this, SaveWake::FirstInstance)) Load();
}

void HabitatDecorationsData::Load() {
    const SaveFile<HabitatDecorationsInFile> file(savedFileName);
    const HabitatDecorationsInFile read =
        file.Load({}, "Load habitat decorations = " + savedFileName, HabitatDecorationsInFile{});
    decorationsData.assign(read.allDecorations.begin(), read.allDecorations.end());
}

// Written also when the file went missing meanwhile: a decoration the player paid for is kept.
void HabitatDecorationsData::SaveData() {
    HabitatDecorationsInFile out;
    out.allDecorations.assign(decorationsData.begin(), decorationsData.end());
    SaveFile<HabitatDecorationsInFile>(savedFileName).Save(out);
}

void HabitatDecorationsData::Deletedata() {
    // Only the file goes: decorationsData stays in memory, and a later SaveData writes it back.
    SaveFile<HabitatDecorationsInFile>(savedFileName).Delete();
}

std::string HabitatDecorationsData::GetHabitatDecoration(int _idHabitat) const {
    for (const auto& d : decorationsData)
        if (d.indexExtension == _idHabitat) return d.currentDecoration;
    return "bugExtension";
}

void HabitatDecorationsData::AddOneHabitat(int _idHabitat) {
    for (const auto& d : decorationsData)
        if (d.indexExtension == _idHabitat) return;
    decorationsData.push_back({_idHabitat, "none"});
    SaveData();
}

void HabitatDecorationsData::AddOneHabitatDecorationRandomly(int _idHabitat) {
    Log::Info("Habitat id == ", _idHabitat);
    // The current name is passed along so that the draw can leave it out.
    for (auto& d : decorationsData)
        if (d.indexExtension == _idHabitat) d.currentDecoration = GetRandomDecoration(d.currentDecoration);
    SaveData();
}

std::string HabitatDecorationsData::GetRandomDecoration(const std::string& currentDecoration) const {
    std::vector<std::string> names = allDecorationsNames;
    // With A, B and C listed and B shown, the draw is between A and C. A current name outside the
    // list, such as a new record's "none" when not listed, leaves all names in the draw.
    if (auto it = std::find(names.begin(), names.end(), currentDecoration); it != names.end())
        names.erase(it);
    // With no other name to draw the habitat keeps what it shows.
    if (names.empty()) {
        Log::Error("No habitat decoration other than ", currentDecoration, " to choose from");
        return currentDecoration;
    }
    const std::string returnedString =
        names[static_cast<size_t>(Random::Range(0, static_cast<int>(names.size())))];
    Log::Info("Habitat new random returnedString == ", returnedString);
    return returnedString;
}

void HabitatDecorationsData::SaveOneDecoration(int _idHabitat, const std::string& nameDecoration) {
    for (auto& d : decorationsData)
        if (d.indexExtension == _idHabitat) d.currentDecoration = nameDecoration;
}
