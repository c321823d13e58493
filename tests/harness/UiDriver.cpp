#include "harness/UiDriver.h"

#include <string>

#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace {
// Like World::Find, but hidden objects are found too, so a click on one can say why it failed.
SceneObject* FindAny(std::string_view path) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* root : World::Get().RootTransforms()) {
        if (root->gameObject()->name != head) continue;
        Transform* t = slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
        if (t) return t->gameObject();
    }
    return nullptr;
}
}  // namespace

::testing::AssertionResult ClickByPath(std::string_view path) {
    SceneObject* obj = FindAny(path);
    if (!obj) return ::testing::AssertionFailure() << "no object at \"" << path << "\"";
    Selectable* s = obj->GetComponent<Selectable>();
    if (!s) return ::testing::AssertionFailure() << "\"" << path << "\" has no button";
    if (const char* why = s->BlockReason())
        return ::testing::AssertionFailure() << "click on \"" << path << "\" not delivered: " << why;
    s->Press();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult TapAt(const glm::vec2& p) {
    Selectable* s = EventSystem::HitTest(p);
    if (!s) return ::testing::AssertionFailure() << "no widget at (" << p.x << ", " << p.y << ")";
    if (const char* why = s->BlockReason())
        return ::testing::AssertionFailure() << "tap on \"" << s->name() << "\" not delivered: " << why;
    s->Press();
    return ::testing::AssertionSuccess();
}
