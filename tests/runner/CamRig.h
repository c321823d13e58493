#pragma once
// A camera rig built by hand: rig (CamMover) -> Y pivot -> X pivot -> main camera (Camera and
// dolly), plus the follow target standing in for the stack middle. Tests move the target themselves.
#include "harness/AppRun.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "runner/CamLocalZMover.h"
#include "runner/CamMover.h"

struct CamRig {
    SceneObject* root = nullptr;
    CamMover* mover = nullptr;
    SceneObject* yPivot = nullptr;
    SceneObject* xPivot = nullptr;
    SceneObject* camObj = nullptr;
    Camera* camera = nullptr;
    CamLocalZMover* dolly = nullptr;
    SceneObject* target = nullptr;

    // The camera starts 10 behind its pivot, so the dolly's default local Z is -10.
    static CamRig Build() {
        World& w = World::Get();
        CamRig r;
        r.root = w.CreateObject("CamRig");
        r.yPivot = w.CreateObject("YAxis", &r.root->transform);
        r.xPivot = w.CreateObject("XAxis", &r.yPivot->transform);
        r.camObj = w.CreateObject("Main Camera", &r.xPivot->transform);
        r.camObj->tag = "MainCamera";
        r.camObj->transform.SetLocalPosition({0, 0, -10});
        r.camera = r.camObj->AddComponent<Camera>();
        r.dolly = r.camObj->AddComponent<CamLocalZMover>();
        r.target = w.CreateObject("StackMiddle");
        r.mover = r.root->AddComponent<CamMover>();
        r.mover->stackMiddleToFollow = r.target;
        r.mover->xAxisObject = r.xPivot;
        r.mover->yAxisObject = r.yPivot;
        return r;
    }
};
