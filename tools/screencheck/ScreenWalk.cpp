#include "ScreenWalk.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>

#include "LevelPlan.h"
#include "ScreenAudit.h"
#include "ads/StorePrices.h"
#include "content/Content.h"
#include "content/LevelSearch.h"
#include "content/LevelSim.h"
#include "content/UiBuild.h"
#include "flow/AState.h"
#include "flow/Data.h"
#include "flow/DiamondsData.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/KeysData.h"
#include "flow/Money.h"
#include "flow/StateNames.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/save/SaveFile.h"
#include "platform/services/Services.h"
#include "platform/system/Clock.h"
#include "platform/system/DataDir.h"
#include "platform/system/Random.h"
#include "platform/system/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "runner/LevelBuilder.h"
#include "runner/Player.h"
#include "screens/ItemPreview.h"
#include "screens/MenuState.h"
#include "zoo/CentralIslandDataInFile.h"
#include "zoo/MapExtensionsData.h"
#include "zoo/ZooCentralIslandData.h"
#include "zoo/ZooMapExtensionsInFile.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kStillFrames = 40;       // a screen has settled when nothing opened or closed this long
constexpr int kLookEvery = 5;          // frames between two looks at a settling screen
constexpr float kCoverStep = 0.1f;     // game time per frame while the loading cover is up
constexpr int kCoverFrames = 6;        // the frames of 1/60 s such a step stands for
constexpr int kByItselfFrames = 600;  // how long a screen without a way out may take to end by itself
// A screen with nothing to tap that still changes (a count-up, a cage opening, coins flying) is a
// sequence under way, waited on up to this long; one on which nothing changes this long is a stall.
constexpr int kSequenceFrames = 90 * 60;
constexpr int kStallFrames = 5 * 60;
constexpr int kPopupTaps = 2;
constexpr int kHiddenTaps = 5;        // taps a spot that shows nothing is given before it is left be         // taps into popups beyond the depth of the screen holding them
// The run's end is walked this many taps past the play: the run's offer, the gauge, continue, the
// next offer (and on a defeat: the revive, its video, the run again).
constexpr int kRoadDepth = 6;
constexpr int kZooSwipes = 400;  // swipes the walk over the zoo map may take, there and back

void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Frame(kFrame);
}

bool RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        World::Get().Frame(kFrame);
    }
    return done();
}

bool CoverUp() { return World::Get().Find("CanvasCover/PanelProtectionLag") != nullptr; }

// Until the loading cover lifts (the level built, the services ready, the cover's fade over), in
// large steps of game time: under it nothing is shown or tapped. False when it never lifts.
bool UnderCover(int maxFrames) {
    for (int i = 0; i < maxFrames && CoverUp(); i += kCoverFrames) World::Get().Frame(kCoverStep);
    return !CoverUp();
}

std::string TopState() {
    GameStateController* c = GameStateController::instance();
    AState* s = c ? c->topState() : nullptr;
    return s ? s->GetName() : "";
}

}  // namespace

namespace {

ZooExtentionData Habitat(int id, int level, AnimalType type, std::vector<AnimalVariationSerializable> animals) {
    ZooExtentionData h;
    h.idExtensions = id;
    h.levelHabitat = level;
    h.animalType = type;
    h.numberOfAnimals = static_cast<int32_t>(animals.size());
    h.allAnimalsVariationsInThisHabitat.assign(animals.begin(), animals.end());
    return h;
}

}  // namespace

#if SLIDESTACK_DEBUG_KEYS
namespace {

// The chest's wait before it shows on the home screen, and its countdown, in its first mode.
constexpr float kChestAppears = 30;
constexpr double kChestCountdown = 300;

// From the home screen: the developer menu (five taps on its hidden spot), the chest's first mode
// on its second page, back to the home screen; the wait for the chest, the clock moved on by
// `clockOn` seconds, and the chest's button.
std::vector<FirstTap> ChestTaps(double clockOn) {
    return {{"CanvasMenu/ButtonResetAll", 5}, "CanvasCheat/MoreButton", "CanvasCheat/PageTwo/CHEST1",
            "CanvasCheat/PageTwo/BackButton", "CanvasCheat/CloseButton", FirstTap::Wait(kChestAppears + 1, clockOn),
            "CanvasMenu/TreasureChestButton"};
}

}  // namespace
#endif

const std::vector<SeedSave>& SeedSaves() {
    // The rich save's zoo: the first two bridges bought, a habitat full of cows at its first level
    // and one at its top level, a cow waiting on the boats for room; the third bridge, the garden
    // and the other habitats for sale (the last ones still locked by the level).
    const AnimalVariationSerializable cow{AnimalType::Cow, AnimalRarity::common, "Cow_Plain", 1};
    const AnimalVariationSerializable pig{AnimalType::Pig, AnimalRarity::common, "Pig_Plain", 1};
    static const std::vector<SeedSave> saves = {
        // The home screen's ways are walked deep (into the popups of shops, missions and the zoo)
        // on a fresh and a rich save; the others differ in what the home screen and the run's end show.
        {"fresh", 1, 0, 0, 0, false, {}, 2},
        {"level7", 7, 0, 0, 0, false, {}, 1},
        {"level10", 10, 0, 0, 0, false, {}, 1},
        {"level16", 16, 0, 0, 0, false, {}, 1},
        {"level30", 30, 0, 0, 0, false, {}, 1},
        {"level37", 37, 25000, 900, 30, false, {}, 2, {1, 15, 2, 3},
         {Habitat(2, 0, AnimalType::Cow, {cow}), Habitat(3, 2, AnimalType::Pig, {pig, pig, pig})}, {cow}},
        {"timeattack", 16, 0, 0, 0, false,
         {"CanvasMenu/TimeAttackLevelButton/TimeAttackButton", "CanvasTimeAttackPopUp/GoButton"}, 1},
        {"bonus", 11, 0, 0, 0, true, {}, 1},
        // An animal level whose perfect end the search finds within its bound: the run's end is
        // walked from the cage's rescue (the home screen is the same as level 7's).
        {"rescue", 6, 0, 0, 0, false, {}, 0, {}, {}, {}, true},
        // A level ending in 8: its victory opens the free-puck popup (the home screen is level16's).
        {"level18", 18, 0, 0, 0, false, {}, 0},
#if SLIDESTACK_DEBUG_KEYS
        // The treasure chest, switched on in the developer menu (the only way its mode comes on):
        // the chest shows on the home screen half a minute later and counts down five minutes on
        // the clock. Its popup is walked while it counts down, and once it is over.
        {"chest", 10, 0, 0, 0, false, ChestTaps(0), 1, {}, {}, {}, false, false},
        {"chestready", 10, 0, 0, 0, false, ChestTaps(kChestCountdown + 1), 1, {}, {}, {}, false, false},
#endif
    };
    return saves;
}

bool ScreenWalk::Seed() {
    seedDir_ = options_.workDir + "/" + save_.name + (options_.chinese ? "-cn" : "-ww") + "-seed";
    std::error_code ec;
    fs::remove_all(seedDir_, ec);
    fs::create_directories(seedDir_);
    // The game writes the save itself: a fresh start, then the progress set and saved.
    const std::string keep = seedDir_;
    seedDir_.clear();
    Boot();
    seedDir_ = keep;
    if (!Data::instance) return false;
    Data::instance->variableLevel->value = save_.level;
    if (save_.coins && Money::instance) Money::instance->AddMoneyToGeneral(save_.coins);
    if (save_.diamonds && DiamondsData::instance) DiamondsData::instance->AddDiamonds(save_.diamonds);
    if (save_.keys && KeysData::instance) KeysData::instance->AddKeys(save_.keys);
    Data::instance->SaveData();
    World::Get().Reset();
    if (!save_.zooPieces.empty() || !save_.waiting.empty()) {
        ZooMapExtensionsInFile zoo;
        zoo.unlockedExtensions.assign(save_.zooPieces.begin(), save_.zooPieces.end());
        zoo.allZooExtensions.assign(save_.habitats.begin(), save_.habitats.end());
        CentralIslandDataInFile boats;
        boats.animalVariationSerializable.assign(save_.waiting.begin(), save_.waiting.end());
        if (!SaveFile<ZooMapExtensionsInFile>(MapExtensionsData::savedFileName).Save(zoo) ||
            !SaveFile<CentralIslandDataInFile>(ZooCentralIslandData::savedFileName).Save(boats))
            return false;
    }
    return true;
}

void ScreenWalk::Boot() {
    ++boots_;
    World::Get().Reset();
    const std::string run = seedDir_.empty()
                                ? options_.workDir + "/" + save_.name + (options_.chinese ? "-cn" : "-ww") + "-seed"
                                : options_.workDir + "/" + save_.name + (options_.chinese ? "-cn" : "-ww") + "-run";
    if (!seedDir_.empty()) {
        std::error_code ec;
        fs::remove_all(run, ec);
        fs::copy(seedDir_, run, fs::copy_options::recursive, ec);
    }
    DataDir::Init(run);
    Settings::Init(DataDir::File("settings.txt"));
    Clock::SetFixed(Clock::ToTicks(2026, 12, 26, 10, 0, 0));
    Random::SetSource(nullptr);
    Random::InitState(1);
    Services::SetOptions({});
    ads::FillStorePrices();  // as the game starts its store: the offer cells and the bundle show prices
    content::SetChineseEdition(options_.chinese);
    content::RegisterScenes();
    World::Get().LoadSceneNow(content::kGameScene);
    if (seedDir_.empty()) {
        Frames(2);
        return;
    }
    if (save_.bonusLevel) {
        // As after the bonus offer's video: the flag kept with the player data, then the reload.
        RunUntil([] { return Data::instance.get() != nullptr; }, 60);
        if (Data::instance) Data::instance->isBonusLevel = true;
        const int loads = World::Get().sceneLoadCount();
        GameManager::ReloadScene();
        RunUntil([loads] { return World::Get().sceneLoadCount() != loads; }, 120);
    }
    // The loading cover lifts once the level is built and its fade is over.
    UnderCover(15 * 60);
    Settle();
}

void ScreenWalk::Settle(int maxFrames) {
    // The shown canvases are compared every few frames, what a tap reaches every tenth frame.
    // Under the loading cover game time runs on in large steps: nothing shows, nothing is tapped.
    std::string last = ScreenAudit::Signature(false), lastFull = ScreenAudit::Signature();
    int still = 0;
    for (int i = 0; i < maxFrames && still < kStillFrames;) {
        if (CoverUp()) {
            World::Get().Frame(kCoverStep);
            i += kCoverFrames;
            still = 0;
            continue;
        }
        Frames(kLookEvery);
        i += kLookEvery;
        const std::string now = ScreenAudit::Signature(false);
        bool same = now == last;
        if (i % 10 == 0) {
            const std::string full = ScreenAudit::Signature();
            same = same && full == lastFull;
            lastFull = full;
        }
        // The loading cover of a scene reloaded a moment after the tap (an offer's decline waits
        // 0.2 s, then the interstitial) stands still until the level is built: not settled yet.
        still = same && !CoverUp() ? still + kLookEvery : 0;
        last = now;
    }
}

namespace {

// One quick tap at a point: the press, the release, a frame for the input step to take it.
void Press(glm::vec2 at) {
    Input::FeedPointer(at, true);
    Input::FeedPointer(at, false);
    World::Get().Frame(kFrame);
}

// A spot that takes taps yet draws nothing a player could see: no visible tint, no words.
bool DrawsNothing(const SceneObject* o) {
    if (!o->activeInHierarchy()) return true;
    for (const Graphic* g : o->GetComponents<Graphic>()) {
        if (!g->enabled() || g->color.a < 0.05f) continue;
        const auto* t = dynamic_cast<const Text*>(g);
        if (!t || !t->text.empty()) return false;
    }
    for (const Transform* c : o->transform.children())
        if (!DrawsNothing(c->gameObject())) return false;
    return true;
}

}  // namespace

bool ScreenWalk::Tap(const std::string& path, int times) {
    SceneObject* o = World::Get().Find(path);
    const RectTransform* rt = o ? o->GetComponent<RectTransform>() : nullptr;
    if (!rt) return false;
    const glm::vec2 c = rt->CanvasRect().center();
    const std::string before = ScreenAudit::Signature();
    // Taps in a row come quickly, as a finger taps a spot again and again; the last is settled on.
    for (int i = 1; i < times; ++i) {
        Press(c);
        World::Get().Frame(kFrame);
    }
    Press(c);
    // A tap that reloads the scene (continue, try again) shows the loading cover until the next
    // level is built: the next screen is the one under it.
    UnderCover(15 * 60);
    Settle();
    // Some screens close a moment after the tap (the run's offer gives way to the victory 1.1 s on):
    // up to 3 s of game time are waited on, in steps of 1/12 s (nothing is tapped meanwhile).
    if (ScreenAudit::Signature() == before) {
        for (int i = 0; i < 36 && ScreenAudit::Signature() == before; ++i) World::Get().Frame(5 * kFrame);
        Settle();
    }
    return true;
}

int ScreenWalk::TapHidden(const std::string& path, int more) {
    SceneObject* o = World::Get().Find(path);
    const RectTransform* rt = o ? o->GetComponent<RectTransform>() : nullptr;
    if (!rt || !DrawsNothing(o)) return 0;
    const glm::vec2 c = rt->CanvasRect().center();
    const std::string before = ScreenAudit::Signature(false);
    int taps = 0;
    while (taps < more && ScreenAudit::Signature(false) == before) {
        Press(c);
        World::Get().Frame(kFrame);
        ++taps;
    }
    Settle();
    return taps;
}

void ScreenWalk::Slide(Direction d, bool settle) {
    // As a finger swipes the character on the zoo map: a drag across the middle of the screen, then
    // the frames until it stands still and takes swipes again.
    auto ready = [] {
        Player* p = FindObjectOfType<Player>();
        return !p || (p->swipeAllow && !p->isMovingToTarget);
    };
    RunUntil(ready, 600);
    const glm::vec2 from(540, 960);
    Input::FeedDrag(from, from + direction::ScreenVector(d) * 300.0f);
    Frames(2);
    int still = 0;
    RunUntil([&] {
        still = ready() ? still + 1 : 0;
        return still >= 3;
    }, 600);
    if (settle) Settle();
}

bool Ended() {
    const std::string s = TopState();
    return s == StateNames::Victory || s == StateNames::Defeat;
}

void ScreenWalk::Play(const std::vector<Direction>& swipes) {
    // From the home screen the run starts as a player starts it: PLAY, then the first swipe.
    if (TopState() == StateNames::Menu) {
        for (SceneObject* b : ScreenAudit::TappableButtons())
            if (PathOf(b) == "CanvasMenu/PlayButton") Tap("CanvasMenu/PlayButton");
    }
    for (Direction d : swipes) {
        RunUntil([] {
            Player* p = FindObjectOfType<Player>();
            return !p || p->swipeAllow || Ended();
        }, 600);
        if (Ended()) break;
        if (d == Direction::Zero) {
            // The checker's wait: the level's time runs, no finger on the screen.
            for (int i = 0; i < LevelSim::kWaitFrames && !Ended(); ++i) World::Get().Frame(kFrame);
        } else {
            const glm::vec2 from(540, 960);
            Input::FeedDrag(from, from + direction::ScreenVector(d) * 300.0f);
            World::Get().Frame(kFrame);
        }
        int still = 0;
        RunUntil([&still] {
            Player* p = FindObjectOfType<Player>();
            if (!p || Ended()) return true;
            still = p->swipeAllow && !p->isMovingToTarget ? still + 1 : 0;
            return still >= 3;
        }, 600);
    }
    // The run ends on its own after the last swipe: the final line, then the victory or an offer.
    // The run's own buttons (retry, the pucks' video, and skip once the level drags on) are there
    // all along.
    RunUntil([] {
        if (TopState() != StateNames::Game) return true;
        for (SceneObject* b : ScreenAudit::TappableButtons())
            if (b->name != "ReplayButton" && b->name != "SkipLevelButton" && b->name != "AddExtraPuckButton")
                return true;
        return false;
    }, 20 * 60);
    Settle();
}

bool ScreenWalk::Apply(const Step& s, std::string& why) {
    switch (s.kind) {
        case Step::Kind::Play: Play(swipes_); return true;
        case Step::Kind::PlayPerfect: Play(perfect_); return true;
        case Step::Kind::Fall:
            Play(fall_);
            if (TopState() != StateNames::Defeat) {
                why = "the fall did not end the run on the defeat screen";
                return false;
            }
            return true;
        case Step::Kind::Swipe: Slide(s.swipe); return true;
        case Step::Kind::Tap:
            if (Tap(s.path, s.times)) return true;
            why = "no object at " + s.path + " on " + ScreenName();
            return false;
    }
    return false;
}

bool ScreenWalk::Replay(const std::vector<Step>& steps, std::string& why) {
    Boot();
    for (const FirstTap& t : save_.firstTaps) {
        if (t.path.empty()) {
            // Nothing is tapped meanwhile: game time in large steps, then the clock moved on.
            for (float waited = 0; waited < t.wait; waited += kCoverStep) World::Get().Frame(kCoverStep);
            if (t.clockOn > 0) Clock::Advance(t.clockOn);
            Settle();
        } else if (!Tap(t.path, t.times)) {
            why = "the save's first tap on " + t.path + " found no object";
            return false;
        }
    }
    for (const Step& s : steps) {
        if (!Apply(s, why)) return false;
        // As on the first walk: a screen with nothing to tap is waited on until it ends by itself
        // (the victory's continue reloads the scene 1.8 s on), so the next tap meets what it met then.
        if (!Live()) AwaitWayOn();
    }
    return true;
}

namespace {

// What a person sees move on a screen without a way on: the shown canvases and every shown text,
// numbers and all (a count-up changes nothing else), and a scene loaded under the cover.
std::string Motion() {
    std::string m = ScreenAudit::Signature(false) + (CoverUp() ? " cover" : "") + " " +
                    std::to_string(World::Get().sceneLoadCount());
    for (const Text* t : World::Get().FindObjectsOfType<Text>())
        if (t->isActiveAndEnabled()) m += "\n" + t->text;
    return m;
}

}  // namespace

bool ScreenWalk::AwaitWayOn() {
    std::string last = Motion();
    for (int i = 0, still = 0; i < kSequenceFrames && still < kStallFrames && !Live(); i += 10) {
        Frames(10);
        const std::string now = Motion();
        still = now == last ? still + 10 : 0;
        last = now;
    }
    if (!Live()) return false;
    Settle();
    return true;
}

bool ScreenWalk::Live() const {
    return (TopState() == StateNames::Game && FindObjectOfType<Player>()) || HandedToTheRun() ||
           !ScreenAudit::TappableButtons().empty();
}

// The home screen once PLAY has handed it to the swipe that starts the run: no button is left
// to tap (but the developer menu's spot, in debug builds), and the swipe goes on.
bool ScreenWalk::HandedToTheRun() const {
    const MenuState* menu = FindObjectOfType<MenuState>();
    const Player* player = content::ScenePlayer();
    return TopState() == StateNames::Menu && menu && menu->directionSwipe &&
           menu->directionSwipe->activeInHierarchy() && player && player->swipeAllow;
}

std::string ScreenWalk::ScreenName() const {
    // The state, and the canvas of the topmost thing drawn: the screen a person looks at.
    const std::string top = options_.topCanvas ? options_.topCanvas() : "";
    const std::string state = TopState();
    return save_.name + "/" + (state.empty() ? "-" : state) + (top.empty() ? "" : "/" + top);
}

std::string ScreenWalk::Describe(const std::vector<Step>& steps) const {
    std::string s;
    for (const Step& st : steps) {
        const char* what = st.kind == Step::Kind::Play          ? "play"
                           : st.kind == Step::Kind::PlayPerfect ? "play perfect"
                           : st.kind == Step::Kind::Fall        ? "fall"
                                                                : nullptr;
        const std::string one = st.kind == Step::Kind::Swipe ? "swipe " + std::string(direction::Name(st.swipe))
                                : what                       ? std::string(what)
                                                             : st.path + (st.times > 1 ? " x" + std::to_string(st.times) : "");
        s += (s.empty() ? "" : " > ") + one;
    }
    return s.empty() ? "home" : s;
}

void ScreenWalk::SearchLevel() {
    // The level's swipes, searched once, apart: the search builds scenes of its own.
    LevelBuilder* builder = FindObjectOfType<LevelBuilder>();
    if (!builder) return;
    const LevelSpec spec = LevelSpec::Built(*builder);
    const bool perfect = spec.kind == LevelKind::Animal && save_.perfectEnd;
    World::Get().Reset();
    const LevelPlan plan = PlanLevelApart(spec, perfect);
    if (!plan.finishable) return;
    swipes_ = plan.win;
    perfect_ = plan.perfect;
    fall_ = plan.fall;
    if (std::getenv("SCREENCHECK_TRACE"))
        std::printf("trace %s: %s: win %s, perfect %s, fall %s\n", save_.name.c_str(), plan.level.c_str(),
                    LevelSearch::Text(swipes_).c_str(), LevelSearch::Text(perfect_).c_str(),
                    LevelSearch::Text(fall_).c_str());
}

namespace {

using Cell = std::pair<int, int>;

// The zoo map's cell the character stands on (cells are whole x, half z).
Cell CharacterCell() {
    const Player* p = FindObjectOfType<Player>();
    if (!p) return {0, -1000};
    const glm::vec3 at = p->transform().position();
    return {static_cast<int>(std::lround(at.x)), static_cast<int>(std::floor(at.z))};
}

// The texts shown, beyond what the screen's signature tells: the map's hints are labels that come
// and go, and one popup shows another piece's words. Numbers are left out: counters run on.
std::string ShownTexts() {
    std::vector<std::string> texts;
    for (const Text* t : World::Get().FindObjectsOfType<Text>()) {
        if (!t->isActiveAndEnabled() || t->text.empty()) continue;
        std::string words = PathOf(t->gameObject()) + "=";
        for (char c : t->text)
            if (c < '0' || c > '9') words.push_back(c);
        texts.push_back(std::move(words));
    }
    std::sort(texts.begin(), texts.end());
    std::string all;
    for (const std::string& t : texts) all += t + "\n";
    return all;
}

// The grid a cell belongs to: its path with the numbers left out.
std::string Grid(const std::string& path) {
    std::string g;
    for (char c : path)
        if (c < '0' || c > '9') g.push_back(c);
    return g;
}

// The cell of a grid a button belongs to: the nearest of it and its parents below the canvas whose
// name ends in a number ("Item_7", "DecorButton3"); none for a button of its own.
const SceneObject* CellOf(const SceneObject* b) {
    for (const Transform* t = &b->transform; t && t->parent(); t = t->parent()) {
        const std::string& n = t->gameObject()->name;
        if (!n.empty() && n.back() >= '0' && n.back() <= '9') return t->gameObject();
    }
    return nullptr;
}

// What each shown part of a cell looks like, by its path in the cell (numbers left out): its tint
// and sprite, its words without numbers (prices and levels differ from cell to cell), whether it
// takes taps. A part not shown is not listed, nor the item's own picture drawn in the cell.
void Marks(const SceneObject* o, const std::string& at, std::map<std::string, std::string>& out) {
    if (!o->activeInHierarchy() || o->GetComponent<ItemPreview>()) return;
    std::string look;
    for (const Graphic* g : o->GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        char tint[40];
        std::snprintf(tint, sizeof tint, "%.1f,%.1f,%.1f,%.1f ", g->color.r, g->color.g, g->color.b, g->color.a);
        look += tint;
        if (const auto* i = dynamic_cast<const Image*>(g)) look += i->sprite + " ";
        if (const auto* t = dynamic_cast<const Text*>(g)) look += Grid(t->text) + " ";
    }
    for (const Selectable* sel : o->GetComponents<Selectable>()) look += sel->interactable ? "on " : "off ";
    out[at] = look;
    for (const Transform* c : o->transform.children())
        Marks(c->gameObject(), at + "/" + Grid(c->gameObject()->name), out);
}

// The group of each button: a button of its own is its own group; the cells of one grid that show
// the same marks (owned and selected, for coins, for a video, locked ...) are one group, for they
// lead alike. A part whose look tells most cells apart is the item's own picture, not a mark.
std::vector<std::string> Groups(const std::vector<SceneObject*>& buttons) {
    std::map<const SceneObject*, std::map<std::string, std::string>> marks;
    std::map<std::string, std::vector<const SceneObject*>> grids;
    for (const SceneObject* b : buttons)
        if (const SceneObject* cell = CellOf(b); cell && !marks.count(cell)) {
            Marks(cell, "", marks[cell]);
            grids[Grid(PathOf(cell))].push_back(cell);
        }
    std::map<std::string, std::set<std::string>> pictures;  // per grid, the parts that show the item
    for (const auto& [grid, cells] : grids) {
        if (cells.size() < 3) continue;
        std::map<std::string, std::set<std::string>> looks;
        for (const SceneObject* cell : cells)
            for (const auto& [part, look] : marks[cell]) looks[part].insert(look);
        for (const auto& [part, seen] : looks)
            if (seen.size() * 2 > cells.size()) pictures[grid].insert(part);
    }
    std::vector<std::string> groups;
    for (const SceneObject* b : buttons) {
        const SceneObject* cell = CellOf(b);
        if (!cell) {
            groups.push_back(PathOf(b));
            continue;
        }
        const std::string grid = Grid(PathOf(cell));
        std::string g = Grid(PathOf(b)) + " |";
        for (const auto& [part, look] : marks[cell])
            g += " " + part + "=" + (pictures[grid].count(part) ? "" : look);
        groups.push_back(std::move(g));
    }
    return groups;
}

}  // namespace

int ScreenWalk::Arrive(const std::vector<Step>& path, const OnScreen& onScreen) {
    const std::string sig = ScreenAudit::Signature();
    if (auto it = bySignature_.find(sig); it != bySignature_.end()) return it->second;
    Node n;
    n.path = path;
    n.name = ScreenName();
    n.signature = sig;
    n.played = std::any_of(path.begin(), path.end(), [](const Step& s) {
        return s.kind != Step::Kind::Tap && s.kind != Step::Kind::Swipe;
    });
    const std::string state = TopState();
    const std::string top = options_.topCanvas ? options_.topCanvas() : "";
    n.home = path.empty() || (state == StateNames::Menu && top == "CanvasMenu");
    n.run = state == StateNames::Game || HandedToTheRun();
    const std::vector<SceneObject*> buttons = ScreenAudit::TappableButtons();
    for (SceneObject* b : buttons) n.buttons.push_back(PathOf(b));
    n.groups = Groups(buttons);
    const int id = static_cast<int>(nodes_.size());
    bySignature_[sig] = id;
    nodes_.push_back(std::move(n));
    onScreen(nodes_.back().name);
    return id;
}

void ScreenWalk::WalkZoo(int zoo, const OnScreen& onScreen, const OnViolation& report) {
    // The character is swiped from stop to stop, each way of each stop once, nearest first; the ways
    // found make a map of the stops, over which it goes back to a stop with a way still untried.
    // Every popup, hint or other piece's words a stop shows is checked where it shows; a popup
    // not met before is a screen of its own, reached again by the fewest swipes from the map's start,
    // and its taps are walked on as a popup's are.
    zooWalked_ = true;
    zooButtons_.insert(nodes_[static_cast<size_t>(zoo)].buttons.begin(), nodes_[static_cast<size_t>(zoo)].buttons.end());
    static constexpr Direction kWays[] = {Direction::North, Direction::East, Direction::South, Direction::West};
    const std::vector<Step> entry = nodes_[static_cast<size_t>(zoo)].path;
    const int depth = nodes_[static_cast<size_t>(zoo)].depth;
    const Cell start = CharacterCell();
    std::map<Cell, std::map<Direction, Cell>> ways = {{start, {}}};
    // The swipes from one stop to another over the ways found (none when it cannot be reached).
    auto route = [&ways](Cell from, const std::function<bool(Cell)>& goal) -> std::optional<std::pair<Cell, std::vector<Direction>>> {
        std::map<Cell, std::pair<Cell, Direction>> came;
        std::deque<Cell> todo = {from};
        came[from] = {from, Direction::Zero};
        while (!todo.empty()) {
            const Cell c = todo.front();
            todo.pop_front();
            if (goal(c)) {
                std::vector<Direction> swipes;
                for (Cell at = c; at != from; at = came[at].first) swipes.insert(swipes.begin(), came[at].second);
                return std::pair{c, swipes};
            }
            for (const auto& [d, to] : ways[c])
                if (came.emplace(to, std::pair{c, d}).second) todo.push_back(to);
        }
        return std::nullopt;
    };
    const std::string plain = ScreenAudit::Signature();
    std::set<std::string> seen = {plain + ShownTexts()};
    int open = -1;  // the popup screen last opened by a swipe, until a swipe away closes it
    Cell at = start;
    int budget = kZooSwipes;
    while (budget > 0) {
        auto untried = [&ways](Cell c) { return ways.count(c) && ways.at(c).size() < std::size(kWays); };
        const auto next = route(at, untried);
        if (!next) break;
        const auto& [stop, swipes] = *next;
        for (Direction d : swipes) {
            Slide(d, false);
            --budget;
        }
        at = CharacterCell();
        if (at != stop) {
            // The map changed under the ways found (something moved in the way): learn from here.
            ways[at];
            continue;
        }
        Direction way = Direction::Zero;
        for (Direction d : kWays)
            if (!ways[stop].count(d)) way = way == Direction::Zero ? d : way;
        Slide(way);
        --budget;
        at = CharacterCell();
        ways[stop][way] = at;
        ways[at];
        if (at == stop) continue;  // a wall, or a piece not bought yet
        const std::string sig = ScreenAudit::Signature();
        if (open >= 0 && sig == plain) {
            // Walking away closed the popup: that is its way back to the map.
            nodes_[static_cast<size_t>(open)].next.insert(zoo);
            open = -1;
        }
        if (!seen.insert(sig + ShownTexts()).second) continue;
        if (bySignature_.count(sig)) {
            // The same screen with other words (another piece's popup, a hint): checked here.
            onScreen(ScreenName());
            continue;
        }
        std::vector<Step> path = entry;
        if (const auto there = route(start, [at](Cell c) { return c == at; }))
            for (Direction d : there->second) path.push_back({Step::Kind::Swipe, "", d});
        const int id = Arrive(path, onScreen);
        Node& popup = nodes_[static_cast<size_t>(id)];
        popup.depth = depth;
        popup.zooTaps = 0;
        nodes_[static_cast<size_t>(zoo)].next.insert(id);
        open = id;
        if (std::getenv("SCREENCHECK_TRACE"))
            std::printf("trace %s: %s -> %s\n", save_.name.c_str(), Describe(path).c_str(), popup.name.c_str());
    }
    if (ways.size() == 1)
        report({"unreachable", nodes_[static_cast<size_t>(zoo)].name, options_.chinese ? "chinese" : "worldwide",
                "the character's swipes", "the character on the zoo map moves on no swipe: nothing on the map is reached"});
    if (std::getenv("SCREENCHECK_TRACE"))
        std::printf("trace %s: the zoo map walked: %zu stops, %d swipes\n", save_.name.c_str(), ways.size(),
                    kZooSwipes - budget);
}

std::vector<std::vector<ScreenWalk::Step>> ScreenWalk::Children(const Node& node) const {
    std::vector<std::vector<Step>> children;
    std::set<std::string> groups;  // one button of each group is tried: the others lead alike
    // A save walked for its run only leaves the home screen's taps to the others.
    const bool runOnly = node.path.empty() && save_.menuDepth == 0 && options_.maxDepth < 0;
    for (size_t i = 0; i < node.buttons.size(); ++i) {
        const std::string& b = node.buttons[i];
        if (runOnly) break;
        // Over a zoo popup the map's own buttons lead as they do from the map, where they are walked.
        if (node.zooTaps >= 0 && zooButtons_.count(b)) continue;
        if (!groups.insert(node.groups[i]).second) continue;
        std::vector<Step> c = node.path;
        c.push_back({Step::Kind::Tap, b});
        children.push_back(std::move(c));
    }
    // The run, from the home screen: won, won perfectly, lost by a fall.
    if (node.path.empty()) {
        for (const auto& [kind, swipes] : {std::pair{Step::Kind::Play, &swipes_},
                                           std::pair{Step::Kind::PlayPerfect, &perfect_},
                                           std::pair{Step::Kind::Fall, &fall_}}) {
            if (swipes->empty()) continue;
            std::vector<Step> c = node.path;
            c.push_back({kind, ""});
            children.push_back(std::move(c));
        }
    }
    return children;
}

bool ScreenWalk::Run(const OnScreen& onScreen, const OnViolation& report) {
    if (!Seed()) return false;
    const std::string edition = options_.chinese ? "chinese" : "worldwide";
    std::string why;
    if (!Replay({}, why)) {
        report({"unreachable", save_.name, edition, "home", why});
        return false;
    }
    if (save_.playRun) {
        SearchLevel();
        if (!Replay({}, why)) return false;
    }
    Arrive({}, onScreen);
    const int depth = options_.maxDepth >= 0 ? options_.maxDepth : save_.menuDepth;
    // Breadth first: each screen's taps, each from a fresh start on the way to the screen, so a
    // screen is always met as that way shows it; each screen met for the first time is checked.
    for (size_t q = 0; q < nodes_.size(); ++q) {
        const Node& n = nodes_[q];
        if (n.zooTaps >= 0 ? n.zooTaps >= kPopupTaps
            : n.played     ? static_cast<int>(n.path.size()) >= kRoadDepth
            : n.path.empty() ? false  // the home screen: the run starts from it
                           : n.depth >= depth || static_cast<int>(n.path.size()) >= depth + kPopupTaps)
            continue;
        nodes_[q].expanded = true;
        for (std::vector<Step> child : Children(nodes_[q])) {
            const Node& parent = nodes_[q];
            if (!Replay(parent.path, why)) break;
            if (!Apply(child.back(), why)) {
                report({"unreachable", parent.name, edition,
                        child.back().kind == Step::Kind::Tap ? child.back().path : Describe({child.back()}), why});
                continue;
            }
            if (!Live()) {
                if (!AwaitWayOn()) {
                    report({"dead-end", parent.name, edition,
                            child.back().kind == Step::Kind::Tap ? child.back().path : Describe({child.back()}),
                            "leads to " + ScreenName() + ", where nothing can be tapped and nothing changes"});
                    continue;
                }
            }
            // A spot that shows nothing is tapped on until something opens, as a tester taps the
            // developer menu's hidden spot; the taps it took are the way there.
            if (child.back().kind == Step::Kind::Tap && child.back().times == 1 &&
                ScreenAudit::Signature() == parent.signature)
                child.back().times += TapHidden(child.back().path, kHiddenTaps - 1);
            const std::string sig = ScreenAudit::Signature();
            if (std::getenv("SCREENCHECK_TRACE"))
                std::printf("trace %s: %s -> %s [%s]\n", save_.name.c_str(), Describe(child).c_str(),
                            ScreenName().c_str(), sig.c_str());
            if (sig == parent.signature) continue;  // the tap changed nothing one can see
            if (parent.played && parent.home) {
                // The next level's home screen: its ways are walked from the save's own home
                // screen; here it only has to lead on.
                nodes_[q].leadsOn = true;
                break;
            }
            const size_t known = nodes_.size();
            const int to = Arrive(child, onScreen);
            nodes_[q].next.insert(to);
            if (nodes_.size() > known) {
                Node& met = nodes_[static_cast<size_t>(to)];
                // A popup opened within the same screen (a shop's buy window, a mission's reward) is
                // walked on at the depth of the screen that holds it.
                const bool within = met.name == nodes_[q].name;
                met.depth = nodes_[q].depth + (within ? 0 : 1);
                if (nodes_[q].zooTaps >= 0) met.zooTaps = nodes_[q].zooTaps + 1;
                // The zoo map, first met by taps: its character is walked over the map from here.
                if (!zooWalked_ && !met.played && met.zooTaps < 0 && TopState() == StateNames::ZooMap)
                    WalkZoo(to, onScreen, report);
            }
        }
    }
    // A way out on the graph of taps: from each screen whose ways were tried, some chain of taps
    // leads back to the home screen or the run (a screen not tried counts as leading on).
    // The run is played by swipes; a home screen counts as a way out once some tap leads on from it.
    std::vector<bool> out(nodes_.size(), false);
    for (size_t i = 0; i < nodes_.size(); ++i)
        out[i] = !nodes_[i].expanded || nodes_[i].run || (nodes_[i].home && (nodes_[i].leadsOn || !nodes_[i].next.empty()));
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t i = 0; i < nodes_.size(); ++i) {
            if (out[i]) continue;
            for (int j : nodes_[i].next)
                if (out[static_cast<size_t>(j)]) {
                    out[i] = grew = true;
                    break;
                }
        }
    }
    // Reported are the screens where a player is caught: every screen one can tap on to from there
    // leads back there (a screen that only leads into such a trap is not its fault).
    auto reach = [this](size_t from) {
        std::set<int> seen;
        std::vector<int> todo(nodes_[from].next.begin(), nodes_[from].next.end());
        while (!todo.empty()) {
            const int j = todo.back();
            todo.pop_back();
            if (!seen.insert(j).second) continue;
            todo.insert(todo.end(), nodes_[static_cast<size_t>(j)].next.begin(), nodes_[static_cast<size_t>(j)].next.end());
        }
        return seen;
    };
    std::vector<std::set<int>> reaches(nodes_.size());
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (!out[i]) reaches[i] = reach(i);
    for (size_t i = 0; i < nodes_.size(); ++i) {
        if (out[i]) continue;
        const bool caught = std::all_of(reaches[i].begin(), reaches[i].end(), [&](int j) {
            return reaches[static_cast<size_t>(j)].count(static_cast<int>(i)) > 0;
        });
        if (!caught) continue;
        // No tap leads on: the screen may still end by itself (a toast, a countdown).
        const Node& n = nodes_[i];
        if (Replay(n.path, why)) {
            Settle(kByItselfFrames);
            if (ScreenAudit::Signature() == n.signature || !Live())
                report({"no-way-out", n.name, edition, Describe(n.path),
                        "no close, back or continue control leads back to the home screen or the run, and the "
                        "screen does not end by itself"});
        }
    }
    World::Get().Reset();
    return true;
}
