#include "runner/PerfectEnd.h"

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "runner/Player.h"

void PerfectEnd::Start() {
    player = Player::active ? Player::active.get() : FindObjectOfType<Player>();
}

// Any collider counts, the character's pucks included: the test is on the character's position.
void PerfectEnd::OnTriggerEnter(Collider*) {
    if (!player) return;
    RaycastHit hit;
    if (Physics::Raycast(player->transform().position(), glm::vec3(0, -1, 0), hit, 5.0f, layerWall))
        player->multiplicatorVictory = 1;
}
