/*
 * Builds the scene objects of a pattern from its grid of cells. MakeTemplate wraps the data in a
 * callable, and each call of it runs Build, which makes the root, its components and the two
 * containers, then goes through the rows from the entry to the far end. A row is walked twice:
 * first to lay stretched floor tiles under the kinds StandsOnFloor accepts, then to put down what
 * each cell holds, mostly through Place, which gets its template from the cache in TileTemplate.
 * Teleport pads, doors and door triggers are remembered during the walk and linked once their
 * partners exist.
 */
#include "runner/PatternFactory.h"

#include <array>
#include <deque>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "runner/Arrow.h"
#include "runner/FirstPiece.h"
#include "runner/FirstPuck.h"
#include "runner/HolesToRemove.h"
#include "runner/PatternProps.h"
#include "runner/Reactivateur.h"
#include "runner/Slope.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "runner/CubeMultiplier.h"
#include "runner/LdPattern.h"
#include "runner/Mirror_Flip.h"
#include "runner/PuckPlacer.h"
#include "runner/PuckPlacerMini.h"
#include "runner/Stairs.h"
#include "runner/Teleport.h"
#include "runner/Timer_TimeAttack.h"

namespace {

// Positive degrees turn +Z towards +X. Rows run along +Z from the entry, so 0, 90, 180 and 270
// give the north, east, south and west used below.
glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

// The tile template of a name (one of the names in `tiles`), looked up once and again only after a
// new registration: copying it out of the registry at every change of cell kind in a row cost
// more than the cell's object. A deque, so that a template being called stays where it is while
// another is added.
const Template& TileTemplate(const char* name) {
    // Entries are found by the address of the name, not by its text, so callers pass the constants
    // from `tiles`. The same text at another address would get an entry of its own, and the
    // pointer must stay valid as long as the entry does.
    static std::deque<std::pair<const char*, Template>> known;
    static int version = -1;
    // A changed version drops every entry, which ends the life of the references handed out
    // before. Callers may use a returned reference at once but must not keep it across a
    // registration.
    if (version != Resources::templateVersion()) {
        version = Resources::templateVersion();
        known.clear();
    }
    for (const auto& [n, t] : known)
        if (n == name) return t;
    // A name that is not registered is stored too, as an empty template, so it is not looked up
    // again until the version changes. Callers have to test the result before calling it.
    known.emplace_back(name, Resources::HasTemplate(name) ? Resources::Load(name) : Template{});
    return known.back().second;
}

// Makes one object from a tile template under `parent`, with position and yaw relative to that
// parent. The result is null when the name has no template or the template made nothing, so every
// caller that goes on to use the object checks it first.
SceneObject* Place(const char* templateName, Transform* parent, glm::vec3 local, float yaw = 0) {
    const Template& t = TileTemplate(templateName);
    if (!t) {
        Log::Error("PatternFactory: no tile template \"", templateName, "\"");
        return nullptr;
    }
    SceneObject* o = t(parent);
    if (!o) return nullptr;
    // The position replaces whatever the template set, while the rotation below is touched just
    // for a nonzero yaw, so a tile placed without one keeps the template's own rotation.
    o->transform.SetLocalPosition(local);
    if (yaw != 0) o->transform.SetLocalRotation(Yaw(yaw));
    return o;
}

// The floor blocks a placed tile brings (on itself or, for raised floor, on a child), listed as they
// are made: the same order as a walk of the piece, without walking every object of it.
void AddBottoms(SceneObject* o, LdPattern* ld) {
    // Null is accepted so that the result of Place can be passed straight in. The search covers
    // the object and its direct children; a CubeBottom deeper down would not be listed.
    if (!o) return;
    if (CubeBottom* b = o->GetComponent<CubeBottom>()) ld->cubesBottom.emplace_back(b);
    for (Transform* child : o->transform.children())
        if (CubeBottom* b = child->gameObject()->GetComponent<CubeBottom>()) ld->cubesBottom.emplace_back(b);
}

// Tells under which kinds Build lays a floor tile. The kinds left out, such as walls, corners,
// holes and gaps, get none, and raised floor brings its own blocks. A new kind that needs floor
// beneath it has to be added here, since the default is no floor.
bool StandsOnFloor(CellKind k) {
    switch (k) {
        case CellKind::Floor: case CellKind::Start: case CellKind::Stop: case CellKind::ArrowNorth:
        case CellKind::ArrowEast: case CellKind::ArrowSouth: case CellKind::ArrowWest: case CellKind::Teleport:
        case CellKind::Appear: case CellKind::BuyPuck: case CellKind::EndEntrance: case CellKind::BridgeEntry:
        case CellKind::BridgeExit: case CellKind::Crate: case CellKind::SlidingCrate: case CellKind::Multiplier:
        case CellKind::Eater: case CellKind::CannonNorth: case CellKind::CannonEast: case CellKind::CannonSouth:
        case CellKind::CannonWest: case CellKind::MovingEnemy: case CellKind::MovingKey: case CellKind::Obstacle:
        case CellKind::MovingWall: case CellKind::Checkpoint: case CellKind::StopDoor: case CellKind::ScatteredObstacle:
        case CellKind::Railing: case CellKind::RailingBreaker: case CellKind::BonusPuck: case CellKind::CountdownStart:
        case CellKind::Door: case CellKind::DoorTrigger: case CellKind::RampNorth: case CellKind::RampSouth:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The asset is moved into shared constant data, so copies of the returned template share one grid.
// Each call builds a new, separate pattern from it, and the data lives as long as the last copy.
Template PatternFactory::MakeTemplate(PatternAsset asset) {
    auto data = std::make_shared<const PatternAsset>(std::move(asset));
    return [data](Transform* parent) { return Build(*data, parent); };
}

// The grid is indexed without bounds checks: `rows` must hold `length` rows of `width` cells each,
// and a teleport's `pair` must lie in 0 to 9. Row 0 is the entry row.
SceneObject* PatternFactory::Build(const PatternAsset& a, Transform* parent) {
    World& w = World::Get();
    SceneObject* root = w.CreateObject(a.name, parent);
    auto* ld = root->AddComponent<LdPattern>();
    ld->patternLength = static_cast<float>(a.length);
    ld->patternWidth = static_cast<float>(a.width);
    ld->startXOffset = a.startXOffset;
    ld->endXOffset = a.endXOffset;
    ld->cantMirror = a.cantMirror;
    ld->dontAddBorders = a.dontAddBorders;
    ld->isStartPattern = a.isStartPattern;
    root->AddComponent<PuckPlacer>()->dontPlacePucks = a.dontPlacePucks;
    if (a.hasStairs) root->AddComponent<Stairs>()->stairsHeight = a.stairsHeight;
    if (a.hasTimer) root->AddComponent<Timer_TimeAttack>()->timer = a.timer;

    SceneObject* tilesObj = w.CreateObject("Tiles", &root->transform);
    // The lift is on the container, so arrows, corners and cannons are placed at local height 0
    // and still stand kTilesHeight above the floor.
    tilesObj->transform.SetLocalPosition({0, kTilesHeight, 0});
    SceneObject* groundObj = w.CreateObject("Ground", &root->transform);
    ld->tiles = tilesObj;
    ld->ground = groundObj;
    Transform* tl = &tilesObj->transform;
    Transform* gr = &groundObj->transform;

    // Holds the first pad met for each teleport label, null until then.
    std::array<Teleport*, 10> firstPad{};
    HolesToRemove* closing = nullptr;  // made at the first hole to remove
    std::vector<Collider*> doors;       // in cell order, far row last
    std::vector<Reactivateur*> doorTriggers;
    // Counts the wall blocks met so far in each column over the whole pattern, not per row or per
    // unbroken stretch. Blocks in rows 4, 5 and 9 of one column therefore stand at heights 0, 1
    // and 2.
    std::vector<int> blocksInColumn(static_cast<size_t>(a.width), 0);
    for (int r = 0; r < a.length; ++r) {
        const auto& row = a.rows[static_cast<size_t>(r)];
        // The floor of each run of neighbouring cells in a row is one tile stretched over the run:
        // only downward probes meet the floor, and they see the same top at every cell. Runs have
        // an odd length so that each floor's pivot stays on a whole cell.
        for (int c = 0; c < a.width;) {
            if (!StandsOnFloor(row[static_cast<size_t>(c)].kind)) {
                ++c;
                continue;
            }
            int end = c;
            while (end + 1 < a.width && StandsOnFloor(row[static_cast<size_t>(end + 1)].kind)) ++end;
            // An even run gives up its last cell. For columns 2 to 5, `end` goes from 5 back to 4:
            // one tile covers 2, 3 and 4, centred on column 3 and scaled to 3, and column 5 starts
            // the next run. A single cell has a difference of 0 and is left alone.
            if ((end - c) % 2 != 0) --end;
            const float x = 0.5f * (a.CellX(c) + a.CellX(end));
            SceneObject* floor = Place(tiles::kFloor, gr, {x, 0, static_cast<float>(r) + 0.5f});
            if (floor && end > c) floor->transform.SetLocalScale({static_cast<float>(end - c + 1), 1, 1});
            AddBottoms(floor, ld);
            // Going on from `end + 1` rather than from the end of the whole run is what gives a
            // cell dropped above its own floor.
            c = end + 1;
        }
        for (int c = 0; c < a.width; ++c) {
            const Cell& cell = row[static_cast<size_t>(c)];
            // A row is one unit deep and its cells sit in the middle of it: row 0 at Z 0.5, row 1
            // at Z 1.5.
            const glm::vec3 at(a.CellX(c), 0, static_cast<float>(r) + 0.5f);
            switch (cell.kind) {
                case CellKind::Floor: case CellKind::Gap: break;
                case CellKind::Wall: Place(tiles::kWall, gr, at); break;
                case CellKind::Stop: Place(tiles::kStop, gr, at); break;
                case CellKind::ArrowNorth: case CellKind::ArrowEast: case CellKind::ArrowSouth:
                case CellKind::ArrowWest: {
                    static constexpr float kYaw[] = {0, 90, 180, 270};
                    static constexpr Direction kDir[] = {Direction::North, Direction::East, Direction::South,
                                                         Direction::West};
                    // The offset from ArrowNorth indexes both tables, so the four arrow kinds must
                    // stay consecutive in CellKind, in the order north, east, south, west.
                    // ArrowSouth gives 2, hence a yaw of 180 and Direction::South.
                    const int i = static_cast<int>(cell.kind) - static_cast<int>(CellKind::ArrowNorth);
                    if (SceneObject* o = Place(tiles::kArrow, tl, {at.x, 0, at.z}, kYaw[i]))
                        if (auto* arrow = o->GetComponent<Arrow>()) arrow->direction = kDir[i];
                    break;
                }
                case CellKind::CornerNE: case CellKind::CornerSE: case CellKind::CornerSW: case CellKind::CornerNW: {
                    // The corner kinds must be consecutive as well, clockwise from CornerNE:
                    // CornerSW gives 2 and a yaw of 180.
                    const int i = static_cast<int>(cell.kind) - static_cast<int>(CellKind::CornerNE);
                    Place(tiles::kCorner, tl, {at.x, 0, at.z}, 90.0f * static_cast<float>(i));
                    break;
                }
                case CellKind::Teleport:
                    if (SceneObject* o = Place(tiles::kTeleport, gr, at))
                        if (auto* pad = o->GetComponent<Teleport>()) {
                            // A reference into the table, so that storing the first pad of a label
                            // fills its slot. The second pad finds it there and the two are linked
                            // both ways. This relies on two pads per label, which
                            // PatternFile::Check demands.
                            Teleport*& first = firstPad[static_cast<size_t>(cell.pair)];
                            if (!first) {
                                first = pad;
                            } else {
                                first->linkedTeleport = pad;
                                pad->linkedTeleport = first;
                            }
                        }
                    break;
                case CellKind::Appear: Place(tiles::kAppear, gr, at); break;
                case CellKind::Hole: Place(tiles::kHole, gr, at); break;
                case CellKind::LowHole: Place(tiles::kLowHole, gr, at); break;
                case CellKind::Void: Place(tiles::kVoid, gr, at); break;
                case CellKind::Start: {
                    SceneObject* marker = w.CreateObject("PlayerStartPosition", gr);
                    marker->transform.SetLocalPosition(at);
                    root->AddComponent<FirstPiece>()->playerStartPosition = marker;
                    // The selected puck, wide, as the pad the character starts on.
                    SceneObject* pad = w.CreateObject("FirstPuck", gr);
                    // The pad lies a tenth of a unit below the marker, which keeps the cell's own
                    // position.
                    pad->transform.SetLocalPosition(at + glm::vec3(0, -0.1f, 0));
                    pad->AddComponent<FirstPuck>()->scaleFactor = 1.4f;
                    pad->AddComponent<PuckPlacerMini>();  // the debug key's pucks drop around the start
                    break;
                }
                case CellKind::BuyPuck: Place(tiles::kBuyPuck, gr, at); break;
                case CellKind::Crate: Place(tiles::kCrate, gr, at); break;
                case CellKind::SlidingCrate: Place(tiles::kSlidingCrate, gr, at); break;
                case CellKind::WallBlock: {
                    // Each block of a column stands one unit above the one before it.
                    int& k = blocksInColumn[static_cast<size_t>(c)];
                    // The height is the count before this block, so the first block of a column
                    // stands at 0.
                    Place(tiles::kWallBlock, gr, {at.x, static_cast<float>(k), at.z});
                    ++k;
                    break;
                }
                case CellKind::EndEntrance: Place(tiles::kEndEntrance, gr, at); break;
                case CellKind::HoleVictory: Place(tiles::kHoleVictory, gr, at); break;
                case CellKind::BridgeEntry: Place(tiles::kBridgeEntry, gr, at); break;
                case CellKind::BridgeExit: Place(tiles::kBridgeExit, gr, at); break;
                case CellKind::Multiplier:
                    if (SceneObject* o = Place(tiles::kMultiplier, gr, at))
                        if (auto* gate = o->GetComponent<CubeMultiplier>()) {
                            // Any operator other than 'x', '+' and '-' ends up as a division.
                            gate->multiplierType = cell.op == 'x'   ? MultiplierType::multiply
                                                   : cell.op == '+' ? MultiplierType::add
                                                   : cell.op == '-' ? MultiplierType::substract
                                                                    : MultiplierType::divide;
                            gate->number = cell.amount;
                        }
                    break;
                case CellKind::Eater: Place(tiles::kEater, gr, at); break;
                // Cannons turn with the pattern like the arrows; their own turn sets them upright again.
                case CellKind::CannonNorth: case CellKind::CannonEast: case CellKind::CannonSouth:
                case CellKind::CannonWest: {
                    // East and west cannons have the odd offsets 1 and 3, and those are the ones
                    // that face along X. Like the arrows, this needs the four kinds to be
                    // consecutive.
                    const int i = static_cast<int>(cell.kind) - static_cast<int>(CellKind::CannonNorth);
                    if (SceneObject* o = Place(tiles::kCannon, tl, {at.x, 0, at.z}, 90.0f * static_cast<float>(i)))
                        if (auto* flip = o->GetComponent<Mirror_Flip>()) flip->isCannon_FacingX = i % 2 == 1;
                    break;
                }
                case CellKind::MovingEnemy: Place(tiles::kMovingEnemy, gr, at); break;
                // The key is the one tile in "Ground" raised by half a unit over its cell here.
                case CellKind::MovingKey: Place(tiles::kMovingKey, gr, at + glm::vec3(0, 0.5f, 0)); break;
                case CellKind::Obstacle: Place(tiles::kObstacle, gr, at); break;
                case CellKind::MovingWall: Place(tiles::kMovingWall, gr, at); break;
                case CellKind::Checkpoint: Place(tiles::kCheckpoint, gr, at); break;
                case CellKind::StopDoor: Place(tiles::kStopDoor, gr, at); break;
                case CellKind::ScatteredObstacle: Place(tiles::kScatteredObstacle, gr, at); break;
                case CellKind::HoleToRemove:
                    // The same tile as a plain Hole; what sets it apart is its entry in the list
                    // of HolesToRemove.
                    if (SceneObject* o = Place(tiles::kHole, gr, at)) {
                        // One component serves all such holes of the pattern, and a pattern
                        // without them gets none. The two block templates do not go through Place,
                        // so a missing one is left empty here without a log message.
                        if (!closing) {
                            closing = root->AddComponent<HolesToRemove>();
                            closing->groundBlock = TileTemplate(tiles::kHoleGround);
                            closing->wallBlock = TileTemplate(tiles::kTempleWall);
                            closing->mat_TempleWall = Material::Shared("TempleWall");
                        }
                        closing->holesToRemove.emplace_back(o);
                    }
                    break;
                case CellKind::Railing: Place(tiles::kRailing, gr, at); break;
                case CellKind::RailingBreaker: Place(tiles::kRailingBreaker, gr, at); break;
                case CellKind::BonusPuck: Place(tiles::kBonusPuck, gr, at); break;
                case CellKind::CountdownStart: Place(tiles::kCountdownStart, gr, at); break;
                case CellKind::Door:
                    // A door takes its rank when its Collider is added to the list, so a tile that
                    // fails to load or has no Collider is not counted and the doors after it move
                    // up one.
                    if (SceneObject* o = Place(tiles::kDoor, gr, at))
                        if (auto* c = o->GetComponent<Collider>()) doors.push_back(c);
                    break;
                // Triggers are collected here and linked after the whole grid is done, because a
                // trigger's door may stand in a later row. With triggers in rows 3 and 8 and doors
                // in rows 5 and 10, the trigger in row 3 gets the door in row 5. Ranks within a
                // row go by column, and the linking stops at the shorter list.
                case CellKind::DoorTrigger:
                    if (SceneObject* o = Place(tiles::kDoorTrigger, gr, at))
                        if (auto* t = o->GetComponent<Reactivateur>()) doorTriggers.push_back(t);
                    break;
                // Raised floor is absent from StandsOnFloor, so its blocks are listed from the
                // tile itself instead of from the floor pass.
                case CellKind::Raised: AddBottoms(Place(tiles::kRaised, gr, at), ld); break;
                // The ramp's template climbs north; a south ramp is the same turned about.
                case CellKind::RampNorth: case CellKind::RampSouth:
                    if (SceneObject* o = Place(tiles::kRamp, gr, at, cell.kind == CellKind::RampNorth ? 0.0f : 180.0f))
                        if (auto* slope = o->GetComponent<Slope>()) ld->slopes.emplace_back(slope);
                    break;
            }
        }
    }
    // The k-th door trigger from the entry closes the k-th door.
    for (size_t i = 0; i < doorTriggers.size() && i < doors.size(); ++i) doorTriggers[i]->colliderToReactivate = doors[i];
    return root;
}
