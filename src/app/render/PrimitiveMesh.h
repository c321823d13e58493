#pragma once
// CPU geometry of the primitive meshes (unit sized, centred on the origin like the engine's colliders):
// positions and normals, drawn as triangles.
#include <vector>

#include <glm/glm.hpp>

enum class PrimitiveShape { Cube, Sphere, Cylinder, Capsule, Plane, Quad, Count };

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    // Per vertex: a colour, and in alpha how far the drawn instance's colour tints it (1: fully, the
    // material's colour shows; 0: the part keeps its own). Empty: white and fully tinted.
    std::vector<glm::vec4> colors;
};

MeshData BuildPrimitive(PrimitiveShape shape);
