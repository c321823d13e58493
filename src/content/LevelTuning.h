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

}  // namespace content::level
