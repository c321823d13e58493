#include "content/HomeLayout.h"
#include "content/BossContent.h"

#include <string>

#include "content/EffectLooks.h"
#include "content/UiBuild.h"
#include "flow/Data.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "runner/Boss.h"
#include "runner/BossData.h"
#include "runner/BossFightTrigger.h"
#include "runner/BossMotion.h"
#include "runner/ChallengeManager.h"
#include "runner/ChallengeModeButton.h"
#include "runner/ChallengeModeData.h"
#include "runner/ChallengeModeSelectionState.h"
#include "runner/ChallengeSelectionButton.h"
#include "runner/CharacterWarrior.h"
#include "runner/HealthBar.h"
#include "runner/HoppingMover.h"
#include "runner/NodeHook.h"
#include "runner/Player.h"
#include "runner/Projectile.h"
#include "runner/PuckPlacerMini.h"
#include "runner/TargetPoint.h"

namespace content {
namespace {

// Bosses are on their own layer; the projectiles look for them there.
constexpr int kBossLayer = 12;

World& W() { return World::Get(); }

Template Shot(Color c);
SceneObject* Shape(const char* name, SceneObject* parent, const char* model, glm::vec3 at, glm::vec3 size, Color c);

HealthBar* MakeCharacterHealthBar();

void OpenChallenges() {
    SwitchTo("ChallengeSelection");
}

// The shooter rides on the character; it fires once a boss fight starts its target search.
void BuildShooter() {
    Player* player = ScenePlayer();
    if (!player) return;
    SceneObject* po = player->gameObject();
    po->AddComponent<TargetPoint>()->targetTransform = po;
    auto* warrior = po->AddComponent<CharacterWarrior>();
    // The muzzle at the character's chest, on the model that turns with each move.
    SceneObject* model = player->objectToRotateModel ? player->objectToRotateModel.get() : po;
    SceneObject* muzzle = W().CreateObject("FireOrigine", &model->transform);
    muzzle->transform.SetLocalPosition({0, 0.7f, 0.4f});
    warrior->fireOrigine = muzzle;
    warrior->healthBar = MakeCharacterHealthBar();
    warrior->particleDeath = [](Transform* p) { return SpawnBurst("PoofCharacter", p, looks::kPoof); };
    warrior->projectile = Shot(Color(1.0f, 0.85f, 0.25f));
    // With each shot a hook flies from the muzzle to the aim point and is gone.
    warrior->hook = [](Transform* parent) {
        SceneObject* o = World::Get().CreateObject("Hook", parent);
        o->AddComponent<NodeHook>();
        Shape("HookHead", o, "BossShot", {0, 0, 0}, glm::vec3(0.15f), Color(0.85f, 0.85f, 0.9f));
        return o;
    };
}

ChallengeModeSelectionState* BuildSelection(SceneObject* stateObj) {
    auto* state = stateObj->AddComponent<ChallengeModeSelectionState>();
    SceneObject* canvas = CanvasRoot("CanvasChallengeSelection", 25);
    state->graphicRaycaster = canvas->GetComponent<GraphicRaycaster>();
    Box("Panel", canvas, {540, 960}, {1080, 1920}, Color(0, 0, 0, 0.85f));
    Label("Title", canvas, "CHALLENGES", "挑战", {540, 1650}, 80, {900, 120});

    SceneObject* root = Ui("ChallengeButtons", canvas, {540, 1050}, {900, 800});
    auto* manager = canvas->AddComponent<ChallengeManager>();
    manager->buttonsRoot = root;
    for (int i = 0; i < kChallengeButtons; ++i) {
        const glm::vec2 at{150.0f + 300.0f * static_cast<float>(i % 3), 700.0f - 200.0f * static_cast<float>(i / 3)};
        Button* b = MakeButton("Challenge" + std::to_string(i), root, std::to_string(i), nullptr, at, {240, 160});
        auto* c = b->gameObject()->AddComponent<ChallengeSelectionButton>();
        c->imageButton = b->GetComponent<Image>();
        c->numberLevel = b->gameObject()->GetComponentInChildren<Text>();
        c->colorUnlocked = Color(0.2f, 0.6f, 1.0f);
        c->colorlocked = Color(0.35f, 0.35f, 0.4f);
        c->skinLock =
            Box("Lock", b->gameObject(), {200, 130}, {50, 50}, Color(0.95f, 0.8f, 0.2f))->gameObject();
        b->onClick.AddListener([m = Ref<ChallengeManager>(manager)] {
            if (m) m->ChooseLevelAndStart();
        });
    }
    // Closing the screen during a challenge leaves the challenge: the next scene is the road's level.
    MakeButton("CloseButton", canvas, "CLOSE", "关闭", {540, 400}, {420, 150})->onClick.AddListener([] {
        if (Data::instance && Data::instance->challengeLevel >= 0) {
            Data::instance->challengeLevel = -1;
            GameManager::ReloadScene();
        } else if (auto* c = GameStateController::instance()) {
            c->SwitchState("Menu");
        }
    });
    state->challengeManager = manager;
    state->challengeSelectionCanvas = canvas;
    state->directionsSwipe = W().Find("DirectionSwipe");
    canvas->SetActive(false);
    return state;
}

// The home screen's entry button, one copy per edition.
void BuildEntryButton() {
    SceneObject* menu = W().Find("CanvasMenu");
    if (!menu) return;
    auto* entry = W().CreateObject("ChallengeModeButton")->AddComponent<ChallengeModeButton>();
    const HomeSpot& spot = Home("ChallengeButton");
    Button* ww =
        MakeButton(spot.name, menu, spot.words, nullptr, spot.pos, spot.size, {.fontSize = spot.fontSize});
    Button* cn = MakeButton("ChallengeButtonCN", menu, spot.chinese, nullptr, spot.pos, spot.size,
                            {.fontSize = spot.fontSize});
    ww->onClick.AddListener(OpenChallenges);
    cn->onClick.AddListener(OpenChallenges);
    entry->challengeModeButton = ww->gameObject();
    entry->challengeModeButtonCN = cn->gameObject();
    HideWhenPlayIsTapped(ww->gameObject());
    HideWhenPlayIsTapped(cn->gameObject());
}

// ---- the boss's island ----------------------------------------------------------------------------

// A coloured model under `parent`, drawn only.
SceneObject* Shape(const char* name, SceneObject* parent, const char* model, glm::vec3 at, glm::vec3 size, Color c) {
    SceneObject* o = W().CreateObject(name, &parent->transform);
    o->transform.SetLocalPosition(at);
    o->transform.SetLocalScale(size);
    auto* r = o->AddComponent<MeshRenderer>();
    r->UseModel(model);
    r->material().color = c;
    return o;
}

// A cell of the island in its own space: columns -4..4 from west to east, rows from the entry.
glm::vec3 Cell(float column, float row) { return {column, 0, row + 0.5f}; }

// A homing shot: a glowing ball.
Template Shot(Color c) {
    return [c](Transform* parent) {
        SceneObject* o = World::Get().CreateObject("Projectile", parent);
        o->tag = "Projectile";
        auto* shot = o->AddComponent<Projectile>();
        shot->BossMask = 1 << kBossLayer;
        shot->particleHit = [](Transform* p) { return SpawnBurst("ShotHit", p, looks::kShotHit); };
        Shape("Ball", o, "BossShot", {0, 0, 0}, glm::vec3(0.4f), c);
        return o;
    };
}

// The boss: a round sea creature in a lifebelt, its aim point and its muzzle; it swims beside the
// island, resurfacing at `spots` and bombing `targets`.
Boss* MakeBoss(SceneObject* island, const std::vector<SceneObject*>& spots, const std::vector<SceneObject*>& targets) {
    SceneObject* o = W().CreateObject("Boss", &island->transform);
    o->layer = kBossLayer;
    o->transform.SetLocalPosition(spots.front()->transform.localPosition());
    auto* body = o->AddComponent<SphereCollider>();
    body->SetRadius(1.2f);
    // Its eyes and muzzle are on its +Z side, the side it turns to the character; until the fight
    // starts it faces the camera.
    o->transform.SetLocalEulerAngles({0, 180, 0});
    // The body and its lifebelt swim together, posed by the boss's clips from the waterline.
    SceneObject* swimmer = W().CreateObject("Swimmer", &o->transform);
    Shape("Body", swimmer, "BossBody", {0, 1.1f, 0}, {1.8f, 2.4f, 1.8f}, Color(0.45f, 0.25f, 0.6f));
    SceneObject* belt = Shape("Lifebelt", swimmer, "Lifebelt", {0, 0.4f, 0}, {2.6f, 0.4f, 2.6f}, Color(0.95f, 0.3f, 0.25f));
    SceneObject* aim = W().CreateObject("ShootPosition", &o->transform);
    aim->tag = "ShootPosition";
    aim->transform.SetLocalPosition({0, 1.2f, 0});
    aim->AddComponent<TargetPoint>()->targetTransform = aim;
    SceneObject* muzzle = W().CreateObject("FireOrigine", &o->transform);
    muzzle->transform.SetLocalPosition({0, 1.4f, 1.2f});

    auto* animator = o->AddComponent<Animator>();
    animator->defaultState = "Combat_Idle";
    animator->SetStateLength("Combat_Shoot", BossMotion::kShootSeconds);
    animator->SetStateLength("Shake", BossMotion::kShakeSeconds);
    auto* motion = o->AddComponent<BossMotion>();
    motion->animator = animator;
    motion->body = swimmer;

    auto* boss = o->AddComponent<Boss>();
    boss->animator = animator;
    boss->meshRendererLifebelt = belt->GetComponent<MeshRenderer>();
    boss->fireOrigine = muzzle;
    boss->projectile = Shot(Color(0.7f, 0.3f, 0.9f));
    boss->particlePoofBoss = [](Transform* p) { return SpawnBurst("PoofBoss", p, looks::kPoof); };
    boss->particleCoins = [](Transform* p) { return SpawnBurst("BossCoins", p, looks::kCoins); };
    boss->playerMask = 1 << HoppingMover::kPlayerLayer;
    boss->bombe = [](Transform* parent) {
        SceneObject* b = World::Get().CreateObject("Bomb", parent);
        Shape("Shell", b, "Bomb", {0, 0, 0}, glm::vec3(0.8f), Color(0.12f, 0.12f, 0.14f));
        return b;
    };
    for (SceneObject* s : spots) boss->positionsToShoot.emplace_back(s);
    for (SceneObject* t : targets) boss->positionsToBomb.emplace_back(t);
    return boss;
}

// The boss's health, at the top of the screen from the start of the fight.
void MakeHealthBar(SceneObject* island, Boss* boss) {
    SceneObject* canvas = W().CreateObject("CanvasBoss", &island->transform);
    canvas->AddComponent<RectTransform>()->StretchFull();
    canvas->AddComponent<Canvas>()->sortingOrder = 5;
    SceneObject* bar =
        Box("HealthBar", canvas, {540, 1480}, {640, 56}, Color(0.1f, 0.1f, 0.12f, 0.8f))->gameObject();
    auto* health = bar->AddComponent<HealthBar>();
    auto* fill = Ui("Fill", bar, {320, 28}, {620, 40})->AddComponent<Image>();
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    health->healthBarImage = fill;
    health->colorHealthBar.keys = {{0, Color(0.9f, 0.2f, 0.2f)}, {0.5f, Color(0.95f, 0.75f, 0.2f)}, {1, Color(0.3f, 0.85f, 0.35f)}};
    boss->levelBossUI = Label("BossLevel", bar, "Lv.1", nullptr, {320, -34}, 40, {400, 60});  // under the bar
    boss->healthBar = health;
    if (SceneObject* cam = W().FindWithTag("MainCamera")) health->cameraTrans = cam->GetComponent<Camera>();
    health->UpdateHealthBar(1);
    bar->SetActive(false);  // shown once the fight starts, not over the home screen before it
}

// The character's health, low on the screen; hidden until the character is hurt.
HealthBar* MakeCharacterHealthBar() {
    SceneObject* canvas = CanvasRoot("CanvasCharacterHealth", 5, false);
    SceneObject* bar =
        Box("HealthBar", canvas, {540, 420}, {420, 44}, Color(0.1f, 0.1f, 0.12f, 0.8f))->gameObject();
    auto* health = bar->AddComponent<HealthBar>();
    auto* fill = Ui("Fill", bar, {210, 22}, {404, 30})->AddComponent<Image>();
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    health->healthBarImage = fill;
    if (SceneObject* cam = W().FindWithTag("MainCamera")) health->cameraTrans = cam->GetComponent<Camera>();
    health->colorHealthBar.keys = {{0, Color(0.9f, 0.2f, 0.2f)}, {1, Color(0.3f, 0.85f, 0.35f)}};
    health->UpdateHealthBar(1);
    bar->SetActive(false);
    return health;
}

}  // namespace

Template BossIsland(Template ground) {
    if (!ground) return {};
    return [ground](Transform* parent) {
        SceneObject* island = ground(parent);
        if (!island) return island;
        // Resurfacing spots in the water east of the island, bomb targets on its east and west
        // lanes, away from the middle lane that leads through.
        std::vector<SceneObject*> spots, targets;
        for (const float row : {8.0f, 18.0f, 24.0f}) {
            SceneObject* s = W().CreateObject("BossSpot", &island->transform);
            s->transform.SetLocalPosition(Cell(6.5f, row) + glm::vec3(0, -0.4f, 0));
            spots.push_back(s);
        }
        for (const glm::vec2 cell : {glm::vec2{3, 8}, glm::vec2{-3, 14}, glm::vec2{3, 21}}) {
            SceneObject* t = W().CreateObject("BombSpot", &island->transform);
            t->transform.SetLocalPosition(Cell(cell.x, cell.y));
            auto* placer = t->AddComponent<PuckPlacerMini>();
            placer->puckOffsetFromGround = {0, 0.05f, 0};
            targets.push_back(t);
        }
        Boss* boss = MakeBoss(island, spots, targets);
        MakeHealthBar(island, boss);

        SceneObject* way = W().CreateObject("BossFightTrigger", &island->transform);
        way->layer = Physics::IgnoreRaycastLayer;
        way->transform.SetLocalPosition(Cell(0, 1));
        auto* zone = way->AddComponent<BoxCollider>();
        zone->isTrigger = true;
        zone->SetSize({7, 2, 1});
        way->AddComponent<BossFightTrigger>()->boss = boss;
        return island;
    };
}

void BuildBossAndChallenges() {
    W().CreateObject("BossData")->AddComponent<BossData>();
    W().CreateObject("ChallengeModeData")->AddComponent<ChallengeModeData>();
    BuildShooter();
    if (auto* controller = FindObjectOfType<GameStateController>(true)) {
        SceneObject* stateObj = W().CreateObject("ChallengeModeSelectionState", &controller->transform());
        controller->states.emplace_back(BuildSelection(stateObj));
    }
    BuildEntryButton();
}

}  // namespace content
