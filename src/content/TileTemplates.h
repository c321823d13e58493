#pragma once
// The tile, puck, border and scenery templates of the runner, registered by name.
namespace content {
void RegisterTileTemplates();
}
