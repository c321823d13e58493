#include "content/ZooMapContent.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/TriggerMarkers.h"
#include "content/UiBuild.h"
#include "content/ZooContent.h"
#include "content/ZooLayout.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "runner/CamMover.h"
#include "runner/CamOffsetterZoo.h"
#include "runner/LevelBuilder.h"
#include "runner/Player.h"
#include "runner/PuckDiamond.h"
#include "screens/HintsRef.h"
#include "screens/MenuState.h"
#include "zoo/Animal.h"
#include "zoo/AnimationAllAnimals.h"
#include "zoo/BoostButtonSwitch.h"
#include "zoo/CageInZooMap.h"
#include "zoo/ColliderHabitatEvolution.h"
#include "zoo/Decoration.h"
#include "zoo/DiamondPlacer.h"
#include "zoo/EvolutionHabitat.h"
#include "zoo/HabitatDecorations.h"
#include "zoo/Hearts_Trigger.h"
#include "zoo/LeapingFish.h"
#include "zoo/MapExtensions.h"
#include "zoo/PopUpZooMapState.h"
#include "zoo/SpawnDiamondsOnSlots.h"
#include "zoo/TimerInterstitialZooMap.h"
#include "zoo/Trigger_ShowHint_Animals.h"
#include "zoo/Trigger_ShowHint_Docks.h"
#include "zoo/UiNewAnimal.h"
#include "zoo/ZooCentralIsland.h"
#include "zoo/ZooHabitat.h"
#include "zoo/ZooMap.h"
#include "zoo/ZooMapManager.h"
#include "zoo/ZooMapPopUps.h"
#include "zoo/ZooMapState.h"

namespace content {
namespace {

World& W() {
    return World::Get();
}

// ---- the map: positions are in the zoo pattern's space, on the plan of ZooLayout -------------

constexpr int kIgnoreRaysLayer = 2;
constexpr int kPuckLayer = 8;   // the character's rays pick up what lies on it
constexpr int kWallLayer = 9;   // the character's rays stop at what stands on it

// The pieces for sale, in the plan's order: ids are the zoo save's, kept from the first map.
struct PieceRule {
    int id;
    int levelMin;
    bool free;
};
// Bridges south to north: the first one is free and leads to the first habitats.
constexpr PieceRule kBridges[] = {{1, 4, true}, {15, 15, false}, {16, 25, false}};
// Habitats south to north, west before east. A species takes the first free habitat when its first
// animal arrives, and the cages bring new species at levels 4, 15, 21, 41 and 61: these levels keep
// a habitat buyable for every species by the time it can be freed.
constexpr PieceRule kHabitats[] = {{2, 4, false},   {3, 6, false},   {4, 12, false},  {6, 15, false},
                                   {7, 15, false},  {8, 18, false},  {9, 21, false},  {10, 21, false},
                                   {11, 25, false}, {12, 41, false}, {13, 45, false}, {14, 61, false}};
constexpr PieceRule kGarden{5, 6, false};
constexpr int kHabitatLevels = 3;  // looks for levels 0, 1 and 2
const glm::vec3 kFirstBoat{-9, 0, 0.5f};
// The dock along the central island's west shore holds three boats; more queue further out to sea,
// so a long wait never sends boats north past the island.
constexpr int kBoatsAlongDock = 3;
const glm::vec3 kBoatRow{-2.6f, 0, 0};

SceneObject* Point(const std::string& name, Transform* parent, glm::vec3 at) {
    SceneObject* o = W().CreateObject(name, parent);
    o->transform.SetLocalPosition(at);
    return o;
}

// A piece of the map drawn by its model (assets/models/zoomap.model), authored in world units, turned
// `yaw` degrees about the vertical.
MeshRenderer* Drawn(SceneObject* o, const std::string& model) {
    auto* r = o->AddComponent<MeshRenderer>();
    r->UseModel(model);
    static const std::shared_ptr<Material> kModels = [] {
        auto m = Material::Shared("Zoo_Models");
        m->color = Color(1, 1, 1);
        return m;
    }();
    r->SetSharedMaterial(kModels);
    return r;
}
SceneObject* Drawn(const std::string& name, Transform* parent, const std::string& model, glm::vec3 at,
                   float yaw = 0) {
    SceneObject* o = Point(name, parent, at);
    if (yaw != 0) o->transform.SetLocalEulerAngles({0, yaw, 0});
    Drawn(o, model);
    return o;
}

// A point of the plan under `parent`, whose own position is `origin` in the plan's space.
glm::vec3 Local(ZooCell c, glm::vec3 origin) { return c.At() - origin; }

// The character stands within one cell: a trigger a little smaller than a cell is met only there.
SceneObject* Trigger(const std::string& name, Transform* parent, glm::vec3 at, glm::vec3 size,
                     const char* tag) {
    SceneObject* o = Point(name, parent, at + glm::vec3(0, 0.5f, 0));
    o->layer = kIgnoreRaysLayer;
    if (tag) o->tag = tag;
    auto* box = o->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->SetSize(size);
    MarkTrigger(o, {0, 0, 0}, size);
    return o;
}
const glm::vec3 kCellTrigger{0.8f, 1, 0.8f};

// A cell the sliding ray meets: a wall stops the character one cell short, a stop on its cell.
SceneObject* Blocker(const char* name, const char* tag, Transform* parent, glm::vec3 at) {
    SceneObject* o = Point(name, parent, at);
    o->tag = tag;
    o->layer = kWallLayer;
    auto* box = o->AddComponent<BoxCollider>();
    box->SetCenter({0, 0.5f, 0});
    box->SetSize({1, 1, 1});
    return o;
}

SceneObject* Puff(Transform* parent) {
    SceneObject* o = W().CreateObject("PoufAnimal", parent);
    auto* p = o->AddComponent<ParticleSystem>();
    p->loop = false;
    p->duration = 0.5f;
    p->startColor = Color(1, 1, 1);
    Destroy(o, 1.0f);
    return o;
}

// The ground of the plan that never changes: hedges, the unseen edges by the water and the pens,
// the stops, and the paths' floor outside the central island (which the pattern lays).
void BuildGround(Transform* root) {
    const ZooLayout& plan = TheZooLayout();
    SceneObject* ground = Point("Ground", root, {0, 0, 0});
    for (ZooCell c : plan.hedges) {
        // Low, so the paths behind stay in sight.
        Drawn(Blocker("Hedge", "Wall", &ground->transform, c.At()), "ZooHedge");
    }
    for (ZooCell c : plan.edges) Blocker("Edge", "Wall", &ground->transform, c.At());
    for (ZooCell c : plan.paths)
        Drawn("Path", &ground->transform, "ZooPath", c.At());
    for (ZooCell c : plan.stops) {
        SceneObject* o = Blocker("Stop", "CubeStop", &ground->transform, c.At());
        Drawn("Slab", &o->transform, "ZooStop", {0, 0, 0});
    }
}

// What the map shows around its plan: the sand under each island, the dock where the boats moor,
// palms on the beaches and rocks in the sea, some in the water south of the central island so the
// view under the shop's popups is not empty sea.
struct SceneryItem {
    const char* model;
    glm::vec3 at;
    float yaw;
};
constexpr SceneryItem kScenery[] = {
    {"ZooDock", {-7.1f, 0, -0.5f}, 0},
    {"ZooPalm", {-6.9f, -0.1f, -1.7f}, 0},
    {"ZooPalm", {6.9f, -0.1f, -1.6f}, 140},
    {"ZooRock", {-3.5f, -0.35f, -3.2f}, 0},
    {"ZooRock", {2.6f, -0.4f, -3.8f}, 70},
    {"ZooRock", {5.2f, -0.4f, -2.6f}, 200},
    {"ZooRock", {-8.8f, -0.4f, 11.5f}, 30},
    {"ZooRock", {9.0f, -0.4f, 21.0f}, 120},
    {"ZooRock", {-9.2f, -0.4f, 32.0f}, 250},
};

void BuildScenery(Transform* root) {
    const ZooLayout& plan = TheZooLayout();
    SceneObject* scenery = Point("Scenery", root, {0, 0, 0});
    Drawn("Shore", &scenery->transform, "ZooCentralShore", {0, 0, 0});
    Drawn("Lawn", &scenery->transform, "ZooLawn", {0, 0, 0})->GetComponent<MeshRenderer>()->castShadows = false;
    // Four habitats to an island: its sand spans their pens and the hedge row north of them.
    for (size_t i = 0; i + 3 < plan.habitats.size(); i += 4) {
        float lo = 1e9f, hi = -1e9f;
        for (size_t k = i; k < i + 4; ++k)
            for (ZooCell c : plan.habitats[k].pen) {
                lo = std::min(lo, static_cast<float>(c.z));
                hi = std::max(hi, static_cast<float>(c.z) + 2);
            }
        const float z = (lo + hi) * 0.5f;
        Drawn("Island", &scenery->transform, "ZooIsland", {0, 0, z});
        Drawn("Palm", &scenery->transform, "ZooPalm", {-7.9f, -0.1f, hi - 0.6f}, 30);
        Drawn("Palm", &scenery->transform, "ZooPalm", {7.9f, -0.1f, lo + 0.4f}, 210);
        Drawn("Tree", &scenery->transform, "ZooTree", {-7.9f, -0.1f, lo + 0.6f}, 0);
        Drawn("Tree", &scenery->transform, "ZooTree", {7.9f, -0.1f, hi - 0.7f}, 90);
    }
    for (const SceneryItem& s : kScenery) Drawn(s.model, &scenery->transform, s.model, s.at, s.yaw);
}

// A piece with its locked look (for sale, not built yet) and its unlocked look, both under its root
// at `at`, each drawn by its model.
MapExtensions* MakePiece(const PieceRule& rule, MapExtensionType kind, const std::string& name, Transform* parent,
                         glm::vec3 at, const char* lockedModel, const char* unlockedModel) {
    SceneObject* root = Point(name, parent, at);
    SceneObject* locked = Point("Locked", &root->transform, {0, -0.1f, 0});
    Drawn("Model", &locked->transform, lockedModel, {0, 0.1f, 0});
    SceneObject* open = Point("Unlocked", &root->transform, {0, -0.1f, 0});
    Drawn("Model", &open->transform, unlockedModel, {0, 0.1f, 0});
    auto* piece = root->AddComponent<MapExtensions>();
    piece->idExtension = rule.id;
    piece->mapExtensionType = kind;
    piece->levelMinToUnlock = rule.levelMin;
    piece->freeExtension = rule.free;
    piece->lockedExtention = locked;
    piece->unlockedExtention = open;
    return piece;
}

// A piece the character walks onto once bought (a bridge, the garden): while locked, each of its
// cells is a wall, so the slide stops on the cell before it, where the buy trigger lies.
MapExtensions* MakeWalkPiece(const PieceRule& rule, MapExtensionType kind, const std::string& name,
                             Transform* parent, const std::vector<ZooCell>& cells, ZooCell buyCell,
                             const char* buyTag, const char* triggerName, const char* lockedModel,
                             const char* unlockedModel) {
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (ZooCell c : cells) {
        lo = glm::min(lo, c.At());
        hi = glm::max(hi, c.At());
    }
    const glm::vec3 at = (lo + hi) * 0.5f;
    MapExtensions* piece = MakePiece(rule, kind, name, parent, at, lockedModel, unlockedModel);
    for (ZooCell c : cells) Blocker("LockedWall", "Wall", &piece->lockedExtention->transform, Local(c, at));
    Trigger(triggerName, &piece->lockedExtention->transform, Local(buyCell, at), kCellTrigger, buyTag);
    return piece;
}

// One habitat level: its fence and buildings grow with the level (the model's door side turned
// toward the door), and the four points of the path in front of it where the character is set
// down when it appears.
SceneObject* Evolution(int level, Transform* parent, float doorYaw, const std::vector<glm::vec3>& corners) {
    SceneObject* look = Point("Evolution" + std::to_string(level), parent, {0, 0, 0});
    auto* evolution = look->AddComponent<EvolutionHabitat>();
    Drawn("Fence", &look->transform, "ZooFence" + std::to_string(level), {0, 0.1f, 0}, doorYaw);
    for (size_t i = 0; i < corners.size(); ++i)
        evolution->fourCorners.emplace_back(Point("Corner" + std::to_string(i), &look->transform, corners[i]));
    look->SetActive(false);
    return look;
}

// The habitat's decorations, on the side away from its door, by the fence.
HabitatDecorations* Decorations(Transform* parent, float doorSide) {
    SceneObject* root = Point("Decorations", parent, {0, 0.1f, 0});
    auto* decorations = root->AddComponent<HabitatDecorations>();
    const std::vector<std::string>& names = HabitatDecorationNames();
    for (size_t i = 0; i < names.size(); ++i) {
        SceneObject* d = Drawn(names[i], &root->transform, "ZooDecor" + names[i], {-doorSide * 0.95f, 0, -0.1f});
        d->AddComponent<Decoration>()->nameDecoration = names[i];
        decorations->allDecorations.emplace_back(d->GetComponent<Decoration>());
        d->SetActive(false);
    }
    return decorations;
}

// A diamond pile on the pucks' layer, so the sliding character's rays pick it up.
SceneObject* DiamondPile(Transform* parent) {
    SceneObject* o = Point("PuckDiamond", parent, {0, 0.12f, 0});
    Drawn("Gem", &o->transform, "ZooDiamond", {0, -0.1f, 0});
    o->layer = kPuckLayer;
    auto* box = o->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->SetSize({0.8f, 0.4f, 0.8f});
    o->AddComponent<PuckDiamond>()->diamond = DiamondPile;
    return o;
}

SceneObject* MiniDiamond(Transform* parent) {
    return Drawn("DiamondMini", parent, "ZooDiamondMini", {0, 0, 0});
}

// A diamond slot, marked on the ground by a ring.
SceneObject* SlotMark(SceneObject* slot) {
    Drawn("Ring", &slot->transform, "ZooDiamondSlot", {0, 0, 0});
    return slot;
}

// The producer of a bought habitat: part of its unlocked look, so it runs only once bought. Its
// slots are the path from the avenue to the door, which the character slides over.
void BuildProducer(MapExtensions* piece, SceneObject* open, int index, const ZooLayout::Habitat& h) {
    SceneObject* o = Point("DiamondPlacer" + std::to_string(index), &open->transform, {0, 0, 0});
    auto* placer = o->AddComponent<DiamondPlacer>();
    placer->zooHabitatExtension = piece;
    placer->puckDiamond = DiamondPile;
    placer->diamondMini = MiniDiamond;
    placer->positionInHabitatfromWhereTheDiamondAreThrow = Point("ThrowPoint", &o->transform, {0, 0.5f, 0});
    for (size_t i = 0; i < h.slots.size(); ++i)
        placer->allPositionsSpawn.emplace_back(SlotMark(Point("Slot" + std::to_string(i), &o->transform,
                                                              Local(h.slots[i], h.Centre()) + glm::vec3(0, 0.1f, 0))));
}

MapExtensions* MakeHabitat(const PieceRule& rule, int index, const ZooLayout::Habitat& h, Transform* parent) {
    const glm::vec3 at = h.Centre();
    MapExtensions* piece = MakePiece(rule, MapExtensionType::Habitat, "Habitat" + std::to_string(index), parent, at,
                                     "ZooPenLocked", "ZooPen");
    // The models' door side is +X: turned round for the habitats whose door faces west.
    const float doorSide = h.door.x > at.x ? 1.0f : -1.0f;
    const float doorYaw = doorSide > 0 ? 0.0f : 180.0f;
    piece->lockedExtention->transform.Find("Model")->SetLocalEulerAngles({0, doorYaw, 0});
    SceneObject* open = piece->unlockedExtention.get();
    auto* habitat = piece->gameObject()->AddComponent<ZooHabitat>();
    habitat->extension = piece;
    habitat->id = rule.id;
    std::vector<glm::vec3> corners;
    for (ZooCell c : h.slots) corners.push_back(Local(c, at));
    corners.push_back(Local(h.junction, at));
    corners.resize(4, corners.front());
    for (int level = 0; level < kHabitatLevels; ++level)
        habitat->evolutions.emplace_back(Evolution(level, &open->transform, doorYaw, corners));
    habitat->positionSpawnAnimal = Point("SpawnAnimal", &open->transform, {0, 0, 0});
    habitat->poufAnimalDisappearParticle = Puff;
    habitat->habitatDecorations = Decorations(&open->transform, doorSide);
    BuildProducer(piece, open, index, h);
    const glm::vec3 door = Local(h.door, at);
    // The buy trigger lives in the locked look, the upgrade trigger in the unlocked one: standing on
    // the door shows the popup of what the habitat is now.
    Trigger("BuyTrigger", &piece->lockedExtention->transform, door, kCellTrigger, "ZooBridge");
    SceneObject* front = Trigger("HabitatTrigger", &open->transform, door, kCellTrigger, "HabitatEvolution");
    front->AddComponent<ColliderHabitatEvolution>();
    front->AddComponent<AnimationAllAnimals>()->zooHabitat = habitat;
    SceneObject* hearts = Point("Hearts", &front->transform, -door + glm::vec3(0, 1.0f, 0));
    auto* particles = hearts->AddComponent<ParticleSystem>();
    particles->startColor = Color(1, 0.3f, 0.4f);
    auto* heartsTrigger = front->AddComponent<Hearts_Trigger>();
    heartsTrigger->heartsParticle = particles;
    heartsTrigger->zooHab = habitat;
    return piece;
}

// The garden's own diamonds: a fish leaps from the sea beside it every few seconds, through a
// trigger that throws a diamond onto a free cell of the garden, where the character takes it.
void BuildGardenDiamonds(MapExtensions* garden, const std::vector<ZooCell>& cells) {
    SceneObject* open = garden->unlockedExtention.get();
    const glm::vec3 at = garden->transform().position();
    auto* spawner = Point("SpawnDiamondsOnSlots", &open->transform, {0, 0, 0})->AddComponent<SpawnDiamondsOnSlots>();
    spawner->diamSpawnType = SpawnDiamondsOnSlots::DiamSpawnType::TriggerBased;
    spawner->puckDiamond = DiamondPile;
    spawner->diamondMini = MiniDiamond;
    for (size_t i = 0; i < cells.size(); ++i) {
        SceneObject* slot = Trigger("Slot" + std::to_string(i), &open->transform,
                                    Local(cells[i], at) - glm::vec3(0, 0.4f, 0), {0.6f, 0.4f, 0.6f}, nullptr);
        spawner->allPositionsSpawn.emplace_back(SlotMark(slot)->AddComponent<SlotStatus>());
    }
    const glm::vec3 sea{3.5f, -0.4f, 0};
    Drawn("Sea", &open->transform, "ZooFishPool", sea + glm::vec3(0, 0.3f, 0));
    SceneObject* fish = Drawn("Fish", &open->transform, "ZooFish", sea);
    fish->transform.SetLocalEulerAngles({0, 0, 90});  // it leaps straight up: nose to the sky
    fish->tag = "Fish";
    fish->layer = kIgnoreRaysLayer;
    auto* body = fish->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    fish->AddComponent<BoxCollider>()->SetSize({0.4f, 0.3f, 0.3f});
    fish->AddComponent<LeapingFish>();
    Trigger("FishTrigger", &open->transform, sea + glm::vec3(0, 0.4f, 0), {1, 0.4f, 1}, nullptr)
        ->AddComponent<Trigger_EjectDiamonds>()
        ->diamSpawner = spawner;
}

// A boat cage: a hull with one hidden model of every species, shown by the waiting animal.
SceneObject* BoatCage(Transform* parent) {
    SceneObject* root = W().CreateObject("BoatCage", parent);
    Drawn("Hull", &root->transform, "ZooBoat", {0, 0, 0});
    auto* cage = root->AddComponent<CageInZooMap>();
    SceneObject* animals = W().CreateObject("Animals", &root->transform);
    for (AnimalType type : ZooSpecies())
        if (SceneObject* m = SpeciesTemplate(type)(&animals->transform))
            if (auto* a = m->GetComponent<Animal>()) cage->allAnimals.emplace_back(a);
    return root;
}

void BuildShop(SceneObject* mapRoot, ZooMap* map);

constexpr float kMapDollyOffset = -1.5f;

// The main camera's pose on the map (the X pivot's place and turn): steeper than in a level and
// held a few cells behind the character, so it sees the pens beside it and stays in sight above
// the shop's popups. Part of the camera rig in every load, used once the map is built.
void AddZooCameraPose() {
    CamMover* mover = FindObjectOfType<CamMover>();
    if (!mover) return;
    SceneObject* pose = Point("CamPosRotZooMap", &mover->transform(), {0, 5, 0});
    pose->transform.SetEulerAngles({62, 0, 0});
    mover->cam_PosRot_ZooMap = pose;
}

void FrameTheMap(Transform* root) {
    CamMover* mover = FindObjectOfType<CamMover>();
    if (!mover) return;
    if (!mover->levelBuilder) mover->levelBuilder = FindObjectOfType<LevelBuilder>();
    mover->ApplyCamSettings();
    // No pattern zone covers the map: a trigger over the start of the central island backs the
    // dolly off a little once the character stands there, so the pens beside the path are in view.
    SceneObject* zone = Trigger("CamOffsetterZoo", root, TheZooLayout().start.At(), {9, 4, 9}, nullptr);
    zone->AddComponent<CamOffsetterZoo>()->camOffset = kMapDollyOffset;
}

void BuildMap(SceneObject* patternRoot) {
    const ZooLayout& plan = TheZooLayout();
    SceneObject* root = Point("ZooMap", &patternRoot->transform, {0, 0, 0});
    auto* map = root->AddComponent<ZooMap>();
    for (AnimalType type : ZooSpecies()) map->animalsToInstantiate.push_back({type, SpeciesTemplate(type)});
    BuildGround(&root->transform);
    BuildScenery(&root->transform);

    // Each buy trigger sits under its piece: the character's contact names the piece above it.
    for (size_t i = 0; i < plan.bridges.size() && i < std::size(kBridges); ++i) {
        const ZooLayout::Bridge& b = plan.bridges[i];
        MapExtensions* bridge = MakeWalkPiece(kBridges[i], MapExtensionType::Bridge, "Bridge" + std::to_string(i),
                                              &root->transform, b.deck, b.buyCell, "ZooBridge", "BridgeTrigger",
                                              "ZooBridgeLocked", "ZooBridge");
        map->allMapExtentions.emplace_back(bridge->gameObject());
    }
    for (size_t i = 0; i < plan.habitats.size() && i < std::size(kHabitats); ++i)
        map->allMapExtentions.emplace_back(
            MakeHabitat(kHabitats[i], static_cast<int>(i), plan.habitats[i], &root->transform)->gameObject());
    MapExtensions* garden = MakeWalkPiece(kGarden, MapExtensionType::RVUnlock, "RewardedPiece", &root->transform,
                                          plan.garden, plan.gardenEntry, "RewardedUnlock", "RewardedTrigger",
                                          "ZooGardenLocked", "ZooGarden");
    map->allMapExtentions.emplace_back(garden->gameObject());
    BuildGardenDiamonds(garden, plan.garden);

    SceneObject* islandObj = Point("CentralIsland", &root->transform, {0, 0, 0});
    auto* island = islandObj->AddComponent<ZooCentralIsland>();
    island->cageOnCentralIsland = BoatCage;
    island->positionFirstCage = Point("PositionFirstCage", &islandObj->transform, kFirstBoat);
    island->boatsAlongDock = kBoatsAlongDock;
    island->rowOffset = kBoatRow;
    map->zooCentralIsland = island;
    Trigger("FreeAnimalTrigger", &islandObj->transform, plan.freeAnimal.At(), kCellTrigger, "FreeAnimalCentralIsland");
    // The dock hint covers the island's edge by the boats; the animals hint the first habitats' stop.
    const glm::vec3 westEdge{plan.freeAnimal.x, 0, 4.5f};
    Trigger("DockHint", &islandObj->transform, westEdge, {0.8f, 1, 8.8f}, nullptr)
        ->AddComponent<Trigger_ShowHint_Docks>();
    // Back on the avenue, no habitat's upgrade popup is current any more.
    for (size_t i = 0; i < plan.habitats.size(); i += 2)
        Trigger("SetHabitatId", &root->transform, plan.habitats[i].junction.At(), kCellTrigger, nullptr)
            ->AddComponent<Set_Habitat_Id>();
    if (!plan.habitats.empty())
        Trigger("AnimalsHint", &root->transform, plan.habitats.front().junction.At(), kCellTrigger, nullptr)
            ->AddComponent<Trigger_ShowHint_Animals>();

    SceneObject* camera = Point("CameraZooMap", &root->transform, {0, 9, -9});
    auto* cam = camera->AddComponent<Camera>();
    cam->fieldOfView = 60;
    cam->depth = 10;  // over the main camera while a shot lasts
    camera->SetActive(false);
    map->cameraZooMap = camera;

    // The hint over the boats once a new animal has been shown.
    SceneObject* hint = Drawn("HintUi", &root->transform, "ZooHintArrow", kFirstBoat + glm::vec3(0, 3, 0));
    map->hintUi = hint;

    Drawn("UiNewAnimal", &root->transform, "ZooNewBadge", {0, 0, 0})->AddComponent<UiNewAnimal>();
    root->AddComponent<TimerInterstitialZooMap>();
    BuildShop(root, map);
    FrameTheMap(&root->transform);
}

// ---- the screens ---------------------------------------------------------------------------

ZooMapState* BuildZooMapState(SceneObject* stateObj, MenuState* menu) {
    auto* state = stateObj->AddComponent<ZooMapState>();
    SceneObject* canvas = CanvasRoot("CanvasZooMap", 20);
    state->zooMapCanvas = canvas;
    state->directionSwipe = W().Find("DirectionSwipe");
    state->player = ScenePlayer();
    if (menu) state->crossPromo = menu->crossPromo;

    MakeButton("LeaveButton", canvas, "HOME", "主页", {140, 1860}, {240, 100})
        ->onClick.AddListener([s = Ref<ZooMapState>(state)] {
            if (s) s->ExitZooMap();
            if (GameManager::instance) GameManager::instance->GoToMenuAfterZooMap();
        });

    SceneObject* boost =
        Box("DiamondBoostPanel", canvas, {920, 1750}, {300, 100}, Color(0.3f, 0.2f, 0.6f, 0.9f))
            ->gameObject();
    state->diamondBoostText = Label("DiamondBoostText", boost, "0 s.", nullptr, {150, 50}, 50, {300, 100});
    boost->SetActive(false);
    state->diamondBoostPanel = boost;
    // Its caption on one line, clear of the countdown panel under it.
    Button* boostButton = MakeButton("DiamondBoostButton", canvas, "x2 DIAMONDS", "钻石 x2", {920, 1860},
                                     {300, 100}, {.fontSize = 40});
    boostButton->onClick.AddListener([] {
        if (GameManager::instance) GameManager::instance->ShowRV("Double_Diamonds");
    });
    // Offered only while a habitat produces.
    stateObj->AddComponent<BoostButtonSwitch>()->button = boostButton->gameObject();
    auto* speed = stateObj->AddComponent<SpeedDiamonds>();
    speed->speedDiamondsTimer = 60;
    speed->speedDiamondsMultiplier = 2;
    speed->buttonDoubleSpeed = boostButton;
    speed->gauge = boost->GetComponent<Image>();

    SceneObject* newAnimal =
        Box("NewAnimalPanel", canvas, {540, 1100}, {900, 520}, Color(0, 0, 0, 0.8f))->gameObject();
    Label("Title", newAnimal, "NEW ANIMAL!", "新动物！", {450, 380}, 80, {900, 120});
    MakeButton("OkButton", newAnimal, "OK", "好的", {450, 130}, {420, 150})
        ->onClick.AddListener([s = Ref<ZooMapState>(state)] {
            if (s) s->HideNewAnimalPanel();
        });
    newAnimal->SetActive(false);
    state->newAnimalPanel = newAnimal;

    // The two hints of the map, shown while the character stands by the boats or at the first habitats.
    auto* hints = stateObj->AddComponent<HintsRef>();
    hints->hint_docks = Label("HintDocks", canvas, "ANIMALS WAIT ON THE BOATS: STAND HERE TO SEND THEM HOME",
                              "动物在船上等待：站在这里送它们回家", {540, 1500}, 46, {960, 160})
                            ->gameObject();
    hints->hint_animals = Label("HintAnimals", canvas, "BUY A HABITAT FOR YOUR ANIMALS", "为你的动物购买栖息地",
                                {540, 1500}, 46, {960, 160})
                              ->gameObject();
    hints->hint_docks->SetActive(false);
    hints->hint_animals->SetActive(false);

    SceneObject* internet =
        Box("PopUpInternet", canvas, {540, 960}, {900, 400}, Color(0.6f, 0.1f, 0.1f, 0.9f))->gameObject();
    Label("Title", internet, "NO INTERNET CONNECTION", "没有网络连接", {450, 200}, 60, {900, 120});
    internet->SetActive(false);
    state->popUpInternet = internet;

    canvas->SetActive(false);
    return state;
}

PopUpZooMapState* BuildZooMapPopUp(SceneObject* stateObj) {
    auto* popUp = stateObj->AddComponent<PopUpZooMapState>();
    SceneObject* canvas = CanvasRoot("CanvasZooMapPopUp", 30);
    Box("Panel", canvas, {540, 960}, {1080, 1920}, Color(0, 0, 0, 0.8f));
    MakeButton("CloseButton", canvas, "CLOSE", "关闭", {540, 500}, {420, 150})->onClick.AddListener([] {
        SwitchTo("ZooMap");
    });
    canvas->SetActive(false);
    popUp->popUpCanvas = canvas;
    return popUp;
}

// The shop's four popups over the map, shown while the character stands on their triggers.
void BuildShop(SceneObject* mapRoot, ZooMap* map) {
    SceneObject* managerObj = W().CreateObject("ZooMapManager", &mapRoot->transform);
    managerObj->tag = "ZooMapManager";
    auto* m = managerObj->AddComponent<ZooMapManager>();
    m->maxLevelHabitat = kHabitatLevels - 1;
    m->priceExtensionBase = 40;
    m->priceMultiplier = 1.5f;
    m->poofAnilAppearParticle = Puff;
    m->hintUi = map->hintUi;
    m->OnInstantiateZooMap(map);
    Ref<ZooMapManager> mgr(m);
    map->checkIfOneAnimalIsWaitingAndHecouldGoToOneIsland = [mgr](bool fromStart) {
        if (mgr) mgr->CheckIfOneAnimalIsWaitingAndHecouldGoToOneIsland(fromStart);
    };

    SceneObject* canvas = CanvasRoot("CanvasZooShop", 25);
    const glm::vec2 at{540, 420}, size{900, 520};
    const Color back(0.1f, 0.15f, 0.3f, 0.92f);

    SceneObject* buy = Box("BuyExtensionsPopUp", canvas, at, size, back)->gameObject();
    m->buyExtensionUpgradePopupText = Label("Title", buy, "BRIDGE", nullptr, {450, 440}, 64, {900, 120});
    m->priceExtension_text = Label("Price", buy, "FREE", nullptr, {450, 330}, 64, {900, 120});
    SceneObject* buyPanel = Ui("BuyPanel", buy, {450, 130}, {420, 150});
    m->buyExtensionButtonPanel = buyPanel;
    m->buyExtensionButton = MakeButton("BuyButton", buyPanel, "BUY", "购买", {210, 75}, {420, 150});
    m->buyExtensionButton->onClick.AddListener([mgr] {
        if (mgr) mgr->BuyThisMapExtention();
    });
    SceneObject* buyLocked = Ui("BuyPanelLocked", buy, {450, 130}, {420, 150});
    m->buyExtensionButtonPanelLocked = buyLocked;
    m->buyExtensionLevelMinText = Label("LevelMin", buyLocked, "LEVEL 1", nullptr, {210, 75}, 60, {420, 150});
    buy->AddComponent<ZooMapBuyExtentionsPopUp>();
    buy->SetActive(false);
    m->buyExtensionsPopUp = buy;

    SceneObject* rv = Box("UnlockRewardedPopup", canvas, at, size, back)->gameObject();
    Label("Title", rv, "WATCH A VIDEO", "观看视频", {450, 440}, 64, {900, 120});
    SceneObject* rvPanel = Ui("RVPanel", rv, {450, 180}, {420, 150});
    m->buyExtensionByRVPanel = rvPanel;
    MakeButton("WatchButton", rvPanel, "OPEN", "打开", {210, 75}, {420, 150})->onClick.AddListener([mgr] {
        if (mgr) mgr->OpenRewardedVideoUnlock();
    });
    SceneObject* rvLocked = Ui("RVPanelLocked", rv, {450, 180}, {420, 150});
    m->buyExtensionByRVPanelLocked = rvLocked;
    m->buyExtensionByRVLevelMinText =
        Label("LevelMin", rvLocked, "LEVEL 1", nullptr, {210, 75}, 60, {420, 150});
    rv->AddComponent<ZooUnlockRewardedPopup>();
    rv->SetActive(false);
    m->unlockRewardedPopup = rv;

    SceneObject* up = Box("BuyHabitatUpgradePopup", canvas, at, size, back)->gameObject();
    m->buyHabitatUpgradeNameOfAnimals = Label("Name", up, "NONES :", nullptr, {250, 450}, 54, {450, 90});
    m->buyHabitatUpgradeNumberOfAnimals = Label("Number", up, "0/1", nullptr, {680, 450}, 54, {400, 90});
    m->buyHabitatDiamondsProductionText =
        Label("Production", up, "0/sec", nullptr, {450, 360}, 54, {800, 90});
    m->rescueMoreAnimals_Text =
        Label("RescueMore", up, "RESCUE MORE ANIMALS", "拯救更多动物", {450, 200}, 54, {900, 120})
            ->gameObject();
    SceneObject* upgrade = Ui("ButtonUpgradePopUp", up, size * 0.5f, size);  // the popup's own space
    m->buttonUpgradePopUp = upgrade;
    m->button_BG =
        Box("ButtonBG", upgrade, {240, 150}, {440, 170}, Color(0.05f, 0.1f, 0.2f, 1))->gameObject();
    m->button_Upgrade_informations =
        Label("UpgradeInfo", upgrade, "UPGRADE", "升级", {240, 270}, 44, {420, 60})->gameObject();
    m->buyHabitatUpgradeButton =
        MakeButton("UpgradeButton", upgrade, "UPGRADE", "升级", {240, 150}, {420, 150});
    m->button_Upgrade = m->buyHabitatUpgradeButton->gameObject();
    m->buyHabitatUpgradeButton->onClick.AddListener([mgr] {
        if (mgr) mgr->BuyThisHabitatUpgrade();
    });
    m->priceUpgradeHabitat_text = Label("Price", upgrade, "20", nullptr, {240, 40}, 48, {420, 60});
    MakeButton("DecorationButton", upgrade, "DECORATE 100", "装饰 100", {670, 150}, {420, 150})
        ->onClick.AddListener([mgr] {
            if (mgr) mgr->BuyRandomDecoration();
        });
    up->AddComponent<ZooMapBuyHabitatUpgradePopUp>();
    up->SetActive(false);
    m->buyHabitatUpgradePopup = up;

    SceneObject* free = Box("FreeAnimalCentralIslandPopup", canvas, at, size, back)->gameObject();
    m->textOnPopUp = Label("Text", free, "", nullptr, {450, 380}, 50, {860, 200});
    SceneObject* freeButton =
        MakeButton("FreeAnimalButton", free, "FREE", "释放", {450, 130}, {420, 150})->gameObject();
    freeButton->GetComponent<Button>()->onClick.AddListener([mgr] {
        if (mgr) mgr->CheckIfAnimalCanGoToHisHabitat();
    });
    m->freeAnimalButton = freeButton;
    free->SetActive(false);
    m->freeAnimalCentralIslandPopup = free;
}

}  // namespace

Template WithZooMap(Template pattern) {
    if (!pattern) return {};
    return [pattern](Transform* parent) {
        SceneObject* o = pattern(parent);
        if (o) BuildMap(o);
        return o;
    };
}

void BuildZooMapStates() {
    SceneObject* root = W().Find("GameStateController");
    auto* controller = root ? root->GetComponent<GameStateController>() : nullptr;
    if (!controller) return;
    AddZooCameraPose();
    MenuState* menu = FindObjectOfType<MenuState>(true);
    controller->states.emplace_back(
        BuildZooMapState(W().CreateObject("ZooMapState", &root->transform), menu));
    controller->states.emplace_back(BuildZooMapPopUp(W().CreateObject("ZooMapPopUpState", &root->transform)));
    if (menu && menu->zooMapButton)
        if (auto* b = menu->zooMapButton->GetComponent<Button>())
            b->onClick.AddListener([] {
                if (GameManager::instance) GameManager::instance->GoToZooMap();
            });
}

}  // namespace content
