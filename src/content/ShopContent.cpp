#include "content/HomeLayout.h"
#include "content/ShopContent.h"

#include "content/Content.h"
#include "content/ItemCatalogue.h"
#include "content/ShopWallet.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/UiBuild.h"
#include "flow/CanvasCoinAnimation.h"
#include "flow/Data.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/StateNames.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Text.h"
#include "platform/ui/WindowToggle.h"
#include "retention/BuySkinButton.h"
#include "retention/FirstSkin.h"
#include "retention/FirstSkinAlternative.h"
#include "retention/ItemTemplate.h"
#include "retention/NewPuckPopUpState.h"
#include "retention/PanelBuy.h"
#include "retention/PuckCurrencyData.h"
#include "retention/PuckData.h"
#include "retention/PuckManager.h"
#include "retention/PuckShopState.h"
#include "retention/ShadowsSkinRejectedData.h"
#include "retention/Skin.h"
#include "retention/SkinButton.h"
#include "retention/SkinManager.h"
#include "retention/SkinShopButton.h"
#include "retention/SkinShopState.h"
#include "retention/SkinsTool.h"
#include "runner/CharacterParent_FollowStack.h"
#include "runner/HeroMotion.h"
#include "runner/LevelLinks.h"
#include "runner/Player.h"
#include "runner/Puck.h"
#include "screens/IconNames.h"
#include "screens/ItemPreview.h"
#include "screens/MenuState.h"

namespace content {
namespace {

World& W() {
    return World::Get();
}

// ---- the catalogue ----------------------------------------------------------------------------

const std::vector<std::string> kShadowSkins = {"Skin_13", "Skin_14", "Skin_15", "Skin_16",
                                               "Skin_17", "Skin_18", "Skin_19", "Skin_20"};

std::vector<std::string> PuckNames(int from, int to) {
    std::vector<std::string> v;
    for (int i = from; i <= to; ++i) v.push_back("Puck_" + std::to_string(i));
    return v;
}

std::string SkinName(int i) {
    return "Skin_" + std::to_string(i);
}
std::string PuckName(int i) {
    return i == 0 ? "Puck" : "Puck_" + std::to_string(i);
}

SceneObject* Primitive(const std::string& name, Transform* parent, PrimitiveType shape, glm::vec3 pos,
                       glm::vec3 scale, const std::string& material, Color color) {
    SceneObject* o = W().CreateObject(name, parent);
    o->transform.SetLocalPosition(pos);
    o->transform.SetLocalScale(scale);
    auto* r = o->AddComponent<MeshRenderer>();
    r->primitive = shape;
    auto m = Material::Shared(material);
    m->color = color;
    r->SetSharedMaterial(m);
    return o;
}

// A skin's model: the skin's model in the skin's colour (its pivot at the body's centre, where the
// default body stands). Skins 0 and 33 carry a second look.
Template SkinModel(int i, Color color) {
    return [i, color](Transform* parent) {
        SceneObject* o = W().CreateObject(SkinName(i), parent);
        auto* skin = o->AddComponent<Skin>();
        skin->newIndex = i;
        // The hero's animator and the clips that pose the skin from its states.
        auto* animator = o->AddComponent<Animator>();
        animator->defaultState = "Idle";
        for (auto [state, seconds] : {std::pair{"StackReaction", 0.35f}, {"Salto", 0.7f}, {"SaltoOnly", 0.7f}})
            animator->SetStateLength(state, seconds);
        auto* motion = o->AddComponent<HeroMotion>();
        motion->animator = animator;
        motion->body = o;
        const std::string mat = "Skin_" + std::to_string(i);
        SceneObject* body = Primitive("Body", &o->transform, PrimitiveType::Capsule, {0, 0, 0},
                                      {0.7f, 0.5f, 0.7f}, mat, color);
        body->GetComponent<MeshRenderer>()->UseModel(SkinName(i));  // its headwear and looks come with it
        if (i == 0 || i == 33) {
            SceneObject* alt = Primitive("Alternative", &o->transform, PrimitiveType::Capsule, {0, 0, 0},
                                         {0.6f, 0.5f, 0.6f}, mat + "_Alt", Color(1.0f, 0.55f, 0.75f));
            alt->SetActive(false);
            if (i == 0) {
                auto* f = o->AddComponent<FirstSkin>();
                f->normalSkin = body;
                f->alternativeSkin = alt;
            } else {
                auto* f = o->AddComponent<FirstSkinAlternative>();
                f->normalSkin = body;
                f->alternativeSkin = alt;
            }
        }
        return o;
    };
}

// A puck skin: the level's puck (its collider, tag, layer and Puck) drawn in the skin's colour,
// every third one a little thicker.
Template PuckModel(int i, Color color) {
    return [i, color](Transform* parent) {
        Template base = Resources::Load("Puck");
        SceneObject* o = base ? base(parent) : W().CreateObject("Puck", parent);
        o->name = PuckName(i);
        if (auto* r = o->GetComponent<MeshRenderer>()) {
            auto m = Material::Shared("PuckSkin_" + std::to_string(i));
            m->color = color;
            r->SetSharedMaterial(m);
            r->UseModel(PuckName(i));
            if (i % 3 == 0) r->meshSize.y *= 1.4f;
        }
        if (!o->GetComponent<Puck>()) o->AddComponent<Puck>();
        return o;
    };
}

void RegisterCatalogue() {
    SharedObjectList& skins = SharedObjectList::Get("gameObjectsSkin");
    skins.items.clear();
    for (int i = 0; i < kSkinCount; ++i) {
        const ItemLook l = SkinLook(i);
        ItemTemplate::Register(SkinName(i), SkinModel(i, l.color), l.type, l.price);
        skins.items.push_back(SkinName(i));
    }
    SharedObjectList& pucks = SharedObjectList::Get("gameObjectPuck");
    pucks.items.clear();
    for (int i = 0; i < kPuckCount; ++i) {
        const ItemLook l = PuckLook(i);
        if (i == 0) {
            // The level's own puck is puck 0: it is registered with the tiles.
            ItemTemplate::Register(PuckName(0), Resources::Load("Puck"), l.type, l.price);
        } else {
            ItemTemplate::Register(PuckName(i), PuckModel(i, l.color), l.type, l.price);
        }
        pucks.items.push_back(PuckName(i));
    }
}

// The level's pucks and the character's extra pucks take the selected puck skin.
std::string SelectedPuckName() {
    const SharedObjectList& pucks = SharedObjectList::Get("gameObjectPuck");
    if (pucks.items.empty()) return PuckName(0);
    const int i = SharedInt::Get("selectionnedPuck").value;
    return pucks.items[Player::CheckedIndex(i, pucks.items.size())];
}

void BindPuckSkins() {
    LevelLinks& links = LevelLinks::Get();
    links.puckTemplate = [] { return Resources::Load(SelectedPuckName()); };
    links.puckModel = [](int i) {
        const SharedObjectList& pucks = SharedObjectList::Get("gameObjectPuck");
        if (pucks.items.empty()) return Resources::Load(PuckName(0));
        return Resources::Load(pucks.items[Player::CheckedIndex(i, pucks.items.size())]);
    };
    if (Player* p = FindObjectOfType<Player>())
        p->puck = [](Transform* parent) {
            Template t = Resources::Load(SelectedPuckName());
            return t ? t(parent) : nullptr;
        };
}

// The shops' buttons have a smaller caption than most screens'.
ButtonLook ShopLook(Color c = ButtonLook{}.color) {
    return {.color = c, .fontSize = 50};
}

// The shops' backdrop; the state object of a shop is its canvas.
constexpr Color kShopBackground{0.12f, 0.14f, 0.22f, 1};

// What differs between the two shops' screens.
struct ShopKind {
    ItemKind item;
    const char* title;
    const char* titleChinese;
    int count;
    std::string (*name)(int);
    const char* unlockFlags;  // the shared flag list of unlocked items
    const char* windowTitle;  // the buy window's header
    const char* windowTitleChinese;
};
const ShopKind kSkinShop{ItemKind::Skin, "SKINS", "皮肤", kSkinCount, SkinName, "unlockedSkins",
                         "NEW SKIN", "新皮肤"};
const ShopKind kPuckShop{ItemKind::Puck, "PUCKS", "冰球", kPuckCount, PuckName, "unlockedPucks",
                         "NEW PUCK", "新冰球"};

bool Unlocked(const char* flags, int id) {
    const auto& f = SharedFlagList::Get(flags).flags;
    return id >= 0 && static_cast<size_t>(id) < f.size() && f[static_cast<size_t>(id)];
}


// One grid button: the state tint, the item's picture (dark while locked), the padlock, the check
// mark, the video icon and the price badge.
void GridButton(SceneObject* root, int i, ShopManager* shop, const ShopKind& kind) {
    constexpr int kColumns = 5;
    const glm::vec2 size{190, 190};
    // Seven rows of skins fit between the title and the back button, lifted over the banner.
    const glm::vec2 pos{140.0f + 200.0f * static_cast<float>(i % kColumns),
                        1620.0f - 200.0f * static_cast<float>(i / kColumns)};
    SceneObject* o = Ui("Item_" + std::to_string(i), root, pos, size);
    o->AddComponent<Image>()->color = Color(0.9f, 0.9f, 0.9f);
    auto* b = o->AddComponent<Button>();
    b->onClick.AddListener([ref = Ref<ShopManager>(shop)] {
        if (ref) ref->PressButtonSkin();
    });
    auto* look = o->AddComponent<SkinButton>();
    look->chinese = chineseEdition();
    ItemPreview* picture = AddItemPreview(o, "Picture", kind.item, {95, 112}, 130, [i] { return i; });
    picture->dark = [flags = kind.unlockFlags, i] { return !Unlocked(flags, i); };
    look->skinLock = Icon("Lock", o, icon::lock, {35, 155}, 56)->gameObject();
    look->skinChecked = Icon("Check", o, icon::check, {158, 158}, 56)->gameObject();
    // The badge behind the price or the video icon: hiding it hides both.
    look->priceOrAdd = Box("Badge", o, {95, 30}, {180, 50}, look->spritePriceOrAdsGreen);
    SceneObject* badge = look->priceOrAdd->gameObject();
    SceneObject* price = Ui("Price", badge, {90, 25}, {180, 50});
    look->price_Game_Object = price;
    look->coin = Icon("Coin", price, icon::coin, {25, 25}, 38)->gameObject();
    look->price_Text = Label("PriceText", price, "0", nullptr, {105, 25}, 34, {130, 50});
    look->icon_AdReward = Icon("VideoIcon", badge, icon::video, {90, 25}, 46)->gameObject();
    // Only coin and bundle items show a price.
    for (auto* hidden : {&look->skinLock, &look->skinChecked, &look->icon_AdReward, &look->price_Game_Object})
        (*hidden)->SetActive(false);
}

// The buy window shared by the shop's presses: the pressed item's picture, its price, the buy and
// video buttons, the hint and the glow.
void BuyWindow(SceneObject* canvas, ShopManager* shop, SharedObjectList* templates, const ShopKind& kind) {
    SceneObject* window = Ui("PanelBuy", canvas, {540, 960}, {900, 900});
    window->AddComponent<Image>()->color = Color(0.2f, 0.22f, 0.32f, 0.97f);
    auto* toggle = window->AddComponent<WindowToggle>();
    auto* panel = window->AddComponent<PanelBuy>();
    panel->buyWindow = toggle;
    panel->gameObjectsSkin = templates;
    panel->panel = Ui("Preview", window, {450, 600}, {400, 400});
    const Ref<ShopManager> ref(shop);
    AddItemPreview(panel->panel.get(), "Picture", kind.item, {200, 200}, 340, [p = Ref<PanelBuy>(panel)] {
        return p ? p->shownId() : -1;
    })->turnSpeed = kShowcaseTurnSpeed;
    shop->panelBuy = window;
    shop->panelBuyWindow = toggle;
    SceneObject* price = Ui("Price", window, {450, 390}, {600, 90});
    Icon("Coin", price, icon::coin, {170, 45}, 70);
    shop->buttonPriceText = Label("PriceText", price, "0", nullptr, {330, 45}, 64, {260, 90});
    shop->priceRow = price;
    // Its tint is the state: white lets the green through, grey (coins short) dims it.
    Button* buy =
        MakeButton("BuyButton", window, "BUY", "购买", {450, 250}, {420, 140}, ShopLook(Color(1, 1, 1)));
    buy->GetComponent<Image>()->sprite = shape::buyButton;
    buy->onClick.AddListener([ref] {
        if (ref) ref->PressButtonBuy();
    });
    shop->buyBtn = buy->gameObject();
    Button* video = MakeButton("VideoButton", window, "WATCH VIDEO", "观看视频", {450, 250}, {520, 140},
                               ShopLook(Color(0.95f, 0.6f, 0.1f)));
    // The video icon inside the button's left end, the caption moved over to make room.
    Icon("VideoIcon", video->gameObject(), icon::video, {50, 70}, 64);
    Caption(video)->gameObject()->GetComponent<RectTransform>()->anchoredPosition.x += 30;
    video->onClick.AddListener([ref] {
        if (ref) ref->PressButtonAds();
    });
    auto* videoIcon = video->gameObject()->AddComponent<BuySkinButton>();
    videoIcon->videoAdsIcon = Caption(video)->gameObject();
    shop->adsBtn = video->gameObject();
    shop->shadowCompleteLvlsText =
        Label("Hint", window, "WIN LEVELS TO GET IT", "通关即可获得", {450, 250}, 48, {800, 100})
            ->gameObject();
    Label("Title", window, kind.windowTitle, kind.windowTitleChinese, {450, 820}, 64, {700, 100});
    // In the place of the buy or video button, which the unlock hides.
    shop->glow = Label("Glow", window, "UNLOCKED!", "已解锁！", {450, 250}, 64, {600, 100})->gameObject();
    Button* close = MakeButton("CloseButton", window, "CLOSE", "关闭", {450, 90}, {300, 110},
                               ShopLook(Color(0.5f, 0.5f, 0.55f)));
    close->onClick.AddListener([p = Ref<PanelBuy>(panel), ref] {
        if (p) {
            p->DeleteModel();
            p->CloseWindow();
        }
        if (ref && ref->glow) ref->glow->SetActive(false);
    });
    for (auto* hidden : {&shop->adsBtn, &shop->shadowCompleteLvlsText, &shop->glow})
        (*hidden)->SetActive(false);
    window->SetActive(false);
}

SceneObject* Find(const char* path) {
    return W().Find(path);
}

// A shop's screen: its title, grid, buy window and back button, for either manager.
SceneObject* BuildShopScreen(const char* canvasName, ShopManager* shop, SharedObjectList* templates,
                             const ShopKind& kind) {
    SceneObject* canvas = BackdropCanvas(canvasName, 40, kShopBackground);
    Label("Title", canvas, kind.title, kind.titleChinese, {540, 1800}, 80, {440, 120});
    SceneObject* grid = Ui("Buttons", canvas, {0, 0}, {0, 0});
    shop->buttonsRoot = grid;
    for (int i = 0; i < kind.count; ++i) shop->listSkinForShop.push_back(kind.name(i));
    shop->makeCells = [grid = Ref<SceneObject>(grid), shop, &kind] {
        if (grid)
            for (int i = 0; i < kind.count; ++i) GridButton(grid.get(), i, shop, kind);
    };
    BuyWindow(canvas, shop, templates, kind);
    Button* back = MakeButton("BackButton", canvas, "BACK", "返回", {540, 110}, {360, 130}, ShopLook());
    back->gameObject()->AddComponent<SafeAreaLift>();
    back->onClick.AddListener([] { SwitchTo(StateNames::Menu); });
    return canvas;
}

void BuildSkinShop(SceneObject* directionSwipe, SceneObject* light) {
    auto* shop = W().CreateObject("SkinManager")->AddComponent<SkinManager>();
    SceneObject* canvas = BuildShopScreen("CanvasSkinShop", shop, shop->gameObjectsSkin, kSkinShop);
    shop->canvasCoinAnimation = BuildShopWallet(canvas, true);
    auto* state = canvas->AddComponent<SkinShopState>();
    shop->skinState = state;
    state->skinShopCanvas = canvas;
    state->cameraSkinShop = W().CreateObject("CameraSkinShop");
    state->cameraSkinShop->SetActive(false);
    state->graphicRaycaster = canvas->GetComponent<GraphicRaycaster>();
    state->skinManager = shop;
    state->directionsSwipe = directionSwipe;
    state->lightMain = light;

    // The hero wears the selected skin from the moment the loading cover lifts.
    if (auto* hero = FindObjectOfType<CharacterParent_FollowStack>(true)) {
        hero->gameObjectsSkin = shop->gameObjectsSkin;
        hero->selectionnedSkin = shop->selectionnedSkinSaved;
        hero->unlockBoolSkinsVariable = shop->unlockBoolSkinsVariable;
        state->characterParent = hero;
    }
    AddState(state);
}

void BuildPuckShop(SceneObject* directionSwipe) {
    auto* shop = W().CreateObject("PuckManager")->AddComponent<PuckManager>();
    shop->gameManager = FindObjectOfType<GameManager>(true);
    SceneObject* canvas = BuildShopScreen("CanvasPuckShop", shop, shop->GOPucks, kPuckShop);
    BuildShopWallet(canvas, false);
    auto* state = canvas->AddComponent<PuckShopState>();
    shop->puckShopState = state;
    // Over everything while the scene reloads: the shop's own canvas is gone by then.
    SceneObject* changing = BackdropCanvas("CanvasChangingPuck", 95, Color(0, 0, 0, 0.85f));
    Label("Text", changing, "NEW PUCKS ON THE WAY...", "新冰球即将登场...", {540, 760}, 64, {1000, 120});
    AddItemPreview(changing, "SelectedPuck", ItemKind::Puck, {540, 1060}, 360,
                   [] { return SharedInt::Get("selectionnedPuck").value; });
    changing->SetActive(false);
    shop->changingPuckPanel = changing;
    state->puckShopCanvas = canvas;
    state->cameraPuckShop = W().CreateObject("CameraPuckShop");
    state->cameraPuckShop->SetActive(false);
    state->graphicRaycaster = canvas->GetComponent<GraphicRaycaster>();
    state->puckManager = shop;
    state->directionsSwipe = directionSwipe;
    AddState(state);
}

void BuildNewPuckPopUp() {
    auto* controller = FindObjectOfType<GameStateController>(true);
    SceneObject* root = controller ? controller->gameObject() : nullptr;
    auto* p = W().CreateObject("NewPuckPopUpState", root ? &root->transform : nullptr)
                  ->AddComponent<NewPuckPopUpState>();
    SceneObject* canvas = BackdropCanvas("CanvasNewPuckPopUp", 40, Color(0, 0, 0, 0.8f));
    p->newPuckPopUpCanvas = canvas;
    SceneObject* window = Ui("OfferWindow", canvas, {540, 960}, {900, 1100});
    window->AddComponent<Image>()->color = Color(0.2f, 0.22f, 0.32f, 0.97f);
    p->offerWindow = window->AddComponent<WindowToggle>();
    Label("Title", window, "NEW PUCK!", "新冰球！", {450, 980}, 80, {800, 120});
    p->panel = Ui("ModelPanel", window, {450, 600}, {500, 500});
    // The popup gives and selects the puck as it opens: the picture follows the selected puck.
    AddItemPreview(p->panel.get(), "Picture", ItemKind::Puck, {250, 250}, 420,
                   [] { return SharedInt::Get("selectionnedPuck").value; })
        ->turnSpeed = kShowcaseTurnSpeed;
    Button* go = MakeButton("NoThanksButton", window, "", nullptr, {450, 150}, {600, 140},
                            ShopLook(Color(0.2f, 0.75f, 0.3f)));
    go->interactable = false;
    go->onClick.AddListener([r = Ref<NewPuckPopUpState>(p)] {
        if (r) r->GotoNextLevel();
    });
    p->noThanksButton = go;
    Text* caption = Caption(go);
    caption->text = chineseEdition() ? "继续游戏" : "Tap To Continue";
    p->text_noThanksTapToContinue = caption;
    p->noThanksButtonText = caption->gameObject();
    caption->gameObject()->SetActive(false);
    p->cameraNewPuckPopup = W().CreateObject("CameraNewPuckPopup");
    p->cameraNewPuckPopup->SetActive(false);
    window->SetActive(false);
    canvas->SetActive(false);
    AddState(p);
}

// The home screen's ways in: the puck shop button it has, and a skin shop button beside it.
void BindMenuButtons() {
    MenuState* menu = FindObjectOfType<MenuState>(true);
    if (!menu) return;
    if (menu->puckShopButton) {
        menu->puckShopButton->SetActive(true);
        if (auto* b = menu->puckShopButton->GetComponent<Button>())
            b->onClick.AddListener([] { SwitchTo(StateNames::PuckShop); });
    }
    SceneObject* canvas = menu->gameCanvas.get();
    if (!canvas) return;
    const HomeSpot& spot = Home("SkinShopButton");
    Button* skins = MakeButton(spot.name, canvas, "", nullptr, spot.pos, spot.size, ShopLook());
    skins->onClick.AddListener([] { SwitchTo(StateNames::SkinShop); });
    auto* looks = skins->gameObject()->AddComponent<SkinShopButton>();
    looks->skinShopButtonWW = HomeCaption(spot.name, "TextWW", skins->gameObject(), false)->gameObject();
    looks->skinShopButtonCN = HomeCaption(spot.name, "TextCN", skins->gameObject(), true)->gameObject();
    looks->skinShopButtonCN->SetActive(false);
    // Like the puck shop button, it goes once the run is started.
    if (menu->playButton)
        menu->playButton->onClick.AddListener([b = Ref<SceneObject>(skins->gameObject())] {
            if (b) b->SetActive(false);
        });
}

}  // namespace

void BuildShops() {
    RegisterCatalogue();
    // The saves first; then the catalogue, which must prepare the templates before the shops lay
    // out their grids at the same loading-cover event (listeners run in subscription order).
    W().CreateObject("PuckData")->AddComponent<PuckData>();
    W().CreateObject("ShadowsSkinRejectedData")->AddComponent<ShadowsSkinRejectedData>();
    W().CreateObject("PuckCurrencyData")->AddComponent<PuckCurrencyData>();
    auto* tool = W().CreateObject("SkinsTool")->AddComponent<SkinsTool>();
    tool->allShadowSkins = kShadowSkins;
    tool->allShadowPuck = PuckNames(9, 16);
    tool->allShadowPuckAlternative = PuckNames(9, 16);
    std::reverse(tool->allShadowPuckAlternative.begin(), tool->allShadowPuckAlternative.end());
    BindPuckSkins();
    SceneObject* directionSwipe = Find("DirectionSwipe");
    BuildSkinShop(directionSwipe, Find("Directional Light"));
    BuildPuckShop(directionSwipe);
    BuildNewPuckPopUp();
    BindMenuButtons();
}

}  // namespace content
