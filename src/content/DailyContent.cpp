/*
 * Builds the daily reward calendar and the victory screen's reward burst onto screens that already
 * stand in the scene. BuildDailyContent looks up the menu and victory states and skips the part
 * whose state is missing. The calendar is one panel with a Daily component, which is handed the
 * tiles, the badge and the feedback panel as they are made; the tiles take their gifts from the
 * week table. The handlers that open and close the calendar share one flag holding whether the
 * swipe object was active, so closing restores what opening found.
 */
#include "content/DailyContent.h"

#include <memory>
#include <string>
#include <vector>

#include "content/BurstContent.h"
#include "content/Content.h"
#include "content/HomeLayout.h"
#include "content/UiBuild.h"
#include "flow/CanvasCoinAnimation.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "retention/CountdownToEndOfDay.h"
#include "retention/Daily.h"
#include "retention/DailyRewardButton.h"
#include "retention/DailyRewards.h"
#include "screens/MenuState.h"
#include "screens/IconNames.h"
#include "screens/RewardFeedBackPanel.h"
#include "screens/ToggleTextContent_CN_WW.h"
#include "screens/VictoryState.h"

namespace content {
namespace {

World& W() {
    return World::Get();
}

// ---- UI helpers: canvas units, origin bottom-left -------------------------------------------

Image* Picture(const std::string& name, SceneObject* parent, const std::string& sprite, Color c,
               glm::vec2 pos, glm::vec2 size) {
    auto* image = Ui(name, parent, pos, size)->AddComponent<Image>();
    image->sprite = sprite;
    image->color = c;
    return image;
}

// ---- the calendar ---------------------------------------------------------------------------

// The icons of the calendar's currencies; each sprite brings its own colour.
const char* CurrencyIcon(RewardType t) {
    // Coins have no case of their own, so a reward type added later also shows the coin until it
    // gets one here.
    switch (t) {
        case RewardType::diamonds:
            return icon::diamond;
        case RewardType::keys:
            return icon::key;
        default:
            return icon::coin;
    }
}

// A week of gifts, growing towards the seventh day.
const std::vector<std::vector<RewardContainerData>> kWeek = {
    {{RewardType::coins, 100, {}}},
    {{RewardType::diamonds, 5, {}}},
    {{RewardType::coins, 200, {}}, {RewardType::keys, 1, {}}},
    {{RewardType::diamonds, 10, {}}},
    {{RewardType::coins, 300, {}}, {RewardType::keys, 2, {}}},
    {{RewardType::diamonds, 20, {}}},
    {{RewardType::coins, 500, {}}, {RewardType::diamonds, 30, {}}, {RewardType::keys, 3, {}}},
};
// The number of image slots MakeFeedback creates. The fullest day in the week table, the seventh,
// pays three rewards; a day with a fourth would have no slot to show it unless this grows too.
constexpr size_t kMostRewardsOfADay = 3;

// Builds one day's tile. The index counts from 0 and picks a row of the week table without a
// bounds check, so it must stay below seven; the caption adds one, so index 6 reads "Day 7".
DailyReward* MakeTile(SceneObject* parent, int index, glm::vec2 pos) {
    const glm::vec2 size(230, 330);
    SceneObject* o = Ui("Day_" + std::to_string(index), parent, pos, size);
    o->AddComponent<Image>()->color = Color(0.96f, 0.93f, 0.85f);
    auto* tile = o->AddComponent<DailyReward>();
    tile->chinese = chineseEdition();
    tile->buttonGetReward = o->AddComponent<Button>();
    tile->buttonGetReward->onClick.AddListener([tile = Ref<DailyReward>(tile)] {
        if (tile) tile->ClickButton();
    });
    tile->ACTIVE_1 = Cover("ACTIVE_1", o, Color(1.0f, 0.85f, 0.3f, 0.6f));
    tile->dayText =
        Label("DayText", o, "Day " + std::to_string(index + 1), nullptr, {115, 295}, 40, {220, 60});
    // The tile gets its own copy of the row, so changes made through the tile leave the table as
    // it is.
    tile->rewards = kWeek[static_cast<size_t>(index)];
    const float rowHeight = 75;
    // Index i means the same reward in rewards, rewardIconImages and amountRewardText, so the
    // three lists must grow together. Rows step down by 75: the seventh day's three sit at 225,
    // 150 and 75.
    for (size_t i = 0; i < tile->rewards.size(); ++i) {
        RewardContainerData& r = tile->rewards[i];
        const float y = 225 - rowHeight * static_cast<float>(i);
        tile->rewardIconImages.push_back(
            Picture("RewardIcon" + std::to_string(i), o, CurrencyIcon(r.rewardType), Color(1, 1, 1), {55, y}, {60, 60}));
        tile->amountRewardText.push_back(Label("Amount" + std::to_string(i), o, std::to_string(r.amount),
                                               nullptr, {150, y}, 40, {140, 60}));
    }
    // Made after the icons and amounts, so it lies over them as a later child; CHECK_1 follows for
    // the same reason.
    tile->OFF_1 = Cover("OFF_1", o, Color(0.1f, 0.1f, 0.15f, 0.45f));
    SceneObject* check = Cover("CHECK_1", o, Color(0.2f, 0.7f, 0.3f, 0.7f));
    Label("Text", check, "CLAIMED", "已领取", {115, 165}, 40, {220, 80});
    tile->CHECK_1 = check;
    // OFF_1 is left out of this loop, so a newly built tile starts dimmed, neither active nor
    // claimed.
    for (const Ref<SceneObject>* look : {&tile->ACTIVE_1, &tile->CHECK_1}) (*look)->SetActive(false);
    return tile;
}

// The images that show what a claim just paid, over the calendar, closed by its own button.
void MakeFeedback(Daily* daily, SceneObject* panel) {
    // Dark enough that the calendar under it does not read through the amounts just paid.
    SceneObject* shown = Cover("RewardPanel", panel, Color(0.05f, 0.05f, 0.1f, 0.92f));
    daily->rewardPanel = shown;
    auto* feedback = shown->AddComponent<RewardFeedBackPanel>();
    daily->rewardFeedBackPanel = feedback;
    // Three slots at x 240, 540 and 840, centred on the 1080-wide canvas. They start without
    // sprite or amount and hidden, so unused slots stay out of sight on a day that pays fewer
    // rewards.
    for (size_t i = 0; i < kMostRewardsOfADay; ++i) {
        const float x = 240 + 300 * static_cast<float>(i);
        Image* image =
            Picture("Reward" + std::to_string(i), shown, "", Color(1, 1, 1), {x, 1000}, {160, 160});
        Label("Amount", image->gameObject(), "", nullptr, {80, -50}, 56, {260, 80});
        feedback->allImagesOnPanel.push_back(image);
        image->gameObject()->SetActive(false);
    }
    Button* collect = MakeButton("CollectButton", shown, "COLLECT", "领取", {540, 600}, {420, 150});
    collect->onClick.AddListener([shown = Ref<SceneObject>(shown)] {
        if (shown) shown->SetActive(false);
    });
    shown->SetActive(false);
}

void BuildCalendar(MenuState* menu) {
    SceneObject* canvas =
        CanvasRoot("CanvasDailyRewards", 15);  // over the home screen, under the victory screen
    SceneObject* panel = Cover("DailyRewardsPanel", canvas, Color(0.1f, 0.12f, 0.25f, 0.92f));
    OverHomeScreen(panel);
    panel->AddComponent<DailyRewards>();
    auto* daily = panel->AddComponent<Daily>();
    daily->diamondIcon = icon::diamond;
    daily->coinIcon = icon::coin;
    daily->keyIcon = icon::key;
    Label("Title", panel, "DAILY REWARDS", "每日奖励", {540, 1680}, 80, {1000, 140});
    auto* countdown = panel->AddComponent<CountdownToEndOfDay>();
    countdown->countdownText = Label("Countdown", panel, "00:00:00", nullptr, {540, 1560}, 56, {600, 90});
    for (int i = 0; i < static_cast<int>(kWeek.size()); ++i) {
        // Four tiles on the first row, the rest centred below.
        const int row = i / 4, col = i % 4;
        const int inRow = row == 0 ? 4 : static_cast<int>(kWeek.size()) - 4;
        // Places each tile by its distance from the middle of its row. Four tiles give offsets
        // -1.5 to 1.5 and x 165, 415, 665, 915; three give -1 to 1 and x 290, 540, 790. The
        // seventh day, i = 6, lands at 790, 910.
        const float x = 540 + (static_cast<float>(col) - (static_cast<float>(inRow) - 1) * 0.5f) * 250;
        daily->days.push_back(MakeTile(panel, i, {x, 1280 - 370 * static_cast<float>(row)}));
    }
    Button* close = MakeButton("CloseButton", panel, "CLOSE", "关闭", {540, 330}, {420, 150});
    // Comes after the tiles and the close button, so the feedback panel covers them as the last
    // child while it is shown.
    MakeFeedback(daily, panel);

    // The home button opens the panel; swipes wait while it is open, so a swipe on the calendar
    // does not start the level behind it.
    SceneObject* button = menu->buttonDailyReward.get();
    // The menu's daily reward button must be set before this runs, since the badge becomes its
    // child and the components go onto it.
    SceneObject* badge =
        Picture("Pastille", button, "badge_dot", Color(1, 0.2f, 0.2f), {185, 105}, {44, 44})->gameObject();
    button->AddComponent<DailyRewardButton>()->pastille = badge;
    daily->pastille = badge;
    menu->dailyRewardsPanel = panel;
    // Held by shared pointer because each handler copies what it captures; a plain bool would
    // leave the close handler with its own value, stuck at false.
    auto swipesWereOn = std::make_shared<bool>(false);
    button->GetComponent<Button>()->onClick.AddListener([menu = Ref<MenuState>(menu), swipesWereOn] {
        if (!menu) return;
        *swipesWereOn = menu->directionSwipe && menu->directionSwipe->activeSelf();
        // Must follow the line that stores the flag: hiding first would record false, and the
        // swipes would stay off after closing.
        if (menu->directionSwipe) menu->directionSwipe->SetActive(false);
        menu->ShowDailyRewardPanel();
    });
    close->onClick.AddListener([menu = Ref<MenuState>(menu), panel = Ref<SceneObject>(panel), swipesWereOn] {
        if (panel) panel->SetActive(false);
        // A swipe object that was already off when the calendar opened stays off.
        if (menu && menu->directionSwipe && *swipesWereOn) menu->directionSwipe->SetActive(true);
    });
    panel->SetActive(false);
}

// ---- the victory screen's coin burst --------------------------------------------------------

void BuildCoinBurst(VictoryState* victory) {
    // Without the victory canvas the burst has no parent, so canvasCoinAnimation keeps the value
    // it had.
    if (!victory->victoryCanvas) return;
    // The coins fly into the level's coins, diamonds and keys into the key counter.
    victory->canvasCoinAnimation = BuildRewardBurst(
        victory->victoryCanvas.get(),
        {victory->moneyLevelText.get(), victory->panelKeysUI.get(), victory->panelKeysUI.get()}, {540, 900});
}

}  // namespace

void BuildDailyContent() {
    if (auto* menu = W().FindObjectOfType<MenuState>(true)) BuildCalendar(menu);
    if (auto* victory = W().FindObjectOfType<VictoryState>(true)) BuildCoinBurst(victory);
}

}  // namespace content
