/*
 * Builds three purchase and gift screens in code: the gauge that fills toward a new skin, the
 * seasonal pack popup and the offer shop laid over the home screen. The first two are states
 * registered through AddState, with their canvases left inactive until they are shown. The shop is
 * no state: it hangs on MenuState through callbacks and stays active but transparent. Button
 * handlers hold a Ref to their target and test it before each call, so a tap after the target is
 * gone does nothing. The state controller, the menu and the icon table must already exist when
 * BuildOffers runs.
 */
#include "content/HomeLayout.h"
#include "content/OfferContent.h"

#include <string>

#include "ads/IAPManager.h"
#include "ads/ProductIds.h"
#include "ads/PurchaseGrants.h"
#include "content/Content.h"
#include "content/ItemCatalogue.h"
#include "content/UiBuild.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/services/PublisherSdk.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WindowToggle.h"
#include "retention/BundlePopUpState.h"
#include "retention/ClaimNewSkin.h"
#include "retention/GaugeNewSkin.h"
#include "retention/NewSkinOffer.h"
#include "retention/NewSkinOfferState.h"
#include "retention/OfferCell.h"
#include "retention/OfferShopScreen.h"
#include "retention/ToggleTextIfGaugeFull.h"
#include "runner/RotateAnimator.h"
#include "screens/GameIcons.h"
#include "screens/ItemPreview.h"
#include "screens/MenuState.h"
#include "screens/RewardFeedBackPanel.h"
#include "zoo/AnimalVariationSerializable.h"

namespace content {
namespace {

World& W() {
    return World::Get();
}

// ---- UI helpers: canvas units, origin bottom-left -------------------------------------------

// The offers' popups dim the screen under them.
constexpr Color kPopupBackdrop{0, 0, 0, 0.8f};
// Shared by the buttons that take or confirm something: claim, buy and OK.
constexpr Color kGreen{0.2f, 0.75f, 0.3f};

// Puts the state on a new object under the state controller. The search includes controllers that
// are still inactive, and with none in the scene the object is created without a parent instead of
// failing. The state is not registered here: the caller wires its fields first and then calls
// AddState.
template <class T>
T* NewState(const char* name) {
    auto* controller = FindObjectOfType<GameStateController>(true);
    SceneObject* root = controller ? controller->gameObject() : nullptr;
    return W().CreateObject(name, root ? &root->transform : nullptr)->AddComponent<T>();
}

// Asks for a rewarded video under the given placement name. Nothing is granted here, so a button
// handler that calls this must leave the reward to whatever handles that placement. Without a
// GameManager the tap is ignored.
void ShowRV(const char* placement) {
    if (GameManager::instance) GameManager::instance->ShowRV(placement);
}

// ---- the new-skin gauge offer ---------------------------------------------------------------

// The bottom control's six texts, one per text and edition, on top of each other.
void BottomTexts(ToggleTextIfGaugeFull* t, SceneObject* control) {
    // The control is 600 by 140, so its centre is (300, 70) and each text fills it exactly. Since
    // all six share this place, no more than one should be active at a time.
    const glm::vec2 at{300, 70}, size{600, 140};
    auto text = [&](const char* name, const char* words) {
        SceneObject* o = Label(name, control, words, nullptr, at, 54, size)->gameObject();
        // Off from the start, so the control shows no words until a text is switched on. The
        // edition is chosen by which object is active, which is why each label gets one wording
        // and a null second text.
        o->SetActive(false);
        return Ref<SceneObject>(o);
    };
    t->TextNoThanks_WW = text("TextNoThanks_WW", "No Thanks");
    t->TextNoThanks_CN = text("TextNoThanks_CN", "不用了，谢谢");
    t->TextLoseIt_WW = text("TextLoseIt_WW", "Lose It");
    t->TextLoseIt_CN = text("TextLoseIt_CN", "放弃");
    t->TextTapToContinue_WW = text("TextTapToContinue_WW", "Tap To Continue");
    t->TextTapToContinue_CN = text("TextTapToContinue_CN", "继续游戏");
}

// Wires the state, the offer and the gauge to one another before registering the state. The offer
// and the gauge sit on the same canvas object, and the state and the offer share one window
// toggle, so both act on the same window.
void BuildNewSkinOffer() {
    auto* state = NewState<NewSkinOfferState>("NewSkinOfferState");
    SceneObject* canvas = BackdropCanvas("CanvasNewSkinOffer", 40, kPopupBackdrop);
    state->newSkinOfferCanvas = canvas;
    auto* offer = canvas->AddComponent<NewSkinOffer>();
    auto* gauge = canvas->AddComponent<GaugeNewSkin>();
    state->skinOffer = offer;
    state->gaugeNewSkin = gauge;
    offer->gaugeScript = gauge;

    SceneObject* window = Ui("OfferWindow", canvas, {540, 960}, {900, 1300});
    window->AddComponent<Image>()->color = Color(0.2f, 0.22f, 0.32f, 0.97f);
    state->offerWindow = window->AddComponent<WindowToggle>();
    offer->skinOfferWindow = state->offerWindow;
    Label("Title", window, "NEW SKIN!", "新皮肤", {450, 1200}, 80, {800, 120});
    SceneObject* glow = Ui("Glow", window, {450, 800}, {560, 560});
    glow->AddComponent<Image>()->color = Color(1, 0.9f, 0.4f, 0.35f);
    glow->SetActive(false);
    offer->glow = glow;
    offer->panel = Ui("ModelPanel", window, {450, 800}, {500, 500});
    // The skin the gauge fills toward: the first of the offer's queue as the offer opened.
    AddItemPreview(offer->panel.get(), "Picture", ItemKind::Skin, {250, 250}, 440, [o = Ref<NewSkinOffer>(offer)] {
        // Asked through a callback, not read once, because no skin is known while the screen is
        // being built. The -1 stands for no skin when the offer itself is gone.
        return o ? o->shownSkinId() : -1;
    })->turnSpeed = kShowcaseTurnSpeed;

    SceneObject* bar = Ui("Gauge", window, {450, 480}, {700, 70});
    bar->AddComponent<Image>()->color = Color(0.1f, 0.1f, 0.14f, 1);
    // As large as the bar and centred in it: (350, 35) is half of 700 by 70. Progress is shown by
    // the fill amount and not by resizing, so 0.25 would show the first 175 units of the width.
    auto* fill = Ui("Fill", bar, {350, 35}, {700, 70})->AddComponent<Image>();
    fill->color = Color(1, 0.75f, 0.2f, 1);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    gauge->gaugeImage = fill;
    gauge->text_Percentage = Label("Percentage", bar, "0%", nullptr, {350, 35}, 50, {300, 70});
    gauge->gaugeObject = bar;
    // Two separate steps, both written as fractions, not as percentages: 0.25 and not 25.
    gauge->percentageToAdd = 0.25f;
    gauge->percentageToAddSkinProgression = 0.5f;

    // Its caption is the gauge's: the share a video adds.
    Button* boost = MakeButton("AddPercentageButton", window, "", nullptr, {450, 330}, {520, 130});
    // The placement names differ between this button and the claim button below, and they are the
    // sole thing that tells the two videos apart. Renaming one here means renaming it wherever it
    // is handled.
    boost->onClick.AddListener([] { ShowRV("Skin_Progression"); });
    gauge->text_Add_Percentage = Caption(boost);
    offer->addPercentageButton = boost->gameObject();

    Button* claim =
        MakeButton("ClaimSkinButton", window, "CLAIM", "领取", {450, 330}, {520, 130}, {.color = kGreen});
    claim->gameObject()->AddComponent<ClaimNewSkin>();
    claim->onClick.AddListener([] { ShowRV("Claim_Skin"); });
    // The claim button has the same position and size as the video button above, so it starts
    // hidden. Whoever shows one must hide the other, or they overlap and compete for the same tap.
    claim->gameObject()->SetActive(false);
    offer->buttonRVSkinOffer = claim->gameObject();

    // Built by hand and not with MakeButton, because its caption is not one label but the six
    // switched texts.
    SceneObject* control = Ui("NoThanksButton", window, {450, 150}, {600, 140});
    auto* noThanks = control->AddComponent<Button>();
    // Taps are refused until this is set to true. The offer receives the button below so that it
    // can be released later.
    noThanks->interactable = false;
    noThanks->onClick.AddListener([r = Ref<NewSkinOfferState>(state)] {
        if (r) r->GotoNextLevel();
    });
    offer->noThanksButton = noThanks;
    auto* texts = control->AddComponent<ToggleTextIfGaugeFull>();
    texts->gaugeNewSkin = gauge;
    BottomTexts(texts, control);

    // A bare inactive object: no component is added to it here, and the state receives it to
    // switch.
    state->cameraNewSkinOffer = W().CreateObject("CameraNewSkinOffer");
    state->cameraNewSkinOffer->SetActive(false);
    // Window and canvas are switched off separately, so both must be turned on before anything
    // shows: activating the window alone under an inactive canvas leaves it invisible.
    window->SetActive(false);
    canvas->SetActive(false);
    AddState(state);
}

// The scene's icon table (built before the offers, awake or not yet).
const GameIcons* Icons() {
    // The awake table wins. The search below serves calls made during the build, before the
    // instance is set.
    if (GameIcons::instance) return GameIcons::instance.get();
    // Asleep during the build: found once a scene, not by a walk of the scene for every icon.
    static Ref<GameIcons> asleep;
    // If no table is found the reference stays empty, so the next call searches again and can
    // still find one that was built in the meantime.
    if (!asleep) asleep = FindObjectOfType<GameIcons>(true);
    return asleep.get();
}

// The icon of a reward kind, as every screen shows it.
std::string RewardSprite(RewardType t) {
    // Without a table the result is an empty sprite name, so callers need no check of their own.
    const GameIcons* icons = Icons();
    return icons ? icons->GetRewardIcon(t) : std::string();
}

// The store's price of a product, as it lists it.
std::string PriceOf(const char* productId) {
    // The first product with a matching id wins. An unlisted product, or an empty list, gives an
    // empty string, and its price label then stays blank.
    for (const PublisherSdk::Product& p : Services::sdk().Products())
        if (p.id == productId) return p.localizedPrice;
    return {};
}

// ---- the seasonal bundle popup --------------------------------------------------------------

void BuildBundlePopUp() {
    // Three layers share the canvas: the offer, the thank-you panel and the connecting wait. Only
    // the offer starts active, and the state holds each of them so that it can switch between
    // them.
    auto* state = NewState<BundlePopUpState>("BundlePopUpState");
    SceneObject* canvas = BackdropCanvas("CanvasBundlePopUp", 45, kPopupBackdrop);
    state->popUpBundleCanvas = canvas;
    const Ref<BundlePopUpState> r(state);

    SceneObject* normal = Ui("PopUpNormal", canvas, {540, 960}, {900, 1100});
    normal->AddComponent<Image>()->color = Color(0.45f, 0.12f, 0.14f, 0.97f);
    state->popUpNormal = normal;
    // As large as its parent and centred in it, so positions inside are the same as in the panel.
    // The colour belongs to the parent and the pack's contents to this child, which lets the
    // contents be switched off while the panel stays.
    SceneObject* bundle = Ui("PopUpBundle", normal, {450, 550}, {900, 1100});
    state->popUpBundle = bundle;
    Label("Title", bundle, "HOLIDAY PACK", "节日礼包", {450, 980}, 80, {800, 120});
    // What the pack holds: its three skins, its three pucks, a decoration and the end of ads.
    Label("Content", bundle, "3 SKINS + 3 PUCKS + DECOR + NO ADS", "3 款皮肤 + 3 款冰球 + 装饰 + 移除广告",
          {450, 880}, 38, {860, 80});
    // Three columns centred at x 210, 450 and 690, with each skin above the puck of the same
    // index. The ids come from the lists in PurchaseGrants, so the pictures follow a change there,
    // but the fixed 3 must match the length of both lists.
    for (int i = 0; i < 3; ++i) {
        DrawItemPicture(ItemKind::Skin, PurchaseGrants::kPackSkins[i],
                        Ui("Skin" + std::to_string(i), bundle, {210 + 240.0f * i, 740}, {180, 180}));
        DrawItemPicture(ItemKind::Puck, PurchaseGrants::kPackPucks[i],
                        Ui("Puck" + std::to_string(i), bundle, {210 + 240.0f * i, 560}, {150, 150}));
    }
    Ui("NoAds", bundle, {760, 440}, {90, 90})->AddComponent<Image>()->sprite = RewardSprite(RewardType::noAds);
    // Read once, while the popup is built, and no reference to the label is kept here. The shop's
    // cells differ: they are set up again at each opening.
    Label("Price", bundle, PriceOf(ProductIds::christmasPack), nullptr, {450, 440}, 60, {400, 90});
    MakeButton("BuyButton", bundle, "BUY", "购买", {450, 320}, {520, 140}, {.color = kGreen})
        ->onClick.AddListener([r] {
            // The wait opens before the purchase starts, so whatever the purchase call sets off
            // finds it already up.
            if (r) r->OpennPanelConnectingToStore();
            if (IAPManager::instance) IAPManager::instance->BuyRemoveAdsBundle();
        });

    SceneObject* reward = Ui("PopUpReward", canvas, {540, 960}, {900, 1100});
    reward->AddComponent<Image>()->color = Color(0.2f, 0.45f, 0.25f, 0.97f);
    Label("Title", reward, "THANK YOU!", "谢谢！", {450, 700}, 80, {800, 120});
    reward->SetActive(false);
    state->popUpReward = reward;

    // The connecting wait covers the panels but not the close control: the player may leave during it.
    SceneObject* connecting = Ui("ConnectingPanel", canvas, {540, 960}, {1080, 1920});
    connecting->AddComponent<Image>()->color = Color(0, 0, 0, 0.85f);
    Label("Text", connecting, "CONNECTING TO THE STORE...", "正在连接商店...", {540, 960}, 60, {1000, 120});
    connecting->SetActive(false);
    state->connectingPanel = connecting;

    // The close control sits over both panels and the connecting wait.
    MakeButton("CloseButton", canvas, "CLOSE", "关闭", {540, 300}, {360, 130})->onClick.AddListener([r] {
        if (r) r->ClosePopUp();
    });

    canvas->SetActive(false);
    AddState(state);
}

// ---- the offer shop overlay of the home screen ----------------------------------------------

// What a pack holds: one icon per reward, its amount under it (none for the ad removal).
void PackContents(SceneObject* parent, const std::vector<RewardContainerData>& rewards, glm::vec2 at,
                  float step) {
    // Icons run to the right from the first position. With a start of 80 and a step of 135 they
    // stand at x 80, 215, 350 and 485. The fourth ends at 530, short of the price column that
    // begins at 600; a fifth would run into it.
    for (size_t i = 0; i < rewards.size(); ++i) {
        const RewardContainerData& r = rewards[i];
        const glm::vec2 pos = at + glm::vec2(step * static_cast<float>(i), 0);
        Ui("Reward" + std::to_string(i), parent, pos + glm::vec2(0, 30), {90, 90})->AddComponent<Image>()->sprite =
            RewardSprite(r.rewardType);
        if (r.rewardType != RewardType::noAds)
            Label("Amount" + std::to_string(i), parent, std::to_string(r.amount), nullptr,
                  pos - glm::vec2(0, 45), 40, {step, 50});
    }
}

// A cell: its name, what it holds, its store price and its buy button.
OfferCell* Cell(SceneObject* parent, const char* name, const char* ww, const char* cn,
                const std::vector<RewardContainerData>& rewards, float y) {
    // The cell is 900 by 300, and everything inside is placed from its bottom-left corner.
    SceneObject* o = Ui(name, parent, {540, y}, {900, 300});
    o->AddComponent<Image>()->color = Color(0.22f, 0.25f, 0.38f, 0.97f);
    Label("Content", o, ww, cn, {300, 250}, 44, {560, 70});
    PackContents(o, rewards, {80, 120}, 135);
    auto* cell = o->AddComponent<OfferCell>();
    // Empty until SetupOfferCells runs. The buy button below likewise gets no click handler here.
    cell->_price = Label("Price", o, "", nullptr, {730, 235}, 50, {260, 70});
    Button* buy = MakeButton("BuyButton", o, "BUY", "购买", {730, 110}, {260, 130}, {.color = kGreen});
    cell->_button = buy;
    return cell;
}

// Needs the menu and its canvas, and leaves the shop out entirely when either is missing.
void BuildOfferShop() {
    MenuState* menu = FindObjectOfType<MenuState>(true);
    if (!menu || !menu->gameCanvas) return;
    // Wired while inactive: the overlay and its cells bind their buttons when they first wake.
    SceneObject* canvas = W().CreateObject("CanvasOfferShop");
    canvas->SetActive(false);
    canvas->AddComponent<RectTransform>()->StretchFull();
    canvas->AddComponent<Canvas>()->sortingOrder = 42;
    canvas->AddComponent<GraphicRaycaster>();
    canvas->AddComponent<Image>()->color = Color(0, 0, 0, 0.92f);  // the home texts do not show through
    // The canvas stays active after the build, so this group is what hides it. Zero alpha makes it
    // invisible, and with raycasts off the taps reach the home screen beneath instead of being
    // swallowed by an unseen cover.
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    OverHomeScreen(canvas);
    auto* shop = canvas->AddComponent<OfferShopScreen>();
    shop->_canvasGroup = group;
    shop->_hideDuration = 0.25f;
    SceneObject* rays = Ui("HighlightsRays", canvas, {540, 1500}, {700, 700});
    rays->AddComponent<Image>()->color = Color(1, 0.9f, 0.5f, 0.15f);
    shop->_highlightsRays = rays;
    auto* rotate = rays->AddComponent<RotateAnimator>();
    rotate->_rotateDuration = 8;
    shop->_rotateAnimator = rotate;
    Label("Title", canvas, "OFFERS", "特惠", {540, 1650}, 90, {800, 140});
    // These lists must be filled before the cells are made, since Cell draws its icons from them
    // at once and later changes are not redrawn. The shop keeps the same lists, so the icons and
    // its own data start out equal.
    shop->_rewardsDataOfferCoinsGems = {{RewardType::coins, 25000, {}}, {RewardType::diamonds, 3000, {}},
                                        {RewardType::animals, 2, {}}, {RewardType::noAds, 1, {}}};
    shop->_rewardsDataOfferCoins = {{RewardType::coins, 15000, {}}, {RewardType::diamonds, 1000, {}},
                                    {RewardType::noAds, 1, {}}};
    shop->_rewardsDataOfferOnlyNoAds = {{RewardType::noAds, 1, {}}};
    // Cells are 350 apart and 300 high, which leaves a gap of 50: the first spans y 1100 to 1400,
    // the second 750 to 1050.
    shop->_firstOfferCell = Cell(canvas, "FirstOffer", "MEGA PACK", "超值礼包", shop->_rewardsDataOfferCoinsGems, 1250);
    shop->_secondOfferCell = Cell(canvas, "SecondOffer", "STARTER PACK", "新手礼包", shop->_rewardsDataOfferCoins, 900);
    shop->_thirdOfferCell = Cell(canvas, "ThirdOffer", "NO ADS", "移除广告", shop->_rewardsDataOfferOnlyNoAds, 550);
    // Two animals, in step with the amount of 2 in the first pack's list. Change both together.
    shop->animalsForBundle1 = {{AnimalType::Cow, AnimalRarity::rare, "Cow_Golden", 3},
                               {AnimalType::Pig, AnimalRarity::rare, "Pig_Golden", 3}};
    shop->_closeButton = MakeButton("CloseButton", canvas, "CLOSE", "关闭", {540, 250}, {360, 130});

    SceneObject* reward = Ui("RewardPanel", canvas, {540, 960}, {1080, 1920});
    reward->AddComponent<Image>()->color = Color(0, 0, 0, 0.9f);
    auto* feedback = reward->AddComponent<RewardFeedBackPanel>();
    // Four slots, as many as the longest pack has rewards. Their centres run from 240 to 840,
    // symmetric about the screen's middle at 540.
    for (int i = 0; i < 4; ++i) {
        auto* image = Ui("Reward_" + std::to_string(i), reward, {240.0f + 200.0f * i, 1000}, {160, 160})
                          ->AddComponent<Image>();
        // The panel behind takes the taps: an amount must not stop one short of it.
        Label("Amount", image->gameObject(), "", nullptr, {80, -40}, 44, {220, 70})->raycastTarget = false;
        // The amount label is a child of the image, so hiding the image hides its number too.
        image->gameObject()->SetActive(false);
        feedback->allImagesOnPanel.emplace_back(image);
    }
    MakeButton("OkButton", reward, "OK", "好的", {540, 600}, {300, 130}, {.color = kGreen})
        ->onClick.AddListener([r = Ref<SceneObject>(reward)] {
            if (r) r->SetActive(false);
        });
    reward->SetActive(false);
    shop->rewardPanel = reward;
    shop->rewardFeedBackPanel = feedback;
    SceneObject* confetti = Ui("Confettis", canvas, {540, 1700}, {1000, 300});
    confetti->SetActive(false);
    shop->confettis = confetti;
    // The home screen's own button, not a copy: whatever the shop does to it shows on the home
    // screen.
    shop->buttonNoads = menu->noAdsBundleButton;

    const Ref<OfferShopScreen> r(shop);
    const Ref<MenuState> m(menu);
    // The cells show the store's prices each time the shop opens.
    menu->showOfferShop = [r] {
        // The menu knows the shop only through this callback. Cells are set up before the screen
        // is shown, so it does not appear with old or blank prices.
        if (!r) return;
        r->SetupOfferCells();
        r->Show();
    };
    shop->OnHideScreen.Add([m] {
        if (m) m->OfferShopScreenOnHide();
    });
    Button* open = HomeButton("OfferShopButton", menu->gameCanvas.get(), Color(0.2f, 0.6f, 1.0f));
    // Opening goes through the menu and not straight to Show, so that the menu takes part in
    // opening just as it is told of closing above.
    open->onClick.AddListener([m] {
        if (m) m->TriggerShop();
    });
    HideWhenPlayIsTapped(open->gameObject());
    // Must stay last: fields set after the canvas wakes would come too late for anything read on
    // waking.
    canvas->SetActive(true);
}

}  // namespace

// The three builds use none of each other's objects, so their order among themselves is free.
void BuildOffers() {
    BuildNewSkinOffer();
    BuildBundlePopUp();
    BuildOfferShop();
}

}  // namespace content
