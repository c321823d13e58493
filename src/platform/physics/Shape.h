#pragma once
// A collider's world-space geometry and the tests the queries, the trigger pairs and the solver
// need. Boxes are oriented (axes are the box's unit axes as columns); capsules are a segment a-b
// with a radius.
#include <utility>

#include <glm/glm.hpp>

struct Aabb {
    glm::vec3 min{0.0f}, max{0.0f};
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    // Whether the ray segment [0, maxT] touches the box.
    bool Ray(const glm::vec3& origin, const glm::vec3& dir, float maxT) const {
        float t0 = 0, t1 = maxT;
        for (int i = 0; i < 3; ++i) {
            if (dir[i] == 0.0f) {
                if (origin[i] < min[i] || origin[i] > max[i]) return false;
                continue;
            }
            float a = (min[i] - origin[i]) / dir[i], b = (max[i] - origin[i]) / dir[i];
            if (a > b) std::swap(a, b);
            t0 = a > t0 ? a : t0;
            t1 = b < t1 ? b : t1;
            if (t0 > t1) return false;
        }
        return true;
    }
};

struct Shape {
    enum class Kind : unsigned char { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    glm::mat3 axes{1.0f};  // box only
    glm::vec3 half{0.5f};  // box only
    glm::vec3 a{0.0f}, b{0.0f};  // capsule segment
    float radius = 0.5f;   // sphere and capsule

    static Shape Box(const glm::vec3& center, const glm::mat3& axes, const glm::vec3& half);
    static Shape Sphere(const glm::vec3& center, float radius);
    static Shape Capsule(const glm::vec3& a, const glm::vec3& b, float radius);

    Aabb Bounds() const;
    Shape Translated(const glm::vec3& d) const;
    // The point of the shape closest to p (p itself when inside).
    glm::vec3 ClosestPoint(const glm::vec3& p) const;
    // Strictly inside: a ray starting here does not report the shape.
    bool Contains(const glm::vec3& p) const;
    // Entry distance along a unit direction, within maxDistance; false from inside or on a miss.
    bool Raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance, float& t, glm::vec3& normal) const;

    static bool Overlap(const Shape& s, const Shape& o);
    // How far s must move along `normal` (unit, pointing from o toward s) to stop touching o.
    // Capsules take part as their oriented bounding box.
    static bool Penetration(const Shape& s, const Shape& o, glm::vec3& normal, float& depth);
};
