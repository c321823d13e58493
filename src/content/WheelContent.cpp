/*
 * Adds four pieces of interface to a scene whose states already exist: a prize wheel, a multiplier
 * gauge, a revive countdown and a bonus-level offer. BuildWheelAndPopups finds each state and
 * passes it to its builder, which creates the objects, stores them in the state's or component's
 * fields and leaves the screens hidden. Control comes back through button listeners: the video
 * buttons go through ShowRV to the GameManager, the others call the state or component they hold
 * by Ref. The order of creation matters inside a panel, since later siblings draw over earlier
 * ones.
 */
#include "content/WheelContent.h"

#include <cmath>
#include <string>

#include "content/HomeLayout.h"
#include "content/ScreenLayouts.h"
#include "content/UiBuild.h"
#include "flow/DefeatState.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/Money.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PrizeWheel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/WindowToggle.h"
#include "screens/FortuneWheelScreen.h"
#include "screens/LevelPopUp.h"
#include "screens/MenuState.h"
#include "screens/NewLevelBonusOfferState.h"
#include "screens/ReviveButton.h"
#include "screens/IconNames.h"
#include "screens/RewardSuccess.h"
#include "screens/SliderMultiplier.h"
#include "screens/TapToDoubleButton.h"
#include "screens/TapToStopSliderAndMultiply.h"
#include "screens/ToggleTextContent_CN_WW.h"
#include "screens/VictoryState.h"

namespace content {
namespace {

World& W() {
    return World::Get();
}

// The manager is looked up at the press, not when the button is built, so it may be created later;
// without one the press does nothing.
void ShowRV(const char* placement) {
    if (GameManager::instance) GameManager::instance->ShowRV(placement);
}

// ---- the prize wheel ---------------------------------------------------------------------------

struct Piece {
    const char* label;
    int amount;
    // The chances in the table below add up to 100. A currency can hold several pieces: coins have
    // 30, 10 and 5, so 45 in all.
    float chance;
    Color color;
};
// Each kind's colour sets its icon apart (the key's orange icon would melt into an orange piece).
constexpr Color kCoins{1.0f, 0.8f, 0.2f}, kDiamonds{0.4f, 0.8f, 1.0f}, kKeys{0.65f, 0.45f, 0.9f},
    kPucks{0.6f, 0.9f, 0.4f};
// The order here is the order on the ring, clockwise. A label must also be known to NameOf and
// PieceIcon, which otherwise fall back to coins for the name and to the puck for the icon.
const Piece kPieces[] = {{"Coins", 50, 30, kCoins},  {"Diamonds", 5, 15, kDiamonds},
                         {"Keys", 1, 15, kKeys},     {"ExtraPucks", 5, 15, kPucks},
                         {"Coins", 100, 10, kCoins}, {"Diamonds", 10, 5, kDiamonds},
                         {"Keys", 2, 5, kKeys},      {"Coins", 200, 5, kCoins}};
// PieceIcon picks from this list by index, and the menu receives a copy in the same order, so a
// change of order has to be made in step with both.
const char* const kRewardIcons[] = {icon::key, icon::diamond, icon::coin, icon::puck};

struct PieceName {
    const char* label;
    const char* words;
    const char* chinese;
};
constexpr PieceName kPieceNames[] = {
    {"Coins", "COINS", "金币"}, {"Diamonds", "GEMS", "钻石"}, {"Keys", "KEYS", "钥匙"}, {"ExtraPucks", "PUCKS", "冰球"}};

const PieceName& NameOf(const std::string& label) {
    for (const PieceName& n : kPieceNames)
        if (label == n.label) return n;
    // An unknown label is named as coins rather than failing, so a misspelt one shows up only as a
    // wrong name on the wheel.
    return kPieceNames[0];
}

const char* PieceIcon(const std::string& label) {
    if (label == "Keys") return kRewardIcons[0];
    if (label == "Diamonds") return kRewardIcons[1];
    if (label == "Coins") return kRewardIcons[2];
    // Pucks have no test of their own: "ExtraPucks" arrives here along with any label not matched
    // above.
    return kRewardIcons[3];
}

// The pieces sit on a ring, clockwise from the pointer at the top.
PrizeWheel* MakeWheel(SceneObject* parent) {
    const HomeSpot& spot = Spot(WheelLayout(), "FortuneWheel");
    SceneObject* o = Ui(spot.name, parent, spot.pos, spot.size);
    o->AddComponent<Image>()->color = Color(0.25f, 0.2f, 0.35f);
    auto* wheel = o->AddComponent<PrizeWheel>();
    // A float, so that the division below keeps its fraction.
    const float n = static_cast<float>(std::size(kPieces));
    for (size_t i = 0; i < std::size(kPieces); ++i) {
        const Piece& p = kPieces[i];
        wheel->pieces.push_back({p.label, p.amount, p.chance});
        // The half step puts the cell in the middle of its slice, so the pointer starts on the
        // border between the last piece and the first. Piece 0 of 8 is at 22.5 degrees. Sine goes
        // to x and cosine to y, which makes the angle run clockwise from the top: its centre is
        // about (491, 648). The 380 is the middle of a wheel 760 across, so the layout's size and
        // these numbers belong together.
        const float a = (static_cast<float>(i) + 0.5f) / n * 6.2831853f;
        SceneObject* cell = Ui("Piece" + std::to_string(i), o,
                               {380 + 290 * std::sin(a), 380 + 290 * std::cos(a)}, {170, 150});
        auto* image = cell->AddComponent<Image>();
        image->color = p.color;
        // Each piece says what it gives: its icon, the amount and the currency's name.
        Ui("Icon", cell, {85, 118}, {44, 44})->AddComponent<Image>()->sprite = PieceIcon(p.label);
        Label("Amount", cell, std::to_string(p.amount), nullptr, {85, 70}, 44, {170, 52});
        const PieceName& name = NameOf(p.label);
        Label("Name", cell, name.words, name.chinese, {85, 24}, 28, {170, 40});
        // Added in step with the pieces, so one index means the same slice in both lists.
        wheel->pieceGraphics.push_back(Ref<Graphic>(image));
    }
    const HomeSpot& pointer = Spot(WheelLayout(), "Pointer");
    // The pointer is a sibling of the wheel, not its child, so it stays put when the wheel's
    // object turns; being made later, it is drawn over the rim.
    Ui(pointer.name, parent, pointer.pos, pointer.size)->AddComponent<Image>()->color = Color(1, 0.2f, 0.2f);
    return wheel;
}

void BuildWheel(MenuState* menu) {
    // Its own canvas, above the home screen's: no home button can take the wheel's taps.
    SceneObject* canvas = CanvasRoot("CanvasFortuneWheel", 25);
    // The screen's root is the panel: its button is the background, which closes the screen.
    // A backdrop dark enough that the home screen under it does not read through the wheel's texts.
    SceneObject* screenObj = Ui("FortuneWheelScreen", canvas, {540, 960}, {1080, 1920});
    screenObj->AddComponent<Image>()->color = Color(0, 0, 0, 0.92f);
    OverHomeScreen(screenObj);
    auto* screen = screenObj->AddComponent<FortuneWheelScreen>();
    screen->_interactableBackground = screenObj->AddComponent<Button>();
    SceneObject* container = Ui("PanelContainer", screenObj, {540, 960}, {1080, 1920});
    screen->_panelContainer = container;
    // Every spot from the wheel's layout table.
    SpotLabel(WheelLayout(), "Title", container);
    menu->fortuneWheel = MakeWheel(container);
    Button* spin = SpotButton(WheelLayout(), "SpinButton", container, Color(0.2f, 0.6f, 1.0f));
    // The press only asks for the video; the wheel is not started here.
    spin->onClick.AddListener([] { ShowRV("FortuneWheel"); });
    GuardRewardedButton(spin);
    Button* close = SpotButton(WheelLayout(), "CloseButton", container, Color(0.8f, 0.2f, 0.2f));
    // No listener is added to this button here; the screen is handed it, as it is the background
    // button.
    screen->_closeButton = close;

    // A sibling of the container and made after it, so the prize covers the wheel and can be shown
    // or hidden by itself.
    SceneObject* prize = Ui("RewardPanel", screenObj, {540, 960}, {800, 700});
    prize->AddComponent<Image>()->color = Color(0.15f, 0.15f, 0.3f);
    screen->_rewardPanel = prize;
    SpotLabel(WheelPrizeLayout(), "Title", prize);
    const HomeSpot& icon = Spot(WheelPrizeLayout(), "Icon");
    menu->imageRewardFortuneWheel = Ui(icon.name, prize, icon.pos, icon.size)->AddComponent<Image>();
    menu->TextRewardFortuneWheel = SpotLabel(WheelPrizeLayout(), "Amount", prize);
    Button* claim = SpotButton(WheelPrizeLayout(), "ClaimButton", prize, Color(0.2f, 0.6f, 1.0f));
    // The Ref makes a press after the menu is destroyed do nothing, where a plain pointer would
    // dangle.
    claim->onClick.AddListener([m = Ref<MenuState>(menu)] {
        if (m) m->OnCloseFortuneWheelPanel();
    });
    // Made inactive in its own right: activating the screen later brings up the wheel without the
    // prize panel.
    prize->SetActive(false);
    screenObj->SetActive(false);

    menu->fortuneWheelScreen = screen;
    menu->fortuneWheelPanel = screenObj;
    menu->fortuneWheelButtonAds = spin->gameObject();
    menu->rewardFortuneWheelPanel = prize;
    menu->allSpriteRewardFortuneWheel.assign(std::begin(kRewardIcons), std::end(kRewardIcons));
    // The home screen shows the wheel button; its layout hides it when the wheel is switched off.
    if (menu->buttonWheel) {
        menu->buttonWheel->SetActive(true);
        // A wheel button without a Button component is still shown, but opens nothing.
        if (auto* b = menu->buttonWheel->GetComponent<Button>())
            b->onClick.AddListener([m = Ref<MenuState>(menu)] {
                if (m) m->ShowFortuneWheelpanel();
            });
    }
}

// ---- the multiplier mini game ------------------------------------------------------------------

// The panel is laid out from its own table (VictoryMiniGameLayout): the reward's badge at the
// gauge's left end, the gauge's prize above it and its tap under it, so they read as one group.
void BuildMiniGame(VictoryState* v) {
    SceneObject* mini = v->panelMiniGame.get();
    // Without the panel nothing is built, the badge of the double button included.
    if (!mini) return;
    const ScreenLayout& layout = VictoryMiniGameLayout();
    const HomeSpot& gaugeSpot = Spot(layout, "Gauge");
    const float kWidth = gaugeSpot.size.x, kHeight = gaugeSpot.size.y;
    // A spot of the table in the gauge's own units (its children show and hide with it).
    const glm::vec2 gaugeCorner = gaugeSpot.pos - gaugeSpot.size * 0.5f;
    const auto onGauge = [&](const HomeSpot& spot) { return spot.pos - gaugeCorner; };
    // Tapping the gauge stops it; the gauge (and so the tap) goes once the reward is granted.
    SceneObject* gaugeObj = Ui("Gauge", mini, gaugeSpot.pos, gaugeSpot.size);
    gaugeObj->AddComponent<Image>()->color = Color(0.3f, 0.3f, 0.45f);
    gaugeObj->AddComponent<SliderMultiplier>();
    auto* slider = gaugeObj->AddComponent<Slider>();
    slider->interactable = false;  // set by the mini game only
    // Edges are fractions of the gauge's width; each band starts where the last ends and the set
    // mirrors around 0.5. They are only drawn: no component here is given these edges.
    const struct {
        float from, to;
        Color c;
    } kBands[] = {{0, 0.14f, Color(0.4f, 0.7f, 1)},
                  {0.14f, 0.38f, Color(0.3f, 0.9f, 0.4f)},
                  {0.38f, 0.62f, Color(1, 0.8f, 0.2f)},
                  {0.62f, 0.86f, Color(0.3f, 0.9f, 0.4f)},
                  {0.86f, 1, Color(0.4f, 0.7f, 1)}};
    // The centre is the mean of the edges. On a gauge 600 wide, the middle band from 0.38 to 0.62
    // is centred at 300 and 144 wide.
    for (const auto& b : kBands)
        Ui("Band", gaugeObj, {kWidth * (b.from + b.to) / 2, kHeight / 2}, {kWidth * (b.to - b.from), 40})
            ->AddComponent<Image>()
            ->color = b.c;
    auto* mini_game = gaugeObj->AddComponent<TapToStopSliderAndMultiply>();
    mini_game->slider = slider;
    const HomeSpot& tapSpot = Spot(layout, "TapToStop");
    Button* tap = MakeButton(tapSpot.name, gaugeObj, tapSpot.words, tapSpot.chinese, onGauge(tapSpot), tapSpot.size,
                             {.color = Color(0.9f, 0.4f, 0.2f), .fontSize = tapSpot.fontSize});
    tap->onClick.AddListener([g = Ref<TapToStopSliderAndMultiply>(mini_game)] {
        if (g) g->StopSliderMultiplier();
    });
    const HomeSpot& coinsSpot = Spot(layout, "Coins");
    mini_game->numberOfCoinsIfIPress = Label(coinsSpot.name, gaugeObj, coinsSpot.words, nullptr, onGauge(coinsSpot),
                                             coinsSpot.fontSize, coinsSpot.size);
    // The needle follows the gauge's value.
    SceneObject* needle = Ui("Needle", gaugeObj, {0, kHeight / 2}, {14, 90});
    needle->AddComponent<Image>()->color = Color::white();
    // The value is used as a fraction of the width, so the slider has to run from 0 to 1: 0.25 on
    // a gauge 600 wide puts the needle at 150. The width is copied because the listener outlives
    // this function.
    slider->onValueChanged.AddListener(
        [r = Ref<RectTransform>(needle->GetComponent<RectTransform>()), kWidth](float value) {
            if (r) r->anchoredPosition.x = kWidth * value;
        });

    const HomeSpot& successSpot = Spot(layout, "RewardSuccess");
    // A child of the panel rather than of the gauge, so the mark can still show when the gauge is
    // gone.
    SceneObject* success = Ui(successSpot.name, mini, successSpot.pos, successSpot.size);
    auto* mark = success->AddComponent<Image>();
    mark->color = Color(0.3f, 0.9f, 0.4f);
    success->AddComponent<RewardSuccess>()->imageRewardOk = mark;
    Label("Mark", success, successSpot.words, successSpot.chinese, successSpot.size * 0.5f, successSpot.fontSize,
          successSpot.size);
    mini_game->rewardSuccess = success->GetComponent<RewardSuccess>();
    mini_game->sliderMultiplier = gaugeObj->GetComponent<SliderMultiplier>();
    // Both are looked up once, now, so they must already be in the scene for the mini game to have
    // them.
    mini_game->moneyManager = FindObjectOfType<Money>(true);
    mini_game->gameManager = FindObjectOfType<GameManager>(true);

    if (v->doubleButton) {
        // The badge: a pill drawn under the reward's caption (its upper half) and the coins it
        // would bring (its lower half).
        const HomeSpot& badgeSpot = Spot(layout, "DoubleBadge");
        SceneObject* badge = Ui(badgeSpot.name, mini, badgeSpot.pos, badgeSpot.size);
        // Moved behind its siblings, so the pill lies under the caption and the coin count.
        badge->transform.SetAsFirstSibling();
        auto* pill = badge->AddComponent<Image>();
        pill->sprite = shape::panel;
        pill->color = Color(0.05f, 0.07f, 0.15f, 0.55f);
        pill->raycastTarget = false;
        // Leaves a margin inside the pill. A badge of 300 by 160 gives halves of 280 by 70 with
        // centres 40 above and below the middle: 10 free at each side, 5 at top and bottom, 10
        // between the two lines.
        const glm::vec2 half{badgeSpot.size.x - 20, badgeSpot.size.y * 0.5f - 10};
        const glm::vec2 upper = badgeSpot.pos + glm::vec2(0, badgeSpot.size.y * 0.25f);
        const glm::vec2 lower = badgeSpot.pos - glm::vec2(0, badgeSpot.size.y * 0.25f);
        // The double button already exists, so it is moved and resized to the upper half instead
        // of being built again.
        if (auto* r = v->doubleButton->gameObject()->GetComponent<RectTransform>()) {
            r->anchoredPosition = upper;
            r->sizeDelta = half;
        }
        v->doubleButton->text = badgeSpot.words;
        v->doubleButton->fontSize = badgeSpot.fontSize;
        auto* caption = v->doubleButton->gameObject()->AddComponent<TapToDoubleButton>();
        caption->numberOfCoinsIfIPress = Label("DoubleCoins", mini, "+0", nullptr, lower, 48, half);
    }
}

// ---- the revive button's timers ----------------------------------------------------------------

void BuildReviveTimers(DefeatState* d) {
    SceneObject* saveMe = d->saveMeButton.get();
    if (!saveMe) return;
    // The replay button is looked for beside the revive button, under the same parent, so the
    // revive button must have one.
    SceneObject* panel = saveMe->transform.parent()->gameObject();
    // Larger than the button so that it shows around it: on one of 420 by 150 it stands out by 20
    // on every side.
    SceneObject* ringObj = Ui("ReviveRing", saveMe, {210, 75}, {460, 190});
    // First among the children, so the button's caption is drawn over it.
    ringObj->transform.SetSiblingIndex(0);
    auto* ring = ringObj->AddComponent<Image>();
    ring->color = Color(1, 1, 1, 0.5f);
    // A horizontal fill lets the image be cut back along its width, so the countdown reads as a
    // shrinking bar.
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Horizontal;
    // Taps pass through to the revive button underneath.
    ring->raycastTarget = false;
    // Declining the revive is the replay, offered a moment after the revive.
    Transform* replay = panel->transform.Find("ReplayButton");
    // A panel without a replay button is accepted: the timer then gets no decline button.
    if (replay) replay->gameObject()->SetActive(false);
    auto* revive = saveMe->AddComponent<ReviveButton>();
    revive->countdownTime = 5;
    revive->timeBeforeNoThanks = 2;
    revive->imageButton = ring;
    if (replay) revive->buttonNoThanks = replay->gameObject();
    // The defeat state reaches the timer through this callback, which does nothing once the revive
    // button is destroyed.
    d->makeNoThanksButtonDisappear = [r = Ref<ReviveButton>(revive)] {
        if (r) r->MakeNoThanksButtonDisappear();
    };
}

// ---- the bonus-level offer -----------------------------------------------------------------------

NewLevelBonusOfferState* BuildBonusOffer(SceneObject* stateObj) {
    // The state sits on its own object, apart from the canvas, so hiding the canvas leaves the
    // state active.
    auto* offer = stateObj->AddComponent<NewLevelBonusOfferState>();
    // Above the wheel's canvas, which is at 25.
    SceneObject* root = CanvasRoot("CanvasNewBonusLevel", 30);
    auto* canvas = root->GetComponent<Canvas>();
    // Has an image, so besides dimming the level it keeps taps from reaching the canvases below.
    Cover("Panel", root, Color(0, 0, 0, 0.8f));
    SceneObject* window = Ui("OfferWindow", root, {540, 1000}, {900, 1100});
    window->AddComponent<Image>()->color = Color(0.2f, 0.15f, 0.35f);
    auto* toggle = window->AddComponent<WindowToggle>();
    Label("Title", window, "BONUS LEVEL", "奖励关卡", {450, 950}, 80, {850, 140});
    Label("Pitch", window, "Play a level full of coins!", "玩一个满是金币的关卡！", {450, 760}, 54,
          {850, 200});
    Button* play = MakeButton("PlayBonusButton", window, "PLAY", "开始", {450, 420}, {460, 160});
    play->onClick.AddListener([] { ShowRV("Bonus_Stage"); });
    GuardRewardedButton(play);
    // The box is clear, so only the caption is seen, but the button keeps its full size.
    Button* noThanks = MakeButton("NoThanksButton", window, "NO THANKS", "不用了", {450, 180}, {420, 110},
                                  {.color = Color::clear()});
    SceneObject* noThanksText = Caption(noThanks)->gameObject();
    noThanks->onClick.AddListener([] {
        if (GameManager::instance) GameManager::instance->InterstitialAndGoNextLevel();
    });
    auto* popUp = window->AddComponent<LevelPopUp>();
    popUp->noThanksButton = noThanks;
    popUp->noThanksButtonText = noThanksText;

    offer->newBonusLevelCanvas = canvas;
    offer->offerWindow = toggle;
    offer->levelPopUp = popUp;
    // The offer is drawn by the canvas over the level; it has no camera of its own.
    toggle->TurnOff();
    root->SetActive(false);
    return offer;
}

}  // namespace

// Call this after the states, the home screen's wheel button and the result panels are built. A
// state that is not found is skipped and the others still get their parts.
void BuildWheelAndPopups() {
    if (auto* menu = FindObjectOfType<MenuState>(true)) BuildWheel(menu);
    if (auto* victory = FindObjectOfType<VictoryState>(true)) BuildMiniGame(victory);
    if (auto* defeat = FindObjectOfType<DefeatState>(true)) BuildReviveTimers(defeat);
    if (auto* controller = FindObjectOfType<GameStateController>(true)) {
        SceneObject* stateObj = W().CreateObject("NewLevelBonusOfferState", &controller->transform());
        // The state only joins the list here, so this has to run before the controller registers
        // that list; AddState also covers the time after.
        controller->states.emplace_back(BuildBonusOffer(stateObj));
    }
}

}  // namespace content
