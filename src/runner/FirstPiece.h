#pragma once
// On start pieces: the marker of the character's start cell, hidden at the first frame.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class FirstPiece : public Component {
public:
    Ref<SceneObject> playerStartPosition;
    void Start() override {
        if (playerStartPosition) playerStartPosition->SetActive(false);
    }
    void DeclareLinks(LinkList& l) const override {
        l.Required("playerStartPosition", playerStartPosition);
    }
};
