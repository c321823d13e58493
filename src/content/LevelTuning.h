#pragma once
// Tuning of the level builder.
namespace content::level {

// Every fifth level from 10 on takes its pieces from the hard list.
inline constexpr bool kUseHardPatterns = true;
// No stairs at the start of the final line yet. The stairs cost 25 to 100 pucks, taken from the
// line's rooms when the level leaves 61 pucks or more for them; a run short for the next stair wins
// where it stands at 1.0x. The road's pieces are not tuned for them: with them, 58 of levels 1-100
// open with stairs that the shortest play cannot climb, so it ends on them without filling a hole
// (levelcheck --stairs on). They come on once the pieces give a short play those pucks.
inline constexpr bool kUseStairsInEnd = false;

// The bridges between pieces are the curved bridges the character rides. A curved bridge takes
// about four fifths of the pucks laid in the piece before it, so every piece of the lists is a set
// of lanes whose slides sweep their pucks, joined by gaps at the lane ends and closed at the far
// side but for its exit: a player who sweeps the lanes on the way gathers what the bridge takes.
// Off, the bridges are laid as rows of holes the character pays while sliding over them.
inline constexpr bool kCurvedBridges = true;

}  // namespace content::level
