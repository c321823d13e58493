/*
 * Answers geometric questions about world-space boxes, spheres and capsules: bounds, closest
 * point, containment, ray entry, overlap and push-out. The factories fill in the fields for one
 * kind, and the methods then switch on that kind. Box tests carry the point or ray into the box's
 * own frame, where the work is done axis by axis, and carry the result back. Overlap keeps
 * capsules round, while Penetration first replaces them with boxes, so the two can disagree near a
 * capsule's rounded surface. No state is shared between calls.
 */
#include "platform/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Projects p onto the line and clamps the fraction to 0..1, so points beyond an end give that end.
// A segment of almost no length returns a, which avoids dividing by zero.
glm::vec3 ClosestOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    if (len2 < 1e-12f) return a;
    return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// Closest points of two segments (the usual clamped solution).
void ClosestSegmentSegment(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2,
                           glm::vec3& c1, glm::vec3& c2) {
    const glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    // Both segments are points: s and t stay 0, so the start points are the answer.
    if (a < 1e-12f && e < 1e-12f) {
    } else if (a < 1e-12f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e < 1e-12f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2), denom = a * e - b * b;
            // Parallel segments make denom vanish; every s is then equally good on the infinite
            // lines, so it starts at 0 and t follows from it.
            s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                // Clamping t invalidates the s it was computed from, so s is solved again for the
                // fixed end: -c / a for t = 0, and (b - c) / a for t = 1.
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// Closest points of a segment and a box, by alternating projections (both are convex).
void ClosestSegmentBox(const glm::vec3& a, const glm::vec3& b, const Shape& box, glm::vec3& onSeg, glm::vec3& onBox) {
    // Starts from the middle of the segment. Each round projects onto the box and back onto the
    // segment, which cannot increase the distance; it stops once the point moves less than about
    // 1e-5, or after eight rounds.
    onSeg = (a + b) * 0.5f;
    for (int i = 0; i < 8; ++i) {
        onBox = box.ClosestPoint(onSeg);
        const glm::vec3 next = ClosestOnSegment(a, b, onBox);
        if (glm::dot(next - onSeg, next - onSeg) < 1e-10f) break;
        onSeg = next;
    }
    // The loop may end just after moving onSeg, so onBox is computed again to make the two points
    // a matching pair.
    onBox = box.ClosestPoint(onSeg);
}

bool BoxBoxSat(const Shape& s, const Shape& o, glm::vec3& normal, float& depth) {
    const glm::vec3 d = s.center - o.center;
    glm::vec3 axes[15];
    int n = 0;
    for (int i = 0; i < 3; ++i) axes[n++] = s.axes[i];
    for (int i = 0; i < 3; ++i) axes[n++] = o.axes[i];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const glm::vec3 c = glm::cross(s.axes[i], o.axes[j]);
            const float len = glm::length(c);
            // Parallel edges give a cross product near zero, which has no usable direction; the
            // face normals already cover that case. The rest are normalized so that overlaps are
            // true distances and can be compared.
            if (len > 1e-4f) axes[n++] = c / len;
        }
    depth = kInf;
    for (int k = 0; k < n; ++k) {
        const glm::vec3& ax = axes[k];
        float rs = 0, ro = 0;
        for (int i = 0; i < 3; ++i) {
            rs += s.half[i] * std::fabs(glm::dot(s.axes[i], ax));
            ro += o.half[i] * std::fabs(glm::dot(o.axes[i], ax));
        }
        const float dist = glm::dot(d, ax);
        const float overlap = rs + ro - std::fabs(dist);
        // Only a negative overlap separates, so boxes that just touch count as overlapping with
        // depth 0.
        if (overlap < 0) return false;
        // The margin lets an earlier axis win near-ties. Face normals come first in the list, so
        // rounding does not swap a face normal for an almost equal edge axis.
        if (overlap < depth - 1e-6f) {
            depth = overlap;
            // d points from o to s, so flipping on a negative distance keeps the normal pointing
            // toward s.
            normal = dist < 0 ? -ax : ax;
        }
    }
    return true;
}

// Sphere (c, r) against a box; the normal points from the box toward the sphere.
bool SphereBox(const glm::vec3& c, float r, const Shape& box, glm::vec3& normal, float& depth) {
    // The axes are orthonormal, so the transpose is the inverse rotation.
    const glm::vec3 local = glm::transpose(box.axes) * (c - box.center);
    const glm::vec3 clamped = glm::clamp(local, -box.half, box.half);
    const glm::vec3 diff = local - clamped;
    const float d2 = glm::dot(diff, diff);
    if (d2 > r * r) return false;
    // Below this the centre is in or on the box and diff gives no direction to normalize.
    if (d2 > 1e-12f) {
        const float dist = std::sqrt(d2);
        normal = box.axes * (diff / dist);
        depth = r - dist;
        return true;
    }
    // Centre inside: leave through the nearest face.
    int best = 0;
    float bestGap = kInf;
    for (int i = 0; i < 3; ++i) {
        const float gap = box.half[i] - std::fabs(local[i]);
        if (gap < bestGap) {
            bestGap = gap;
            best = i;
        }
    }
    normal = box.axes[best] * (local[best] < 0 ? -1.0f : 1.0f);
    // The centre must first reach the face and then go a full radius beyond it. With half size 1,
    // local x 0.8 and radius 0.5, the gap is 0.2 and the depth 0.7.
    depth = r + bestGap;
    return true;
}

// Boxes and spheres pass through unchanged. A capsule becomes a box with its y axis along the
// segment: length 1 and radius 0.5 give half sizes (0.5, 1, 0.5). A segment of no length uses
// world up.
Shape BoundingBox(const Shape& s) {
    if (s.kind != Shape::Kind::Capsule) return s;
    const glm::vec3 ab = s.b - s.a;
    const float len = glm::length(ab);
    glm::vec3 y = len > 1e-6f ? ab / len : glm::vec3(0, 1, 0);
    // The helper axis must not be nearly parallel to y, or the cross product below would be too
    // short to normalize.
    glm::vec3 x = std::fabs(y.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
    glm::vec3 z = glm::normalize(glm::cross(x, y));
    x = glm::cross(y, z);
    return Shape::Box((s.a + s.b) * 0.5f, glm::mat3(x, y, z), glm::vec3(s.radius, len * 0.5f + s.radius, s.radius));
}

// Ray against a sphere from outside; t is the entry distance.
bool RaySphere(const glm::vec3& o, const glm::vec3& dir, const glm::vec3& c, float r, float& t) {
    // Solves the quadratic for a unit dir, whose leading coefficient is then 1. From 5 units away,
    // straight at a sphere of radius 1: b = -5, cc = 24, disc = 1, so t = 5 - 1 = 4.
    const glm::vec3 m = o - c;
    const float b = glm::dot(m, dir);
    const float cc = glm::dot(m, m) - r * r;
    // Outside the sphere and heading away from its centre, so any crossing lies behind the origin.
    if (cc > 0 && b > 0) return false;
    const float disc = b * b - cc;
    if (disc < 0) return false;
    t = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

}  // namespace

// The axes must be orthonormal columns, since the other methods use their transpose as the
// inverse.
Shape Shape::Box(const glm::vec3& center, const glm::mat3& axes, const glm::vec3& half) {
    Shape s;
    s.kind = Kind::Box;
    s.center = center;
    s.axes = axes;
    s.half = half;
    return s;
}

Shape Shape::Sphere(const glm::vec3& center, float radius) {
    Shape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

Shape Shape::Capsule(const glm::vec3& a, const glm::vec3& b, float radius) {
    Shape s;
    s.kind = Kind::Capsule;
    // The centre is derived from the ends, so anything that moves a capsule must move all three
    // points, as Translated does.
    s.center = (a + b) * 0.5f;
    s.a = a;
    s.b = b;
    s.radius = radius;
    return s;
}

Aabb Shape::Bounds() const {
    switch (kind) {
        case Kind::Box: {
            glm::vec3 e(0.0f);
            // Adds up how far each box axis reaches along each world axis. A box with half sizes 1
            // turned 45 degrees about z reaches about 1.41 in x and y, and still 1 in z.
            for (int j = 0; j < 3; ++j) e += glm::abs(axes[j]) * half[j];
            return {center - e, center + e};
        }
        case Kind::Sphere:
            return {center - glm::vec3(radius), center + glm::vec3(radius)};
        case Kind::Capsule:
            return {glm::min(a, b) - glm::vec3(radius), glm::max(a, b) + glm::vec3(radius)};
    }
    return {};
}

Shape Shape::Translated(const glm::vec3& d) const {
    Shape s = *this;
    s.center += d;
    s.a += d;
    s.b += d;
    return s;
}

glm::vec3 Shape::ClosestPoint(const glm::vec3& p) const {
    switch (kind) {
        case Kind::Box: {
            const glm::vec3 local = glm::transpose(axes) * (p - center);
            return center + axes * glm::clamp(local, -half, half);
        }
        case Kind::Sphere: {
            const glm::vec3 d = p - center;
            const float len = glm::length(d);
            // Returning p when it is inside also covers p at the centre, where the division would
            // be by zero.
            return len <= radius ? p : center + d * (radius / len);
        }
        case Kind::Capsule: {
            const glm::vec3 c = ClosestOnSegment(a, b, p);
            const glm::vec3 d = p - c;
            const float len = glm::length(d);
            return len <= radius ? p : c + d * (radius / len);
        }
    }
    return p;
}

bool Shape::Contains(const glm::vec3& p) const {
    switch (kind) {
        case Kind::Box: {
            const glm::vec3 local = glm::abs(glm::transpose(axes) * (p - center));
            // Strict comparisons leave the surface outside, so a ray that starts on a face and
            // points inward still hits, at distance 0.
            return local.x < half.x && local.y < half.y && local.z < half.z;
        }
        case Kind::Sphere:
            return glm::dot(p - center, p - center) < radius * radius;
        case Kind::Capsule: {
            const glm::vec3 d = p - ClosestOnSegment(a, b, p);
            return glm::dot(d, d) < radius * radius;
        }
    }
    return false;
}

// Writes t and normal for a hit; on a miss t may already have been changed, so callers should read
// them only when the result is true.
bool Shape::Raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance, float& t, glm::vec3& normal) const {
    if (Contains(origin)) return false;
    switch (kind) {
        case Kind::Box: {
            const glm::mat3 inv = glm::transpose(axes);
            const glm::vec3 o = inv * (origin - center);
            const glm::vec3 d = inv * dir;
            // Clips the ray against the three pairs of faces; the latest entry is the hit and the
            // earliest exit limits it. For half size 1 and a ray from x = -3 along +x, entry is 2
            // and exit 4, so t = 2 with normal -x.
            float tmin = -kInf, tmax = maxDistance;
            int axis = -1;
            float sign = 0;
            for (int i = 0; i < 3; ++i) {
                // A ray parallel to these faces never crosses them: it is either between them all
                // the way or misses.
                if (std::fabs(d[i]) < 1e-12f) {
                    if (o[i] < -half[i] || o[i] > half[i]) return false;
                    continue;
                }
                float t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
                float s = -1.0f;  // entering through the face on the -axis side
                if (t1 > t2) {
                    std::swap(t1, t2);
                    s = 1.0f;
                }
                if (t1 > tmin) {
                    tmin = t1;
                    axis = i;
                    sign = s;
                }
                tmax = std::min(tmax, t2);
                if (tmin > tmax) return false;
            }
            // A negative entry means the box is behind the origin; no axis means the direction was
            // practically zero.
            if (axis < 0 || tmin < 0) return false;
            t = tmin;
            normal = axes[axis] * sign;
            return true;
        }
        case Kind::Sphere: {
            if (!RaySphere(origin, dir, center, radius, t) || t > maxDistance) return false;
            normal = glm::normalize(origin + dir * t - center);
            return true;
        }
        case Kind::Capsule: {
            // The nearest of the two end spheres and the side of the cylinder.
            float best = kInf;
            float ts;
            if (RaySphere(origin, dir, a, radius, ts)) best = ts;
            if (RaySphere(origin, dir, b, radius, ts)) best = std::min(best, ts);
            const glm::vec3 ab = b - a;
            const float len2 = glm::dot(ab, ab);
            if (len2 > 1e-12f) {
                const glm::vec3 axis = ab / std::sqrt(len2);
                const glm::vec3 m = origin - a;
                // Removing the part along the axis leaves a ray against a circle in the plane
                // across the capsule.
                const glm::vec3 dp = dir - axis * glm::dot(dir, axis);
                const glm::vec3 mp = m - axis * glm::dot(m, axis);
                const float qa = glm::dot(dp, dp), qb = glm::dot(mp, dp), qc = glm::dot(mp, mp) - radius * radius;
                const float disc = qb * qb - qa * qc;
                // A ray parallel to the axis has no qa and can only enter through an end sphere.
                if (qa > 1e-12f && disc >= 0) {
                    const float tc = (-qb - std::sqrt(disc)) / qa;
                    const float h = glm::dot(m + dir * tc, axis);
                    // h is the height of the hit along the segment; outside 0..length the infinite
                    // cylinder was hit beyond the capsule, where the end spheres decide.
                    if (tc >= 0 && h >= 0 && h * h <= len2) best = std::min(best, tc);
                }
            }
            if (best > maxDistance) return false;
            t = best;
            const glm::vec3 p = origin + dir * t;
            // The direction from the nearest segment point is right for both the side and the
            // round ends.
            normal = glm::normalize(p - ClosestOnSegment(a, b, p));
            return true;
        }
    }
    return false;
}

bool Shape::Overlap(const Shape& s, const Shape& o) {
    // Cheap rejection before the costlier tests; touching bounds go on to them.
    if (!s.Bounds().Overlaps(o.Bounds())) return false;
    if (s.kind == Kind::Box && o.kind == Kind::Box) {
        glm::vec3 n;
        float d;
        return BoxBoxSat(s, o, n, d);
    }
    // Reduce to: o is the box, or neither is a box.
    const Shape& x = o.kind == Kind::Box ? s : o;
    // If exactly one shape is a box it ends up as y, whichever order the caller used; overlap is
    // symmetric, so swapping is harmless.
    const Shape& y = o.kind == Kind::Box ? o : s;
    glm::vec3 p, q;
    if (y.kind == Kind::Box) {
        if (x.kind == Kind::Sphere) {
            p = x.center;
            q = y.ClosestPoint(p);
        } else {
            ClosestSegmentBox(x.a, x.b, y, p, q);
        }
        return glm::dot(p - q, p - q) <= x.radius * x.radius;
    }
    // Spheres and capsules: both are a segment (a point for a sphere) with a radius.
    const glm::vec3 xa = x.kind == Kind::Sphere ? x.center : x.a, xb = x.kind == Kind::Sphere ? x.center : x.b;
    const glm::vec3 ya = y.kind == Kind::Sphere ? y.center : y.a, yb = y.kind == Kind::Sphere ? y.center : y.b;
    ClosestSegmentSegment(xa, xb, ya, yb, p, q);
    const float r = x.radius + y.radius;
    return glm::dot(p - q, p - q) <= r * r;
}

// Touching shapes return true with depth 0. Since capsules are boxed here, a pair can have a depth
// although Overlap finds their round forms apart.
bool Shape::Penetration(const Shape& sIn, const Shape& oIn, glm::vec3& normal, float& depth) {
    const Shape s = BoundingBox(sIn), o = BoundingBox(oIn);
    if (s.kind == Kind::Sphere && o.kind == Kind::Sphere) {
        const glm::vec3 d = s.center - o.center;
        const float len = glm::length(d), r = s.radius + o.radius;
        if (len > r) return false;
        // Coinciding centres give no direction, so up is chosen.
        normal = len > 1e-6f ? d / len : glm::vec3(0, 1, 0);
        depth = r - len;
        return true;
    }
    if (s.kind == Kind::Sphere) return SphereBox(s.center, s.radius, o, normal, depth);
    if (o.kind == Kind::Sphere) {
        if (!SphereBox(o.center, o.radius, s, normal, depth)) return false;
        // SphereBox points from the box s toward the sphere o; the caller expects the direction
        // toward s.
        normal = -normal;
        return true;
    }
    return BoxBoxSat(s, o, normal, depth);
}
