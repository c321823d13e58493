#pragma once
// The game's content: registers the scenes (and later the templates and tuning) with the engine.
namespace content {

constexpr int kGameScene = 0;

void RegisterScenes();

}  // namespace content
