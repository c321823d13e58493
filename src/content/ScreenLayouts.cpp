#include "content/ScreenLayouts.h"

#include <string>

#include "content/UiBuild.h"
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

// The run's HUD. The level's mode chooses its title (the level or the bonus level) and its counter
// (the score, the bonus level's coins or the time-attack countdown), so those take turns.
constexpr HomeSpot kHud[] = {
    {"ReplayButton",          {150, 1800},    {220, 100},   "RETRY",          "重玩",     44,   nullptr},
    {"LevelText",             {540, 1800},    {560, 100},   "LEVEL",          nullptr,    60,   nullptr},
    {"BonusLevelText",        {540, 1800},    {560, 100},   "BONUS LEVEL",    "奖励关卡", 60,   "LevelText"},
    {"ScoreText",             {540, 1690},    {380, 110},   "0",              nullptr,    72,   nullptr},
    {"MoneyLevel",            {540, 1690},    {380, 110},   "0",              nullptr,    72,   "ScoreText"},
    {"TimerTimeAttack",       {540, 1690},    {380, 110},   "",               nullptr,    72,   "ScoreText,MoneyLevel"},
    // Hidden in the run (the level's progress shows on the home screen); kept clear all the same.
    {"ProgressionPanel",      {540, 1605},    {800, 40},    "",               nullptr,    0,    nullptr},
    {"KeyUI",                 {900, 1520},    {260, 100},   "0",              nullptr,    54,   nullptr},
    {"SkipLevelButton",       {150, 300},     {240, 120},   "SKIP",           "跳过",     54,   nullptr},
    {"AddExtraPuckButton",    {900, 300},     {240, 120},   "+PUCKS",         "+冰球",    54,   nullptr},
};

// The offer of more pucks when the run ends short of them, over the HUD.
constexpr HomeSpot kRunEndOffer[] = {
    {"Text",                  {540, 1100},    {1000, 120},  "MISSING PUCKS? GET MORE!", "冰球不够？再来一些！", 60, nullptr},
    {"WatchVideo",            {540, 900},     {600, 150},   "WATCH A VIDEO",  "观看视频", 54,   nullptr},
    {"NoThanks",              {540, 700},     {420, 150},   "NO THANKS",      "不用了，谢谢", 54, nullptr},
};

// The victory screen. A perfect animal level's rescue shows the animal and its cage panel instead
// of the title, the score and the mini game; its earnings line takes the level coins' place.
constexpr HomeSpot kVictory[] = {
    {"PanelKeys",             {900, 1800},    {260, 100},   "0",              nullptr,    54,   nullptr},
    {"LevelCompleted",        {540, 1600},    {900, 200},   "LEVEL\nCOMPLETED", nullptr, 80,   nullptr},
    {"Score",                 {540, 1400},    {900, 160},   "SCORE: 0",       "得分: 0",  72,   nullptr},
    {"Multiplicator",         {540, 1260},    {900, 100},   "1x",             nullptr,    64,   nullptr},
    {"MoneyLevel",            {540, 1150},    {900, 100},   "0",              nullptr,    64,   nullptr},
    {"MoneyForBossLevel",     {540, 1060},    {900, 80},    "COINS COLLECTED", "收集的金币", 48, nullptr},
    {"PanelMiniGame",         {540, 800},     {900, 300},   "",               nullptr,    0,    nullptr},
    // Kept hidden: the chest's way is the treasure screen's.
    {"ButtonChest",           {540, 600},     {420, 150},   "CHEST",          nullptr,    54,   "PanelMiniGame"},
    {"TapToContinue",         {540, 400},     {700, 160},   "TAP TO CONTINUE", "点击继续", 54,  nullptr},
    {"AnimalUI",              {540, 1500},    {900, 300},   "",               nullptr,    80,   "LevelCompleted,Score"},
    {"UnlockAnimalPanel",     {540, 800},     {1000, 700},  "",               nullptr,    48,
     "PanelMiniGame,ButtonChest,TapToContinue,MoneyLevel,MoneyForBossLevel"},
    {"YouEarn",               {540, 1150},    {900, 100},   "0",              nullptr,    64,   "MoneyLevel,UnlockAnimalPanel"},
};

// The victory's multiplier mini game, in its panel's units (900 x 300, origin at the bottom left):
// one group: the reward's badge ("X2" over the coins it would bring) at the gauge's left end, the
// gauge with its prize of the moment above it and the tap under it. The success mark takes the
// gauge's place once the video has paid.
constexpr HomeSpot kVictoryMiniGame[] = {
    // The badge holds the caption (its upper half) and the coins (its lower half).
    {"DoubleBadge",           {160, 160},     {220, 240},   "X2",             nullptr,    64,   nullptr},
    {"Coins",                 {580, 250},     {400, 70},    "+0",             nullptr,    52,   nullptr},
    {"Gauge",                 {580, 170},     {560, 70},    "",               nullptr,    0,    nullptr},
    {"TapToStop",             {580, 70},      {420, 90},    "TAP TO STOP",    "点击停止", 44,   nullptr},
    {"RewardSuccess",         {580, 170},     {140, 140},   "OK",             "成功",     60,   "Gauge,Coins,TapToStop"},
};

constexpr ScreenLayout kSettingsLayout{"settings", kSettings};
constexpr ScreenLayout kHudLayout{"run HUD", kHud};
constexpr ScreenLayout kRunEndOfferLayout{"run end offer", kRunEndOffer};
constexpr ScreenLayout kVictoryLayout{"victory", kVictory};
constexpr ScreenLayout kVictoryMiniGameLayout{"victory mini game", kVictoryMiniGame};
constexpr ScreenLayout kWheelLayout{"wheel", kWheel};
constexpr ScreenLayout kWheelPrizeLayout{"wheel prize", kWheelPrize};

constexpr HomeSpot kNowhere{"", {-1000, -1000}, {0, 0}, "", nullptr, 0, nullptr};

}  // namespace

const ScreenLayout& SettingsLayout() {
    return kSettingsLayout;
}
const ScreenLayout& HudLayout() {
    return kHudLayout;
}
const ScreenLayout& RunEndOfferLayout() {
    return kRunEndOfferLayout;
}
const ScreenLayout& VictoryLayout() {
    return kVictoryLayout;
}
const ScreenLayout& VictoryMiniGameLayout() {
    return kVictoryMiniGameLayout;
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

Text* SpotLabel(const ScreenLayout& layout, const char* name, SceneObject* parent) {
    const HomeSpot& spot = Spot(layout, name);
    return Label(name, parent, spot.words, spot.chinese, spot.pos, spot.fontSize, spot.size);
}
Button* SpotButton(const ScreenLayout& layout, const char* name, SceneObject* parent, Color c) {
    const HomeSpot& spot = Spot(layout, name);
    return MakeButton(name, parent, spot.words, spot.chinese, spot.pos, spot.size,
                      {.color = c, .fontSize = spot.fontSize});
}
SceneObject* SpotObject(const ScreenLayout& layout, const char* name, SceneObject* parent) {
    const HomeSpot& spot = Spot(layout, name);
    return Ui(name, parent, spot.pos, spot.size);
}

}  // namespace content
