#pragma once
// PatternFactory: makes a pattern object from its data. The root carries LdPattern and PuckPlacer
// (plus Stairs, Timer_TimeAttack and FirstPiece when the data asks for them) and two containers:
// "Tiles" for the tiles that turn with the pattern when it is mirrored (arrows and corners, held at
// their centre height so the half turn leaves them level) and "Ground" for every other cell object.
// Cell objects come from the tile templates registered under the names in TileNames.
#include "platform/core/World.h"
#include "runner/PatternAsset.h"

namespace tiles {
inline constexpr const char* kFloor = "Tile_Floor";
inline constexpr const char* kWall = "Tile_Wall";
inline constexpr const char* kStop = "Tile_Stop";
inline constexpr const char* kArrow = "Tile_Arrow";
inline constexpr const char* kCorner = "Tile_Corner";
inline constexpr const char* kTeleport = "Tile_Teleport";
inline constexpr const char* kAppear = "Tile_Appear";
inline constexpr const char* kHole = "Tile_Hole";
inline constexpr const char* kLowHole = "Tile_LowHole";
inline constexpr const char* kVoid = "Tile_Void";
inline constexpr const char* kBuyPuck = "Tile_BuyPuck";
inline constexpr const char* kCrate = "Tile_Crate";
inline constexpr const char* kSlidingCrate = "Tile_SlidingCrate";
inline constexpr const char* kWallBlock = "Tile_WallBlock";
inline constexpr const char* kEndEntrance = "Tile_EndEntrance";
inline constexpr const char* kHoleVictory = "Tile_HoleVictory";
inline constexpr const char* kBridgeEntry = "Tile_BridgeEntry";
inline constexpr const char* kBridgeExit = "Tile_BridgeExit";
inline constexpr const char* kMultiplier = "Tile_Multiplier";
inline constexpr const char* kEater = "Tile_Eater";
inline constexpr const char* kCannon = "CubeCannon";
inline constexpr const char* kMovingEnemy = "MovingEnemy";
inline constexpr const char* kMovingKey = "MovingKey";
inline constexpr const char* kObstacle = "Tile_Obstacle";
inline constexpr const char* kMovingWall = "Tile_MovingWall";
inline constexpr const char* kCheckpoint = "Tile_Checkpoint";
inline constexpr const char* kStopDoor = "Tile_StopDoor";
inline constexpr const char* kScatteredObstacle = "Tile_ScatteredObstacle";
inline constexpr const char* kHoleGround = "Tile_HoleGround";
inline constexpr const char* kTempleWall = "Tile_TempleWall";
inline constexpr const char* kRailing = "Tile_Railing";
inline constexpr const char* kRailingBreaker = "Tile_RailingBreaker";
inline constexpr const char* kBonusPuck = "Tile_BonusPuck";
inline constexpr const char* kCountdownStart = "Tile_CountdownStart";
inline constexpr const char* kDoor = "Tile_Door";
inline constexpr const char* kDoorTrigger = "Tile_DoorTrigger";
inline constexpr const char* kRaised = "Tile_Raised";
inline constexpr const char* kRamp = "Tile_Ramp";
}  // namespace tiles

class PatternFactory {
public:
    static Template MakeTemplate(PatternAsset asset);
    static SceneObject* Build(const PatternAsset& asset, Transform* parent);
    // Height of the arrow and corner container above the floor.
    static constexpr float kTilesHeight = 0.5f;
    // Height of raised floor above the floor (the walls stand a unit high, so they close both).
    static constexpr float kRaisedHeight = 0.5f;
};
