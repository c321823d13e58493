#pragma once
// ThemeManager: colours a level once it is built, from the themes chosen by level number or from
// the selected decoration's colour patterns; also holds the final line's colour gradient.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "runner/ColorGradient.h"
#include "runner/Themes.h"

class LevelBuilder;

class ThemeManager : public Component {
public:
    int themeNumber = 0;
    ColorGradient gradientFinalPattern;
    int lvNumForColor = 0;
    Ref<LevelBuilder> levelBuilder;
    std::vector<Themes> ListThemes{Themes{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
    // The colours given to the five shared materials (ground, walls, arrow, puck, end walls) and to
    // the character's trail; the materials take them once render data is attached to the scene.
    Themes appliedColors;
    glm::vec4 characterTrailColor{0, 0, 0, 1};

    void SetLevelColors();
    void AssignThemeToLevel(int num);
    void ApplyColorToMaterial();
    void ApplyColorToMaterialDecors(int num);
    void ChangeThemeNumber(int n) {
        themeNumber = n;
        ApplyColorToMaterial();
    }

private:
    void Apply(const Themes& t);
};
