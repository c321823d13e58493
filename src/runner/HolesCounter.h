#pragma once
// HolesCounter: counts the holes directly below its object.
#include "platform/core/Component.h"

class HolesCounter : public Component {
public:
    int CountChildrenHoles();
    void ClearLog() {}
};
