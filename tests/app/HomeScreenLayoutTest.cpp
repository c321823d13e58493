// The home screen as a person sees it: no button under another, every caption fits its button
// without a word broken by the wrap, in both editions and in each of the home screen's modes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/render/Fonts.h"
#include "content/Content.h"
#include "content/HomeLayout.h"
#include "content/ScreenLayouts.h"
#include "flow/Data.h"
#include "flow/GameManager.h"
#include "flow/PlayerData.h"
#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "harness/UiDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "screens/ToggleTextContent_CN_WW.h"

namespace {

// A spot's pos is its middle, so half the size goes to each side: a spot at (540, 300) sized 200 x
// 100 covers x 440 to 640 and y 250 to 350.
Rect SpotRect(const content::HomeSpot& s) {
    return {s.pos - s.size * 0.5f, s.pos + s.size * 0.5f};
}

// Two boxes overlap only if their ranges cross on both axes. The comparisons are strict, so boxes
// that merely share an edge pass: x ranges 0 to 100 and 100 to 200 fail on 100 < 100.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// An object without a RectTransform gives a default Rect instead of a crash, but o itself must not
// be null.
Rect RectOf(const SceneObject* o) {
    const auto* r = o->GetComponent<RectTransform>();
    return r ? r->CanvasRect() : Rect{};
}

// The walk starts at b's parent, so an object does not count as its own ancestor, and it ends at
// the root, whose parent is null.
bool IsAncestor(const SceneObject* a, const SceneObject* b) {
    for (const Transform* t = b->transform.parent(); t; t = t->parent())
        if (t->gameObject() == a) return true;
    return false;
}

TEST(HomeLayout, NoTwoSpotsShareScreenSpaceUnlessTheyTakeTurns) {
    const auto spots = content::HomeSpots();
    for (size_t i = 0; i < spots.size(); ++i) {
        const Rect a = SpotRect(spots[i]);
        EXPECT_TRUE(a.min.x >= 0 && a.min.y >= 0 && a.max.x <= 1080 && a.max.y <= 1920) << spots[i].name;
        // Starting at i + 1 compares each pair once and keeps a spot from being compared with
        // itself.
        for (size_t j = i + 1; j < spots.size(); ++j) {
            // Spots that take turns are not shown together, so they may share the same space.
            if (content::TakeTurns(spots[i], spots[j])) continue;
            EXPECT_FALSE(Overlap(a, SpotRect(spots[j]))) << spots[i].name << " and " << spots[j].name;
        }
    }
}

// The settings, run HUD, victory and wheel screens are laid out from tables of their own, checked
// the same way; the wheel's prize panel (800 x 700) and the victory's mini game (900 x 300) in
// their own units.
TEST(ScreenLayouts, NoTwoSpotsShareScreenSpaceUnlessTheyTakeTurns) {
    struct Screen {
        const content::ScreenLayout& layout;
        glm::vec2 bounds;
    };
    for (const Screen& screen : {Screen{content::SettingsLayout(), {1080, 1920}},
                                 Screen{content::HudLayout(), {1080, 1920}},
                                 Screen{content::RunEndOfferLayout(), {1080, 1920}},
                                 Screen{content::VictoryLayout(), {1080, 1920}},
                                 Screen{content::VictoryMiniGameLayout(), {900, 300}},
                                 Screen{content::WheelLayout(), {1080, 1920}},
                                 Screen{content::WheelPrizeLayout(), {800, 700}}}) {
        // Spot names alone do not tell which of the layouts failed, so the trace adds the layout's
        // own name to each message.
        SCOPED_TRACE(screen.layout.screen);
        const auto spots = screen.layout.spots;
        for (size_t i = 0; i < spots.size(); ++i) {
            const Rect a = SpotRect(spots[i]);
            EXPECT_TRUE(a.min.x >= 0 && a.min.y >= 0 && a.max.x <= screen.bounds.x && a.max.y <= screen.bounds.y)
                << spots[i].name;
            for (size_t j = i + 1; j < spots.size(); ++j) {
                if (content::TakeTurns(spots[i], spots[j])) continue;
                EXPECT_FALSE(Overlap(a, SpotRect(spots[j]))) << spots[i].name << " and " << spots[j].name;
            }
        }
    }
}

// One row of the parameter table. The name becomes part of the test's name, so it must be unique
// and hold only letters, digits or underscores; the level is saved as the best level reached.
struct Mode {
    const char* name;
    int level;
    bool timeAttack, bonus, chinese;
};

class HomeScreen : public AppRun, public ::testing::WithParamInterface<Mode> {
protected:
    // Brings up the home screen in the given mode. The save file, the rewarded ad and the edition
    // are put in place first, so that the scene starts from them. It returns void because
    // GoogleTest's ASSERT macros need that, and they leave only this method, not the test that
    // called it.
    void Load(const Mode& m) {
        PlayerData d = PlayerData::NewFile();
        d.bestLevelEver = m.level;
        ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
        services.MakeRewardedAvailable();
        content::SetChineseEdition(m.chinese);
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
        if (m.timeAttack || m.bonus) {
            // The modes are flags on the running Data, so they are set after the first load, and
            // the scene is then loaded again to build the home screen with them.
            Data::instance->isTimeAttackMode = m.timeAttack;
            Data::instance->isBonusLevel = m.bonus;
            GameManager::ReloadScene();
            // Without these frames the wait below could end at once on the old screen, whose cover
            // has already gone.
            RunFrames(2);
            ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
        }
    }
    bool CoverUp() { return world().Find("CanvasCover/PanelProtectionLag") != nullptr; }

    // Every shown button of the home screen takes the taps at its middle, none lies on another,
    // and the shown texts directly on the screen do not lie on each other.
    void CheckScreen(Fonts& font) {
        SceneObject* canvas = world().Find("CanvasMenu");
        ASSERT_NE(canvas, nullptr);
        std::vector<Selectable*> buttons;
        for (Selectable* s : canvas->GetComponentsInChildren<Selectable>())
            if (s->IsInteractable() && RectOf(s->gameObject()).size().x > 0) buttons.push_back(s);
        // With no buttons found, the loops below would pass without having checked anything.
        ASSERT_FALSE(buttons.empty());
        for (Selectable* s : buttons) {
            const Rect r = RectOf(s->gameObject());
            // This probes the middle only; a neighbour that covers just a corner is caught by the
            // overlap check below.
            EXPECT_EQ(EventSystem::HitTest(r.center()), s) << s->name() << " is under another widget";
            for (Selectable* other : buttons) {
                // Comparing the addresses skips the button itself and takes each pair once. A
                // button nested in another lies on it by design, so such pairs are left out,
                // whichever of the two is the outer one.
                if (other <= s || IsAncestor(s->gameObject(), other->gameObject()) ||
                    IsAncestor(other->gameObject(), s->gameObject()))
                    continue;
                EXPECT_FALSE(Overlap(r, RectOf(other->gameObject()))) << s->name() << " and " << other->name();
            }
            for (Text* t : s->gameObject()->GetComponentsInChildren<Text>()) {
                const float width = RectOf(t->gameObject()).size().x;
                // The wrap can break a caption between words but should not break inside one, so
                // the widest word decides, not the whole line: words 180 and 140 wide fit a box
                // 200 wide, on two lines.
                EXPECT_LE(font.WidestWord(t->text, static_cast<int>(t->fontSize)), width)
                    << s->name() << ": \"" << t->text << "\" does not fit";
            }
        }
        std::vector<Text*> texts;
        for (Transform* c : canvas->transform.children()) {
            SceneObject* o = c->gameObject();
            // The list of children can hold hidden objects too, and a hidden text may share its
            // place with a shown one.
            if (!o->activeInHierarchy()) continue;
            // An empty text draws nothing, so its box may lie over another text.
            if (Text* t = o->GetComponent<Text>(); t && !t->text.empty()) texts.push_back(t);
        }
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(Overlap(RectOf(texts[i]->gameObject()), RectOf(texts[j]->gameObject())))
                    << texts[i]->name() << " and " << texts[j]->name();
    }
    ServiceDriver services;
};

TEST_P(HomeScreen, EveryButtonTakesItsOwnTapsAndItsCaptionFitsBeforeAndAfterPlay) {
    const Mode& m = GetParam();
    Load(m);
    Fonts font;
    std::string error;
    ASSERT_TRUE(font.Open(m.chinese, error)) << error;
    {
        // The block ends this trace before the play steps, so their failures are not labelled as
        // the home screen's.
        SCOPED_TRACE("home screen");
        CheckScreen(font);
    }
    if (m.timeAttack || m.bonus) {
        // The label of the other mode must be absent: time attack looks for the bonus text, bonus
        // for the time attack text. The steps after play are for the normal levels only, hence the
        // return.
        EXPECT_FALSE(world().Find(m.timeAttack ? "CanvasMenu/BonusLevelText" : "CanvasMenu/TimeAttackText"));
        return;
    }
    // The place is read before the tap, because the button can no longer be found after it.
    const Rect play = RectOf(world().Find("CanvasMenu/PlayButton"));
    ASSERT_TRUE(TapAt(play.center()));
    RunFrames(1);
    EXPECT_FALSE(world().Find("CanvasMenu/PlayButton"));  // the swipe tutorial takes over
    ASSERT_NE(world().Find("CanvasMenu/TutorialSwipe"), nullptr);
    // Only the coin upgrades stay for the swipe that starts the run; every way to another screen went.
    for (Selectable* s : world().Find("CanvasMenu")->GetComponentsInChildren<Selectable>()) {
        // The same filter as in CheckScreen: a button that is disabled or has no width cannot be
        // used, so it may stay.
        if (!s->IsInteractable() || RectOf(s->gameObject()).size().x <= 0) continue;
        EXPECT_TRUE(s->name().ends_with("UpgradeButton") || s->name() == "ButtonResetAll")
            << s->name() << " is still on the screen after play";
    }
    SCOPED_TRACE("after play");
    // CheckScreen gathers the buttons anew, so this second pass covers what is left after play,
    // and fails if no usable button is left.
    CheckScreen(font);
}

// The last argument names each case after its Mode, so a failure reads as Level12Chinese and not
// as a bare index.
INSTANTIATE_TEST_SUITE_P(Modes, HomeScreen,
                         ::testing::Values(Mode{"Level1", 1, false, false, false},
                                           Mode{"Level12", 12, false, false, false},
                                           Mode{"Level12Chinese", 12, false, false, true},
                                           Mode{"TimeAttack", 12, true, false, false},
                                           Mode{"TimeAttackChinese", 12, true, false, true},
                                           Mode{"Bonus", 12, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A caption whose edition words were taken before the caption was written shows blank: every
// edition switch of the scene has words in both editions.
using EditionWords = AppRun;

TEST_F(EditionWords, EverySwitchedTextHasWordsInBothEditions) {
    for (bool chinese : {false, true}) {
        // Both editions run in one test, so the world is emptied and the scenes are registered
        // again after the edition changes; otherwise the second pass could see objects of the
        // first.
        world().Reset();
        content::SetChineseEdition(chinese);
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        RunFrames(2);
        for (auto* w : world().FindObjectsOfType<ToggleTextContent_CN_WW>(true)) {
            // The caption's parent names the switch in messages. A switch with no text gets a
            // blank name, and the words of the other edition, printed beside it, help to find it.
            const std::string name = w->TextToToggle ? w->TextToToggle->gameObject()->transform.parent()->gameObject()->name : "";
            EXPECT_FALSE(w->wordsEnglish.empty()) << name << " / " << w->wordsChinese;
            EXPECT_FALSE(w->wordsChinese.empty()) << name << " / " << w->wordsEnglish;
            // The words are checked before this line, so even a switch with no text to change
            // needs both editions filled.
            if (!w->TextToToggle) continue;
            EXPECT_EQ(w->TextToToggle->text, chinese ? w->wordsChinese : w->wordsEnglish) << name;
        }
    }
}

}  // namespace
