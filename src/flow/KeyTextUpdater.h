#pragma once
// A key counter on a text: the key total at its first frame, then the total each change reports.
#include "platform/core/Component.h"

class KeyTextUpdater : public Component {
public:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Show(int keys);
};
