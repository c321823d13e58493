/*
 * Drives a panel that redraws the selected missions or raises their level, working on the list
 * held by MissionManager. Both actions pass each surviving mission through one helper that marks
 * it selected and hands it to MissionsData, so the saved missions follow the ones in memory.
 */
#include "retention/RenewMission.h"

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "retention/MissionManager.h"
#include "retention/MissionsData.h"

namespace {

void SaveMarked(Mission& m) {
    m.isSelected = true;
    Log::Info("MISSIONS Chosen == ", MissionTypeName(m.missionType));
    if (MissionsData::instance) MissionsData::instance->SaveLevelMissionInData(m);
}

}  // namespace

void RenewMission::Start() {
    if (!missionManager) missionManager = FindObjectOfType<MissionManager>();
    // The panel stays visible only when an AdsManager exists and its test value is nonzero; a
    // missing manager hides it too.
    if (AdsManager::instance && AdsManager::instance->ABTestDailyMissions != 0) return;
    gameObject()->SetActive(false);
}

void RenewMission::RenewMissionsButton() {
    if (!missionManager) return;
    // While the missions are off (below level 7) none are chosen, and a renewal keeps it so
    // rather than clearing the saved missions and failing to draw from an empty list.
    if (!missionManager->MissionsOn()) {
        Log::Info("------ Renew all Missions: the daily missions are off at this level");
        return;
    }
    // The old selection is emptied before the draw, so the loop below saves only what the list
    // holds afterwards.
    missionManager->missionsSelected.clear();
    missionManager->ResetMission();
    missionManager->RenewMissionCHEAT();
    for (const Ref<Mission>& ref : std::vector<Ref<Mission>>(missionManager->missionsSelected))
        if (Mission* m = ref.get()) SaveMarked(*m);
}

void RenewMission::UpMissions() {
    if (!missionManager) return;
    const std::vector<Ref<Mission>> selected = missionManager->missionsSelected;
    currentMissionsLevel += 1;
    // The counter runs from 0 to 20: a press at 19 gives 20 and levels up, the next gives 21 and
    // wraps everything to 0.
    if (currentMissionsLevel > 20) {
        currentMissionsLevel = 0;
        for (const Ref<Mission>& ref : selected) {
            Mission* m = ref.get();
            if (!m) continue;
            m->missionLevel = 0;
            m->UpdateMission();
            SaveMarked(*m);
        }
    } else {
        // Every mission is levelled and saved before the second loop updates any of them.
        for (const Ref<Mission>& ref : selected) {
            Mission* m = ref.get();
            if (!m) continue;
            m->isSelected = true;
            m->LevelUp();
            SaveMarked(*m);
        }
        for (const Ref<Mission>& ref : selected)
            if (Mission* m = ref.get()) m->UpdateMission();
    }
    if (levelMissionsText) levelMissionsText->text = std::to_string(currentMissionsLevel);
}
