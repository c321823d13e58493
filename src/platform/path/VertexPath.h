#pragma once
// A path as a polyline of evenly spaced vertices, built from control points through which a smooth
// curve passes. Positions along it are distances from the first vertex (or times, distance over
// length, in [0, 1]); a distance beyond either end is mapped by the end rule.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

enum class PathEnd {
    Loop,     // wraps around to the start
    Reverse,  // runs back and forth
    Stop,     // clamps at the ends
};

class VertexPath {
public:
    VertexPath() = default;
    // A curve through every control point (Catmull-Rom), sampled every `spacing` units. A closed
    // path joins the last point back to the first.
    static VertexPath Through(const std::vector<glm::vec3>& controlPoints, bool closed = false, float spacing = 0.1f);

    float length() const { return length_; }
    bool closed() const { return closed_; }
    const std::vector<glm::vec3>& vertices() const { return points_; }

    glm::vec3 PointAt(float distance, PathEnd end = PathEnd::Loop) const;
    // Unit tangent, pointing toward increasing distance.
    glm::vec3 DirectionAt(float distance, PathEnd end = PathEnd::Loop) const;
    // Faces DirectionAt (+Z forward) with +Y kept up.
    glm::quat RotationAt(float distance, PathEnd end = PathEnd::Loop) const;
    glm::vec3 PointAtTime(float t, PathEnd end = PathEnd::Loop) const;

    // The distance along the path of the path point nearest to p, and that distance over length.
    float ClosestDistance(const glm::vec3& p) const;
    float ClosestTime(const glm::vec3& p) const;
    glm::vec3 ClosestPoint(const glm::vec3& p) const;

    // A distance mapped into [0, length] by the end rule.
    float Wrap(float distance, PathEnd end) const;

private:
    static VertexPath Make(const std::vector<glm::vec3>& controlPoints, bool closed, float spacing);
    static VertexPath Resample(const std::vector<glm::vec3>& dense, bool closed, float spacing);
    // The segment holding distance d (in [0, length]) and the fraction along it.
    void Locate(float d, size_t& seg, float& f) const;

    // Boxes around runs of kRun segments (padded a little), so that the search for the nearest
    // point passes over the runs that cannot hold it.
    static constexpr size_t kRun = 16;
    struct Box {
        glm::vec3 lo, hi;
    };
    void BoxRuns();

    std::vector<glm::vec3> points_;
    std::vector<Box> runs_;
    std::vector<glm::vec3> tangents_;
    std::vector<float> distances_;  // from the first vertex
    float length_ = 0;
    bool closed_ = false;
};
