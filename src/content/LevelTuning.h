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

// The bridges between pieces are the curved bridges the character rides. A curved bridge takes
// about four fifths of the pucks laid in the piece before it, so every piece of the lists is a set
// of lanes whose slides sweep their pucks, joined by gaps at the lane ends and closed at the far
// side but for its exit: a player who sweeps the lanes on the way gathers what the bridge takes.
// Off, the bridges are laid as rows of holes the character pays while sliding over them.
inline constexpr bool kCurvedBridges = true;

}  // namespace content::level
