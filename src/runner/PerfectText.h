#pragma once
// A praise text: at its first frame its text becomes one of its entries, drawn at random.
#include <string>
#include <vector>

#include "platform/core/Component.h"

class PerfectText : public Component {
public:
    std::vector<std::string> differentTextPerfect;

    void Start() override;
};
