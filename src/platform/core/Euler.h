#pragma once
// Euler angles in degrees, applied Z, then X, then Y (yaw last); read back each in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& q);
float WrapDegrees360(float degrees);
