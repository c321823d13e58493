#include "content/UiBuild.h"

#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/ToggleTextContent_CN_WW.h"

namespace content {

SceneObject* Ui(const std::string& name, SceneObject* parent, glm::vec2 pos, glm::vec2 size) {
    SceneObject* o = World::Get().CreateObject(name, parent ? &parent->transform : nullptr);
    auto* r = o->AddComponent<RectTransform>();
    r->anchorMin = r->anchorMax = glm::vec2(0);
    r->anchoredPosition = pos;
    r->sizeDelta = size;
    return o;
}

SceneObject* EditionSwitches() {
    World& w = World::Get();
    if (SceneObject* o = w.Find("EditionSwitches")) return o;
    return w.CreateObject("EditionSwitches");
}

Text* Words(Text* t, const char* chinese) {
    auto* toggle = EditionSwitches()->AddComponent<ToggleTextContent_CN_WW>();
    toggle->TextToToggle = t;
    toggle->wordsEnglish = t->text;
    toggle->wordsChinese = chinese;
    return t;
}

}  // namespace content
