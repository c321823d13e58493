#pragma once
// Test clicks on UI widgets, under the same delivery rules as a touch.
#include <string_view>

#include <glm/glm.hpp>

class SceneObject;
#include <gtest/gtest.h>

// A finger's tap on the object at a path ("Canvas/Menu/PlayButton"): the centre of its rectangle,
// through the hit test. Fails, saying why, when the object or widget is missing, the widget is not
// interactable, or another object covers it (naming the object that took the tap).
::testing::AssertionResult ClickByPath(std::string_view path);
// A tap at a canvas point, through hit testing; fails when no widget took it.
::testing::AssertionResult TapAt(const glm::vec2& canvasPoint);
// For fixtures whose buttons are bare objects: gives `obj` a full-screen rectangle and an image,
// and its root a canvas that takes touches, so a tap by path can reach it. Returns obj.
SceneObject* MakeTappable(SceneObject* obj);
