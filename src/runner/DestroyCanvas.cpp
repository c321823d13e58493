/*
 * Schedules the removal of its own object once, from Start.
 */
#include "runner/DestroyCanvas.h"

#include "platform/core/World.h"

void DestroyCanvas::Start() {
    Destroy(gameObject(), kDelay);
}
