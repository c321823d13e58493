#pragma once
// The root of a UI tree. Screen-space canvases are 1080 x 1920 units, origin bottom-left, and draw
// (and take touches) above lower sort orders; world-space canvases are placed by their transform.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Camera;

class Canvas : public Component {
public:
    static constexpr float kWidth = 1080;
    static constexpr float kHeight = 1920;
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    Ref<Camera> worldCamera;

    Canvas();
    ~Canvas() override;
    void Awake() override;

    // Every canvas alive, active or not, in no particular order: a touch looks through these
    // instead of walking the whole scene for them.
    static const std::vector<Canvas*>& All();
    // The canvases `keep` accepts into `out`, lowest sort order first and in hierarchy order within
    // one sort order: the order they draw and take touches in. Allocates nothing once the lists
    // have grown.
    static void InDrawingOrder(bool (*keep)(const Canvas*), std::vector<Canvas*>& out);
};
