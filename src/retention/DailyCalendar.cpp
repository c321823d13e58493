/*
 * Turns the clock into a day and year pair, and compares that pair with the one stored at the last
 * claim.
 */
#include "retention/DailyCalendar.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/system/Clock.h"
#include "platform/system/Settings.h"

namespace daily {

Day Today(bool testDays, int32_t numberOfDays) {
    int64_t now = Clock::NowTicks();
    if (testDays) {
        // Kept within a century either way so a wild shift cannot leave the calendar's range.
        const int64_t shift = std::clamp<int64_t>(numberOfDays, -36500, 36500);
        // The shift is held in 64 bits so the product is not formed in 32, and the floor stops a
        // negative shift from going below tick 0.
        now = std::max<int64_t>(0, now + shift * Clock::kTicksPerDay);
    }
    const DateParts d = Clock::FromTicks(now);
    if (testDays) Log::Info("------ I add One Day to Today == ", d.dayOfYear);
    return {d.dayOfYear, d.year};
}

bool IsNewDay(const Day& today) {
    if (Settings::GetInt(kLastDate) != today.dayOfYear) return true;
    return Settings::HasKey(kLastDateYear) && Settings::GetInt(kLastDateYear) != today.year;
}

void StoreClaimDay(const Day& today) {
    // Both values are written together because IsNewDay checks each of them.
    Settings::SetInt(kLastDate, today.dayOfYear);
    Settings::SetInt(kLastDateYear, today.year);
}

}  // namespace daily
