#pragma once
// The home screen's level map in its area: the column of level cells around the current level,
// the five-dot panel of the current block of levels and the skin collection's percentage button.

namespace content {

// Built after the home screen and the player exist.
void BuildLevelMap();

}  // namespace content
