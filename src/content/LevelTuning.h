#pragma once
// Tuning of the level builder.
namespace content::level {

// Every fifth level from 10 on takes its pieces from the hard list.
inline constexpr bool kUseHardPatterns = true;
// The final line opens with stairs when the level leaves 61 pucks or more for it: they cost 25 to
// 100 pucks, taken from the line's rooms, and a run short for the next stair wins where it stands at
// 1.0x. The last piece of each level opens with a "+" gate on its entry cell, which every play of
// the level passes: its pucks let the shortest play climb the stairs and fill the first rooms, and
// let a player who sweeps the level reach the perfect tile (levelcheck --best-states 150).
inline constexpr bool kUseStairsInEnd = true;

// The bridges between pieces are the curved bridges the character rides. A curved bridge takes
// about four fifths of the pucks laid in the piece before it, so every piece of the lists is a set
// of lanes whose slides sweep their pucks, joined by gaps at the lane ends and closed at the far
// side but for its exit: a player who sweeps the lanes on the way gathers what the bridge takes.
// Off, the bridges are laid as rows of holes the character pays while sliding over them.
inline constexpr bool kCurvedBridges = true;

}  // namespace content::level
