/*
 * Listens for failed video requests while enabled and answers with a toast whose whole life is one
 * tween sequence; the closing callback frees the slot for the next.
 */
#include "ads/NoAdsAvailablePopUp.h"

#include "ads/RVManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Sequence.h"

void NoAdsAvailablePopUp::OnEnable() {
    RVManager::OnTryingToShowRV.Add([this] { ShowPopUp(); }, this);
}

void NoAdsAvailablePopUp::OnDisable() {
    RVManager::OnTryingToShowRV.RemoveOwner(this);
}

void NoAdsAvailablePopUp::ShowPopUp() {
    // Requests are dropped, not queued, while a toast runs: 0.2 s growing, 1.3 s holding and 1 s
    // shrinking, 2.5 s in all.
    if (isCurrentlyShowingOnPopUp || !noAdsAvailablePopUp) return;
    isCurrentlyShowingOnPopUp = true;
    SceneObject* toast = Instantiate(noAdsAvailablePopUp, &transform());
    Transform& t = toast->transform;
    t.SetLocalScale(glm::vec3(0));
    // The copy dies with this object; the sequence then ends silently with it.
    Sequence::Create()
        .Append(Tween::Scale(t, 1, 0.2f))
        .AppendInterval(1.3f)
        .Append(Tween::Scale(t, 0, 1))
        .AppendCallback([self = Ref<NoAdsAvailablePopUp>(this), copy = Ref<SceneObject>(toast)] {
            Log::Info("mySequence.AppendCallback(()");
            // Either object may be gone by now, so each reference is tested separately.
            if (self) self->isCurrentlyShowingOnPopUp = false;
            if (copy) Destroy(copy.get());
        })
        .SetTarget(toast);
}
