#include "content/Content.h"

#include "content/LevelContent.h"
#include "platform/core/World.h"

namespace content {

void RegisterScenes() {
    World::Get().RegisterScene(kGameScene, "Game", [] { BuildLevelObjects(); });
}

}  // namespace content
