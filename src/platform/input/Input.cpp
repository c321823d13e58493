/*
 * Turns raw key and pointer events into the input state of one frame. The Feed methods only append
 * to a queue. Step, run from the world's input hook, clears the last frame's presses, releases,
 * swipe and tap, replays the queue in order and empties it. The getters read the same shared
 * State, so what they return stays put between two steps.
 */
#include "platform/input/Input.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/core/Statics.h"
#include "platform/core/World.h"

namespace {

constexpr int kKeys = static_cast<int>(Key::Count);

struct RawEvent {
    bool isKey;
    Key key;
    bool down;
    glm::vec2 position;
};

// The held flags, pressStart and gestureSwiped carry over between steps because one press can span
// many frames; the pressed, released, swipe and tap flags last a single step.
struct State {
    std::vector<RawEvent> queue;
    std::array<bool, kKeys> held{}, pressed{}, released{};
    glm::vec2 pointer{0};
    bool pointerHeld = false, pointerPressed = false, pointerReleased = false;
    glm::vec2 pressStart{0};
    bool gestureSwiped = false;
    SwipeDirection swipe = SwipeDirection::None;
    bool tap = false;
    glm::vec2 tapPosition{0};
};

State& S() {
    static State s;
    return s;
}

int Index(Key k) { return static_cast<int>(k); }

void ApplyPointer(State& s, const glm::vec2& p, bool down) {
    s.pointer = p;
    if (down && !s.pointerHeld) {
        s.pointerHeld = s.pointerPressed = true;
        s.pressStart = p;
        s.gestureSwiped = false;
    } else if (!down && s.pointerHeld) {
        s.pointerHeld = false;
        s.pointerReleased = true;
        // Movement that arrives only with the release gives neither swipe nor tap: with a minimum
        // of 80, down at x = 0 and up at x = 100 sets nothing but the release.
        if (!s.gestureSwiped && Input::Classify(p - s.pressStart, Input::swipeMinDistance) == SwipeDirection::None) {
            s.tap = true;
            s.tapPosition = s.pressStart;
        }
        return;
    }
    // Once a swipe is recorded, a second press in the same step cannot replace it.
    if (s.pointerHeld && !s.gestureSwiped && s.swipe == SwipeDirection::None) {
        const SwipeDirection d = Input::Classify(p - s.pressStart, Input::swipeMinDistance);
        if (d != SwipeDirection::None) {
            s.swipe = d;
            s.gestureSwiped = true;
        }
    }
}

}  // namespace

void Input::FeedKey(Key key, bool down) {
    Install();
    S().queue.push_back({true, key, down, {}});
}

void Input::FeedPointer(const glm::vec2& position, bool down) {
    Install();
    S().queue.push_back({false, Key::Count, down, position});
}

void Input::FeedDrag(const glm::vec2& from, const glm::vec2& to) {
    FeedPointer(from, true);
    // This held move is what produces the swipe, since a release returns before swipes are looked
    // for.
    FeedPointer(to, true);
    FeedPointer(to, false);
}

void Input::Step() {
    State& s = S();
    s.pressed.fill(false);
    s.released.fill(false);
    s.pointerPressed = s.pointerReleased = false;
    s.swipe = SwipeDirection::None;
    s.tap = false;
    for (const RawEvent& e : s.queue) {
        if (!e.isKey) {
            ApplyPointer(s, e.position, e.down);
            continue;
        }
        const int i = Index(e.key);
        if (i < 0 || i >= kKeys) continue;
        // Only a change of the held state counts, so repeated downs give one press. A down and an
        // up in one step set both pressed and released and leave held false.
        if (e.down && !s.held[i]) s.pressed[i] = true;
        if (!e.down && s.held[i]) s.released[i] = true;
        s.held[i] = e.down;
    }
    s.queue.clear();
}

bool Input::GetKey(Key key) { return S().held[Index(key)]; }
bool Input::GetKeyDown(Key key) { return S().pressed[Index(key)]; }
bool Input::GetKeyUp(Key key) { return S().released[Index(key)]; }

glm::vec2 Input::mousePosition() { return S().pointer; }
bool Input::GetMouseButton(int button) { return button == 0 && S().pointerHeld; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().pointerPressed; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().pointerReleased; }

SwipeDirection Input::swipe() { return S().swipe; }
bool Input::TapThisFrame() { return S().tap; }
glm::vec2 Input::TapPosition() { return S().tapPosition; }

SwipeDirection Input::Classify(const glm::vec2& delta, float minDistance) {
    if (glm::length(delta) < minDistance) return SwipeDirection::None;
    // The comparison is strict, so a tie goes to the vertical axis: (80, 80) is Up.
    if (std::abs(delta.x) > std::abs(delta.y)) return delta.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    return delta.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

void Input::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // The reset also drops events still in the queue and puts the threshold back to 80.
    Statics::Register([] {
        S() = State{};
        swipeMinDistance = 80;
    });
    World::Get().AddHook(World::Step::Input, [] { Step(); });
}
