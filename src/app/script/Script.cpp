/*
 * Reads a play script into timed steps and later carries them out against the running game.
 * Parsing is strict: a line is split word by word, and the first bad one ends it with a message
 * and its line number, so no partial list comes out. The runner then walks the list in order with
 * one index, feeding input, taps through the front end's callback, service answers and app state
 * changes. It relies on the times never going back, which parsing checks, because it stops looking
 * at the first step that is not due yet.
 */
#include "app/script/Script.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Application.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/services/ServiceSim.h"
#include "platform/services/Services.h"
#include "platform/ui/TapCheck.h"
#include "app/script/ServiceAnswers.h"

namespace {

// Carriage returns count as space at both ends, so a script saved with Windows line ends parses
// the same.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits off the first word.
std::string_view Word(std::string_view& s) {
    s = Trim(s);
    size_t end = 0;
    while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
    const std::string_view w = s.substr(0, end);
    s = Trim(s.substr(end));
    return w;
}

// Succeeds only when the whole word is one finite number: 1.5 passes, while 1.5s, nan and inf
// fail. A failed word can still overwrite out, so use it only after true.
bool Number(std::string_view w, double& out) {
    if (w.empty() || w.size() > 32) return false;
    const std::string text(w);
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return *end == '\0' && std::isfinite(out);
}

std::optional<SwipeDirection> Direction(std::string_view w) {
    if (w == "left") return SwipeDirection::Left;
    if (w == "right") return SwipeDirection::Right;
    if (w == "up") return SwipeDirection::Up;
    if (w == "down") return SwipeDirection::Down;
    return std::nullopt;
}

std::optional<Key> KeyNamed(std::string_view w) {
    if (w == "left") return Key::Left;
    if (w == "right") return Key::Right;
    if (w == "up") return Key::Up;
    if (w == "down") return Key::Down;
    if (w == "r") return Key::R;
#if SLIDESTACK_DEBUG_KEYS
    if (w == "c") return Key::C;
    if (w == "x") return Key::X;
    if (w == "p") return Key::P;
    if (w == "s") return Key::S;
    if (w == "space") return Key::Space;
#endif
    return std::nullopt;
}

// One answer word for a verb: "ad close", "purchase confirm".
struct Answer {
    std::string_view verb, word;
    ScriptStep::Kind kind;
};
// A new answer needs a row here, a kind, and a case in ScriptRunner::Run; without the case the
// step would count as done while doing nothing.
constexpr Answer kAnswers[] = {
    {"ad", "close", ScriptStep::Kind::AdClose},
    {"ad", "reward", ScriptStep::Kind::AdReward},
    {"purchase", "confirm", ScriptStep::Kind::PurchaseConfirm},
    {"purchase", "cancel", ScriptStep::Kind::PurchaseCancel},
    {"restore", "success", ScriptStep::Kind::RestoreSuccess},
    {"restore", "fail", ScriptStep::Kind::RestoreFail},
    {"sdk", "ready", ScriptStep::Kind::SdkReady},
    {"focus", "lost", ScriptStep::Kind::FocusLost},
    {"focus", "gained", ScriptStep::Kind::FocusGained},
    {"pause", "on", ScriptStep::Kind::PauseOn},
    {"pause", "off", ScriptStep::Kind::PauseOff},
};

// Parses one step line; an empty string means it is good.
std::string ParseLine(std::string_view rest, ScriptStep& step) {
    double t = 0;
    const std::string_view timeWord = Word(rest);
    if (!Number(timeWord, t)) return "'" + std::string(timeWord) + "' is not a time in seconds";
    if (t < 0) return "the time is negative";
    step.time = t;
    const std::string_view verb = Word(rest);
    if (verb.empty()) return "a step needs a verb after its time";
    if (verb == "swipe" || verb == "key") {
        const std::string_view w = Word(rest);
        if (w.empty()) return std::string(verb) + " needs a direction";
        if (!rest.empty()) return "unexpected '" + std::string(rest) + "' after " + std::string(verb);
        if (verb == "swipe") {
            const auto d = Direction(w);
            if (!d) return "'" + std::string(w) + "' is not a direction (left, right, up, down)";
            step.kind = ScriptStep::Kind::Swipe;
            step.direction = *d;
        } else {
            const auto k = KeyNamed(w);
            if (!k) return "'" + std::string(w) + "' is not a key";
            step.kind = ScriptStep::Kind::Key;
            step.key = *k;
        }
        return {};
    }
    if (verb == "tap") {
        if (rest.empty()) return "tap needs an object path or a point";
        // A copy is split, because rest must stay whole for the path when the words turn out not
        // to be a point.
        std::string_view pointText = rest;
        double x = 0, y = 0;
        const std::string_view a = Word(pointText), b = Word(pointText);
        // Two numbers and nothing else make a point: 540 960 is one, while 540 alone, or a name
        // with a space such as Menu/Play Button, is taken as a path.
        if (pointText.empty() && Number(a, x) && Number(b, y)) {
            step.kind = ScriptStep::Kind::TapPoint;
            step.point = {static_cast<float>(x), static_cast<float>(y)};
        } else {
            step.kind = ScriptStep::Kind::TapPath;
            step.path = std::string(rest);
        }
        return {};
    }
    if (verb == "wait") {
        if (!rest.empty()) return "unexpected '" + std::string(rest) + "' after wait";
        step.kind = ScriptStep::Kind::Wait;
        return {};
    }
    // Remembers whether the verb matched some row, so that a wrong word after a known verb gets a
    // different message from an unknown verb.
    bool knownVerb = false;
    const std::string_view w = Word(rest);
    for (const Answer& ans : kAnswers) {
        if (ans.verb != verb) continue;
        knownVerb = true;
        if (ans.word == w) {
            if (!rest.empty()) return "unexpected '" + std::string(rest) + "' after " + std::string(w);
            step.kind = ans.kind;
            return {};
        }
    }
    if (knownVerb) return "'" + std::string(w) + "' is not an answer of " + std::string(verb);
    return "unknown step '" + std::string(verb) + "'";
}

}  // namespace

std::optional<std::vector<ScriptStep>> ParseScript(std::string_view text, ScriptError& error) {
    std::vector<ScriptStep> steps;
    int lineNo = 0;
    // The second condition gives an empty text one pass. It yields an empty list, which is a valid
    // script and not the same as nothing.
    while (!text.empty() || lineNo == 0) {
        ++lineNo;
        const size_t nl = text.find('\n');
        const std::string_view line = Trim(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        // Skipped lines have already been counted, so the numbers in messages match the file.
        if (line.empty() || line.front() == '#') continue;
        ScriptStep step;
        step.line = lineNo;
        std::string why = ParseLine(line, step);
        // Equal times are allowed and keep their file order. Only a line that parsed is compared,
        // as a failed one may have no time yet.
        if (why.empty() && !steps.empty() && step.time < steps.back().time)
            why = "the time goes back (the line before is at " + std::to_string(steps.back().time) + " s)";
        if (!why.empty()) {
            error = {lineNo, why};
            return std::nullopt;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

std::optional<std::vector<ScriptStep>> LoadScript(const std::string& path, ScriptError& error) {
    // A directory opens as an empty stream on some systems: it would run as an empty script.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = {0, "'" + path + "' is a directory, not a script"};
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = {0, "cannot read '" + path + "'"};
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScript(text.str(), error);
}

// Runs all the steps already due in one call, so a long frame catches up: at 2.1 s, steps at 1.5,
// 2.0 and 2.0 run together. On failure next_ stays on the failing step, and another call would try
// it again.
bool ScriptRunner::RunDue(double elapsed, ScriptError& error) {
    // The small tolerance keeps a tiny rounding error in the elapsed time from pushing a step to
    // the next frame.
    while (next_ < steps_.size() && steps_[next_].time <= elapsed + 1e-9) {
        if (!Run(steps_[next_], error)) return false;
        ++next_;
    }
    return true;
}

bool ScriptRunner::Run(const ScriptStep& s, ScriptError& error) {
    // Returns false so that it can follow || below: the error is set only when the answer was not
    // taken.
    auto fail = [&](std::string why) {
        error = {s.line, std::move(why)};
        return false;
    };
    switch (s.kind) {
        case ScriptStep::Kind::Swipe: {
            // The drag starts at the canvas centre and covers 400 units with y upward, so left
            // ends at (140, 960) and up at (540, 1360).
            const glm::vec2 from(540, 960);
            glm::vec2 d(0);
            if (s.direction == SwipeDirection::Left) d = {-1, 0};
            if (s.direction == SwipeDirection::Right) d = {1, 0};
            if (s.direction == SwipeDirection::Up) d = {0, 1};
            if (s.direction == SwipeDirection::Down) d = {0, -1};
            Input::FeedDrag(from, from + d * 400.0f);
            return true;
        }
        case ScriptStep::Kind::TapPath: {
            SceneObject* obj = World::Get().Find(s.path);
            if (!obj) return fail("no active object at '" + s.path + "'");
            // The callback is optional, and calling an empty std::function would throw.
            if (covered_) {
                if (std::string cover = covered_(); !cover.empty())
                    return fail("tap on '" + s.path + "' taken by " + cover + ", which covers it");
            }
            const TapAim aim = AimAt(*obj);
            if (!aim.problem.empty()) return fail(aim.problem);
            tap_(aim.point);
            return true;
        }
        // A raw point skips the cover and aim checks above, so it may land on anything or on
        // nothing.
        case ScriptStep::Kind::TapPoint: tap_(s.point); return true;
        case ScriptStep::Kind::Key:
            // Press and release are fed in the same call, so no frame passes between them.
            Input::FeedKey(s.key, true);
            Input::FeedKey(s.key, false);
            return true;
        case ScriptStep::Kind::AdClose:
            return answers::CloseAd() || fail("no ad is on screen");
        case ScriptStep::Kind::AdReward:
            return answers::RewardAd() || fail("no rewarded video is on screen");
        case ScriptStep::Kind::PurchaseConfirm:
        case ScriptStep::Kind::PurchaseCancel:
            return answers::Purchase(s.kind == ScriptStep::Kind::PurchaseConfirm) ||
                   fail("no purchase is waiting");
        case ScriptStep::Kind::RestoreSuccess:
        case ScriptStep::Kind::RestoreFail:
            return answers::Restore(s.kind == ScriptStep::Kind::RestoreSuccess) ||
                   fail("no restore is waiting");
        case ScriptStep::Kind::SdkReady: Services::sim().sdk.BecomeReadyNow(); return true;
        case ScriptStep::Kind::FocusLost:
        case ScriptStep::Kind::FocusGained:
            Application::SetFocus(s.kind == ScriptStep::Kind::FocusGained);
            return true;
        case ScriptStep::Kind::PauseOn:
        case ScriptStep::Kind::PauseOff:
            Application::SetPause(s.kind == ScriptStep::Kind::PauseOn);
            return true;
        // Only its time matters: finished() stays false until then.
        case ScriptStep::Kind::Wait: return true;
    }
    return true;
}
