#pragma once
// Test clicks on UI widgets, under the same delivery rules as a touch.
#include <string_view>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

// Finds the object by path ("Canvas/Menu/PlayButton") and presses its button or toggle. Fails,
// saying why, when the object or widget is missing or the press would not be delivered.
::testing::AssertionResult ClickByPath(std::string_view path);
// A tap at a canvas point, through hit testing; fails when no widget took it.
::testing::AssertionResult TapAt(const glm::vec2& canvasPoint);
