#pragma once
// The skin and puck templates of the catalogue. A template is a factory registered by name (its
// model) with the values the catalogue writes onto it at each scene load: they live for the app
// run, like the template, and every copy made from it takes them.
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/World.h"
#include "retention/UnlockType.h"

struct ItemTemplate {
    std::string name;
    bool hasItem = true;  // carries its Skin or Puck component
    int price = 0;        // Price.price
    UnlockType type = UnlockType::normal;
    int newIndex = 0;
    bool isAlreadyUnlocked = false;
    bool wasShadowButRejected = false;

    // The template of this name; made (with the values above) on first use in an app run.
    static ItemTemplate& Of(const std::string& name);
    // Registers the model factory and the editor values once per app run; later calls keep what
    // the catalogue wrote.
    static void Register(const std::string& name, Template make, UnlockType type, int price,
                         bool hasItem = true);

    // A copy of the model whose Skin or Puck and Price take this template's values.
    SceneObject* MakeCopy(const glm::vec3& position, const glm::quat& rotation, Transform* parent) const;
};
