#pragma once
// The hazard templates of the runner (cannon, rocket, rolling block, runaway key), registered by
// name, and the level's cannon cadence.
namespace content {
void RegisterHazardTemplates();
// Registers the templates and makes the one CannonTick of the scene.
void BuildHazards();
}  // namespace content
