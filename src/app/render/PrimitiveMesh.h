#pragma once
// CPU geometry of the primitive meshes (unit sized, centred on the origin like the engine's colliders):
// positions and normals, drawn as triangles.
#include <vector>

#include <glm/glm.hpp>

enum class PrimitiveShape { Cube, Sphere, Cylinder, Capsule, Plane, Quad, Count };

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
};

MeshData BuildPrimitive(PrimitiveShape shape);
