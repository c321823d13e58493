/*
 * Converts between calendar dates, ticks and text, and supplies the current local time. The time
 * comes from the system or from a fixed value, and NowTicks adds the day shift on top of either,
 * so the two can be changed independently. Both conversions count days in 400-year eras with years
 * that begin in March, which puts the leap day at the end of a year. These settings are plain
 * shared state without locking.
 */
#include "platform/system/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/core/Statics.h"

namespace {
bool g_fixed = false;
int64_t g_ticks = 0;
// The tester's day shift lasts the app's run, across scene loads; a fresh run starts on today.
Static<int> g_dayShift{0};

int64_t ShiftTicks() { return static_cast<int64_t>(g_dayShift) * Clock::kTicksPerDay; }

// Days from 0001-01-01 to year-month-day in the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as months of the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Month lengths from March on repeat every 5 months, 153 days. For 1 May the month index is 2,
    // and (153 * 2 + 2) / 5 = 61, the days of March and April.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // days since 0000-03-01, shifted below
}
// Works out to 0: 1 January of year 1 becomes year 0, day 306, and the 306 is taken off again.
const int64_t kEpochDays = DaysFromCivil(1, 1, 1);

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
}  // namespace

int64_t Clock::ToTicks(int year, int month, int day, int hour, int minute, int second) {
    // Nothing is range-checked: an hour of 24 simply runs into the next day. ParseDateText checks
    // its fields before calling.
    const int64_t days = DaysFromCivil(year, month, day) - kEpochDays;
    return (days * 86400 + hour * 3600 + minute * 60 + second) * kTicksPerSecond;
}

DateParts Clock::FromTicks(int64_t ticks) {
    int64_t secs = ticks / kTicksPerSecond;
    int64_t days = secs / 86400;
    int64_t rem = secs % 86400;
    // Civil from days (inverse of DaysFromCivil).
    int64_t z = days + kEpochDays + 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days so that dividing by 365 gives the year of the era. Tick 0 has doe
    // 306, so yoe is 0, doy 306 and mp 10, which lead to day 1, month 1 and, after the January
    // correction, year 1.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y += m <= 2;
    DateParts p{};
    p.year = static_cast<int>(y);
    p.month = m;
    p.day = d;
    p.hour = static_cast<int>(rem / 3600);
    p.minute = static_cast<int>(rem % 3600 / 60);
    p.second = static_cast<int>(rem % 60);
    static const int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // The table is for common years. 1 March 2024 gives 59 + 1 + 1 = 61.
    p.dayOfYear = before[m - 1] + d + (m > 2 && IsLeap(p.year) ? 1 : 0);
    p.dayOfWeek = static_cast<int>((days + 1) % 7);  // 0001-01-01 was a Monday
    return p;
}

int64_t Clock::NowTicks() { return DeviceTicks() + ShiftTicks(); }

int64_t Clock::DeviceTicks() {
    if (g_fixed) return g_ticks;
    using namespace std::chrono;
    const auto now = system_clock::now();
    const int64_t us = duration_cast<microseconds>(now.time_since_epoch()).count();
    std::time_t t = static_cast<std::time_t>(us / 1'000'000);
    std::tm local{};
    localtime_r(&t, &local);
    const int64_t unixEpoch = ToTicks(1970, 1, 1);
    // The offset is the one in force at this very instant, so daylight saving is included. One
    // microsecond is 10 ticks; two hours east of UTC adds 72,000,000,000.
    return unixEpoch + (us + static_cast<int64_t>(local.tm_gmtoff) * 1'000'000) * 10;
}

void Clock::SetFixed(int64_t ticks) {
    g_fixed = true;
    g_ticks = ticks;
}

void Clock::Advance(double seconds) {
    // A running clock is first frozen at the device time, without the day shift, which NowTicks
    // would otherwise add twice.
    if (!g_fixed) SetFixed(DeviceTicks());
    g_ticks += static_cast<int64_t>(seconds * kTicksPerSecond);
}

// The day shift stays in force.
void Clock::UseSystem() { g_fixed = false; }

void Clock::SetDayShift(int days) { g_dayShift = days; }

int Clock::dayShift() { return g_dayShift; }

// Fractions of a second are dropped, so parsing the text gives the ticks rounded down to a whole
// second.
std::string Clock::DateText(int64_t ticks) {
    const DateParts p = FromTicks(ticks);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", p.month, p.day, p.year, p.hour, p.minute,
                  p.second);
    return buf;
}

std::optional<int64_t> Clock::ParseDateText(const std::string& text) {
    int mo, d, y, h, mi, s;
    char tail;
    // tail catches trailing text: a seventh conversion means something follows the seconds, and
    // the text is refused.
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &mo, &d, &y, &h, &mi, &s, &tail) != 6)
        return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || y < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return std::nullopt;
    static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The table allows 29 days in February, so 02/29/2023 is stopped by the leap test and 04/31 by
    // the table.
    if (d > days[mo - 1] || (mo == 2 && d == 29 && !IsLeap(y))) return std::nullopt;
    return ToTicks(y, mo, d, h, mi, s);
}
