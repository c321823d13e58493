#pragma once
// Turns a bridge pattern (an entry tile, an exit tile and the holes between them) into a curved
// bridge the character rides: a path from the entry to the exit weaving across the pattern, the
// holes laid evenly along it under "ObjectHolder", and the end tiles wired to the bridge.
class SceneObject;

namespace curved_bridge {

// Does nothing unless the pattern has both end tiles; returns whether it made a bridge.
bool Assemble(SceneObject* patternRoot);

}  // namespace curved_bridge
