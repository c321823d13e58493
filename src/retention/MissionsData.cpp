/*
 * Keeps the missions' records in memory and copies them to and from the save file. Load reads the
 * file into a temporary, clamps its numbers and only then replaces the members. The two Save...
 * methods that take a value change memory first and then call SaveData, which writes the
 * dictionary and the animal count together.
 */
#include "retention/MissionsData.h"

#include "platform/core/Log.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveInstance.h"
#include "retention/Mission.h"

namespace {

// Clamps v to 0..kMaxSavedValue: -5 becomes 0 and 1,000,001 becomes 1,000,000. The flag is only
// ever raised, never cleared, so one variable can gather the result of many calls.
int32_t Bounded(int32_t v, bool& changed) {
    if (v >= 0 && v <= MissionsData::kMaxSavedValue) return v;
    changed = true;
    return v < 0 ? 0 : MissionsData::kMaxSavedValue;
}

}  // namespace

void MissionsData::Awake() {
    // Only the instance that wins the claim reads the file; for the others the members keep their
    // defaults.
    if (ClaimSaveInstance(instance, this, SaveWake::FirstInstance)) Load();
}

void MissionsData::Load() {
    const SaveFile<MissionsDataInFile> file(savedFileName);
    MissionsDataInFile read =
        file.Load({"CREATE MISSION DATA SAVE FILE"},
                  "fichier MISSION DATA  existe, je le charge = " + savedFileName, MissionsDataInFile{});
    // Values the game never writes are brought back in range here, where they enter.
    bool changed = false;
    for (auto& [key, data] : read.missionsLevelDictionnary) {
        data.levelMission = Bounded(data.levelMission, changed);
        data.currentMissionVariable = Bounded(data.currentMissionVariable, changed);
    }
    read.numberOfAnimalsOnIslandInData = Bounded(read.numberOfAnimalsOnIslandInData, changed);
    if (changed) Log::Warning("Mission data out of range in ", savedFileName, ": brought back in range");
    // The clamped values replace those in memory only; the file keeps the old numbers until the
    // next SaveData.
    missionDictionnary = std::move(read.missionsLevelDictionnary);
    numberOfAnimalsOnIsland = read.numberOfAnimalsOnIslandInData;
}

void MissionsData::SaveData() {
    Log::Info("Save MISSION DATA = ", savedFileName);
    SaveFile<MissionsDataInFile>(savedFileName)
        .Save(MissionsDataInFile{missionDictionnary, numberOfAnimalsOnIsland});
}

// Returns a copy, so changing the result does not alter the stored record; SaveLevelMissionInData
// is the way to do that.
std::optional<MissionData> MissionsData::GetMissionDataSavedForMission(const std::string& key) const {
    const auto it = missionDictionnary.find(key);
    if (it == missionDictionnary.end()) {
        Log::Info("no key in dictionnary");
        return std::nullopt;
    }
    return it->second;
}

void MissionsData::SaveLevelMissionInData(const Mission& mission) {
    // Indexing creates the record if the kind has none and otherwise overwrites it whole, so there
    // is one record per kind name.
    missionDictionnary[MissionTypeName(mission.missionType)] =
        MissionData(mission.missionLevel, mission.currentMissionVariable, mission.isCompleted,
                    mission.isSelected, mission.alreadyClaimed);
    SaveData();
}

void MissionsData::SaveNumberOfAnimalForTheDay(int32_t n) {
    numberOfAnimalsOnIsland = n;
    SaveData();
}

// The records in memory stay, so a later SaveData would write them out again.
void MissionsData::Deletedata() {
    SaveFile<MissionsDataInFile>(savedFileName).Delete();
}
