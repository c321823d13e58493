#pragma once
// Puck eater: while the character stands on it, pucks are eaten one by one.
#include "runner/SpecialTile.h"

class EaterSpecialTile : public SpecialTile {
public:
    float timeBeforeEating = 0;   // editor, seconds
    float timeBetweenEating = 0;  // editor, seconds

    void WhatToDoOnTheTile(Player* player) override;
};
