/*
 * Schedules the removal once, at Start, so `delay` must be set before then.
 */
#include "runner/AutoDestroy.h"

#include "platform/core/World.h"

void AutoDestroy::Start() {
    Destroy(gameObject(), delay);
}
