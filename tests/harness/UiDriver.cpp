/*
 * Delivers test taps to widgets and explains the ones that fail. ClickByPath finds an object by
 * path, works out where a finger would land on it and taps there through the event system; TapAt
 * starts from a point and presses the widget that the hit test returns. MakeTappable prepares bare
 * fixture objects so that the same route can reach them.
 */
#include "harness/UiDriver.h"

#include <cstdio>
#include <string>

#include "harness/KnownViolations.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TapCheck.h"

namespace {
// Like World::Find, but hidden objects are found too, so a click on one can say why it failed.
SceneObject* FindAny(std::string_view path) {
    // A leading slash is optional: "/Canvas/Menu" and "Canvas/Menu" name the same object.
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* root : World::Get().RootTransforms()) {
        if (root->gameObject()->name != head) continue;
        // Several roots may share a name, so when the rest of the path isn't under this one the
        // loop goes on to the next.
        Transform* t = slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
        if (t) return t->gameObject();
    }
    return nullptr;
}
}  // namespace

::testing::AssertionResult ClickByPath(std::string_view path) {
    SceneObject* obj = FindAny(path);
    if (!obj) return ::testing::AssertionFailure() << "no object at \"" << path << "\"";
    const TapAim aim = AimAt(*obj);
    if (aim.covered) {
        // A cover listed as a known fault: the test goes on with the press its button would take,
        // and says so, until the issue named in the list mends the layout.
        if (auto known = FindKnownViolation("button-covered", ObjectPath(*obj))) {
            std::printf("[ known    ] %s: pressed directly, %s\n", aim.problem.c_str(), known->text().c_str());
            // Skips the hit test, which would give the tap to the covering object, and presses the
            // nearest Selectable on the object or above it.
            obj->GetComponentInParent<Selectable>()->Press();
            return ::testing::AssertionSuccess();
        }
    }
    // A cover that isn't in the list also ends here, since its problem text is set.
    if (!aim.problem.empty()) return ::testing::AssertionFailure() << aim.problem;
    if (!EventSystem::Tap(aim.point))
        return ::testing::AssertionFailure() << "tap on \"" << path << "\" not delivered";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult TapAt(const glm::vec2& p) {
    Selectable* s = EventSystem::HitTest(p);
    if (!s) return ::testing::AssertionFailure() << "no widget at (" << p.x << ", " << p.y << ")";
    // The hit test can return a widget that doesn't accept presses, so its reason is asked for
    // before Press; null means that nothing blocks it.
    if (const char* why = s->BlockReason())
        return ::testing::AssertionFailure() << "tap on \"" << s->name() << "\" not delivered: " << why;
    s->Press();
    return ::testing::AssertionSuccess();
}

SceneObject* MakeTappable(SceneObject* obj) {
    SceneObject* root = obj;
    while (root->transform.parent()) root = root->transform.parent()->gameObject();
    // Components that are already there are kept, so calling this twice on one object adds nothing
    // the second time.
    if (!root->GetComponent<Canvas>()) root->AddComponent<Canvas>();
    if (!root->GetComponent<GraphicRaycaster>()) root->AddComponent<GraphicRaycaster>();
    // The whole chain from the object to its root is stretched, because a rectangle is laid out
    // inside its parent's. An existing RectTransform keeps its own size, and then the object may
    // not fill the screen.
    for (Transform* t = &obj->transform; t; t = t->parent()) {
        SceneObject* o = t->gameObject();
        if (!o->GetComponent<RectTransform>()) o->AddComponent<RectTransform>()->StretchFull();
    }
    if (!obj->GetComponent<Image>()) obj->AddComponent<Image>();
    return obj;
}
