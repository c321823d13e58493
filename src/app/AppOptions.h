#pragma once
// Command-line options of the `slidestack` program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    long frames = -1;  // < 0: run until closed
    std::string dataDir;
    uint64_t seed = 0;
    bool seeded = false;
    std::string script;
    std::string screenshot;
    bool chinese = false;
    std::vector<std::string> services;  // --service key=value, over services.cfg
    long demoScene = -1;                // --demo-scene N: the presentation test scene with N primitives
    long fps = 60;                      // the window's frame rate without vsync; 0: as fast as it can
    bool fpsGiven = false;              // --fps given: the window keeps to it instead of the display's rate
    bool stats = false;                 // --stats: print what the frames cost
    // --quality: high (shadows and multisampling), medium (shadows only) or low (neither).
    // Without --quality, a window on software OpenGL draws at low.
    enum class Quality { Low, Medium, High } quality = Quality::High;
    bool qualityGiven = false;
    bool help = false;
};

// The ranges number options are checked against.
constexpr long kMaxFrames = 2'000'000'000;
constexpr long kMaxDemoScene = 100'000;
constexpr long kMaxFps = 1000;

// Returns the options, or an error text for a bad command line.
std::optional<AppOptions> ParseAppOptions(int argc, char** argv, std::string& error);
const char* AppUsage();
