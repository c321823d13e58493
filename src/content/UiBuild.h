#pragma once
// Building blocks of the scene's screens, in canvas units (1080 x 1920, origin bottom-left).
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Color.h"

class AState;
class Button;
class Image;
class Player;
class SceneObject;
class Text;

namespace content {

// A UI object anchored at its parent's bottom-left corner: its centre at `pos`, `size` across.
SceneObject* Ui(const std::string& name, SceneObject* parent, glm::vec2 pos, glm::vec2 size);
// An object over the whole of its parent, filled with `c` (a clear one draws nothing and takes no taps).
SceneObject* Cover(const std::string& name, SceneObject* parent, Color c = Color::clear());
// A box of colour `c` (a white one shows its sprite's own colours).
Image* Box(const std::string& name, SceneObject* parent, glm::vec2 pos, glm::vec2 size, Color c);
// A square icon showing `sprite` (empty: set later) in its own colours; taps go through it to
// whatever lies under it.
Image* Icon(const std::string& name, SceneObject* parent, const char* sprite, glm::vec2 pos, float side);
// A text, with the Chinese edition's words; `chinese` is nullptr for a text that reads the same in
// both editions (a number) or is written at run time (a toggle would overwrite it at its first frame).
Text* Label(const std::string& name, SceneObject* parent, const std::string& words, const char* chinese,
            glm::vec2 pos, float fontSize, glm::vec2 size);

// How a screen draws its buttons.
struct ButtonLook {
    Color color{0.2f, 0.6f, 1.0f};
    float fontSize = 54;  // the caption's
};
// A button: a box in the look's colour, its caption (see Caption) over the whole of it, with the
// Chinese edition's words as for a Label.
Button* MakeButton(const std::string& name, SceneObject* parent, const std::string& caption,
                   const char* chinese, glm::vec2 pos, glm::vec2 size, ButtonLook look = {});
// The caption of a button built with one (its "Text" child).
Text* Caption(Button* b);

// A screen's canvas over the whole window, drawn in `order` (higher over lower); one that takes no
// taps lets them through to the canvases under it.
SceneObject* CanvasRoot(const std::string& name, int order, bool takesTaps = true);
// A screen's canvas as above, taking taps, with a backdrop of colour `c` over the whole window: what
// lies under it does not show through (unless `c` lets it) and takes none of the taps.
SceneObject* BackdropCanvas(const std::string& name, int order, Color c);

// The edition switches of every screen sit on one object that is active from the start, so each
// text has its edition's words before its screen first shows.
SceneObject* EditionSwitches();
// The Chinese edition's words for a text; the worldwide words are the text as built.
Text* Words(Text* t, const char* chinese);

// Shows the screen of that state (through the scene's state controller, when there is one).
void SwitchTo(const char* state);
// Registers a screen's state built after the controller took its list (it registers the list it has
// when it is enabled).
void AddState(AState* s);

// The scene's character, for the screens built after it (it is not awake yet, so not yet
// `Player::active`); nullptr before it is built.
Player* ScenePlayer();

// A rewarded-video button stays disabled, dimmed by a cover over it, until a video is available.
void GuardRewardedButton(Button* b);

}  // namespace content
