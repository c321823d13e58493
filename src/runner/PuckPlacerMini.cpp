/*
 * Probes a 5 x 5 grid with downward rays and places a puck wherever a ray meets an object tagged
 * "LevelUpWall". Start picks the template, and without one PlacePuck spawns nothing, so Start has
 * to run before a patch is dropped.
 */
#include "runner/PuckPlacerMini.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "runner/LevelLinks.h"
#include "runner/ThemeManager.h"

void PuckPlacerMini::Start() {
    themeManager = ThemeManager::active;
    const LevelLinks& links = LevelLinks::Get();
    puck = objToSpawn = links.puckModel ? links.puckModel(kPuckModel) : Template{};
    useGradient = false;
}

void PuckPlacerMini::Update() {
#if SLIDESTACK_DEBUG_KEYS
    if (Input::GetKeyDown(Key::Space)) SpawnPucksBoss();
#endif
}

int PuckPlacerMini::SpawnPucksBoss() {
    Log::Info(Time::time, " Spawn Pucks ");
    puckRows = puckColumns = 5;
    const glm::vec3 p = transform().position();
    // Two units back from the centre suits five cells at spacing 1: p.x = 10 gives columns at 8,
    // 9, 10, 11 and 12.
    gridBottomLeftPoint = {p.x - 2, p.y, p.z - 2};
    int placed = 0;
    float cz = gridBottomLeftPoint.z;
    for (int r = 0; r < puckRows; ++r) {
        float cx = gridBottomLeftPoint.x;
        for (int c = 0; c < puckColumns; ++c) {
            RaycastHit hit;
            // The ray starts 5 above the object and is 6 long, so it finds floor down to 1 below
            // it.
            if (Physics::Raycast({cx, p.y + 5, cz}, {0, -1, 0}, hit, 6) && hit.transform->gameObject()->tag == "LevelUpWall") {
                PlacePuck(hit.point);
                ++placed;
            }
            // Rounding to hundredths keeps float error from building up over the steps.
            cx = std::nearbyint((cx + puckSpacing) * 100.0f) / 100.0f;
        }
        cz = std::nearbyint((cz + puckSpacing) * 100.0f) / 100.0f;
    }
    Log::Info("PUCK PLACER MINI  ", gameObject()->name, " >> Finished Placing PUCKS at position (", p.x, ", ", p.y, ", ",
              p.z, ")");
    return placed;
}

void PuckPlacerMini::PlacePuck(const glm::vec3& position) {
    if (objToSpawn) Instantiate(objToSpawn, position + puckOffsetFromGround, glm::quat(1, 0, 0, 0));
}
