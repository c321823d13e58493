#pragma once
// The edition switch, kept across scene loads: true selects the Chinese texts and logos.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class VersionConstants : public Component {
public:
    static inline Ref<VersionConstants> instance;
    bool chineseVersion = false;

    void Awake() override;
};
