#pragma once
// The save class of the daily missions: every mission kind's level, progress and flags by kind
// name, and the zoo animal count taken when the day's missions were chosen, in "/missiondata.dat".
// Loaded when the first instance of a scene wakes; each change rewrites the whole file.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "retention/MissionData.h"

class Mission;

class MissionsData : public Component {
public:
    static inline Ref<MissionsData> instance;
    static inline const std::string savedFileName = "/missiondata.dat";
    // Saved levels and counters beyond this are taken as damage (a level grows by one a day).
    static constexpr int32_t kMaxSavedValue = 1'000'000;

    MissionDictionary missionDictionnary;
    int32_t numberOfAnimalsOnIsland = 0;

    void Awake() override;

    void Load();
    void SaveData();
    // The record stored under a kind's name; nothing (and a log line) when there is none.
    std::optional<MissionData> GetMissionDataSavedForMission(const std::string& key) const;
    // Stores the mission's saved state under its kind's name, then rewrites the file.
    void SaveLevelMissionInData(const Mission& mission);
    void SaveNumberOfAnimalForTheDay(int32_t n);
    int32_t GetNumberOfAnimalsForTheDay() const { return numberOfAnimalsOnIsland; }
    void Deletedata();
};
