#pragma once
// Small props of the level patterns: trigger walls that swallow stray pucks or railings, the
// platform checkpoint, the floor block that closes its seams and the floor that counts its pucks;
// and reference holders other parts read.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class CubeAppear;

// Logs the character's leaving a platform.
class PlatformCheckpoint : public Component {
public:
    void OnTriggerExit(Collider* other) override;
};

// Deactivates a puck that enters it.
class WallStatic : public Component {
public:
    void OnTriggerEnter(Collider* other) override;
};

// Destroys a railing that enters it.
class DestroyRambarde : public Component {
public:
    void OnTriggerEnter(Collider* other) override;
};

// A floor block, widened a little and nudged back so that neighbouring blocks leave no seam.
class CubeBottom : public Component {
public:
    glm::vec3 originalScale{1.0f};
    void Start() override;
    void ChangeForPerfectMaterial() {}
};

// A floor that counts the pucks below it.
class LevelUpWall : public Component {
public:
    int numberPuckToCalculatePosition = 0;
    int numberOfPuckToComeInThisPattern = 0;
    void Start() override { CalculateNumberOfPuck(); }
    void CalculateNumberOfPuck();
};

// A door's look: its lintel only while its collider is off, the whole door once it is on.
class DoorFrame : public Component {
public:
    void Update() override;
};

// Reference holders (the shooters' aim point is TargetPoint, in its own header).
class CubeGate : public Component {
public:
    Ref<CubeAppear> cubeAppear;
    Ref<SceneObject> puckStop;
    void DeclareLinks(LinkList& l) const override {
        l.Required("cubeAppear", cubeAppear);
        l.Required("puckStop", puckStop);
    }
};
class BouncersRef : public Component {
public:
    Ref<SceneObject> bouncersParent;
    void DeclareLinks(LinkList& l) const override {
        l.Required("bouncersParent", bouncersParent);
    }
};
class HolesToDisable : public Component {
public:
    std::vector<Ref<SceneObject>> holes;
    void DeclareLinks(LinkList& l) const override {
        l.Required("holes", holes);
    }
};
class FinishPoint : public Component {};
