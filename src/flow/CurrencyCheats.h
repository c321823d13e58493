#pragma once
// Developer menu buttons that add currency.
#include "platform/core/Component.h"

class DiamondsCheat : public Component {
public:
    void AddOneThousantDiamonds();
};

class KeyCheat : public Component {
public:
    void AddKey(int numberOfKey);
};
