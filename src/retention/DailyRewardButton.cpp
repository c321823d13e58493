/*
 * Decides at start whether the badge shows: on a new day, or while the stored claimed flag is
 * anything but 1.
 */
#include "retention/DailyRewardButton.h"

#include "platform/core/SceneObject.h"
#include "platform/system/Settings.h"
#include "retention/DailyCalendar.h"

void DailyRewardButton::Start() {
    const daily::Day today = daily::Today(testDays, numberOfDays);
    todayDayOfTheYear = today.dayOfYear;
    lastDate = Settings::GetInt(daily::kLastDate);
    const bool show = daily::IsNewDay(today) || Settings::GetInt(daily::kDailyRewardClaimed) != 1;
    if (pastille) pastille->SetActive(show);
}
