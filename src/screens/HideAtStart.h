#pragma once
// A marker seen only in the editor: its mesh renderer goes off at the first frame, while the object
// stays active with its colliders.
#include "platform/core/Component.h"

class HideAtStart : public Component {
public:
    void Start() override;
};
