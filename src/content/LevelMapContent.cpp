#include "content/LevelMapContent.h"

#include <string>

#include "content/HomeLayout.h"
#include "content/ItemCatalogue.h"
#include "content/UiBuild.h"
#include "flow/GameStateController.h"
#include "flow/StateNames.h"
#include "platform/assets/SharedVariables.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "runner/Player.h"
#include "screens/MenuState.h"
#include "screens/SagaMap.h"

namespace content {
namespace {

World& W() {
    return World::Get();
}

// Five levels above and below the current one; the scroll view shows the cells within the map.
constexpr int kLevelsAroundCurrent = 5;
constexpr glm::vec2 kCell{260, 180};

Image* Box(const std::string& name, SceneObject* parent, glm::vec2 pos, glm::vec2 size, Color c) {
    auto* image = Ui(name, parent, pos, size)->AddComponent<Image>();
    image->color = c;
    image->raycastTarget = false;
    return image;
}

// A cell: the glow behind it, its background, the level number, the current-level mark at its
// left and two badge slots at its right.
SceneObject* MakeCell(Transform* parent) {
    SceneObject* o = W().CreateObject("Stage", parent);
    auto* rect = o->AddComponent<RectTransform>();
    rect->sizeDelta = kCell;
    auto* cell = o->AddComponent<SagaStage>();
    cell->_rectTransform = rect;
    cell->_glowObject = Box("Glow", o, kCell * 0.5f, kCell + glm::vec2(30, 20), Color(1, 0.9f, 0.3f, 0.6f))->gameObject();
    cell->_stageImage = Box("Background", o, kCell * 0.5f, kCell, Color::white());
    Text* number = Label("Number", o, "", nullptr, kCell * 0.5f, 64, {160, 120});
    number->color = Color(0.15f, 0.15f, 0.25f);
    cell->_levelNumber = number;
    cell->_currentLevelMarkImage = Box("Mark", o, {-10, kCell.y * 0.5f}, {40, 60}, Color(0.95f, 0.3f, 0.25f));
    // The slots show once a badge is set in them.
    for (int i = 0; i < 2; ++i) {
        Image* badge = Box("Badge" + std::to_string(i), o, {kCell.x - 25, kCell.y - 35 - 70.0f * i}, {56, 56},
                           Color::white());
        badge->gameObject()->SetActive(false);
        cell->_badgeImage.emplace_back(badge);
    }
    return o;
}

void BuildColumn(SceneObject* map) {
    // The scroll view is the map's own window onto the column; what else the map holds (the dots
    // under it) lies outside the window and is not cut by it.
    const glm::vec2 size = map->GetComponent<RectTransform>()->sizeDelta;
    SceneObject* view = Ui("Viewport", map, size * 0.5f, size);
    auto* scroll = view->AddComponent<ScrollRect>();
    SceneObject* content = W().CreateObject("Content", &view->transform);
    auto* r = content->AddComponent<RectTransform>();
    r->sizeDelta = {kCell.x, 0};
    // The current cell (the column's second from the top) starts at the map's middle.
    r->anchoredPosition = {0, SagaMapUI::kCellHeight * kLevelsAroundCurrent};
    scroll->content = r;
    scroll->viewport = view->GetComponent<RectTransform>();
    auto* ui = map->AddComponent<SagaMapUI>();
    ui->_scrollRect = scroll;
    ui->_stageContainer = r;
    ui->_sagaStagePrefab = MakeCell;
    ui->_levelCountDemonstration = kLevelsAroundCurrent;
    ui->_completedLevelSubstrate = "stage_completed_round";
    ui->_currentLevelSubstrate = "stage_current";
    ui->_lockedLevelSubstrate = "stage_locked";
    ui->_zooBadgeCommon = "zoo_badge_common";
    ui->_zooBadgeRare = "zoo_badge_rare";
    ui->_levelDecorationBadges = {"decor_badge_meadow", "decor_badge_desert", "decor_badge_lagoon"};
    ui->_emptyCellCount = 2;
}

// The skin collection's share, at the map's top right; a tap opens the skin shop.
void BuildCollectionButton(SceneObject* map) {
    const glm::vec2 size = map->GetComponent<RectTransform>()->sizeDelta;
    SceneObject* o = Ui("PercentageCompletionButton", map, {size.x - 75, size.y - 55}, {130, 90});
    o->AddComponent<Image>()->color = Color(0.3f, 0.3f, 0.45f);
    auto* fill = Box("Fill", o, {65, 10}, {130, 20}, Color(0.4f, 0.85f, 0.4f));
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    Text* text = Label("Text", o, "", nullptr, {65, 52}, 40, {130, 70});
    auto* percentage = o->AddComponent<PercentageCompletionButton>();
    percentage->percentageImage = fill;
    percentage->percentageText = text;
    percentage->numberOfElements = kSkinCount;
    percentage->boolArray = &SharedFlagList::Get("unlockedSkins");
    o->AddComponent<Button>()->onClick.AddListener([] { SwitchTo(StateNames::SkinShop); });
}

// The five dots of the current block of five levels, under the map; a child of the map, so it
// shows and hides with it.
void BuildDots(SceneObject* map) {
    const HomeSpot& spot = Home("ProgressionLevelPanel");
    const HomeSpot& mapSpot = Home("SagaMap");
    SceneObject* o = Ui(spot.name, map, spot.pos - (mapSpot.pos - mapSpot.size * 0.5f), spot.size);
    auto* panel = o->AddComponent<ProgressionLevelPanel>();
    for (int i = 0; i < 5; ++i) {
        Image* dot = Box("Dot" + std::to_string(i), o, {48.0f + 96.0f * i, spot.size.y / 2}, {64, 64},
                         Color(0.45f, 0.45f, 0.55f));
        Text* t = Label("Text", dot->gameObject(), "", nullptr, {32, 32}, spot.fontSize, {64, 64});
        t->color = Color(0.15f, 0.15f, 0.25f);
        panel->imagesPastilleProgression.emplace_back(dot);
        panel->textPastilleProgression.emplace_back(t);
    }
}

}  // namespace

void BuildLevelMap() {
    MenuState* menu = FindObjectOfType<MenuState>(true);
    if (!menu || !menu->sagaMap || !menu->gameCanvas) return;
    SceneObject* map = menu->sagaMap.get();
    // Configured while hidden: the map builds its cells each time the home screen shows it.
    const bool shown = map->activeSelf();
    map->SetActive(false);
    BuildColumn(map);
    BuildCollectionButton(map);
    BuildDots(map);
    map->SetActive(shown);
    menu->player = ScenePlayer();
}

}  // namespace content
