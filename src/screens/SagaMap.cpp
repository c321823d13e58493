/*
 * Builds a column of level cells from the highest level down to the lowest, then scrolls to the
 * current one after a short wait. BuildMap places each cell by its index, fills it through Setup,
 * and remembers the current level's cell for the scroll routine. Hiding the map destroys the
 * cells, so each showing starts from an empty container. The two progress widgets are separate:
 * each reads a shared variable and writes its own texts and images, one at its first frame and the
 * other whenever it is enabled.
 */
#include "screens/SagaMap.h"

#include <algorithm>
#include <cmath>

#include "ads/AdsManager.h"
#include "flow/Data.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {
void Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
template <class T>
void ShowObject(const Ref<T>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
}  // namespace

// ---- one cell ----------------------------------------------------------------------------------

void SagaStage::Awake() {
    // A link that is already set is kept; the lookup only fills a missing one. ScrollToElement
    // needs it to find the cell.
    if (!_rectTransform) _rectTransform = GetComponent<RectTransform>();
    // A cell made while its map wakes may be set up before it wakes itself: keep what it shows.
    if (setUp_) return;
    for (const Ref<Image>& slot : _badgeImage)
        if (slot) slot->sprite.clear();
}

void SagaStage::Setup(const std::string& stageSprite, const std::vector<std::string>& badgeSprites,
                      const std::string& levelNumber, bool currentLevel, bool showGlow) {
    // Tells a later Awake that the badge slots hold real content and must not be cleared.
    setUp_ = true;
    if (_stageImage) _stageImage->sprite = stageSprite;
    if (_levelNumber) _levelNumber->text = levelNumber;
    ShowObject(_currentLevelMarkImage, currentLevel);
    Show(_glowObject, showGlow);
    // More badges than slots: the slots keep what they show.
    if (_badgeImage.size() < badgeSprites.size()) return;
    // Slots beyond the last badge get an empty sprite. With three slots and one badge, slot 0
    // takes the badge and the other two are left without one, and hasSprite then decides which
    // slots are visible.
    for (size_t i = 0; i < _badgeImage.size(); ++i) {
        const Ref<Image>& slot = _badgeImage[i];
        if (!slot) continue;
        slot->sprite = i < badgeSprites.size() ? badgeSprites[i] : std::string();
        slot->gameObject()->SetActive(slot->hasSprite());
    }
}

void SagaStage::SetupEmpty() {
    ShowObject(_stageImage, false);
    Show(_glowObject, false);
    ShowObject(_currentLevelMarkImage, false);
    ShowObject(_levelNumber, false);
    // This scales the present size, so it must run once per cell: a second call would leave a
    // quarter.
    if (_rectTransform) _rectTransform->sizeDelta *= 0.5f;
}

// ---- the map -----------------------------------------------------------------------------------

void SagaMapUI::OnEnable() {
    BuildMap();
}

void SagaMapUI::OnDisable() {
    ClearStageMap();
}

std::vector<std::string> SagaMapUI::BadgesOf(int n, int showAnimalsFromLevel, bool timeAttack) const {
    std::vector<std::string> badges;
    // Even levels can earn an animal badge and levels 1, 11, 21 and so on a decoration, so a cell
    // gets one badge at most. Level 20 takes the rare badge and 22 the common one. Level 21 has
    // decoration index 20 / 10 = 2, which wraps to 0 in a list of two.
    if (n % 2 == 0 && n >= showAnimalsFromLevel && !timeAttack)
        badges.push_back(n % 10 == 0 ? _zooBadgeRare : _zooBadgeCommon);
    if ((n - 1) % 10 == 0 && !_levelDecorationBadges.empty()) {
        const size_t count = _levelDecorationBadges.size();
        badges.push_back(_levelDecorationBadges[static_cast<size_t>((n - 1) / 10) % count]);
    }
    return badges;
}

SagaStage* SagaMapUI::MakeCell(int index) {
    if (!_sagaStagePrefab || !_stageContainer) return nullptr;
    SceneObject* o = Instantiate(_sagaStagePrefab, &_stageContainer->transform());
    SagaStage* cell = o ? o->GetComponent<SagaStage>() : nullptr;
    if (!cell) {
        Log::Error("SAGA MAP - the cell template has no SagaStage");
        return nullptr;
    }
    // The column is laid out from the top of the container down.
    if (auto* r = o->GetComponent<RectTransform>())
        r->anchoredPosition = {0, -kCellHeight * static_cast<float>(index)};
    return cell;
}

void SagaMapUI::BuildMap() {
    const int level = Data::instance ? Data::instance->GetCurrentLevel() : 1;
    const bool timeAttack = Data::instance && Data::instance->isTimeAttackMode;
    const int animalsFrom = AdsManager::instance ? AdsManager::instance->showAnimalsFromLevel : 0;
    // The range is cut at level 1 but not at the top. With the default of 5, level 10 shows 5 to
    // 15, while level 1 shows 1 to 6.
    const int lowest = std::max(1, level - _levelCountDemonstration);
    const int highest = level + _levelCountDemonstration;
    _currentLevelSagaStage = nullptr;
    int index = 0;
    // Counting down gives the highest level index 0, the top of the column, so the player climbs
    // upward.
    for (int n = highest; n >= lowest; --n) {
        SagaStage* cell = MakeCell(index++);
        // Without a usable template or container no further cell can be made, so the build stops
        // and no scroll is started.
        if (!cell) return;
        const std::string& background = n > level
                                            ? _lockedLevelSubstrate
                                            : (n < level ? _completedLevelSubstrate : _currentLevelSubstrate);
        cell->Setup(background, BadgesOf(n, animalsFrom, timeAttack), std::to_string(n), n == level,
                    n % 10 == 0);
        if (n == level) _currentLevelSagaStage = cell;
    }
    // Near the start few levels lie below the current one, and blank cells extend the column. At
    // level 3 the defaults fill indices 0 to 7 with levels 8 to 1, and the blanks take 8 and 9.
    if (level <= 3)
        for (int i = 0; i < _emptyCellCount; ++i)
            if (SagaStage* cell = MakeCell(index++)) cell->SetupEmpty();
    StartRoutine(ScrollWithDelay(kScrollDelay));
}

void SagaMapUI::ClearStageMap() {
    if (!_stageContainer) return;
    // The loop walks its own copy of the list, so removing children cannot disturb it.
    const std::vector<Transform*> children = _stageContainer->transform().children();
    for (Transform* child : children) Destroy(child->gameObject());
}

void SagaMapUI::ScrollToElement(const SagaStage& cell) {
    if (!_scrollRect || !_scrollRect->content || !cell._rectTransform) return;
    // Both positions in the scroll view's space: the cell sits in the container inside the content.
    RectTransform& content = *_scrollRect->content;
    glm::vec2 cellInView = content.anchoredPosition + cell._rectTransform->anchoredPosition;
    // When the container is the content itself, its offset is already counted and must not be
    // added twice.
    if (_stageContainer && _stageContainer.get() != &content) cellInView += _stageContainer->anchoredPosition;
    // The old scroll offset cancels out. With the container at 0, a cell at y -1000 and content at
    // y 300, the cell stands at -700 and the content moves to 300 + 700 = 1000, the same result as
    // from any other starting offset.
    content.anchoredPosition = content.anchoredPosition - cellInView;
}

Routine SagaMapUI::ScrollWithDelay(double seconds) {
    co_await WaitForSeconds(seconds);
    if (_currentLevelSagaStage) ScrollToElement(*_currentLevelSagaStage);
}

// ---- the five dots -----------------------------------------------------------------------------

void ProgressionLevelPanel::Start() {
    UpdatePanel();
}

void ProgressionLevelPanel::UpdatePanel() {
    const int level = variableLevel->value;
    Log::Info("LEVEL = ", level);
    // The block of five levels that ends on the first multiple of 5 at or above the level.
    const int last = level % 5 == 0 ? level : (level / 5 + 1) * 5;
    Log::Info("lastPastilleLevel", last);
    const size_t dots = std::min<size_t>(5, textPastilleProgression.size());
    // Stays -1 when no text slot stands for the level, which can happen with fewer than five
    // texts; the images are then left alone.
    int current = -1;
    for (size_t i = 0; i < dots; ++i) {
        // Level 7 has last = 10, so the dots read 6 to 10 and current is 1. Level 5 ends its own
        // block: the dots read 1 to 5 and current is 4.
        const int shown = last - 4 + static_cast<int>(i);
        if (textPastilleProgression[i]) textPastilleProgression[i]->text = std::to_string(shown);
        if (shown == level) current = static_cast<int>(i);
    }
    if (current < 0) return;
    // Every dot up to the current one turns white first, and the current one is recoloured
    // afterwards, so this order matters. Later dots keep their colour.
    for (int i = 0; i <= current && i < static_cast<int>(imagesPastilleProgression.size()); ++i) {
        Log::Info(" I = ", i);
        if (const Ref<Image>& dot = imagesPastilleProgression[static_cast<size_t>(i)])
            dot->color = Color::white();
    }
    if (current < static_cast<int>(imagesPastilleProgression.size()))
        if (const Ref<Image>& dot = imagesPastilleProgression[static_cast<size_t>(current)])
            dot->color = kCurrentDot;
}

// ---- the percentage button -------------------------------------------------------------------

void PercentageCompletionButton::OnEnable() {
    UpdatePercentage();
}

int PercentageCompletionButton::NumberOfElementUnlocked(const std::vector<bool>& flags) {
    return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}

void PercentageCompletionButton::UpdatePercentage() {
    const int unlocked = boolArray ? NumberOfElementUnlocked(boolArray->flags) : 0;
    // A collection of no elements shows nothing unlocked rather than a division by zero.
    const float share =
        numberOfElements > 0 ? static_cast<float>(unlocked) / static_cast<float>(numberOfElements) : 0;
    if (percentageImage) {
        percentageImage->SetFillAmount(share);
        if (share > 0.99f) percentageImage->color = fullCompletionColor;
    }
    // The share is rounded to the nearest whole percent: 2 of 3 shows 67%.
    if (percentageText) percentageText->text = std::to_string(std::lround(share * 100.0f)) + "%";
}
