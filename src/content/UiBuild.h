#pragma once
// Building blocks of the scene's screens, in canvas units (1080 x 1920, origin bottom-left).
#include <string>

#include <glm/glm.hpp>

class Button;
class Player;
class SceneObject;
class Text;

namespace content {

// A UI object anchored at its parent's bottom-left corner: its centre at `pos`, `size` across.
SceneObject* Ui(const std::string& name, SceneObject* parent, glm::vec2 pos, glm::vec2 size);
// A screen's canvas over the whole window, drawn in `order` (higher over lower); one that takes no
// taps lets them through to the canvases under it.
SceneObject* CanvasRoot(const std::string& name, int order, bool takesTaps = true);
// The caption of a button built with one (its "Text" child).
Text* Caption(Button* b);

// The edition switches of every screen sit on one object that is active from the start, so each
// text has its edition's words before its screen first shows.
SceneObject* EditionSwitches();
// The Chinese edition's words for a text; the worldwide words are the text as built.
Text* Words(Text* t, const char* chinese);

// The scene's character, for the screens built after it (it is not awake yet, so not yet
// `Player::active`); nullptr before it is built.
Player* ScenePlayer();

// A rewarded-video button stays disabled, dimmed by a cover over it, until a video is available.
void GuardRewardedButton(Button* b);

}  // namespace content
