/*
 * Stops the character and aligns it to the grid before handing both eating delays to the Player.
 */
#include "runner/EaterSpecialTile.h"

#include "platform/core/Log.h"
#include "runner/Player.h"

void EaterSpecialTile::WhatToDoOnTheTile(Player* player) {
    player->AllowSwipe("EaterSpecialTile");
    player->StopThePlayer();
    player->SnapPositionToGrid();
    Log::Info("TypeTile.puckEater");
    player->OnEaterSpecialTile(timeBeforeEating, timeBetweenEating);
}
