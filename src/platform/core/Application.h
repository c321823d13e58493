#pragma once
// The app's focus and pause, raised by the front end: the window losing or regaining the focus, being
// minimised or restored (on a phone, the app sent to the background and back). Components that must
// carry state across such a gap subscribe in OnEnable and unsubscribe in OnDisable. A report that
// repeats the current state raises nothing.
#include "platform/core/Event.h"

class Application {
public:
    static inline Event<bool> OnFocus;  // true: the focus came back
    static inline Event<bool> OnPause;  // true: the app went to the background

    static bool hasFocus() { return focused_; }
    static bool isPaused() { return paused_; }
    static void SetFocus(bool focused) {
        if (focused_.value == focused) return;
        focused_ = focused;
        OnFocus.Raise(focused);
    }
    static void SetPause(bool paused) {
        if (paused_.value == paused) return;
        paused_ = paused;
        OnPause.Raise(paused);
    }

private:
    static inline Static<bool> focused_{true};
    static inline Static<bool> paused_{false};
};
