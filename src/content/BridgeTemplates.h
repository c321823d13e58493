#pragma once
// The curved bridges between the patterns of a level. A bridge pattern is drawn as a grid: the entry
// tile in the middle of its first row, the exit tile in the middle of its last row and rows of bridge
// holes between them. Laid as a bridge, a path runs from the entry tile through every hole, row by
// row in alternating directions, to the exit tile; the holes hang in that order under "ObjectHolder"
// and the end tiles under the root, where the character finds the path. A pattern with stairs climbs
// its height over the rows, one step per row.
#include "platform/core/World.h"

class SceneObject;

namespace content {

// Lays a built bridge pattern out as a curved bridge; false (and nothing changed) when the pattern
// lacks an end tile or holes.
bool LayCurvedBridge(SceneObject* patternRoot);

// The template that builds `pattern` and lays it out as a curved bridge.
Template CurvedBridge(Template pattern);

}  // namespace content
