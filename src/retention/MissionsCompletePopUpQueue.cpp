#include "retention/MissionsCompletePopUpQueue.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "retention/Mission.h"
#include "retention/MissionManager.h"

void MissionsCompletePopUpQueue::OnEnable() {
    MissionManager::OnMissionCompleted.Add([this](Mission* m) { AddAchievement(m); }, this);
}

void MissionsCompletePopUpQueue::OnDisable() {
    MissionManager::OnMissionCompleted.RemoveOwner(this);
}

void MissionsCompletePopUpQueue::AddAchievement(Mission* mission) {
    if (!mission) return;
    achievementQueue.emplace_back(mission);
    if (!isCurrentlyShowingOnPopUp) DisplayNextAchievement();
}

void MissionsCompletePopUpQueue::DisplayNextAchievement() {
    // A mission destroyed with its scene while waiting is passed over.
    while (!achievementQueue.empty() && !achievementQueue.front()) achievementQueue.pop_front();
    if (achievementQueue.empty() || !missionCompletePopUpPrefab) return;
    isCurrentlyShowingOnPopUp = true;
    const Ref<Mission> mission = achievementQueue.front();
    achievementQueue.pop_front();
    SceneObject* toast = Instantiate(missionCompletePopUpPrefab, &transform());
    if (!toast) {
        isCurrentlyShowingOnPopUp = false;
        return;
    }
    // The words show only while the toast stands at its full size: growing or shrinking, its
    // panel does not yet hide what lies under it, and the two texts would run into each other.
    Ref<SceneObject> words;
    if (Text* t = toast->GetComponentInChildren<Text>(true)) {
        t->text = mission->Text(chinese);
        words = t->gameObject();
        words->SetActive(false);
    }
    const auto showWords = [words](bool on) {
        return [words, on] {
            if (words) words->SetActive(on);
        };
    };
    Transform& tr = toast->transform;
    tr.SetLocalScale(glm::vec3(0));
    Sequence::Create()
        .Append(Tween::Scale(tr, 1, 0.3f))
        .AppendCallback(showWords(true))
        .AppendInterval(1)
        .AppendCallback(showWords(false))
        .Append(Tween::Scale(tr, 0, 1))
        .AppendCallback([self = Ref<MissionsCompletePopUpQueue>(this), t = Ref<SceneObject>(toast)] {
            if (self) self->EndAtTheEndOfTheSequence(t.get());
        });
}

void MissionsCompletePopUpQueue::EndAtTheEndOfTheSequence(SceneObject* achievementPopUp) {
    Log::Info("mySequence.AppendCallback(()");
    isCurrentlyShowingOnPopUp = false;
    StartRoutine(RemoveAndShowNext(Ref<SceneObject>(achievementPopUp)));
}

Routine MissionsCompletePopUpQueue::RemoveAndShowNext(Ref<SceneObject> achievementPopUp) {
    co_await WaitForSeconds(0.5);
    if (achievementPopUp) Destroy(achievementPopUp.get());
    // A toast added meanwhile is already showing: the next one waits for its end.
    if (!isCurrentlyShowingOnPopUp) DisplayNextAchievement();
}
