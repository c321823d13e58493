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
    bool help = false;
};

// Returns the options, or an error text for a bad command line.
std::optional<AppOptions> ParseAppOptions(int argc, char** argv, std::string& error);
const char* AppUsage();
