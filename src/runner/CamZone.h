#pragma once
// A camera zone laid over one level pattern. While the player is inside, the rig's X is held on the
// zone's x and the dolly takes the zone's pattern offset, which grows with the pattern's width.
// A fixed-camera zone also points the rig at a point 10 units ahead of the zone.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Camera;
class CamMover;
class SceneObject;

class CamZone : public Component {
public:
    Ref<Camera> cam;
    Ref<CamMover> camMover;
    bool fixedCamZone = false;  // editor
    float camOffset = 0;        // the dolly's pattern offset while inside
    Ref<SceneObject> point;     // the fixed camera point, when one is made

    // 0 for patterns up to 10 wide, down to -100 for 60 and wider.
    void SetCamOffset(float patternWidth);
    void SetFixedCam(bool on) { fixedCamZone = on; }

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("cam", cam);
        l.Required("camMover", camMover);
        l.Optional("point", point, "the fixed camera point, when one is made");
    }
};
