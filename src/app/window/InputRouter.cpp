/*
 * Turns SDL events into key and pointer input and into app focus or pause changes. Mouse and touch
 * meet in PointerDown, PointerMove and PointerUp, which follow one press at a time: the press
 * decides whether the overlay or the game owns it, and that owner keeps it until release. For the
 * game, the press also picks a slider or a scroll view, if there is one, which DragWidgets then
 * moves. SetViewport has to be kept in step with the window, since the conversions to canvas units
 * use what it stored.
 */
#include "app/window/InputRouter.h"

#include <algorithm>

#include <SDL.h>

#include "app/overlay/ServiceOverlay.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

namespace {

bool KeyOf(SDL_Keycode k, Key& out) {
    switch (k) {
        case SDLK_LEFT: out = Key::Left; return true;
        case SDLK_RIGHT: out = Key::Right; return true;
        case SDLK_UP: out = Key::Up; return true;
        case SDLK_DOWN: out = Key::Down; return true;
        case SDLK_r: out = Key::R; return true;
#if SLIDESTACK_DEBUG_KEYS
        case SDLK_c: out = Key::C; return true;
        case SDLK_x: out = Key::X; return true;
        case SDLK_p: out = Key::P; return true;
        case SDLK_s: out = Key::S; return true;
        case SDLK_SPACE: out = Key::Space; return true;
#endif
        default: return false;
    }
}

}  // namespace

// SDL gives mouse positions in window units: with 2 pixels per unit, (100, 50) becomes pixel (200,
// 100) before the canvas mapping.
glm::vec2 InputRouter::ToCanvas(float x, float y) const { return vp_.ToCanvas(glm::vec2(x, y) * pixelsPerPoint_); }

void InputRouter::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's mouse copies of them are skipped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                PointerDown(ToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            } else {
                PointerUp(ToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            return;
        case SDL_MOUSEMOTION:
            // Moves without a press are dropped, and so are mouse moves while a finger drives the
            // pointer.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !held_ || finger_ >= 0) return;
            PointerMove(ToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL reports touches as fractions of the window, so they scale by the framebuffer
            // size and need no pixelsPerPoint_.
            const glm::vec2 px(e.tfinger.x * vp_.size.x, e.tfinger.y * vp_.size.y);
            const glm::vec2 p = vp_.ToCanvas(px);
            const long id = static_cast<long>(e.tfinger.fingerId);
            // A finger that lands during a press is not adopted, and its later events are ignored
            // because its id is not finger_.
            if (e.type == SDL_FINGERDOWN && !held_) {
                finger_ = id;
                PointerDown(p);
            } else if (id == finger_ && e.type == SDL_FINGERMOTION) {
                PointerMove(p);
            } else if (id == finger_ && e.type == SDL_FINGERUP) {
                PointerUp(p);
                finger_ = -1;
            }
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key k;
            if (e.key.repeat || !KeyOf(e.key.keysym.sym, k)) return;
            Input::FeedKey(k, e.type == SDL_KEYDOWN);
            return;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocus(false); return;
                case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocus(true); return;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: Application::SetPause(true); return;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN: Application::SetPause(false); return;
                default: return;
            }
        case SDL_APP_WILLENTERBACKGROUND: Application::SetPause(true); return;
        case SDL_APP_DIDENTERFOREGROUND: Application::SetPause(false); return;
        default: return;
    }
}

void InputRouter::PointerDown(const glm::vec2& p) {
    if (held_) return;
    held_ = true;
    last_ = p;
    // The overlay's state is read only at the press. A press it took stays its own until release,
    // even if it closes meanwhile, and is not fed to the game.
    if (overlay_.active()) {
        overlayHeld_ = true;
        return;
    }
    Input::FeedPointer(p, true);
    slider_.Reset();
    scroll_.Reset();
    // An interactable slider takes the drag first. Otherwise the scroll view around the topmost
    // graphic does, so a drag that starts on a button inside a list can still scroll it.
    if (Selectable* s = EventSystem::HitTest(p)) {
        if (auto* sl = dynamic_cast<Slider*>(s); sl && sl->IsInteractable()) slider_.Reset(sl);
    }
    if (!slider_) {
        if (Graphic* g = EventSystem::RaycastTop(p)) scroll_.Reset(g->gameObject()->GetComponentInParent<ScrollRect>());
    }
    // last_ already equals p, so a scroll view does not move yet, while a slider jumps to the
    // pressed place.
    DragWidgets(p);
}

void InputRouter::PointerMove(const glm::vec2& p) {
    if (!held_ || overlayHeld_) return;
    Input::FeedPointer(p, true);
    DragWidgets(p);
    // Must follow DragWidgets, which scrolls by p minus last_; updated earlier, that distance
    // would be zero.
    last_ = p;
}

void InputRouter::PointerUp(const glm::vec2& p) {
    if (!held_) return;
    held_ = false;
    if (overlayHeld_) {
        overlayHeld_ = false;
        overlay_.Tap(p);
        return;
    }
    DragWidgets(p);
    Input::FeedPointer(p, false);
    slider_.Reset();
    scroll_.Reset();
}

void InputRouter::DragWidgets(const glm::vec2& p) {
    if (Slider* s = slider_.get()) {
        if (auto* rt = s->GetComponent<RectTransform>()) {
            const Rect r = rt->CanvasRect();
            // A press 30 units into a slider 120 wide gives 0.25; beyond either end the value
            // stays at 0 or 1.
            if (r.size().x > 0) s->SetNormalizedValue(std::clamp((p.x - r.min.x) / r.size().x, 0.0f, 1.0f));
        }
    }
    if (ScrollRect* sr = scroll_.get()) {
        const RectTransform* content = sr->content.get();
        const RectTransform* view = sr->viewport ? sr->viewport.get() : sr->GetComponent<RectTransform>();
        if (!content || !view) return;
        // This is how far the content can travel: 3000 tall in a view 1000 tall leaves 2000, so
        // moving 100 up changes the position by -0.05. An axis where the content fits is left
        // alone, which also avoids dividing by zero.
        const glm::vec2 over = content->CanvasRect().size() - view->CanvasRect().size();
        const glm::vec2 d = p - last_;
        glm::vec2 pos = sr->normalizedPosition();
        if (sr->horizontal && over.x > 0) pos.x -= d.x / over.x;
        if (sr->vertical && over.y > 0) pos.y -= d.y / over.y;
        sr->SetNormalizedPosition(pos);
    }
}
