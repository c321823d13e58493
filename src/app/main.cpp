// slidestack: the game. Opens a window by default; --headless runs the same loop with no display.
#include <cstdio>
#include <ctime>

#include "app/AppOptions.h"
#include "content/Content.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/system/DataDir.h"
#include "platform/system/Random.h"
#include "platform/system/Settings.h"

namespace {

void Boot(const AppOptions& o) {
    DataDir::Init(o.dataDir);
    if (DataDir::writable()) {
        Settings::Init(DataDir::File("settings.txt"));
    } else {
        Settings::InitInMemory();
    }
    Services::SetOptions(o.services);
    Random::InitState(o.seeded ? o.seed : static_cast<uint64_t>(std::time(nullptr)));
    content::RegisterScenes();
    World::Get().LoadSceneNow(content::kGameScene);
}

int RunHeadless(const AppOptions& o) {
    const float dt = 1.0f / 60.0f;
    for (long f = 0; o.frames < 0 || f < o.frames; ++f) World::Get().Frame(dt);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = ParseAppOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "slidestack: %s\n%s", error.c_str(), AppUsage());
        return 2;
    }
    if (options->help) {
        std::fputs(AppUsage(), stdout);
        return 0;
    }
    Boot(*options);
    if (!options->headless) Log::Warning("This build has no window front end yet: running headless");
    return RunHeadless(*options);
}
