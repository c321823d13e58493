#include "content/TileTemplates.h"

#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "content/EffectLooks.h"
#include "content/RunnerTuning.h"
#include "content/TriggerMarkers.h"

#include "platform/anim/Animation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/resources/Resources.h"
#include "runner/Arrow.h"
#include "runner/AutoDestroy.h"
#include "runner/CamZone.h"
#include "runner/CornerCube.h"
#include "runner/CubeAppear.h"
#include "runner/CubeHole.h"
#include "runner/CubeMultiplier.h"
#include "runner/CubeStopDoor.h"
#include "runner/CubeVoid.h"
#include "runner/DestructibleWall.h"
#include "runner/Island_HideObjects.h"
#include "runner/EaterSpecialTile.h"
#include "runner/Key_InGame.h"
#include "runner/MovingObject3D.h"
#include "runner/MultipleShapePuck.h"
#include "runner/Obstacle.h"
#include "runner/Obstacle_RandomPos.h"
#include "runner/PuckBonus.h"
#include "runner/Reactivateur.h"
#include "runner/Slope.h"
#include "runner/StartCountdownCollider.h"
#include "platform/physics/Rigidbody.h"
#include "runner/PatternFactory.h"
#include "runner/PatternProps.h"
#include "runner/Puck.h"
#include "runner/PuckDiamond.h"
#include "runner/Teleport.h"
#include "runner/TextureScroll.h"
#include "runner/ThemeManager.h"
#include "runner/WallBlockTile.h"
#include "runner/WaterPlane.h"

namespace content {
namespace {

constexpr int kLayerDefault = 0, kLayerIgnoreRay = 2, kLayerPuck = 8, kLayerWall = 9, kLayerSpecial = 16;

// A tile: its tag and layer, a box collider (centre offset from the pivot, size) and a cube drawn in
// one of the level's shared materials.
struct TileKind {
    const char* tag;
    int layer;
    glm::vec3 center;
    glm::vec3 size;
    bool trigger;
    const char* material;  // nullptr: not drawn
    const char* model = nullptr;  // the model it is drawn with (nullptr: a plain box)
    std::shared_ptr<Material> resolved = nullptr;  // `material` looked up once, by Reg
};

SceneObject* Tile(Transform* parent, const char* name, const TileKind& t) {
    SceneObject* o = World::Get().CreateObject(name, parent);
    o->tag = t.tag;
    o->layer = t.layer;
    auto* box = o->AddComponent<BoxCollider>();
    box->SetCenter(t.center);
    box->SetSize(t.size);
    box->isTrigger = t.trigger;
    if (t.material) {
        // The drawn box matches the collider.
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(t.resolved ? t.resolved : Material::Shared(t.material));
        r->meshCenter = t.center;
        r->meshSize = t.size;
        if (t.model) r->UseModel(t.model);
    }
    // A trigger only the character's body meets (the rays pass it) is a volume the level designer
    // places unseen: it carries its marker, off once it runs.
    if (t.trigger && !t.material && t.layer == kLayerIgnoreRay) MarkTrigger(o, t.center, t.size);
    return o;
}

// Heights: the floor's top is at the pivot (y 0), where the character stands. Unit tiles are centred
// half a unit up so the sliding ray (0.1 above the floor) meets them. Holes and voids reach just
// above that ray, except the final line's holes, which end at the floor's top so the ray passes
// over them; the placers' downward rays find all of them.
const glm::vec3 kUnit{1, 1, 1};
const glm::vec3 kUp{0, 0.5f, 0};
const glm::vec3 kFlat{1, 0.4f, 1};
const glm::vec3 kFlatCenter{0, 0.1f, 0};
const char* kGround = ThemeManager::kGroundMaterial;
const char* kWalls = ThemeManager::kWallsMaterial;
const char* kArrows = ThemeManager::kArrowMaterial;
const char* kEndWalls = ThemeManager::kEndWallsMaterial;
const char* kHoles = "Holes";

// The kind with its material looked up, for templates that make many tiles of it.
TileKind Resolved(TileKind kind) {
    if (kind.material) kind.resolved = Material::Shared(kind.material);
    return kind;
}

template <class C = void>
void Reg(const char* name, TileKind kind) {
    kind = Resolved(std::move(kind));
    Resources::RegisterTemplate(name, [=](Transform* parent) {
        SceneObject* o = Tile(parent, name + 5, kind);  // "Tile_Wall" makes an object "Wall"
        if constexpr (!std::is_void_v<C>) o->AddComponent<C>();
        return o;
    });
}

void Kinematic(SceneObject* o) {
    auto* body = o->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
}

// A trigger inside a block that deactivates the pucks it meets (WallStatic): a block that moves
// onto a puck leaves none inside it.
void AddSwallower(SceneObject* block) {
    SceneObject* sensor = World::Get().CreateObject("PuckSwallower", &block->transform);
    sensor->layer = kLayerIgnoreRay;
    auto* box = sensor->AddComponent<BoxCollider>();
    box->SetCenter(kUp);
    box->SetSize(glm::vec3(0.9f));
    box->isTrigger = true;
    Kinematic(sensor);
    sensor->AddComponent<WallStatic>();
}

// A bumper's swell over its clip: out fast, back with a small overshoot, 0 at both ends.
constexpr float kBumpSeconds = 0.35f;
float BumpSwell(float f) { return 0.14f * std::sin(std::numbers::pi_v<float> * f) * (1 - f) * (1 + 2 * f); }

}  // namespace

SceneObject* KeyMesh(SceneObject* key, bool idle) {
    static const std::shared_ptr<Material> gold = [] {
        auto m = Material::Shared("KeyGold");
        m->color = Color(1.0f, 0.8f, 0.1f);
        return m;
    }();
    SceneObject* mesh = World::Get().CreateObject("KeyMesh", &key->transform);
    auto* r = mesh->AddComponent<MeshRenderer>();
    r->UseModel("Key");
    r->SetSharedMaterial(gold);
    r->meshSize = {0.2f, 0.5f, 0.1f};
    if (!idle) return mesh;
    auto* spin = mesh->AddComponent<Animation>();
    spin->clip = "KeyIdle";
    spin->AddClip({"KeyIdle", 2.4f, true, [](Transform& t, float f) {
                       t.SetLocalEulerAngles({0, 360 * f, 0});
                       t.SetLocalPosition({0, 0.06f * std::sin(2 * std::numbers::pi_v<float> * f), 0});
                   }});
    return mesh;
}

void RegisterTileTemplates() {
    Material::Shared(kHoles)->color = Color(0.12f, 0.12f, 0.16f);  // dark pits, whatever the theme
    // The floor: a block that closes its seams with its neighbours and counts the pucks on it.
    const TileKind floor{"LevelUpWall", kLayerDefault, {0, -0.5f, 0}, kUnit, false, kGround, "Floor", Material::Shared(kGround)};
    Resources::RegisterTemplate(tiles::kFloor, [floor](Transform* parent) {
        SceneObject* o = Tile(parent, "Floor", floor);
        o->GetComponent<MeshRenderer>()->castShadows = false;  // flat under the character: nothing to shade
        o->AddComponent<CubeBottom>();
        o->AddComponent<LevelUpWall>();
        return o;
    });
    // A closed hole: a floor block whose pivot is its centre, set half a unit below the hole, and a
    // temple wall on it.
    Material::Shared("TempleWall")->color = Color(0.62f, 0.55f, 0.45f);
    Reg(tiles::kHoleGround, {"LevelUpWall", kLayerDefault, {0, 0, 0}, kUnit, false, kGround, "Floor"});
    Reg(tiles::kTempleWall, {"Wall", kLayerWall, kUp, kUnit, false, kWalls, "Wall"});
    Reg(tiles::kWall, {"Wall", kLayerWall, kUp, kUnit, false, kWalls, "Wall"});
    Reg(tiles::kStop, {"CubeStop", kLayerWall, kUp, kUnit, false, kWalls, "Wall"});
    // Raised floor: a floor block half a unit up, and under its top a riser on the walls' layer
    // where a slide on the floor below stops one short (the riser stays below the ray of a
    // character up on the raised floor). The riser is no child of the block, whose seam-closing
    // stretch would move it off the cell.
    Resources::RegisterTemplate(tiles::kRaised, [floor](Transform* parent) {
        SceneObject* o = World::Get().CreateObject("Raised", parent);
        SceneObject* top = Tile(&o->transform, "Floor", floor);
        top->transform.SetLocalPosition({0, PatternFactory::kRaisedHeight, 0});
        top->AddComponent<CubeBottom>();
        top->AddComponent<LevelUpWall>();
        const float riser = PatternFactory::kRaisedHeight - 0.05f;
        Tile(&o->transform, "Riser", {"Wall", kLayerWall, {0, riser / 2, 0}, {1, riser, 1}, false, nullptr});
        return o;
    });
    // A ramp climbing north across its cell, from the floor to raised floor. The character meets
    // its ends with the sliding ray: "SlopeUp" low in the ramp's cell, which stands for the cell
    // at its foot, and "SlopeDown" high in it, which stands for the raised cell at its top; it
    // glides from one to the other. Its own trigger (tag "Slope") is where the puck placer's ray
    // lands on the ramp's middle, for the puck laid on it.
    Resources::RegisterTemplate(tiles::kRamp, [](Transform* parent) {
        constexpr float h = PatternFactory::kRaisedHeight;
        SceneObject* o = Tile(parent, "Slope", {"Slope", kLayerDefault, {0, h / 2 - 0.05f, 0}, {0.9f, 0.1f, 0.9f}, true, nullptr});
        SceneObject* drawn = World::Get().CreateObject("Ramp", &o->transform);
        drawn->layer = kLayerIgnoreRay;
        auto* r = drawn->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(Material::Shared(kGround));
        r->meshCenter = {0, h / 2, 0};
        r->meshSize = {1, h, 1};
        r->UseModel("Ramp");
        auto* slope = o->AddComponent<Slope>();
        slope->slopeAngle = glm::degrees(std::atan(h));
        slope->layerMaskSlope = 1 << kLayerDefault;
        SceneObject* origin = World::Get().CreateObject("RaycastOrigin", &o->transform);
        origin->transform.SetLocalPosition({0, 1, 0});
        slope->raycastOrigin = origin;
        const auto end = [o](const char* tag, glm::vec3 at, glm::vec3 center, glm::vec3 size) {
            SceneObject* e = Tile(&o->transform, tag, {tag, kLayerWall, center, size, true, nullptr});
            e->transform.SetLocalPosition(at);
            e->SetActive(false);
            return e;
        };
        slope->slopeUp = end("SlopeUp", {0, 0, -1}, {0, 0.2f, 1}, {1, 0.4f, 1});
        slope->slopeDown = end("SlopeDown", {0, h, 1}, {0, h / 2, -1}, {1, h, 1});
        return o;
    });
    // Pattern props: a wall block that sinks once passed, one that slides a cell either way, and
    // a checkpoint trigger on the floor.
    Reg<Obstacle>(tiles::kObstacle, {"Wall", kLayerWall, kUp, kUnit, false, kWalls, "SinkingWall"});
    Resources::RegisterTemplate(tiles::kMovingWall, [](Transform* parent) {
        SceneObject* o = Tile(parent, "MovingWall", {"Wall", kLayerWall, kUp, kUnit, false, kWalls, "SlidingWall"});
        auto* mover = o->AddComponent<MovingObject3D>();
        mover->moveType = MoveType::horizontal;
        mover->amplitude = 1;
        mover->moveSpeed = 1;
        mover->pauseTime = 1;
        return o;
    });
    // A block that may vanish or shift at its first frame (Obstacle_RandomPos) and swallows any puck
    // it lands on, so that no puck is left inside it.
    Resources::RegisterTemplate(tiles::kScatteredObstacle, [](Transform* parent) {
        SceneObject* o = Tile(parent, "ScatteredObstacle", {"Wall", kLayerWall, kUp, kUnit, false, kWalls, "Wall"});
        o->AddComponent<Obstacle_RandomPos>();
        AddSwallower(o);
        return o;
    });
    // A railing sliding a cell either way; a breaker beside it ends it for good.
    Resources::RegisterTemplate(tiles::kRailing, [](Transform* parent) {
        SceneObject* o = World::Get().CreateObject("Railing", parent);
        o->tag = "Rambarde";
        o->layer = kLayerWall;
        auto* box = o->AddComponent<BoxCollider>();
        box->SetCenter(kUp);
        box->SetSize(glm::vec3(0.96f));
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(Material::Shared(kEndWalls));
        r->meshCenter = {0, 0.35f, 0};
        r->meshSize = {0.96f, 0.7f, 0.25f};
        auto* mover = o->AddComponent<MovingObject3D>();
        mover->moveType = MoveType::horizontal;
        mover->amplitude = 1;
        mover->moveSpeed = 1;
        mover->pauseTime = 1.5f;
        mover->delayBeforeStart = 3;  // it stands in the way a while before it sets off
        return o;
    });
    Resources::RegisterTemplate(tiles::kRailingBreaker, [](Transform* parent) {
        SceneObject* o = Tile(parent, "RailingBreaker", {"Wall", kLayerWall, kUp, kUnit, false, kEndWalls, "Wall"});
        SceneObject* sensor = World::Get().CreateObject("Breaker", &o->transform);
        sensor->layer = kLayerIgnoreRay;
        auto* box = sensor->AddComponent<BoxCollider>();
        box->SetCenter(kUp);
        box->SetSize({1.2f, 0.9f, 0.9f});  // it reaches a little into the cells either side
        box->isTrigger = true;
        Kinematic(sensor);
        sensor->AddComponent<DestroyRambarde>();
        return o;
    });
    // A bonus puck: a small pile that gives one puck three swipes after the piece's countdown starts.
    // Its top piece takes a shape of its own, the next of three for each pile met in a session
    // (MultipleShapePuck), so that piles read apart from the pucks around them.
    Resources::RegisterTemplate(tiles::kBonusPuck, [](Transform* parent) {
        SceneObject* o = World::Get().CreateObject("PuckBonus", parent);
        auto* bonus = o->AddComponent<PuckBonus>();
        bonus->numberOfSwipeMaximum = 3;
        const auto puckLook = Material::Shared(ThemeManager::kPuckMaterial);
        for (int i = 0; i < 2; ++i) {
            SceneObject* disc = World::Get().CreateObject("Included", &o->transform);
            disc->transform.SetLocalPosition({0, 0.05f + 0.12f * static_cast<float>(i), 0});
            auto* r = disc->AddComponent<MeshRenderer>();
            r->primitive = PrimitiveType::Cylinder;
            r->meshSize = {0.5f, 0.1f, 0.5f};
            r->SetSharedMaterial(puckLook);
            bonus->pucksIncluded.emplace_back(disc);
        }
        SceneObject* top = World::Get().CreateObject("Included", &o->transform);
        top->transform.SetLocalPosition({0, 0.34f, 0});
        auto* shapes = top->AddComponent<MultipleShapePuck>();
        const std::pair<PrimitiveType, glm::vec3> kShapes[] = {
            {PrimitiveType::Cylinder, {0.5f, 0.1f, 0.5f}}, {PrimitiveType::Cube, {0.35f, 0.2f, 0.35f}},
            {PrimitiveType::Sphere, {0.3f, 0.3f, 0.3f}}};
        for (const auto& [primitive, size] : kShapes) {
            SceneObject* shape = World::Get().CreateObject("Shape", &top->transform);
            auto* r = shape->AddComponent<MeshRenderer>();
            r->primitive = primitive;
            r->meshSize = size;
            r->SetSharedMaterial(puckLook);
            shapes->allShapeToChooseFrom.emplace_back(shape);
        }
        bonus->pucksIncluded.emplace_back(top);
        // Over the pile, its countdown: a dark slab with a bar that shortens from the right with
        // each swipe counted.
        SceneObject* countdown = World::Get().CreateObject("Countdown", &o->transform);
        countdown->transform.SetLocalPosition({0, 0.75f, 0});
        auto* back = countdown->AddComponent<MeshRenderer>();
        back->meshSize = {0.8f, 0.16f, 0.04f};
        back->material().color = Color(0.1f, 0.1f, 0.12f);
        SceneObject* fill = World::Get().CreateObject("Fill", &countdown->transform);
        fill->transform.SetLocalPosition({-0.35f, 0, -0.03f});  // its left end, on the camera's side
        auto* bar = fill->AddComponent<MeshRenderer>();
        bar->meshCenter = {0.35f, 0, 0};
        bar->meshSize = {0.7f, 0.1f, 0.04f};
        bar->material().color = Color(1.0f, 0.8f, 0.2f);
        bonus->canvas = countdown;
        bonus->remainingSwipeImg = fill;
        return o;
    });
    Reg<StartCountdownCollider>(tiles::kCountdownStart, {"Untagged", kLayerIgnoreRay, kUp, kUnit, true, nullptr});
    // A door left open (its collider off, only its lintel drawn) until its trigger closes it.
    Resources::RegisterTemplate(tiles::kDoor, [](Transform* parent) {
        SceneObject* o = Tile(parent, "Door", {"Wall", kLayerWall, kUp, kUnit, false, nullptr});
        o->GetComponent<BoxCollider>()->SetEnabled(false);
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(Material::Shared(kEndWalls));
        r->meshCenter = {0, 0.9f, 0};
        r->meshSize = {1, 0.2f, 0.2f};
        o->AddComponent<DoorFrame>();
        return o;
    });
    Reg<Reactivateur>(tiles::kDoorTrigger, {"Untagged", kLayerIgnoreRay, kUp, {0.6f, 1, 0.6f}, true, nullptr});
    Reg<PlatformCheckpoint>(tiles::kCheckpoint, {"Untagged", kLayerIgnoreRay, kUp, kUnit, true, kArrows, "Checkpoint"});
    // Arrows and corners sit in the pattern's "Tiles" container, which is already half a unit up.
    Reg<Arrow>(tiles::kArrow, {"CubeArrow", kLayerWall, {0, 0, 0}, kUnit, false, kArrows, "Arrow"});
    // A corner is a bumper: its drawn block (not its collider) swells and settles as the character
    // turns on it. The clip is on the tile itself, where the corner finds it as it wakes.
    const TileKind corner{"CubeCorner", kLayerWall, {0, 0, 0}, kUnit, false, kWalls, "CornerWall", Material::Shared(kWalls)};
    Resources::RegisterTemplate(tiles::kCorner, [corner](Transform* parent) {
        SceneObject* o = Tile(parent, "Corner", corner);
        auto* anim = o->AddComponent<Animation>();
        anim->playAutomatically = false;
        anim->AddClip({"Bump", kBumpSeconds, false, [r = Ref<MeshRenderer>(o->GetComponent<MeshRenderer>())](Transform&, float f) {
                           if (!r) return;
                           const float swell = BumpSwell(f);
                           r->meshSize = kUnit * glm::vec3(1 + swell, 1 - 0.6f * swell, 1 + swell);
                           r->meshCenter = {0, -0.3f * swell, 0};  // its foot stays on the floor
                       }});
        o->AddComponent<CornerCube>()->anim = anim;
        return o;
    });
    Reg<Teleport>(tiles::kTeleport, {"Teleport", kLayerWall, kUp, kUnit, false, kArrows, "Teleport"});
    // The appearing cube: a trigger the runner raises onto the walls' layer once the character has
    // left it; its visible part rises with it.
    Resources::RegisterTemplate(tiles::kAppear, [](Transform* parent) {
        SceneObject* o = Tile(parent, "CubeAppear", {"Untagged", kLayerIgnoreRay, kUp, kUnit, true, nullptr});
        SceneObject* part = World::Get().CreateObject("MovingPart", &o->transform);
        part->transform.SetLocalPosition(kUp);
        auto* drawn = part->AddComponent<MeshRenderer>();
        drawn->SetSharedMaterial(Material::Shared(kWalls));
        drawn->UseModel("Wall");
        o->AddComponent<CubeAppear>()->movingPart = part;
        return o;
    });
    // A hole: its pit and, on a child, the rim that frames it; both take a material put on the hole.
    for (auto [name, kind] : {std::pair{tiles::kHole, TileKind{"CubeHole", kLayerWall, kFlatCenter, kFlat, true, kHoles, "Hole"}},
                              std::pair{tiles::kLowHole, TileKind{"CubeHole", kLayerWall, {0, -0.05f, 0}, {1, 0.1f, 1}, true, kHoles, "Hole"}}}) {
        kind.resolved = Material::Shared(kHoles);
        Resources::RegisterTemplate(name, [kind, object = name + 5](Transform* parent) {
            SceneObject* o = Tile(parent, object, kind);  // "Tile_Hole" makes an object "Hole"
            o->GetComponent<MeshRenderer>()->castShadows = false;  // the pit and its rim lie on the floor
            SceneObject* cover = World::Get().CreateObject("Cover", &o->transform);
            auto* rim = cover->AddComponent<MeshRenderer>();
            rim->castShadows = false;
            rim->SetSharedMaterial(kind.resolved);
            rim->meshCenter = kind.center;
            rim->meshSize = kind.size;
            rim->UseModel("HoleRim");
            auto* hole = o->AddComponent<CubeHole>();
            hole->meshRenderer = o->GetComponent<MeshRenderer>();
            hole->coverMeshRend = rim;
            return o;
        });
    }
    Reg<CubeVoid>(tiles::kVoid, {"Void", kLayerWall, kFlatCenter, kFlat, true, nullptr});
    Reg(tiles::kBuyPuck, {"CubeBuyPuck", kLayerWall, kUp, kUnit, false, kArrows, "BuyPuck"});
    // Crates: the same component; the tag tells the character whether it explodes or is pushed. A
    // plain crate breaks whenever it is hit with a run-up; a sliding crate only when a wall stands
    // behind it, which the character looks at as it plans.
    Resources::RegisterTemplate(tiles::kCrate, [](Transform* parent) {
        SceneObject* o = Tile(parent, "DestructibleWall", {"DestructibleWall", kLayerWall, kUp, kUnit, false, kWalls, "Crate"});
        auto* crate = o->AddComponent<DestructibleWall>();
        crate->readyToDestruct = true;
        crate->particleExplosionDestructibleWall = [](Transform* p) { return SpawnBurst("Splinters", p, looks::kSplinters); };
        return o;
    });
    Resources::RegisterTemplate(tiles::kSlidingCrate, [](Transform* parent) {
        SceneObject* o = Tile(parent, "DestructibleSlidingWall", {"DestructibleSlidingWall", kLayerWall, kUp, kUnit, false, kWalls, "SlidingCrate"});
        auto* crate = o->AddComponent<DestructibleWall>();
        crate->speedSlidingWall = runner::kSlidingCrateSpeed;
        crate->particleExplosionDestructibleWall = [](Transform* p) { return SpawnBurst("Splinters", p, looks::kSplinters); };
        return o;
    });
    Resources::RegisterTemplate(tiles::kWallBlock, [](Transform* parent) {
        SceneObject* o = Tile(parent, "WallBlock", {"WallBlock", kLayerWall, kUp, kUnit, false, kEndWalls, "WallBlock"});
        o->AddComponent<WallBlockTile>()->sizeInPuckNumber = runner::kWallBlockPrice;
        return o;
    });
    // A gate shows its operation ("x2", "-3") over it, on green for a gain and red for a loss.
    Material::Shared("GatePositive")->color = Color(0.25f, 0.8f, 0.35f);
    Material::Shared("GateNegative")->color = Color(0.9f, 0.25f, 0.2f);
    Resources::RegisterTemplate(tiles::kMultiplier, [](Transform* parent) {
        SceneObject* o = Tile(parent, "Multiplier", {"CubeMultiplier", kLayerWall, kUp, kUnit, false, kArrows, "Multiplier"});
        auto* gate = o->AddComponent<CubeMultiplier>();
        gate->mat_Positive = Material::Shared("GatePositive");
        gate->mat_Negative = Material::Shared("GateNegative");
        gate->meshRendererObject = o->GetComponent<MeshRenderer>();
        SceneObject* label = World::Get().CreateObject("GateText", &o->transform);
        label->transform.SetLocalPosition({0, 1.4f, 0});
        auto* text = label->AddComponent<TextMesh>();
        text->characterSize = 0.5f;
        gate->textMeshProUGUIs.emplace_back(text);
        return o;
    });
    // The eater sits under the floor on the special tiles' layer, where the stopped character's ray finds it.
    Resources::RegisterTemplate(tiles::kEater, [](Transform* parent) {
        SceneObject* o = Tile(parent, "Eater", {"Untagged", kLayerSpecial, {0, -1.0f, 0}, kUnit, false, nullptr});
        auto* eater = o->AddComponent<EaterSpecialTile>();
        eater->timeBeforeEating = runner::kEaterTimeBeforeEating;
        eater->timeBetweenEating = runner::kEaterTimeBetweenEating;
        return o;
    });
    Reg(tiles::kEndEntrance, {"EndEntranceBlock", kLayerWall, kUp, kUnit, true, nullptr});
    Reg(tiles::kHoleVictory, {"CubeHoleVictory", kLayerWall, kUp, kUnit, false, kEndWalls, "EndWall"});
    // The bridge's end tiles: the sliding ray meets their box, the character stands on them, so they
    // are drawn as a plate on the floor.
    for (auto [name, tag] : {std::pair{tiles::kBridgeEntry, "BridgeSplineEntrance"}, std::pair{tiles::kBridgeExit, "BridgeSplineExit"}})
        Resources::RegisterTemplate(name, [tag](Transform* parent) {
            SceneObject* o = Tile(parent, tag, {tag, kLayerWall, kUp, kUnit, false, nullptr});
            auto* plate = o->AddComponent<MeshRenderer>();
            plate->castShadows = false;
            plate->SetSharedMaterial(Material::Shared(kArrows));
            plate->meshCenter = {0, 0.02f, 0};
            plate->meshSize = {0.9f, 0.04f, 0.9f};
            plate->UseModel("BridgePlate");
            return o;
        });

    // Pucks and coins: a thin disc on the pucks' layer, a trigger the character's rays find.
    const TileKind puck = Resolved({"Puck", kLayerPuck, {0, 0.1f, 0}, {0.8f, 0.2f, 0.8f}, true, ThemeManager::kPuckMaterial});
    for (const char* name : {"Puck", "Coin"})
        Resources::RegisterTemplate(name, [name, puck](Transform* parent) {
            SceneObject* o = Tile(parent, name, puck);
            o->GetComponent<MeshRenderer>()->UseModel(name);
            o->AddComponent<Puck>();
            return o;
        });
    // A stop tile with a gate, in pieces and behind the character past a bridge's exit. A slide
    // stops in the doorway (the gate opens while the character stands there; past a bridge, the
    // bridge is ridden back only by a swipe made on purpose); the gate shuts once it leaves.
    for (const char* name : {"PuckStopDoor", tiles::kStopDoor}) {
        Resources::RegisterTemplate(name, [](Transform* parent) {
            SceneObject* o = Tile(parent, "StopDoor", {"CubeStop", kLayerWall, kUp, kUnit, true, nullptr});
            SceneObject* gate = World::Get().CreateObject("Gate", &o->transform);
            gate->layer = kLayerIgnoreRay;
            auto* drawn = gate->AddComponent<MeshRenderer>();
            drawn->SetSharedMaterial(Material::Shared(kEndWalls));
            drawn->meshCenter = kUp;
            drawn->meshSize = kUnit;
            drawn->UseModel("Door");
            o->AddComponent<CubeStopDoor>()->gate = gate;
            return o;
        });
    }
    // The wall put behind the character when a level goes on below (AllowSwipe with a next level).
    Resources::RegisterTemplate("WallToLevelDown", [](Transform* parent) {
        return Tile(parent, "WallToLevelDown", {"Wall", kLayerWall, kUp, kUnit, false, kEndWalls, "Wall"});
    });
    // A diamond puck: the character stacks it like a puck; on the ground it is a pile of one diamond
    // that pays out when the character slides over it.
    Material::Shared("DiamondPuck")->color = Color(0.3f, 0.85f, 1.0f);
    Resources::RegisterTemplate("DiamondPuck", [](Transform* parent) {
        SceneObject* o = Tile(parent, "DiamondPuck", {"Puck", kLayerPuck, {0, 0.1f, 0}, {0.8f, 0.2f, 0.8f}, true,
                                                      "DiamondPuck"});
        o->GetComponent<MeshRenderer>()->UseModel("Puck");
        o->AddComponent<PuckDiamond>()->diamond = Resources::Load("DiamondPuck");
        // A few glints rising off it all the time, so a diamond reads as one from afar.
        SceneObject* glints = World::Get().CreateObject("Sparkle", &o->transform);
        glints->transform.SetLocalPosition({0, 0.25f, 0});
        auto* sparkle = glints->AddComponent<ParticleSystem>();
        sparkle->maxParticles = 6;
        sparkle->startLifetime = 0.9f;
        sparkle->startSpeed = 0.5f;
        sparkle->gravity = -0.3f;  // they drift up
        sparkle->spread = 1;
        sparkle->startSize = 0.16f;
        sparkle->endSize = 0;
        sparkle->startColor = Color(0.85f, 0.98f, 1);
        sparkle->endTint = Color(1, 1, 1, 0);
        return o;
    });
    // The run's effects: a coin flying off each puck of a perfect end, the confetti over it, the
    // sparkle of a key taken and the crumbs of a tile eaten. None reaches a ray; each removes itself once played.
    Material::Shared("GoldEnd")->color = Color(1.0f, 0.8f, 0.1f);
    Resources::RegisterTemplate("GoldEnd", [](Transform* parent) {
        SceneObject* o = World::Get().CreateObject("GoldEnd", parent);
        auto* r = o->AddComponent<MeshRenderer>();
        r->UseModel("Coin");
        r->meshSize = {0.5f, 0.125f, 0.5f};
        r->SetSharedMaterial(Material::Shared("GoldEnd"));
        o->AddComponent<AutoDestroy>()->delay = 1.4f;  // its flight and shrink take 1.3 s
        return o;
    });
    Resources::RegisterTemplate("Confettis", [](Transform* parent) { return SpawnBurst("Confettis", parent, looks::kConfetti); });
    Resources::RegisterTemplate("Fireworks", [](Transform* parent) { return SpawnBurst("Fireworks", parent, looks::kFireworks); });
    Resources::RegisterTemplate("TileEaten", [](Transform* parent) { return SpawnBurst("TileEaten", parent, looks::kTileEaten); });
    Resources::RegisterTemplate("PuckTaken", [](Transform* parent) { return SpawnBurst("PuckTaken", parent, looks::kPuckTaken); });
    // The key a puck carries: it stays put (a runaway key is "MovingKey").
    Resources::RegisterTemplate("Key", [](Transform* parent) {
        SceneObject* o = World::Get().CreateObject("Key", parent);
        o->AddComponent<Key_InGame>()->keyMesh = KeyMesh(o, true);
        return o;
    });

    // Borders: a "Border" root for the voids to find, with a wall the sliding ray stops at.
    const TileKind borderWall = Resolved({"Wall", kLayerWall, kUp, kUnit, false, kWalls, "Wall"});
    for (const char* name : {"BorderStraight", "BorderCorner"})
        Resources::RegisterTemplate(name, [name, borderWall](Transform* parent) {
            SceneObject* o = World::Get().CreateObject(name, parent);
            o->tag = "Border";
            Tile(&o->transform, "Wall", borderWall);
            return o;
        });
    // The opening of a back wall: a border with no wall in it.
    Resources::RegisterTemplate("BorderParoiCenter", [](Transform* parent) {
        SceneObject* o = World::Get().CreateObject("BorderParoiCenter", parent);
        o->tag = "Border";
        return o;
    });
    // Camera zone: a trigger scaled by the builder, on the ignore-ray layer so no default ray meets it.
    Resources::RegisterTemplate("CamZone", [](Transform* parent) {
        SceneObject* o = Tile(parent, "CamZone", {"Untagged", kLayerIgnoreRay, {0, 0.5f, 0.5f}, kUnit, true, nullptr});
        o->AddComponent<CamZone>();
        return o;
    });
    Resources::RegisterTemplate("EndRing", [](Transform* parent) { return World::Get().CreateObject("EndRing", parent); });
    // The ground of a decoration: the sea around the level, a group the decoration shows or hides.
    Resources::RegisterTemplate("Decor_Ground", [](Transform* parent) {
        SceneObject* o = World::Get().CreateObject("Decor_Ground", parent);
        SceneObject* sea = World::Get().CreateObject("Sea", &o->transform);
        sea->layer = kLayerIgnoreRay;
        sea->transform.SetLocalPosition({0, 0, 180});
        sea->transform.SetLocalScale({12, 1, 42});
        auto* r = sea->AddComponent<MeshRenderer>();
        r->primitive = PrimitiveType::Plane;
        r->castShadows = false;
        r->SetSharedMaterial(Material::Shared(kWaterMaterial));
        r->sharedMaterial->mainTexture = "Water";
        sea->AddComponent<WaterPlane>()->positionWaterY = -0.6f;
        sea->AddComponent<TextureScroll>();
        auto* hide = o->AddComponent<Island_HideObjects>();
        hide->parentToHide = sea;
        hide->showObjects = true;
        return o;
    });
    for (const char* name : {"Decor_Trees", "Decor_Rocks", "Decor_Water"})
        Resources::RegisterTemplate(name, [name](Transform* parent) { return World::Get().CreateObject(name, parent); });
}

}  // namespace content
