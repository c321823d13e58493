#pragma once
// The daily missions screen, its completion toasts and the home screen's mission button, and the
// treasure chest with its timer, button and popup. Built after the screen states, whose list the
// two new screens join.
namespace content {

void BuildMissionScreens();

}  // namespace content
