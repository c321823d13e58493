/*
 * Sets a ScrollRect's vertical position from a delayed routine, started once at Start and again on
 * request.
 */
#include "retention/ScrollController.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/ScrollRect.h"

void ScrollController::Start() {
    _scrollRect = gameObject()->GetComponent<ScrollRect>();
    StartRoutine(SetPosition(0.2f));
}

void ScrollController::SetScrollVerticalPositionWithDelay(float delay) {
    StartRoutine(SetPosition(delay));
}

Routine ScrollController::SetPosition(float delay) {
    co_await WaitForSeconds(delay);
    // The horizontal position is read after the wait, so sideways scrolling done meanwhile is
    // kept.
    if (_scrollRect)
        _scrollRect->SetNormalizedPosition(
            {_scrollRect->horizontalNormalizedPosition(), _startScrollVerticalPosition});
}
