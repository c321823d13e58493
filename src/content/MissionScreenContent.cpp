/*
 * Builds the daily missions screen, the treasure chest popup, the mission toasts and the home
 * screen buttons that open the first two, entirely in code. BuildMissionScreens runs the builders
 * once: it creates the chest timer first, hands both screens to the state controller hidden, then
 * wires the menu. Widgets are stored in fields of the state components, which drive them later,
 * while taps come back through listeners holding a Ref to the state. The controller, mission
 * manager, ads manager, home coin burst and menu are looked up in the world, so they have to exist
 * before the call; a part that isn't found is left unwired.
 */
#include "content/HomeLayout.h"
#include "content/MissionScreenContent.h"

#include <string>
#include <utility>

#include "ads/AdsManager.h"
#include "content/Content.h"
#include "content/UiBuild.h"
#include "flow/CanvasCoinAnimation.h"
#include "flow/GameStateController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "retention/BigPrizeRewardPanel.h"
#include "retention/DailyBigPrizesForDailyMissions.h"
#include "retention/DailyMissionButton.h"
#include "retention/DailyMissionsState.h"
#include "retention/MissionManager.h"
#include "retention/MissionPanel.h"
#include "retention/MissionsCompletePopUpQueue.h"
#include "retention/TimerButtonCanvasText.h"
#include "retention/TimerChestCanvas.h"
#include "retention/TimerTreasure.h"
#include "retention/TreasurePopupState.h"
#include "screens/GameIcons.h"
#include "screens/IconNames.h"
#include "screens/MenuState.h"
#include "screens/RewardFeedBackPanel.h"

namespace content {
namespace {

World& W() {
    return World::Get();
}

// ---- tuning ---------------------------------------------------------------------------------

// The big prize, in the order of its tiles; the amounts of these kinds follow the zoo's animals.
const RewardContainerData kBigPrize[] = {
    {RewardType::diamonds, 100, icon::diamond},
    {RewardType::coins, 200, icon::coin},
    {RewardType::keys, 1, icon::key},
};
// Panels step down 260 from 1480, so three are centred at 1480, 1220 and 960. A fourth would land
// at 700, on top of the big prize tiles, so raising this means moving the lower half of the screen
// too.
constexpr int kMissionPanels = 3;

// The chest by experiment mode: countdown, wait before the button shows (seconds), and the coin
// bases below level 20, from 20 to 49 and from 50 on.
constexpr float kChestCountdown[] = {300, 600, 900};
constexpr float kChestAppearance[] = {30, 60, 120};
// Indexed by level band, unlike the two arrays above, which are indexed by experiment mode.
constexpr int kChestCoins[] = {150, 300, 500};

// The sprite of each reward kind and mission kind, from the scene's icon table.
std::string RewardIcon(RewardType t) {
    // The table is looked up at each call, not when the screens are built, so this function can be
    // handed to panels and tiles as a callback before the table exists. Until then the name comes
    // back empty.
    return GameIcons::instance ? GameIcons::instance->GetRewardIcon(t) : std::string();
}
std::string MissionTargetIcon(MissionType t) {
    return GameIcons::instance ? GameIcons::instance->GetMissionTargetIcon(t) : std::string();
}

// The screens' captions are smaller than most, to fit "SKIP (VIDEO)" and "X2 WITH A VIDEO".
ButtonLook MissionLook(Color c = ButtonLook{}.color) {
    // The default colour is read from ButtonLook itself, so a change of the common button colour
    // reaches these screens as well.
    return {.color = c, .fontSize = 44};
}


// The callback is kept by the button and runs long after the builder has returned. Callers
// therefore capture a Ref or an index by value and test the Ref first; capturing a builder's local
// by reference would leave it dangling.
template <class F>
void OnClick(Button* b, F f) {
    b->onClick.AddListener(std::move(f));
}

// ---- the daily missions screen --------------------------------------------------------------

MissionPanel* BuildMissionPanel(SceneObject* parent, int i, const Ref<DailyMissionsState>& s) {
    // Positions are centres measured from the parent's lower left corner, with y going up: in this
    // panel of 1000 by 240, the text at y 175 lies above the bar at y 90. The index i sets both
    // the panel's height on the screen and the mission its buttons act on, so panels have to be
    // added to the state's list in the same order.
    SceneObject* o = Ui("MissionPanel" + std::to_string(i), parent, {540, 1480 - 260.0f * i}, {1000, 240});
    o->AddComponent<Image>()->color = Color(1, 1, 1, 0.12f);
    auto* p = o->AddComponent<MissionPanel>();
    p->chinese = chineseEdition();
    p->rewardIconOf = RewardIcon;
    p->targetIconOf = MissionTargetIcon;
    p->missionTargetImage = Icon("TargetIcon", o, nullptr, {80, 150}, 110);
    // Two lines for the longer goals ("Complete 10 Time Attack Level(s)"), over the bar.
    p->missionText = Label("MissionText", o, "", nullptr, {440, 175}, 44, {560, 110});
    auto* slider = Ui("Slider", o, {440, 90}, {560, 40})->AddComponent<Slider>();
    // The bar only reports progress; the player can't drag it.
    slider->interactable = false;
    // The bar's track, and its fill, drawn as wide as the slider's value.
    slider->gameObject()->AddComponent<Image>()->color = Color(0.05f, 0.06f, 0.12f, 0.9f);
    // Half of 560 by 40 puts the fill's centre on the track's centre, so at full width it covers
    // the track exactly.
    Ui("Fill", slider->gameObject(), {280, 20}, {560, 40})->AddComponent<Image>()->color = Color(0.3f, 0.8f, 0.4f);
    p->sliderProgression = slider;
    p->textProgression = Label("ProgressText", slider->gameObject(), "", nullptr, {280, 20}, 36, {560, 40});
    p->rewardIcon = Icon("RewardIcon", o, nullptr, {780, 180}, 60);
    p->missionRewardText = Label("RewardText", o, "", nullptr, {880, 180}, 44, {140, 80});
    Button* claim = MakeButton("ClaimButton", o, "CLAIM", "领取", {860, 70}, {230, 100},
                               MissionLook(Color(0.3f, 0.8f, 0.3f)));
    // The index is copied into the listener, so this button keeps claiming mission i whatever the
    // panel displays.
    OnClick(claim, [s, i] {
        if (s) s->ClaimRewardAndCompleteMission(i);
    });
    p->claimButton = claim->gameObject();
    // Two lines fit.
    Button* skip = MakeButton("SkipButton", o, "SKIP (VIDEO)", "视频跳过", {860, 70}, {230, 100},
                              {.color = Color(0.95f, 0.6f, 0.1f), .fontSize = 36});
    OnClick(skip, [s, i] {
        if (s) s->ShowSkipRVVideo(i);
    });
    GuardRewardedButton(skip);
    p->RVSkipButton = skip->gameObject();
    p->claimedIcon = Label("ClaimedIcon", o, "CLAIMED", "已领取", {860, 70}, 44, {230, 100})->gameObject();
    // The claim button, the skip button and the claimed label share one rectangle at {860, 70}, so
    // just one of them may be visible at a time. A new panel starts with the skip button showing.
    p->claimButton->SetActive(false);
    p->claimedIcon->SetActive(false);
    return p;
}

DailyMissionsState* BuildDailyMissions(SceneObject* stateObj, MissionManager* manager) {
    auto* s = stateObj->AddComponent<DailyMissionsState>();
    // Made before any widget, because the mission panels and the buttons below all capture it to
    // reach the state from their listeners.
    const Ref<DailyMissionsState> ref(s);
    s->rewardIconOf = RewardIcon;
    s->missionManager = manager;
    auto* prizes = stateObj->AddComponent<DailyBigPrizesForDailyMissions>();
    prizes->missionManager = manager;
    s->dailyBigPrizesForDailyMissions = prizes;
    // The tiles further down are made from the same array, one for each entry, so prize i and tile
    // i stay paired as long as both follow its order.
    prizes->rewardContainerDatas.assign(std::begin(kBigPrize), std::end(kBigPrize));

    SceneObject* canvas = CanvasRoot("CanvasDailyMissions", 30);
    s->dailyMissionCanvas = canvas;
    SceneObject* bg = Cover("Panel", canvas, Color(0.08f, 0.1f, 0.25f, 0.92f));
    Label("Title", bg, "DAILY MISSIONS", "每日任务", {540, 1760}, 80, {900, 100});
    for (int i = 0; i < kMissionPanels; ++i)
        s->dailyMissionsPanel.emplace_back(BuildMissionPanel(bg, i, ref));

    s->bigPrizeTitle =
        Label("BigPrizeTitle", bg, "DAILY BIG PRIZE", "每日大奖", {540, 820}, 60, {900, 100})->gameObject();
    SceneObject* tiles = Ui("BigPrizeRewardPanel", bg, {540, 660}, {900, 200});
    s->bigPrizeRewardPanel = tiles;
    for (size_t i = 0; i < std::size(kBigPrize); ++i) {
        // Three tiles centred at 150, 450 and 750 fill the 900 wide panel. A fourth prize would be
        // centred at 1050, outside it, so a longer list needs a narrower step.
        SceneObject* t =
            Ui("Tile" + std::to_string(i), tiles, {150 + 300.0f * static_cast<float>(i), 100}, {260, 200});
        t->AddComponent<Image>()->color = Color(1, 1, 1, 0.12f);
        auto* tile = t->AddComponent<BigPrizeRewardPanel>();
        tile->rewardIconOf = RewardIcon;
        tile->iconImage = Icon("Icon", t, nullptr, {130, 130}, 90);
        tile->textAmount = Label("Amount", t, "", nullptr, {130, 40}, 48, {260, 70});
        t->SetActive(false);
        s->bigPrizeRewardPanels.emplace_back(tile);
    }
    // Lies over the area of the prize tiles (y 700 against 660), so the two can't be shown
    // together; this one starts hidden, at the end of the function.
    s->todaysMissionCompleted = Label("TodaysMissionCompleted", bg, "TODAY'S MISSIONS COMPLETED!",
                                      "今日任务已完成！", {540, 700}, 56, {900, 100})
                                    ->gameObject();
    Button* bigPrize = MakeButton("ClaimBigPrizeButton", bg, "CLAIM BIG PRIZE", "领取大奖", {540, 450},
                                  {600, 140}, MissionLook(Color(0.95f, 0.75f, 0.1f)));
    OnClick(bigPrize, [ref] {
        if (ref) ref->ClaimDailyBigPrize();
    });
    s->claimBigPrizeButton = bigPrize->gameObject();
    SceneObject* confetti = Ui("Confettis", bg, {540, 1200}, {0, 0});
    confetti->AddComponent<ParticleSystem>()->startColor = Color(1, 0.8f, 0.2f);
    s->confettis = confetti;

    Button* back = MakeButton("BackButton", bg, "BACK", "返回", {540, 250}, {420, 140}, MissionLook());
    OnClick(back, [ref] {
        if (ref) ref->ClosePopUp();
    });
    s->backButton = back->gameObject();
    // Takes the back button's place and runs the same ClosePopUp, so the screen closes alike
    // whichever of the two is shown.
    Button* tap =
        MakeButton("TapToContinue", bg, "TAP TO CONTINUE", "点击继续", {540, 250}, {700, 140}, MissionLook());
    OnClick(tap, [ref] {
        if (ref) ref->ClosePopUp();
    });
    s->tapToContinue = tap->gameObject();

    // The rewards just paid, over the screen until tapped away.
    SceneObject* reward = Cover("RewardPanel", canvas, Color(0, 0, 0, 0.75f));
    s->rewardPanel = reward;
    auto* feedback =
        Ui("RewardFeedBackPanel", reward, {540, 1000}, {900, 240})->AddComponent<RewardFeedBackPanel>();
    for (int i = 0; i < 3; ++i) {
        Image* img = Icon("Reward" + std::to_string(i), feedback->gameObject(), nullptr, {150 + 300.0f * i, 140}, 120);
        // The amount is a child of its icon, centred under it (x 60 is half of 120), so switching
        // the icon on or off takes the amount with it.
        Label("Amount", img->gameObject(), "", nullptr, {60, -40}, 54, {260, 70});
        img->gameObject()->SetActive(false);
        feedback->allImagesOnPanel.emplace_back(img);
    }
    s->rewardFeedBackPanel = feedback;
    Button* ok = MakeButton("OkButton", reward, "OK", "好的", {540, 700}, {360, 130}, MissionLook());
    // The icons are switched off before the panel closes, so a payout of one reward that follows a
    // payout of three doesn't open with two old icons still showing.
    OnClick(ok, [r = Ref<SceneObject>(reward), f = Ref<RewardFeedBackPanel>(feedback)] {
        if (f)
            for (const Ref<Image>& img : f->allImagesOnPanel)
                if (img) img->gameObject()->SetActive(false);
        if (r) r->SetActive(false);
    });
    reward->SetActive(false);
    // The list holds the addresses of the state's fields, and each is used without a test, so this
    // loop has to stay below the lines that fill them.
    for (auto* hidden : {&s->claimBigPrizeButton, &s->todaysMissionCompleted, &s->confettis})
        (*hidden)->SetActive(false);
    canvas->SetActive(false);
    return s;
}

// The toasts of missions completed during play, over every screen; they take no taps. They sit
// under the run's top row (the level title, the score or the time-attack countdown).
void BuildMissionToasts(MissionManager* manager) {
    // Sorting order 85 puts the toasts above the two screens built here, which use 30.
    SceneObject* canvas = CanvasRoot("CanvasMissionToasts", 85, false);
    SceneObject* o = Ui("MissionsCompletePopUpQueue", canvas, {540, 1560}, {0, 0});
    auto* queue = o->AddComponent<MissionsCompletePopUpQueue>();
    queue->chinese = chineseEdition();
    // A factory called with the parent for a new toast, in place of a stored template. The queue
    // object has no size, so a toast at {0, 0} is centred on it and spans y 1470 to 1650.
    queue->missionCompletePopUpPrefab = [](Transform* parent) {
        SceneObject* t = Ui("MissionCompletePopUp", parent->gameObject(), {0, 0}, {900, 180});
        t->AddComponent<Image>()->color = Color(0.1f, 0.55f, 0.25f, 0.92f);
        Label("Text", t, "", nullptr, {450, 90}, 48, {900, 120});
        return t;
    };
    if (manager) manager->missionsCompletePopUpQueue = o;
}

// The home screen's mission button opens the screen; a "NEW" badge marks a new day's missions and
// a "!" badge a reward to claim.
void BindMenuMissionButton(MenuState* menu) {
    SceneObject* button = menu->buttonDailyMission.get();
    // A menu without the mission button gets neither the listener nor the badges. When the object
    // is there, it has to carry a Button component, which the next line uses untested.
    if (!button) return;
    OnClick(button->GetComponent<Button>(), [] { SwitchTo("DailyMissions"); });
    SceneObject* fresh = Ui("PastilleNew", button, {170, 110}, {90, 50});
    fresh->AddComponent<Image>()->color = Color(0.9f, 0.2f, 0.2f);
    Label("Text", fresh, "NEW", "新", {45, 25}, 30, {90, 50});
    fresh->SetActive(false);
    // The two badges have different owners: the "NEW" one is handed to this component on the
    // button, the "!" one to the menu state. Both start hidden.
    auto* badge = button->AddComponent<DailyMissionButton>();
    badge->pastilleNew = fresh;
    SceneObject* claim = Ui("PastilleDailyMission", button, {20, 110}, {50, 50});
    claim->AddComponent<Image>()->color = Color(0.9f, 0.2f, 0.2f);
    Label("Text", claim, "!", nullptr, {25, 25}, 36, {50, 50});
    claim->SetActive(false);
    menu->pastilleDailyMission = claim;
}

// ---- the treasure chest ---------------------------------------------------------------------

TimerTreasure* BuildTreasureTimer() {
    auto* t = W().CreateObject("TimerTreasure")->AddComponent<TimerTreasure>();
    // The timer keeps its settings in numbered fields, so entry 0 of each array goes to the field
    // ending in 1, and so on: the first mode counts down 300 seconds and waits 30 before the
    // button shows.
    t->sToWaitCase1 = kChestCountdown[0];
    t->sToWaitCase2 = kChestCountdown[1];
    t->sToWaitCase3 = kChestCountdown[2];
    t->andro_BeforeShowingChest1 = kChestAppearance[0];
    t->andro_BeforeShowingChest2 = kChestAppearance[1];
    t->andro_BeforeShowingChest3 = kChestAppearance[2];
    t->amountTreasureChest1 = kChestCoins[0];
    t->amountTreasureChest2 = kChestCoins[1];
    t->amountTreasureChest3 = kChestCoins[2];
    if (SceneObject* a = W().Find("AdsManager")) {
        if (auto* ads = a->GetComponent<AdsManager>()) {
            t->adsManager = ads;
            // The link runs both ways: the timer gets the ads manager, and the ads manager gets
            // this callback to set the experiment mode. Without an ads manager in the world
            // neither is set.
            ads->timerTreasure = [ref = Ref<TimerTreasure>(t)](int mode) {
                if (ref) ref->SetTimerTreasure(mode);
            };
        }
    }
    return t;
}

TreasurePopupState* BuildTreasurePopup(SceneObject* stateObj) {
    auto* p = stateObj->AddComponent<TreasurePopupState>();
    const Ref<TreasurePopupState> ref(p);
    SceneObject* canvas = CanvasRoot("CanvasTreasurePopup", 30);
    p->popUpTreasureCanvas = canvas;
    SceneObject* bg = Cover("Panel", canvas, Color(0.2f, 0.12f, 0.05f, 0.92f));
    Label("Title", bg, "TREASURE CHEST", "宝箱", {540, 1500}, 80, {900, 100});
    p->youAreGreatText =
        Label("YouAreGreat", bg, "COME BACK SOON TO OPEN IT", "稍后回来打开宝箱", {540, 1300}, 54, {900, 100})
            ->gameObject();
    p->timerTreasure = Label("Timer", bg, "", nullptr, {540, 1150}, 90, {600, 140});
    // Has the same centre and size as the countdown above, so the popup has to show either the
    // time left or the amount, not both.
    SceneObject* amount = Ui("AmountPanel", bg, {540, 1150}, {600, 140});
    p->amountTreasureChestText = Label("Amount", amount, "0", nullptr, {330, 70}, 90, {420, 140});
    Icon("CoinIcon", amount, icon::coin, {175, 70}, 96);  // the chest pays coins
    // The panel's lower left corner is at {40, 400} on the screen, so the buttons inside at y 480,
    // 320 and 140 appear at 880, 720 and 540, all centred on x 540.
    SceneObject* buttons = Ui("ButtonPanel", bg, {540, 700}, {1000, 600});
    buttons->AddComponent<CanvasGroup>();
    p->buttonPanel = buttons;
    Button* claim = MakeButton("ButtonClaim", buttons, "CLAIM", "领取", {500, 480}, {500, 140},
                               MissionLook(Color(0.3f, 0.8f, 0.3f)));
    OnClick(claim, [ref] {
        if (ref) ref->GiveMoney();
    });
    p->buttonClaim = claim->gameObject();
    Button* video = MakeButton("ButtonAds", buttons, "X2 WITH A VIDEO", "看视频奖励翻倍", {500, 320},
                               {500, 140}, MissionLook(Color(0.95f, 0.6f, 0.1f)));
    OnClick(video, [ref] {
        if (ref) ref->PlayVideo();
    });
    GuardRewardedButton(video);
    p->buttonAds = video->gameObject();
    // The button member is a reference to the popup's own field, so the assignment at the end of
    // the loop fills that field. It works through a const Way because const doesn't extend to what
    // a reference refers to.
    struct Way {
        const char *name, *words, *chinese;
        Ref<SceneObject>& button;
    };
    for (const Way& way : {Way{"NoThanksButton", "NO THANKS", "不用了，谢谢", p->noThanksButton},
                           Way{"CloseButton", "CLOSE", "关闭", p->closeButton}}) {
        Button* b = MakeButton(way.name, buttons, way.words, way.chinese, {500, 140}, {420, 120},
                               MissionLook(Color(0.5f, 0.5f, 0.55f)));
        OnClick(b, [ref] {
            if (ref) ref->ClosePopUpTreasure();
        });
        way.button = b->gameObject();
    }
    // The chest's coins burst over it into the home screen's coin counter (the home screen's
    // prize burst, drawn over every popup of the home screen).
    if (SceneObject* o = W().Find("CanvasHomeBurst/CanvasCoinAnimation"))
        p->spawnCoins = [burst = Ref<CanvasCoinAnimation>(o->GetComponent<CanvasCoinAnimation>())](float delay) {
            // The burst is searched for once, while the popup is built; if it isn't in the world
            // by then, spawnCoins stays unset.
            if (burst) burst->SpawnCoins(delay);
        };
    canvas->SetActive(false);
    return p;
}

// The chest button on the home screen: hidden until the chest starts counting down. Its show and
// hide and its countdown text are driven from an object that stays active while other screens
// hide the home screen, so the button is right whenever the home screen comes back.
void BuildChestButton(MenuState* menu, TimerTreasure* timer) {
    SceneObject* canvas = menu->gameCanvas.get();
    if (!canvas) return;
    Button* b = HomeButton("TreasureChestButton", canvas, Color(0.85f, 0.6f, 0.2f));
    // The tap goes through the state controller's switch instead of showing the popup's canvas
    // directly.
    OnClick(b, [] { SwitchTo("TreasurePopup"); });
    // The countdown runs along the button's foot, inside it: the row below stays clear.
    const HomeSpot& spot = Home("TreasureChestButton");
    // Centred at half the button's width and 20 above its bottom edge, with a height of 40, so the
    // text fills the lowest 40 units at whatever size the layout gives the button.
    Text* countdown =
        Label("Countdown", b->gameObject(), "", nullptr, {spot.size.x / 2, 20}, 28, {spot.size.x, 40});
    b->gameObject()->SetActive(false);
    SceneObject* driver = W().CreateObject("TimerChestCanvas");
    driver->AddComponent<TimerChestCanvas>()->treasureChestButton = b->gameObject();
    auto* text = driver->AddComponent<TimerButtonCanvasText>();
    text->timerTreasure = countdown;
    if (chineseEdition()) text->readyText = "可以打开！";
    menu->treasureChestButton = b->gameObject();
    // True while the countdown runs and also once it has finished, so a chest waiting to be opened
    // still counts. It turns false if the timer no longer exists.
    menu->treasureTimerRunningOrFinished = [ref = Ref<TimerTreasure>(timer)] {
        return ref && (ref->timerTreasureIsOn || ref->timerIsFinished);
    };
}

}  // namespace

void BuildMissionScreens() {
    SceneObject* root = W().Find("GameStateController");
    auto* controller = root ? root->GetComponent<GameStateController>() : nullptr;
    // Nothing is built without a controller, since both screens are states in its list. A missing
    // mission manager doesn't stop the build: the screens are made with a null manager.
    if (!controller) return;
    SceneObject* missions = W().Find("MissionManager");
    MissionManager* manager = missions ? missions->GetComponent<MissionManager>() : nullptr;
    // Comes before the menu wiring because the chest button's visibility test needs the timer.
    TimerTreasure* timer = BuildTreasureTimer();

    controller->states.emplace_back(
        BuildDailyMissions(W().CreateObject("DailyMissionsState", &root->transform), manager));
    controller->states.emplace_back(
        BuildTreasurePopup(W().CreateObject("TreasurePopupState", &root->transform)));
    BuildMissionToasts(manager);
    SceneObject* menuObj = W().Find("GameStateController/MenuState");
    // The menu is null when either the object or its component is absent; the screens and toasts
    // then still exist, and only the home screen buttons go unwired.
    if (MenuState* menu = menuObj ? menuObj->GetComponent<MenuState>() : nullptr) {
        BindMenuMissionButton(menu);
        BuildChestButton(menu, timer);
    }
}

}  // namespace content
