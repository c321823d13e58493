/*
 * Reads the command line from left to right into an AppOptions whose defaults stand for options
 * not given. The first bad argument ends the parse with an error text and no options. A repeated
 * option overwrites its earlier value, except --service, which collects them all.
 */
#include "app/AppOptions.h"

#include <cstdlib>
#include <cstring>

#include "platform/core/WholeNumber.h"

// The autoplay options are listed here although ParseAppOptions does not know them: autoplay::Main
// takes them out of the arguments before it calls the parser.
const char* AppUsage() {
    return "usage: slidestack [options]\n"
           "  --headless          run without a window\n"
           "  --frames N          stop after N frames\n"
           "  --data-dir DIR      where saves and settings live (default $XDG_DATA_HOME/slidestack)\n"
           "  --seed N            seed of the random stream\n"
           "  --script FILE       timed swipes, taps and service answers\n"
           "  --screenshot PATH   write a PNG of the frame after the script's last step\n"
           "  --chinese           the Chinese edition of the screen texts\n"
           "  --service KEY=VALUE how a simulated service answers (see services.cfg)\n"
           "  --demo-scene N      add the presentation test scene with N primitives\n"
           "  --fps N             the window's frames a second (default: the display's with vsync, else 60;\n"
           "                      0: as fast as it can)\n"
           "  --stats             print frames a second, CPU time a frame and memory every few seconds\n"
           "  --autoplay N        with --headless: play N levels with the level checker's swipes, answering\n"
           "                      every screen of the road as a player who declines offers (in a\n"
           "                      temporary copy of the data directory)\n"
           "  --accept-offers     with --autoplay: watch each offered video once and take its reward\n"
           "  --decline-offer P   with --accept-offers: decline the offer whose control is at path P\n"
           "  --quality Q         high (shadows, multisampling; the default, but low on software OpenGL), medium (shadows) or low\n"
           "  --soak SECONDS      play that many game seconds with random input, stopping at the first fault\n";
}

std::optional<AppOptions> ParseAppOptions(int argc, char** argv, std::string& error) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        // Steps i onto the next argument, so the loop does not read it as an option. It is taken
        // whatever it looks like: "--script --stats" names a file called "--stats". At the end of
        // the line it sets the error and returns null.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        // The bounds are cast to unsigned, so lo and hi must not be negative. A missing value has
        // already set its own error, and out is written only on success.
        auto number = [&](const char* name, long& out, long lo, long hi) {
            const char* v = value(name);
            uint64_t n = 0;
            if (!v || !text::OptionNumber(name, v, static_cast<uint64_t>(lo), static_cast<uint64_t>(hi), n, error))
                return false;
            out = static_cast<long>(n);
            return true;
        };
        if (!std::strcmp(a, "--headless")) {
            o.headless = true;
        } else if (!std::strcmp(a, "--frames")) {
            // The range starts at 0, so the default of -1, run until closed, can be had only by
            // leaving the option out.
            if (!number(a, o.frames, 0, kMaxFrames)) return std::nullopt;
        } else if (!std::strcmp(a, "--seed")) {
            const char* v = value(a);
            // Parsed straight into the field instead of through number, because a long cannot hold
            // the upper half of the 64-bit seed range.
            if (!v || !text::OptionNumber(a, v, 0, UINT64_MAX, o.seed, error)) return std::nullopt;
            // Tells "--seed 0" apart from no seed at all, as both leave the value 0.
            o.seeded = true;
        } else if (!std::strcmp(a, "--data-dir")) {
            const char* v = value(a);
            if (!v) return std::nullopt;
            // An empty directory would mean the default one: the player's real saves.
            if (!*v) {
                error = "--data-dir needs a directory, not an empty name";
                return std::nullopt;
            }
            o.dataDir = v;
        } else if (!std::strcmp(a, "--script")) {
            const char* v = value(a);
            if (!v) return std::nullopt;
            // An empty name equals the field's default and would pass for no script given.
            if (!*v) {
                error = "--script needs a file, not an empty name";
                return std::nullopt;
            }
            o.script = v;
        } else if (!std::strcmp(a, "--screenshot")) {
            const char* v = value(a);
            if (!v) return std::nullopt;
            o.screenshot = v;
        } else if (!std::strcmp(a, "--service")) {
            const char* v = value(a);
            if (!v) return std::nullopt;
            // Kept whole and in order; the KEY=VALUE form is not checked here.
            o.services.emplace_back(v);
        } else if (!std::strcmp(a, "--demo-scene")) {
            if (!number(a, o.demoScene, 0, kMaxDemoScene)) return std::nullopt;
        } else if (!std::strcmp(a, "--fps")) {
            if (!number(a, o.fps, 0, kMaxFps)) return std::nullopt;
            // Tells "--fps 60" apart from the default, which is also 60.
            o.fpsGiven = true;
        } else if (!std::strcmp(a, "--stats")) {
            o.stats = true;
        } else if (!std::strcmp(a, "--quality")) {
            const char* v = value(a);
            if (!v) return std::nullopt;
            // Tells an explicit "--quality high" from the default High, which a window on software
            // OpenGL may lower.
            o.qualityGiven = true;
            if (!std::strcmp(v, "low")) {
                o.quality = AppOptions::Quality::Low;
            } else if (!std::strcmp(v, "medium")) {
                o.quality = AppOptions::Quality::Medium;
            } else if (!std::strcmp(v, "high")) {
                o.quality = AppOptions::Quality::High;
            } else {
                error = std::string("--quality is low, medium or high, not '") + v + "'";
                return std::nullopt;
            }
        } else if (!std::strcmp(a, "--chinese")) {
            o.chinese = true;
        } else if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
            // Parsing goes on after this, so a bad option later on the line still gives an error
            // instead of the help.
            o.help = true;
        } else {
            // Arguments without dashes end up here too, since the program takes no positional
            // ones.
            error = std::string("unknown option '") + a + "'";
            return std::nullopt;
        }
    }
    return o;
}
