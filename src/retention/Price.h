#pragma once
// The coin price of a shop item.
#include "platform/core/Component.h"

class Price : public Component {
public:
    int price = 0;
};
