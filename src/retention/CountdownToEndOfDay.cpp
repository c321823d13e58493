#include "retention/CountdownToEndOfDay.h"

#include <cstdio>

#include "platform/system/Clock.h"
#include "platform/ui/Text.h"

namespace {

int64_t NextMidnight(int64_t now) {
    return (now / Clock::kTicksPerDay + 1) * Clock::kTicksPerDay;
}

}  // namespace

void CountdownToEndOfDay::Start() {
    endOfDay = NextMidnight(Clock::NowTicks());
    UpdateTimer();
    InvokeRepeating("UpdateTimer", 1, 1, [this] { UpdateTimer(); });
}

void CountdownToEndOfDay::UpdateTimer() {
    const int64_t now = Clock::NowTicks();
    // Left open past midnight (or after the clock moved), the count goes on to the next midnight
    // rather than below zero.
    if (now >= endOfDay || endOfDay - now > Clock::kTicksPerDay) endOfDay = NextMidnight(now);
    if (countdownText) countdownText->text = Format(endOfDay - now);
}

std::string CountdownToEndOfDay::Format(int64_t ticks) {
    const int64_t seconds = ticks < 0 ? 0 : ticks / Clock::kTicksPerSecond;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return buf;
}
