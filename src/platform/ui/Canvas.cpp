#include "platform/ui/Canvas.h"

#include "platform/ui/EventSystem.h"

void Canvas::Awake() { EventSystem::Install(); }
