#pragma once
// Feeds the frame's input from SDL events: mouse drags and touches become pointer events in canvas
// units (so drags become swipes and taps go through the UI's hit test), arrow keys and R become keys,
// debug keys exist in debug builds only. While a service overlay is up it takes the pointer. A press
// on a slider drags its value; a press in a scroll view drags its position.
// The window losing or regaining the focus, minimised or restored, becomes the app's focus and pause.
#include <glm/glm.hpp>

#include "app/render/UiLayout.h"
#include "platform/core/Ref.h"

union SDL_Event;
class ScrollRect;
class ServiceOverlay;
class Slider;

class InputRouter {
public:
    explicit InputRouter(ServiceOverlay& overlay) : overlay_(overlay) {}

    // The canvas placement and the drawable pixels per window unit (high-density displays).
    void SetViewport(const CanvasViewport& vp, const glm::vec2& pixelsPerPoint) {
        vp_ = vp;
        pixelsPerPoint_ = pixelsPerPoint;
    }
    void Handle(const SDL_Event& e);

    // Canvas-unit pointer events (scripts tap through these too).
    void PointerDown(const glm::vec2& p);
    void PointerMove(const glm::vec2& p);
    void PointerUp(const glm::vec2& p);
    void Tap(const glm::vec2& p) {
        PointerDown(p);
        PointerUp(p);
    }

private:
    glm::vec2 ToCanvas(float windowX, float windowY) const;
    void DragWidgets(const glm::vec2& p);

    ServiceOverlay& overlay_;
    CanvasViewport vp_;
    glm::vec2 pixelsPerPoint_{1};
    bool held_ = false;
    bool overlayHeld_ = false;
    long finger_ = -1;  // the touch that drives the pointer
    Ref<Slider> slider_;
    Ref<ScrollRect> scroll_;
    glm::vec2 last_{0};
};
