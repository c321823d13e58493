#include "runner/FirstPuck.h"

#include "platform/core/World.h"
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
}
