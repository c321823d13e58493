#pragma once
// A small turning copy of the selected skin on a button, made each time it is enabled.
#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"

class SkinUi : public Component {
public:
    SharedObjectList* gameObjectsSkin = &SharedObjectList::Get("gameObjectsSkin");
    SharedInt* selectionnedSkin = &SharedInt::Get("selectionnedSkin");

    void OnEnable() override;
};
