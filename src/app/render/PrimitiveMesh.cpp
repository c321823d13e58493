/*
 * Builds the primitives' triangles on the CPU, without an index list: a corner shared by several
 * triangles is stored once for each of them. BuildPrimitive picks the shape, Revolve makes the
 * round bodies from a profile curve, and Tri and Quad do the appending. The closed bodies wind
 * counter-clockwise seen from outside, in right-handed axes. Colours stay empty, so the meshes
 * take the drawn instance's tint in full.
 */
#include "app/render/PrimitiveMesh.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;

// Positions and normals grow by three together, so the same index means the same vertex in both.
void Tri(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 na, glm::vec3 nb, glm::vec3 nc) {
    m.positions.insert(m.positions.end(), {a, b, c});
    m.normals.insert(m.normals.end(), {na, nb, nc});
}

// The corners must go round the outline in order: the quad is split along a-c, and both halves
// keep the winding of a, b, c, d.
void Quad(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
    Tri(m, a, b, c, n, n, n);
    Tri(m, a, c, d, n, n, n);
}

MeshData Cube() {
    MeshData m;
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float s : {-1.0f, 1.0f}) {
            glm::vec3 n(0), u(0), v(0);
            n[axis] = s;
            u[(axis + 1) % 3] = h;
            v[(axis + 2) % 3] = h;
            // u cross v points along +axis, which is outward only on the positive side. Swapping
            // them on the negative side turns the winding round to match n.
            if (s < 0) std::swap(u, v);
            const glm::vec3 c = n * h;
            Quad(m, c - u - v, c + u - v, c + u + v, c - u + v, n);
        }
    return m;
}

// A body of revolution around Y: `profile(t)` gives (radius, y) for t in 0..1 from bottom to top.
template <class Profile>
MeshData Revolve(int slices, int stacks, Profile profile) {
    MeshData m;
    for (int i = 0; i < stacks; ++i) {
        const glm::vec2 p0 = profile(static_cast<float>(i) / stacks);
        const glm::vec2 p1 = profile(static_cast<float>(i + 1) / stacks);
        for (int j = 0; j < slices; ++j) {
            const float a0 = 2 * kPi * j / slices, a1 = 2 * kPi * (j + 1) / slices;
            auto at = [](glm::vec2 p, float a) { return glm::vec3(p.x * std::cos(a), p.y, p.x * std::sin(a)); };
            const glm::vec3 q00 = at(p0, a0), q01 = at(p0, a1), q10 = at(p1, a0), q11 = at(p1, a1);
            glm::vec3 n = glm::cross(q10 - q00, q01 - q00);
            // At a pole the lower ring shrinks to a point and the first cross product vanishes, so
            // the normal is taken from the upper ring's edge instead.
            if (glm::length(n) < 1e-9f) n = glm::cross(q11 - q10, q00 - q10);
            n = glm::length(n) > 0 ? glm::normalize(n) : glm::vec3(0, 1, 0);
            // Both triangles of a cell share one normal, so round bodies are shaded in flat
            // facets.
            Tri(m, q00, q10, q11, n, n, n);
            Tri(m, q00, q11, q01, n, n, n);
        }
    }
    return m;
}

// Revolve gives only the open side wall, so the two ends are closed here with fans around the
// axis. The slice count must equal the 24 given to Revolve, or the rims would not meet.
MeshData Cylinder() {
    MeshData m = Revolve(24, 1, [](float t) { return glm::vec2(0.5f, t * 2 - 1); });  // height 2 like the engine's
    const int slices = 24;
    for (float y : {-1.0f, 1.0f})
        for (int j = 0; j < slices; ++j) {
            const float a0 = 2 * kPi * j / slices, a1 = 2 * kPi * (j + 1) / slices;
            glm::vec3 c(0, y, 0), p0(0.5f * std::cos(a0), y, 0.5f * std::sin(a0)),
                p1(0.5f * std::cos(a1), y, 0.5f * std::sin(a1));
            const glm::vec3 n(0, y, 0);
            // The angle runs from +X towards +Z, so the top fan takes its rim points in reverse to
            // face up while the bottom one takes them in order.
            if (y > 0) {
                Tri(m, c, p1, p0, n, n, n);
            } else {
                Tri(m, c, p0, p1, n, n, n);
            }
        }
    return m;
}

}  // namespace

MeshData BuildPrimitive(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Cube: return Cube();
        case PrimitiveShape::Sphere:
            return Revolve(24, 16, [](float t) {
                // t runs over the latitude from -90 to 90 degrees, so the rings are evenly spaced
                // along the arc, not in height.
                const float a = kPi * (t - 0.5f);
                return glm::vec2(0.5f * std::cos(a), 0.5f * std::sin(a));
            });
        case PrimitiveShape::Cylinder: return Cylinder();
        case PrimitiveShape::Capsule:
            return Revolve(24, 16, [](float t) {
                // Hemisphere, straight middle, hemisphere: total height 2, radius 0.5.
                if (t < 0.25f) {
                    const float a = kPi * (t / 0.25f * 0.5f - 0.5f);
                    return glm::vec2(0.5f * std::cos(a), -0.5f + 0.5f * std::sin(a));
                }
                if (t > 0.75f) {
                    const float a = kPi * ((t - 0.75f) / 0.25f * 0.5f);
                    return glm::vec2(0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
                }
                // Joins the hemispheres without a step: y is -0.5 at t = 0.25 and 0.5 at t = 0.75.
                // With 16 stacks, rings 4 and 12 fall exactly on these joins.
                return glm::vec2(0.5f, (t - 0.25f) * 2 - 0.5f);
            });
        case PrimitiveShape::Plane: {
            // A grid, not one quad: light and fog worked out a vertex (the low quality) need vertices
            // near the eye, or a sea stretched far ahead takes the far haze's colour everywhere.
            MeshData m;
            constexpr int kCells = 16;
            // The plane is 10 units wide, from -5 to 5, so a cell measures 0.625.
            const float step = 10.0f / kCells;
            for (int i = 0; i < kCells; ++i)
                for (int j = 0; j < kCells; ++j) {
                    const float x0 = -5 + step * i, z0 = -5 + step * j;
                    Quad(m, {x0, 0, z0}, {x0, 0, z0 + step}, {x0 + step, 0, z0 + step}, {x0 + step, 0, z0}, {0, 1, 0});
                }
            return m;
        }
        case PrimitiveShape::Quad: {
            MeshData m;
            Quad(m, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
            return m;
        }
        // Count is no shape and gives an empty mesh.
        case PrimitiveShape::Count: break;
    }
    return {};
}
