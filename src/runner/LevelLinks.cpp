#include "runner/LevelLinks.h"

#include "platform/core/Statics.h"

LevelLinks& LevelLinks::Get() {
    static LevelLinks links;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Statics::Register([] { links = LevelLinks{}; });
    }
    return links;
}
