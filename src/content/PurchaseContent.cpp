/*
 * Sets up buying in the game scene: the purchase manager, the hooks that unlock the pack's items,
 * the home screen's no-ads corner and the no-ads popup. The corner button switches to the popup by
 * state name, while the pack button inside it starts a purchase directly. The popup works as a
 * state only once it is in the controller's list, which BuildPurchases does last. The menu and the
 * controller must therefore be built first; a missing one leaves out just the part that needs it.
 */
#include "content/HomeLayout.h"
#include "content/PurchaseContent.h"

#include "content/Content.h"

#include <string>

#include "ads/ConnectingStorePanel.h"
#include "ads/IAPManager.h"
#include "ads/IapButton.h"
#include "ads/NoAdsButtonOnPopUp.h"
#include "ads/NoAdsPopUpState.h"
#include "ads/Noadsbutton.h"
#include "ads/PurchaseGrants.h"
#include "ads/RestorePurchaseButton.h"
#include "ads/RestorePurchases.h"
#include "content/UiBuild.h"
#include "flow/Data.h"
#include "flow/GameStateController.h"
#include "flow/StateNames.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WindowToggle.h"
#include "retention/PuckManager.h"
#include "retention/SkinManager.h"
#include "screens/LevelPopUp.h"
#include "screens/MenuState.h"

namespace content {
namespace {

constexpr int kNoAdsBonusSeconds = 30;

World& W() {
    return World::Get();
}

// The pack's skins are flags of the player save; the pucks and the decoration belong to shops that
// bind their own unlocks when they are in the scene.
void BindPackUnlocks() {
    // The hooks capture nothing and look for the shop at each call. They can thus be bound before
    // any shop exists, and they hold no pointer to one that was destroyed.
    PurchaseGrants::unlockPuckDirectly = [](int id) {
        if (PuckManager* pucks = FindObjectOfType<PuckManager>(true)) {
            pucks->UnlockPuckDirectly(id);
        } else {
            Log::Warning("(***)Christmas pack: no puck shop in this scene, puck ", id, " stays locked");
        }
    };
    PurchaseGrants::unlockSkinDirectly = [](int id) {
        // A skin shop, when there is one, does the whole unlock. The save is written directly only
        // without it, so a skin is not handled twice.
        if (SkinManager* skins = FindObjectOfType<SkinManager>(true)) {
            skins->UnlockSkinDirectly(id);
            return;
        }
        Data* data = Data::instance.get();
        // Valid ids run from 0 to one below the number of flags: with 10 flags, 9 passes and 10 is
        // refused. The sign is tested before the cast, because a negative id would turn into a
        // huge unsigned number.
        if (!data || id < 0 || static_cast<size_t>(id) >= data->unlockedSkins->flags.size()) {
            Log::Warning("(***)Christmas pack: skin ", id, " cannot be unlocked");
            return;
        }
        // The flag is set before saving, or the save would still hold the old value. Repeating the
        // call for an unlocked skin changes nothing but saves again.
        data->unlockedSkins->flags[static_cast<size_t>(id)] = true;
        data->SaveData();
    };
}

// The home screen's no-ads corner: the offer popup, and the Christmas pack bought at once. The
// menu hides both when ads were removed.
void BuildHomeButtons(MenuState* menu) {
    // Without the corner the pack button is left out too, as it is built as the corner's child.
    // The corner must already carry a Button, which is used below without a check.
    SceneObject* noAds = menu->noAdsBundleButton.get();
    if (!noAds) return;
    noAds->AddComponent<Noadsbutton>();
    noAds->GetComponent<Button>()->onClick.AddListener([] { SwitchTo(StateNames::NoAdsPopUp); });
    Button* pack = HomeButton("ChristmasPackButton", noAds, Color(0.85f, 0.2f, 0.25f), "NoAdsButton");
    auto* iap = pack->gameObject()->AddComponent<IapButton>();
    // Tells the shared purchase button which product a click buys, so it must be set before the
    // first tap.
    iap->purchaseType = IapButton::PurchaseType::removeAdsBundle;
    pack->onClick.AddListener([iap = Ref<IapButton>(iap)] {
        if (iap) iap->ClickPurchaseButton();
    });
}

// Builds the popup and returns its state unregistered; the caller adds it to the controller's
// list.
NoAdsPopUpState* BuildNoAdsPopUp(SceneObject* stateObj) {
    auto* state = stateObj->AddComponent<NoAdsPopUpState>();
    SceneObject* canvas = CanvasRoot("CanvasNoAdsPopUp", 30);
    state->noAdsPopUpCanvas = canvas;
    state->cameraNoAdsPopUpOffer = W().CreateObject("CameraNoAdsPopUpOffer");
    state->cameraNoAdsPopUpOffer->SetActive(false);

    SceneObject* window = W().CreateObject("OfferWindow", &canvas->transform);
    window->AddComponent<RectTransform>()->StretchFull();
    window->AddComponent<Image>()->color = Color(0, 0, 0, 0.85f);
    state->offerWindow = window->AddComponent<WindowToggle>();
    Label("Title", window, "NO ADS", "去除广告", {540, 1500}, 90, {900, 120});
    Label("Bonus", window, "BUY BEFORE THE TIME RUNS OUT", "限时购买奖励", {540, 1300}, 48, {900, 120});
    // These amounts are plain text and are passed to nothing, so a change to the granted bonus
    // needs both wordings changed by hand.
    Label("BonusRewards", window, "+10000 COINS  +1000 DIAMONDS  +50 KEYS",
          "+10000 金币  +1000 钻石  +50 钥匙", {540, 1200}, 38, {1040, 100});

    Button* buy = MakeButton("NoAdsButton", window, "REMOVE ADS", "去除广告", {540, 900}, {640, 180},
                             {.color = Color(0.2f, 0.7f, 0.3f)});
    // The countdown sits on the buy button itself, and the tap below goes through it instead of
    // calling the store directly.
    auto* timer = buy->gameObject()->AddComponent<NoAdsButtonOnPopUp>();
    timer->timerBonusRewardTime = kNoAdsBonusSeconds;
    // Half of the button's 640 width centres the bar, and the negative y places it below the
    // button's bottom edge, from -42 to -18.
    SceneObject* fill = Ui("TimerFill", buy->gameObject(), {320, -30}, {640, 24});
    timer->ImageTimer = fill->AddComponent<Image>();
    timer->ImageTimer->color = Color(1, 0.85f, 0.2f);
    timer->ImageTimer->type = Image::Type::Filled;
    timer->ImageTimer->fillMethod = Image::FillMethod::Horizontal;
    timer->textTimer = Label("TimerText", buy->gameObject(), "", nullptr, {320, -80}, 48, {640, 80});
    buy->onClick.AddListener([timer = Ref<NoAdsButtonOnPopUp>(timer)] {
        if (timer) timer->TriggerNoAds();
    });
    state->noAdsButtonPopUpTimer = timer;

    // Hidden in this build at its first frame.
    Button* restore = MakeButton("RestoreButton", window, "RESTORE", "恢复购买", {540, 640}, {420, 120});
    restore->gameObject()->AddComponent<RestorePurchaseButton>();
    auto* restorer = restore->gameObject()->AddComponent<RestorePurchases>();
    // A child of the canvas and not of the window, and created after it, so it covers the whole
    // offer, buttons included.
    SceneObject* connecting = W().CreateObject("ConnectingPanel", &canvas->transform);
    connecting->AddComponent<RectTransform>()->StretchFull();
    connecting->AddComponent<Image>()->color = Color(0, 0, 0, 0.9f);
    connecting->AddComponent<ConnectingStorePanel>();
    Label("Text", connecting, "CONNECTING TO THE STORE...", "正在连接商店...", {540, 960}, 60, {900, 120});
    connecting->SetActive(false);
    restorer->connectingPanel = connecting;
    restore->onClick.AddListener([r = Ref<RestorePurchases>(restorer)] {
        if (!r) return;
        // The wait is opened before the restore request, so it is already up when an answer comes.
        r->OpennPanelConnectingToStore();
        r->ClickRestorePurchaseButton();
    });

    Button* noThanks = MakeButton("NoThanks", window, "NO THANKS", "不用了", {540, 400}, {420, 120},
                                  {.color = Color(0.4f, 0.4f, 0.45f)});
    auto* popUp = window->AddComponent<LevelPopUp>();
    popUp->noThanksButton = noThanks;
    // The caption is handed over apart from its button, so the two can be shown or hidden
    // separately.
    popUp->noThanksButtonText = Caption(noThanks)->gameObject();
    noThanks->onClick.AddListener([] { SwitchTo(StateNames::Menu); });
    state->levelPopUp = popUp;

    // Switched off only after everything is wired; the state holds the canvas to turn it on.
    canvas->SetActive(false);
    return state;
}

}  // namespace

void BuildPurchases() {
    W().CreateObject("IAPManager")->AddComponent<IAPManager>();
    BindPackUnlocks();
    if (auto* menu = FindObjectOfType<MenuState>(true)) BuildHomeButtons(menu);
    // Looked up by object name and then by component; both must match, or the popup is not built.
    // The home buttons are already in place by then.
    auto* controller = W().Find("GameStateController");
    auto* states = controller ? controller->GetComponent<GameStateController>() : nullptr;
    if (!states) return;
    SceneObject* stateObj = W().CreateObject("NoAdsPopUpState", &controller->transform);
    // The state enters the list only when complete, because its builder returns before the append.
    states->states.emplace_back(BuildNoAdsPopUp(stateObj));
}

}  // namespace content
