/*
 * Keeps one pending request in file-level state; a second Request before Take replaces both path
 * and flag.
 */
#include "platform/render/ScreenCapture.h"

#include <utility>

namespace {
std::optional<std::string> g_request;
bool g_sceneOnly = false;
}

void ScreenCapture::Request(std::string path, bool sceneOnly) {
    g_request = std::move(path);
    g_sceneOnly = sceneOnly;
}

bool ScreenCapture::pending() { return g_request.has_value(); }

bool ScreenCapture::sceneOnly() { return g_request.has_value() && g_sceneOnly; }

std::optional<std::string> ScreenCapture::Take() {
    std::optional<std::string> r = std::move(g_request);
    // A moved-from optional still holds a value, so without this reset pending() would stay true.
    g_request.reset();
    g_sceneOnly = false;
    return r;
}
