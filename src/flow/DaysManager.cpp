/*
 * Shifts the game's date by whole days and writes the current date in words. The shift itself is
 * kept in Clock; the fields of DaysManager are a copy that Start takes after each scene load.
 * AddDays therefore changes the clock first and restarts second.
 */
#include "flow/DaysManager.h"

#include <string>

#include "flow/GameManager.h"
#include "platform/core/Log.h"
#include "platform/system/Clock.h"
#include "platform/ui/Text.h"

void DaysManager::Start() {
    numberOfDays = Clock::dayShift();
    testDays = numberOfDays != 0;
    todayDayOfTheYear = Clock::FromTicks(Clock::NowTicks()).dayOfYear;
    if (testDays) Log::Info("------ I add One Day to Today == ", todayDayOfTheYear);
}

// Moves add up: 1 and then 2 give a shift of 3, and -3 brings it back to 0.
void DaysManager::AddDays(int days) {
    Clock::SetDayShift(Clock::dayShift() + days);
    if (GameManager::instance) GameManager::instance->RestartGame();
}

std::string DateSelector::LongDate(int64_t ticks, bool chinese) {
    static const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    static const char* const kDaysChinese[] = {"日", "一", "二", "三", "四", "五", "六"};
    const DateParts p = Clock::FromTicks(ticks);
    if (chinese)
        return std::to_string(p.year) + "年" + std::to_string(p.month) + "月" + std::to_string(p.day) + "日 星期" +
               kDaysChinese[p.dayOfWeek];
    // The weekday indexes its table directly, with 0 for Sunday, but the month counts from 1: 12
    // reads kMonths[11], December.
    return std::string(kDays[p.dayOfWeek]) + ", " + kMonths[p.month - 1] + " " + std::to_string(p.day) + ", " +
           std::to_string(p.year);
}

void DateSelector::OnEnable() {
    if (dateText) dateText->text = LongDate(Clock::NowTicks(), chinese);
}
