#include "content/ScreenLayouts.h"

#include <string>

#include "platform/core/Log.h"

namespace content {
namespace {

constexpr HomeSpot kSettings[] = {
    // name                   centre          size          worldwide         Chinese     font  takes turns with
    {"Title",                 {540, 1500},    {900, 120},   "SETTINGS",       "设置",     80,   nullptr},
    // Each toggle: its title at the left, the button saying ON or OFF at the right.
    {"SoundTitle",            {290, 1250},    {420, 130},   "SOUND",          "声音",     52,   nullptr},
    {"SoundButton",           {770, 1250},    {440, 130},   "",               nullptr,    44,   nullptr},
    {"VibrationTitle",        {290, 1080},    {420, 130},   "VIBRATION",      "振动",     52,   nullptr},
    {"VibrationButton",       {770, 1080},    {440, 130},   "",               nullptr,    44,   nullptr},
    {"PrivacyButton",         {540, 880},     {640, 120},   "PRIVACY",        "隐私",     54,   nullptr},
    {"PrivacyPolicyButton",   {540, 730},     {640, 120},   "PRIVACY POLICY", "隐私政策", 54,   nullptr},
    {"DataSettingsButton",    {540, 580},     {640, 120},   "DATA SETTINGS",  "数据设置", 54,   nullptr},
    {"CloseButton",           {540, 360},     {420, 150},   "CLOSE",          "关闭",     54,   nullptr},
};

constexpr HomeSpot kWheel[] = {
    {"Title",                 {540, 1640},    {900, 140},   "LUCKY WHEEL",    "幸运转盘", 80,   nullptr},
    {"CloseButton",           {960, 1780},    {120, 120},   "X",              nullptr,    54,   nullptr},
    {"Pointer",               {540, 1460},    {60, 60},     "",               nullptr,    0,    nullptr},
    // The wheel's pieces sit on a ring inside it.
    {"FortuneWheel",          {540, 1050},    {760, 760},   "",               nullptr,    0,    nullptr},
    {"SpinButton",            {540, 480},     {420, 150},   "SPIN",           "旋转",     54,   nullptr},
};

constexpr HomeSpot kWheelPrize[] = {
    {"Title",                 {400, 600},     {700, 120},   "YOU WIN",        "你赢了",   72,   nullptr},
    {"Icon",                  {400, 420},     {200, 200},   "",               nullptr,    0,    nullptr},
    {"Amount",                {400, 260},     {700, 120},   "+0",             nullptr,    80,   nullptr},
    {"ClaimButton",           {400, 100},     {420, 140},   "CLAIM",          "领取",     54,   nullptr},
};

constexpr ScreenLayout kSettingsLayout{"settings", kSettings};
constexpr ScreenLayout kWheelLayout{"wheel", kWheel};
constexpr ScreenLayout kWheelPrizeLayout{"wheel prize", kWheelPrize};

constexpr HomeSpot kNowhere{"", {-1000, -1000}, {0, 0}, "", nullptr, 0, nullptr};

}  // namespace

const ScreenLayout& SettingsLayout() {
    return kSettingsLayout;
}
const ScreenLayout& WheelLayout() {
    return kWheelLayout;
}
const ScreenLayout& WheelPrizeLayout() {
    return kWheelPrizeLayout;
}

const HomeSpot& Spot(const ScreenLayout& layout, std::string_view name) {
    for (const HomeSpot& s : layout.spots)
        if (name == s.name) return s;
    Log::Error("The ", layout.screen, " screen has no spot named ", std::string(name));
    return kNowhere;
}

}  // namespace content
