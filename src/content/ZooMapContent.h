#pragma once
// The zoo map's part of the game scene: the map itself around the zoo pattern (central island with
// its boats, bridge, habitats with their levels and decorations, the piece opened by a video), and
// the two zoo screen states with their canvases.
#include "platform/core/World.h"

namespace content {

// The zoo pattern with the zoo map built around it.
Template WithZooMap(Template pattern);
// The states "ZooMap" and "ZooMapPopUp" added to the scene's controller, and the home screen's zoo
// button bound. Call once the states, the menu and the character exist.
void BuildZooMapStates();

}  // namespace content
