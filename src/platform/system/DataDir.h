#pragma once
// The persistent data directory: --data-dir, else $XDG_DATA_HOME/slidestack, else
// ~/.local/share/slidestack. When it cannot be created or written the game runs without persistence.
#include <string>

class DataDir {
public:
    // Chooses and prepares the directory; logs one clear error when it is unusable.
    static void Init(const std::string& overridePath = {});
    static const std::string& path();
    static bool writable();
    // path() + name, where the game's own names start with '/' ("/data1113.dat").
    static std::string File(const std::string& name);
    static std::string DefaultPath();
};
