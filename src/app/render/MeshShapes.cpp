#include "app/render/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace shapes {
namespace {

constexpr float kPi = 3.14159265358979f;

void Tri(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 na, glm::vec3 nb, glm::vec3 nc) {
    m.positions.insert(m.positions.end(), {a, b, c});
    m.normals.insert(m.normals.end(), {na, nb, nc});
}

// Triangles wound counter-clockwise seen from outside (the side the normals point to).
void Facing(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 na, glm::vec3 nb, glm::vec3 nc) {
    const glm::vec3 n = glm::cross(b - a, c - a);
    if (glm::dot(n, na + nb + nc) < 0) {
        Tri(m, a, c, b, na, nc, nb);
    } else {
        Tri(m, a, b, c, na, nb, nc);
    }
}

// A profile point of a body of revolution: radius, height and the outward normal in that plane.
struct ProfilePoint {
    float r, y, nr, ny;
};

MeshData Revolve(const std::vector<ProfilePoint>& profile, glm::vec2 scaleXZ, int slices) {
    MeshData m;
    slices = std::clamp(slices, 6, 64);
    auto at = [&](const ProfilePoint& p, float a) {
        return glm::vec3(p.r * std::cos(a) * scaleXZ.x, p.y, p.r * std::sin(a) * scaleXZ.y);
    };
    auto normal = [&](const ProfilePoint& p, float a) {
        // Scaling X and Z scales the normal by the inverse.
        glm::vec3 n(p.nr * std::cos(a) / scaleXZ.x, p.ny, p.nr * std::sin(a) / scaleXZ.y);
        return glm::length(n) > 1e-9f ? glm::normalize(n) : glm::vec3(0, 1, 0);
    };
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const ProfilePoint& p0 = profile[i];
        const ProfilePoint& p1 = profile[i + 1];
        if (std::abs(p0.r - p1.r) < 1e-7f && std::abs(p0.y - p1.y) < 1e-7f) continue;  // a crease
        for (int j = 0; j < slices; ++j) {
            const float a0 = 2 * kPi * j / slices, a1 = 2 * kPi * (j + 1) / slices;
            const glm::vec3 q00 = at(p0, a0), q01 = at(p0, a1), q10 = at(p1, a0), q11 = at(p1, a1);
            const glm::vec3 n00 = normal(p0, a0), n01 = normal(p0, a1), n10 = normal(p1, a0), n11 = normal(p1, a1);
            if (p1.r > 1e-6f) Facing(m, q00, q10, q11, n00, n10, n11);
            if (p0.r > 1e-6f) Facing(m, q00, q11, q01, n00, n11, n01);
        }
    }
    return m;
}

// A quarter arc from angle a0 to a1 (radians, in the r-y plane) around (cr, cy).
void Arc(std::vector<ProfilePoint>& p, float cr, float cy, float radius, float a0, float a1, int steps) {
    for (int k = 0; k <= steps; ++k) {
        const float a = a0 + (a1 - a0) * static_cast<float>(k) / static_cast<float>(steps);
        p.push_back({cr + radius * std::cos(a), cy + radius * std::sin(a), std::cos(a), std::sin(a)});
    }
}

}  // namespace

MeshData Box(glm::vec3 size) { return RoundBox(size, 0.0f, 0); }

// Each face is a grid whose outer rows lie in the rounded band; every grid point is pushed onto the
// inner box's surface plus `radius` along its own direction, which rounds edges and corners alike.
MeshData RoundBox(glm::vec3 size, float radius, int arcSteps) {
    MeshData m;
    const glm::vec3 h = glm::max(size * 0.5f, glm::vec3(1e-4f));
    radius = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    if (radius <= 1e-5f) arcSteps = 0;
    const glm::vec3 inner = h - glm::vec3(radius);
    auto coords = [&](float half, float in) {
        std::vector<float> c;
        for (int k = 0; k <= arcSteps; ++k) c.push_back(-half + (half - in) * static_cast<float>(k) / std::max(arcSteps, 1));
        if (arcSteps == 0) c = {-half};
        for (int k = arcSteps; k >= 0; --k) c.push_back(half - (half - in) * static_cast<float>(k) / std::max(arcSteps, 1));
        if (arcSteps == 0) c = {-half, half};
        c.erase(std::unique(c.begin(), c.end(), [](float a, float b) { return std::abs(a - b) < 1e-7f; }), c.end());
        return c;
    };
    auto place = [&](glm::vec3 p, glm::vec3 faceNormal, glm::vec3& n) {
        const glm::vec3 q = glm::clamp(p, -inner, inner);
        const glm::vec3 d = p - q;
        n = glm::length(d) > 1e-7f ? glm::normalize(d) : faceNormal;
        return radius > 0 ? q + n * radius : p;
    };
    for (int axis = 0; axis < 3; ++axis)
        for (float s : {-1.0f, 1.0f}) {
            const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
            const std::vector<float> us = coords(h[ua], inner[ua]), vs = coords(h[va], inner[va]);
            glm::vec3 fn(0);
            fn[axis] = s;
            for (size_t i = 0; i + 1 < us.size(); ++i)
                for (size_t j = 0; j + 1 < vs.size(); ++j) {
                    glm::vec3 c[4], n[4];
                    const float uu[4] = {us[i], us[i + 1], us[i + 1], us[i]};
                    const float vv[4] = {vs[j], vs[j], vs[j + 1], vs[j + 1]};
                    for (int k = 0; k < 4; ++k) {
                        glm::vec3 p(0);
                        p[axis] = s * h[axis];
                        p[ua] = uu[k];
                        p[va] = vv[k];
                        c[k] = place(p, fn, n[k]);
                    }
                    Facing(m, c[0], c[1], c[2], n[0], n[1], n[2]);
                    Facing(m, c[0], c[2], c[3], n[0], n[2], n[3]);
                }
        }
    return m;
}

// The flat middle of each face, a strip along each edge and a triangle at each corner. Every vertex
// keeps the normal of the face it lies on, so the light turns across a strip as across a rounded edge.
MeshData BevelBox(glm::vec3 size, float radius) {
    const glm::vec3 h = glm::max(size * 0.5f, glm::vec3(1e-4f));
    radius = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    if (radius <= 1e-5f) return Box(size);
    MeshData m;
    const glm::vec3 in = h - glm::vec3(radius);
    auto unit = [](int axis, float s) {
        glm::vec3 n(0);
        n[axis] = s;
        return n;
    };
    // The point on the face across `axis` (side s) over the inner box's corner `corner` (signs).
    auto onFace = [&](int axis, float s, glm::vec3 corner) {
        glm::vec3 p = corner * in;
        p[axis] = s * h[axis];
        return p;
    };
    constexpr float kFlat = 1e-6f;  // a box as thin as its rounding has no flat part that way
    for (int axis = 0; axis < 3; ++axis)
        for (float s : {-1.0f, 1.0f}) {
            const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
            if (in[ua] < kFlat || in[va] < kFlat) continue;
            const glm::vec3 n = unit(axis, s);
            const glm::vec3 c0 = onFace(axis, s, -unit(ua, 1) - unit(va, 1)), c1 = onFace(axis, s, unit(ua, 1) - unit(va, 1)),
                            c2 = onFace(axis, s, unit(ua, 1) + unit(va, 1)), c3 = onFace(axis, s, unit(va, 1) - unit(ua, 1));
            Facing(m, c0, c1, c2, n, n, n);
            Facing(m, c0, c2, c3, n, n, n);
        }
    // An edge runs along `along` between the faces across a (side sa) and across b (side sb).
    for (int along = 0; along < 3; ++along) {
        if (in[along] < kFlat) continue;
        const int a = (along + 1) % 3, b = (along + 2) % 3;
        for (float sa : {-1.0f, 1.0f})
            for (float sb : {-1.0f, 1.0f}) {
                const glm::vec3 na = unit(a, sa), nb = unit(b, sb), lo = na + nb - unit(along, 1), hi = na + nb + unit(along, 1);
                const glm::vec3 a0 = onFace(a, sa, lo), a1 = onFace(a, sa, hi), b0 = onFace(b, sb, lo), b1 = onFace(b, sb, hi);
                Facing(m, a0, a1, b1, na, na, nb);
                Facing(m, a0, b1, b0, na, nb, nb);
            }
    }
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                const glm::vec3 c(sx, sy, sz);
                Facing(m, onFace(0, sx, c), onFace(1, sy, c), onFace(2, sz, c), unit(0, sx), unit(1, sy), unit(2, sz));
            }
    return m;
}

// The profiles run in real units around a circle of radius size.x / 2; Z is stretched afterwards.
MeshData Cylinder(glm::vec3 size, float bevel, float top, int slices, int arcSteps) {
    arcSteps = std::clamp(arcSteps, 1, 4);
    const float h = size.y * 0.5f, rb = size.x * 0.5f, rt = rb * std::clamp(top, 0.0f, 4.0f);
    const float b = std::clamp(bevel, 0.0f, std::min({h, rb}));
    const glm::vec2 side = glm::normalize(glm::vec2(size.y, rb - rt));  // the side's normal (r, y)
    std::vector<ProfilePoint> p;
    p.push_back({0, -h, 0, -1});
    if (b > 1e-5f) {
        p.push_back({rb - b, -h, 0, -1});
        Arc(p, rb - b, -h + b, b, -kPi / 2, 0, arcSteps);
    } else {
        p.push_back({rb, -h, 0, -1});
        p.push_back({rb, -h, side.x, side.y});
    }
    if (b > 1e-5f && rt > b) {
        Arc(p, rt - b, h - b, b, 0, kPi / 2, arcSteps);
        p.push_back({rt - b, h, 0, 1});
    } else {
        p.push_back({rt, h, side.x, side.y});
        p.push_back({rt, h, 0, 1});
    }
    p.push_back({0, h, 0, 1});
    return Revolve(p, {1, size.z / std::max(size.x, 1e-4f)}, slices);
}

// The cross-section (across a side, from the opening outward, and up) swept along the four sides,
// mitred at the corners: one strip of two triangles per section step and side.
MeshData Frame(glm::vec3 size, float width, float radius) {
    MeshData m;
    const glm::vec2 half(size.x * 0.5f, size.z * 0.5f);
    const float w = std::clamp(width, 1e-3f, std::min(half.x, half.y));
    const float r = std::clamp(radius, 0.0f, std::min(w * 0.5f, size.y));
    const float h = size.y * 0.5f, c = 1 - std::sqrt(0.5f);
    // d: from the opening's edge outward, y: height; (nd, ny): the section's outward normal.
    const ProfilePoint section[] = {
        {0, -h, -1, 0},          {0, h - r, -1, 0},          {r * c, h - r * c, -std::sqrt(0.5f), std::sqrt(0.5f)},
        {r, h, 0, 1},            {w - r, h, 0, 1},           {w - r * c, h - r * c, std::sqrt(0.5f), std::sqrt(0.5f)},
        {w, h - r, 1, 0},        {w, -h, 1, 0},
    };
    // The four sides: outward direction, along direction, and the opening's half sizes across and along.
    struct Side {
        glm::vec3 out, along;
        float across, length;
    };
    const Side sides[] = {{{0, 0, 1}, {1, 0, 0}, half.y - w, half.x - w},
                          {{0, 0, -1}, {1, 0, 0}, half.y - w, half.x - w},
                          {{1, 0, 0}, {0, 0, 1}, half.x - w, half.y - w},
                          {{-1, 0, 0}, {0, 0, 1}, half.x - w, half.y - w}};
    for (const Side& s : sides) {
        auto at = [&](const ProfilePoint& p, float end) {
            return s.out * (s.across + p.r) + s.along * (end * (s.length + p.r)) + glm::vec3(0, p.y, 0);
        };
        for (size_t i = 0; i + 1 < std::size(section); ++i) {
            const ProfilePoint &p0 = section[i], &p1 = section[i + 1];
            if (std::abs(p0.r - p1.r) < 1e-7f && std::abs(p0.y - p1.y) < 1e-7f) continue;  // a crease
            const glm::vec3 n0 = s.out * p0.nr + glm::vec3(0, p0.ny, 0), n1 = s.out * p1.nr + glm::vec3(0, p1.ny, 0);
            Facing(m, at(p0, -1), at(p0, 1), at(p1, 1), n0, n0, n1);
            Facing(m, at(p0, -1), at(p1, 1), at(p1, -1), n0, n1, n1);
        }
    }
    return m;
}

MeshData Sphere(glm::vec3 size, int slices) {
    std::vector<ProfilePoint> p;
    Arc(p, 0, 0, 0.5f, -kPi / 2, kPi / 2, std::max(4, slices / 2));
    for (auto& q : p) {
        q.y *= size.y;
        q.ny /= std::max(size.y, 1e-4f);  // Revolve divides the radial part by size.x
    }
    return Revolve(p, {size.x, size.z}, slices);
}

MeshData Capsule(glm::vec3 size, int slices) {
    const float r = size.x * 0.5f, half = std::max(0.0f, size.y * 0.5f - r);  // the straight part's half
    std::vector<ProfilePoint> p;
    const int steps = std::max(3, slices / 4);
    Arc(p, 0, -half, r, -kPi / 2, 0, steps);
    Arc(p, 0, half, r, 0, kPi / 2, steps);
    return Revolve(p, {1, size.z / std::max(size.x, 1e-4f)}, slices);
}

MeshData Torus(glm::vec3 size, float tube, int slices, int tubeSteps) {
    MeshData m;
    slices = std::clamp(slices, 6, 64);
    tube = std::clamp(tube, 1e-3f, size.x * 0.5f);
    const float ring = size.x * 0.5f - tube, halfY = std::max(size.y * 0.5f, 1e-4f), zs = size.z / std::max(size.x, 1e-4f);
    const int around = std::max(6, tubeSteps > 0 ? tubeSteps : slices / 2);
    auto point = [&](int i, int j, glm::vec3& n) {
        const float a = 2 * kPi * static_cast<float>(i) / slices, b = 2 * kPi * static_cast<float>(j) / around;
        const glm::vec3 dir(std::cos(a), 0, std::sin(a));
        n = glm::normalize(glm::vec3(dir.x * std::cos(b) / tube, std::sin(b) / halfY, dir.z * std::cos(b) / (tube * zs)));
        const glm::vec3 p = dir * (ring + tube * std::cos(b)) + glm::vec3(0, halfY * std::sin(b), 0);
        return glm::vec3(p.x, p.y, p.z * zs);
    };
    for (int i = 0; i < slices; ++i)
        for (int j = 0; j < around; ++j) {
            glm::vec3 n00, n01, n10, n11;
            const glm::vec3 p00 = point(i, j, n00), p01 = point(i, j + 1, n01), p10 = point(i + 1, j, n10),
                            p11 = point(i + 1, j + 1, n11);
            Facing(m, p00, p10, p11, n00, n10, n11);
            Facing(m, p00, p11, p01, n00, n11, n01);
        }
    return m;
}

MeshData Extrude(const std::vector<glm::vec2>& outline, glm::vec3 size) {
    MeshData m;
    if (outline.size() < 3) return m;
    std::vector<glm::vec2> pts;
    for (glm::vec2 p : outline) pts.push_back({p.x * size.x, p.y * size.z});
    float area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const glm::vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(pts.begin(), pts.end());
    const float h = size.y * 0.5f;
    auto at = [&](glm::vec2 p, float y) { return glm::vec3(p.x, y, p.y); };
    // Sides: flat quads with outward normals.
    for (size_t i = 0; i < pts.size(); ++i) {
        const glm::vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        const glm::vec2 d = b - a;
        if (glm::length(d) < 1e-7f) continue;
        const glm::vec3 n = glm::normalize(glm::vec3(d.y, 0, -d.x));
        Facing(m, at(a, -h), at(b, -h), at(b, h), n, n, n);
        Facing(m, at(a, -h), at(b, h), at(a, h), n, n, n);
    }
    // Caps by ear clipping, which handles the concave outlines of arrows and stars.
    std::vector<size_t> idx(pts.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    int guard = static_cast<int>(pts.size() * pts.size()) + 8;
    while (idx.size() > 3 && guard-- > 0) {
        bool cut = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            const size_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            const glm::vec2 a = pts[ia], b = pts[ib], c = pts[ic];
            if (cross(a, b, c) <= 1e-9f) continue;  // a reflex corner
            bool inside = false;
            for (size_t k : idx) {
                if (k == ia || k == ib || k == ic) continue;
                const glm::vec2 p = pts[k];
                if (cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0) {
                    inside = true;
                    break;
                }
            }
            if (inside) continue;
            for (float y : {-h, h}) {
                const glm::vec3 n(0, y > 0 ? 1 : -1, 0);
                Facing(m, at(a, y), at(b, y), at(c, y), n, n, n);
            }
            idx.erase(idx.begin() + static_cast<long>(i));
            cut = true;
            break;
        }
        if (!cut) break;  // a self-crossing outline: leave the rest open rather than loop
    }
    if (idx.size() == 3)
        for (float y : {-h, h}) {
            const glm::vec3 n(0, y > 0 ? 1 : -1, 0);
            Facing(m, at(pts[idx[0]], y), at(pts[idx[1]], y), at(pts[idx[2]], y), n, n, n);
        }
    return m;
}

}  // namespace shapes
