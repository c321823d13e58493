// The HUD texts, the edition switches, the canvas layouts, the icons and the start-up switches.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "flow/Data.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "flow/VersionConstants.h"
#include "harness/AppRun.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "screens/DisableAtStart.h"
#include "screens/GameCanvas.h"
#include "screens/GameIcons.h"
#include "screens/HideAtStart.h"
#include "screens/HighScoreText.h"
#include "screens/LevelCompletedText.h"
#include "screens/LevelText.h"
#include "screens/MenuCanvas.h"
#include "screens/MultiplicateurText.h"
#include "screens/ScoreLevelText.h"
#include "screens/ScoreVictoryPanel.h"
#include "screens/ToggleTextContent_CN_WW.h"
#include "screens/ToggleTextGO_CN_WW.h"
#include "screens/VariableText.h"

namespace {

// The order matters: Name uses the value as an index into its list of strings, so a new entry
// needs its string at the same place there.
enum class Raised { Victory, Defeat, ChangingLevel, AddingPoint, AdsReady, MultiplierStep };

// Turns a table entry into a real event. The events are static, so they reach whatever is
// listening at that moment. AddingPoint carries a 7, but the tests expect the texts to show the
// shared variable and not this argument.
void Raise(Raised e) {
    switch (e) {
        case Raised::Victory:
            GameManager::OnVictory.Raise();
            break;
        case Raised::Defeat:
            GameManager::OnDefeat.Raise();
            break;
        case Raised::ChangingLevel:
            GameManager::OnChangingLevel.Raise();
            break;
        case Raised::AddingPoint:
            LevelManager::OnAddingPoint.Raise(7);
            break;
        case Raised::AdsReady:
            AdsManager::corvidaAdsReady.Raise();
            break;
        case Raised::MultiplierStep:
            MultiplicateurText::UpdateScoreMultiplicator.Raise();
            break;
    }
}

// Supplies the label for a failure trace. The cast value indexes the array unchecked, so the
// strings must keep the enum's order and number.
const char* Name(Raised e) {
    static const char* names[] = {"OnVictory", "OnDefeat", "OnChangingLevel", "OnAddingPoint",
                                  "corvidaAdsReady", "UpdateScoreMultiplicator"};
    return names[static_cast<int>(e)];
}

// A world with no scene loaded, holding just the edition switch and the run's data. Each test adds
// the components it needs and drives them by setting shared variables and raising events.
// `edition` points at a component owned by the world, so it is not deleted here.
class Hud : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        edition = world().CreateObject("VersionConstants")->AddComponent<VersionConstants>();
        world().CreateObject("Data")->AddComponent<Data>();
    }
    // Without a parent the text's object is created at the root of the world.
    Text* NewText(const char* name, SceneObject* parent = nullptr) {
        return world().CreateObject(name, parent ? &parent->transform : nullptr)->AddComponent<Text>();
    }
    // Variables are looked up by name, so a test and a component that use the same name share one
    // value. Writing here changes what the component reads at its next refresh.
    SharedInt& Var(const char* name) { return SharedInt::Get(name); }
    VersionConstants* edition = nullptr;
};

// Runs the same script over four components: first frame, six events, hiding, removal. The table
// says which events each one answers to and how it words the number.
TEST_F(Hud, EachTextWritesItsValueAtTheFirstFrameAndAgainOnlyOnItsOwnEvents) {
    using E = Raised;
    struct Case {
        const char* component;
        // Points at the shared variable itself, so the loop can change the number behind the text
        // without touching the component.
        SharedInt* variable;
        std::function<Text*(SceneObject*)> attach;  // returns the text the component writes
        std::vector<Raised> refreshedOn;
        std::function<std::string(int)> shows;
    };
    const std::vector<Case> cases = {
        {"LevelText",
         &Var("variableLevel"),
         [](SceneObject* o) {
             o->AddComponent<LevelText>();
             return o->GetComponent<Text>();
         },
         {E::Victory, E::Defeat, E::ChangingLevel},
         [](int v) { return "LEVEL " + std::to_string(v); }},
        {"HighScoreText",
         &Var("highScoreVariable"),
         [](SceneObject* o) {
             o->AddComponent<HighScoreText>();
             return o->GetComponent<Text>();
         },
         {E::Victory, E::Defeat},
         [](int v) { return std::to_string(v); }},
        {"ScoreLevelText",
         &Var("scoreLevelVariable"),
         [](SceneObject* o) {
             o->AddComponent<ScoreLevelText>();
             return o->GetComponent<Text>();
         },
         {E::Victory, E::Defeat, E::AddingPoint, E::MultiplierStep},
         [](int v) { return std::to_string(v); }},
        {"ScoreVictoryPanel",
         &Var("scoreLevelVariable"),
         [](SceneObject* o) {
             auto* p = o->AddComponent<ScoreVictoryPanel>();
             // Just the WW text is wired, as the edition is left at its default here and the
             // expected line is the English one.
             p->scoreTextWW = o->GetComponent<Text>();
             return o->GetComponent<Text>();
         },
         {E::Victory, E::Defeat, E::AddingPoint},
         [](int v) { return "SCORE: " + std::to_string(v); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        c.variable->value = 12;
        SceneObject* o = world().CreateObject(c.component);
        Text* t = o->AddComponent<Text>();
        c.attach(o);
        // Attaching alone must write nothing; the value 12 appears once a frame has run.
        EXPECT_EQ(t->text, "");
        RunFrames(1);
        EXPECT_EQ(t->text, c.shows(12));

        int value = 12;
        // The value goes up before every event, even one the component ignores, so a missed or an
        // unwanted refresh both show. For LevelText the first three events give 13, 14 and 15; the
        // values 16 to 18 then leave it at "LEVEL 15".
        for (Raised e : {E::Victory, E::Defeat, E::ChangingLevel, E::AddingPoint, E::AdsReady, E::MultiplierStep}) {
            SCOPED_TRACE(Name(e));
            // Taken before the event, since an ignored event must leave exactly this text and not
            // the one for the new value.
            const std::string before = t->text;
            c.variable->value = ++value;
            Raise(e);
            const bool listens =
                std::find(c.refreshedOn.begin(), c.refreshedOn.end(), e) != c.refreshedOn.end();
            EXPECT_EQ(t->text, listens ? c.shows(value) : before);
        }

        // Hidden, it stops listening; removed, nothing of it is called.
        o->SetActive(false);
        const std::string hidden = t->text;
        c.variable->value = 99;
        for (Raised e : c.refreshedOn) Raise(e);
        EXPECT_EQ(t->text, hidden);
        world().Destroy(o);
        RunFrames(1);
        for (Raised e : c.refreshedOn) Raise(e);
        // The events outlive the object because they are static. A listener left behind would be
        // called after its component is gone, and would also leak into the next case.
        EXPECT_FALSE(GameManager::OnVictory.HasListeners());
        EXPECT_FALSE(LevelManager::OnAddingPoint.HasListeners());
    }
}

// The edition decides the wording, and the mode decides which level number the Chinese title uses.
// The English title carries no number, and the score line is the same in both modes.
TEST_F(Hud, TheVictoryTitleAndScoreLineFollowTheEditionAndTheMode) {
    struct Case {
        bool chinese, timeAttack;
        // The two level numbers differ in each case, so reading the wrong variable shows at once.
        // With 12 and 3, the Chinese title says 12 in a normal run and 3 in time attack.
        int level, timeAttackLevel, score;
        const char *title, *line;
    };
    Var("variableLevel").value = 1;
    Text* title = NewText("LevelCompleted");
    title->gameObject()->AddComponent<LevelCompletedText>();
    SceneObject* panel = world().CreateObject("Score");
    auto* scoreLine = panel->AddComponent<ScoreVictoryPanel>();
    scoreLine->scoreTextWW = NewText("WW", panel);
    scoreLine->scoreText = NewText("CN", panel);
    // The components need this frame before the loop, which relies on them already listening for
    // OnVictory.
    RunFrames(1);
    for (const Case& c : {Case{false, false, 12, 3, 0, "LEVEL\nCOMPLETED", "SCORE: 0"},
                          Case{false, true, 12, 3, 250, "LEVEL\nCOMPLETED", "SCORE: 250"},
                          Case{true, false, 12, 3, 0, "完成第12关", "得分: 0"},
                          Case{true, true, 12, 3, 1234, "完成第3时间关", "得分: 1234"},
                          Case{true, false, 100, 30, 5, "完成第100关", "得分: 5"}}) {
        SCOPED_TRACE(testing::Message()
                     << (c.chinese ? "CN" : "WW") << " ta " << c.timeAttack << " level " << c.level);
        edition->chineseVersion = c.chinese;  // read again at each refresh
        Data::instance->isTimeAttackMode = c.timeAttack;
        Var("variableLevel").value = c.level;
        Var("variableTimeAttackLevel").value = c.timeAttackLevel;
        Var("scoreLevelVariable").value = c.score;
        // Both lines get a marker text, so the test can tell a line that was not written from one
        // written with an old value.
        scoreLine->scoreText->text = scoreLine->scoreTextWW->text = "untouched";
        GameManager::OnVictory.Raise();
        EXPECT_EQ(title->text, c.title);
        // Just the current edition's line is refreshed; the other must still hold the marker.
        EXPECT_EQ((c.chinese ? scoreLine->scoreText : scoreLine->scoreTextWW)->text, c.line);
        EXPECT_EQ((c.chinese ? scoreLine->scoreTextWW : scoreLine->scoreText)->text, "untouched");
    }
}

// Three texts start as "before": one bound to an integer, one to a float and one to nothing. Only
// the first changes, to "42", and a missing variable must do no harm.
TEST_F(Hud, AVariableTextShowsIntegersOnly) {
    Text* integer = NewText("Integer");
    integer->text = "before";
    Var("someCount").value = 42;
    integer->gameObject()->AddComponent<VariableText>()->variable = &Var("someCount");
    Text* real = NewText("Float");
    real->text = "before";
    SharedFloat::Get("someRatio").value = 0.5f;
    real->gameObject()->AddComponent<VariableText>()->variable = &SharedFloat::Get("someRatio");
    Text* unset = NewText("Unset");
    unset->text = "before";
    auto* later = unset->gameObject()->AddComponent<VariableText>();
    RunFrames(1);
    EXPECT_EQ(integer->text, "42");
    // Exactly one of the three components logs this line. The count is taken before the direct
    // UpdateText call below, which could add to it.
    EXPECT_EQ(log.Count("I am here"), 1);
    EXPECT_EQ(real->text, "before");
    EXPECT_EQ(unset->text, "before");

    Var("someCount").value = 0;
    later->variable = &Var("someCount");
    // The variable is bound after the first frame, so the refresh is asked for by hand. Zero must
    // be shown as "0" and not be treated as unset.
    later->UpdateText();
    EXPECT_EQ(unset->text, "0");
}

// Covers two kinds of switch: one rewrites a single text, the other shows one of two objects. Both
// are built anew for each edition, because they choose at their first frame.
TEST_F(Hud, RegionSwitchesPickTheEditionsWordsAndObjectsAtTheFirstFrame) {
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "CN" : "WW");
        edition->chineseVersion = chinese;
        Text* caption = NewText("Caption");
        auto* words = caption->gameObject()->AddComponent<ToggleTextContent_CN_WW>();
        words->TextToToggle = caption;
        words->wordsEnglish = "TAP TO CONTINUE";
        words->wordsChinese = "点击继续";
        Text* onlyEnglish = NewText("OnlyEnglish");
        onlyEnglish->text = "placeholder";
        auto* half = onlyEnglish->gameObject()->AddComponent<ToggleTextContent_CN_WW>();
        half->TextToToggle = onlyEnglish;
        // The Chinese words are left unset on purpose. In that edition the text becomes empty; it
        // neither keeps its placeholder nor falls back to the English word.
        half->wordsEnglish = "BEST";

        SceneObject* pair = world().CreateObject("Pair");
        auto* objects = pair->AddComponent<ToggleTextGO_CN_WW>();
        objects->TextGO_WW = NewText("WW", pair)->gameObject();
        objects->TextGO_CN = NewText("CN", pair)->gameObject();
        // The pair starts in its WW state, so the Chinese pass has to flip both objects while the
        // other pass must leave them as they are.
        objects->TextGO_CN->SetActive(false);
        RunFrames(1);

        EXPECT_EQ(caption->text, chinese ? "点击继续" : "TAP TO CONTINUE");
        EXPECT_EQ(onlyEnglish->text, chinese ? "" : "BEST");
        EXPECT_EQ(objects->TextGO_CN->activeSelf(), chinese);
        EXPECT_EQ(objects->TextGO_WW->activeSelf(), !chinese);
        // ChangeText writes to both objects, including the one that is hidden at the time.
        objects->ChangeText("7");
        EXPECT_EQ(objects->TextGO_WW->GetComponent<Text>()->text, "7");
        EXPECT_EQ(objects->TextGO_CN->GetComponent<Text>()->text, "7");

        // The choice is made once: a later change of edition leaves the words as they are.
        edition->chineseVersion = !chinese;
        RunFrames(1);
        EXPECT_EQ(caption->text, chinese ? "点击继续" : "TAP TO CONTINUE");
    }
}

// The canvas lays itself out at its first frame and again when the ads event is raised, reading
// the bonus flag afresh each time.
TEST_F(Hud, TheHomeCanvasShowsTheTitleOfTheLevelsKind) {
    for (bool bonus : {false, true}) {
        SCOPED_TRACE(bonus ? "bonus" : "normal");
        Data::instance->isBonusLevel = bonus;
        SceneObject* canvas = world().CreateObject("CanvasMenu");
        auto* layout = canvas->AddComponent<MenuCanvas>();
        for (auto* o : {&layout->progressionPanel, &layout->bonusLevelText, &layout->levelText}) {
            *o = world().CreateObject("item", &canvas->transform);
            (*o)->SetActive(o == &layout->progressionPanel);
        }
        RunFrames(1);
        EXPECT_FALSE(layout->progressionPanel->activeSelf());
        EXPECT_EQ(layout->bonusLevelText->activeSelf(), bonus);
        EXPECT_EQ(layout->levelText->activeSelf(), !bonus);

        // Laid out again when the SDK is ready; the other title is left as it is.
        Data::instance->isBonusLevel = !bonus;
        layout->progressionPanel->SetActive(true);
        AdsManager::corvidaAdsReady.Raise();
        EXPECT_FALSE(layout->progressionPanel->activeSelf());
        EXPECT_TRUE(layout->bonusLevelText->activeSelf());
        EXPECT_TRUE(layout->levelText->activeSelf());
        world().Destroy(canvas);
        RunFrames(1);
    }
}

// Lays out a fresh canvas for each case: normal, bonus, and normal with the hide flag. The old
// canvas is destroyed and a frame is run before the next one is built.
TEST_F(Hud, TheRunCanvasLaysOutBonusAndNormalLevelsThenHidesItselfWhenAsked) {
    struct Case {
        bool bonus, desactivateUI;
    };
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << "bonus " << c.bonus << " hide " << c.desactivateUI);
        Data::instance->isBonusLevel = c.bonus;
        SceneObject* canvas = world().CreateObject("CanvasGame");
        auto* layout = canvas->AddComponent<GameCanvas>();
        layout->desactivateUI = c.desactivateUI;
        for (auto* o : {&layout->progressionprogressionPanel, &layout->bonusLevelText, &layout->scoreText,
                        &layout->levelText})
            *o = world().CreateObject("item", &canvas->transform);
        Text* coins = NewText("MoneyLevel", canvas);
        // A leftover amount makes the clearing visible: a bonus level empties the coin text, while
        // a normal level leaves "35" in the hidden object.
        coins->text = "35";
        layout->moneyLevel = coins->gameObject();
        // Starts hidden, so a normal level has to switch it on.
        layout->levelText->SetActive(false);
        RunFrames(1);
        EXPECT_FALSE(layout->progressionprogressionPanel->activeSelf());
        EXPECT_EQ(layout->bonusLevelText->activeSelf(), c.bonus);
        EXPECT_EQ(layout->moneyLevel->activeSelf(), c.bonus);
        EXPECT_EQ(layout->scoreText->activeSelf(), !c.bonus);
        EXPECT_EQ(layout->levelText->activeSelf(), !c.bonus);  // a bonus level leaves it as it was
        EXPECT_EQ(coins->text, c.bonus ? "" : "35");
        // With the hide flag the canvas goes inactive but its children are still laid out first.
        // The checks above hold in that case because activeSelf tells an object's own switch,
        // whatever its parent's state.
        EXPECT_EQ(canvas->activeSelf(), !c.desactivateUI);
        world().Destroy(canvas);
        RunFrames(1);
    }
}

// Each icon is given a distinct name, so a wrong choice shows up in the failure text.
TEST_F(Hud, IconsByRewardAndMissionKindWithTheirDefaults) {
    auto* icons = world().CreateObject("GameIcons")->AddComponent<GameIcons>();
    icons->diamond_Icon = "diamond", icons->coin_Icon = "coin", icons->key_Icon = "key";
    icons->puck_icon = "puck", icons->ads_icon = "ads", icons->animal_icon = "animal";
    icons->level_icon = "level", icons->skin_icon = "skin", icons->chest_icon = "chest";
    icons->noAds_icon = "noAds";
    // No frame has run yet: the instance must be set as soon as the component is added.
    ASSERT_EQ(GameIcons::instance.get(), icons);

    // The kinds are raw numbers cast to the enum, which lets the table include -1, a value outside
    // the listed kinds. It falls back to the coin. Several kinds share an icon, such as 3 and 5
    // for the puck.
    const std::vector<std::pair<int, const char*>> rewards = {
        {0, "diamond"}, {1, "coin"},  {2, "key"},    {3, "puck"}, {4, "skin"},
        {5, "puck"},    {6, "noAds"}, {7, "animal"}, {8, "coin"}, {-1, "coin"}};
    for (const auto& [kind, icon] : rewards)
        EXPECT_EQ(GameIcons::instance->GetRewardIcon(static_cast<RewardType>(kind)), icon)
            << "reward " << kind;

    // Here the fallback for -1 is the key, unlike the coin used for rewards. Five kinds, 1, 6, 7,
    // 8 and 11, share the level icon.
    const std::vector<std::pair<int, const char*>> missions = {
        {0, "puck"},  {1, "level"}, {2, "ads"}, {3, "animal"}, {4, "diamond"}, {5, "skin"}, {6, "level"},
        {7, "level"}, {8, "level"}, {9, "key"}, {10, "chest"}, {11, "level"},  {12, "key"}, {-1, "key"}};
    for (const auto& [kind, icon] : missions)
        EXPECT_EQ(GameIcons::instance->GetMissionTargetIcon(static_cast<MissionType>(kind)), icon)
            << "mission " << kind;
}

// The later copy takes its whole object with it, so GameIcons2 can no longer be found after a
// frame, and the instance still points at the first.
TEST_F(Hud, TheFirstLiveIconsCopyWinsAndALaterOneRemovesItsObject) {
    SceneObject* first = world().CreateObject("GameIcons");
    auto* icons = first->AddComponent<GameIcons>();
    SceneObject* second = world().CreateObject("GameIcons2");
    second->AddComponent<GameIcons>();
    RunFrames(1);
    EXPECT_EQ(GameIcons::instance.get(), icons);
    EXPECT_EQ(world().Find("GameIcons2"), nullptr);

    world().Destroy(first);
    RunFrames(1);
    // Once the first copy is destroyed and a frame has passed, a new copy can take its place,
    // again as soon as it is added.
    auto* next = world().CreateObject("GameIcons3")->AddComponent<GameIcons>();
    EXPECT_EQ(GameIcons::instance.get(), next);  // the copy of a removed object no longer counts
}

// The two switches differ in timing and in reach: one turns a whole object off after a delay, the
// other turns off just the mesh at the first frame, leaving the marker and its collider active.
TEST_F(Hud, StartUpSwitchesHideAnObjectAfterATenthOfASecondAndAMarkersMeshAtOnce) {
    SceneObject* panel = world().CreateObject("Panel");
    panel->AddComponent<DisableAtStart>();
    SceneObject* marker = world().CreateObject("Marker");
    auto* mesh = marker->AddComponent<MeshRenderer>();
    auto* collider = marker->AddComponent<BoxCollider>();
    marker->AddComponent<HideAtStart>();
    RunFrames(1);
    EXPECT_FALSE(mesh->enabled());
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_TRUE(collider->enabled());
    // About 0.05 seconds in, the panel must still be there; a further 0.1 brings the total to
    // about 0.15, past the tenth of a second, and it is gone.
    RunSeconds(0.05);
    EXPECT_TRUE(panel->activeSelf());
    RunSeconds(0.1);
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
