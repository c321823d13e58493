#pragma once
// The toasts that tell, during play, that a mission was completed: one at a time, in the order the
// missions were completed.
#include <deque>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

class Mission;
class SceneObject;

class MissionsCompletePopUpQueue : public Component {
public:
    Template missionCompletePopUpPrefab;  // one toast, with a text among its children
    std::deque<Ref<Mission>> achievementQueue;
    bool isCurrentlyShowingOnPopUp = false;
    bool chinese = false;  // the edition's words

    void OnEnable() override;
    void OnDisable() override;

    void AddAchievement(Mission* mission);
    void DisplayNextAchievement();
    void EndAtTheEndOfTheSequence(SceneObject* achievementPopUp);

private:
    Routine RemoveAndShowNext(Ref<SceneObject> achievementPopUp);
};
