#pragma once
// Draws a mesh (a primitive or a named mesh) with a material. material() gives this renderer its
// own copy on first use; sharedMaterial changes every renderer that shares it.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

enum class PrimitiveType { None, Cube, Sphere, Cylinder, Capsule, Plane, Quad };

class MeshRenderer : public Component {
public:
    PrimitiveType primitive = PrimitiveType::Cube;
    std::shared_ptr<Material> sharedMaterial = Material::Default();
    bool castShadows = true;
    // Where the mesh sits in its object's space: a unit mesh moved to `meshCenter` and scaled by
    // `meshSize`, so a tile's drawn box can match its collider without an extra object.
    glm::vec3 meshCenter{0.0f};
    glm::vec3 meshSize{1.0f};
    // Another of the same model stands right on it (a puck under the next in a stack): the drawer
    // may leave out the faces that one covers. Whoever stacks sets it and clears it on leaving.
    bool stackedUnder = false;

    // Draws the named model instead of a primitive (a name no model has shows as a box).
    void UseModel(std::string name) {
        primitive = PrimitiveType::None;
        mesh_ = std::move(name);
        modelIndex = kModelUnknown;
    }
    const std::string& mesh() const { return mesh_; }  // the named mesh; used when primitive is None
    // The drawer's index of the named model, looked up by name on the first draw and kept, so
    // frames do not look each renderer's name up again (the models do not change while the game
    // runs). Set back to unknown by UseModel.
    static constexpr int kModelUnknown = -2;
    mutable int modelIndex = kModelUnknown;

    Material& material();
    bool hasOwnMaterial() const { return ownMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> m) {
        sharedMaterial = std::move(m);
        ownMaterial_ = false;
    }

private:
    std::string mesh_;
    bool ownMaterial_ = false;
};
