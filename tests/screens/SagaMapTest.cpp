/*
 * Builds the saga map and its smaller relatives from code and reads back what they show. A level
 * stored in the shared data decides which cells the map creates, and each cell then gets a number,
 * a background, badges and a glow. The map does this work when it becomes active and drops its
 * cells when it is hidden, so the tests wire everything while the object is off and switch it on
 * last. The progress dots and the collection percentage are checked in the same way from shared
 * values, the dots through a direct call to UpdatePanel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "flow/Data.h"
#include "harness/AppRun.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/SagaMap.h"

namespace {

// A cell with two badge slots.
SceneObject* MakeCell(Transform* parent) {
    World& w = World::Get();
    SceneObject* o = w.CreateObject("Stage", parent);
    auto* rect = o->AddComponent<RectTransform>();
    auto* s = o->AddComponent<SagaStage>();
    s->_rectTransform = rect;
    s->_stageImage = w.CreateObject("Background", &o->transform)->AddComponent<Image>();
    s->_glowObject = w.CreateObject("Glow", &o->transform);
    // There are exactly two slots, which a later test uses to ask for one badge more than fits.
    for (int i = 0; i < 2; ++i)
        s->_badgeImage.push_back(
            w.CreateObject("Badge" + std::to_string(i), &o->transform)->AddComponent<Image>());
    s->_currentLevelMarkImage = w.CreateObject("Mark", &o->transform)->AddComponent<Image>();
    s->_levelNumber = w.CreateObject("Number", &o->transform)->AddComponent<Text>();
    return o;
}

class SagaMap : public AppRun {
protected:
    // The level and the mode are stored before the map is switched on, because the map reads them
    // while it builds its cells.
    void Build(int level, bool timeAttack = false) {
        SceneObject* d = world().CreateObject("Data");
        d->AddComponent<Data>();
        Data::instance->variableLevel->value = level;
        Data::instance->isTimeAttackMode = timeAttack;
        world().CreateObject("AdsManager")->AddComponent<AdsManager>()->showAnimalsFromLevel = 4;
        SceneObject* view = world().CreateObject("Map");
        // The view is off until all its references are set. Activating it earlier would start the
        // build without a prefab or container.
        view->SetActive(false);
        auto* scroll = view->AddComponent<ScrollRect>();
        SceneObject* content = world().CreateObject("Content", &view->transform);
        scroll->content = content->AddComponent<RectTransform>();
        map = view->AddComponent<SagaMapUI>();
        map->_scrollRect = scroll;
        map->_stageContainer = scroll->content;
        // The prefab is simply a function, so each cell the map asks for is a new object made by
        // MakeCell.
        map->_sagaStagePrefab = MakeCell;
        map->_completedLevelSubstrate = "done";
        map->_currentLevelSubstrate = "current";
        map->_lockedLevelSubstrate = "locked";
        map->_zooBadgeCommon = "common";
        map->_zooBadgeRare = "rare";
        map->_levelDecorationBadges = {"decorA", "decorB"};
        view->SetActive(true);
    }
    // The cells from the top down: their number texts ("" for an empty cell).
    std::vector<SagaStage*> Cells() {
        std::vector<SagaStage*> cells;
        // The order of the children is the order on screen, so index 0 is the highest level.
        // Children that are not cells are passed over.
        for (Transform* t : map->_stageContainer->transform().children())
            if (auto* s = t->gameObject()->GetComponent<SagaStage>()) cells.push_back(s);
        return cells;
    }
    static std::vector<std::string> Badges(SagaStage* s) {
        std::vector<std::string> b;
        // Hidden slots are skipped, since they may still hold a sprite from an earlier setup.
        for (const Ref<Image>& slot : s->_badgeImage)
            if (slot->gameObject()->activeSelf()) b.push_back(slot->sprite);
        return b;
    }
    SagaMapUI* map = nullptr;
};

TEST_F(SagaMap, CellsAroundTheLevelWithTheirLookBadgesAndGlow) {
    Build(12);
    const std::vector<SagaStage*> cells = Cells();
    // The map reaches five levels to either side of level 12, which together with the level itself
    // makes 11 cells.
    ASSERT_EQ(cells.size(), 11u);  // 17 down to 7
    EXPECT_EQ(cells.front()->_levelNumber->text, "17");
    EXPECT_EQ(cells.back()->_levelNumber->text, "7");
    struct Row {
        int level;
        const char* background;
        std::vector<std::string> badges;
        bool glow;
    };
    // The rows cover a locked cell, the current one and completed ones. Level 12 has the common
    // badge, 10 the rare one and the glow, 11 a decoration, and 7 nothing.
    const Row rows[] = {{13, "locked", {}, false},
                        {12, "current", {"common"}, false},
                        {11, "done", {"decorB"}, false},
                        {10, "done", {"rare"}, true},
                        {7, "done", {}, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        // The cells run downwards from 17, so level 12 is found at index 5.
        SagaStage* c = cells[static_cast<size_t>(17 - r.level)];
        EXPECT_EQ(c->_stageImage->sprite, r.background);
        EXPECT_EQ(Badges(c), r.badges);
        EXPECT_EQ(c->_glowObject->activeSelf(), r.glow);
        EXPECT_EQ(c->_currentLevelMarkImage->gameObject()->activeSelf(), r.level == 12);
    }
    EXPECT_EQ(map->_currentLevelSagaStage.get(), cells[5]);

    // After the delay the current cell sits at the view's origin.
    RunSeconds(0.3);
    // The content is moved by the opposite of the cell's own offset, so the two positions add up
    // to zero.
    EXPECT_EQ(map->_scrollRect->content->anchoredPosition + cells[5]->_rectTransform->anchoredPosition,
              glm::vec2(0));

    // Hidden, the map is gone; shown again, it is rebuilt from the level.
    map->gameObject()->SetActive(false);
    // The cells are looked for only after a frame, which leaves time for their removal.
    RunFrames(1);
    EXPECT_TRUE(Cells().empty());
    Data::instance->variableLevel->value = 2;
    map->gameObject()->SetActive(true);
    RunFrames(1);
    const std::vector<SagaStage*> low = Cells();
    // Five above level 2 is 7, and below level 1 there are no levels left. Two cells without a
    // number close the list there, so 9 are made and not 11.
    ASSERT_EQ(low.size(), 7u + 2u);  // 7 down to 1, then the empty cells
    EXPECT_EQ(low[6]->_levelNumber->text, "1");
    EXPECT_FALSE(low[7]->_levelNumber->gameObject()->activeSelf());
    EXPECT_EQ(low[7]->_rectTransform->sizeDelta, glm::vec2(50, 50));
}

TEST_F(SagaMap, TimeAttackShowsNoAnimalBadgeAndTooManyBadgesLeaveTheSlots) {
    Build(12, true);
    // At level 12 the normal mode shows animal badges, so in time attack every badge still visible
    // must be one of the decorations.
    for (SagaStage* c : Cells()) {
        for (const std::string& b : Badges(c)) EXPECT_TRUE(b == "decorA" || b == "decorB") << b;
    }
    SagaStage* cell = Cells().front();
    cell->Setup("locked", {"a"}, "17", false, false);
    // Three badges do not fit into two slots. The call then leaves the slots as they were, so the
    // single badge of the setup before it is still there.
    cell->Setup("locked", {"x", "y", "z"}, "17", false, false);
    EXPECT_EQ(Badges(cell), std::vector<std::string>{"a"});
}

TEST_F(SagaMap, FiveDotsShowTheBlockOfTheLevelAndColourUpToTheCurrentOne) {
    SceneObject* o = world().CreateObject("Dots");
    auto* panel = o->AddComponent<ProgressionLevelPanel>();
    for (int i = 0; i < 5; ++i) {
        panel->textPastilleProgression.push_back(
            world().CreateObject("T", &o->transform)->AddComponent<Text>());
        Image* dot = world().CreateObject("D", &o->transform)->AddComponent<Image>();
        dot->color = Color::black();
        panel->imagesPastilleProgression.push_back(dot);
    }
    struct Row {
        int level;
        const char* first;
        int current;
    };
    // Levels are shown in blocks of five. Level 7 lies in 6 to 10, so the first dot reads 6 and
    // the current one has index 1. Level 10 still belongs to that block, as its last dot.
    for (const Row r : {Row{7, "6", 1}, Row{10, "6", 4}, Row{1, "1", 0}}) {
        SCOPED_TRACE(r.level);
        // The dots after the current one are not painted by the panel, so they have to be put back
        // to black or colours from the row before would remain.
        for (auto& dot : panel->imagesPastilleProgression) dot->color = Color::black();
        panel->variableLevel->value = r.level;
        panel->UpdatePanel();
        EXPECT_EQ(panel->textPastilleProgression[0]->text, r.first);
        for (int i = 0; i < 5; ++i) {
            const Color c = panel->imagesPastilleProgression[static_cast<size_t>(i)]->color;
            // Dots before the current one are white, the current one has its own colour, and the
            // later ones keep the black they were given.
            const Color expected =
                i < r.current ? Color::white()
                              : (i == r.current ? ProgressionLevelPanel::kCurrentDot : Color::black());
            EXPECT_EQ(c, expected) << i;
        }
    }
}

TEST_F(SagaMap, PercentageOfACollection) {
    SharedFlagList& flags = SharedFlagList::Get("collection");
    SceneObject* o = world().CreateObject("Percentage");
    o->SetActive(false);
    auto* button = o->AddComponent<PercentageCompletionButton>();
    button->boolArray = &flags;
    button->percentageText = world().CreateObject("Text", &o->transform)->AddComponent<Text>();
    button->percentageImage = world().CreateObject("Fill", &o->transform)->AddComponent<Image>();
    button->fullCompletionColor = Color::red();
    struct Row {
        std::vector<bool> flags;
        int count;
        const char* text;
        bool full;
    };
    // Here the share is rounded: 2 of 3 is 66.7 and shows 67%. A count of 0 gives 0% instead of a
    // division by zero, even though a flag is set.
    const Row rows[] = {{{true, false, true}, 3, "67%", false},
                        {{true, true, true}, 3, "100%", true},
                        {{true}, 0, "0%", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        flags.flags = r.flags;
        button->numberOfElements = r.count;
        // The full colour of one row would otherwise still be there in the next, so the image
        // starts from white each time.
        button->percentageImage->color = Color::white();
        // The text is worked out when the button becomes active. The flags and the count must be
        // in place before this, and the button is switched off at the end so that the next row
        // triggers it again.
        o->SetActive(true);
        EXPECT_EQ(button->percentageText->text, r.text);
        EXPECT_EQ(button->percentageImage->color == Color::red(), r.full);
        o->SetActive(false);
    }
}

}  // namespace
