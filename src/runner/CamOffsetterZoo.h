#pragma once
// On the zoo piece: when the player enters, the dolly takes this trigger's pattern offset.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Camera;
class CamMover;

class CamOffsetterZoo : public Component {
public:
    Ref<Camera> cam;
    Ref<CamMover> camMover;
    float camOffset = 0;  // editor

    void Awake() override;
    void OnTriggerEnter(Collider* other) override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("cam", cam);
        l.Required("camMover", camMover);
    }
};
