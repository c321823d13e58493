// A runner frame with hazards: level 20 of the road (cannons, a runaway key, holes closed, a scattered
// block) in the real game scene, played by the level checker's swipes given as the touch screen gives
// them. Each iteration is one frame of that play; when the play ends the level is loaded again
// (untimed) and played from the start.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ScratchGame.h"
#include "content/Content.h"
#include "content/LevelSearch.h"
#include "flow/GameStateController.h"
#include "flow/PlayerData.h"
#include "flow/StateNames.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/save/SaveFile.h"
#include "platform/system/Clock.h"
#include "platform/ui/TapCheck.h"
#include "runner/Player.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kLevel = 20;

std::string TopState() {
    AState* s = GameStateController::instance() ? GameStateController::instance()->topState() : nullptr;
    return s ? s->GetName() : "";
}

// The play is over at the victory, the defeat, or the offer of more pucks at the end of the road.
bool RunEnded() {
    const std::string name = TopState();
    return name == StateNames::Victory || name == StateNames::Defeat ||
           World::Get().Find("CanvasGame/AddExtraPuckEndOffer/NoThanks") != nullptr;
}

// Loads the game scene on the saved level and taps PLAY as a finger would; false if it could not.
bool StartRun() {
    World& w = World::Get();
    w.LoadSceneNow(content::kGameScene);
    for (int i = 0; i < 600 && w.Find("CanvasCover/PanelProtectionLag"); ++i) w.Frame(kFrame);
    SceneObject* play = w.Find("CanvasMenu/PlayButton");
    if (!play) return false;
    const TapAim aim = AimAt(*play);
    if (!aim.problem.empty()) return false;
    Input::FeedPointer(aim.point, true);
    w.Frame(kFrame);
    Input::FeedPointer(aim.point, false);
    w.Frame(kFrame);
    return w.FindObjectOfType<Player>() != nullptr;
}

// Gives the plan's moves one at a time: a swipe once the character has stood still for three frames,
// a wait as frames with no finger on the screen.
class PlanDriver {
public:
    explicit PlanDriver(const std::vector<Direction>& plan) : plan_(plan) {}
    bool Done() const { return next_ >= plan_.size() && still_ >= 3; }
    void BeforeFrame(Player& p) {
        if (waitFrames_ > 0) {  // the rest of a wait: this frame runs with no finger down
            --waitFrames_;
            return;
        }
        still_ = p.swipeAllow && !p.isMovingToTarget ? still_ + 1 : 0;
        if (next_ >= plan_.size() || still_ < 3) return;
        const Direction d = plan_[next_++];
        still_ = 0;
        if (d == Direction::Zero) {
            waitFrames_ = LevelSim::kWaitFrames - 1;  // this frame is the wait's first
            return;
        }
        const glm::vec2 from(540, 960);
        Input::FeedDrag(from, from + direction::ScreenVector(d) * 300.0f);
    }

private:
    const std::vector<Direction>& plan_;
    size_t next_ = 0;
    int still_ = 0;
    int waitFrames_ = 0;
};

void BM_HazardLevelFrame(benchmark::State& state) {
    bench::ScratchGame game("hazards", 12345);
    if (!game.ok()) {
        state.SkipWithError("no temporary directory");
        return;
    }

    LevelCheck check;
    {
        LevelSearch search;
        search.maxSeconds = 1e9;  // bounded by states, as the checker's tests are
        check = search.Check({LevelKind::Normal, kLevel, {}});
    }
    // The play starts from a fresh data directory, as a player's first meeting with the level.
    World::Get().Reset();
    game.Restart();
    Clock::SetFixed(Clock::ToTicks(2026, 12, 26, 10, 0, 0));
    content::RegisterScenes();
    PlayerData d = PlayerData::NewFile();
    d.bestLevelEver = kLevel;
    if (!check.finishable || !SaveFile<PlayerData>("/data1113.dat").Save(d) || !StartRun()) {
        state.SkipWithError("level 20 could not be solved or started");
        Clock::UseSystem();
        return;
    }

    World& w = World::Get();
    int frames = 0, plays = 0, ends = 0, afterPlan = 0;
    float furthest = 0;
    auto driver = std::make_unique<PlanDriver>(check.shortest);
    for (auto _ : state) {
        Player* p = w.FindObjectOfType<Player>();
        afterPlan = driver->Done() ? afterPlan + 1 : 0;
        // A play that does not end ten seconds after its last move is started again all the same.
        if (!p || RunEnded() || afterPlan > 600) {
            state.PauseTiming();
            ends += RunEnded();
            ++plays;
            if (!StartRun()) {
                state.SkipWithError("the level could not be started again");
                break;
            }
            driver = std::make_unique<PlanDriver>(check.shortest);
            afterPlan = 0;
            state.ResumeTiming();
            continue;
        }
        furthest = std::max(furthest, p->transform().position().z);
        driver->BeforeFrame(*p);
        w.Frame(kFrame);
        ++frames;
    }
    state.counters["frames"] = frames;
    state.counters["plays"] = plays;
    state.counters["ends"] = ends;  // plays that reached their end
    state.counters["z"] = furthest;  // how far along the level the plays went
    state.counters["objects"] = static_cast<double>(w.objectCount());
    w.Reset();
    Clock::UseSystem();
}

}  // namespace

BENCHMARK(BM_HazardLevelFrame)->Unit(benchmark::kMicrosecond);
