/*
 * Reads theme text line by line, choosing by the first word between themes, a gradient and bonus
 * colours. Errors do not stop the parse: they are collected with source and line number, and the
 * good lines are still returned. A theme or gradient line with a bad entry is dropped whole, while
 * a bonus line loses only the bad entry.
 */
#include "runner/ThemeFile.h"

#include <charconv>
#include <cmath>

#include "platform/core/Text.h"
#include "platform/render/Material.h"
#include "runner/PatternFile.h"

bool ThemeFile::ParseColor(std::string_view s, Color& out) {
    if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
    // Alpha stays 1 when the text has only six digits.
    float v[4] = {0, 0, 0, 1};
    // Each pass reads two digits: "#FF8000" takes three passes and gives 1, about 0.502, 0 and
    // alpha 1.
    for (size_t k = 0; k * 2 + 1 < s.size(); ++k) {
        unsigned byte = 0;
        auto r = std::from_chars(s.data() + 1 + k * 2, s.data() + 3 + k * 2, byte, 16);
        // The end check catches a pair such as "1G", where from_chars stops after one digit
        // without an error.
        if (r.ec != std::errc() || r.ptr != s.data() + 3 + k * 2) return false;
        v[k] = static_cast<float>(byte) / 255.0f;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

ThemeFileData ThemeFile::Parse(std::string_view text, const std::string& source) {
    ThemeFileData d;
    const auto lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto words = text::Words(lines[i]);
        // Only a leading '#' marks a comment, so colours later in a line are unaffected.
        if (words.empty() || words[0].front() == '#') continue;
        auto err = [&](const auto&... parts) { d.errors.push_back(text::Concat(source, ":", i + 1, ": ", parts...)); };
        if (words[0] == "theme:") {
            Themes t;
            int seen = 0;
            bool bad = false;
            for (size_t w = 1; w < words.size(); ++w) {
                // Without '=' the key is the whole word, and the npos test below rejects it before
                // the value is cut out.
                const size_t eq = words[w].find('=');
                const std::string_view key = words[w].substr(0, eq);
                Color c;
                // A bad word does not end the loop, so one pass reports every bad colour of the
                // line.
                if (eq == std::string_view::npos || !ParseColor(words[w].substr(eq + 1), c)) {
                    err("bad colour \"", words[w], "\"");
                    bad = true;
                    continue;
                }
                Color* slot = key == "ground" ? &t.ground : key == "walls" ? &t.walls : key == "arrow" ? &t.arrow
                                 : key == "puck" ? &t.puck : key == "endWalls" ? &t.endWalls : nullptr;
                if (!slot) {
                    err("unknown colour \"", key, "\"");
                    bad = true;
                    continue;
                }
                *slot = c;
                ++seen;
            }
            // The count is checked only on a line without errors, so a bad colour does not bring a
            // second message.
            if (!bad && seen != 5) err("a theme needs its five colours");
            else if (!bad) d.themes.push_back(t);
        } else if (words[0] == "gradient:") {
            Gradient g;
            bool bad = false;
            for (size_t w = 1; w < words.size(); ++w) {
                const size_t eq = words[w].find('=');
                float time = 0;
                Color c;
                const std::string_view ts = words[w].substr(0, eq);
                auto r = std::from_chars(ts.data(), ts.data() + ts.size(), time);
                // Times must be whole numbers or fractions within 0..1 and must not fall; the
                // negated range test also rejects NaN. Equal times pass: 0, 0.5, 0.5, 1 is
                // accepted, but 0.5 then 0.4 is not.
                if (eq == std::string_view::npos || r.ec != std::errc() || r.ptr != ts.data() + ts.size() ||
                    !(time >= 0 && time <= 1) || (!g.keys.empty() && time < g.keys.back().time) ||
                    !ParseColor(words[w].substr(eq + 1), c)) {
                    err("bad gradient key \"", words[w], "\"");
                    bad = true;
                    // Stops at the first bad key, as later times are judged against the one
                    // before.
                    break;
                }
                g.keys.push_back({time, c});
            }
            // A later good gradient line replaces an earlier one; a bad line leaves it standing.
            if (!bad) d.gradient = g;
        } else if (words[0] == "bonus:") {
            for (size_t w = 1; w < words.size(); ++w) {
                const size_t eq = words[w].find('=');
                Color c;
                // The eq == 0 test refuses an entry with no name, since the name selects the
                // material.
                if (eq == std::string_view::npos || eq == 0 || !ParseColor(words[w].substr(eq + 1), c)) {
                    err("bad bonus colour \"", words[w], "\"");
                    continue;
                }
                // Both lists grow together, so one index gives a colour and its material.
                d.bonus.bonusColor.push_back(c);
                d.bonus.bonusMat.push_back(Material::Shared(BonusMaterial(words[w].substr(0, eq))));
            }
        } else {
            err("expected \"theme:\", \"gradient:\" or \"bonus:\"");
        }
    }
    return d;
}
