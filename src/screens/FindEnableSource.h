#pragma once
// A debugging aid: logs "Enabled" with its object's path each time its object is enabled (a debug
// line, printed with SLIDESTACK_LOG=debug), so a developer can see when something shows it.
#include "platform/core/Component.h"

class FindEnableSource : public Component {
public:
    void OnEnable() override;
};
