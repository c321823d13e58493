// The models of assets/models: every file reads cleanly, every model has triangles inside its
// bounds and draws a picture, bad lines are reported by file and line, and every mesh the game
// names has a model.
#ifdef SLIDESTACK_HAS_WINDOW  // the presentation back end is built with the window
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <glm/gtc/matrix_transform.hpp>

#include "app/render/GlRenderer.h"
#include "app/render/MeshShapes.h"
#include "app/render/ModelPreview.h"
#include "app/render/Models.h"
#include "app/window/OffscreenContext.h"
#include "content/Content.h"
#include "harness/AppRun.h"
#include "platform/assets/SharedVariables.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "runner/Boss.h"
#include "runner/LevelBuilder.h"
#include "screens/HideAtStart.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

TEST(Models, EveryModelReadsAndStaysInItsBounds) {
    const ModelLibrary& lib = ModelLibrary::Get();
    EXPECT_TRUE(lib.errors().empty()) << lib.errors().front();
    ASSERT_GT(lib.size(), 60u);
    for (size_t i = 0; i < lib.size(); ++i) {
        const ModelDef& def = lib.def(i);
        const MeshData m = lib.Bake(i);
        ASSERT_GE(m.positions.size(), 3u) << def.name;
        ASSERT_EQ(m.colors.size(), m.positions.size()) << def.name;
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const glm::vec3& p : m.positions) {
            lo = glm::min(lo, p * def.unscale);  // back in the units the bounds are written in
            hi = glm::max(hi, p * def.unscale);
        }
        const glm::vec3 slack(1e-3f);
        auto text = [](glm::vec3 v) { return std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z); };
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(lo, def.boundsMin - slack))) << def.name << " reaches " << text(lo);
        EXPECT_TRUE(glm::all(glm::lessThanEqual(hi, def.boundsMax + slack))) << def.name << " reaches " << text(hi);
        for (const glm::vec3& n : m.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-3f) << def.name;
    }
}

// The coarse shape a model casts its shadow with (and is drawn with from afar) keeps the model's
// outline within its bounds in no more triangles; only a model made wholly of tiny parts has none.
TEST(Models, EachCoarseShapeKeepsItsModelsOutlineInFewerTriangles) {
    const ModelLibrary& lib = ModelLibrary::Get();
    size_t full = 0, coarse = 0;
    for (size_t i = 0; i < lib.size(); ++i) {
        const ModelDef& def = lib.def(i);
        const MeshData m = lib.Bake(i), c = lib.Bake(i, ModelDetail::Coarse);
        full += m.positions.size();
        coarse += c.positions.size();
        EXPECT_LE(c.positions.size(), m.positions.size()) << def.name;
        ASSERT_EQ(c.colors.size(), c.positions.size()) << def.name;
        ASSERT_EQ(c.normals.size(), c.positions.size()) << def.name;
        if (c.positions.empty()) continue;
        glm::vec3 lo(1e9f), hi(-1e9f), clo(1e9f), chi(-1e9f);
        for (const glm::vec3& p : m.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
        for (const glm::vec3& p : c.positions) clo = glm::min(clo, p), chi = glm::max(chi, p);
        // Within the model's box: a square corner where a round one was, or a round part in fewer
        // segments, may stand out a little past the model itself.
        const glm::vec3 slack = 0.05f * (def.boundsMax - def.boundsMin);
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(clo * def.unscale, def.boundsMin - slack))) << def.name;
        EXPECT_TRUE(glm::all(glm::lessThanEqual(chi * def.unscale, def.boundsMax + slack))) << def.name;
        // Across, the outline keeps most of the model's size (only tiny parts are left out).
        for (int a : {0, 2})
            EXPECT_GE(chi[a] - clo[a], 0.75f * (hi[a] - lo[a])) << def.name << " axis " << a;
    }
    EXPECT_LT(coarse * 2, full) << "the coarse shapes take well under half the triangles";
}

// The height of the highest triangle over (x, z), seen from above; none: below -1e9.
float TopAt(const MeshData& m, float x, float z) {
    float top = -2e9f;
    for (size_t i = 0; i + 2 < m.positions.size(); i += 3) {
        const glm::vec3 a = m.positions[i], b = m.positions[i + 1], c = m.positions[i + 2];
        const float d = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
        if (std::abs(d) < 1e-9f) continue;  // edge-on from above
        const float u = ((x - a.x) * (c.z - a.z) - (c.x - a.x) * (z - a.z)) / d;
        const float v = ((b.x - a.x) * (z - a.z) - (x - a.x) * (b.z - a.z)) / d;
        if (u < -1e-5f || v < -1e-5f || u + v > 1 + 1e-5f) continue;
        top = std::max(top, a.y + u * (b.y - a.y) + v * (c.y - a.y));
    }
    return top;
}

// A hole's rim is a frame: closed all round its four sides and corners at its full height, open over
// the pit, with no bottom (it stands on the pit), its faces turned outward, in either quality.
TEST(Models, AFrameClosesItsSidesAndLeavesItsOpeningClear) {
    for (float radius : {0.04f, 0.0f}) {
        const MeshData m = shapes::Frame({1.0f, 0.2f, 0.6f}, 0.14f, radius);
        ASSERT_FALSE(m.positions.empty());
        for (size_t i = 0; i < m.normals.size(); ++i) {
            EXPECT_GT(m.normals[i].y, -0.01f) << "a face turned down at " << i;
            EXPECT_LE(glm::length(glm::max(glm::abs(m.positions[i]) - glm::vec3(0.5f, 0.1f, 0.3f), 0.0f)), 1e-5f);
        }
        for (size_t i = 0; i + 2 < m.positions.size(); i += 3) {  // wound toward the normals
            const glm::vec3 n = glm::cross(m.positions[i + 1] - m.positions[i], m.positions[i + 2] - m.positions[i]);
            EXPECT_GT(glm::dot(n, m.normals[i] + m.normals[i + 1] + m.normals[i + 2]), 0.0f) << i;
        }
        const glm::vec2 onTop[] = {{0, 0.23f}, {0, -0.23f}, {0.43f, 0}, {-0.43f, 0}, {0.43f, 0.23f}, {-0.43f, -0.23f}};
        for (glm::vec2 p : onTop) EXPECT_NEAR(TopAt(m, p.x, p.y), 0.1f, 1e-4f) << p.x << " " << p.y;
        for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(0.3f, 0.12f), glm::vec2(-0.3f, -0.12f)})
            EXPECT_LT(TopAt(m, p.x, p.y), -1e9f) << "covered at " << p.x << " " << p.y;
    }
}

// The edges of a mesh not closed by a triangle running back along them (none: the mesh is closed).
size_t OpenEdges(const MeshData& m) {
    using Point = std::array<int, 3>;
    auto key = [](glm::vec3 p) { return Point{int(std::lround(p.x * 1e5f)), int(std::lround(p.y * 1e5f)), int(std::lround(p.z * 1e5f))}; };
    std::map<std::pair<Point, Point>, int> runs;  // +1 for each run from the lesser end, -1 back
    for (size_t i = 0; i + 2 < m.positions.size(); i += 3)
        for (int k = 0; k < 3; ++k) {
            const Point a = key(m.positions[i + k]), b = key(m.positions[i + (k + 1) % 3]);
            if (a != b) runs[std::minmax(a, b)] += a < b ? 1 : -1;
        }
    return static_cast<size_t>(std::count_if(runs.begin(), runs.end(), [](const auto& r) { return r.second != 0; }));
}

// The rounded box in either cut (the round grid, or one strip an edge and one triangle a corner):
// closed, wound and lit outward, inside its box and touching each of its faces, however thin the box
// is next to its rounding.
TEST(Models, ARoundedBoxIsClosedOutwardAndFillsItsBox) {
    struct Case {
        glm::vec3 size;
        float radius;
    };
    const Case cases[] = {{{0.98f, 0.98f, 0.98f}, 0.12f}, {{0.8f, 0.06f, 0.8f}, 0.03f}, {{0.16f, 0.98f, 0.3f}, 0.05f},
                          {{0.12f, 0.12f, 0.98f}, 0.2f}, {{1, 1, 1}, 0}};
    for (const Case& c : cases)
        for (bool bevel : {false, true}) {
            const MeshData m = bevel ? shapes::BevelBox(c.size, c.radius) : shapes::RoundBox(c.size, c.radius, 1);
            const std::string what = (bevel ? "bevel " : "round ") + std::to_string(c.size.x) + " " +
                                     std::to_string(c.size.y) + " " + std::to_string(c.size.z) + " r " + std::to_string(c.radius);
            ASSERT_FALSE(m.positions.empty()) << what;
            ASSERT_EQ(m.normals.size(), m.positions.size()) << what;
            EXPECT_EQ(OpenEdges(m), 0u) << what;
            glm::vec3 lo(1e9f), hi(-1e9f);
            for (const glm::vec3& p : m.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
            EXPECT_LT(glm::length(hi - c.size * 0.5f), 1e-5f) << what;
            EXPECT_LT(glm::length(lo + c.size * 0.5f), 1e-5f) << what;
            for (size_t i = 0; i + 2 < m.positions.size(); i += 3) {
                const glm::vec3 a = m.positions[i], b = m.positions[i + 1], e = m.positions[i + 2];
                const glm::vec3 n = glm::cross(b - a, e - a);
                if (glm::length(n) < 1e-9f) continue;
                EXPECT_GT(glm::dot(n, a + b + e), 0.0f) << what << " triangle " << i / 3 << " faces in";
                for (int k = 0; k < 3; ++k)
                    EXPECT_GT(glm::dot(m.normals[i + k], n), 0.0f) << what << " triangle " << i / 3 << " lit from inside";
            }
        }
}

// Which cut a model's rounded box takes: a rounding small next to the box, or small itself, is cut
// in one strip (the outline moves in by the cut's depth), a large one keeps the round outline, which
// one strip would turn into an octagon; a box keeps only the faces it names.
TEST(Models, ABoxPartTakesTheCutItsRoundingNeeds) {
    struct Case {
        const char* part;
        size_t triangles;
        float diagonal;  // how far the outline reaches along (1, 0, 1)
    };
    const float s = std::sqrt(0.5f);
    const Case cases[] = {
        {"roundbox size 1 1 1 radius 0.1", 44, (1 - 0.1f) * s},
        {"roundbox size 1 1 1 radius 0.15", 108, 0.35f / s + 0.15f},
        {"roundbox size 1 1 1 radius 0.3", 108, 0.2f / s + 0.3f},
        {"roundbox size 1 1 1 radius 0.1 edges round", 108, 0.4f / s + 0.1f},
        {"roundbox size 0.08 0.06 0.94 radius 0.02", 44, (0.04f + 0.45f) * s},  // a pixel's rounding
        {"roundbox size 1 1 1 radius 0.1 segments 24", 300, 0.4f / s + 0.1f},  // a finer round grid
        {"box size 1 0.04 1 faces top", 2, s},
        {"roundbox size 1 1 1 radius 0.1 faces bottom sides", 42, (1 - 0.1f) * s},  // a plate covers its top
        {"roundbox size 1 1 1 radius 0.3 faces bottom sides", 106, 0.2f / s + 0.3f},
        {"box size 1 0.04 1 faces top sides color ff0000", 10, s},
    };
    for (const Case& c : cases) {
        ModelErrors errors;
        const auto defs = ParseModels(std::string("model A\npart ") + c.part + "\nend\n", "t.model", errors);
        ASSERT_EQ(defs.size(), 1u) << c.part;
        const MeshData m = BakeModel(defs[0], {});
        EXPECT_EQ(m.positions.size() / 3, c.triangles) << c.part;
        float reach = 0;
        for (const glm::vec3& p : m.positions) reach = std::max(reach, (p.x + p.z) * s);
        EXPECT_NEAR(reach, c.diagonal, 1e-4f) << c.part;
    }
}

// Drawn alone, a model covers a fair share of its picture and leaves the picture's rim clear.
TEST(Models, EveryModelDrawsInsideItsPicture) {
#if defined(__SANITIZE_ADDRESS__)
    // The OpenGL driver keeps allocations of its own past the context; they are not the game's.
    __lsan::ScopedDisabler driverAllocations;
#endif
    OffscreenContext context;
    std::string why;
    ASSERT_TRUE(context.Open(16, 16, why)) << why;
    GlRenderer gl;
    ASSERT_TRUE(gl.Init());
    ModelPreview preview(gl);
    const ModelLibrary& lib = ModelLibrary::Get();
    constexpr int kSize = 64;
    for (size_t i = 0; i < lib.size(); ++i) {
        const std::string& name = lib.def(i).name;
        const std::vector<uint8_t> px = preview.Pixels(name, glm::vec4(0.8f, 0.3f, 0.3f, 1), kSize);
        ASSERT_EQ(px.size(), size_t{kSize * kSize * 4}) << name;
        int covered = 0, rim = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                if (px[static_cast<size_t>((y * kSize + x) * 4 + 3)] < 128) continue;
                ++covered;
                if (x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1) ++rim;
            }
        EXPECT_GT(covered, kSize * kSize / 40) << name << " is (nearly) empty";
        EXPECT_EQ(rim, 0) << name << " spills out of its picture";
    }
    EXPECT_EQ(preview.Texture("NoSuchModel", glm::vec4(1)), 0u);
    // A picture made for the first time leaves the caller's framebuffer and viewport as they were,
    // so the frame drawn next lands on the screen.
    GLint before = 0, after = 0, viewport[4];
    glViewport(1, 2, 13, 14);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &before);
    EXPECT_NE(preview.Texture("Character", glm::vec4(1)), 0u);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &after);
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(after, before);
    EXPECT_EQ(glm::ivec4(viewport[0], viewport[1], viewport[2], viewport[3]), glm::ivec4(1, 2, 13, 14));
}

// The renderer draws a puck in the shape its size on screen calls for: whole near the eye, its middle
// level once it spans a few dozen pixels, its coarse shape far away.
TEST(Models, ThePuckIsDrawnInTheLevelOfDetailItsSizeOnScreenCallsFor) {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler driverAllocations;
#endif
    OffscreenContext context;
    std::string why;
    ASSERT_TRUE(context.Open(16, 16, why)) << why;
    GlRenderer gl;
    ASSERT_TRUE(gl.Init());
    const ModelLibrary& lib = ModelLibrary::Get();
    const size_t puck = static_cast<size_t>(lib.Find("Puck"));
    struct Case {
        float distance;
        ModelDetail detail;
    } cases[] = {{3, ModelDetail::Full}, {8, ModelDetail::Full}, {16, ModelDetail::Middle}, {29, ModelDetail::Middle},
                 {31, ModelDetail::Coarse}};
    CameraView cam;  // looking down -Z from the origin, 60 degrees high on a 540 x 960 screen
    cam.projection = glm::perspective(glm::radians(60.0f), 540.0f / 960.0f, 0.1f, 100.0f);
    cam.mirrored = false;
    for (const Case& c : cases) {
        MeshBatches opaque(kPrimitiveMeshes + lib.size()), transparent(opaque.size());
        const glm::mat4 m = glm::scale(glm::translate(glm::mat4(1), {0, 0, -c.distance}), {0.8f, 0.2f, 0.8f});
        opaque[kPrimitiveMeshes + puck].push_back({m, glm::transpose(glm::inverse(glm::mat3(m))), glm::vec4(1)});
        gl.BeginFrame(540, 960, cam);
        gl.DrawMeshes(opaque, transparent, cam, LightSetup{});
        EXPECT_EQ(gl.drawn().triangles, lib.Bake(puck, c.detail).positions.size() / 3) << c.distance;
    }
}

// A turning picture is the model turned about its upright axis: a quarter turn shows another side,
// a whole turn the front again, drawn each time into the same texture.
TEST(Models, ATurningPictureShowsTheModelTurnedInPlace) {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler driverAllocations;
#endif
    OffscreenContext context;
    std::string why;
    ASSERT_TRUE(context.Open(16, 16, why)) << why;
    GlRenderer gl;
    ASSERT_TRUE(gl.Init());
    ModelPreview preview(gl);
    const glm::vec4 color(0.8f, 0.3f, 0.3f, 1);
    const std::vector<uint8_t> front = preview.Pixels("Character", color, 64);
    EXPECT_NE(preview.Pixels("Character", color, 64, 90), front);
    const std::vector<uint8_t> whole = preview.Pixels("Character", color, 64, 360);
    ASSERT_EQ(whole.size(), front.size());
    int apart = 0;
    for (size_t i = 0; i < front.size(); ++i) apart += std::abs(int(front[i]) - int(whole[i])) > 8;
    EXPECT_LT(apart, static_cast<int>(front.size()) / 200);
    const unsigned texture = preview.Turning("Character", color, 10);
    EXPECT_NE(texture, 0u);
    EXPECT_EQ(preview.Turning("Character", color, 20), texture);
    EXPECT_EQ(preview.Turning("NoSuchModel", color, 20), 0u);
}

// A puck's body with a raised disc sunk into it. At every level the disc's bottom, inside the body,
// is left out, and the model seen from above is what its parts show; two parts sharing a face keep
// it. At the middle level the disc, rising a little over the body, keeps only its top.
TEST(Models, FacesNobodySeesAreLeftOut) {
    ModelErrors errors;
    const auto defs = ParseModels("model P\nbounds -0.4 -0.1 -0.4 0.4 0.1 0.4\n"
                                  "part cylinder size 0.78 0.16 0.78 at 0 -0.015 0 radius 0.04 segments 16\n"
                                  "part cylinder size 0.54 0.03 0.54 at 0 0.07 0 segments 16 tint 0.8\nend\n"
                                  "model Twins\npart box size 1 1 1\npart box size 1 1 1 color ff0000\nend\n",
                                  "t.model", errors);
    ASSERT_EQ(defs.size(), 2u);
    const std::map<std::string, ModelDef> all{{"P", defs[0]}, {"Twins", defs[1]}};
    MeshData parts = shapes::Cylinder({0.78f, 0.16f, 0.78f}, 0.04f, 1, 16, 1);
    for (glm::vec3& p : parts.positions) p.y -= 0.015f;
    const MeshData disc = shapes::Cylinder({0.54f, 0.03f, 0.54f}, 0, 1, 16, 1);
    for (glm::vec3 p : disc.positions) parts.positions.push_back(p + glm::vec3(0, 0.07f, 0));
    const float bodyTop = 0.065f, discTop = 0.085f, bodyBottom = -0.095f;
    for (ModelDetail detail : {ModelDetail::Full, ModelDetail::Middle, ModelDetail::Coarse}) {
        const MeshData m = BakeModel(defs[0], all, detail);
        ASSERT_FALSE(m.positions.empty());
        int down = 0, discSides = 0;
        for (size_t i = 0; i + 2 < m.positions.size(); i += 3) {
            const glm::vec3 n = glm::normalize(glm::cross(m.positions[i + 1] - m.positions[i], m.positions[i + 2] - m.positions[i]));
            const float top = std::max({m.positions[i].y, m.positions[i + 1].y, m.positions[i + 2].y});
            if (n.y < -0.99f) {
                ++down;
                EXPECT_NEAR(top, bodyBottom, 1e-4f) << "a face turned down above the body's bottom";
            }
            discSides += std::abs(n.y) < 0.5f && top > bodyTop + 1e-4f;
        }
        EXPECT_GT(down, 0) << "the body keeps its bottom";
        EXPECT_EQ(discSides > 0, detail != ModelDetail::Middle) << static_cast<int>(detail);
        if (detail == ModelDetail::Coarse) continue;
        for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(0.2f, 0.1f), glm::vec2(-0.3f, 0.05f), glm::vec2(0.1f, -0.3f)})
            EXPECT_NEAR(TopAt(m, p.x, p.y), TopAt(parts, p.x, p.y), 1e-4f) << p.x << " " << p.y;
        EXPECT_NEAR(TopAt(m, 0, 0), discTop, 1e-4f);
    }
    EXPECT_EQ(BakeModel(defs[1], all).positions.size(), 2 * shapes::Box(glm::vec3(1)).positions.size());
}

// Every puck in its stacked shape (another puck standing on it) keeps its outline and leaves no
// gap to see through from above; the default puck loses its raised discs, which the one above covers.
TEST(Models, AStackedPuckKeepsItsRimAndDropsWhatThePuckAboveCovers) {
    const ModelLibrary& lib = ModelLibrary::Get();
    int pucks = 0;
    for (size_t i = 0; i < lib.size(); ++i) {
        const std::string& name = lib.def(i).name;
        if (name.rfind("Puck", 0) != 0) continue;
        ++pucks;
        for (ModelDetail detail : {ModelDetail::Full, ModelDetail::Middle}) {
            const MeshData whole = lib.Bake(i, detail), stacked = lib.Bake(i, detail, true);
            ASSERT_FALSE(stacked.positions.empty()) << name;
            EXPECT_LE(stacked.positions.size(), whole.positions.size()) << name;
            glm::vec3 lo(1e9f), hi(-1e9f), slo(1e9f), shi(-1e9f);
            for (const glm::vec3& p : whole.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
            for (const glm::vec3& p : stacked.positions) slo = glm::min(slo, p), shi = glm::max(shi, p);
            for (int a : {0, 2}) {
                EXPECT_NEAR(slo[a], lo[a], 1e-4f) << name << " keeps its rim";
                EXPECT_NEAR(shi[a], hi[a], 1e-4f) << name << " keeps its rim";
            }
            for (float x = -0.45f; x <= 0.45f; x += 0.05f)
                for (float z = -0.45f; z <= 0.45f; z += 0.05f)
                    if (TopAt(whole, x, z) > -1e9f) {
                        EXPECT_GT(TopAt(stacked, x, z), -1e9f) << name << " open at " << x << " " << z;
                    }
        }
    }
    EXPECT_GT(pucks, 10);
    const size_t puck = static_cast<size_t>(lib.Find("Puck"));
    const MeshData whole = lib.Bake(puck, ModelDetail::Middle), stacked = lib.Bake(puck, ModelDetail::Middle, true);
    EXPECT_LT(TopAt(stacked, 0, 0), TopAt(whole, 0, 0)) << "the raised discs are left out";
    EXPECT_LT(stacked.positions.size(), whole.positions.size());
}

TEST(Models, BadLinesAreReportedAndDropTheirModel) {
    struct Case {
        const char* text;
        const char* where;  // the start of the error line
    };
    const Case cases[] = {
        {"model A\npart blob size 1 1 1\nend\n", "t.model:2: unknown shape"},
        {"model A\npart box size 1 -1 1\nend\n", "t.model:2: bad value for 'size'"},
        {"model A\npart box colour ff0000\nend\n", "t.model:2: unknown key"},
        {"model A\npart box color ff00\nend\n", "t.model:2: bad value for 'color'"},
        {"model A\nbounds 1 1 1 0 0 0\npart box\nend\n", "t.model:2: bad bounds"},
        {"model A\npart extrude points 0 0 1 1\nend\n", "t.model:2: bad value for 'points'"},
        {"model A\nend\n", "t.model:2: model 'A' has no parts"},
        {"model A\npart box\n", "t.model:3: model 'A' has no end"},
        {"part box\n", "t.model:1: 'part' outside a model"},
        {"model A\npart box at 1 nan 0\nend\n", "t.model:2: bad value for 'at'"},
        {"model A\npart extrude points 0 0 1 1 2 color ff\nend\n", "t.model:2: bad value for 'points'"},
        {"model A\npart box faces up\nend\n", "t.model:2: bad value for 'faces'"},
        {"model A\npart cylinder faces top\nend\n", "t.model:2: faces are kept on a box or roundbox only"},
        {"model A\npart roundbox edges square\nend\n", "t.model:2: bad value for 'edges'"},
        {"model A\npart box edges round\nend\n", "t.model:2: round edges are for a roundbox"},
    };
    for (const Case& c : cases) {
        ModelErrors errors;
        EXPECT_TRUE(ParseModels(c.text, "t.model", errors).empty()) << c.text;
        ASSERT_EQ(errors.lines.size(), 1u) << c.text;
        EXPECT_EQ(errors.lines[0].rfind(c.where, 0), 0u) << errors.lines[0];
    }
    // A good model next to a bad one survives; an include cycle bakes each part once.
    ModelErrors errors;
    const auto defs = ParseModels("model A\ninclude B\npart box # a box\nend\nmodel B\ninclude A\npart sphere at 2 0 0\nend\n"
                                  "model C\npart cone segments 2\nend\n",
                                  "t.model", errors);
    ASSERT_EQ(defs.size(), 2u);
    {  // keys after an outline still count
        ModelErrors e;
        const auto ex = ParseModels("model E\npart extrude points 0 0 1 0 0 1 color ff0000 at 0 1 0\nend\n", "t.model", e);
        ASSERT_EQ(ex.size(), 1u);
        EXPECT_EQ(ex[0].parts[0].points.size(), 3u);
        EXPECT_EQ(ex[0].parts[0].color, glm::vec3(1, 0, 0));
        EXPECT_EQ(ex[0].parts[0].at, glm::vec3(0, 1, 0));
    }
    std::map<std::string, ModelDef> all{{"A", defs[0]}, {"B", defs[1]}};
    ModelDef onlyA = defs[0], onlyB = defs[1];
    onlyA.includes.clear();
    onlyB.includes.clear();
    EXPECT_EQ(BakeModel(defs[0], all).positions.size(),
              BakeModel(onlyA, all).positions.size() + BakeModel(onlyB, all).positions.size());
}

// Every mesh name the game gives its renderers (the scene's, every skin's and every puck's, the
// hazards', the final line's, the chest's and the boss's) has a model, so none falls back to a box;
// and no piece of the runner is drawn as a bare box either.
using NamedMeshes = AppRun;
TEST_F(NamedMeshes, EveryNamedMeshHasAModel) {
    content::RegisterScenes();
    world().LoadSceneNow(content::kGameScene);
    RunFrames(2);
    for (const char* list : {"gameObjectsSkin", "gameObjectPuck"})
        for (const std::string& item : SharedObjectList::Get(list).items) {
            Template t = Resources::Load(item);
            ASSERT_TRUE(t) << item;
            t(nullptr);
        }
    SceneObject* runner = world().CreateObject("RunnerPieces");
    for (const char* name : {"CubeCannon", "MovingEnemy", "MovingKey", "Enemy_Rocket", "Tile_Obstacle",
                             "Tile_MovingWall", "Tile_Checkpoint", "Tile_LowHole", "PuckStopDoor", "GoldEnd"}) {
        Template t = Resources::Load(name);
        ASSERT_TRUE(t) << name;
        t(&runner->transform);
    }
    LevelBuilder* b = world().FindObjectOfType<LevelBuilder>();
    ASSERT_NE(b, nullptr);
    for (const Template* t : {&b->finalRoom_StraightLine, &b->endEntrance_Stairs25, &b->endEntrance_Stairs100,
                              &b->lastBlock, &b->chestRoom, &b->endExitBonus, &b->bossFight_StartIsland}) {
        ASSERT_TRUE(*t);
        (*t)(&runner->transform);
    }
    for (Boss* boss : runner->GetComponentsInChildren<Boss>(true)) boss->bombe(&runner->transform);
    std::set<std::string> named;
    for (MeshRenderer* r : world().FindObjectsOfType<MeshRenderer>(true))
        if (r->primitive == PrimitiveType::None) named.insert(r->mesh());
    EXPECT_GT(named.size(), 60u);
    for (const std::string& n : named) EXPECT_GE(ModelLibrary::Get().Find(n), 0) << n;
    for (MeshRenderer* r : runner->GetComponentsInChildren<MeshRenderer>(true)) {
        if (r->GetComponent<HideAtStart>()) continue;  // a trigger's marker: off from its first frame
        EXPECT_NE(r->primitive, PrimitiveType::Cube) << r->gameObject()->name << " is a bare box";
    }
}

}  // namespace
#endif
