#pragma once
// The prize wheel of the home screen, the multiplier mini game of the victory panel, the revive
// timers of the defeat popup and the bonus-level offer state, added to the built game scene.
namespace content {

// Call after the screen states exist: it binds into them and adds the offer state.
void BuildWheelAndPopups();

}  // namespace content
