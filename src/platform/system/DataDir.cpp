/*
 * Picks the data directory, creates it with its parents and remembers whether it can be written.
 * Init has to run before path, writable or File give useful answers, and before any save in that
 * directory, since it clears leftover temporary files there.
 */
#include "platform/system/DataDir.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/system/AtomicFile.h"

namespace {
std::string g_path;
bool g_writable = false;

bool MakeDirs(const std::string& path) {
    if (path.empty()) return false;
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        // Creates one level at a time: "/a/b" makes "/a", then "/a/b". Starting at pos + 1 passes
        // over a leading slash.
        pos = path.find('/', pos + 1);
        partial = path.substr(0, pos);
        if (partial.empty()) continue;
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    // EEXIST is also reported when a plain file has the name, so the end result is checked to be a
    // directory.
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
}  // namespace

std::string DataDir::DefaultPath() {
    // A variable that is set but empty counts as unset. With neither available the path is
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/slidestack";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/slidestack";
    return "slidestack-data";
}

void DataDir::Init(const std::string& overridePath) {
    g_path = overridePath.empty() ? DefaultPath() : overridePath;
    while (g_path.size() > 1 && g_path.back() == '/') g_path.pop_back();
    g_writable = MakeDirs(g_path) && ::access(g_path.c_str(), W_OK) == 0;
    if (g_writable) {
        if (const int n = atomic_file::RemoveLeftovers(g_path))
            Log::Info("Data directory: removed ", n, " unfinished temporary file(s) of an interrupted save");
    }
    if (!g_writable)
        Log::Error("Data directory '", g_path, "' cannot be created or written (", std::strerror(errno),
                   "): progress and settings will not be saved");
}

const std::string& DataDir::path() { return g_path; }
bool DataDir::writable() { return g_writable; }
std::string DataDir::File(const std::string& name) {
    if (!name.empty() && name.front() == '/') return g_path + name;
    return g_path + "/" + name;
}
