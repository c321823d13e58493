#pragma once
// The level objects of the game scene: the pattern lists, the themes and the level builders with
// their templates, read from the assets folder.
class LevelBuilder;
class ThemeManager;

namespace content {
// Creates PatternsLoader, ThemeManager and the three builder objects (only the selected one active).
void BuildLevelObjects();
// Gives a builder the start pieces, time-attack and zoo lists and the assembly templates.
void ConfigureLevelBuilder(LevelBuilder& builder);
void ConfigureThemes(ThemeManager& themes);
// Whether the builders configured from now on lay curved bridges (level::kCurvedBridges until set).
void SetCurvedBridges(bool on);
bool CurvedBridges();
// Whether the builders configured from now on may open the final line with stairs
// (level::kUseStairsInEnd until set).
void SetStairsInEnd(bool on);
// Whether the builders configured from now on take the new patterns' list for the road's pieces
// (the developer menu's trial of patterns before they join the road; off until set).
void SetTryNewPatterns(bool on);
bool TryNewPatterns();
}  // namespace content
