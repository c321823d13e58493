#include "platform/ui/SafeArea.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

void SafeAreaLift::Fit() {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    // A layout or tween that placed the rectangle since the last fit gave the new laid-out spot.
    if (fitted_ && rt->anchoredPosition != placed_) lift_ = 0;
    rt->anchoredPosition.y -= lift_;
    lift_ = 0;
    const float bottom = rt->CanvasRect().min.y;
    const float wanted = SafeArea::bottom.value > 0 ? SafeArea::bottom.value + margin : 0;
    if (bottom < wanted) {
        // One unit of the parent's, in canvas units (the parents' scales).
        rt->anchoredPosition.y += 1;
        const float unit = std::max(rt->CanvasRect().min.y - bottom, 1e-3f);
        lift_ = (wanted - bottom) / unit;
        rt->anchoredPosition.y += lift_ - 1;
    }
    placed_ = rt->anchoredPosition;
    fitted_ = true;
}
