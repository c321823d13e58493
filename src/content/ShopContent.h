#pragma once
// The skins and pucks of the game scene: the catalogue's templates and saves, the skin shop, the
// puck shop and the free-puck popup, the hero dressed in the selected skin, and the home screen's
// two shop buttons.
#include <vector>

namespace content {

// The shop screens' states, to be registered with the state controller; built after the player,
// the camera and the home screen exist.
void BuildShops();

}  // namespace content
