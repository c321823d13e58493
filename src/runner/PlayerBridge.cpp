// Player: boarding, riding and leaving the curved bridges.
#include "runner/Player.h"

void Player::SteerOnBridge(Direction) {}
void Player::ReactToBridgeTile(SceneObject*, bool) {
    StopThePlayer();
    AllowSwipe("bridge");
}
void Player::StopOnBridgeWithoutPuck() {}
void Player::PutTheBallOnTheSplineForward(bool, float, Ref<SceneObject>) {}
void Player::OnArrivedExitDoor() {}
void Player::OnArrivedEntranceDoor() {}
Routine Player::PutTheDoor(glm::vec3) { co_return; }
Routine Player::SwipeAfterSpline(Direction, Ref<SceneObject>) { co_return; }
void Player::SwipeIfInMiddleOfABridge() {}
