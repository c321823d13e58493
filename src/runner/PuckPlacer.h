/*
 * Holds the settings of one pattern's puck grid and the calls that fill it. The grid is described
 * by a bottom-left corner, row and column counts and a spacing. The setters for the key flags only
 * store a value and spawn nothing themselves. Of the two links declared, themeManager must be
 * present, while puckParent may be empty.
 */
#pragma once
// PuckPlacer: on every pattern root; fills the pattern with pucks by probing each cell from above,
// and puts a key on a puck when the generator asks for one.
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/core/Links.h"

// Only pointers and Refs to these two are used here, so forward declarations are enough.
class Puck;
class ThemeManager;

class PuckPlacer : public Component {
public:
    Template puck;
    Template coin;
    Template objToSpawn;
    glm::vec3 gridBottomLeftPoint{0.0f};
    // Both counts start at 0, which describes a grid without cells until they are set.
    int puckRows = 0;
    int puckColumns = 0;
    float puckSpacing = 1;
    glm::vec3 puckOffsetFromGround{0.0f};
    int pucksNumber = 0;
    int bridgeTiles = 0;
    Template startCountdownCollider;
    Ref<SceneObject> puckParent;
    bool dontPlacePucks = false;
    Ref<ThemeManager> themeManager;
    float gradientPickedColorTime = 0.1f;
    bool useGradient = false;
    bool isBonusStage = false;
    bool mustSpawnKey = false;
    bool isFirstKeyEver = false;
    Template inGameKey;
    glm::vec3 lastPuckPosInPattern{0.0f};
    bool scatteredPucks = false;
    bool separateRows = false, separateColumns = false;

    void Start() override;
    int SpawnPucks();
    // Returns the Puck to the caller, unlike the overload that takes a rotation, which returns
    // nothing.
    Puck* PlacePuck(const glm::vec3& position);
    void PlacePuck(const glm::vec3& position, const glm::quat& rotation);
    SceneObject* SpawnKey(const glm::vec3& position);
    void SetMustSpawnKey(bool on) { mustSpawnKey = on; }
    void SetIsFirstKeyEver(bool on) { isFirstKeyEver = on; }
    int GetBridgeTiles() const { return bridgeTiles; }
    void PlaceColliderCountdownSwipe();

private:
    void AttachKey(SceneObject* key, Puck* onPuck);
    // A plain pointer, not a Ref, and not among the declared links.
    SceneObject* placed_ = nullptr;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Optional("puckParent", puckParent, "made by SpawnPucks; a pattern that gets no pucks (the final line's rooms) has none");
        l.Required("themeManager", themeManager);
    }
};
