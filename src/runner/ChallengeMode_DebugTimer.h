#pragma once
// A debug trigger timing how long the player spends inside it.
#include "platform/core/Component.h"

class ChallengeMode_DebugTimer : public Component {
public:
    float Timer = 0;
    bool StartTimer = false;
    float levelScale = 1;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
    void AddTime();
};
