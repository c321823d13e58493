#pragma once
// Starts the publisher SDK a second time, without parameters, at its first frame.
#include "platform/core/Component.h"

class CvInit : public Component {
public:
    void Start() override;
};
