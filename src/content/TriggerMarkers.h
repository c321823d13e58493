#pragma once
// The marker of a trigger volume or a point the level is built around: a translucent box the size
// of its collider, so whoever looks at a built piece before it runs (a level designer's picture, the
// developer menu's trigger view) sees where it acts. HideAtStart switches the box off at the
// object's first frame; the object stays active and its collider keeps working.
#include <glm/glm.hpp>

class SceneObject;

namespace content {

inline constexpr const char* kTriggerMarkerMaterial = "TriggerMarker";

// Adds the marker's box (centre and size in the object's own space) and its HideAtStart.
void MarkTrigger(SceneObject* o, glm::vec3 center, glm::vec3 size);

}  // namespace content
