/*
 * Builds the preview from the shared selection: it looks up the template, parents a copy to this
 * transform, then scales, centres and spins it.
 */
#include "retention/SkinUi.h"

#include "retention/ItemTemplate.h"
#include "runner/Rotator.h"

void SkinUi::OnEnable() {
    const int id = selectionnedSkin->value;
    // An index outside the list, such as -1, makes no copy.
    if (id < 0 || static_cast<size_t>(id) >= gameObjectsSkin->items.size()) return;
    SceneObject* copy = ItemTemplate::Of(gameObjectsSkin->items[static_cast<size_t>(id)])
                            .MakeCopy(transform().position(), glm::quat(1, 0, 0, 0), &transform());
    if (!copy) return;
    copy->transform.SetLocalScale({4, 4, 4});
    copy->transform.SetLocalPosition({0, 0, 0});
    auto* r = copy->AddComponent<Rotator>();
    r->speed = 20;
    r->ForwardX = r->ForwardY = r->ForwardZ = true;
}
