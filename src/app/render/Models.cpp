#include "app/render/Models.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "app/render/MeshShapes.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace {

constexpr int kCoarseSegments = 8;
constexpr float kCoarseSmallest = 0.1f;
// A rounding up to this share of a box's middle size reads as round when cut by one strip: a wall's
// edge is a few pixels wide. Larger ones (a bridge plate's corners, the final line's walls the camera
// passes close by) would show the cut as an octagon, unless the rounding itself is at most
// kBevelSmallest (a pixel or two at the sizes the game shows, as a stair's nosing).
constexpr float kBevelShare = 0.125f;
constexpr float kBevelSmallest = 0.03f;
// A flat part rising less than this share of its model's width over what it stands in (a puck's
// raised disc) has side bands under two pixels tall wherever the middle level is drawn.
constexpr float kThinRise = 0.04f;

bool ReadFloats(std::istringstream& in, float* out, int n) {
    for (int i = 0; i < n; ++i)
        if (!(in >> out[i]) || !std::isfinite(out[i])) return false;
    return true;
}

bool ReadVec(std::istringstream& in, glm::vec3& v) {
    float f[3];
    if (!ReadFloats(in, f, 3)) return false;
    v = {f[0], f[1], f[2]};
    return true;
}

bool ReadHex(const std::string& s, glm::vec3& c) {
    if (s.size() != 6) return false;
    unsigned v = 0;
    for (char ch : s) {
        const int d = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10 : -1;
        if (d < 0) return false;
        v = v * 16 + static_cast<unsigned>(d);
    }
    c = glm::vec3((v >> 16) & 255, (v >> 8) & 255, v & 255) / 255.0f;
    return true;
}

const std::set<std::string> kShapes = {"box",     "roundbox", "cylinder", "cone", "sphere",
                                       "capsule", "torus",    "extrude",  "frame"};

// One `part` line after its keyword; empty on success, else why not.
std::string ReadPart(std::istringstream& in, ModelPart& p) {
    if (!(in >> p.shape) || !kShapes.count(p.shape)) return "unknown shape '" + p.shape + "'";
    std::string key, pending;
    while (!pending.empty() || (in >> key)) {
        if (!pending.empty()) key = std::exchange(pending, {});
        bool ok = true;
        if (key == "size") {
            ok = ReadVec(in, p.size) && p.size.x > 0 && p.size.y > 0 && p.size.z > 0;
        } else if (key == "at") {
            ok = ReadVec(in, p.at);
        } else if (key == "rot") {
            ok = ReadVec(in, p.rotation);
        } else if (key == "radius") {
            ok = ReadFloats(in, &p.radius, 1) && p.radius >= 0;
        } else if (key == "width") {
            ok = ReadFloats(in, &p.width, 1) && p.width > 0;
        } else if (key == "top") {
            ok = ReadFloats(in, &p.top, 1) && p.top >= 0;
        } else if (key == "tint") {
            ok = ReadFloats(in, &p.tint, 1);
            p.color = glm::vec3(p.tint);
            p.tint = 1;
        } else if (key == "color") {
            std::string hex;
            ok = (in >> hex) && ReadHex(hex, p.color);
            p.tint = 0;
        } else if (key == "segments") {
            ok = static_cast<bool>(in >> p.segments) && p.segments >= 3 && p.segments <= 64;
        } else if (key == "edges") {
            std::string how;
            ok = (in >> how) && how == "round";
            p.roundEdges = true;
        } else if (key == "faces") {
            // Face names up to the next key or the end of the line.
            p.faces = 0;
            std::string tok;
            while (in >> tok) {
                const unsigned face = tok == "top" ? kBoxTop : tok == "bottom" ? kBoxBottom : tok == "sides" ? kBoxSides : 0;
                if (!face) {
                    pending = tok;
                    break;
                }
                p.faces |= face;
            }
            ok = p.faces != 0;
        } else if (key == "points") {
            // Numbers up to the next key or the end of the line, taken in pairs.
            std::vector<float> v;
            std::string tok;
            while (in >> tok) {
                char* end = nullptr;
                const float f = std::strtof(tok.c_str(), &end);
                if (end == tok.c_str() || *end != '\0') {
                    pending = tok;
                    break;
                }
                v.push_back(f);
            }
            for (size_t i = 0; i + 1 < v.size(); i += 2) p.points.push_back({v[i], v[i + 1]});
            ok = v.size() % 2 == 0 && p.points.size() >= 3 &&
                 std::all_of(v.begin(), v.end(), [](float f) { return std::isfinite(f); });
        } else {
            return "unknown key '" + key + "'";
        }
        if (!ok) return "bad value for '" + key + "'";
    }
    if (p.shape == "extrude" && p.points.size() < 3) return "an extrude needs points";
    if (p.shape == "frame" && p.width <= 0) return "a frame needs a width";
    if (p.shape != "box" && p.shape != "roundbox" && p.faces != kBoxAll) return "faces are kept on a box or roundbox only";
    if (p.shape != "roundbox" && p.roundEdges) return "round edges are for a roundbox";
    return {};
}

// Whether a rounded box may take the bevelled shape (see kBevelShare).
bool Bevelled(const ModelPart& p, int arcSteps) {
    float s[3] = {p.size.x, p.size.y, p.size.z};
    std::sort(s, s + 3);
    const float radius = std::min(p.radius, s[0] * 0.5f);
    return arcSteps == 1 && !p.roundEdges && (radius <= kBevelShare * s[1] || radius <= kBevelSmallest);
}

// Leaves out the flat middles of the faces the part does not keep: the triangles whose three corners
// are lit as that face (a box's whole face; a roundbox's rounded edges and corners stay).
MeshData KeepFaces(MeshData m, unsigned faces) {
    if (faces == kBoxAll) return m;
    MeshData out;
    for (size_t i = 0; i + 2 < m.positions.size(); i += 3) {
        const glm::vec3* n = &m.normals[i];
        const bool flat = n[0] == n[1] && n[1] == n[2];
        const unsigned face = std::abs(n[0].y) < 0.5f ? kBoxSides : n[0].y > 0 ? kBoxTop : kBoxBottom;
        if (flat && !(faces & face)) continue;
        out.positions.insert(out.positions.end(), m.positions.begin() + static_cast<long>(i), m.positions.begin() + static_cast<long>(i) + 3);
        out.normals.insert(out.normals.end(), n, n + 3);
    }
    return out;
}

MeshData PartMesh(const ModelPart& p, ModelDetail detail) {
    using namespace shapes;
    const bool coarse = detail == ModelDetail::Coarse;
    // A coarse part keeps its outline in few segments and loses its bevels (a shadow shows nothing more).
    int segments = PartSegments(p);
    if (coarse) segments = std::min(segments, kCoarseSegments);
    // A ring keeps its own: it often circles a body's rim, standing out past it only where both
    // are in their authored segments.
    if (detail == ModelDetail::Middle && p.shape != "torus") segments = std::min(segments, kMiddleSegments);
    const float bevel = coarse ? 0.0f : p.radius;
    // A rounded edge in one step reads as round at the sizes the game shows (a puck's rim is a few
    // pixels); more segments smooth it when the model is drawn large.
    const int arcSteps = detail == ModelDetail::Full && segments >= 24 ? 2 : 1;
    // A coarse roundbox is a plain box, whose faces reach past the rounded ones: it keeps them all.
    if (p.shape == "roundbox")
        return coarse ? Box(p.size)
                      : KeepFaces(Bevelled(p, arcSteps) ? BevelBox(p.size, p.radius) : RoundBox(p.size, p.radius, arcSteps), p.faces);
    if (p.shape == "cylinder") return Cylinder(p.size, bevel, p.top < 0 ? 1 : p.top, segments, arcSteps);
    if (p.shape == "cone") return Cylinder(p.size, bevel, p.top < 0 ? 0 : p.top, segments, arcSteps);
    if (p.shape == "frame") return Frame(p.size, p.width, bevel);
    if (p.shape == "sphere") return Sphere(p.size, segments);
    if (p.shape == "capsule") return Capsule(p.size, segments);
    if (p.shape == "torus")  // small on screen, its tube a few pixels thick shows six sides as round
        return Torus(p.size, p.radius > 0 ? p.radius : p.size.y * 0.5f, segments, detail == ModelDetail::Full ? 0 : 6);
    if (p.shape == "extrude") return Extrude(p.points, p.size);
    return KeepFaces(Box(p.size), p.faces);
}

// The engine's rotation order: Z, then X, then Y.
glm::mat4 Rotation(glm::vec3 deg) {
    const glm::vec3 r = glm::radians(deg);
    return glm::rotate(glm::mat4(1), r.y, {0, 1, 0}) * glm::rotate(glm::mat4(1), r.x, {1, 0, 0}) *
           glm::rotate(glm::mat4(1), r.z, {0, 0, 1});
}

// One part's triangles in the model's space, with what the hidden-face rules need to know of it.
struct PlacedPart {
    MeshData mesh;
    glm::vec4 color;
    bool convex = false;       // its solid is convex, so whatever lies within its faces is inside it
    bool flatBottom = false;   // it stands on a flat face of its own (a disc, a slab, an outline)
    std::vector<glm::vec4> planes;  // a convex part's faces: outward normal and offset
    glm::vec3 lo{0}, hi{0};         // its box
};

void AddParts(const ModelDef& def, const std::map<std::string, ModelDef>& all, std::set<std::string>& open,
              ModelDetail detail, std::vector<PlacedPart>& out) {
    if (!open.insert(def.name).second) return;  // an include cycle
    for (const std::string& inc : def.includes) {
        auto it = all.find(inc);
        if (it != all.end()) AddParts(it->second, all, open, detail, out);
    }
    static const std::set<std::string> kConvex = {"box", "roundbox", "cylinder", "cone", "sphere", "capsule"};
    static const std::set<std::string> kFlatBottomed = {"box", "roundbox", "cylinder", "cone", "extrude"};
    for (const ModelPart& p : def.parts) {
        // Eyes, spots and studs cast no shadow a player could tell.
        if (detail == ModelDetail::Coarse && std::max({p.size.x, p.size.y, p.size.z}) < kCoarseSmallest) continue;
        const MeshData m = PartMesh(p, detail);
        if (m.positions.empty()) continue;
        const glm::mat4 t = glm::translate(glm::mat4(1), p.at) * Rotation(p.rotation);
        const glm::mat3 r(t);
        PlacedPart& placed = out.emplace_back();
        placed.color = glm::vec4(p.color, p.tint);
        placed.convex = kConvex.count(p.shape) > 0 && p.faces == kBoxAll;  // a plate of one face hides nothing
        placed.flatBottom = kFlatBottomed.count(p.shape) > 0 && p.rotation.x == 0 && p.rotation.z == 0;
        for (size_t i = 0; i < m.positions.size(); ++i) {
            placed.mesh.positions.push_back(glm::vec3(t * glm::vec4(m.positions[i], 1)));
            placed.mesh.normals.push_back(glm::normalize(r * m.normals[i]));
        }
    }
    open.erase(def.name);
}

constexpr float kOnFace = 1e-4f;  // how near a face a point counts as on it, in the parts' units

glm::vec3 FaceNormal(const glm::vec3* tri) {
    const glm::vec3 n = glm::cross(tri[1] - tri[0], tri[2] - tri[0]);
    const float len = glm::length(n);
    return len > 1e-12f ? n / len : glm::vec3(0);
}

void Survey(PlacedPart& part) {
    const std::vector<glm::vec3>& pos = part.mesh.positions;
    part.lo = part.hi = pos[0];
    for (const glm::vec3& p : pos) {
        part.lo = glm::min(part.lo, p);
        part.hi = glm::max(part.hi, p);
    }
    if (!part.convex) return;
    for (size_t i = 0; i + 2 < pos.size(); i += 3) {
        const glm::vec3 n = FaceNormal(&pos[i]);
        if (n == glm::vec3(0)) continue;
        const glm::vec4 plane(n, glm::dot(n, pos[i]));
        // Neighbouring triangles of one flat face give the same plane: test it once.
        if (!part.planes.empty() && glm::all(glm::lessThan(glm::abs(part.planes.back() - plane), glm::vec4(1e-5f))))
            continue;
        part.planes.push_back(plane);
    }
    // A closed solid has four faces at the least; a part squashed flat hides nothing.
    if (part.planes.size() < 4) part.convex = false;
}

// Whether a triangle lies within a convex part, where nothing can see it: inside its solid, or on
// one of its faces turned against it. A triangle on a face and turned the same way shows (two
// parts sharing a face keep it).
bool HiddenIn(const glm::vec3* tri, const PlacedPart& solid) {
    for (int k = 0; k < 3; ++k)
        if (glm::any(glm::lessThan(tri[k], solid.lo - kOnFace)) || glm::any(glm::greaterThan(tri[k], solid.hi + kOnFace)))
            return false;
    const glm::vec3 n = FaceNormal(tri);
    for (const glm::vec4& plane : solid.planes) {
        bool onFace = true;
        for (int k = 0; k < 3; ++k) {
            const float d = glm::dot(glm::vec3(plane), tri[k]) - plane.w;
            if (d > kOnFace) return false;  // outside this face
            onFace = onFace && d > -kOnFace;
        }
        if (onFace && glm::dot(glm::vec3(plane), n) > 0) return false;
    }
    return true;
}

// Leaves out the triangles nobody sees (inside another part), and at the middle level the side
// bands of flat parts that rise less than kThinRise of the model's width over the part they stand in.
MeshData Assemble(std::vector<PlacedPart>& parts, const ModelDef& def, ModelDetail detail) {
    for (PlacedPart& p : parts) Survey(p);
    const glm::vec3 extent = def.boundsMax - def.boundsMin;
    const float thin = kThinRise * std::max(extent.x, extent.z);
    MeshData out;
    for (size_t b = 0; b < parts.size(); ++b) {
        const std::vector<glm::vec3>& pos = parts[b].mesh.positions;
        std::vector<char> hidden(pos.size() / 3, 0);
        std::vector<size_t> holders(pos.size() / 3, parts.size());  // the part each hidden one is in
        for (size_t i = 0; i + 2 < pos.size(); i += 3)
            for (size_t a = 0; a < parts.size(); ++a)
                if (a != b && parts[a].convex && HiddenIn(&pos[i], parts[a])) {
                    hidden[i / 3] = 1;
                    holders[i / 3] = a;
                    break;
                }
        if (detail == ModelDetail::Middle && parts[b].flatBottom) {
            // It stands in part A when all its bottom lies within A; thin when it rises little over A.
            size_t holder = parts.size();
            bool standing = true;
            for (size_t i = 0; i + 2 < pos.size() && standing; i += 3) {
                if (FaceNormal(&pos[i]).y > -0.99f) continue;
                if (!hidden[i / 3] || (holder != parts.size() && holders[i / 3] != holder)) standing = false;
                holder = holders[i / 3];
            }
            if (standing && holder < parts.size() && parts[b].hi.y - parts[holder].hi.y <= thin)
                for (size_t i = 0; i + 2 < pos.size(); i += 3)
                    if (FaceNormal(&pos[i]).y < 0.5f) hidden[i / 3] = 1;
        }
        for (size_t i = 0; i < pos.size(); ++i) {
            if (hidden[i / 3]) continue;
            out.positions.push_back(pos[i]);
            out.normals.push_back(parts[b].mesh.normals[i]);
            out.colors.push_back(parts[b].color);
        }
    }
    return out;
}

// How far from the model's upright axis its flat bottom reaches all round: the distance to the
// nearest outer edge of its lowest faces turned down (0 when they do not cover the axis).
float BottomReach(const MeshData& m, float& bottom) {
    bottom = 1e9f;
    for (const glm::vec3& p : m.positions) bottom = std::min(bottom, p.y);
    // An outer edge is in one face. Corners are matched on a fine grid: a round part's seam, where
    // its last slice meets its first, differs in the last bits.
    std::map<std::array<long, 4>, int> edges;
    auto grid = [](float v) { return std::lround(v / kOnFace); };
    bool coversAxis = false;
    for (size_t i = 0; i + 2 < m.positions.size(); i += 3) {
        const glm::vec3* t = &m.positions[i];
        if (FaceNormal(t).y > -0.99f || std::abs(t[0].y - bottom) > kOnFace) continue;
        const glm::vec2 a(t[0].x, t[0].z), b(t[1].x, t[1].z), c(t[2].x, t[2].z);
        auto side = [](glm::vec2 o, glm::vec2 u, glm::vec2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
        const float s0 = side(a, b, {0, 0}), s1 = side(b, c, {0, 0}), s2 = side(c, a, {0, 0});
        coversAxis = coversAxis || (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
        for (int k = 0; k < 3; ++k) {
            std::array<long, 2> u{grid(t[k].x), grid(t[k].z)}, v{grid(t[(k + 1) % 3].x), grid(t[(k + 1) % 3].z)};
            if (v < u) std::swap(u, v);
            ++edges[{u[0], u[1], v[0], v[1]}];
        }
    }
    if (!coversAxis) return 0;
    float reach = 1e9f;
    for (const auto& [edge, faces] : edges) {
        if (faces != 1) continue;
        const glm::vec2 u = glm::vec2(edge[0], edge[1]) * kOnFace, v = glm::vec2(edge[2], edge[3]) * kOnFace;
        const glm::vec2 d = v - u;
        const float t = glm::dot(d, d) > 0 ? std::clamp(-glm::dot(u, d) / glm::dot(d, d), 0.0f, 1.0f) : 0.0f;
        reach = std::min(reach, glm::length(u + d * t));
    }
    return reach < 1e9f ? reach : 0;
}

// Leaves out what the same model standing on this one at the bounds' height covers: a face turned
// up whose every corner sees only that model's flat bottom along any line rising at least
// kStackViewElevation (a corner at height y and distance r from the axis does when r plus the
// run of such a line up to the bottom above stays within the bottom's reach).
void LeaveOutWhatTheOneAboveCovers(MeshData& m, const ModelDef& def) {
    float bottom = 0;
    const float reach = BottomReach(m, bottom);
    if (reach <= 0) return;
    const float above = bottom + (def.boundsMax.y - def.boundsMin.y);
    const float run = 1.0f / std::tan(glm::radians(kStackViewElevation));
    MeshData out;
    for (size_t i = 0; i + 2 < m.positions.size(); i += 3) {
        const glm::vec3* t = &m.positions[i];
        bool covered = FaceNormal(t).y > 0;
        for (int k = 0; k < 3 && covered; ++k)
            covered = t[k].y <= above && glm::length(glm::vec2(t[k].x, t[k].z)) + (above - t[k].y) * run <= reach;
        if (covered) continue;
        for (size_t k = i; k < i + 3; ++k) {
            out.positions.push_back(m.positions[k]);
            out.normals.push_back(m.normals[k]);
            out.colors.push_back(m.colors[k]);
        }
    }
    m = std::move(out);
}

}  // namespace

int PartSegments(const ModelPart& p) {
    if (p.segments > 0) return p.segments;
    // Round shapes turn about their own Y: their width and depth are what the segments go round.
    const float across = std::max(p.size.x, p.size.z);
    return across >= 0.3f ? 20 : across >= 0.12f ? 12 : 8;
}

std::vector<ModelDef> ParseModels(const std::string& text, const std::string& file, ModelErrors& errors) {
    std::vector<ModelDef> out;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    ModelDef cur;
    bool inModel = false, bad = false;
    auto fail = [&](const std::string& why) {
        errors.lines.push_back(file + ":" + std::to_string(number) + ": " + why);
        bad = true;
    };
    while (std::getline(lines, line)) {
        ++number;
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream in(line);
        std::string word;
        if (!(in >> word)) continue;
        if (word == "model") {
            if (inModel) fail("model '" + cur.name + "' has no end");
            cur = ModelDef{};
            bad = false;
            inModel = static_cast<bool>(in >> cur.name);
            if (!inModel) fail("a model needs a name");
            continue;
        }
        if (!inModel) {
            fail("'" + word + "' outside a model");
            continue;
        }
        if (word == "end") {
            if (!bad && cur.parts.empty() && cur.includes.empty()) fail("model '" + cur.name + "' has no parts");
            if (!bad) out.push_back(cur);
            inModel = false;
        } else if (word == "bounds") {
            glm::vec3 a, b;
            if (!ReadVec(in, a) || !ReadVec(in, b) || glm::any(glm::greaterThanEqual(a, b))) {
                fail("bad bounds");
            } else {
                cur.boundsMin = a;
                cur.boundsMax = b;
            }
        } else if (word == "unscale") {
            glm::vec3 s;
            if (!ReadVec(in, s) || s.x <= 0 || s.y <= 0 || s.z <= 0) {
                fail("bad unscale");
            } else {
                cur.unscale = s;
            }
        } else if (word == "view") {
            if (!ReadFloats(in, &cur.view, 1)) fail("bad view");
        } else if (word == "include") {
            std::string name;
            if (!(in >> name)) {
                fail("include needs a model name");
            } else {
                cur.includes.push_back(name);
            }
        } else if (word == "part") {
            ModelPart p;
            const std::string why = ReadPart(in, p);
            if (!why.empty()) {
                fail(why);
            } else {
                cur.parts.push_back(std::move(p));
            }
        } else {
            fail("unknown line '" + word + "'");
        }
    }
    if (inModel) {
        ++number;
        fail("model '" + cur.name + "' has no end");
    }
    return out;
}

MeshData BakeModel(const ModelDef& def, const std::map<std::string, ModelDef>& all, ModelDetail detail,
                   bool stacked) {
    std::vector<PlacedPart> parts;
    std::set<std::string> open;
    AddParts(def, all, open, detail, parts);
    MeshData out = Assemble(parts, def, detail);
    if (stacked) LeaveOutWhatTheOneAboveCovers(out, def);
    if (def.unscale != glm::vec3(1)) {
        for (auto& p : out.positions) p /= def.unscale;
        for (auto& n : out.normals) n = glm::normalize(n * def.unscale);
    }
    return out;
}

ModelLibrary& ModelLibrary::Get() {
    static ModelLibrary library;
    return library;
}

ModelLibrary::ModelLibrary() {
    for (const TextAsset& file : Resources::LoadFolder("models", ".model"))
        for (ModelDef& d : ParseModels(file.text, file.name + ".model", errors_)) {
            if (all_.count(d.name)) {
                errors_.lines.push_back(file.name + ".model: model '" + d.name + "' is defined twice");
                continue;
            }
            defs_.push_back(d);
            all_.emplace(d.name, std::move(d));
        }
    for (size_t i = 0; i < defs_.size(); ++i) {
        for (const std::string& inc : defs_[i].includes)
            if (!all_.count(inc)) errors_.lines.push_back("model '" + defs_[i].name + "' includes unknown '" + inc + "'");
        index_[defs_[i].name] = static_cast<int>(i);
    }
    for (const std::string& e : errors_.lines) Log::Error("Model: ", e);
}

int ModelLibrary::Find(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? -1 : it->second;
}
