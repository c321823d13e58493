/*
 * Takes the chest through its cycle: SetTimerTreasure picks a mode and hides the chest, a routine
 * waits out the delay, StartTimer stamps the clock, and Update counts down until TimerIsFinished
 * raises the end event. The start stamp lives both in lastSwipeClick and in the settings; a focus
 * change reads it back and a pause writes it. Awake must run before a mode is set, because it
 * converts the waits to milliseconds.
 */
#include "retention/TimerTreasure.h"

#include <charconv>
#include <cmath>

#include "ads/AdsManager.h"
#include "flow/Data.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "platform/system/Settings.h"
#include "runner/Player.h"

namespace {

// Clamps a negative clock to 0, which would otherwise wrap to a huge unsigned stamp.
uint64_t Now() {
    const int64_t t = Clock::NowTicks();
    return t > 0 ? static_cast<uint64_t>(t) : 0;
}

// The stored start of the countdown; a text that is not a tick count reads as 0.
uint64_t ReadStoredStart() {
    const std::string s = Settings::GetString(TimerTreasure::kLastTreasureTime, "0");
    uint64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Both tests are needed: digits followed by other characters give no error, only an end
    // pointer short of the text's end.
    if (ec != std::errc() || end != s.data() + s.size()) {
        Log::Warning("&&& lastTreasureTime is not a time stamp, read as 0: ", s);
        return 0;
    }
    return v;
}

}  // namespace

void TimerTreasure::Awake() {
    if (instance && instance.get() != this) {
        // A duplicate leaves before it can replace the first instance.
        Destroy(gameObject());
        return;
    }
    instance = this;
    // Scaled in place, 300 becoming 300000, so running these lines twice on one object would make
    // the waits a thousand times too long.
    sToWaitCase1 *= 1000;
    sToWaitCase2 *= 1000;
    sToWaitCase3 *= 1000;
}

void TimerTreasure::OnEnable() {
    if (instance.get() != this) return;  // a second chest timer, on its way out
    Application::OnFocus.Add([this](bool focus) { OnApplicationFocus(focus); }, this);
    Application::OnPause.Add([this](bool paused) { OnApplicationPause(paused); }, this);
}

void TimerTreasure::OnDisable() {
    Application::OnFocus.RemoveOwner(this);
    Application::OnPause.RemoveOwner(this);
}

double TimerTreasure::SecondsLeft(float ms, uint64_t start, int64_t now) {
    // Signed, and never below zero: a clock moved back must not wrap the countdown to "over".
    const int64_t from = start > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(start);
    // 10000 ticks make a millisecond: 25000000 ticks are 2500 ms, which leaves 2.5 s of a 5000 ms
    // wait. The returned value does go negative once the wait is over, and callers detect the end
    // by that.
    const int64_t elapsedMs = now > from ? (now - from) / 10000 : 0;
    return (static_cast<double>(ms) - static_cast<double>(elapsedMs)) / 1000.0;
}

int TimerTreasure::GetAmountForChestAccordingToLevel() const {
    const int level = Data::instance ? Data::instance->GetCurrentLevel() : 1;
    // Levels below 20 take the first amount, 20 to 49 the second, and 50 upwards the third.
    // Without save data the level counts as 1.
    const int base = level < 20    ? amountTreasureChest1
                     : level >= 50 ? amountTreasureChest3
                                   : amountTreasureChest2;
    // Draws between the base and twice the base, then rounds down: with a base of 100, a draw of
    // 157.8 gives 157.
    const float f = Random::Range(static_cast<float>(base), 2.0f * static_cast<float>(base));
    return static_cast<int>(std::floor(f));
}

void TimerTreasure::SetTimerTreasure(int timerTime) {
    amountToAdd = GetAmountForChestAccordingToLevel();
    float wait = 0;
    switch (timerTime) {
        case 0:
            msToWait = kOffMs;
            break;
        case 1:
            msToWait = sToWaitCase1;
            wait = andro_BeforeShowingChest1;
            break;
        case 2:
            msToWait = sToWaitCase2;
            wait = andro_BeforeShowingChest2;
            break;
        case 3:
            msToWait = sToWaitCase3;
            wait = andro_BeforeShowingChest3;
            break;
        default:
            // An unlisted mode leaves the countdown and any pending wait as they were; only
            // amountToAdd has been drawn again.
            return;
    }
    timerTreasureIsOn = false;
    // A new mode replaces the wait of the previous one.
    if (appearing_) StopRoutine(appearance_);
    // A stopped routine never reaches its own reset of this flag, so it is cleared here.
    appearing_ = false;
    OnHideTreasure.Raise();
    if (timerTime == 0) {
        Log::Info("&&&TREASURE IS TURNED OFF - Case 0 == ", msToWait);
        return;
    }
    Log::Info("&&&TREASURE IS ON - Case ", timerTime, " | ms to wait =", msToWait);
    // Set before the routine starts, because with a zero wait the routine meets no co_await and
    // may clear the flag straight away.
    appearing_ = true;
    appearance_ = StartRoutine(AppearanceRoutine(wait));
}

Routine TimerTreasure::AppearanceRoutine(float waitSeconds) {
    Log::Info("&&& the chest shows in ", waitSeconds, " s");
    OnHideTreasure.Raise();
    timeLeftBeforePopUp = waitSeconds;
    // Counts in whole seconds, so a fraction costs a full one: 2.5 gives three waits.
    while (timeLeftBeforePopUp > 0) {
        timeLeftBeforePopUp -= 1;
        co_await WaitForSeconds(1);
    }
    appearing_ = false;
    Log::Info("&&& the chest wait is over");
    // The countdown starts even during the final sequence; only the show event is held back then.
    StartTimer();
    Player* player = FindObjectOfType<Player>();
    if (player && player->OnFinalSequenceBool) {
        Log::Info("&&& the chest cannot open during the final sequence");
    } else {
        OnShowTreasure.Raise();
    }
}

void TimerTreasure::StartTimer() {
    Log::Info("^^^ i am starting the timer^^^");
    timerIsFinished = false;
    timerTreasureIsOn = true;
    ResetTimer();
}

void TimerTreasure::ResetTimer() {
    // The same stamp goes to memory and to the settings, so reading it back on a focus change does
    // not move the start.
    lastSwipeClick = Now();
    Settings::SetString(kLastTreasureTime, std::to_string(lastSwipeClick));
}

void TimerTreasure::RestartTimer() {
    Log::Info("^^^ i am restarting the timer^^^");
    timerIsFinished = false;
    OnHideTreasure.Raise();
    // The linked manager comes first, then the shared instance; with neither, mode 0 leaves the
    // chest off.
    SetTimerTreasure(adsManager ? adsManager->ABTestTreasureChest
                                : (AdsManager::instance ? AdsManager::instance->ABTestTreasureChest : 0));
}

// Stops the countdown without setting timerIsFinished or raising OnTimerIsFinished, so listeners
// are not told.
void TimerTreasure::StopTreasureTimer() {
    timerTreasureIsOn = false;
    timerLeftString = "Ready";
}

bool TimerTreasure::TimerIsFinished() {
    // Only a running countdown can end: before StartTimer there is no start to count from.
    if (timerIsFinished || !timerTreasureIsOn) return false;
    if (SecondsLeft(msToWait, lastSwipeClick, Clock::NowTicks()) >= 0) return false;
    // Both flags change before the event is raised, so a listener that calls this again gets false
    // instead of raising the event a second time.
    timerIsFinished = true;
    timerTreasureIsOn = false;
    OnTimerIsFinished.Raise();
    timerLeftString = "Ready";
    return true;
}

void TimerTreasure::Update() {
    // When this call ends the countdown, returning here keeps its "Ready" text from being
    // overwritten.
    if (!timerTreasureIsOn || TimerIsFinished()) return;
    const double left = SecondsLeft(msToWait, lastSwipeClick, Clock::NowTicks());
    secondLeftDebug = static_cast<float>(left);
    TransformSecondsInTime(secondLeftDebug);
}

std::string TimerTreasure::MinutesSeconds(float seconds) {
    // The duration is taken to the millisecond, so 59.9996 s reads as a whole minute.
    const long long ms = std::llround(static_cast<double>(seconds) * 1000.0);
    // Works on the magnitude and puts the sign back at the end: 125.4 gives 2:05, -5 gives -0:05,
    // and 3700 gives 1:40.
    const long long s = (ms < 0 ? -ms : ms) / 1000;
    const long long m = (s / 60) % 60, ss = s % 60;
    return std::string(ms < 0 ? "-" : "") + std::to_string(m) + (ss < 10 ? ":0" : ":") + std::to_string(ss);
}

void TimerTreasure::TransformSecondsInTime(float secondLeft) {
    timerLeftString = MinutesSeconds(secondLeft);
}

void TimerTreasure::OnApplicationFocus(bool) {
    lastSwipeClick = ReadStoredStart();
    // A stamp from the future (a clock set back, or an edited setting) restarts from now rather
    // than holding the chest closed until that date.
    if (lastSwipeClick > Now()) {
        Log::Warning("&&& lastTreasureTime is later than now: the countdown starts again");
        ResetTimer();
    }
}

void TimerTreasure::OnApplicationPause(bool) {
    // Runs on pausing and resuming alike; OnApplicationFocus later takes its start from this
    // setting.
    Settings::SetString(kLastTreasureTime, std::to_string(lastSwipeClick));
}
