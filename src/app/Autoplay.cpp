#include "app/Autoplay.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AutoplayRoad.h"
#include "app/AutoplaySearch.h"
#include "app/FrameStats.h"
#include "flow/Data.h"
#include "flow/GameStateController.h"
#include "flow/PlayerData.h"
#include "flow/StateNames.h"
#include "platform/core/Log.h"
#include "platform/core/WholeNumber.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TapCheck.h"
#include "content/LevelSim.h"
#include "runner/LevelBuilder.h"
#include "runner/Player.h"

namespace autoplay {
namespace {

namespace fs = std::filesystem;

constexpr int kWaitFrames = 60 * 60;  // a minute of game time for any one step
constexpr int kStillFrames = 3;
constexpr uint64_t kMaxAutoplay = 100000;  // levels one --autoplay run may play
constexpr const char* kPlayButton = "CanvasMenu/PlayButton";

bool RunUntil(const std::function<bool()>& done, int maxFrames = kWaitFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        StepFrame();
    }
    return done();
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

// The play button as a finger would find it: shown and not covered.
std::optional<glm::vec2> PlayButton() {
    SceneObject* o = World::Get().Find(kPlayButton);
    if (!o) return std::nullopt;
    const TapAim aim = AimAt(*o);
    if (!aim.problem.empty()) return std::nullopt;
    return aim.point;
}

// The level the road most likely builds after `played`, by the builder's rules: a wrong guess only
// costs a search that is not used. A bonus level is followed by the level it was offered before.
LevelSpec NextLevelGuess(const LevelSpec& played, const LevelBuilder& b) {
    LevelSpec next;
    next.speedUpgrade = played.speedUpgrade;  // the save's upgrades hold for the whole run
    next.agilityUpgrade = played.agilityUpgrade;
    next.number = played.kind == LevelKind::Bonus ? played.number : played.number + 1;
    if (next.number >= 6 && next.number % 5 == 0 && b.useHardPatterns && !b.testNewPatterns) {
        next.kind = LevelKind::Hard;
    } else if (next.number >= b.showAnimalsFromLevel && next.number % 2 == 0) {
        next.kind = LevelKind::Animal;
    }
    return next;
}

// The searches to have under way when `spec` is built: its own, then the levels the road most
// likely builds after it. Animal levels are played for a perfect end until a rescue was seen.
constexpr int kLevelsAhead = 8;
std::vector<std::pair<LevelSpec, bool>> Ahead(const LevelSpec& spec, const LevelBuilder& b, bool rescueSeen) {
    std::vector<std::pair<LevelSpec, bool>> ahead;
    LevelSpec level = spec;
    for (int i = 0; i <= kLevelsAhead; ++i) {
        if (i > 0) level = NextLevelGuess(level, b);
        ahead.emplace_back(level, level.kind == LevelKind::Animal && !rescueSeen);
    }
    return ahead;
}

// A swipe the way the touch screen gives it, then frames until the character is still again.
void Swipe(Direction d) {
    // Input opens once the cover is gone; a swipe before that only starts the run.
    RunUntil([] {
        Player* p = FindObjectOfType<Player>();
        return !p || p->swipeAllow || Ended();
    });
    if (d == Direction::Zero) {
        // The checker's wait: the level's time runs, no finger on the screen.
        for (int i = 0; i < LevelSim::kWaitFrames && !Ended(); ++i) StepFrame();
    } else {
        const glm::vec2 from(540, 960);
        Input::FeedDrag(from, from + direction::ScreenVector(d) * 300.0f);
        StepFrame();
    }
    int still = 0;
    RunUntil([&still] {
        Player* p = FindObjectOfType<Player>();
        if (!p || Ended()) return true;
        still = p->swipeAllow && !p->isMovingToTarget ? still + 1 : 0;
        return still >= kStillFrames;
    });
}

std::string Joined(const std::vector<std::string>& items) {
    std::string s;
    for (const std::string& item : items) s += (s.empty() ? "" : ", ") + item;
    return s;
}

// Where the run's own data directory is made: in memory (/dev/shm) unless TMPDIR names a place.
// The game writes its saves durably, two disk flushes each, some fifty times a level; a directory
// thrown away at the end needs none of them, and on a disk they were most of the run's time.
std::optional<std::string> MakeTemporaryDir() {
    std::error_code ec;
    std::vector<fs::path> places;
    if (!std::getenv("TMPDIR") && fs::is_directory("/dev/shm", ec)) places.emplace_back("/dev/shm");
    if (const fs::path tmp = fs::temp_directory_path(ec); !ec) places.push_back(tmp);
    for (const fs::path& place : places) {
        std::string pattern = (place / "slidestack-autoplay-XXXXXX").string();
        if (mkdtemp(pattern.data())) return pattern;
    }
    return std::nullopt;
}

// A fresh temporary directory holding a copy of `from` (its files and folders; links are left out,
// so nothing the copy holds points back outside it).
std::optional<std::string> PrivateDataDir(const std::string& from, std::string& error) {
    std::error_code ec;
    const std::optional<std::string> made = MakeTemporaryDir();
    if (!made) {
        error = "no temporary data directory could be made";
        return std::nullopt;
    }
    const std::string pattern = *made;
    if (from.empty() || !fs::is_directory(from, ec)) return pattern;
    const fs::path root(from);
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path to = fs::path(pattern) / fs::relative(it->path(), root, ec);
        if (it->is_symlink(ec)) {
            it.disable_recursion_pending();
        } else if (it->is_directory(ec)) {
            fs::create_directories(to, ec);
        } else if (it->is_regular_file(ec)) {
            fs::copy_file(it->path(), to, ec);
        }
        if (ec) break;
    }
    if (ec) {
        error = "the data directory '" + from + "' could not be copied: " + ec.message();
        fs::remove_all(pattern, ec);
        return std::nullopt;
    }
    return pattern;
}

struct Plan {
    int levels = 0;
    bool acceptOffers = false;
    std::vector<std::string> declined;  // --decline-offer PATH
};

int Run(const Plan& plan, AppOptions options, const BootFn& boot) {
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    const auto dir = PrivateDataDir(options.dataDir, error);
    if (!dir) {
        std::fprintf(stderr, "slidestack: %s\n", error.c_str());
        return 1;
    }
    options.dataDir = *dir;
    boot(options);
    std::optional<FrameStats> stats;  // this process's frames; the searches run in processes of their own
    if (options.stats) {
        stats.emplace();
        MeasureFrames(&*stats);
    }
    int builds = 0;
    LevelBuilder::OnLevelBuilderComplete.Add([&builds] { ++builds; });

    Road road(plan.acceptOffers, plan.declined);
    Searches searches;
    int won = 0, bonusWon = 0, seen = 0;
    bool rescueSeen = false;
    double searchWait = 0;  // seconds the game waited for searches
    std::string failure;
    while (won < plan.levels && failure.empty()) {
        LevelBuilder* builder = nullptr;
        if (!RunUntil([&] { return builds > seen && (builder = FindObjectOfType<LevelBuilder>()); })) {
            failure = "level ?: no level was built";
            break;
        }
        seen = builds;
        road.NewScene();
        std::string why;
        const int sceneLoads = World::Get().sceneLoadCount();
        auto reloaded = [sceneLoads] { return World::Get().sceneLoadCount() != sceneLoads; };
        if (builder->lvType == LevelBuilder::LevelType::Zoo) {
            // The scene opened on the zoo map after an animal was freed: its way home loads the home screen.
            if (!road.AnswerUntil(
                    [&] {
                        searches.Pump();
                        return reloaded();
                    },
                    why)) {
                failure = "zoo map: the way home never came: " + why;
                break;
            }
            std::printf("zoo map | %s\n", Joined(road.TakeTapLog()).c_str());
            continue;
        }
        const LevelSpec spec = LevelSpec::Built(*builder);
        // On animal levels the player plays for a perfect end, which opens the cage's rescue and then
        // the zoo map, until one rescue was seen (the search for it is the costly one). The searches
        // run beside the home screen's frames and the levels played before.
        const bool seekPerfect = spec.kind == LevelKind::Animal && !rescueSeen;
        searches.Plan(Ahead(spec, *builder, rescueSeen));
        const std::string name =
            (spec.kind == LevelKind::Bonus ? "bonus level " : "level ") + std::to_string(spec.number);
        // The home screen, or a popup over it.
        if (!road.AnswerUntil(
                [&] {
                    searches.Pump();
                    return PlayButton() || TopState() == StateNames::Game || reloaded();
                },
                why)) {
            failure = name + ": the play button never came: " + why;
            break;
        }
        if (reloaded()) continue;
        const auto waitStart = std::chrono::steady_clock::now();
        const auto found = searches.Get(spec, seekPerfect, error);
        searchWait += std::chrono::duration<double>(std::chrono::steady_clock::now() - waitStart).count();
        if (!found) {
            failure = name + ": " + error;
            break;
        }
        if (!found->finishable) {
            failure = name + ": LOST the checker found no way to finish it";
            break;
        }
        if (const auto play = PlayButton()) {
            SceneObject* button = World::Get().Find(kPlayButton);
            Input::FeedPointer(*play, true);
            Input::FeedPointer(*play, false);
            // The tap clears the home screen and opens the swipes; the first swipe starts the run.
            StepFrame();
            if (EventSystem::currentSelectedObject() != button) {
                failure = name + ": the play button's tap was not taken";
                break;
            }
        }
        for (Direction d : found->swipes) {
            if (Ended()) break;
            searches.Pump();
            Swipe(d);
        }
        const int loads = World::Get().sceneLoadCount();
        const bool ended = road.AnswerUntil(
            [&] {
                searches.Pump();
                return World::Get().sceneLoadCount() != loads || TopState() == StateNames::Defeat;
            },
            why);
        const std::string road_ = Joined(road.TakeTapLog());
        if (!ended || TopState() == StateNames::Defeat) {
            failure = name + ": LOST " + (ended ? "the run ended in a defeat" : why) + " (after " + road_ + ")";
            break;
        }
        std::printf("%s: WON %s%s with %s | %s\n", name.c_str(), LevelSim::KindName(spec.kind),
                    found->perfect ? " (perfect)" : "", LevelSearch::Text(found->swipes).c_str(),
                    road_.c_str());
        std::fflush(stdout);
        (spec.kind == LevelKind::Bonus ? bonusWon : won)++;
        if (spec.kind == LevelKind::Animal && found->perfect) rescueSeen = true;  // the next Plan drops the perfect searches
    }
    if (!failure.empty()) std::printf("%s\n", failure.c_str());
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d of %d levels won, %d bonus levels, %d videos watched, %.1f s (%.1f s of it waiting for searches)\n",
                won, plan.levels, bonusWon, road.videosWatched(), s, searchWait);
    PlayerData saved;
    if (SaveFile<PlayerData>(Data::savedFileName.value).TryRead(saved, &error)) {
        std::printf("player save: level %d, coins %d, high score %d\n", saved.bestLevelEver, saved.money,
                    saved.highScore);
    } else {
        std::printf("player save: %s\n", error.c_str());
    }
    if (stats) {
        stats->ReportRun();
        MeasureFrames(nullptr);
    }
    World::Get().Reset();
    std::error_code ec;
    fs::remove_all(*dir, ec);
    return won == plan.levels ? 0 : 1;
}

}  // namespace

std::optional<int> Main(int argc, char** argv, const BootFn& boot) {
    std::vector<char*> rest{argv[0]};
    Plan plan;
    bool asked = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--autoplay") {
            asked = true;
            std::string error;
            uint64_t n = 0;
            if (!text::OptionNumber("--autoplay", i + 1 < argc ? argv[i + 1] : "", 1, kMaxAutoplay, n, error)) {
                std::fprintf(stderr, "slidestack: %s\n", error.c_str());
                return 2;
            }
            plan.levels = static_cast<int>(n);
            ++i;
        } else if (arg == "--accept-offers") {
            plan.acceptOffers = true;
        } else if (arg == "--decline-offer") {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                std::fprintf(stderr, "slidestack: --decline-offer needs the path of an offer's control\n");
                return 2;
            }
            plan.declined.emplace_back(argv[++i]);
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (!asked) {
        if (plan.acceptOffers || !plan.declined.empty()) {
            std::fprintf(stderr, "slidestack: --accept-offers and --decline-offer go with --autoplay N\n");
            return 2;
        }
        return std::nullopt;
    }
    std::string error;
    auto options = ParseAppOptions(static_cast<int>(rest.size()), rest.data(), error);
    if (!options) {
        std::fprintf(stderr, "slidestack: %s\n%s", error.c_str(), AppUsage());
        return 2;
    }
    Log::SetConsoleLevel(std::getenv("AUTOPLAY_LOG") ? LogLevel::Info : LogLevel::Error);
    return Run(plan, *options, boot);
}

}  // namespace autoplay
