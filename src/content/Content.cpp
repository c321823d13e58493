#include "content/Content.h"

#include "platform/core/World.h"

namespace content {

void RegisterScenes() {
    World::Get().RegisterScene(kGameScene, "Game", [] {});
}

}  // namespace content
