#include "platform/core/Statics.h"

#include <vector>

namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

void Statics::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void Statics::ResetAll() {
    for (auto& r : Resets()) r();
}
