/*
 * Builds the developer menu when SLIDESTACK_DEBUG_KEYS is on; otherwise BuildDevMenu is an empty
 * function, so callers need no switch of their own. BuildDevMenu makes the debug overlay, the log
 * canvas and the hidden home screen button first, then appends the cheat and reward pop-up states
 * to the controller's list. That order follows the data: the overlay goes to the hidden button and
 * the cheat screen, and the hidden button to the cheat screen's level reset. The pages are put
 * together from Tool, NumberRow and Toggle, whose presses mostly call a small component through a
 * Ref that is tested first.
 */
#include "content/HomeLayout.h"
#include "content/DevMenuContent.h"

#if SLIDESTACK_DEBUG_KEYS

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "ads/DebugChoiceRows.h"
#include "ads/DebugSetters.h"
#include "ads/DebugToggles.h"
#include "content/Content.h"
#include "content/LevelContent.h"
#include "content/UiBuild.h"
#include "flow/ButtonResetAll.h"
#include "flow/ButtonSelector.h"
#include "flow/CheatState.h"
#include "flow/CurrencyCheats.h"
#include "flow/Data.h"
#include "flow/DaysManager.h"
#include "flow/GameManager.h"
#include "flow/DebugPanel.h"
#include "flow/GameStateController.h"
#include "flow/LogUi.h"
#include "flow/RewardPopUpState.h"
#include "flow/ScreenshotHandler.h"
#include "flow/ScrollDebug.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Statics.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Text.h"
#include "retention/ABtestMissionCHEAT.h"
#include "retention/PuckManager.h"
#include "retention/MissionManager.h"
#include "retention/RenewMission.h"
#include "retention/SkinManager.h"
#include "runner/PatternsLoader.h"
#include "runner/TimeAttackCheat.h"
#include "screens/HideAtStart.h"
#include "screens/Upgrades.h"
#include "screens/VariableText.h"
#include "screens/VictoryState.h"

namespace content {
namespace {

// Every save file of the game, the player save under both its names.
const std::vector<std::string> kAllSaves = {"/data1113.dat",
                                            "/data1111.dat",
                                            "/diamondsdata.dat",
                                            "/keysdata.dat",
                                            "/timeAttackData.dat",
                                            "/bossdata.dat",
                                            "/challengeData.dat",
                                            "/zooExtentions.dat",
                                            "/centralIslandData.dat",
                                            "/HabitatDecorationsData.dat",
                                            "/timeData.dat",
                                            "/decorData.dat",
                                            "/missiondata.dat",
                                            "/puckData.dat",
                                            "/shadowsRejectedData.dat",
                                            "/puckCurrency.dat"};

// Handed to the hidden button's component, which gets one AddTouch for each press.
constexpr int kTapsNeeded = 5;
constexpr Color kPanel{0.1f, 0.1f, 0.15f, 0.95f};
constexpr Color kButton{0.2f, 0.6f, 1.0f};

World& W() {
    return World::Get();
}

// The Chinese edition's words for the menu's captions.
const std::pair<const char*, const char*> kChinese[] = {
    {"DEVELOPER", "开发者菜单"},
    {"DEVELOPER 2", "开发者菜单 2"},
    {"INTERSTITIAL", "插屏广告"},
    {"PATTERNS", "图案数量"},
    {"BACKGROUND", "背景"},
    {"IDLE AD", "闲置广告"},
    {"ZOO AD", "动物园广告"},
    {"END PUCKS", "终点冰球"},
    {"START PUCKS", "开局冰球"},
    {"WHEEL", "转盘"},
    {"REPLAY NO ADS", "重玩无广告"},
    {"NET CHECK", "网络检查"},
    {"NO ADS", "去除广告"},
    {"+1000 DIAMONDS", "+1000 钻石"},
    {"+10 KEYS", "+10 钥匙"},
    {"+5 KEYS", "+5 钥匙"},
    {"TEST BUNDLE", "测试礼包"},
    {"DEBUG PANEL", "调试面板"},
    {"WIPE ALL SAVES", "清除所有存档"},
    {"CLOSE", "关闭"},
    {"RESET SKINS", "重置皮肤"},
    {"RESET PUCKS", "重置冰球"},
    {"RENEW MISSIONS", "刷新任务"},
    {"MISSIONS LEVEL +", "任务等级 +"},
    {"MISSIONS A/B", "任务 A/B"},
    {"BACK TO LEVEL 1", "回到第 1 关"},
    {"BUNDLE UNLOCKED", "礼包已解锁"},
    {"OK", "好的"},
    {"MORE", "更多"},
    {"BACK", "返回"},
    {"CHEST", "宝箱"},
    {"SPEED", "速度"},
    {"ZOO MAP", "动物园地图"},
    {"MID ADS", "关卡中广告"},
    {"IDLE AD (S)", "闲置广告（秒）"},
    {"ASK FOR A VIDEO", "询问视频"},
    {"LOGS ON/OFF", "日志开关"},
    {"LEVEL +10", "关卡 +10"},
    {"PATTERN PICTURES", "图案截图"},
    {"DAY -1", "前一天"},
    {"DAY +1", "后一天"},
    {"NEW PATTERNS ON/OFF", "新图案开关"},
    {"UPGRADES", "升级"},
    {"RESET UPGRADES", "重置升级"},
    {"TRIGGERS", "触发区"},
};

// The on-screen log stays on or off across the scene loads of a session, as the tester left it.
Static<bool> logsOnInSession{false};

// A caption's Chinese words from the table; none for numbers and texts written at run time.
const char* ChineseOf(const std::string& words) {
    // Compares whole captions, spaces and case included, so rewording a caption where it is used
    // without changing the table as well loses its Chinese words. If a caption stood twice, the
    // first entry would win.
    for (const auto& [ww, cn] : kChinese)
        if (words == ww) return cn;
    return nullptr;
}

// The menu's buttons have small captions: it packs many tools on a page.
constexpr ButtonLook kTool{.color = kButton, .fontSize = 36};

// A tool's button, its caption in the edition's words, doing `onClick` when pressed.
Button* Tool(const std::string& name, SceneObject* parent, const std::string& caption, glm::vec2 pos,
             glm::vec2 size, std::function<void()> onClick) {
    // The caption is also the key into the Chinese table, so callers pass the English words in
    // either edition.
    Button* b = MakeButton(name, parent, caption, ChineseOf(caption), pos, size, kTool);
    // An empty function adds no listener. MoreButton relies on this: it is made before the page it
    // opens and gets its action afterwards.
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return b;
}

// A captioned row of numbered buttons at height y, one per value; each press calls set(value).
std::vector<Ref<Button>> NumberRow(SceneObject* parent, const std::string& name, float y, int count,
                                   std::function<void(int)> set) {
    // The name serves as the label, as the key to its Chinese words and as the prefix of the
    // object names: "SPEED" with three values gives SPEEDLabel, SPEED0, SPEED1 and SPEED2.
    Label(name + "Label", parent, name, ChineseOf(name), {200, y}, 36, {360, 80});
    std::vector<Ref<Button>> row;
    // Values run from 0 to count - 1 and the centres step by 120 from x 440. A row of five ends
    // with a button centred on 920, its right edge at 970, inside the 1080-wide canvas; a seventh
    // button would cross the edge.
    for (int i = 0; i < count; ++i)
        row.emplace_back(Tool(name + std::to_string(i), parent, std::to_string(i),
                              {440 + 120.0f * static_cast<float>(i), y}, {100, 90}, [set, i] { set(i); }));
    // Button n stands at index n. Callers pass the row on in this order to widgets that hold the
    // buttons or their images as a list.
    return row;
}

// A toggle widget on its own captioned button.
template <class T>
void Toggle(SceneObject* parent, const std::string& name, glm::vec2 pos) {
    // T can be a component with a ToggleOnOff method that takes no arguments; another type does
    // not compile. Widgets with a differently named method are wired by hand, as NET CHECK and NO
    // ADS are.
    SceneObject* o = Ui(name, parent, pos, {320, 90});
    o->AddComponent<Image>();
    auto* t = o->AddComponent<T>();
    o->AddComponent<Button>()->onClick.AddListener([t = Ref<T>(t)] {
        if (t) t->ToggleOnOff();
    });
    Label("Text", o, name, ChineseOf(name), {160, 45}, 30, {320, 90});
}

// Lines of the on-screen log, one under the other from the top-left corner.
SceneObject* BuildLogUi() {
    SceneObject* canvas = CanvasRoot("CanvasLogUi", 96, false);  // the lines take no touches
    auto* log = canvas->AddComponent<LogUi>();
    log->logsOn = logsOnInSession;
    // Low on the screen, where the home screen, the run and the menu keep no controls: four lines
    // from the band's top down, the band raised over the banner while it shows.
    SceneObject* container = Ui("LogContainer", canvas, {540, 155}, {1080, 200});
    container->AddComponent<SafeAreaLift>();
    log->logContainer = container;
    log->logPrefab = [](Transform* parent) {
        // Counts the lines already there, so it must be read before Label adds the new one. With
        // none the line sits at y 175, with three at 25, which fills the 200-high band; a fifth
        // line at once would fall below it.
        const float row = static_cast<float>(parent->children().size());
        Text* t = Label("Log", parent->gameObject(), "", nullptr, {460, 175 - 50 * row}, 34, {900, 50});
        t->alignment = Text::Alignment::MiddleLeft;
        return t->gameObject();
    };
    return canvas;
}

// The second page of the menu: the rest of the experiment setters and rows, the keys, the logs,
// the pattern pictures and the day tools.
void BuildSecondPage(SceneObject* canvas) {
    // Made before the page so that it lies under it. Once the page is open it covers this button,
    // and BACK takes over the same spot.
    Button* more = Tool("MoreButton", canvas, "MORE", {960, 1840}, {200, 90}, {});
    SceneObject* page = Ui("PageTwo", canvas, {540, 960}, {1080, 1920});
    // Fully opaque, unlike the first page's panel, because the first page stays active underneath
    // and would otherwise show through.
    page->AddComponent<Image>()->color = Color(0.1f, 0.1f, 0.15f, 1);
    Label("Title", page, "DEVELOPER 2", ChineseOf("DEVELOPER 2"), {540, 1840}, 64, {900, 80});
    more->onClick.AddListener([p = Ref<SceneObject>(page)] {
        if (p) p->SetActive(true);
    });
    // Hides this page and nothing else, which uncovers the first page again without a state
    // switch.
    Tool("BackButton", page, "BACK", {960, 1840}, {200, 90}, [p = Ref<SceneObject>(page)] {
        if (p) p->SetActive(false);
    });
    // What a tool did, in the edition's words, on the page's list and as a passing log line.
    const auto note = [cn = chineseEdition()](const std::string& ww, const std::string& chinese) {
        // The edition is captured when the page is built, so the messages keep to the same
        // language as the captions around them.
        const std::string& what = cn ? chinese : ww;
        // Both receivers are looked up on each call and either may be absent; the message then
        // reaches just the other one, or is dropped when neither exists.
        if (ScrollDebug* d = ScrollDebug::Instance()) d->LogInfo(what);
        if (LogUi::instance) LogUi::instance->UpdateOneUniqueLog(what, Color(1, 1, 0.4f), 3);
    };

    auto* chest = page->AddComponent<AbChestTest>();
    NumberRow(page, "CHEST", 1700, 4, [c = Ref<AbChestTest>(chest), note](int n) {
        if (!c) return;
        c->SetAbTest(n);
        note("Chest mode " + std::to_string(n), "宝箱模式 " + std::to_string(n));
    });
    auto* speed = page->AddComponent<ABTestSpeedPlayer>();
    NumberRow(page, "SPEED", 1590, 3, [sp = Ref<ABTestSpeedPlayer>(speed)](int n) {
        if (sp) sp->SetAbtestSpeedTestSpeed(n);
    });
    SceneObject* zooRow = Ui("ZooMapRow", page, {540, 960}, {0, 0});
    auto* zoo = zooRow->AddComponent<ABTestZooMap>();
    // NumberRow runs once, before the first pass, and its list lives until the loop ends. The
    // images are added in button order, so entry n belongs to the button that passes n.
    for (const Ref<Button>& b : NumberRow(page, "ZOO MAP", 1480, 3, [z = Ref<ABTestZooMap>(zoo)](int n) {
             if (z) z->OnClickAbTestZooMapButton(n);
         }))
        zoo->allImagesButton.emplace_back(b->gameObject()->GetComponent<Image>());
    auto* midAds = page->AddComponent<ABTestInterstiialMidLevelsForCheat>();
    NumberRow(page, "MID ADS", 1370, 3, [m = Ref<ABTestInterstiialMidLevelsForCheat>(midAds)](int n) {
        if (m) m->SetAbTest(n);
    });
    // The idle interstitial's delays, in seconds on the buttons.
    auto* noTouch = page->AddComponent<TestNoTouch>();
    Label("IDLE MSLabel", page, "IDLE AD (S)", ChineseOf("IDLE AD (S)"), {200, 1260}, 36, {360, 80});
    // Written on the buttons in seconds and passed on in milliseconds: the button "15" calls
    // NoTouchMode(15000). NumberRow does not fit here, as its buttons show and pass 0, 1, 2 and so
    // on.
    const int kIdleSeconds[] = {5, 15, 30, 60};
    for (int i = 0; i < 4; ++i)
        Tool("IDLE MS" + std::to_string(i), page, std::to_string(kIdleSeconds[i]),
             {440 + 120.0f * static_cast<float>(i), 1260}, {100, 90},
             [t = Ref<TestNoTouch>(noTouch), ms = kIdleSeconds[i] * 1000] {
                 if (t) t->NoTouchMode(ms);
             });

    auto* keys = page->AddComponent<TestAdsKey>();
    // The lookup happens once, while the menu is built, so the victory screen has to be in the
    // scene by then.
    keys->victoryState = FindObjectOfType<VictoryState>(true);
    Tool("AddKeysVictory", page, "+5 KEYS", {300, 1130}, {440, 100}, [k = Ref<TestAdsKey>(keys)] {
        if (k) k->AddKey(5);
    });
    auto* noAds = page->AddComponent<TestNoAds>();
    Tool("TestNoAds", page, "ASK FOR A VIDEO", {780, 1130}, {440, 100}, [t = Ref<TestNoAds>(noAds)] {
        if (t) t->TestNoAdsClick();
    });
    Tool("LogsButton", page, "LOGS ON/OFF", {190, 1010}, {340, 100}, [note] {
        if (!LogUi::instance) return;
        // Read from right to left: the live log's flag is flipped, then the new value is copied to
        // the session. Both must change together, since BuildLogUi starts the next scene's log
        // from the session value.
        logsOnInSession = LogUi::instance->logsOn = !LogUi::instance->logsOn;
        // Runs after the flip, so the words give the new state. The page's own list gets the
        // message as well, which keeps a trace when the log has just been turned off.
        note(LogUi::instance->logsOn ? "Logs on" : "Logs off", LogUi::instance->logsOn ? "日志已开" : "日志已关");
    });
    auto* shots = page->AddComponent<ScreenshotHandler>();
    Tool("PatternShots", page, "PATTERN PICTURES", {890, 1010}, {340, 100},
         [h = Ref<ScreenshotHandler>(shots), note] {
             if (!h) return;
             // The patterns are taken at the press, not at build time, so the pictures follow the
             // list the loader holds now. Without a loader AllPatterns keeps what it had.
             if (PatternsLoader::instance) h->AllPatterns = PatternsLoader::instance->allPatternsMain;
             h->TakeThemAll();
             note("Pattern pictures into the data directory", "图案截图存入数据目录");
         });

    // On ten levels at once, to reach the screens that open later in the road.
    Tool("LevelOn", page, "LEVEL +10", {540, 1010}, {320, 100}, [] {
        SharedInt& level = SharedInt::Get("variableLevel", 1);
        level.value += 10;
        // The save comes before the restart, so the raised level is already written when the scene
        // is set up again; the other way round the old level could be read back.
        if (Data::instance) Data::instance->SaveData();
        if (GameManager::instance) GameManager::instance->RestartGame();
    });

    // The day tools: the date the game sees, a day back or on (the scene reloads).
    auto* days = page->AddComponent<DaysManager>();
    auto* date = page->AddComponent<DateSelector>();
    date->chinese = chineseEdition();
    // The label starts empty and is handed to DateSelector, while the two buttons beside it go to
    // DaysManager.
    date->dateText = Label("DateText", page, "", nullptr, {540, 890}, 36, {640, 80});
    Tool("DayBack", page, "DAY -1", {130, 890}, {200, 90}, [d = Ref<DaysManager>(days)] {
        if (d) d->AddDays(-1);
    });
    Tool("DayOn", page, "DAY +1", {950, 890}, {200, 90}, [d = Ref<DaysManager>(days)] {
        if (d) d->AddDays(1);
    });

    // The level's trigger volumes drawn as their markers (HideAtStart), here and after reloads.
    Tool("TriggersButton", page, "TRIGGERS", {935, 780}, {230, 80}, [note] {
        // Flips what is set now instead of keeping a second flag here, so the button cannot drift
        // from the markers' real state.
        HideAtStart::ShowMarkers(!HideAtStart::markersShown());
        note(HideAtStart::markersShown() ? "Triggers shown" : "Triggers hidden",
             HideAtStart::markersShown() ? "已显示触发区" : "已隐藏触发区");
    });
    // The road's pieces from the new patterns' list, each named in the log, from the next level on.
    Tool("NewPatterns", page, "NEW PATTERNS ON/OFF", {540, 780}, {520, 80}, [] {
        SetTryNewPatterns(!TryNewPatterns());
        // Turning the new patterns on also turns the session's log on, because the restart builds
        // a new log from this value. Turning them off does not undo that: from false, on gives
        // true, and off leaves it true.
        logsOnInSession = logsOnInSession || TryNewPatterns();
        if (GameManager::instance) GameManager::instance->RestartGame();
    });

    // The coin upgrades' levels (speed, coins, agility) and putting them all back to 0. The reset
    // is saved, or the next scene would read the old levels back from the player save.
    // Each level under the name its home screen button shows.
    Label("UpgradesLabel", page, "UPGRADES", ChineseOf("UPGRADES"), {200, 670}, 36, {260, 80});
    auto* upgrades = page->AddComponent<UpgradeManager>();
    const struct {
        const char* variable;
        const char* homeButton;
    } kLevels[] = {{"speedVariableLevel", "SpeedUpgradeButton"},
                   {"forceVariableLevel", "CoinUpgradeButton"},
                   {"agilityVariableLevel", "AgilityUpgradeButton"}};
    // Centre of the first upgrade column; with a step of 125 the three stand at 405, 530 and 655,
    // left of the reset button, which begins at 720.
    float x = 405;
    for (const auto& [level, homeButton] : kLevels) {
        // The manager and the number on the page get the address of the same shared value, so what
        // the reset changes is the very value the text refers to. A copy here would cut that link.
        SharedInt* v = &SharedInt::Get(level);
        upgrades->variables.emplace_back(v);
        const HomeSpot& named = Home(homeButton);
        Label(std::string("UpgradeName_") + level, page, named.words, named.chinese, {x, 700}, 24, {120, 36});
        Text* shown = Label(std::string("Upgrade_") + level, page, "0", nullptr, {x, 650}, 40, {120, 56});
        shown->gameObject()->AddComponent<VariableText>()->variable = v;
        x += 125;
    }
    Tool("ResetUpgrades", page, "RESET UPGRADES", {880, 670}, {320, 90},
         [u = Ref<UpgradeManager>(upgrades), note] {
             if (!u) return;
             u->ResetAllVariables();
             // Follows the reset, so the zeroed levels are what gets written.
             if (Data::instance) Data::instance->SaveData();
             note("Upgrades back to level 0", "升级已重置为 0 级");
         });

    // What the tools did, newest at the bottom.
    SceneObject* view = Ui("ScrollDebug", page, {540, 400}, {1000, 360});
    view->AddComponent<Image>()->color = Color(0, 0, 0, 0.5f);
    Text* lines = Label("Text", view, "", nullptr, {500, 180}, 32, {980, 340});
    lines->alignment = Text::Alignment::LowerLeft;
    // The tools above could be wired before this component existed, because note asks for the list
    // at each press and not while the page is built.
    view->AddComponent<ScrollDebug>()->_debugText = lines;
    // Hidden once it is complete, so the menu opens on its first page.
    page->SetActive(false);
}

// Returns the strip and not its canvas. The canvas stays active, and the buttons that open and
// close the overlay switch just the strip.
SceneObject* BuildDebugOverlay() {
    SceneObject* canvas = CanvasRoot("CanvasDebugPanel", 95);
    // A solid strip: its lines stay readable over whatever screen lies under it, and it hides the
    // developer menu's top rows whole (none is left half under it, tapped through by mistake).
    SceneObject* panel = Ui("PanelDebug", canvas, {540, 1680}, {1080, 440});
    // The strip spans y 1460 to 1900. On the menu below it covers everything from the title at
    // 1840 to the PATTERNS row at 1510, whose buttons end at 1465, so a change of its height must
    // be checked against those rows.
    panel->AddComponent<Image>()->color = Color(0, 0, 0, 0.92f);
    auto* d = panel->AddComponent<DebugPanel>();
    d->chinese = chineseEdition();
    d->interstitialTimer = Label("InterstitialTimer", panel, "", nullptr, {420, 350}, 36, {800, 60});
    d->interstitialTimerLeft = Label("InterstitialTimerLeft", panel, "", nullptr, {420, 280}, 36, {800, 60});
    d->ABTest1 = Label("ABTest1", panel, "", nullptr, {420, 210}, 36, {800, 60});
    d->ABTest2 = Label("ABTest2", panel, "", nullptr, {420, 140}, 36, {800, 60});
    d->ABTest3 = Label("ABTest3", panel, "", nullptr, {420, 70}, 36, {800, 60});
    // Stands to the right of the text, whose labels end at x 820, so the two do not overlap.
    Tool("CloseButton", panel, "X", {1000, 340}, {100, 100}, [p = Ref<SceneObject>(panel)] {
        if (p) p->SetActive(false);
    });
    panel->SetActive(false);
    return panel;
}

// Puts the state on the given object and its screen on a separate canvas, joined through
// cheatCanvas at the end. The hidden button may be null when there is no home canvas; BACK TO
// LEVEL 1 tests its Ref and then does nothing.
CheatState* BuildCheat(SceneObject* stateObj, SceneObject* panelDebug, ButtonResetAll* hidden) {
    auto* cheat = stateObj->AddComponent<CheatState>();
    cheat->AllSaves = kAllSaves;
    if (chineseEdition()) cheat->timeAttackCaption = "限时  ";
    // Copied into the presses below, which test it each time before they call the state.
    const Ref<CheatState> c(cheat);
    SceneObject* canvas = CanvasRoot("CanvasCheat", 90);
    Ui("Panel", canvas, {540, 960}, {1080, 1920})->AddComponent<Image>()->color = kPanel;
    Label("Title", canvas, "DEVELOPER", ChineseOf("DEVELOPER"), {540, 1840}, 64, {900, 80});

    auto* taCheat = canvas->AddComponent<TimeAttackCheat>();
    cheat->timeAttackLevelText =
        Label("TimeAttackLevelText", canvas, "TA  1", ChineseOf("TA  1"), {540, 1740}, 48, {300, 80});
    Tool("TimeAttackLess", canvas, "-", {300, 1740}, {100, 90}, [t = Ref<TimeAttackCheat>(taCheat)] {
        if (t) t->AddToTimeAttackLevel(-1);
    });
    Tool("TimeAttackMore", canvas, "+", {780, 1740}, {100, 90}, [t = Ref<TimeAttackCheat>(taCheat)] {
        if (t) t->AddToTimeAttackLevel(1);
    });

    auto* selector = canvas->AddComponent<ButtonSelector>();
    // The selector keeps whole rows of buttons, and a button's index is the value its press sets.
    // Reordering a row would break that match.
    selector->ABMiddleLevelAds = NumberRow(canvas, "INTERSTITIAL", 1620, 5, [c](int n) {
        if (c) c->SetABTestInterstitial(n);
    });
    selector->ABNumberPattern = NumberRow(canvas, "PATTERNS", 1510, 4, [c](int n) {
        if (c) c->SetABTestNumberOfPattern(n);
    });
    selector->ABAutomaticBackGroud = NumberRow(canvas, "BACKGROUND", 1400, 4, [c](int n) {
        if (c) c->SetABTestBackground(n);
    });
    // Has to come after the three rows are assigned, as it works on their buttons.
    selector->UpdateUI();
    // The selector paints the values not chosen white: their numbers are written dark to be read.
    for (const auto* row : {&selector->ABMiddleLevelAds, &selector->ABNumberPattern, &selector->ABAutomaticBackGroud})
        for (const Ref<Button>& b : *row)
            if (b)
                if (Transform* caption = b->gameObject()->transform.Find("Text"))
                    caption->gameObject()->GetComponent<Text>()->color = Color(0.1f, 0.1f, 0.15f);

    // Rows coloured by their own widgets.
    const auto choiceRow = [canvas](auto* row, const std::string& name, float y, int count, auto press) {
        // Takes widgets of different types as long as they have an allImagesButton list, which is
        // why row is auto. The images go in by value, so the widget can find the one for value n
        // at index n.
        for (const Ref<Button>& b : NumberRow(canvas, name, y, count, press))
            row->allImagesButton.emplace_back(b->gameObject()->template GetComponent<Image>());
    };
    SceneObject* rows = Ui("ChoiceRows", canvas, {540, 960}, {0, 0});
    auto* idle = rows->AddComponent<AbTestNoTouchInterstitial>();
    // The widget is created first and its row afterwards, since the presses need a Ref to it and
    // the row then fills its image list.
    choiceRow(idle, "IDLE AD", 1290, 5, [r = Ref<AbTestNoTouchInterstitial>(idle)](int n) {
        if (r) r->OnClickAbTest(n);
    });
    auto* zoo = rows->AddComponent<AbTestZooMapInterstitial>();
    choiceRow(zoo, "ZOO AD", 1180, 3, [r = Ref<AbTestZooMapInterstitial>(zoo)](int n) {
        if (r) r->OnClickAbTest(n);
    });

    Toggle<EnPuckABTest>(canvas, "END PUCKS", {200, 1050});
    Toggle<PuckStartAbTest>(canvas, "START PUCKS", {540, 1050});
    Toggle<RouletteAbTest>(canvas, "WHEEL", {880, 1050});
    Toggle<ReplayNoAdsAbTest>(canvas, "REPLAY NO ADS", {200, 940});

    // Built by hand because this widget answers to TestingConnexion, not ToggleOnOff, and has to
    // be given its image. The field is called button but holds the Image.
    SceneObject* net = Ui("NET CHECK", canvas, {540, 940}, {320, 90});
    auto* netToggle = net->AddComponent<ABTestInternetConnexion>();
    netToggle->button = net->AddComponent<Image>();
    net->AddComponent<Button>()->onClick.AddListener([t = Ref<ABTestInternetConnexion>(netToggle)] {
        if (t) t->TestingConnexion();
    });
    Label("Text", net, "NET CHECK", ChineseOf("NET CHECK"), {160, 45}, 30, {320, 90});

    // Wired by hand for the same reason as NET CHECK: the press calls SimulateBuyingIAP and the
    // widget needs its image.
    SceneObject* iap = Ui("NO ADS", canvas, {880, 940}, {320, 90});
    auto* simulate = iap->AddComponent<SimulateIAP>();
    simulate->button = iap->AddComponent<Image>();
    iap->AddComponent<Button>()->onClick.AddListener([t = Ref<SimulateIAP>(simulate)] {
        if (t) t->SimulateBuyingIAP();
    });
    Label("Text", iap, "NO ADS", ChineseOf("NO ADS"), {160, 45}, 30, {320, 90});

    auto* diamonds = canvas->AddComponent<DiamondsCheat>();
    Tool("AddDiamonds", canvas, "+1000 DIAMONDS", {300, 800}, {440, 100}, [d = Ref<DiamondsCheat>(diamonds)] {
        if (d) d->AddOneThousantDiamonds();
    });
    auto* keys = canvas->AddComponent<KeyCheat>();
    Tool("AddKeys", canvas, "+10 KEYS", {780, 800}, {440, 100}, [k = Ref<KeyCheat>(keys)] {
        if (k) k->AddKey(10);
    });
    auto* bundle = canvas->AddComponent<TestIapBundle>();
    Tool("TestBundle", canvas, "TEST BUNDLE", {300, 680}, {440, 100}, [b = Ref<TestIapBundle>(bundle)] {
        if (b) b->BuyIAPBundle();
    });
    // The overlay's canvas has order 95 against this one's 90, so the strip appears over the menu
    // while the menu stays open.
    Tool("DebugPanelButton", canvas, "DEBUG PANEL", {780, 680}, {440, 100},
         [p = Ref<SceneObject>(panelDebug)] {
             if (p) p->SetActive(true);
         });
    Tool("DeleteAllSaves", canvas, "WIPE ALL SAVES", {300, 560}, {440, 100}, [c] {
        if (c) c->DeleteAllSavedInGame();
    });
    // Leaves by switching the state instead of hiding the canvas here, which would leave the
    // controller in the cheat state.
    Tool("CloseButton", canvas, "CLOSE", {780, 560}, {440, 100}, [] { SwitchTo("Menu"); });

    // The manager is looked up at each press, so one created after the menu is found too, and
    // without one the press does nothing.
    Tool("ResetSkins", canvas, "RESET SKINS", {300, 440}, {440, 100}, [] {
        if (auto* skins = FindObjectOfType<SkinManager>(true)) skins->ResetSkin();
    });
    Tool("ResetPucks", canvas, "RESET PUCKS", {780, 440}, {440, 100}, [] {
        if (auto* pucks = FindObjectOfType<PuckManager>(true)) pucks->ResetPuck();
    });
    // The mission cheats hide themselves while the daily missions are switched off.
    SceneObject* missions = Ui("MissionCheats", canvas, {540, 330}, {1080, 120});
    auto* renew = missions->AddComponent<RenewMission>();
    // Looked up once during the build, unlike the skin and puck managers, so the mission manager
    // has to be in the scene before the menu is made.
    renew->missionManager = FindObjectOfType<MissionManager>(true);
    // Positions in this row count from its own corner. The row is 1080 by 120 around 540, 330, so
    // 300, 60 here is 300, 330 on the canvas.
    Tool("RenewMissions", missions, "RENEW MISSIONS", {300, 60}, {440, 100}, [r = Ref<RenewMission>(renew)] {
        if (r) r->RenewMissionsButton();
    });
    Tool("MissionsLevelUp", missions, "MISSIONS LEVEL +", {740, 60}, {360, 100},
         [r = Ref<RenewMission>(renew)] {
             if (r) r->UpMissions();
         });
    // The steps taken with the button beside it.
    renew->levelMissionsText = Label("MissionsLevelText", missions, "0", nullptr, {990, 60}, 40, {120, 100});
    // Sits on the canvas and not in the row above, so the switch stays within reach while the
    // mission cheats are hidden.
    auto* missionsAb = canvas->AddComponent<ABtestMissionCHEAT>();
    // The last row stays clear of the banner's strip along the bottom edge.
    missionsAb->textAbTest = Label("MissionsAbTestValue", canvas, "", nullptr, {490, 210}, 44, {160, 80});
    Tool("MissionsAbTest", canvas, "MISSIONS A/B", {230, 210}, {360, 100},
         [m = Ref<ABtestMissionCHEAT>(missionsAb)] {
             if (m) m->ToggleAbTestOnOff();
         });

    Tool("ResetLevel", canvas, "BACK TO LEVEL 1", {820, 210}, {400, 100}, [r = Ref<ButtonResetAll>(hidden)] {
        if (r) r->ResetAll();
    });

    // Added after the whole first page, so that as the last child it covers every row when opened.
    // A tool added below this line would lie over the second page.
    BuildSecondPage(canvas);
    canvas->SetActive(false);
    // The state's handle on its screen, which has just been left hidden.
    cheat->cheatCanvas = canvas;
    return cheat;
}

// Its order of 92 places the pop-up over the cheat screen at 90 and under the debug strip at 95.
// The title is fixed and OK goes back to the menu state, so nothing is passed in.
RewardPopUpState* BuildRewardPopUp(SceneObject* stateObj) {
    auto* popUp = stateObj->AddComponent<RewardPopUpState>();
    SceneObject* canvas = CanvasRoot("CanvasRewardPopUp", 92);
    Ui("Panel", canvas, {540, 960}, {1080, 1920})->AddComponent<Image>()->color = Color(0, 0, 0, 0.8f);
    Label("Title", canvas, "BUNDLE UNLOCKED", ChineseOf("BUNDLE UNLOCKED"), {540, 1200}, 64, {900, 80});
    Tool("OkButton", canvas, "OK", {540, 700}, {420, 140}, [] { SwitchTo("Menu"); });
    canvas->SetActive(false);
    popUp->popUpRewardCanvas = canvas;
    return popUp;
}

// Taps on an invisible spot at the left edge of the home screen open the menu.
ButtonResetAll* BuildHiddenButton(SceneObject* panelDebug) {
    SceneObject* menuCanvas = W().Find("CanvasMenu");
    // The home screen must be built before the developer menu. Without its canvas there is no spot
    // to tap, and the null goes on to BuildCheat, which accepts it.
    if (!menuCanvas) return nullptr;
    const HomeSpot& spot = Home("ButtonResetAll");
    SceneObject* o = Ui(spot.name, menuCanvas, spot.pos, spot.size);
    o->AddComponent<Image>()->color = Color(1, 1, 1, 0);
    auto* reset = o->AddComponent<ButtonResetAll>();
    reset->tapsNeeded = kTapsNeeded;
    // The same strip that the cheat screen's DEBUG PANEL button opens, so the component and that
    // button act on one object.
    reset->panelDebug = panelDebug;
    o->AddComponent<Button>()->onClick.AddListener([r = Ref<ButtonResetAll>(reset)] {
        if (r) r->AddTouch();
    });
    // Handed on so the cheat screen can call ResetAll directly, without the taps.
    return reset;
}

}  // namespace

void BuildDevMenu() {
    SceneObject* controllerObj = W().Find("GameStateController");
    auto* controller = controllerObj ? controllerObj->GetComponent<GameStateController>() : nullptr;
    // Checked before anything is built: with no controller there is no list for the states, and
    // the canvases would be left without an owner.
    if (!controller) return;
    SceneObject* panelDebug = BuildDebugOverlay();
    BuildLogUi();
    ButtonResetAll* hidden = BuildHiddenButton(panelDebug);
    // Each state gets an object of its own under the controller's, and joins the list once its
    // screen is complete. Both are appended after the states already there, whose positions do not
    // change.
    controller->states.emplace_back(
        BuildCheat(W().CreateObject("CheatState", &controllerObj->transform), panelDebug, hidden));
    controller->states.emplace_back(
        BuildRewardPopUp(W().CreateObject("RewardPopUpState", &controllerObj->transform)));
}

}  // namespace content

#else

namespace content {

void BuildDevMenu() {}

}  // namespace content

#endif
