#include "content/HomeLayout.h"
#include "content/DecorContent.h"

#include <memory>
#include <string>
#include <vector>

#include "ads/PurchaseGrants.h"
#include "content/ShopWallet.h"
#include "content/TileTemplates.h"
#include "content/UiBuild.h"
#include "flow/CanvasCoinAnimation.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/LevelManager.h"
#include "flow/StateNames.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Text.h"
#include "platform/ui/WindowToggle.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "runner/Island_HideObjects.h"
#include "runner/LevelBuilder.h"
#include "runner/LevelLinks.h"
#include "runner/Themes.h"
#include "screens/LevelPopUp.h"
#include "screens/MenuState.h"
#include "zoo/DecorComponents.h"
#include "zoo/DecorData.h"
#include "zoo/DecorsManager.h"

namespace content {
namespace {

// Name, price, how it is sold, the tint of its ground and walls, and its sea (none when clear).
struct DecorRow {
    const char* name;
    int price;
    DecorUnlockType type;
    Color ground, walls, water;
};

// Decoration 10 comes with the seasonal pack, so it is sold as part of the bundle.
const DecorRow kDecors[] = {
    {"Meadow", 0, DecorUnlockType::normal, {0.45f, 0.75f, 0.35f}, {0.95f, 0.95f, 0.9f}, {0.3f, 0.6f, 0.85f}},
    {"Desert", 500, DecorUnlockType::normal, {0.9f, 0.78f, 0.5f}, {0.75f, 0.45f, 0.3f}, Color::clear()},
    {"Lagoon", 750, DecorUnlockType::normal, {0.35f, 0.7f, 0.85f}, {0.95f, 0.9f, 0.7f}, {0.1f, 0.65f, 0.7f}},
    {"Autumn", 1000, DecorUnlockType::normal, {0.85f, 0.5f, 0.25f}, {0.45f, 0.3f, 0.2f}, {0.25f, 0.45f, 0.6f}},
    {"Glacier", 1250, DecorUnlockType::normal, {0.85f, 0.92f, 0.98f}, {0.45f, 0.6f, 0.8f}, {0.2f, 0.4f, 0.65f}},
    {"Canyon", 1500, DecorUnlockType::normal, {0.7f, 0.35f, 0.25f}, {0.9f, 0.7f, 0.5f}, Color::clear()},
    {"Orchard", 1750, DecorUnlockType::normal, {0.55f, 0.8f, 0.4f}, {0.9f, 0.4f, 0.45f}, {0.35f, 0.65f, 0.8f}},
    {"Volcano", 2000, DecorUnlockType::normal, {0.3f, 0.25f, 0.25f}, {0.95f, 0.45f, 0.15f}, {0.85f, 0.3f, 0.05f}},
    {"Marsh", 2250, DecorUnlockType::normal, {0.4f, 0.5f, 0.35f}, {0.7f, 0.75f, 0.55f}, {0.3f, 0.4f, 0.3f}},
    {"Night", 2500, DecorUnlockType::normal, {0.15f, 0.18f, 0.35f}, {0.85f, 0.85f, 0.4f}, {0.05f, 0.08f, 0.2f}},
    {"Winter", 3000, DecorUnlockType::bundle, {0.95f, 0.97f, 1.0f}, {0.8f, 0.15f, 0.2f}, {0.45f, 0.6f, 0.75f}},
    {"Blossom", 3500, DecorUnlockType::normal, {0.95f, 0.8f, 0.88f}, {0.55f, 0.75f, 0.45f}, {0.45f, 0.7f, 0.85f}},
};

// A decoration's two colour patterns: even levels take the first, odd levels the second, the same
// hues with the ground a shade deeper and the walls a shade lighter.
std::vector<Themes> ColorPatterns(const DecorRow& r) {
    const Themes first{r.ground, r.walls, Color::white(), r.walls, r.walls};
    const Color deeper = Color::Lerp(r.ground, Color::black(), 0.15f);
    const Color lighter = Color::Lerp(r.walls, Color::white(), 0.2f);
    return {first, Themes{deeper, lighter, Color::white(), lighter, lighter}};
}

// The shared material of a scenery part in one colour, looked up as the decoration's templates are
// made rather than for every part each spawner sets down.
std::shared_ptr<Material> PartMaterial(const char* name, Color c) {
    auto m = Material::Shared(std::string("Decor_") + name + "_" + std::to_string(c.r) + std::to_string(c.g));
    m->color = c;
    return m;
}

SceneObject* Shape(const char* name, Transform* parent, PrimitiveType shape, glm::vec3 at, glm::vec3 size,
                   const std::shared_ptr<Material>& m) {
    SceneObject* o = World::Get().CreateObject(name, parent);
    o->transform.SetLocalPosition(at);
    auto* r = o->AddComponent<MeshRenderer>();
    r->primitive = shape;
    r->meshSize = size;
    r->SetSharedMaterial(m);
    return o;
}

// The scenery beside the road: trees set down by spawners on both sides, in the decoration's colours.
Template Trees(const DecorRow& r) {
    const Color crown = Color::Lerp(r.ground, Color::black(), 0.35f), trunk(0.45f, 0.3f, 0.18f);
    Template tree = [crown = PartMaterial("Crown", crown), trunk = PartMaterial("Trunk", trunk)](Transform* parent) {
        SceneObject* o = World::Get().CreateObject("Tree", parent);
        Shape("Trunk", &o->transform, PrimitiveType::Cylinder, {0, 0.6f, 0}, {0.4f, 0.6f, 0.4f}, trunk);
        Shape("Crown", &o->transform, PrimitiveType::Sphere, {0, 1.8f, 0}, {1.6f, 1.6f, 1.6f}, crown);
        return o;
    };
    return [tree](Transform* parent) {
        SceneObject* o = World::Get().CreateObject("Decor_Trees", parent);
        for (float x : {-9.0f, 9.0f}) {
            SceneObject* spot = World::Get().CreateObject("SpawnerDecor", &o->transform);
            spot->transform.SetLocalPosition({x, 0, 0});
            spot->AddComponent<SpawnerDecor>()->decorToSpawn = tree;
        }
        return o;
    };
}

// A flower bed on each side, one flower of three kinds picked at random.
Template Flowers(const DecorRow& r) {
    const std::shared_ptr<Material> colors[] = {PartMaterial("Flower", r.walls), PartMaterial("Flower", Color(0.95f, 0.35f, 0.45f)),
                                                PartMaterial("Flower", Color(1.0f, 0.85f, 0.25f))};
    return [colors](Transform* parent) {
        SceneObject* o = World::Get().CreateObject("Decor_Flowers", parent);
        for (float x : {-8.0f, 8.0f}) {
            SceneObject* bed = World::Get().CreateObject("FlowerPicker", &o->transform);
            bed->transform.SetLocalPosition({x, 0, 0});
            auto* picker = bed->AddComponent<FlowerPicker>();
            for (int i = 0; i < 3; ++i) {
                SceneObject* f = Shape("Flower", &bed->transform, i == 1 ? PrimitiveType::Cube : PrimitiveType::Sphere,
                                       {0, 0.4f, 0}, {0.6f, 0.6f, 0.6f}, colors[i]);
                picker->allFlowers.emplace_back(f->AddComponent<Flower>());
            }
        }
        return o;
    };
}

// The decoration's objects: its ground shows its own sea, or none.
std::vector<Template> DecorTemplates(const DecorRow& r) {
    Template ground = Resources::Load("Decor_Ground");
    Template own = [ground, water = r.water](Transform* parent) {
        SceneObject* o = ground ? ground(parent) : nullptr;
        if (!o) return o;
        if (auto* hide = o->GetComponent<Island_HideObjects>()) hide->showObjects = water.a > 0;
        if (water.a > 0) Material::Shared(kWaterMaterial)->color = water;
        return o;
    };
    return {own, Trees(r), Flowers(r), Resources::Load("Decor_Rocks"), Resources::Load("Decor_Water")};
}

World& W() {
    return World::Get();
}

// ---- UI helpers: canvas units, origin bottom-left ---------------------------------------------

// The shop's captions are smaller than most screens', to fit its cells' TRY.
ButtonLook DecorLook(Color c = ButtonLook{}.color) {
    return {.color = c, .fontSize = 44};
}

constexpr int kColumns = 3;

// One shop cell: the picture (pressing it selects an owned decoration), the selection frame, the
// price button, the try button and the level lock.
void ShopCell(SceneObject* root, int i, DecorsManager* manager) {
    // Four rows above the try button and the back button, which rises over the banner.
    const glm::vec2 pos{200.0f + 340.0f * static_cast<float>(i % kColumns),
                        1560.0f - 320.0f * static_cast<float>(i / kColumns)};
    SceneObject* cell = Ui("DecorButton" + std::to_string(i), root, pos, {300, 320});
    auto* b = cell->AddComponent<DecorButton>();
    b->selectedButton = Box("Selected", cell, {150, 180}, {290, 250}, Color(1.0f, 0.85f, 0.2f))->gameObject();
    Image* picture = Box("Picture", cell, {150, 180}, {260, 220}, Color::white());
    const DecorRow& row = kDecors[static_cast<size_t>(i)];
    Box("Ground", picture->gameObject(), {130, 70}, {240, 120}, row.ground);
    Box("Walls", picture->gameObject(), {130, 170}, {240, 60}, row.walls);
    const Ref<DecorsManager> ref(manager);
    picture->gameObject()->AddComponent<Button>()->onClick.AddListener([ref] {
        if (ref) ref->PressButtonDecor();
    });
    b->imageDecor = picture;

    SceneObject* price =
        Box("PriceButton", cell, {150, 35}, {240, 70}, DecorsManager::kPriceButtonColor)->gameObject();
    price->AddComponent<Button>()->onClick.AddListener([ref] {
        if (ref) ref->PressButtonBuy();
    });
    b->priceButton = price;
    b->priceDecorText = Label("Text", price, "", nullptr, {135, 35}, 40, {190, 70});
    b->coin = Box("Coin", price, {30, 35}, {36, 36}, Color(1.0f, 0.8f, 0.1f));

    Button* test =
        MakeButton("TestIt", cell, "TRY", "试用", {250, 270}, {100, 60}, DecorLook(Color(0.85f, 0.3f, 0.6f)));
    test->onClick.AddListener([ref] {
        if (ref) ref->PressButtonTestDecor();
    });
    b->testItObject = test->gameObject();

    SceneObject* level =
        Box("LevelNeeded", cell, {150, 35}, {240, 70}, Color(0.3f, 0.3f, 0.35f))->gameObject();
    b->levelNeeded = level;
    b->levelNeededToUnlockText = Label("Text", level, "", nullptr, {120, 35}, 40, {240, 70});
    // The later decorations open with the levels that bring them.
    b->levelNeededToUnlock = i == 0 ? 0 : 10 * i;
    level->SetActive(false);
}

void BuildShopScreen(DecorsManager* manager) {
    SceneObject* canvas = BackdropCanvas("CanvasDecorsShop", 40, Color(0.12f, 0.14f, 0.22f, 1));
    auto* state = canvas->AddComponent<DecorsState>();
    Label("Title", canvas, "DECORS", "装饰", {540, 1800}, 80, {440, 120});
    SceneObject* grid = Ui("Buttons", canvas, {0, 0}, {0, 0});
    manager->buttonsDecorRoot = grid;
    for (int i = 0; i < static_cast<int>(std::size(kDecors)); ++i) ShopCell(grid, i, manager);
    Button* back = MakeButton("BackButton", canvas, "BACK", "返回", {540, 110}, {360, 130}, DecorLook());
    back->onClick.AddListener([] { SwitchTo(StateNames::Menu); });
    back->gameObject()->AddComponent<SafeAreaLift>();
    // How the shop sells, until it is closed or an owned decoration is chosen.
    SceneObject* panel = Ui("PanelBuy", canvas, {540, 370}, {960, 110});
    SceneObject* window = Box("Window", panel, {480, 55}, {960, 110}, Color(0.2f, 0.25f, 0.4f))->gameObject();
    Label("Text", window, "BUY WITH COINS OR TRY AFTER A VIDEO", "用金币购买或看视频试用", {430, 55}, 38, {840, 100});
    auto* buyPanel = panel->AddComponent<PanelBuyDecor>();
    auto* toggle = panel->AddComponent<WindowToggle>();
    toggle->window = window;
    buyPanel->buyWindow = toggle;
    MakeButton("CloseButton", window, "X", nullptr, {910, 55}, {80, 80}, DecorLook())
        ->onClick.AddListener([p = Ref<PanelBuyDecor>(buyPanel)] {
            if (p) p->CloseWindow();
        });
    manager->panelBuy = panel;
    // Over everything while the scene reloads in the new decoration.
    SceneObject* changing = BackdropCanvas("CanvasChangingDecor", 95, Color(0, 0, 0, 0.85f));
    Label("Text", changing, "LOADING...", "加载中...", {540, 960}, 64, {1000, 120});
    changing->SetActive(false);
    manager->changingBackgroundPanel = changing;
    manager->decorState = state;
    state->decorsShopCanvas = canvas;
    state->cameraDecorsShop = W().CreateObject("CameraDecorsShop");
    state->cameraDecorsShop->SetActive(false);
    state->graphicRaycaster = canvas->GetComponent<GraphicRaycaster>();
    state->decorsManager = manager;
    state->directionsSwipe = W().Find("DirectionSwipe");
    manager->canvasCoinAnimation = BuildShopWallet(canvas, true);
    AddState(state);
}

// The try offer after a win: a locked decoration for the next level after a video, or on without.
void BuildOfferScreen(DecorsManager* manager) {
    SceneObject* canvas = BackdropCanvas("CanvasNewDecorOffer", 60, Color(0, 0, 0, 0.75f));
    auto* state = canvas->AddComponent<NewDecorOfferState>();
    SceneObject* window =
        Box("OfferWindow", canvas, {540, 1000}, {900, 1100}, Color(0.15f, 0.2f, 0.35f))->gameObject();
    Label("Title", window, "NEW DECOR!", "新装饰!", {450, 980}, 72, {860, 120});
    auto* popUp = window->AddComponent<NewDecorOfferPopUp>();
    popUp->decorsManager = manager;
    popUp->imageDecor = Box("Picture", window, {450, 640}, {520, 420}, Color::white());
    for (size_t i = 0; i < std::size(kDecors); ++i) {
        SceneObject* look = Ui(std::string("Decor_") + kDecors[i].name, popUp->imageDecor->gameObject(), {260, 210},
                               {520, 420});
        Box("Ground", look, {260, 130}, {480, 220}, kDecors[i].ground);
        Box("Walls", look, {260, 320}, {480, 110}, kDecors[i].walls);
        look->SetActive(false);
        popUp->pictures.emplace_back(look);
    }
    const Ref<DecorsManager> ref(manager);
    // Opened from the shop, before the level is played, the trial is this level and the decline
    // goes back to the shop; opened after a win, the trial is the next level.
    const auto fromShop = std::make_shared<bool>(false);
    MakeButton("TryButton", window, "TRY", "试用", {450, 300}, {420, 140},
               DecorLook(Color(0.85f, 0.3f, 0.6f)))
        ->onClick.AddListener([ref, fromShop] {
            GameManager* gm = ref && ref->gameManager ? ref->gameManager.get() : GameManager::instance.get();
            if (!gm) return;
            if (*fromShop && ref) {
                ref->testLevelPressed = ref->GetNextDecorToTestPopupIndex();
                gm->ShowRV("test_Decor");
            } else {
                gm->ShowRV("test_Decor_PopUp");
            }
        });
    Button* noThanks =
        MakeButton("NoThanks", window, "NO THANKS", "不用了", {450, 120}, {420, 110}, DecorLook());
    noThanks->onClick.AddListener([fromShop] {
        if (*fromShop) {
            SwitchTo(StateNames::DecorsShop);
        } else if (GameManager::instance) {
            GameManager::instance->InterstitialAndGoNextLevel();
        }
    });
    // The shop's way in, shown while a locked decoration is left to try.
    SceneObject* shop = W().Find("CanvasDecorsShop");
    if (shop) {
        Button* open = MakeButton("NewDecorOfferButton", shop, "TRY A NEW DECOR", "试用新装饰", {540, 370},
                                  {560, 90}, DecorLook(Color(0.85f, 0.3f, 0.6f)));
        open->onClick.AddListener([ref, fromShop, b = Ref<SceneObject>(open->gameObject())] {
            if (!ref || !ref->IsThereADecorToTestAvailable()) {
                if (b) b->SetActive(false);
                return;
            }
            *fromShop = true;
            SwitchTo(StateNames::NewDecorOffer);
        });
        manager->onRefreshDecorUI = [ref, b = Ref<SceneObject>(open->gameObject())] {
            if (ref && b) b->SetActive(ref->IsThereADecorToTestAvailable());
        };
    }
    auto* gate = window->AddComponent<LevelPopUp>();
    gate->noThanksButton = noThanks;
    gate->noThanksButtonText = Caption(noThanks)->gameObject();
    auto* toggle = canvas->AddComponent<WindowToggle>();
    toggle->window = window;
    state->newDecorOfferCanvas = canvas;
    state->cameraDecorOffer = W().CreateObject("CameraDecorOffer");
    state->cameraDecorOffer->SetActive(false);
    state->levelPopUp = gate;
    state->offerWindow = toggle;
    window->SetActive(false);
    canvas->SetActive(false);
    AddState(state);
}

// The home screen's way in, with the edition's caption; it goes once the run is started.
void BindMenuButton() {
    MenuState* menu = FindObjectOfType<MenuState>(true);
    if (!menu || !menu->gameCanvas) return;
    const HomeSpot& spot = Home("DecorShopButton");
    Button* open =
        MakeButton(spot.name, menu->gameCanvas.get(), "", nullptr, spot.pos, spot.size, DecorLook());
    open->onClick.AddListener([] { SwitchTo(StateNames::DecorsShop); });
    auto* looks = open->gameObject()->AddComponent<DecorShopButton>();
    looks->decorShopButton = HomeCaption(spot.name, "TextWW", open->gameObject(), false)->gameObject();
    looks->decorShopButtonCN = HomeCaption(spot.name, "TextCN", open->gameObject(), true)->gameObject();
    looks->decorShopButtonCN->SetActive(false);
    HideWhenPlayIsTapped(open->gameObject());
}

}  // namespace

void AddDecorSave(SceneObject* kept) {
    kept->AddComponent<DecorData>();
}

void BuildDecorContent() {
    auto* manager = World::Get().CreateObject("DecorsManager")->AddComponent<DecorsManager>();
    for (size_t i = 0; i < std::size(kDecors); ++i) {
        // One entry in both lists, so the shop's changes to it reach the presses and the builds.
        auto d = std::make_shared<SO_Decors>();
        d->name = kDecors[i].name;
        d->price = kDecors[i].price;
        d->imageButton = std::string("Decor_") + kDecors[i].name;
        d->objectsInDecor = DecorTemplates(kDecors[i]);
        d->decorUnlockType = kDecors[i].type;
        d->idDecor = static_cast<int>(i);
        manager->decors.push_back(d);
        manager->decorsInShop.push_back(d);
    }
    manager->gameManager = FindObjectOfType<GameManager>(true);
    BuildShopScreen(manager);
    BuildOfferScreen(manager);
    BindMenuButton();

    const Ref<DecorsManager> ref(manager);
    LevelLinks& links = LevelLinks::Get();
    links.decorObjects = [ref](LevelBuilder& builder) {
        if (!ref) return DecorTemplates(kDecors[0]);
        ref->levelBuilder = &builder;  // the builder that runs, chosen when the scene starts
        return ref->WhatDecorToLoad();
    };
    // The colours follow the decoration the level was built in, a trial one included.
    links.selectedDecor = [ref] { return ref ? ref->LastLoadedDecor() : 0; };
    links.decorColorPatterns = [](int decor) -> std::vector<Themes> {
        if (decor < 0 || decor >= static_cast<int>(std::size(kDecors))) return {};
        return ColorPatterns(kDecors[static_cast<size_t>(decor)]);
    };
    // A trial decoration lasts for one level build.
    links.levelPlaced = [] {
        if (DecorData::instance) DecorData::instance->testLevelOn = false;
    };
    PurchaseGrants::unlockDecorDirectly.value = [ref](int id) {
        if (ref) ref->UnlockDecorDirectly(id);
    };
    if (auto* levels = World::Get().FindObjectOfType<LevelManager>()) {
        levels->setUpTestDecor = [ref] {
            if (ref && DecorData::instance)
                DecorData::instance->SetUpTesLevel(ref->GetNextDecorToTestPopupIndex());
        };
    }
}

}  // namespace content
