/*
 * Turns a text grid into a playable level with a fully wired character. SetUp prepares the sound
 * objects and counters, and Build then makes one object per meaningful character, files it in
 * cells_ under that character, creates the player at the start cell, lets it settle and opens
 * input. Tests look tiles up through Cell and drive the player, waiting with RunUntilStill between
 * moves. Everything that touches the player needs Build or MakePlayer to have run first.
 */
#include "runner/GridFixture.h"

#include "flow/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "runner/Arrow.h"
#include "runner/CornerCube.h"
#include "runner/CubeHole.h"
#include "runner/CubeMultiplier.h"
#include "runner/CubeVoid.h"
#include "runner/DestructibleWall.h"
#include "runner/EaterSpecialTile.h"
#include "runner/LastPositionRecorder.h"
#include "runner/Puck.h"
#include "runner/SwipeRecorder.h"
#include "runner/Teleport.h"
#include "runner/WallBlockTile.h"

namespace {

// The default size fills a whole cell. In the grid only holes and voids pass trigger as true; the
// other tiles made here are solid.
SceneObject* Box(const std::string& name, const std::string& tag, int layer, const glm::vec3& p, bool trigger,
                 glm::vec3 size = glm::vec3(1)) {
    SceneObject* o = World::Get().CreateObject(name);
    o->tag = tag;
    o->layer = layer;
    o->transform.SetPosition(p);
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->isTrigger = trigger;
    return o;
}

// Serves both the pucks lying on the grid, which have no parent and are positioned by the caller,
// and the player's puck template, which passes the parent to attach to.
SceneObject* MakePuck(Transform* parent) {
    SceneObject* o = World::Get().CreateObject("Puck", parent);
    o->tag = "Puck";
    o->layer = 8;
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize(glm::vec3(0.5f));
    box->isTrigger = true;
    o->AddComponent<Puck>();
    return o;
}

}  // namespace

void GridFixture::SetUp() {
    // The base class goes first, since the objects below are created in its world.
    AppRun::SetUp();
    // A test may call TearDown and SetUp again to lay another level; entries kept from the
    // previous one would point at its old objects and shift the nth count in Cell.
    cells_.clear();
    collected = 0;
    SceneObject* s = world().CreateObject("SoundManager");
    sound = s->AddComponent<SoundManager>();
    defaultSource = s->AddComponent<AudioSource>();
    SceneObject* b = world().CreateObject("Bumps");
    bumpsSource = b->AddComponent<AudioSource>();
    // Two separate sources let a test tell which one a sound was played on.
    sound->audioSourceDefault = defaultSource;
    sound->audioSourceBumps = bumpsSource;
    sound->sound_GetPuck = AudioClip::Get("GetPuck", 0.1f);
    sound->sound_RemovePuck = AudioClip::Get("RemovePuck", 0.1f);
    sound->sound_Bumper = AudioClip::Get("Bumper", 0.1f);
    sound->sound_Stop = AudioClip::Get("Stop", 0.1f);
    sound->sound_Teleport = AudioClip::Get("Teleport", 0.1f);
    sound->sound_SingleCoin = AudioClip::Get("SingleCoin", 0.1f);
    // Adds up the amounts reported, not the number of events.
    Player::OnPuckCollectedDuringGame.Add([this](int n) { collected += n; });
}

void GridFixture::Build(const std::vector<std::string>& rows, int pucks) {
    const int n = static_cast<int>(rows.size());
    // Without a 'P' in the grid the character starts at the origin.
    glm::vec3 start{0};
    SceneObject* teleportA = nullptr;
    for (int r = 0; r < n; ++r) {
        // Rows may differ in length; cells past the end of a short row are plain floor.
        for (int c = 0; c < static_cast<int>(rows[static_cast<size_t>(r)].size()); ++c) {
            const char ch = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
            // With three rows, r = 0 lands on z = 2 and r = 2 on z = 0, so adding a row at the
            // bottom moves the rest of the level north by one.
            const glm::vec3 p = At(c, n - 1 - r);
            SceneObject* o = nullptr;
            // Yaw turns clockwise seen from above: 0 faces north, 90 east, 180 south and 270 west.
            auto yawed = [&](const char* name, const char* tag, float yaw) {
                SceneObject* t = Box(name, tag, 9, p, false);
                t->transform.SetEulerAngles({0, yaw, 0});
                return t;
            };
            switch (ch) {
                case '#': o = Box("Wall", "Wall", 9, p, false); break;
                case 'P': start = p; break;
                case 'o': o = MakePuck(nullptr); o->transform.SetPosition(p); break;
                case 'S': o = Box("Stop", "CubeStop", 9, p, false); break;
                case '^': o = yawed("Arrow", "CubeArrow", 0); o->AddComponent<Arrow>(); break;
                case '>': o = yawed("Arrow", "CubeArrow", 90); o->AddComponent<Arrow>(); break;
                case 'v': o = yawed("Arrow", "CubeArrow", 180); o->AddComponent<Arrow>(); break;
                case '<': o = yawed("Arrow", "CubeArrow", 270); o->AddComponent<Arrow>(); break;
                case '1': o = yawed("Corner", "CubeCorner", 0); o->AddComponent<CornerCube>(); break;
                case '2': o = yawed("Corner", "CubeCorner", 90); o->AddComponent<CornerCube>(); break;
                case '3': o = yawed("Corner", "CubeCorner", 180); o->AddComponent<CornerCube>(); break;
                case '4': o = yawed("Corner", "CubeCorner", 270); o->AddComponent<CornerCube>(); break;
                case 'H': o = Box("Hole", "CubeHole", 9, p, true); o->AddComponent<CubeHole>(); break;
                case 'V': o = Box("Void", "Void", 9, p, true); o->AddComponent<CubeVoid>(); break;
                case 'T':
                // Both letters build the same pad but are filed under their own character, so
                // Cell('T') and Cell('t') find different ones.
                case 't': {
                    o = Box("Teleport", "Teleport", 9, p, false);
                    auto* tp = o->AddComponent<Teleport>();
                    // The first pad waits here and the second links both ways. A third would take
                    // over the first pad's link and leave the second pointing one way, so a grid
                    // should hold a single pair.
                    if (teleportA) {
                        tp->linkedTeleport = teleportA->GetComponent<Teleport>();
                        teleportA->GetComponent<Teleport>()->linkedTeleport = tp;
                    } else {
                        teleportA = o;
                    }
                    break;
                }
                case 'M': o = Box("Gate", "CubeMultiplier", 9, p, false); o->AddComponent<CubeMultiplier>(); break;
                case 'B': o = Box("BuyPuck", "CubeBuyPuck", 9, p, false); break;
                case 'C': o = Box("Crate", "DestructibleWall", 9, p, false); o->AddComponent<DestructibleWall>(); break;
                case 'c':
                    o = Box("Crate", "DestructibleSlidingWall", 9, p, false);
                    // Apart from its tag, the speed set here is what separates this crate from
                    // 'C', which keeps the component's default.
                    o->AddComponent<DestructibleWall>()->speedSlidingWall = 30;
                    break;
                case 'E': o = Box("EndEntrance", "EndEntranceBlock", 9, p, false); break;
                case 'X': o = Box("HoleVictory", "CubeHoleVictory", 9, p, false); break;
                case 'W': o = Box("WallBlock", "WallBlock", 9, p, false); o->AddComponent<WallBlockTile>(); break;
                case 'K': o = Box("Cannon", "CubeCannon", 9, p, false); break;
                case 'e': {
                    // Centred one unit down, the box spans y -1.5 to -0.5, so it does not block
                    // the cell above it.
                    o = Box("Eater", "Untagged", 16, p + glm::vec3(0, -1, 0), false);
                    auto* eater = o->AddComponent<EaterSpecialTile>();
                    eater->timeBeforeEating = 0.5f;
                    eater->timeBetweenEating = 0.25f;
                    break;
                }
                // An unknown character becomes floor without any error, so a typo in a grid shows
                // only as a missing tile.
                default: break;
            }
            // Rows are read from the top and left to right, which gives Cell its reading order.
            // 'P' and floor make no object and are not filed.
            if (o) cells_[ch].push_back(o);
        }
    }

    MakePlayer(start);

    // The first frame starts the stack with the holder and closes input; the swipe buffer's
    // initial North expires before play starts, as it does behind the loading cover.
    RunFrames(24);
    // The pucks arrive through a coroutine, so a test that checks the count should run some frames
    // after Build.
    if (pucks > 0) player->StartRoutine(player->AddOrRemoveNumberOfPucks_Coroutine(pucks, false, true));
    // Has to follow the settling frames, because the first of them closes input.
    player->OnProgressBarreOk();
}

void GridFixture::MakePlayer(const glm::vec3& start) {
    SceneObject* po = world().CreateObject("Player");
    po->tag = "Player";
    po->transform.SetPosition(start);
    auto* rb = po->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    rb->useGravity = false;
    // Narrower than a cell: a character standing on a cell centre keeps 0.1 clear of the
    // neighbouring cells on every side.
    po->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.8f));
    recorder = po->AddComponent<SwipeRecorder>();
    // Build's 24 settling frames last 0.4 s at 60 a second, just longer than this window; raising
    // it past that would let the initial swipe survive into play.
    recorder->maxTimeRecordSwipe = 0.3f;
    positions = po->AddComponent<LastPositionRecorder>();
    // The holder is created without a parent, whereas the stack parent and the model hang under
    // the player and move with it.
    SceneObject* holder = world().CreateObject("CharParent");
    SceneObject* stackParent = world().CreateObject("PuckStackParent", &po->transform);
    SceneObject* model = world().CreateObject("Model", &po->transform);
    stackAnim = world().CreateObject("StackAnim")->AddComponent<Animator>();
    player = po->AddComponent<Player>();
    // These fields are filled after the component is added but before any frame runs; the player's
    // first frame already needs the holder to start the stack.
    player->charParent = holder;
    player->puckStackParent = stackParent;
    player->objectToRotateModel = model;
    player->animatorStack = stackAnim;
    player->lastPositionRecorder = positions;
    player->puckHeight = 0.2f;
    player->puck = [](Transform* parent) { return MakePuck(parent); };
    // Unlike a stack puck, this one has neither a collider nor a Puck component, so it cannot be
    // picked up.
    player->puckBridge = [](Transform* parent) {
        SceneObject* o = World::Get().CreateObject("BridgePuck", parent);
        o->tag = "BridgePuck";
        return o;
    };

}

// nth counts from 0, and asking past the last match gives nullptr. The list is not updated during
// play, so an object destroyed since Build is still in it and must not be used.
SceneObject* GridFixture::Cell(char c, int nth) const {
    auto it = cells_.find(c);
    if (it == cells_.end() || nth >= static_cast<int>(it->second.size())) return nullptr;
    return it->second[static_cast<size_t>(nth)];
}

glm::vec3 GridFixture::pos() const { return player->transform().position(); }

// Returns false when maxFrames pass first; the default of 600 is ten seconds of play.
bool GridFixture::RunUntilStill(int maxFrames) {
    // Still for three frames running: input may open for a moment between chained moves.
    int still = 0;
    return RunUntil(
        [&] {
            // One busy frame starts the count over: still, still, moving, still counts 1, 2, 0, 1.
            still = player->swipeAllow && !player->isMovingToTarget ? still + 1 : 0;
            return still >= 3;
        },
        maxFrames);
}
