#include "content/HomeLayout.h"

#include <string>

#include "platform/core/Log.h"

namespace content {
namespace {

// Two columns of feature buttons frame the level map; the play button sits under the map and the
// swipe tutorial takes the map's place once play is tapped (the map is hidden then). The mode
// texts (bonus level, time attack) use the band above the map, which the map never shares with them.
constexpr float kLeft = 125, kRight = 955, kColumnW = 230, kRowH = 120;
constexpr float kRow[] = {1490, 1350, 1210, 1070, 930, 790};
constexpr glm::vec2 kSide{kColumnW, kRowH};

constexpr HomeSpot kSpots[] = {
    // name                      centre              size          worldwide        Chinese     font  takes turns with
    {"ResourceWallet",           {540, 1855},        {1080, 110},  "",              nullptr,    54,   nullptr},
    {"SettingsButton",           {125, 1730},        {230, 100},   "SETTINGS",      "设置",     38,   nullptr},
    {"NoAdsButton",              {955, 1730},        {230, 100},   "NO ADS",        "免广告",   40,   nullptr},
    // The pack rides under the no-ads button (its child), in the gap above the columns.
    {"ChristmasPackButton",      {955, 1620},        {200, 70},    "PACK",          "礼包",     36,   nullptr},
    {"LevelText",                {540, 1620},        {560, 100},   "LEVEL",         nullptr,    64,   nullptr},
    {"BonusLevelText",           {540, 1520},        {560, 80},    "BONUS LEVEL",   "奖励关卡", 56,   nullptr},
    {"TimeAttackText",           {540, 1520},        {560, 80},    "TIME ATTACK",   "限时挑战", 60,   "BonusLevelText"},
    {"HighScoreText",            {540, 1430},        {560, 70},    "BEST",          "最高分",   48,   nullptr},
    {"TimerTimeAttackText",      {440, 1430},        {240, 70},    "LEVEL",         "关卡",     48,   "HighScoreText"},
    {"TimerTimeAttackNumbers",   {660, 1430},        {200, 70},    "1/1",           nullptr,    48,   "HighScoreText"},
    // The level map: its column of cells in the middle, the collection's share at its top right.
    {"SagaMap",                  {540, 1040},        {580, 640},   "",              nullptr,    0,    nullptr},
    {"ProgressionLevelPanel",    {540, 670},         {480, 70},    "",              nullptr,    34,   nullptr},
    {"TutorialSwipe",            {540, 900},         {580, 110},   "SWIPE TO PLAY", "滑动开始", 60,   "SagaMap"},
    {"TutorialSwipeHand",        {540, 770},         {120, 120},   "",              nullptr,    0,    "SagaMap"},
    {"PlayButton",               {540, 540},         {440, 160},   "PLAY",          "开始",     64,   nullptr},
    // Left column, top to bottom.
    {"PuckShopButton",           {kLeft, kRow[0]},   kSide,        "PUCKS",         "冰球",     40,   nullptr},
    {"SkinShopButton",           {kLeft, kRow[1]},   kSide,        "SKINS",         "皮肤",     40,   nullptr},
    {"DecorShopButton",          {kLeft, kRow[2]},   kSide,        "DECORS",        "装饰",     40,   nullptr},
    {"ChallengeButton",          {kLeft, kRow[3]},   kSide,        "CHALLENGES",    "挑战",     30,   nullptr},
    {"DailyMissionButton",       {kLeft, kRow[4]},   kSide,        "MISSIONS",      "任务",     36,   nullptr},
    {"ZooMapButton",             {kLeft, kRow[5]},   kSide,        "ZOO",           "动物园",   40,   nullptr},
    // Right column, top to bottom.
    {"OfferShopButton",          {kRight, kRow[0]},  kSide,        "SHOP",          "商店",     40,   nullptr},
    {"DailyRewardButton",        {kRight, kRow[1]},  kSide,        "GIFTS",         "礼物",     40,   nullptr},
    {"WheelButton",              {kRight, kRow[2]},  kSide,        "WHEEL",         "转盘",     40,   nullptr},
    {"TreasureChestButton",      {kRight, kRow[3]},  kSide,        "CHEST",         "宝箱",     40,   nullptr},
    {"AddExtraPuckButton",       {kRight, kRow[4]},  kSide,        "+PUCKS",        "+冰球",    40,   nullptr},
    {"TimeAttackButton",         {kRight, kRow[5]},  kSide,        "TIME ATTACK",   "限时挑战", 38,   nullptr},
    {"ReturnNormalMode",         {kRight, kRow[5]},  kSide,        "BACK",          "返回",     40,   "TimeAttackButton"},
    // The publisher's cross-promotion card, right of the play button.
    {"CrossPromo",               {955, 540},         {230, 150},   "MORE GAMES",    "更多游戏", 32,   nullptr},
    // The coin upgrades, in a row under the play button.
    {"SpeedUpgradeButton",       {300, 350},         {220, 150},   "SPEED",         "速度",     40,   nullptr},
    {"CoinUpgradeButton",        {540, 350},         {220, 150},   "COINS",         "金币",     40,   nullptr},
    {"AgilityUpgradeButton",     {780, 350},         {220, 150},   "AGILITY",       "灵活",     40,   nullptr},
    // Five taps on this invisible spot open the developer menu (debug builds).
    {"ButtonResetAll",           {50, 330},          {100, 160},   "",              nullptr,    0,    nullptr},
};

constexpr HomeSpot kNowhere{"", {-1000, -1000}, {0, 0}, "", nullptr, 0, nullptr};

}  // namespace

const HomeSpot& Home(std::string_view name) {
    for (const HomeSpot& s : kSpots)
        if (name == s.name) return s;
    Log::Error("The home screen has no spot named ", std::string(name));
    return kNowhere;
}

std::span<const HomeSpot> HomeSpots() {
    return kSpots;
}

bool TakeTurns(const HomeSpot& a, const HomeSpot& b) {
    // `takesTurnsWith` names one spot or several, separated by commas.
    const auto with = [](const HomeSpot& x, const HomeSpot& y) {
        if (!x.takesTurnsWith) return false;
        std::string_view names = x.takesTurnsWith;
        while (!names.empty()) {
            const size_t comma = names.find(',');
            if (names.substr(0, comma) == y.name) return true;
            if (comma == std::string_view::npos) break;
            names.remove_prefix(comma + 1);
        }
        return false;
    };
    return with(a, b) || with(b, a);
}

}  // namespace content

#include "content/UiBuild.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/MenuState.h"
#include "screens/ModalPopups.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content {

Text* HomeText(const char* name, SceneObject* canvas) {
    const HomeSpot& s = Home(name);
    return Label(name, canvas, s.words, s.chinese, s.pos, s.fontSize, s.size);
}

Button* HomeButton(const char* name, SceneObject* parent, Color color, const char* insideSpot) {
    const HomeSpot& s = Home(name);
    glm::vec2 pos = s.pos;
    if (insideSpot) {
        const HomeSpot& outer = Home(insideSpot);
        pos -= outer.pos - outer.size * 0.5f;  // from the outer object's bottom-left corner
    }
    return MakeButton(name, parent, s.words, s.chinese, pos, s.size,
                      {.color = color, .fontSize = s.fontSize});
}

void OverHomeScreen(SceneObject* popup) {
    MenuState* menu = FindObjectOfType<MenuState>(true);
    SceneObject* home = menu ? menu->gameCanvas.get() : nullptr;
    if (!home || !popup) return;
    auto* modal = home->GetComponent<ModalPopups>();
    if (!modal) {
        modal = home->AddComponent<ModalPopups>();
        modal->screen = home->GetComponent<CanvasGroup>() ? home->GetComponent<CanvasGroup>()
                                                          : home->AddComponent<CanvasGroup>();
    }
    modal->popups.emplace_back(popup);
}

void HideWhenPlayIsTapped(SceneObject* button) {
    MenuState* menu = FindObjectOfType<MenuState>(true);
    if (!menu || !menu->playButton || !button) return;
    menu->playButton->onClick.AddListener([b = Ref<SceneObject>(button)] {
        if (b) b->SetActive(false);
    });
}

Text* HomeCaption(const char* spot, const char* name, SceneObject* parent, bool chineseWords) {
    const HomeSpot& s = Home(spot);
    const char* words = chineseWords && s.chinese ? s.chinese : s.words;
    return Label(name, parent, words, nullptr, s.size * 0.5f, s.fontSize, s.size);
}

}  // namespace content
