/*
 * Hands the engine the game scene's id, name and build callback.
 */
#include "content/Content.h"

#include "content/GameScene.h"
#include "platform/core/World.h"

namespace content {

void RegisterScenes() {
    World::Get().RegisterScene(kGameScene, "Game", [] { BuildGameScene(); });
}

}  // namespace content
