/*
 * An empty component that adds no data or behaviour to Component.
 */
#pragma once
#include "platform/core/Component.h"

class TestPlayerOnSpline : public Component {};
