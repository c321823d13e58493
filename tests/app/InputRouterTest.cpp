// SDL events become the frame's input: mouse drags and touches swipe (y grows downwards on screen,
// upwards on the canvas), SDL's mouse copies of touches are skipped, held keys do not repeat, and a
// service overlay on screen takes the pointer.
#ifdef SLIDESTACK_HAS_WINDOW  // the presentation back end is built with the window
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "app/overlay/ServiceOverlay.h"
#include "app/window/InputRouter.h"
#include "platform/core/Application.h"
#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "platform/input/Input.h"

// Feeds handmade SDL events to the input router and checks what the game then sees. Pointer and
// key events go through router.Handle and are read from Input after a frame has run, so a test
// must run that frame before it looks. Window events are heard through the Application callbacks
// with no frame in between. The overlay is declared before the router because members are built in
// that order and the router is constructed with it.
class Router : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        router.SetViewport(CanvasViewport::Fit(540, 960), glm::vec2(1));
    }
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the fields filled must be those of the event's own type; motion
        // and button events lay theirs out differently.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.which = which;
        }
        router.Handle(e);
    }
    // Press, move and release all arrive before the one frame runs, so the whole swipe must be
    // recognised within that frame.
    void Drag(int x0, int y0, int x1, int y1, Uint32 which = 0) {
        Mouse(SDL_MOUSEBUTTONDOWN, x0, y0, which);
        Mouse(SDL_MOUSEMOTION, x1, y1, which);
        Mouse(SDL_MOUSEBUTTONUP, x1, y1, which);
        RunFrames(1);
    }
    // Finger positions are fractions of the window, not pixels. The id stays the same so that
    // down, motion and up belong to one touch; the caller runs the frame.
    void Finger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 3;
        e.tfinger.x = x;
        e.tfinger.y = y;
        router.Handle(e);
    }
    void KeyEvent(Uint32 type, SDL_Keycode k, int repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        e.key.repeat = static_cast<Uint8>(repeat);
        router.Handle(e);
    }
    ServiceOverlay overlay;
    InputRouter router{overlay};
};

TEST_F(Router, DragsAndTouchesSwipe) {
    struct Case {
        int x0, y0, x1, y1;
        SwipeDirection d;
    };
    // The longer axis decides: the third case moves 170 left and only 10 down, and must read as
    // Left.
    for (const Case& c : {Case{270, 480, 270, 300, SwipeDirection::Up}, Case{270, 480, 270, 700, SwipeDirection::Down},
                          Case{270, 480, 100, 490, SwipeDirection::Left}, Case{270, 480, 450, 470, SwipeDirection::Right}}) {
        Drag(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(Input::swipe(), c.d) << c.x1 << "," << c.y1;
    }
    // The same path gave Up in the first case; only the device id differs, so None shows that the
    // copy was skipped.
    Drag(270, 480, 270, 300, SDL_TOUCH_MOUSEID);  // the mouse copy of a touch
    EXPECT_EQ(Input::swipe(), SwipeDirection::None);

    Finger(SDL_FINGERDOWN, 0.5f, 0.5f);
    // From 0.5 to 0.2 of the height is 288 of 960 pixels upwards.
    Finger(SDL_FINGERMOTION, 0.5f, 0.2f);
    Finger(SDL_FINGERUP, 0.5f, 0.2f);
    RunFrames(1);
    EXPECT_EQ(Input::swipe(), SwipeDirection::Up);
}

TEST_F(Router, KeysWithoutRepeats) {
    KeyEvent(SDL_KEYDOWN, SDLK_LEFT);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Left));
    // A repeat must not count as a new press, yet the key still reads as held.
    KeyEvent(SDL_KEYDOWN, SDLK_LEFT, 1);
    RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(Key::Left));
    EXPECT_TRUE(Input::GetKey(Key::Left));
    KeyEvent(SDL_KEYUP, SDLK_LEFT);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::Left));
}

TEST_F(Router, AnOverlayTakesThePointer) {
    ServiceDriver services;
    services.HoldAds();
    services.MakeInterstitialAvailable();
    Services::ads().ShowInterstitial();
    // The overlay has to take up the shown ad before the drag begins.
    overlay.Update(0);
    ASSERT_TRUE(overlay.active());
    Drag(270, 480, 270, 300);
    EXPECT_EQ(Input::swipe(), SwipeDirection::None);
    // The release is kept from the game as well, not just the swipe.
    EXPECT_FALSE(Input::GetMouseButtonUp());
}
#endif

// The window's focus and minimise events become the app's focus and pause, each change raised once.
TEST_F(Router, WindowEventsBecomeTheAppsFocusAndPause) {
    std::vector<std::string> heard;
    Application::OnFocus.Add([&](bool on) { heard.push_back(on ? "focus" : "no focus"); });
    Application::OnPause.Add([&](bool on) { heard.push_back(on ? "paused" : "resumed"); });
    for (Uint8 ev : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN,
                     SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_FOCUS_GAINED,
                     SDL_WINDOWEVENT_MOVED}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = ev;
        router.Handle(e);
    }
    // Seven events give four calls: minimised and hidden make one pause, restored and shown one
    // resume, and the move raises nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"no focus", "paused", "resumed", "focus"}));
}
