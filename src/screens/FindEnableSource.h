#pragma once
// A debugging aid: logs each time its object is enabled.
#include "platform/core/Component.h"

class FindEnableSource : public Component {
public:
    void OnEnable() override;
};
