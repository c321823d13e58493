/*
 * Runs a button's cooldown from a saved press stamp. Start restores the stamp and sets the
 * button's state, Update counts down while the button is disabled, and TimeRollClick records and
 * saves a new press. The time left comes from TimerTreasure::SecondsLeft.
 */
#include "retention/TimeRoll.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/system/Clock.h"
#include "platform/system/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "retention/TimerTreasure.h"

void TimeRoll::Start() {
    rollerButton = gameObject()->GetComponent<Button>();
    rollerTimerText = gameObject()->GetComponentInChildren<Text>(true);
    const std::string s = Settings::GetString(kLastRollerClick, "0");
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), lastRollClick);
    // For "12x" from_chars reports no error and stores 12, so the end pointer must be tested too
    // and the value put back to 0.
    if (ec != std::errc() || end != s.data() + s.size()) {
        Log::Warning("lastRollerClick is not a time stamp, read as 0: ", s);
        lastRollClick = 0;
    }
    if (rollerButton) rollerButton->interactable = IsReady();
}

bool TimeRoll::IsReady() {
    // Exactly zero seconds left still counts as waiting.
    if (TimerTreasure::SecondsLeft(msToWait, lastRollClick, Clock::NowTicks()) >= 0) return false;
    if (rollerTimerText) rollerTimerText->text = "Take It";
    return true;
}

std::string TimeRoll::HoursMinutesSeconds(double seconds) {
    // Negative durations become 0, and part seconds are dropped after rounding to milliseconds:
    // 3725.4 gives 3725, shown as 1h02m 05s.
    const long long s = std::max(0LL, std::llround(seconds * 1000.0)) / 1000;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%lldh%02lldm %02llds", s / 3600, (s / 60) % 60, s % 60);
    return buf;
}

void TimeRoll::Update() {
    if (!rollerButton || rollerButton->interactable) return;
    if (IsReady()) {
        rollerButton->interactable = true;
        return;
    }
    if (rollerTimerText)
        rollerTimerText->text =
            HoursMinutesSeconds(TimerTreasure::SecondsLeft(msToWait, lastRollClick, Clock::NowTicks()));
}

void TimeRoll::TimeRollClick() {
    const int64_t now = Clock::NowTicks();
    lastRollClick = now > 0 ? static_cast<uint64_t>(now) : 0;
    Settings::SetString(kLastRollerClick, std::to_string(lastRollClick));
    if (rollerButton) rollerButton->interactable = false;
}
