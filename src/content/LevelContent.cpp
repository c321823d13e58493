#include "content/LevelContent.h"

#include <functional>
#include <map>

#include "content/BossContent.h"
#include "content/BridgeTemplates.h"
#include "content/FeedbackContent.h"
#include "content/HazardTemplates.h"
#include "content/LevelTuning.h"
#include "content/TileTemplates.h"
#include "content/TriggerMarkers.h"
#include "content/ZooContent.h"
#include "content/ZooMapContent.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/resources/Resources.h"
#include "runner/FinalRoom.h"
#include "runner/LdPattern.h"
#include "runner/LevelBuilder.h"
#include "runner/LevelLinks.h"
#include "runner/LightUp_Ground.h"
#include "runner/PatternFactory.h"
#include "runner/PatternFile.h"
#include "runner/PatternsLoader.h"
#include "runner/PuckPlacer.h"
#include "runner/SelectLvBuilder.h"
#include "runner/ThemeFile.h"
#include "runner/ThemeManager.h"
#include "runner/WallBlockTile.h"

namespace content {
namespace {

// Pattern files are read once per asset folder: every scene load configures three builders, and a
// template holds only its parsed asset, so it outlives the scene.
template <class T>
T& Cached(std::map<std::string, T>& cache, const std::string& key, const std::function<T()>& make) {
    const std::string k = Resources::root() + "|" + key;
    auto it = cache.find(k);
    if (it == cache.end()) it = cache.emplace(k, make()).first;
    return it->second;
}

Template ReadFixed(const std::string& name);

// A fixed template by its file name in "patterns/_Fixed"; nothing (reported) when it does not read.
Template Fixed(const std::string& name) {
    static std::map<std::string, Template> cache;
    return Cached<Template>(cache, name, [&name] { return ReadFixed(name); });
}

Template ReadFixed(const std::string& name) {
    auto a = Resources::LoadText("patterns/_Fixed/" + name + ".pattern");
    if (!a) return {};
    PatternParse p = PatternFile::Parse(a->text, a->path, name);
    if (!p.ok) {
        for (const auto& e : p.errors) Log::Error(e);
        return {};
    }
    return PatternFactory::MakeTemplate(std::move(p.asset));
}

// A room of the final line: its floor is on the walls' layer (the multiplier is read by a downward
// ray with that mask), it gets no pucks and carries FinalRoom and LightUp_Ground; a labelled room
// shows its multiplier over its entrance.
Template Room(const std::string& name, bool isFinalRoom, bool labelled = false) {
    Template base = Fixed(name);
    if (!base) return {};
    return [base, isFinalRoom, labelled, name](Transform* parent) {
        SceneObject* o = base(parent);
        if (!o) return o;
        if (auto* placer = o->GetComponent<PuckPlacer>()) placer->dontPlacePucks = true;
        auto* room = o->AddComponent<FinalRoom>();
        room->isFinalRoom = isFinalRoom;
        // A multiplier room or block takes the colour the final line's gradient gives it.
        o->AddComponent<LightUp_Ground>()->lightUpAtStart = !isFinalRoom;
        if (labelled) {
            SceneObject* label = World::Get().CreateObject("MultiplierText", &o->transform);
            label->transform.SetLocalPosition({0, 1.5f, 0.5f});
            auto* mesh = label->AddComponent<TextMesh>();
            mesh->characterSize = 0.5f;
            room->label = mesh;
            // The sign the multiplier is written on, standing on the side walls, its board just
            // behind the text.
            SceneObject* sign = World::Get().CreateObject("RoomGate", &o->transform);
            sign->transform.SetLocalPosition({0, 0, 0.5f});
            auto* drawn = sign->AddComponent<MeshRenderer>();
            drawn->UseModel("RoomGate");
            drawn->SetSharedMaterial(Material::Shared(ThemeManager::kEndWallsMaterial));
        }
        // At a perfect end the camera turns from the stack to the room's prize, between the
        // character on the entry row and the chest or cage beyond the far wall.
        if (isFinalRoom) {
            SceneObject* focus = World::Get().CreateObject("CamFocusPoint", &o->transform);
            focus->tag = "CamFocusPoint";
            focus->transform.SetLocalPosition({0, 1, 3});
            MarkTrigger(focus, {0, 0, 0}, glm::vec3(0.4f));
        }
        // A bonus room's floor has a colour of its own.
        const auto floor = isFinalRoom ? Material::Shared(ThemeFile::BonusMaterial(name)) : nullptr;
        if (const LdPattern* ld = o->GetComponent<LdPattern>(); ld && ld->ground) {
            room->groundBlock = ld->ground;
            for (Transform* t : ld->ground->transform.children()) {
                SceneObject* cell = t->gameObject();
                if (floor && cell->tag != "CubeHole")
                    for (MeshRenderer* r : cell->GetComponentsInChildren<MeshRenderer>(true)) r->SetSharedMaterial(floor);
                if (cell->tag == "LevelUpWall") cell->layer = 9;
                if (cell->tag == "CubeHole") room->holes.emplace_back(cell);
            }
        }
        return o;
    };
}

// A stair entrance of the final line: a one-lane climb of wall blocks, each paid in pucks. There is
// no way round a block and no way back down, so none is "in the middle": a stack too short for the
// next block ends the run where it stands. A run that ends on the stairs has reached the final
// line and is paid its first room's multiplier (1.0x), so the entrance is a room of the line for
// the multiplier's downward ray: a FinalRoom, its floor and blocks on the walls' layer.
Template Stairs(const std::string& name) {
    Template base = Fixed(name);
    if (!base) return {};
    return [base](Transform* parent) {
        SceneObject* o = base(parent);
        if (!o) return o;
        for (WallBlockTile* b : o->GetComponentsInChildren<WallBlockTile>(true)) {
            b->isInMiddle = false;
            if (auto* drawn = b->GetComponent<MeshRenderer>()) drawn->UseModel("StairStep");  // a step, not a gate
        }
        auto* room = o->AddComponent<FinalRoom>();
        room->isFinalRoom = false;
        room->hasMultiplierText = false;
        room->multiplier = room->multiplicateurFinalRoom = 1;
        if (const LdPattern* ld = o->GetComponent<LdPattern>(); ld && ld->ground) {
            room->groundBlock = ld->ground;
            for (Transform* t : ld->ground->transform.children())
                if (t->gameObject()->tag == "LevelUpWall") t->gameObject()->layer = 9;
        }
        return o;
    };
}

bool curvedBridges = level::kCurvedBridges;
bool stairsInEnd = level::kUseStairsInEnd;
// The tester's switch to the new patterns' list lasts the app's run, across scene loads.
Static<bool> tryNewPatterns{false};

// A spline bridge: ridden along its path, or the pattern's rows of holes as they are.
Template Spline(const std::string& name) {
    Template t = Fixed(name);
    return curvedBridges ? CurvedBridge(t) : t;
}

const std::vector<Template>& Folder(const std::string& folder) { return PatternsLoader::LoadFolder(folder); }

Template First(const std::string& folder) {
    const auto& list = Folder(folder);
    return list.empty() ? Template{} : list.front();
}

}  // namespace

void SetCurvedBridges(bool on) { curvedBridges = on; }
void SetStairsInEnd(bool on) { stairsInEnd = on; }
bool CurvedBridges() { return curvedBridges; }
void SetTryNewPatterns(bool on) { tryNewPatterns = on; }
bool TryNewPatterns() { return tryNewPatterns; }

void ConfigureLevelBuilder(LevelBuilder& b) {
    b.firstPieces = Folder("_Start");
    b.firstPieceChallenge = First("_StartChallenge");
    b.piecesTimeAttack = Folder("_TimeAttack");
    b.patternZooLevel = WithZooMap(First("_Zoo"));
    b.useHardPatterns = level::kUseHardPatterns;
    b.testNewPatterns = tryNewPatterns;
    b.useStairsInEnd = stairsInEnd;

    b.finalRoom_StraightLine = Room("FinalRoom_StraightLine", false, true);
    b.lastBlock = Room("LastBlock", false);
    b.chestRoom = WithTreasure(Room("ChestRoom", true));
    b.cageRoom = WithCage(Room("CageRoom", true));
    b.endExitBonus = Room("EndExitBonus", true);
    b.bossFight_StartIsland = BossIsland(Fixed("BossIsland"));
    b.endEntrance_LineStraight = Fixed("EndEntrance_LineStraight");
    b.endEntrance_Stairs25 = Stairs("EndEntrance_Stairs25");
    b.endEntrance_Stairs50 = Stairs("EndEntrance_Stairs50");
    b.endEntrance_Stairs75 = Stairs("EndEntrance_Stairs75");
    b.endEntrance_Stairs100 = Stairs("EndEntrance_Stairs100");
    b.bridgeNoPuck = Fixed("BridgeNoPuck");
    b.bridgeZoo = Fixed("BridgeZoo");
    // The stair bridge climbs along its path whichever way the others are laid.
    b.stairs30 = CurvedBridge(Fixed("Stairs30"));
    Template* splines[] = {&b.spline05, &b.spline10, &b.spline15, &b.spline20, &b.spline25, &b.spline30, &b.spline35,
                           &b.spline40, &b.spline45, &b.spline50, &b.spline55, &b.spline60, &b.spline65, &b.spline70};
    for (int k = 0; k < 14; ++k) {
        const int n = 5 * (k + 1);
        *splines[k] = Spline(n < 10 ? "Spline05" : "Spline" + std::to_string(n));
    }
    b.spline80 = Spline("Spline80");
    b.endRing = Resources::Load("EndRing");
    b.camZone = Resources::Load("CamZone");
    b.borderStraight = Resources::Load("BorderStraight");
    b.borderCorner = Resources::Load("BorderCorner");
    b.borderParoiCenter = Resources::Load("BorderParoiCenter");
}

namespace {

// The theme list, read and parsed once (its errors reported once); nothing when it does not read.
const std::optional<ThemeFileData>& Themes() {
    static std::map<std::string, std::optional<ThemeFileData>> cache;
    return Cached<std::optional<ThemeFileData>>(cache, "themes", [] {
        auto text = Resources::LoadText("themes/themes.txt");
        if (!text) return std::optional<ThemeFileData>();
        ThemeFileData d = ThemeFile::Parse(text->text, text->path);
        for (const auto& e : d.errors) Log::Error(e);
        return std::optional<ThemeFileData>(std::move(d));
    });
}

}  // namespace

void ConfigureThemes(ThemeManager& themes) {
    const std::optional<ThemeFileData>& d = Themes();
    if (!d) return;
    if (!d->themes.empty()) themes.ListThemes = d->themes;
    themes.gradientFinalPattern = d->gradient;
    themes.finalPatternTheme = d->bonus;
}

void BuildLevelObjects() {
    RegisterTileTemplates();
    BuildHazards();
    LevelLinks& links = LevelLinks::Get();
    if (!links.puckTemplate) links.puckTemplate = [] { return Resources::Load("Puck"); };
    if (!links.decorObjects)
        links.decorObjects = [](LevelBuilder&) {
            return std::vector<Template>{Resources::Load("Decor_Ground"), Resources::Load("Decor_Trees"),
                                         Resources::Load("Decor_Rocks"), Resources::Load("Decor_Water")};
        };
    World& w = World::Get();
    w.CreateObject("PatternsLoader")->AddComponent<PatternsLoader>();
    ThemeManager* themes = w.CreateObject("ThemeManager")->AddComponent<ThemeManager>();
    ConfigureThemes(*themes);

    SceneObject* select = w.CreateObject("SelectLvBuilder");
    auto* selector = select->AddComponent<SelectLvBuilder>();
    // Only the selected builder may wake: each one that wakes makes its own level roots.
    const char* names[] = {"LvBuild_Default", "LvBuild_DeathEarly", "LvBuild_VarietyEarly"};
    Ref<SceneObject>* slots[] = {&selector->LvBuild_Default, &selector->LvBuild_DeathEarly,
                                 &selector->LvBuild_VarietyEarly};
    for (int i = 0; i < 3; ++i) {
        SceneObject* o = w.CreateObject(names[i], &select->transform);
        if (i != 2) o->SetActive(false);
        LevelBuilder* b = o->AddComponent<LevelBuilder>();
        ConfigureLevelBuilder(*b);
        *slots[i] = o;
        if (i == 2) themes->levelBuilder = b;
    }
}

}  // namespace content
