/*
 * Keeps a reference moment as text and measures the time passed since then. Load fills `savedTime`
 * from the file, ResetTime moves it to now and saves, and GetTotalSecondsLastSaveAndNow compares
 * it with the clock. Measuring does not move the reference, so repeated calls count the same span
 * until ResetTime is called.
 */
#include "zoo/TimerData.h"

#include <cmath>

#include "flow/IntCast.h"
#include "platform/core/Log.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveInstance.h"
#include "platform/system/Clock.h"
#include "zoo/TimeDataInFile.h"

namespace {
std::string NowText() {
    return Clock::DateText(Clock::NowTicks());
}
}  // namespace

void TimerData::Awake() {
    // The result of the claim is not used, so the load below runs for every copy.
    ClaimSaveInstance(instance, this, SaveWake::LoadAlways);
    Load();
}

void TimerData::Load() {
    const SaveFile<TimeDataInFile> file(savedFileName);
    savedTime =
        file.Load({"^^^CREATE TIMER DATA SAVE FILE"},
                  "fichier TIMER DATA existe, je le charge = " + savedFileName, TimeDataInFile{NowText()})
            .savedTimeData;
}

void TimerData::SaveData() {
    SaveFile<TimeDataInFile>(savedFileName).Save(TimeDataInFile{savedTime});
}

void TimerData::Deletedata() {
    SaveFile<TimeDataInFile>(savedFileName).Delete();
}

void TimerData::ResetTime() {
    savedTime = NowText();
    SaveData();
}

std::string TimerData::GetSavedDataString() const {
    Log::Info("savedTime == ", savedTime);
    return savedTime;
}

int TimerData::GetTotalSecondsLastSaveAndNow() const {
    const std::optional<int64_t> saved = Clock::ParseDateText(GetSavedDataString());
    const int64_t now = Clock::NowTicks();
    if (!saved) {
        Log::Warning("^^^savedTimeDate cannot be read: no time counted since ", savedTime);
        return 0;
    }
    Log::Info("^^^savedTimeDate == ", Clock::DateText(*saved));
    Log::Info("^^^date Time now  == ", Clock::DateText(now));
    // The ticks are subtracted as integers first, which keeps the difference exact before it
    // becomes a fraction of seconds.
    const double seconds = static_cast<double>(now - *saved) / static_cast<double>(Clock::kTicksPerSecond);
    // The floor goes downward for negative spans too: 90.7 s gives 90, and -0.5 s gives -1.
    const int difference = TruncToInt32(std::floor(static_cast<double>(static_cast<float>(seconds))));
    Log::Info("^^^timeTimeDifferenceInt == ", difference);
    return difference;
}
