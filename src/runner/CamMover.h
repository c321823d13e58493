#pragma once
// The camera rig: a node above the main camera that follows a target point (normally the middle of
// the puck stack) with a dead zone per axis and one critically damped step per frame. It holds two
// pivots: `xAxisObject` (tilt about X, lateral shift) and `yAxisObject` (turn about Y). When the
// publisher SDK reports ready it takes its configured pose and, unless prevented, holds X at 0.
#include "platform/core/Links.h"
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Camera;
class LevelBuilder;
class SceneObject;

class CamMover : public Component {
public:
    // At or below this time scale the rig, the dolly and the trail hold still.
    static constexpr float kFrozenTimeScale = 0.01f;

    Ref<SceneObject> objectToFollow;
    Ref<SceneObject> stackMiddleToFollow;  // editor
    float yVelocity1 = 0, yVelocity2 = 0, yVelocity3 = 0;  // smoothing state of X, Y, Z
    float offsetX = 0, offsetY = 0, offsetZ = 0;           // this frame's wanted displacement
    float xMargin = 0, yMargin = 0, zMargin = 0;           // editor: dead-zone half widths
    float horizontalOffset = 0;
    Ref<Camera> cam;
    Ref<SceneObject> xAxisObject, yAxisObject;  // editor
    glm::vec3 yAxisObjDefaultPos{0.0f};
    float rotateCamX = 0, rotateCamY = 0;  // editor, degrees
    float camLateralOffset = 0;            // editor
    float camAddedFOV = 0;                 // editor
    bool following = false;
    bool preventXLock = false;
    float defaultCamSmoothTime = 0.1f;
    float camSmoothTime = 0.1f;
    Ref<LevelBuilder> levelBuilder;
    Ref<SceneObject> cam_RefRot;         // editor: the X pivot's rotation in ordinary levels
    Ref<SceneObject> cam_PosRot_ZooMap;  // editor: the X pivot's pose in zoo levels
    Ref<SceneObject> EndSeq_RefRot;      // editor: the goal of the horizon turn

    void DeclareLinks(LinkList& l) const override {
        l.Optional("objectToFollow", objectToFollow, "follows the stack middle unless a target is given");
        l.Required("stackMiddleToFollow", stackMiddleToFollow);
        l.Optional("cam", cam, "the main camera, found at wake");
        l.Required("xAxisObject", xAxisObject);
        l.Required("yAxisObject", yAxisObject);
        l.Required("levelBuilder", levelBuilder);
        l.Required("cam_RefRot", cam_RefRot);
        l.Required("cam_PosRot_ZooMap", cam_PosRot_ZooMap);
        l.Required("EndSeq_RefRot", EndSeq_RefRot);
    }
    bool lockedX = false;
    float lockedXCamPos = 0;

    // Pose set-up; runs on every raise of AdsManager::corvidaAdsReady while enabled.
    void ApplyCamSettings();
    void OnCorvidaEventReady() { ApplyCamSettings(); }

    // Follows the object tagged "CamFocusPoint" when there is one; slows the smoothing either way.
    void FocusOnOtherObject();
    void ResetCamPosAfterFalling();
    // Blends the X pivot to `EndSeq_RefRot` by 0.01 per frame, on a routine of this rig.
    RoutineHandle RotateCamToSeeHorizon();

    // Operations for scene bindings.
    void SetFollowing(bool on) { following = on; }
    void AssignFixedCamPoint(SceneObject* obj) { objectToFollow = obj; }
    void ChangeTarget(SceneObject* obj) { objectToFollow = obj; }
    void FollowPlayerAgain() { objectToFollow = stackMiddleToFollow; }
    void LockCamXToCurrentIsland(float x);
    void StartCamMoveToNextIslandX(float) { lockedX = false; }
    void SetHorizontalOffset(float v) { horizontalOffset = v; }
    RoutineHandle SetCamSmoothTimeForBridges(bool state, float delay);
    RoutineHandle SlowerSmoothValue();

    // The rig among the main camera's object and its ancestors.
    static CamMover* OfMainCamera();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

private:
    Routine HorizonTurn(Ref<SceneObject> pivot, glm::quat from, glm::quat to);
    Routine BridgeSmoothing(bool state, float delay);
    Routine SlowerSmoothing();
};
