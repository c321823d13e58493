#pragma once
// A tile on the special-tile layer, found under the character by the downward probe of a wall stop.
#include "platform/core/Component.h"

class Player;

enum class SpecialTileType : int { eater = 0 };

class SpecialTile : public Component {
public:
    SpecialTileType specialTileType = SpecialTileType::eater;
    virtual void WhatToDoOnTheTile(Player* player) = 0;
};
