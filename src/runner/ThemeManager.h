#pragma once
// ThemeManager: colours a level once it is built, from the themes chosen by level number or from
// the selected decoration's colour patterns; also holds the final line's colour gradient.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include <memory>

#include "platform/render/Gradient.h"
#include "platform/render/Material.h"
#include "runner/FinalPatternColors.h"
#include "runner/Themes.h"
#include "platform/core/Links.h"

class LevelBuilder;
class TrailRenderer;

class ThemeManager : public Component {
public:
    // The enabled manager of the scene: placers ask for it as each pattern starts, and walking
    // the scene for it would cost more as the level grows.
    static inline Ref<ThemeManager> active;
    void OnEnable() override { active = this; }
    void OnDisable() override {
        if (active.get() == this) active = nullptr;
    }

    int themeNumber = 0;
    Gradient gradientFinalPattern;
    int lvNumForColor = 0;
    Ref<LevelBuilder> levelBuilder;
    std::vector<Themes> ListThemes{Themes{Color::clear(), Color::clear(), Color::clear(), Color::clear(), Color::clear()}};
    // The five materials every tile of a kind shares, and the character's trail.
    static constexpr const char* kGroundMaterial = "Level_Ground";
    static constexpr const char* kWallsMaterial = "Level_Walls";
    static constexpr const char* kArrowMaterial = "Level_Arrow";
    static constexpr const char* kPuckMaterial = "Level_Puck";
    static constexpr const char* kEndWallsMaterial = "Level_EndWalls";
    std::shared_ptr<Material> groundMat = Material::Shared(kGroundMaterial);
    std::shared_ptr<Material> wallsMat = Material::Shared(kWallsMaterial);
    std::shared_ptr<Material> arrowMat = Material::Shared(kArrowMaterial);
    std::shared_ptr<Material> puckMat = Material::Shared(kPuckMaterial);
    std::shared_ptr<Material> endWallsMat = Material::Shared(kEndWallsMaterial);
    Ref<TrailRenderer> characterTrail;
    // The bonus rooms' own colours, applied with the level's colours.
    FinalPatternColors finalPatternTheme;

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
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("levelBuilder", levelBuilder);
        l.Required("characterTrail", characterTrail);
    }
};
