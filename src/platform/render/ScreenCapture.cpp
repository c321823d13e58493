#include "platform/render/ScreenCapture.h"

#include <utility>

namespace {
std::optional<std::string> g_request;
}

void ScreenCapture::Request(std::string path) { g_request = std::move(path); }

bool ScreenCapture::pending() { return g_request.has_value(); }

std::optional<std::string> ScreenCapture::Take() {
    std::optional<std::string> r = std::move(g_request);
    g_request.reset();
    return r;
}
