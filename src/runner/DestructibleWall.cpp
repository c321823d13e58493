/*
 * Gives a crate its wall probe, its explosion and its slide. The probe and the slide are separate:
 * GoToDestination does not look for walls, so the caller must pass a destination that is already
 * clear.
 */
#include "runner/DestructibleWall.h"

#include "flow/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vec.h"
#include "platform/physics/Physics.h"

bool DestructibleWall::IsThereAWallBehind(const glm::vec3& dir) {
    // The start is raised by 0.1 to clear the floor, and the ray reaches one unit.
    readyToDestruct = Physics::Raycast(transform().position() + glm::vec3(0, 0.1f, 0), dir, 1.0f, layerWall);
    if (readyToDestruct) Log::Info("There is a wall behind the destructible crate");
    return readyToDestruct;
}

void DestructibleWall::DestroyWall(const glm::vec3& directionPlayer) {
    if (particleExplosionDestructibleWall)
        Instantiate(particleExplosionDestructibleWall, transform().position(), Rotation::LookRotation(directionPlayer));
    if (SoundManager::instance) SoundManager::instance->PlaySound_BreakBox();
    gameObject()->SetActive(false);
}

Routine DestructibleWall::GoToDestination(glm::vec3 destination) {
    // Needs a speedSlidingWall above zero, or the gap never closes.
    while (glm::length(destination - transform().position()) > 0.001f) {
        transform().SetPosition(Vec::MoveTowards(transform().position(), destination, speedSlidingWall * Time::deltaTime));
        co_await NextFrame();
    }
    // Removes the remainder of up to 0.001.
    transform().SetPosition(destination);
}
