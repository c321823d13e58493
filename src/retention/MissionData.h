#pragma once
// The records of the missions save file: the saved state of one mission, and the file's root
// holding every mission kind's state by kind name with the zoo animal count of the day.
#include <cstdint>
#include <string>

#include "platform/nrbf/Schema.h"

struct MissionData {
    int32_t levelMission = 0;
    int32_t currentMissionVariable = 0;
    bool isSelected = false;
    bool isCompleted = false;
    bool alreadyClaimed = false;

    MissionData() = default;
    // The arguments come in this order, unlike the members.
    MissionData(int32_t level, int32_t progress, bool completed, bool selected, bool claimed)
        : levelMission(level),
          currentMissionVariable(progress),
          isSelected(selected),
          isCompleted(completed),
          alreadyClaimed(claimed) {}
    bool operator==(const MissionData&) const = default;

    static const nrbf::Record<MissionData>& Schema() {
        static const auto s = nrbf::Record<MissionData>("MissionData")
                                  .Field("levelMission", &MissionData::levelMission)
                                  .Field("currentMissionVariable", &MissionData::currentMissionVariable)
                                  .Field("isSelected", &MissionData::isSelected)
                                  .Field("isCompleted", &MissionData::isCompleted)
                                  .Field("alreadyClaimed", &MissionData::alreadyClaimed);
        return s;
    }
};

using MissionDictionary = nrbf::Dictionary<std::string, MissionData>;

struct MissionsDataInFile {
    MissionDictionary missionsLevelDictionnary;
    int32_t numberOfAnimalsOnIslandInData = 0;
    bool operator==(const MissionsDataInFile&) const = default;

    static const nrbf::Record<MissionsDataInFile>& Schema() {
        static const auto s =
            nrbf::Record<MissionsDataInFile>("MissionsDataInFile")
                .Field("missionsLevelDictionnary", &MissionsDataInFile::missionsLevelDictionnary)
                .Field("numberOfAnimalsOnIslandInData", &MissionsDataInFile::numberOfAnimalsOnIslandInData);
        return s;
    }
};
