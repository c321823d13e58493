#include "content/Content.h"

#include "content/GameScene.h"
#include "platform/core/Statics.h"
#include "platform/core/World.h"

namespace content {

namespace {
Static<bool> g_chinese{false};
}  // namespace

void SetChineseEdition(bool on) { g_chinese = on; }
bool chineseEdition() { return g_chinese.value; }

void RegisterScenes() {
    World::Get().RegisterScene(kGameScene, "Game", [] { BuildGameScene(); });
}

}  // namespace content
