#pragma once
// MovingObject3D: a platform or prop that slides back and forth (horizontally or vertically) between
// two ends `amplitude` away from where it starts, pausing at each end, or turns on its Y axis.
// Everything runs in the physics step.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

enum class MoveType { noMovement = 0, horizontal = 1, vertical = 2, rotBackAndForth = 3, rotContinuous = 4 };

class MovingObject3D : public Component {
public:
    float amplitude = 0;
    MoveType moveType = MoveType::noMovement;
    glm::vec3 refPos{0.0f};
    glm::vec3 targetPos{0.0f};
    float rotSpeed = 0;
    float rotationAngle = 45;
    bool rotateCCW = false;
    int direction = 1;
    float moveSpeed = 1;
    float pauseTime = 0.5f;
    glm::vec3 eulerRotVelocity{0.0f};
    bool movementPaused = false;
    float delayBeforeStart = 0;
    float remainRotation = 0;
    float rotIncrement = 0;
    bool randomDir = false;
    float switchRotEvery = 0;
    float timeToSwitchRot = 0;

    void Start() override;
    void FixedUpdate() override;
    void ChangeDirection() { direction = -direction; }
    void ResetSwitchRotTimer() { timeToSwitchRot = switchRotEvery; }

private:
    void SetTarget();
    void Pause(float seconds);
    void EndReached();
    void Turn(float dt);
    float pauseLeft_ = 0;
};
