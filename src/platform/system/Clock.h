#pragma once
// The device's local date and time as 100-ns ticks since 0001-01-01 00:00:00, and its text form in
// one fixed invariant pattern ("MM/dd/yyyy HH:mm:ss"). Tests fix or advance it; a tester may shift it
// by whole days (the shift lasts for the app run).
#include <cstdint>
#include <optional>
#include <string>

struct DateParts {
    int year, month, day, hour, minute, second;
    int dayOfYear;  // 1..366
    int dayOfWeek;  // 0 = Sunday
};

class Clock {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86400;

    static int64_t NowTicks();            // the device's time plus the day shift
    static void SetFixed(int64_t ticks);  // stops the device's clock at ticks
    static void SetDayShift(int days);
    static int dayShift();
    static void Advance(double seconds);  // moves a fixed clock
    static void UseSystem();

    static int64_t ToTicks(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateParts FromTicks(int64_t ticks);
    static std::string DateText(int64_t ticks);
    static std::optional<int64_t> ParseDateText(const std::string& text);

private:
    static int64_t DeviceTicks();
};
