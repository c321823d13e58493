#pragma once
// The tile, puck, border and scenery templates of the runner, registered by name.
namespace content {
// The shared material of the sea around a level; each decoration gives its colour.
inline constexpr const char* kWaterMaterial = "Decor_Sea";
void RegisterTileTemplates();
}  // namespace content
