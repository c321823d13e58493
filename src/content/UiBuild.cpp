#include "content/UiBuild.h"

#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

namespace content {

SceneObject* Ui(const std::string& name, SceneObject* parent, glm::vec2 pos, glm::vec2 size) {
    SceneObject* o = World::Get().CreateObject(name, parent ? &parent->transform : nullptr);
    auto* r = o->AddComponent<RectTransform>();
    r->anchorMin = r->anchorMax = glm::vec2(0);
    r->anchoredPosition = pos;
    r->sizeDelta = size;
    return o;
}

}  // namespace content
