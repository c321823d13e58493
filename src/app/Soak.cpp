/*
 * Plays the game unattended with seeded random input, in fixed steps of game time, and stops at
 * the first broken rule. Each turn of the loop acts, runs one frame and, about once a game second,
 * checks wallets, level, saves and soft locks. A level built during a frame leaves either a known
 * winning plan or a request to solve it, which the next turn serves before acting. The exit code
 * tells the outcome: 0 for no fault, 1 for a fault, 2 for a bad command line.
 */
#include "app/Soak.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "app/AppOptions.h"
#include "app/script/ServiceAnswers.h"
#include "content/LevelSearch.h"
#include "flow/Data.h"
#include "flow/DiamondsData.h"
#include "flow/DiamondsDataInFile.h"
#include "flow/GameStateController.h"
#include "flow/KeysData.h"
#include "flow/KeysDataInFile.h"
#include "platform/assets/SharedVariables.h"
#include "platform/core/Log.h"
#include "platform/core/WholeNumber.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "retention/PuckCurrencyData.h"
#include "retention/PucksCurrencyDataInFile.h"
#include "runner/LevelBuilder.h"
#include "runner/Player.h"

namespace soak {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Game seconds, like the other times here, so a slow machine does not bring a soft lock nearer.
// The fault's message spells out the 60 and has to change along with this.
constexpr double kSoftLockSeconds = 60;
constexpr double kCheckSeconds = 1;
constexpr uint64_t kMaxSeconds = 24 * 3600;

std::string TopState() {
    GameStateController* c = GameStateController::instance();
    AState* s = c ? c->topState() : nullptr;
    return s ? s->GetName() : "";
}

// Widgets a touch at their middle would press now (the developer menu left out: its buttons reset
// progress on purpose).
std::vector<Selectable*> Pressable() {
    std::vector<Selectable*> out;
    for (Selectable* s : World::Get().FindObjectsOfType<Selectable>()) {
        // A selectable without a rectangle has no middle to touch and is passed over.
        const RectTransform* rt = s->GetComponent<RectTransform>();
        // A touch at the middle must reach it through the hit test (not under a cover or a panel).
        if (s->BlockReason() || !rt || EventSystem::HitTest(rt->CanvasRect().center()) != s) continue;
        const Transform* root = &s->transform();
        while (root->parent()) root = root->parent();
        // Matches the three letters anywhere in the root object's name, so a root called
        // "DevicePanel" would be left out as well.
        if (root->gameObject()->name.find("Dev") != std::string::npos) continue;
        out.push_back(s);
    }
    return out;
}

// A file that does not exist yet passes, as a fresh game has saved nothing. `fault` is written on
// failure and otherwise left as it was.
template <class R>
bool Reads(const std::string& file, std::string& fault) {
    const SaveFile<R> f(file);
    R r;
    std::string error;
    if (!f.Exists() || f.TryRead(r, &error)) return true;
    fault = "the save " + file + " does not read back (" + error + ")";
    return false;
}

class Soak {
public:
    // Keeps references to the options and the boot function, so both must outlive the run. The
    // seed arithmetic is unsigned and wraps; seed 0 starts the generator from 1.
    Soak(const AppOptions& o, const autoplay::BootFn& boot, double seconds)
        : options_(o), boot_(boot), seconds_(seconds), rng_(o.seed * 0x9E3779B97F4A7C15ull + 1) {}

    int Run() {
        const auto start = std::chrono::steady_clock::now();
        Boot();
        std::string fault;
        while (elapsed_ < seconds_ && fault.empty()) {
            // LevelBuilt is called while the level is being built and merely notes the request.
            // Solving here, between frames and before Act, gives the first action on the level its
            // plan.
            if (solve_) Solve();
            Act();
            World::Get().Frame(kFrame);
            elapsed_ += kFrame;
            if (elapsed_ >= nextCheck_) {
                nextCheck_ = elapsed_ + kCheckSeconds;
                fault = Check();
            }
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("soak seed %llu: %.0f game s in %.1f s, %d swipes (%d winning), %d taps, %d answers, %d scene loads, "
                    "level %d, %s\n",
                    static_cast<unsigned long long>(options_.seed), elapsed_, wall, swipes_, winningSwipes_, taps_, answers_,
                    loads_ + World::Get().sceneLoadCount(), maxLevel_, fault.empty() ? "no fault" : ("FAULT: " + fault).c_str());
        World::Get().Reset();
        return fault.empty() ? 0 : 1;
    }

private:
    void Boot() {
        // Taken before Reset, because the later totals add loads_ to the count the world shows
        // from then on.
        loads_ += World::Get().sceneLoadCount();
        World::Get().Reset();
        boot_(options_);
        LevelBuilder::OnLevelBuilderComplete.Add([this] { LevelBuilt(); });
        lastChange_ = elapsed_;
    }

    // A new level: its winning swipes when the checker has them, else the checker plays it first.
    void LevelBuilt() {
        // Without a builder in the scene the current plan is left alone.
        const LevelBuilder* b = FindObjectOfType<LevelBuilder>();
        if (!b) return;
        const LevelSpec spec = LevelSpec::Built(*b);
        const auto key = std::make_pair(static_cast<int>(spec.kind), spec.number);
        auto it = solved_.find(key);
        if (it == solved_.end()) {
            solve_ = spec;
            return;
        }
        plan_ = it->second;
        planStep_ = 0;
        // Most attempts are played to win; the others take random swipes with some winning ones.
        winning_ = Chance(0.75);
    }

    // The checker plays in an app run of its own, which would take the game's place: it runs in a
    // child process and hands back its swipes, so the game here goes on untouched.
    void Solve() {
        const LevelSpec spec = *solve_;
        solve_.reset();
        // The reference creates the map entry at once, and the result is written through it. A
        // level with no finish is thus remembered with an empty plan and not searched again when
        // it is rebuilt.
        std::vector<Direction>& plan = solved_[{static_cast<int>(spec.kind), spec.number}];
        int fds[2];
        if (::pipe(fds) != 0) return;
        // Text still in the stdio buffer would be copied into the child by the fork and could be
        // printed twice.
        std::fflush(stdout);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            LevelSearch search;
            search.maxSeconds = 1e9;  // bounded by states: the same plan however busy the machine is
            const LevelCheck c = search.Check(spec);
            const std::string text = c.finishable ? LevelSearch::Text(c.shortest) : "";
            // An unfinishable level sends nothing. The child then leaves by _exit, which skips the
            // exit handlers and static destructors it inherited from the running game.
            const bool sent = ::write(fds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
            ::_exit(sent ? 0 : 1);
        }
        ::close(fds[1]);
        // Reads to the end of the pipe before waiting for the child, so a child blocked on a full
        // pipe cannot hang both. The end is seen only because the parent closed its own write end
        // first; when the fork failed, it comes at once.
        std::string text;
        char buf[256];
        ssize_t n;
        while ((n = ::read(fds[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
        ::close(fds[0]);
        int status = 0;
        if (child > 0) ::waitpid(child, &status, 0);
        if (!LevelSearch::Parse(text, plan)) plan.clear();
        plan_ = plan;
        planStep_ = 0;
        winning_ = Chance(0.75);
    }

    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    // Both bounds are inclusive, hence n - 1; n must be at least 1, which is why Act returns early
    // on an empty list.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void Act() {
        if (elapsed_ < nextAction_) return;
        // The pause averages 0.425 s, so roughly 140 actions a game minute. All choices draw from
        // one generator, so adding, removing or reordering draws changes what a given seed plays.
        nextAction_ = elapsed_ + std::uniform_real_distribution<double>(0.05, 0.8)(rng_);
        // Something waits for an answer: give one, as a person at the overlay would.
        if (answers::CloseAd() || answers::Purchase(Chance(0.5)) || answers::Restore(Chance(0.5))) {
            // The tests above stop at the first that succeeds, so at most one waiting request is
            // answered per action.
            ++answers_;
            return;
        }
        Player* p = FindObjectOfType<Player>();
        const bool swipeOpen = p && p->swipeAllow && !p->isMovingToTarget;
        const bool planLeft = planStep_ < plan_.size();
        // A winning attempt follows the plan whenever a swipe is open. Another attempt takes the
        // next planned swipe with chance 0.3; the remaining 0.7 splits evenly, 0.35 for a random
        // swipe and 0.35 for a tap.
        if (swipeOpen && planLeft && (winning_ || Chance(0.3))) {
            Swipe(plan_[planStep_++]);
            ++winningSwipes_;
            return;
        }
        if (winning_ && swipeOpen && planLeft) return;
        if (Chance(0.5)) {
            static constexpr Direction kAll[] = {Direction::North, Direction::South, Direction::West, Direction::East};
            // A swipe made while the character is moving or may not be swiped keeps the plan, so a
            // winning attempt can go on with it afterwards.
            Swipe(kAll[Pick(4)]);
            // A swipe off the plan leaves the plan behind.
            if (p && swipeOpen) planStep_ = plan_.size();
            return;
        }
        const std::vector<Selectable*> pressable = Pressable();
        if (pressable.empty()) return;
        Selectable* target = pressable[Pick(static_cast<int>(pressable.size()))];
        const RectTransform* rt = target->GetComponent<RectTransform>();
        const glm::vec2 at = rt->CanvasRect().center();
        // Press and release are both fed before the next frame, at the point Pressable has just
        // hit-tested.
        Input::FeedPointer(at, true);
        Input::FeedPointer(at, false);
        ++taps_;
    }

    void Swipe(Direction d) {
        const glm::vec2 from(540, 960);
        Input::FeedDrag(from, from + direction::ScreenVector(d) * 300.0f);
        ++swipes_;
    }

    // What the player would see change: the screen, the scene, the character and the wallets.
    std::string Signature() const {
        // Positions are rounded to tenths, so 1.23 and 1.24 read alike while 1.26 counts as a
        // change. Without a player in the scene that section is left out.
        std::string s = TopState() + "|" + std::to_string(World::Get().sceneLoadCount() + loads_);
        if (const Player* p = FindObjectOfType<Player>()) {
            const glm::vec3 at = p->transform().position();
            s += "|" + std::to_string(std::lround(at.x * 10)) + "," + std::to_string(std::lround(at.z * 10)) + "," +
                 std::to_string(p->count());
        }
        s += "|" + std::to_string(SharedInt::Get("variableMoneyGeneral").value);
        return s;
    }

    // Returns the first fault found, or an empty string. It also moves maxLevel_, signature_ and
    // lastChange_ forward, so each call judges the game against the one before.
    std::string Check() {
        // Wallets never go below zero.
        const std::pair<const char*, long long> wallets[] = {
            {"coins", SharedInt::Get("variableMoneyGeneral").value},
            {"diamonds", DiamondsData::instance ? DiamondsData::instance->numberOfDiamonds : 0},
            {"keys", KeysData::instance ? KeysData::instance->numberOfKeys : 0},
            {"puck currency", PuckCurrencyData::instance ? PuckCurrencyData::instance->numberOfPuckCurrency : 0},
        };
        // A wallet whose object does not exist at the moment was entered as 0 and passes.
        for (const auto& [name, value] : wallets)
            if (value < 0) return std::string(name) + " at " + std::to_string(value);
        // The level only goes forward, across scene loads and restarts alike.
        const int level = SharedInt::Get("variableLevel").value;
        // Staying on the same level is fine. maxLevel_ starts at 0, so the first check accepts any
        // level from 0 up.
        if (level < maxLevel_) return "the level went back from " + std::to_string(maxLevel_) + " to " + std::to_string(level);
        maxLevel_ = level;
        std::string fault;
        if (!Reads<PlayerData>(Data::savedFileName.value, fault) || !Reads<KeysDataInFile>(KeysData::savedFileName, fault) ||
            !Reads<DiamondsDataInFile>(DiamondsData::savedFileName, fault) ||
            !Reads<PucksCurrencyDataInFile>(PuckCurrencyData::savedFileName, fault))
            return fault;
        // A soft lock: nothing to press, no swipe taken, and nothing changing.
        const std::string sig = Signature();
        // Changes are noticed at checks, not at each frame. If the last one was seen at 100 s, the
        // first check at or after 160 s reports a lock, provided nothing can be pressed; the
        // costly hit tests run only once the time is up.
        if (sig != signature_) {
            signature_ = sig;
            lastChange_ = elapsed_;
        }
        // Swipes go in all the time, so one that is taken changes the character's place.
        if (elapsed_ - lastChange_ >= kSoftLockSeconds && Pressable().empty())
            return "soft lock: nothing pressable, no swipe taken and no change for 60 s on screen '" + TopState() + "'";
        return {};
    }

    const AppOptions& options_;
    const autoplay::BootFn& boot_;
    double seconds_;
    std::mt19937_64 rng_;
    double elapsed_ = 0, nextAction_ = 0, nextCheck_ = kCheckSeconds, lastChange_ = 0;
    std::map<std::pair<int, int>, std::vector<Direction>> solved_;
    // Set by LevelBuilt and emptied by Solve; holds a value just while a level waits for its
    // search.
    std::optional<LevelSpec> solve_;
    std::vector<Direction> plan_;
    // Index of the next planned swipe; equal to the plan's size when the plan is used up or
    // abandoned.
    size_t planStep_ = 0;
    bool winning_ = false;
    std::string signature_;
    int maxLevel_ = 0;
    int swipes_ = 0, winningSwipes_ = 0, taps_ = 0, answers_ = 0, loads_ = 0;
};

}  // namespace

// Returns nothing when --soak is absent, so that the caller can go on with its ordinary start.
std::optional<int> Main(int argc, char** argv, const autoplay::BootFn& boot) {
    // Collects the arguments other than --soak and its number for the ordinary option parser,
    // program name first as in argv.
    std::vector<char*> rest{argv[0]};
    std::optional<uint64_t> seconds;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--soak") {
            std::string error;
            uint64_t n = 0;
            // A missing number is passed on as an empty text, so the option parser words that
            // error too. When the option is repeated, the last number counts.
            if (!text::OptionNumber("--soak", i + 1 < argc ? argv[i + 1] : "", 1, kMaxSeconds, n, error)) {
                std::fprintf(stderr, "slidestack: %s\n", error.c_str());
                return 2;
            }
            seconds = n;
            ++i;
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (!seconds) return std::nullopt;
    std::string error;
    auto options = ParseAppOptions(static_cast<int>(rest.size()), rest.data(), error);
    if (!options) {
        std::fprintf(stderr, "slidestack: %s\n%s", error.c_str(), AppUsage());
        return 2;
    }
    // Without a given seed the run uses 1, so that two plain runs play the same choices.
    if (!options->seeded) options->seed = 1;
    options->seeded = true;
    // The variable's presence is what counts, even with an empty value.
    Log::SetConsoleLevel(std::getenv("SOAK_LOG") ? LogLevel::Info : LogLevel::Error);
    return Soak(*options, boot, static_cast<double>(*seconds)).Run();
}

}  // namespace soak
