#pragma once
// Scripted play: one step per line, "<seconds> <verb> <arguments>", run at the first frame that
// starts at or after its time. Blank lines and lines starting with '#' are skipped.
//
//   1.5 swipe left|right|up|down     a drag across the middle of the screen
//   2.0 tap Canvas/Menu/PlayButton   a tap on the middle of that object's rectangle, which must reach
//                                    its button (nothing covering it)
//   2.0 tap 540 960                  a tap at a canvas point (1080 x 1920 units, origin bottom-left)
//   2.5 key left|right|up|down|r     a key pressed and released
//   3.0 ad close | ad reward         close the ad on screen (after granting a rewarded video's reward)
//   3.0 purchase confirm | cancel    answer the purchase waiting
//   3.0 restore success | fail       answer the restore waiting
//   3.0 sdk ready                    the publisher SDK becomes ready now
//   3.0 focus lost | gained          the window loses or regains the focus
//   3.0 pause on | off               the window is minimised or restored
//   4.0 wait                         nothing; the run goes on until this time
//
// Times never go back. The run ends at the frame after the last step.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/Key.h"

struct ScriptStep {
    enum class Kind { Swipe, TapPath, TapPoint, Key, AdClose, AdReward, PurchaseConfirm, PurchaseCancel,
                      RestoreSuccess, RestoreFail, SdkReady, FocusLost, FocusGained, PauseOn, PauseOff,
                      Wait };
    double time = 0;
    int line = 0;
    Kind kind = Kind::Wait;
    SwipeDirection direction = SwipeDirection::None;
    Key key = Key::Count;
    std::string path;
    glm::vec2 point{0};
};

struct ScriptError {
    int line = 0;
    std::string message;
    std::string text() const { return "line " + std::to_string(line) + ": " + message; }
};

// The steps of a script's text, or nothing with the first bad line in `error`.
std::optional<std::vector<ScriptStep>> ParseScript(std::string_view text, ScriptError& error);
// Reads and parses a file; a file that cannot be read is reported as line 0.
std::optional<std::vector<ScriptStep>> LoadScript(const std::string& path, ScriptError& error);

// Plays parsed steps against the running game. Pointer taps go through `tap` so that the front end
// can route them (an overlay on screen takes them first). A tap on an object lands on the centre of
// its rectangle and stops the run, naming the object that would take it, when something covers the
// object's widget or the widget is not interactable; `covered` names what of the front end's own
// covers the whole screen now (empty when nothing does).
class ScriptRunner {
public:
    using TapFn = std::function<void(const glm::vec2& canvasPoint)>;
    using CoverFn = std::function<std::string()>;
    ScriptRunner(std::vector<ScriptStep> steps, TapFn tap, CoverFn covered = {})
        : steps_(std::move(steps)), tap_(std::move(tap)), covered_(std::move(covered)) {}

    // Runs the steps due at `elapsed` seconds; false when a step cannot run (the error says which).
    bool RunDue(double elapsed, ScriptError& error);
    bool finished() const { return next_ >= steps_.size(); }

private:
    bool Run(const ScriptStep& s, ScriptError& error);
    std::vector<ScriptStep> steps_;
    size_t next_ = 0;
    TapFn tap_;
    CoverFn covered_;
};
