#pragma once
// The game's content: registers the scenes (and later the templates and tuning) with the engine.
namespace content {

constexpr int kGameScene = 0;

void RegisterScenes();

// The Chinese edition of the screen texts (the one switch the scene's VersionConstants carries).
void SetChineseEdition(bool on);
bool chineseEdition();

}  // namespace content
