#pragma once
// The home screen's layout, in one place: where each of its objects sits and what it says in both
// editions. Every builder that puts something on the home screen takes its spot from here, so two
// features cannot land on one spot without this table showing it.
#include <span>
#include <string_view>

#include <glm/glm.hpp>

namespace content {

struct HomeSpot {
    const char* name;
    glm::vec2 pos;          // centre, canvas units (1080 x 1920, origin bottom-left)
    glm::vec2 size;
    const char* words;      // worldwide words ("" for none)
    const char* chinese;    // the Chinese edition's words (nullptr: the same as worldwide)
    float fontSize;
    const char* takesTurnsWith;  // spots never shown at the same time as this one ("A" or "A,B")
};

// The spot of that name; an unknown name is a building fault, logged, and gets a spot off-screen.
const HomeSpot& Home(std::string_view name);
std::span<const HomeSpot> HomeSpots();
// Whether the two spots may share screen space: one of them takes turns with the other.
bool TakeTurns(const HomeSpot& a, const HomeSpot& b);

}  // namespace content

class Button;
class SceneObject;
class Text;
struct Color;

namespace content {

// A text on its spot, with both editions' words.
Text* HomeText(const char* name, SceneObject* canvas);
// A button on its spot, its caption ("Text") with both editions' words. A button built inside
// another spot's object names that spot, so it still lands on its own canvas spot.
Button* HomeButton(const char* name, SceneObject* parent, Color color, const char* insideSpot = nullptr);
// A popup drawn over the home screen: while it shows, the home screen's buttons take no taps.
void OverHomeScreen(SceneObject* popup);
// A home button that goes with the others once PLAY is tapped (the swipe tutorial takes the screen).
void HideWhenPlayIsTapped(SceneObject* button);
// A caption of a spot's words on an object of that spot (centred, the object's size).
Text* HomeCaption(const char* spot, const char* name, SceneObject* parent, bool chineseWords);

}  // namespace content
