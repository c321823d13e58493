/*
 * Passes each frame's swipe on to the enabled detectors. A detector joins a shared list in
 * OnEnable and leaves it in OnDisable. Dispatch, hooked to the input step, reads the drag and the
 * arrow keys from Input and calls Deliver on the listed detectors, which invokes their listeners.
 */
#include "platform/input/SwipeDetector.h"

#include <algorithm>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Statics.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace {

std::vector<Ref<SwipeDetector>>& Live() {
    static std::vector<Ref<SwipeDetector>> live;
    return live;
}

// When several arrows go down in one frame only one counts, in the order Left, Up, Right, Down.
SwipeDirection KeySwipe() {
    if (Input::GetKeyDown(Key::Left)) return SwipeDirection::Left;
    if (Input::GetKeyDown(Key::Up)) return SwipeDirection::Up;
    if (Input::GetKeyDown(Key::Right)) return SwipeDirection::Right;
    if (Input::GetKeyDown(Key::Down)) return SwipeDirection::Down;
    return SwipeDirection::None;
}

void Dispatch() {
    const SwipeDirection drag = Input::swipe();
    const SwipeDirection key = KeySwipe();
    if (drag == SwipeDirection::None && key == SwipeDirection::None) return;
    // Listeners may enable or disable detectors and so change Live() during the loop; iterating
    // over a copy keeps the loop valid, and each entry is checked when its turn comes.
    std::vector<Ref<SwipeDetector>> snapshot = Live();
    for (auto& r : snapshot) {
        SwipeDetector* d = r.get();
        if (!d || !d->isActiveAndEnabled()) continue;
        if (drag != SwipeDirection::None) d->Deliver(drag);
        // The drag's listeners may have switched this detector off, so it is tested again.
        if (d->arrowKeys && key != SwipeDirection::None && d->isActiveAndEnabled()) d->Deliver(key);
    }
}

void Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Input::Install();  // its step runs first
    Statics::Register([] { Live().clear(); });
    World::Get().AddHook(World::Step::Input, Dispatch);
}

}  // namespace

void SwipeDetector::OnEnable() {
    Install();
    Live().emplace_back(this);
}

void SwipeDetector::OnDisable() {
    std::erase_if(Live(), [this](const Ref<SwipeDetector>& r) { return !r || r.get() == this; });
}

void SwipeDetector::Deliver(SwipeDirection d) {
    ++swipeCount;
    switch (d) {
        case SwipeDirection::Up: onSwipeUp.Invoke(); break;
        case SwipeDirection::Down: onSwipeDown.Invoke(); break;
        case SwipeDirection::Left: onSwipeLeft.Invoke(); break;
        case SwipeDirection::Right: onSwipeRight.Invoke(); break;
        case SwipeDirection::None: return;
    }
    onSwipe.Invoke(d);
}
