#pragma once
// Building blocks of the scene's screens, in canvas units (1080 x 1920, origin bottom-left).
#include <string>

#include <glm/glm.hpp>

class SceneObject;

namespace content {

// A UI object anchored at its parent's bottom-left corner: its centre at `pos`, `size` across.
SceneObject* Ui(const std::string& name, SceneObject* parent, glm::vec2 pos, glm::vec2 size);

}  // namespace content
