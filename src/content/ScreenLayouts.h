#pragma once
// The layouts of the settings screen, the run's HUD, the victory screen and the prize wheel, each in
// one place as the home screen's (HomeLayout.h): where each object sits and what it says in both
// editions. Their builders take every spot from here.
#include <span>
#include <string_view>

#include "content/HomeLayout.h"

namespace content {

struct ScreenLayout {
    const char* screen;
    std::span<const HomeSpot> spots;
};

const ScreenLayout& SettingsLayout();
const ScreenLayout& HudLayout();
// The run's end offer of more pucks, over the HUD.
const ScreenLayout& RunEndOfferLayout();
const ScreenLayout& VictoryLayout();
// The victory's mini game panel, in the panel's own units (its bottom-left corner is the origin).
const ScreenLayout& VictoryMiniGameLayout();
// The wheel screen: its panel (the title, the wheel, spin and close) and the prize panel over it.
// The prize panel's spots are in the panel's own units (its bottom-left corner is the origin).
const ScreenLayout& WheelLayout();
const ScreenLayout& WheelPrizeLayout();

// The spot of that name; an unknown name is a building fault, logged, and gets a spot off-screen.
const HomeSpot& Spot(const ScreenLayout& layout, std::string_view name);

// A text, a button (its caption in the spot's font) or a bare object on its spot of a layout, named
// as the spot, with both editions' words.
Text* SpotLabel(const ScreenLayout& layout, const char* name, SceneObject* parent);
Button* SpotButton(const ScreenLayout& layout, const char* name, SceneObject* parent, Color c);
SceneObject* SpotObject(const ScreenLayout& layout, const char* name, SceneObject* parent);

}  // namespace content
