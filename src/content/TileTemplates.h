#pragma once
// The tile, puck, border and scenery templates of the runner, registered by name.
class SceneObject;

namespace content {
// The shared material of the sea around a level; each decoration gives its colour.
inline constexpr const char* kWaterMaterial = "Decor_Sea";
void RegisterTileTemplates();

// The drawn key under a key object; a key that stays put turns slowly on its idle clip (a runaway
// key is set upright as it sets off, so it has none). Returns the mesh object.
SceneObject* KeyMesh(SceneObject* key, bool idle);
}  // namespace content
