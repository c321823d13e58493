#pragma once
// The login calendar's stored settings and its notion of "today". A claim stores the day of the
// year and the year beside it: the day alone would take the same date a year later for the same day.
#include <cstdint>
#include <string>

namespace daily {

inline const std::string kDayPrefix = "Day_";
inline const std::string kLastDate = "LastDate";
inline const std::string kLastDateYear = "LastDateYear";
inline const std::string kDailyRewardClaimed = "DailyRewardClaimed";

struct Day {
    int32_t dayOfYear = 0;
    int32_t year = 0;
};

// The local date, moved by `numberOfDays` when `testDays` is set (a developer's shift).
Day Today(bool testDays, int32_t numberOfDays);
// Whether `today` is a later calendar day than the last claim, by the stored settings. A claim
// stored before the year was kept is compared by the day of the year alone.
bool IsNewDay(const Day& today);
void StoreClaimDay(const Day& today);

}  // namespace daily
