#include "app/Autoplay.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "content/LevelSearch.h"
#include "flow/GameStateController.h"
#include "flow/StateNames.h"
#include "platform/core/Log.h"
#include "platform/core/WholeNumber.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Selectable.h"
#include "runner/LevelBuilder.h"
#include "runner/Player.h"

namespace autoplay {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWaitFrames = 60 * 60;  // a minute of game time for any one step
constexpr int kStillFrames = 3;
constexpr uint64_t kMaxAutoplay = 100000;  // levels one --autoplay run may play

bool RunUntil(const std::function<bool()>& done, int maxFrames = kWaitFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        World::Get().Frame(kFrame);
    }
    return done();
}

// The button at a path, when a touch on it would be delivered.
Selectable* Clickable(const char* path) {
    SceneObject* o = World::Get().Find(path);
    Selectable* s = o ? o->GetComponent<Selectable>() : nullptr;
    return s && !s->BlockReason() ? s : nullptr;
}

bool Click(const char* path) {
    if (!RunUntil([path] { return Clickable(path) != nullptr; })) return false;
    return Clickable(path)->Press();
}

std::string TopState() {
    GameStateController* c = GameStateController::instance();
    AState* s = c ? c->topState() : nullptr;
    return s ? s->GetName() : "";
}

bool Ended() {
    const std::string s = TopState();
    return s == StateNames::Victory || s == StateNames::Defeat;
}

// The level the builder of this scene made, as the checker builds it.
std::optional<LevelSpec> BuiltLevel() {
    bool complete = false;
    const int id = LevelBuilder::OnLevelBuilderComplete.Add([&complete] { complete = true; });
    const bool ok = RunUntil([&complete] { return complete; });
    LevelBuilder::OnLevelBuilderComplete.Remove(id);
    LevelBuilder* b = FindObjectOfType<LevelBuilder>();
    if (!ok || !b) return std::nullopt;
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

// A swipe the way the touch screen gives it, then frames until the character is still again.
void Swipe(Direction d) {
    // Input opens once the cover is gone; a swipe before that only starts the run.
    RunUntil([] {
        Player* p = FindObjectOfType<Player>();
        return !p || p->swipeAllow || Ended();
    });
    glm::vec2 dir(0);
    switch (d) {
        case Direction::North: dir = {0, 1}; break;
        case Direction::South: dir = {0, -1}; break;
        case Direction::West: dir = {-1, 0}; break;
        case Direction::East: dir = {1, 0}; break;
        case Direction::Zero: break;
    }
    if (Player* p = FindObjectOfType<Player>()) {
        const glm::vec3 at = p->transform().position();
        Log::Info("AUTOPLAY swipe ", LevelSearch::Text({d}), " from (", at.x, ", ", at.y, ", ", at.z, ") state ", TopState());
    }
    const glm::vec2 from(540, 960);
    Input::FeedPointer(from, true);
    Input::FeedPointer(from + dir * 300.0f, true);
    Input::FeedPointer(from + dir * 300.0f, false);
    World::Get().Frame(kFrame);
    int still = 0;
    RunUntil([&still] {
        Player* p = FindObjectOfType<Player>();
        if (!p || Ended()) return true;
        still = p->swipeAllow && !p->isMovingToTarget ? still + 1 : 0;
        return still >= kStillFrames;
    });
}

// Plays the level of the scene now loaded; the text says what happened.
bool PlayOne(const LevelSpec& spec, const std::vector<Direction>& swipes, std::string& what) {
    if (!Click("CanvasMenu/PlayButton")) {
        what = "the play button never became clickable";
        return false;
    }
    for (Direction d : swipes) {
        if (Ended()) break;
        Swipe(d);
    }
    // Short of pucks at the end the game offers more for a video: the autoplay says no thanks.
    constexpr const char* kNoThanks = "CanvasGame/AddExtraPuckEndOffer/NoThanks";
    RunUntil([kNoThanks] { return TopState() == StateNames::Victory || Clickable(kNoThanks); });
    if (Selectable* no = Clickable(kNoThanks)) no->Press();
    if (!RunUntil([] { return TopState() == StateNames::Victory; })) {
        what = "no victory (state " + TopState() + ")";
        return false;
    }
    const int loads = World::Get().sceneLoadCount();
    if (!Click("CanvasVictory/PanelGeneral/TapToContinue")) {
        what = "the victory screen's tap never became clickable";
        return false;
    }
    // After levels ending in 0 or 5 the game offers a bonus level, after 1, 3 or 9 a new skin: the
    // autoplay says no thanks.
    static constexpr const char* kDeclines[] = {"CanvasNewBonusLevel/OfferWindow/NoThanksButton",
                                                "CanvasNewSkinOffer/OfferWindow/NoThanksButton"};
    auto decline = [] {
        for (const char* path : kDeclines)
            if (Selectable* no = Clickable(path)) return no;
        return static_cast<Selectable*>(nullptr);
    };
    RunUntil([loads, &decline] { return World::Get().sceneLoadCount() != loads || decline(); });
    if (Selectable* no = decline()) no->Press();
    if (!RunUntil([loads] { return World::Get().sceneLoadCount() != loads; })) {
        what = "no reload after the victory";
        return false;
    }
    what = LevelSim::KindName(spec.kind) + std::string(" won with ") + LevelSearch::Text(swipes);
    return true;
}

int Run(int levels, const AppOptions& options, const BootFn& boot) {
    const auto start = std::chrono::steady_clock::now();
    LevelSearch search;
    search.maxSeconds = 1e9;  // bounded by states: the same levels are won however busy the machine is
    int won = 0;
    boot(options);
    for (int i = 0; i < levels; ++i) {
        const std::optional<LevelSpec> spec = BuiltLevel();
        if (!spec) {
            std::printf("level ?: no level was built\n");
            break;
        }
        // The search plays the level in fresh app runs of its own; the game then boots again on
        // its data directory, where the saves keep the progress.
        const LevelCheck check = search.Check(*spec);
        World::Get().Reset();
        boot(options);
        if (!BuiltLevel()) {
            std::printf("level %d: not built again\n", spec->number);
            break;
        }
        std::string what;
        const bool ok = check.finishable && PlayOne(*spec, check.shortest, what);
        if (!check.finishable) what = "the checker found no way to finish it";
        std::printf("level %d: %s %s\n", spec->number, ok ? "WON" : "LOST", what.c_str());
        std::fflush(stdout);
        if (!ok) break;
        ++won;
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d of %d levels won, %.1f s\n", won, levels, s);
    World::Get().Reset();
    return won == levels ? 0 : 1;
}

}  // namespace

std::optional<int> Main(int argc, char** argv, const BootFn& boot) {
    std::vector<char*> rest{argv[0]};
    int levels = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--autoplay") {
            std::string error;
            uint64_t n = 0;
            if (!text::OptionNumber("--autoplay", i + 1 < argc ? argv[i + 1] : "", 1, kMaxAutoplay, n, error)) {
                std::fprintf(stderr, "slidestack: %s\n", error.c_str());
                return 2;
            }
            levels = static_cast<int>(n);
            ++i;
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (levels < 0) return std::nullopt;
    std::string error;
    auto options = ParseAppOptions(static_cast<int>(rest.size()), rest.data(), error);
    if (!options) {
        std::fprintf(stderr, "slidestack: %s\n%s", error.c_str(), AppUsage());
        return 2;
    }
    Log::SetConsoleLevel(std::getenv("AUTOPLAY_LOG") ? LogLevel::Info : LogLevel::Error);
    return Run(levels, *options, boot);
}

}  // namespace autoplay
