#include "runner/Rotator.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void Rotator::Update() {
    const float step = speed * Time::deltaTime;
    const glm::vec3 forward(ForwardX ? step : 0, ForwardY ? step : 0, ForwardZ ? step : 0);
    const glm::vec3 reverse(ReverseX ? -step : 0, ReverseY ? -step : 0, ReverseZ ? -step : 0);
    if (forward != glm::vec3(0)) transform().Rotate(forward);
    if (reverse != glm::vec3(0)) transform().Rotate(reverse);
}
