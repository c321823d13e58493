#pragma once
// Tuning of the level builder.
namespace content::level {

// Every fifth level from 10 on takes its pieces from the hard list.
inline constexpr bool kUseHardPatterns = true;
// No stairs at the start of the final line. The stairs cost 25 to 100 pucks by the pucks laid in
// the last piece, more than a player sweeps from a piece in a few slides, and a player short of
// pucks would stop on them for good. Without them every run that reaches the final line ends in a
// victory, and the perfect end still asks for every puck of the last piece.
inline constexpr bool kUseStairsInEnd = false;

// The bridges between pieces are laid as rows of holes the character pays while sliding over them,
// not as the curved bridges it rides. A curved bridge takes about four fifths of the pucks laid in
// the piece before it, and most pieces of the library let a player gather far fewer than that
// before the bridge: the level checker ("levelcheck --bridges curved") names the bridge that stops
// each level. Switch this on once the pieces can pay their bridges.
inline constexpr bool kCurvedBridges = false;

}  // namespace content::level
