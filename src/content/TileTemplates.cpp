#include "content/TileTemplates.h"

#include "platform/resources/Resources.h"
#include "runner/Arrow.h"
#include "runner/CornerCube.h"
#include "runner/CubeHole.h"
#include "runner/CubeVoid.h"
#include "runner/PatternFactory.h"
#include "runner/Puck.h"
#include "runner/Teleport.h"
#include "runner/TileBox.h"

namespace content {
namespace {

constexpr int kLayerDefault = 0, kLayerIgnoreRay = 2, kLayerPuck = 8, kLayerWall = 9;

// One tile: its tag, layer and the box its collider takes (centre offset from the pivot, size).
// Colliders and mesh renderers are added here once physics and render data are available.
SceneObject* Tile(Transform* parent, const char* name, const char* tag, int layer, glm::vec3 center, glm::vec3 size) {
    SceneObject* o = World::Get().CreateObject(name, parent);
    o->tag = tag;
    o->layer = layer;
    auto* box = o->AddComponent<TileBox>();
    box->center = center;
    box->size = size;
    return o;
}

// Heights: the floor's top is at the pivot (y 0), where the character stands. Unit tiles are centred
// half a unit up so the sliding ray (0.1 above the floor) meets them; final-line holes end at the
// floor's top so that ray passes over them, while the placers' downward rays still find them.
const glm::vec3 kUnit{1, 1, 1};
const glm::vec3 kUp{0, 0.5f, 0};

template <class C = void>
void Reg(const char* name, const char* tag, int layer, glm::vec3 center, glm::vec3 size) {
    Resources::RegisterTemplate(name, [=](Transform* parent) {
        SceneObject* o = Tile(parent, name + 5, tag, layer, center, size);
        if constexpr (!std::is_void_v<C>) o->AddComponent<C>();
        return o;
    });
}

}  // namespace

void RegisterTileTemplates() {
    Reg(tiles::kFloor, "LevelUpWall", kLayerDefault, {0, -0.5f, 0}, kUnit);
    Reg(tiles::kWall, "Wall", kLayerWall, kUp, kUnit);
    Reg(tiles::kStop, "CubeStop", kLayerWall, kUp, kUnit);
    // Arrows and corners sit in the pattern's "Tiles" container, which is already half a unit up.
    Reg<Arrow>(tiles::kArrow, "CubeArrow", kLayerWall, {0, 0, 0}, kUnit);
    Reg<CornerCube>(tiles::kCorner, "CubeCorner", kLayerWall, {0, 0, 0}, kUnit);
    Reg<Teleport>(tiles::kTeleport, "Teleport", kLayerWall, kUp, kUnit);
    Reg(tiles::kAppear, "Untagged", kLayerIgnoreRay, {0, -0.5f, 0}, kUnit);
    Reg<CubeHole>(tiles::kHole, "CubeHole", kLayerWall, {0, 0.1f, 0}, {1, 0.4f, 1});
    Reg<CubeHole>(tiles::kLowHole, "CubeHole", kLayerWall, {0, -0.05f, 0}, {1, 0.1f, 1});
    Reg<CubeVoid>(tiles::kVoid, "Void", kLayerWall, {0, 0.1f, 0}, {1, 0.4f, 1});
    Reg(tiles::kBuyPuck, "CubeBuyPuck", kLayerWall, kUp, kUnit);
    Reg(tiles::kCrate, "DestructibleWall", kLayerWall, kUp, kUnit);
    Reg(tiles::kSlidingCrate, "DestructibleSlidingWall", kLayerWall, kUp, kUnit);
    Reg(tiles::kWallBlock, "WallBlock", kLayerWall, kUp, kUnit);
    Reg(tiles::kEndEntrance, "EndEntranceBlock", kLayerWall, kUp, kUnit);
    Reg(tiles::kHoleVictory, "CubeHoleVictory", kLayerWall, kUp, kUnit);
    Reg(tiles::kBridgeEntry, "BridgeSplineEntrance", kLayerWall, kUp, kUnit);
    Reg(tiles::kBridgeExit, "BridgeSplineExit", kLayerWall, kUp, kUnit);

    // Pucks and coins: a thin disc on the pucks' layer.
    for (const char* name : {"Puck", "Coin"})
        Resources::RegisterTemplate(name, [name](Transform* parent) {
            SceneObject* o = Tile(parent, name, "Puck", kLayerPuck, {0, 0.1f, 0}, {0.8f, 0.2f, 0.8f});
            o->AddComponent<Puck>();
            return o;
        });
    Resources::RegisterTemplate("Key", [](Transform* parent) { return World::Get().CreateObject("Key", parent); });

    // Borders: a "Border" root for the voids to find, with a wall the sliding ray stops at.
    for (const char* name : {"BorderStraight", "BorderCorner"})
        Resources::RegisterTemplate(name, [name](Transform* parent) {
            SceneObject* o = World::Get().CreateObject(name, parent);
            o->tag = "Border";
            Tile(&o->transform, "Wall", "Wall", kLayerWall, kUp, kUnit);
            return o;
        });
    // The opening of a back wall: a border with no wall in it.
    Resources::RegisterTemplate("BorderParoiCenter", [](Transform* parent) {
        SceneObject* o = World::Get().CreateObject("BorderParoiCenter", parent);
        o->tag = "Border";
        return o;
    });
    // Camera zone: a trigger volume scaled by the builder, on the ignore-ray layer so no ray meets it.
    Resources::RegisterTemplate("CamZone", [](Transform* parent) {
        SceneObject* o = World::Get().CreateObject("CamZone", parent);
        o->layer = kLayerIgnoreRay;
        return o;
    });
    Resources::RegisterTemplate("EndRing", [](Transform* parent) { return World::Get().CreateObject("EndRing", parent); });
    for (const char* name : {"Decor_Ground", "Decor_Trees", "Decor_Rocks", "Decor_Water"})
        Resources::RegisterTemplate(name, [name](Transform* parent) { return World::Get().CreateObject(name, parent); });
}

}  // namespace content
