#include "ScreenWalk.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "ScreenAudit.h"
#include "content/Content.h"
#include "content/LevelSearch.h"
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
#include "platform/services/Services.h"
#include "platform/system/Clock.h"
#include "platform/system/DataDir.h"
#include "platform/system/Random.h"
#include "platform/system/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "runner/LevelBuilder.h"
#include "runner/Player.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kStillFrames = 40;       // a screen has settled when nothing opened or closed this long
constexpr int kByItselfFrames = 600;
constexpr int kRoadDepth = 6;  // the victory road: play, the run's offer, gauge, continue, the next offer   // how long a screen without a way out may take to end by itself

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

std::string TopState() {
    GameStateController* c = GameStateController::instance();
    AState* s = c ? c->topState() : nullptr;
    return s ? s->GetName() : "";
}

// The level the scene's builder made, as the level checker names it.
std::optional<LevelSpec> BuiltLevel() {
    LevelBuilder* b = FindObjectOfType<LevelBuilder>();
    if (!b) return std::nullopt;
    LevelSpec s;
    switch (b->lvType) {
        case LevelBuilder::LevelType::TA: s.kind = LevelKind::TimeAttack; break;
        case LevelBuilder::LevelType::Bonus: s.kind = LevelKind::Bonus; break;
        case LevelBuilder::LevelType::Hard: s.kind = LevelKind::Hard; break;
        default: s.kind = b->isAnimalLevel ? LevelKind::Animal : LevelKind::Normal; break;
    }
    s.number = s.kind == LevelKind::TimeAttack ? b->currentTimeAttack : b->currentLevel;
    return s;
}

}  // namespace

const std::vector<SeedSave>& SeedSaves() {
    static const std::vector<SeedSave> saves = {
        // The home screen's ways are walked deep on a fresh and a rich save; the others differ in
        // what the home screen and the victory road show.
        {"fresh", 1, 0, 0, 0, false, {}, 2},
        {"level7", 7, 0, 0, 0, false, {}, 1},
        {"level10", 10, 0, 0, 0, false, {}, 1},
        {"level16", 16, 0, 0, 0, false, {}, 1},
        {"level30", 30, 0, 0, 0, false, {}, 1},
        {"level37", 37, 25000, 900, 30, false, {}, 2},
        {"timeattack", 16, 0, 0, 0, false, {"CanvasMenu/TimeAttackLevelButton/TimeAttackButton"}, 1},
        {"bonus", 11, 0, 0, 0, true, {}, 1},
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
    RunUntil([] { return World::Get().Find("CanvasCover/PanelProtectionLag") == nullptr; }, 15 * 60);
    Settle();
}

void ScreenWalk::Settle(int maxFrames) {
    // The shown canvases are compared every frame, what a tap reaches every tenth.
    std::string last = ScreenAudit::Signature(false), lastFull = ScreenAudit::Signature();
    int still = 0;
    for (int i = 0; i < maxFrames && still < kStillFrames; ++i) {
        World::Get().Frame(kFrame);
        const std::string now = ScreenAudit::Signature(false);
        bool same = now == last;
        if (i % 10 == 9) {
            const std::string full = ScreenAudit::Signature();
            same = same && full == lastFull;
            lastFull = full;
        }
        still = same ? still + 1 : 0;
        last = now;
    }
}

bool ScreenWalk::Tap(const std::string& path) {
    SceneObject* o = World::Get().Find(path);
    const RectTransform* rt = o ? o->GetComponent<RectTransform>() : nullptr;
    if (!rt) return false;
    const glm::vec2 c = rt->CanvasRect().center();
    const std::string before = ScreenAudit::Signature();
    Input::FeedPointer(c, true);
    Input::FeedPointer(c, false);
    World::Get().Frame(kFrame);
    Settle();
    // Some screens close a moment after the tap (the run's offer gives way to the victory 1.1 s on).
    if (ScreenAudit::Signature() == before) {
        for (int i = 0; i < 18 && ScreenAudit::Signature() == before; ++i) Frames(10);
        Settle();
    }
    return true;
}

bool Ended() {
    const std::string s = TopState();
    return s == StateNames::Victory || s == StateNames::Defeat;
}

void ScreenWalk::Play() {
    // From the home screen the run starts as a player starts it: PLAY, then the first swipe.
    if (TopState() == StateNames::Menu) {
        for (SceneObject* b : ScreenAudit::TappableButtons())
            if (PathOf(b) == "CanvasMenu/PlayButton") Tap("CanvasMenu/PlayButton");
    }
    for (Direction d : swipes_) {
        RunUntil([] {
            Player* p = FindObjectOfType<Player>();
            return !p || p->swipeAllow || Ended();
        }, 600);
        if (Ended()) break;
        glm::vec2 dir(0);
        switch (d) {
            case Direction::North: dir = {0, 1}; break;
            case Direction::South: dir = {0, -1}; break;
            case Direction::West: dir = {-1, 0}; break;
            case Direction::East: dir = {1, 0}; break;
            case Direction::Zero: break;
        }
        if (d == Direction::Zero) {
            // The checker's wait: the level's time runs, no finger on the screen.
            for (int i = 0; i < LevelSim::kWaitFrames && !Ended(); ++i) World::Get().Frame(kFrame);
        } else {
            const glm::vec2 from(540, 960);
            Input::FeedPointer(from, true);
            Input::FeedPointer(from + dir * 300.0f, true);
            Input::FeedPointer(from + dir * 300.0f, false);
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
    // The run's own buttons (retry, and skip once the level drags on) are there all along.
    RunUntil([] {
        if (TopState() != StateNames::Game) return true;
        for (SceneObject* b : ScreenAudit::TappableButtons())
            if (b->name != "ReplayButton" && b->name != "SkipLevelButton") return true;
        return false;
    }, 20 * 60);
    Settle();
}

bool ScreenWalk::Replay(const std::vector<Step>& steps, std::string& why) {
    Boot();
    for (const std::string& t : save_.firstTaps)
        if (!Tap(t)) {
            why = "the save's first tap on " + t + " found no object";
            return false;
        }
    for (const Step& s : steps) {
        if (s.play) {
            Play();
        } else if (!Tap(s.path)) {
            why = "no object at " + s.path;
            return false;
        }
        // As on the first walk: a screen with nothing to tap is waited on until it ends by itself
        // (the victory's continue reloads the scene 1.8 s on), so the next tap meets what it met then.
        if (!Live()) Settle(kByItselfFrames);
    }
    return true;
}

bool ScreenWalk::Live() const {
    return (TopState() == StateNames::Game && FindObjectOfType<Player>()) || !ScreenAudit::TappableButtons().empty();
}

std::string ScreenWalk::ScreenName() const {
    // The state, and the canvas of the topmost thing drawn: the screen a person looks at.
    const std::string top = options_.topCanvas ? options_.topCanvas() : "";
    const std::string state = TopState();
    return save_.name + "/" + (state.empty() ? "-" : state) + (top.empty() ? "" : "/" + top);
}

std::string ScreenWalk::Describe(const std::vector<Step>& steps) const {
    std::string s;
    for (const Step& st : steps) s += (s.empty() ? "" : " > ") + (st.play ? std::string("play") : st.path);
    return s.empty() ? "home" : s;
}

bool ScreenWalk::Run(const OnScreen& onScreen, const OnViolation& report) {
    if (!Seed()) return false;
    // The level's finishing swipes, searched once: the search builds scenes of its own.
    {
        std::string why;
        if (!Replay({}, why)) {
            report({"unreachable", save_.name, options_.chinese ? "chinese" : "worldwide", "home", why});
            return false;
        }
        const std::optional<LevelSpec> spec = BuiltLevel();
        World::Get().Reset();
        if (spec) {
            LevelSearch search;
            const LevelCheck check = search.Check(*spec);
            if (check.finishable) swipes_ = check.shortest;
        }
    }
    const std::string edition = options_.chinese ? "chinese" : "worldwide";
    struct Open {
        std::vector<Step> path;
        std::string name, signature;
        std::vector<std::string> buttons;
        bool game = false;
    };
    std::vector<Open> queue;
    auto arrive = [&](const std::vector<Step>& path) {
        Open o{path, ScreenName(), ScreenAudit::Signature(), {}, TopState() == StateNames::Game};
        for (SceneObject* b : ScreenAudit::TappableButtons()) o.buttons.push_back(PathOf(b));
        seen_.insert(o.signature);
        onScreen(o.name);
        // The victory road is longer than the home screen's ways: the run's taps count from the play.
        const bool played = std::any_of(path.begin(), path.end(), [](const Step& s) { return s.play; });
        const int depth = options_.maxDepth >= 0 ? options_.maxDepth : save_.menuDepth;
        if (static_cast<int>(path.size()) < (played ? kRoadDepth : depth)) queue.push_back(std::move(o));
    };
    std::string why;
    if (!Replay({}, why)) return false;
    arrive({});
    for (size_t q = 0; q < queue.size(); ++q) {
        const Open open = queue[q];
        std::vector<std::vector<Step>> children;
        std::map<std::string, int> cells;  // the cells of a grid ("Buttons/Item_7") lead alike: one is tried
        for (const std::string& b : open.buttons) {
            const size_t end = b.find_last_not_of("0123456789");
            if (end + 1 < b.size() && ++cells[b.substr(0, end + 1)] > 1) continue;
            std::vector<Step> c = open.path;
            c.push_back({false, b});
            children.push_back(std::move(c));
        }
        const bool played = std::any_of(open.path.begin(), open.path.end(), [](const Step& s) { return s.play; });
        if ((open.game || open.path.empty()) && !played && !swipes_.empty()) {
            std::vector<Step> c = open.path;
            c.push_back({true, ""});
            children.push_back(std::move(c));
        }
        bool wayOut = open.game || open.path.empty();  // the run and the home screen are where ways lead
        for (const auto& child : children) {
            if (!Replay(child, why)) {
                report({"unreachable", open.name, edition, child.back().path, why});
                continue;
            }
            if (!Live()) {
                Settle(kByItselfFrames);
                if (!Live()) {
                    report({"dead-end", open.name, edition, child.back().play ? "play" : child.back().path,
                            "leads to " + ScreenName() + ", where nothing can be tapped and nothing happens"});
                    continue;
                }
            }
            const std::string sig = ScreenAudit::Signature();
            if (std::getenv("SCREENCHECK_TRACE"))
                std::printf("trace %s: %s -> %s [%s]\n", save_.name.c_str(), Describe(child).c_str(), ScreenName().c_str(),
                            sig.c_str());
            if (sig != open.signature) wayOut = true;
            if (!seen_.count(sig)) arrive(child);
        }
        if (!wayOut) {
            // No tap leads on: the screen may still end by itself (a toast, a countdown).
            if (Replay(open.path, why)) {
                Settle(kByItselfFrames);
                if (ScreenAudit::Signature() == open.signature || !Live())
                    report({"no-way-out", open.name, edition, Describe(open.path),
                            "no close, back or continue control leads on, and the screen does not end by itself"});
            }
        }
    }
    World::Get().Reset();
    return true;
}
