/*
 * Checks how a level's colours are chosen and applied, and how the text form of themes is parsed.
 * The fixture builds a theme manager tied to a level builder and replaces its theme list. Tests
 * then swap the callbacks in the shared LevelLinks and call SetLevelColors by hand, reading the
 * result from materials, a trail or the log. The parser test needs no scene and works on a string.
 */
#include <gtest/gtest.h>

#include "harness/AppRun.h"
#include "platform/render/TrailRenderer.h"
#include "runner/LevelBuilder.h"
#include "runner/LevelLinks.h"
#include "runner/ThemeFile.h"
#include "runner/ThemeManager.h"

namespace {

class ThemeManagerTest : public AppRun {
protected:
    ThemeManager* themes = nullptr;
    LevelBuilder* builder = nullptr;
    void SetUp() override {
        AppRun::SetUp();
        LevelLinks::Get().sdkReady = [] { return false; };
        builder = world().CreateObject("B")->AddComponent<LevelBuilder>();
        themes = world().CreateObject("T")->AddComponent<ThemeManager>();
        themes->levelBuilder = builder;
        // Exactly five themes must remain, since the expected indices depend on the list's size.
        themes->ListThemes.clear();
        for (int i = 0; i < 5; ++i) {
            Themes t;
            // Red carries the index, so theme 2 shows up as 0.2 in the ground material.
            t.ground = Color(static_cast<float>(i) / 10, 0, 0, 1);
            themes->ListThemes.push_back(t);
        }
    }
};

TEST_F(ThemeManagerTest, ThemeByLevelNumberTimeAttackNumberAndZoo) {
    LevelLinks& links = LevelLinks::Get();
    links.currentLevel = [] { return 7; };
    themes->SetLevelColors();
    // Level 7 wraps over the five themes: 7 % 5 = 2.
    EXPECT_EQ(themes->themeNumber, 2);
    EXPECT_FLOAT_EQ(themes->groundMat->color.r, 0.2f);
    EXPECT_EQ(Material::Shared(ThemeManager::kGroundMaterial)->color, themes->groundMat->color);
    links.isTimeAttackMode = [] { return true; };
    links.timeAttackLevel = [] { return 3; };
    themes->SetLevelColors();
    EXPECT_EQ(themes->themeNumber, 3);
    // Time attack is still on with level 3 here, so getting 0 shows that the zoo type takes
    // precedence.
    builder->lvType = LevelBuilder::LevelType::Zoo;
    themes->SetLevelColors();
    EXPECT_EQ(themes->themeNumber, 0);
}

TEST_F(ThemeManagerTest, DecorationColourPatternsAlternateAndAnEmptyListChangesNothing) {
    LevelLinks& links = LevelLinks::Get();
    links.selectedDecor = [] { return 3; };
    Themes a, b;
    a.walls = Color::red();
    b.walls = Color::green();
    auto* trail = world().CreateObject("Trail")->AddComponent<TrailRenderer>();
    themes->characterTrail = trail;
    // The patterns are captured by value because the link outlives this statement and is called on
    // each SetLevelColors.
    links.decorColorPatterns = [a, b](int) { return std::vector<Themes>{a, b}; };
    for (int level : {4, 7}) {
        links.currentLevel = [level] { return level; };
        themes->SetLevelColors();
        // With two patterns the level's parity decides: 4 gives red, 7 gives green.
        EXPECT_EQ(trail->startColor, level % 2 ? b.walls : a.walls) << level;
        EXPECT_EQ(themes->wallsMat->color, trail->startColor);
    }
    links.decorColorPatterns = [](int) { return std::vector<Themes>{}; };
    themes->SetLevelColors();
    EXPECT_TRUE(log.Contains("decor 3 has no colour pattern"));
    themes->ListThemes.clear();
    links.selectedDecor = [] { return 0; };
    themes->SetLevelColors();
    // The level link still returns 7 from the loop's last pass.
    EXPECT_TRUE(log.Contains("no theme at index 7"));
}

TEST(ThemeFileTest, ReadsThemesAndGradientAndReportsBadLines) {
    ThemeFileData d = ThemeFile::Parse(
        "# c\ntheme: ground=#ff0000 walls=#00ff00 arrow=#0000ff puck=#ffffff endWalls=#00000080\n"
        "theme: ground=#ff0000\ntheme: ground=#zz0000 walls=#000000 arrow=#000000 puck=#000000 endWalls=#000000\n"
        "gradient: 0=#000000 1=#ffffff\nbonus: ChestRoom=#ff0000 CageRoom=red\n",
        "themes.txt");
    ASSERT_EQ(d.themes.size(), 1u);
    EXPECT_EQ(d.themes[0].walls, Color::green());
    // The eighth-digit pair is alpha: hex 80 is 128 of 255.
    EXPECT_NEAR(d.themes[0].endWalls.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(d.gradient.Evaluate(0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    ASSERT_EQ(d.errors.size(), 3u);
    EXPECT_NE(d.errors[0].find("themes.txt:3: a theme needs its five colours"), std::string::npos);
    EXPECT_NE(d.errors[1].find("themes.txt:4: bad colour"), std::string::npos);
    // Bonus entries are judged one by one: ChestRoom is kept although CageRoom on the same line
    // fails.
    EXPECT_NE(d.errors[2].find("themes.txt:6: bad bonus colour \"CageRoom=red\""), std::string::npos);
    // The bonus rooms' floors take their colours with the level's.
    ASSERT_EQ(d.bonus.bonusMat.size(), 1u);
    d.bonus.Apply();
    EXPECT_EQ(Material::Shared(ThemeFile::BonusMaterial("ChestRoom"))->color, Color::red());
}

}  // namespace
