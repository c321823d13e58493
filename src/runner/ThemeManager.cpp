/*
 * Colours the level by writing one set of five colours into the shared materials, so tiles drawn
 * with them change together. SetLevelColors picks the source: the theme list, or the colour
 * patterns of the selected decor. Both routes wrap the level number into their list and end in
 * Apply, which also tints the character's trail. A failed lookup logs an error and leaves the
 * previous colours in place.
 */
#include "runner/ThemeManager.h"

#include "platform/core/Log.h"
#include "platform/render/TrailRenderer.h"
#include "runner/LevelBuilder.h"
#include "runner/LevelLinks.h"

namespace {
// Index into a list of n entries; negative numbers wrap to the end like positive ones to the start.
int Wrap(int num, int n) { return ((num % n) + n) % n; }
}  // namespace

void ThemeManager::SetLevelColors() {
    const LevelLinks& links = LevelLinks::Get();
    lvNumForColor = links.isTimeAttackMode() ? links.timeAttackLevel() : links.currentLevel();
    if (!levelBuilder) {
        Log::Error("Can't find LEVELBUILDER!");
        return;
    }
    // A Zoo level takes the first theme whatever its number, and this test comes before the decor,
    // so a selected decor has no effect there.
    if (levelBuilder->lvType == LevelBuilder::LevelType::Zoo) {
        AssignThemeToLevel(0);
    } else if (links.selectedDecor() != 0) {
        ApplyColorToMaterialDecors(lvNumForColor);
    } else {
        Log::Info("SELECTIONNED DECOR = 0 **** DEFAULT BACKGROUND");
        AssignThemeToLevel(lvNumForColor);
    }
    finalPatternTheme.Apply();
}

void ThemeManager::AssignThemeToLevel(int num) {
    const int n = static_cast<int>(ListThemes.size());
    // With 5 themes, 7 gives index 2 and -1 gives 4. An empty list skips Wrap, which would divide
    // by zero, and ApplyColorToMaterial then rejects the index.
    const int i = n > 0 ? Wrap(num, n) : num;
    Log::Info("THEME MANAGER = ", num);
    Log::Info("INDEX THEME = ", i);
    themeNumber = i;
    ApplyColorToMaterial();
}

void ThemeManager::ApplyColorToMaterial() {
    // An empty list or an index out of range leaves the colours as they are.
    if (themeNumber < 0 || themeNumber >= static_cast<int>(ListThemes.size())) {
        Log::Error("THEME MANAGER - no theme at index ", themeNumber);
        return;
    }
    Apply(ListThemes[static_cast<size_t>(themeNumber)]);
}

// Leaves themeNumber alone, so a later ApplyColorToMaterial brings back the list theme.
void ThemeManager::ApplyColorToMaterialDecors(int num) {
    Log::Info("THEME MANAGER - Apply colors - decor : ");
    const LevelLinks& links = LevelLinks::Get();
    const int decor = links.selectedDecor();
    const std::vector<Themes> patterns = links.decorColorPatterns ? links.decorColorPatterns(decor) : std::vector<Themes>{};
    if (patterns.empty()) {
        Log::Error("THEME MANAGER - decor ", decor, " has no colour pattern");
        return;
    }
    Apply(patterns[static_cast<size_t>(Wrap(num, static_cast<int>(patterns.size())))]);
}

void ThemeManager::Apply(const Themes& t) {
    groundMat->color = t.ground;
    wallsMat->color = t.walls;
    arrowMat->color = t.arrow;
    endWallsMat->color = t.endWalls;
    puckMat->color = t.puck;
    if (TrailRenderer* trail = characterTrail.get()) {
        trail->startColor = t.walls;
        trail->endColor = Color(t.walls.r, t.walls.g, t.walls.b, 0);  // it fades out in the same colour
    }
}
