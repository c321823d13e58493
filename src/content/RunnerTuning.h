#pragma once
// Tuning of the runner: the character, the stack, the tiles. The scene and the tile templates read
// these values; a reason is given where the value is a choice of ours.
namespace content::runner {

// Height of one stacked puck; a wall block climbs this much per puck of its price.
inline constexpr float kPuckHeight = 0.2f;
// A swipe made while input is closed is held this long. Short, so a stop at a plain wall does not
// set off a swipe the player made long before; long enough to catch a swipe made a few frames early.
inline constexpr float kMaxTimeRecordSwipe = 0.3f;
// Pucks a rewarded video adds at the start of a run: enough to fill a row of holes.
inline constexpr int kPucksToAddAtStartRV = 10;
// An empty stack on a bridge stops the character rather than dropping it: a fall there would end
// a run the player cannot read as a mistake.
inline constexpr bool kDieOnSpline = false;
// A pushed crate travels at 20 units per second: slower than the character (30 and up), so the
// push reads as a push.
inline constexpr float kSlidingCrateSpeed = 20.0f;
// Price of one stair block of the final line's entrance, and its height in pucks: the stairs of
// 25, 50, 75 and 100 pucks are 5, 10, 15 and 20 blocks of one unit each.
inline constexpr int kWallBlockPrice = 5;
// The puck eater waits a moment after the character stops on it, so the player sees it coming,
// then bites every quarter of a second.
inline constexpr float kEaterTimeBeforeEating = 0.5f;
inline constexpr float kEaterTimeBetweenEating = 0.25f;
// Character collider edge: under one cell, so it never touches the pucks of a neighbouring lane.
inline constexpr float kCharacterSize = 0.8f;

}  // namespace content::runner

namespace content::runner {

// Time attack: the levels of the pattern library (four time-attack pieces each), and the seconds a
// revive gives. After the time ran out the count restarts from zero, so it needs enough to reach
// the next piece; after a fall the seconds that were left come back too, so a little is enough.
inline constexpr int kNumberOfTimeAttackLevel = 30;
inline constexpr float kSecondToAdd_Time = 10.0f;
inline constexpr float kSecondToAdd_Fall = 5.0f;

}  // namespace content::runner

namespace content::runner {

// The camera over the run. It looks down at 55 degrees; on the final line it lifts to 35 so the
// rooms ahead and their multipliers come into view. Each stacked element backs the dolly off by a
// fifth of a unit's height of stack shown: a puck is 0.2 high and the view of 60 degrees grows by
// about that for each 0.1 the camera backs off, so the stack's top stays in the frame.
inline constexpr float kCamPitch = 55.0f;
inline constexpr float kCamPitchFinalLine = 35.0f;
inline constexpr float kCamOffsetPerPuck = -0.1f;

}  // namespace content::runner
