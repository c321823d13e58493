#include "runner/FirstPuck.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "runner/LevelLinks.h"

void FirstPuck::SetFirstPuck() {
    const LevelLinks& links = LevelLinks::Get();
    if (links.isBonusLevel()) return;
    Template t = links.puckTemplate ? links.puckTemplate() : Template{};
    if (!t) return;
    SceneObject* model = Instantiate(t, &transform());
    if (!model) return;
    model->transform.SetLocalPosition(glm::vec3(0));
    model->transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    model->transform.SetLocalScale(model->transform.localScale() * scaleFactor);
    // The shop's model of the puck, shown: nothing takes it, and the placer's rays pass it by.
    model->tag = "Untagged";
    model->layer = Physics::IgnoreRaycastLayer;
    for (Collider* c : model->GetComponentsInChildren<Collider>(true)) c->SetEnabled(false);
}
