#include "app/AppOptions.h"

#include <cstdlib>
#include <cstring>

const char* AppUsage() {
    return "usage: slidestack [options]\n"
           "  --headless          run without a window\n"
           "  --frames N          stop after N frames\n"
           "  --data-dir DIR      where saves and settings live (default $XDG_DATA_HOME/slidestack)\n"
           "  --seed N            seed of the random stream\n"
           "  --script FILE       timed swipes, taps and service answers\n"
           "  --screenshot PATH   write a PNG of the frame after the script's last step\n"
           "  --chinese           the Chinese edition of the screen texts\n"
           "  --service KEY=VALUE how a simulated service answers (see services.cfg)\n";
}

std::optional<AppOptions> ParseAppOptions(int argc, char** argv, std::string& error) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        auto number = [&](const char* name, long& out) {
            const char* v = value(name);
            if (!v) return false;
            char* end = nullptr;
            out = std::strtol(v, &end, 10);
            if (!*v || *end || out < 0) {
                error = std::string(name) + " needs a whole number, not '" + v + "'";
                return false;
            }
            return true;
        };
        if (!std::strcmp(a, "--headless")) {
            o.headless = true;
        } else if (!std::strcmp(a, "--frames")) {
            if (!number(a, o.frames)) return std::nullopt;
        } else if (!std::strcmp(a, "--seed")) {
            long s;
            if (!number(a, s)) return std::nullopt;
            o.seed = static_cast<uint64_t>(s);
            o.seeded = true;
        } else if (!std::strcmp(a, "--data-dir")) {
            const char* v = value(a);
            if (!v) return std::nullopt;
            o.dataDir = v;
        } else if (!std::strcmp(a, "--script")) {
            const char* v = value(a);
            if (!v) return std::nullopt;
            o.script = v;
        } else if (!std::strcmp(a, "--screenshot")) {
            const char* v = value(a);
            if (!v) return std::nullopt;
            o.screenshot = v;
        } else if (!std::strcmp(a, "--service")) {
            const char* v = value(a);
            if (!v) return std::nullopt;
            o.services.emplace_back(v);
        } else if (!std::strcmp(a, "--chinese")) {
            o.chinese = true;
        } else if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
            o.help = true;
        } else {
            error = std::string("unknown option '") + a + "'";
            return std::nullopt;
        }
    }
    return o;
}
