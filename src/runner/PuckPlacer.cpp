/*
 * Covers a level pattern with pucks by casting a ray down through each cell of a grid and choosing
 * by the tag of what it hits. Start picks the template, coin or puck, and SpawnPucks then walks
 * the grid, hands out at most one key and returns the pucks placed minus the holes found.
 * PlacePuck does both the counting and the creating, and leaves its result in placed_ for the
 * overload that returns it.
 */
#include "runner/PuckPlacer.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/resources/Resources.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "runner/Key_InGame.h"
#include "runner/LdPattern.h"
#include "runner/LevelLinks.h"
#include "runner/Puck.h"
#include "runner/Slope.h"
#include "runner/ThemeManager.h"

namespace {
float Round2(float v) { return std::nearbyint(v * 100.0f) / 100.0f; }

// The cells at a ramp's foot and top take no puck: the character arrives on them gliding, and the
// slide it plans from there starts inside such a puck and would leave it behind.
bool AtRampEnd(const LdPattern* ld, float x, float z) {
    if (!ld) return false;
    // Height is ignored: a cell matches when it lies less than 0.25 from a ramp end in both x and
    // z. Missing slopes or ends are skipped.
    for (const Ref<Slope>& s : ld->slopes)
        for (const SceneObject* end : {s ? s->slopeUp.get() : nullptr, s ? s->slopeDown.get() : nullptr}) {
            if (!end) continue;
            const glm::vec3 e = end->transform.position();
            if (std::fabs(e.x - x) < 0.25f && std::fabs(e.z - z) < 0.25f) return true;
        }
    return false;
}
}  // namespace

void PuckPlacer::Start() {
    scatteredPucks = false;
    if (Resources::HasTemplate("Coin")) coin = Resources::Load("Coin");
    themeManager = ThemeManager::active;
    const LevelLinks& links = LevelLinks::Get();
    isBonusStage = links.isBonusLevel();
    if (links.puckTemplate) puck = links.puckTemplate();
    objToSpawn = isBonusStage ? coin : puck;
    useGradient = false;
    // A key template that is already set is kept; the resource is only a fallback.
    if (!inGameKey && Resources::HasTemplate("Key")) inGameKey = Resources::Load("Key");
}

int PuckPlacer::SpawnPucks() {
    if (dontPlacePucks) return 0;
    Log::Info(Time::time, " Spawn Pucks ");
    pucksNumber = 0;
    const LdPattern* ld = GetComponent<LdPattern>();
    const float length = ld ? ld->patternLength : 0.0f, width = ld ? ld->patternWidth : 0.0f;
    puckRows = static_cast<int>(std::nearbyint(length));
    // Two columns fewer than the width, so a pattern 7 wide gets 5.
    puckColumns = static_cast<int>(std::nearbyint(width)) - 2;

    SceneObject* all = World::Get().CreateObject("AllPucks", &transform());
    all->transform.SetLocalPosition(glm::vec3(0));
    puckParent = all;
    const glm::vec3 p = transform().position();
    // Centres the columns on the pattern: 5 columns give 5 * 0.5 - 0.5 = 2, so the first stands 2
    // to the left of the middle. The first row starts half a unit in.
    gridBottomLeftPoint = {p.x - (static_cast<float>(puckColumns) * 0.5f - 0.5f), p.y, p.z + 0.5f};

    Puck* lastFloorPuck = nullptr;
    bool anyPlaced = false;
    glm::vec3 lastPoint{0.0f};
    float cz = gridBottomLeftPoint.z;
    for (int r = 0; r < puckRows; ++r) {
        float cx = gridBottomLeftPoint.x;
        for (int c = 0; c < puckColumns; ++c) {
            RaycastHit hit;
            // The ray starts 5 above the pattern and is 6 long, so it finds surfaces down to 1
            // below its origin.
            if (Physics::Raycast({cx, p.y + 5.0f, cz}, {0, -1, 0}, hit, 6.0f)) {
                const std::string& tag = hit.transform->gameObject()->tag;
                // Must be tested before the plain floor case, which has the same tag.
                if (tag == "LevelUpWall" && AtRampEnd(ld, cx, cz)) {
                    // no puck where a glide ends
                } else if (tag == "LevelUpWall") {
                    lastFloorPuck = PlacePuck(hit.point);
                    lastPoint = hit.point;
                    anyPlaced = true;
                    // The key waits until the running total, holes already subtracted, passes 20,
                    // and clearing the flag keeps it to one.
                    if (mustSpawnKey && pucksNumber > 20 && !isFirstKeyEver) {
                        AttachKey(SpawnKey(hit.point), lastFloorPuck);
                        mustSpawnKey = false;
                    }
                } else if (tag == "CubeCorner") {
                    // A corner is hit one unit above the level at which its puck belongs.
                    lastPoint = hit.point - glm::vec3(0, 1, 0);
                    PlacePuck(lastPoint);
                    anyPlaced = true;
                } else if (tag == "CubeHole") {
                    // A hole costs the player a puck, so it lowers the total: 30 pucks and 4 holes
                    // return 26.
                    --pucksNumber;
                    ++bridgeTiles;
                } else if (tag == "Slope") {
                    const Slope* slope = hit.transform->gameObject()->GetComponentInParent<Slope>();
                    PlacePuck(hit.point, slope ? slope->rotationUp : glm::quat(1, 0, 0, 0));
                    lastPoint = hit.point;
                    anyPlaced = true;
                }
            }
            cx = Round2(cx + puckSpacing);
        }
        cz = Round2(cz + puckSpacing);
    }
    // The first key ever goes on the last puck placed; a pattern with no puck gets no key.
    if (isFirstKeyEver && anyPlaced) {
        AttachKey(SpawnKey(lastPoint), lastFloorPuck);
        mustSpawnKey = false;
    }
    Log::Info("PUCK PLACER on pattern ", gameObject()->name, " >> Finished Placing ", pucksNumber,
              " PUCKS at position (", p.x, ", ", p.y, ", ", p.z, ")");
    return pucksNumber;
}

Puck* PuckPlacer::PlacePuck(const glm::vec3& position) {
    // Cleared first, so that a failed placement returns null and not the previous puck.
    placed_ = nullptr;
    PlacePuck(position, glm::quat(1, 0, 0, 0));
    return placed_ ? placed_->GetComponent<Puck>() : nullptr;
}

void PuckPlacer::PlacePuck(const glm::vec3& position, const glm::quat& rotation) {
    ++pucksNumber;
    // Set from the computed position first, so it is valid even when no object is created.
    lastPuckPosInPattern = position + puckOffsetFromGround;
    if (!objToSpawn) return;  // counted all the same: the surplus must not depend on the skin
    Transform* parent = puckParent ? &puckParent->transform : &transform();
    placed_ = Instantiate(objToSpawn, position + puckOffsetFromGround, rotation, parent);
    if (placed_) lastPuckPosInPattern = placed_->transform.position();
}

SceneObject* PuckPlacer::SpawnKey(const glm::vec3& position) {
    if (!inGameKey) {
        Log::Warning("PUCK PLACER on pattern ", gameObject()->name, ": no key template");
        return nullptr;
    }
    Transform* parent = puckParent ? &puckParent->transform : &transform();
    return Instantiate(inGameKey, position + glm::vec3(0, 0.7f, 0), glm::quat(1, 0, 0, 0), parent);
}

// Links the key to its puck, which is where Player::PickUpPuck looks for it. If either is missing,
// nothing is linked.
void PuckPlacer::AttachKey(SceneObject* key, Puck* onPuck) {
    if (!key || !onPuck) return;
    onPuck->keyIfAny = key;
    // A moving key runs off on its own and is taken by touch, not with the puck.
    const Key_InGame* k = key->GetComponent<Key_InGame>();
    onPuck->has_key = !(k && k->isMovingKey);
}

// The collider becomes a child of the pattern, 1.5 along z from its origin, and moves with it.
void PuckPlacer::PlaceColliderCountdownSwipe() {
    if (!startCountdownCollider) return;
    Instantiate(startCountdownCollider, transform().position() + glm::vec3(0, 0, 1.5f), glm::quat(1, 0, 0, 0),
                &transform());
}
