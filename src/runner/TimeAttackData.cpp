/*
 * Keeps the time-attack level in a shared variable and in step with its save file.
 * AddToTimeAttackLevel clamps the new level and calls SaveData, which writes the file and loads it
 * again.
 */
#include "runner/TimeAttackData.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveInstance.h"
#include "platform/system/DataDir.h"
#include "runner/TimeAttackSerializable.h"

void TimeAttackData::Awake() {
    if (ClaimSaveInstance(instance, this, SaveWake::LoadAlways)) Load();
}

// The sum is made in 64 bits so that a huge amount can't overflow before the clamp: 29 + 5 gives
// 30 and 1 - 3 gives 1. A level already past the top, such as 35, comes down to 30 even with 0
// added.
int TimeAttackData::ClampedLevel(int level, int addamount) {
    const int64_t sum = static_cast<int64_t>(level) + addamount;
    return static_cast<int>(std::clamp<int64_t>(sum, 1, lastLevel));
}

void TimeAttackData::Load() {
    const std::vector<std::string> creating = {
        "CREATE SAVE FILE TIME ATTACK DATA",
        "Aucun fichier sauvegarde n'existe, je cree un nouveau (normalement fileName = " + fileName};
    const std::string loading = "Time Attack Data does exist " + DataDir::path() + fileName;
    // Only the lower bound is enforced here: 0 becomes 1, while 35 is kept because wins may pass
    // lastLevel.
    const int level = SaveFile<TimeAttackSerializable>(fileName).Load(creating, loading, {}).currentLevel;
    // A level the game never writes (edited or damaged file): level 1, the file as it is.
    currentTimeAttackLevel->value = std::max(level, 1);
    if (currentTimeAttackLevel->value != level)
        Log::Warning("Time Attack Data: level ", level, " in ", fileName, " is out of range, playing level ",
                     currentTimeAttackLevel->value);
}

void TimeAttackData::SaveData() {
    Log::Info("savedFileName = ", fileName);
    SaveFile<TimeAttackSerializable>(fileName).Save(TimeAttackSerializable{currentTimeAttackLevel->value});
    Load();
}

void TimeAttackData::AddToTimeAttackLevel(int addamount) {
    currentTimeAttackLevel->value = ClampedLevel(currentTimeAttackLevel->value, addamount);
    SaveData();
}
