/*
 * Turns control points into a polyline of nearly even steps and answers queries on it by distance.
 * Through looks for a kept curve first; otherwise Make samples the spline densely and Resample
 * walks those samples to place the final vertices, their distances, boxes and tangents. Queries by
 * distance pass through Wrap, then Locate, which yields a segment and a fraction for blending its
 * two ends. The nearest-point search runs the other way, from a position to a distance, using the
 * boxes to pass over far segments. The vertex, tangent and distance arrays share one index and
 * must stay equally long.
 */
#include "platform/path/VertexPath.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/math/Rotation.h"

namespace {

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the slopes, which is why neighbouring
// pieces join smoothly.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

VertexPath VertexPath::Through(const std::vector<glm::vec3>& cp, bool closed, float spacing) {
    // Levels lay the same curves again and again (every build of a level, every ride over a
    // bridge that has moved back): the last curves made are kept and handed out again. Points
    // match bit for bit, so a kept curve is the curve that would be made.
    struct Made {
        std::vector<glm::vec3> points;
        bool closed;
        float spacing;
        VertexPath path;
    };
    constexpr size_t kKept = 32;
    // One list per thread, so no lock is needed. A hit does not move its entry, so the curve
    // dropped at 32 is the oldest made, not the least used.
    thread_local std::vector<Made> made;  // the newest last
    const auto same = [&](const Made& m) {
        return m.closed == closed && std::memcmp(&m.spacing, &spacing, sizeof spacing) == 0 &&
               m.points.size() == cp.size() &&
               (cp.empty() || std::memcmp(m.points.data(), cp.data(), cp.size() * sizeof(glm::vec3)) == 0);
    };
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        if (same(*it)) return it->path;
    VertexPath p = Make(cp, closed, spacing);
    if (made.size() >= kKept) made.erase(made.begin());
    made.push_back({cp, closed, spacing, p});
    return p;
}

VertexPath VertexPath::Make(const std::vector<glm::vec3>& cp, bool closed, float spacing) {
    // Spacing is a divisor below; zero or a negative value becomes 0.001.
    spacing = std::max(spacing, 1e-3f);
    // With no segment to sample, length_ stays 0 and the vertices are the input itself, facing +Z.
    if (cp.size() < 2) {
        VertexPath p;
        p.points_ = cp;
        p.tangents_.assign(cp.size(), glm::vec3(0, 0, 1));
        p.distances_.assign(cp.size(), 0.0f);
        return p;
    }
    const size_t n = cp.size();
    auto at = [&](long i) -> glm::vec3 {
        // Adding n before the second remainder keeps negative indices valid: with n = 4, index -1
        // gives (-1 + 4) % 4 = 3.
        if (closed) return cp[static_cast<size_t>((i % long(n) + long(n)) % long(n))];
        // Open ends continue the curve: a quadratic through the last three points, or straight
        // when there are only two.
        if (i < 0) return n > 2 ? 3.0f * cp[0] - 3.0f * cp[1] + cp[2] : 2.0f * cp[0] - cp[1];
        // For points at x = 0, 1, 4 the next one is 3*4 - 3*1 + 0 = 9, which carries on the same
        // quadratic.
        if (i >= long(n)) return n > 2 ? 3.0f * cp[n - 1] - 3.0f * cp[n - 2] + cp[n - 3] : 2.0f * cp[n - 1] - cp[n - 2];
        return cp[static_cast<size_t>(i)];
    };
    std::vector<glm::vec3> dense;
    const long segments = closed ? long(n) : long(n) - 1;
    for (long s = 0; s < segments; ++s) {
        const glm::vec3 p0 = at(s - 1), p1 = at(s), p2 = at(s + 1), p3 = at(s + 2);
        // About eight samples per output step, judged by the straight chord: a chord of 1 at
        // spacing 0.1 takes 80. The floor of 8 still bends short pieces, and the cap bounds memory
        // for huge ones.
        const int steps = std::clamp(static_cast<int>(std::ceil(glm::length(p2 - p1) / spacing * 8.0f)), 8, 100000);
        // Stops short of t = 1, since the next piece begins at that same point; the last end is
        // added after the loop.
        for (int k = 0; k < steps; ++k) dense.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(k) / steps));
    }
    dense.push_back(closed ? cp[0] : cp[n - 1]);
    return Resample(dense, closed, spacing);
}

VertexPath VertexPath::Resample(const std::vector<glm::vec3>& dense, bool closed, float spacing) {
    VertexPath p;
    p.closed_ = closed;
    float total = 0;
    std::vector<float> cum(dense.size(), 0.0f);
    for (size_t i = 1; i < dense.size(); ++i) cum[i] = total += glm::length(dense[i] - dense[i - 1]);
    // Rounds up so steps never noticeably exceed the spacing: a total of 1 at spacing 0.3 gives 4
    // steps of 0.25. The small subtraction stops rounding error from adding a step, and the
    // minimum of 1 keeps the division valid when all points coincide.
    const int count = std::max(1, static_cast<int>(std::ceil(total / spacing - 1e-4f)));
    const float step = total / static_cast<float>(count);  // even spacing that ends exactly at the end
    // Since d only grows, j never has to go back and the dense samples are passed over once.
    size_t j = 1;
    for (int i = 0; i <= count; ++i) {
        const float d = i == count ? total : step * static_cast<float>(i);
        while (j + 1 < dense.size() && cum[j] < d) ++j;
        const float seg = cum[j] - cum[j - 1];
        const float f = seg > 0 ? std::clamp((d - cum[j - 1]) / seg, 0.0f, 1.0f) : 0.0f;
        p.points_.push_back(dense[j - 1] + (dense[j] - dense[j - 1]) * f);
    }
    for (size_t i = 0; i < p.points_.size(); ++i) {
        // Measured again along the final vertices, whose chords cut corners, so that length_ and
        // the lookups agree with the polyline actually stored.
        p.distances_.push_back(i == 0 ? 0.0f : p.distances_.back() + glm::length(p.points_[i] - p.points_[i - 1]));
    }
    p.length_ = p.distances_.back();
    p.BoxRuns();
    const size_t m = p.points_.size();
    for (size_t i = 0; i < m; ++i) {
        // On a closed path the last vertex repeats the first, so the neighbours across the joint
        // are m - 2 and 1. Open ends use a one-sided difference.
        glm::vec3 prev = i > 0 ? p.points_[i - 1] : (closed ? p.points_[m - 2] : p.points_[i]);
        glm::vec3 next = i + 1 < m ? p.points_[i + 1] : (closed ? p.points_[1] : p.points_[i]);
        const glm::vec3 d = next - prev;
        p.tangents_.push_back(glm::length(d) > 1e-9f ? glm::normalize(d) : glm::vec3(0, 0, 1));
    }
    return p;
}

// With length 10, Loop maps -3 to 7 and Reverse maps 13 to 7. Loop also maps exactly 10 to 0, so
// the far end of an open path is reached only through Stop or Reverse. A distance that is not
// finite gives 0 under each rule.
float VertexPath::Wrap(float d, PathEnd end) const {
    if (length_ <= 0 || !std::isfinite(d)) return std::isfinite(d) && d > 0 ? length_ : 0.0f;
    switch (end) {
        case PathEnd::Loop: {
            float r = std::fmod(d, length_);
            if (r < 0) r += length_;
            return r;
        }
        case PathEnd::Reverse: {
            float r = std::fmod(d, 2.0f * length_);
            if (r < 0) r += 2.0f * length_;
            return r > length_ ? 2.0f * length_ - r : r;
        }
        case PathEnd::Stop:
            return std::clamp(d, 0.0f, length_);
    }
    return 0;
}

// Needs at least two vertices. With distances 0, 1, 2, 3, d = 1.5 gives segment 1 and f = 0.5; d =
// 3 finds no greater entry, and the clamp yields segment 2 with f = 1.
void VertexPath::Locate(float d, size_t& seg, float& f) const {
    auto it = std::upper_bound(distances_.begin(), distances_.end(), d);
    size_t i = static_cast<size_t>(it - distances_.begin());
    seg = std::clamp<size_t>(i, 1, points_.size() - 1) - 1;
    const float len = distances_[seg + 1] - distances_[seg];
    f = len > 0 ? std::clamp((d - distances_[seg]) / len, 0.0f, 1.0f) : 0.0f;
}

glm::vec3 VertexPath::PointAt(float distance, PathEnd end) const {
    if (points_.empty()) return glm::vec3(0.0f);
    if (points_.size() == 1) return points_[0];
    size_t s;
    float f;
    Locate(Wrap(distance, end), s, f);
    return points_[s] + (points_[s + 1] - points_[s]) * f;
}

glm::vec3 VertexPath::DirectionAt(float distance, PathEnd end) const {
    if (points_.size() < 2) return glm::vec3(0, 0, 1);
    size_t s;
    float f;
    Locate(Wrap(distance, end), s, f);
    const glm::vec3 d = tangents_[s] * (1.0f - f) + tangents_[s + 1] * f;
    // Opposite tangents can cancel out halfway, and normalizing a zero vector would give NaN.
    return glm::length(d) > 1e-9f ? glm::normalize(d) : tangents_[s];
}

glm::quat VertexPath::RotationAt(float distance, PathEnd end) const {
    return Rotation::LookRotation(DirectionAt(distance, end));
}

// Under Loop, t = 1 lands on the first vertex.
glm::vec3 VertexPath::PointAtTime(float t, PathEnd end) const { return PointAt(t * length_, end); }

void VertexPath::BoxRuns() {
    runs_.clear();
    for (size_t i = 0; i + 1 < points_.size(); i += kRun) {
        Box b{points_[i], points_[i]};
        // The end vertex is included, so neighbouring boxes share it and no segment falls between
        // them; 40 segments make 3 boxes.
        for (size_t j = i + 1; j <= std::min(i + kRun, points_.size() - 1); ++j) {
            b.lo = glm::min(b.lo, points_[j]);
            b.hi = glm::max(b.hi, points_[j]);
        }
        // Padded well past float rounding, so a segment's computed distance is never under its box's.
        b.lo -= glm::vec3(1e-3f);
        b.hi += glm::vec3(1e-3f);
        runs_.push_back(b);
    }
}

namespace {

// Each axis contributes 0 inside the box; with lo 0, hi 2 and p 5 it contributes 3, squared to 9.
float SquaredGap(const glm::vec3& lo, const glm::vec3& hi, const glm::vec3& p) {
    const glm::vec3 g = glm::max(glm::max(lo - p, glm::vec3(0)), p - hi);
    return glm::dot(g, g);
}

}  // namespace

// Returns a distance along the path, not the gap to p.
float VertexPath::ClosestDistance(const glm::vec3& p) const {
    if (points_.size() < 2) return 0.0f;
    const size_t segments = points_.size() - 1;
    const auto squared = [&](size_t i, float& f) {
        const glm::vec3 a = points_[i], ab = points_[i + 1] - a;
        const float len2 = glm::dot(ab, ab);
        f = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        const glm::vec3 q = a + ab * f;
        return glm::dot(p - q, p - q);
    };
    // The segments of the nearest box give a distance that no farther box can beat: the walk in
    // order below passes over those boxes, and still finds the first of the nearest segments.
    float bound = std::numeric_limits<float>::infinity();
    const bool boxed = runs_.size() * kRun >= segments;
    if (boxed) {
        size_t nearest = 0;
        float gap = std::numeric_limits<float>::infinity();
        for (size_t k = 0; k < runs_.size(); ++k) {
            const float g = SquaredGap(runs_[k].lo, runs_[k].hi, p);
            if (g < gap) {
                gap = g;
                nearest = k;
            }
        }
        float f = 0;
        for (size_t i = nearest * kRun; i < std::min(segments, (nearest + 1) * kRun); ++i) bound = std::min(bound, squared(i, f));
    }
    float best = std::numeric_limits<float>::infinity(), at = 0;
    for (size_t i = 0; i < segments;) {
        const size_t end = std::min(segments, i + kRun);
        // Strictly greater, so a box that ties with the bound is still searched and an earlier,
        // equally near segment is not lost.
        if (boxed && SquaredGap(runs_[i / kRun].lo, runs_[i / kRun].hi, p) > bound) {
            i = end;
            continue;
        }
        for (; i < end; ++i) {
            float f = 0;
            const float d2 = squared(i, f);
            // Strict comparison keeps the first of equally near segments.
            if (d2 < best) {
                best = d2;
                at = distances_[i] + (distances_[i + 1] - distances_[i]) * f;
            }
        }
    }
    return at;
}

float VertexPath::ClosestTime(const glm::vec3& p) const { return length_ > 0 ? ClosestDistance(p) / length_ : 0.0f; }

// Stop is needed here: Loop would turn a nearest point at the far end into the start.
glm::vec3 VertexPath::ClosestPoint(const glm::vec3& p) const { return PointAt(ClosestDistance(p), PathEnd::Stop); }
