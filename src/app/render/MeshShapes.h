#pragma once
// Generated meshes for the models' parts, built at their real size (a rounded corner stays round
// whatever the box's proportions): boxes with rounded edges, bevelled cylinders, cones, spheres,
// capsules, tori and extruded outlines. Y is up; every shape is centred on the origin.
#include <vector>

#include <glm/glm.hpp>

#include "app/render/PrimitiveMesh.h"

namespace shapes {

MeshData Box(glm::vec3 size);
MeshData RoundBox(glm::vec3 size, float radius, int arcSteps = 2);
// The outline of RoundBox in one step: each edge cut by one strip, each corner by one triangle (44
// triangles in place of 108), lit as round. It reads as round where the radius is small next to the box.
MeshData BevelBox(glm::vec3 size, float radius);
// Diameter size.x by size.z, height size.y; `bevel` rounds both rims in `arcSteps` steps; `top` is
// the top's share of the bottom radius (1: a cylinder, 0: a cone's point).
MeshData Cylinder(glm::vec3 size, float bevel, float top, int slices, int arcSteps = 2);
MeshData Sphere(glm::vec3 size, int slices);
MeshData Capsule(glm::vec3 size, int slices);  // size.y is the whole height, caps included
// A ring lying flat: outer diameter size.x by size.z, the tube `tube` wide (radius) and size.y tall,
// `slices` round the ring and `around` round the tube (0: half the slices).
MeshData Torus(glm::vec3 size, float tube, int slices, int around = 0);
// A square ring lying flat around an opening: outer size.x by size.z, size.y tall, its sides `width`
// wide, the top's inner and outer edges rounded by `radius` in one step. It has no bottom: it stands
// on what it frames (a hole's rim on its pit).
MeshData Frame(glm::vec3 size, float width, float radius);
// A flat outline (x, z points, either winding) raised size.y high; size.x and size.z scale it.
MeshData Extrude(const std::vector<glm::vec2>& outline, glm::vec3 size);

}  // namespace shapes
