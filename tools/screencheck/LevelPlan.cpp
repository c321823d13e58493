#include "LevelPlan.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "content/LevelSearch.h"
#include "platform/core/Log.h"
#include "platform/core/WholeNumber.h"
#include "platform/core/World.h"
#include "platform/system/Settings.h"

extern char** environ;

namespace {

constexpr int kFallSwipes = 300;     // swipes the search for a fall may play
constexpr int kPerfectStates = 600;  // states the search for a perfect animal level may see
constexpr const char* kPlanOption = "--plan";

// One field a line: "win:NNEW...", as the search process answers.
std::string Write(const LevelPlan& p) {
    return std::string("finishable:") + (p.finishable ? "1" : "0") + "\nwin:" + LevelSearch::Text(p.win) +
           "\nperfect:" + LevelSearch::Text(p.perfect) + "\nfall:" + LevelSearch::Text(p.fall) + "\nlevel:" + p.level +
           "\n";
}

bool Read(const std::string& text, LevelPlan& p) {
    std::istringstream in(text);
    std::string line;
    int fields = 0;
    while (std::getline(in, line)) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos) return false;
        const std::string key = line.substr(0, colon), value = line.substr(colon + 1);
        bool ok = true;
        if (key == "finishable") p.finishable = value == "1";
        else if (key == "win") ok = LevelSearch::Parse(value, p.win);
        else if (key == "perfect") ok = LevelSearch::Parse(value, p.perfect);
        else if (key == "fall") ok = LevelSearch::Parse(value, p.fall);
        else if (key == "level") p.level = value;
        else ok = false;
        if (!ok) return false;
        ++fields;
    }
    return fields == 5;
}

}  // namespace

LevelPlan PlanLevel(const LevelSpec& spec, bool seekPerfect) {
    LevelPlan plan;
    LevelSearch search;
    search.seekPerfect = seekPerfect;  // a perfect animal level ends on the cage's rescue
    search.maxSeconds = 1e9;           // bounded by states: the walk must not depend on the machine's speed
    if (seekPerfect) search.maxStates = kPerfectStates;
    const LevelCheck check = search.Check(spec);
    plan.level = check.level;
    plan.finishable = check.finishable;
    if (!check.finishable) return plan;
    plan.win = check.shortest;
    if (seekPerfect && check.perfect && check.perfectPath != check.shortest) plan.perfect = check.perfectPath;
    if (seekPerfect && plan.perfect.empty())
        std::fprintf(stderr, "screencheck: %s: no perfect end found within %d states\n", check.level.c_str(), kPerfectStates);
    // A fall (over a hole, off the grid, onto a bridge without its pucks), as the search met it.
    plan.fall = check.lost;
    // In time attack the run is lost when its time is up: the first swipe starts the clock, then
    // the player waits.
    if (plan.fall.empty() && spec.kind == LevelKind::TimeAttack && check.timer > 0 && !plan.win.empty()) {
        plan.fall = {plan.win.front()};
        const int waits = static_cast<int>(check.timer * 60.0f / LevelSim::kWaitFrames) + 8;
        plan.fall.insert(plan.fall.end(), static_cast<size_t>(waits), Direction::Zero);
    }
    // Else the winning way up to some swipe, then one the other way that loses the run, nearest
    // the start first (each try builds the level again).
    int budget = kFallSwipes;
    const std::vector<Direction>& win = plan.win;
    for (size_t k = 0; k < win.size() && plan.fall.empty() && budget > 0; ++k) {
        const std::vector<Direction> way(win.begin(), win.begin() + static_cast<std::ptrdiff_t>(k));
        for (Direction d : {Direction::South, Direction::East, Direction::West, Direction::North}) {
            if (d == win[k] || budget <= 0) continue;
            budget -= static_cast<int>(k) + 1;
            LevelSim sim;
            if (!sim.Build(spec) || sim.Play(way) != LevelSim::Outcome::Still) break;
            if (sim.Swipe(d) == LevelSim::Outcome::Lost) {
                plan.fall = way;
                plan.fall.push_back(d);
                break;
            }
        }
    }
    return plan;
}

LevelPlan PlanLevelApart(const LevelSpec& spec, bool seekPerfect) {
    int fds[2];
    if (pipe(fds) == 0) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            if (dup2(fds[1], STDOUT_FILENO) >= 0) {
                const std::string kind = std::to_string(static_cast<int>(spec.kind)),
                                  number = std::to_string(spec.number);
                char* const args[] = {const_cast<char*>("screencheck"), const_cast<char*>(kPlanOption),
                                      const_cast<char*>(kind.c_str()), const_cast<char*>(number.c_str()),
                                      const_cast<char*>(seekPerfect ? "1" : "0"), nullptr};
                std::vector<char*> env;
                for (char** e = environ; *e; ++e) env.push_back(*e);
                std::string mark = std::string(kPlanProcessVariable) + "=1";
                env.push_back(mark.data());
                env.push_back(nullptr);
                execve("/proc/self/exe", args, env.data());
            }
            _exit(127);
        }
        close(fds[1]);
        if (pid > 0) {
            std::string text;
            char buffer[4096];
            for (;;) {
                const ssize_t n = read(fds[0], buffer, sizeof buffer);
                if (n > 0) text.append(buffer, static_cast<size_t>(n));
                else if (n == 0 || errno != EINTR) break;
            }
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            close(fds[0]);
            LevelPlan plan;
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && Read(text, plan)) return plan;
        } else {
            close(fds[0]);
        }
    }
    std::fprintf(stderr, "screencheck: the level search process failed; searching here\n");
    return PlanLevel(spec, seekPerfect);
}

std::optional<int> PlanMain(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], kPlanOption) != 0) return std::nullopt;
    uint64_t kind = 0, number = 0, perfect = 0;
    if (argc != 5 || !text::ParseWhole(argv[2], 0, static_cast<uint64_t>(LevelKind::TimeAttack), kind) ||
        !text::ParseWhole(argv[3], 1, 1'000'000, number) || !text::ParseWhole(argv[4], 0, 1, perfect)) {
        std::fprintf(stderr, "screencheck: %s KIND NUMBER PERFECT: the walk's level search process\n", kPlanOption);
        return 2;
    }
    Log::SetConsoleLevel(LogLevel::Error);
    Settings::InitInMemory();
    LevelSpec spec;
    spec.kind = static_cast<LevelKind>(kind);
    spec.number = static_cast<int>(number);
    const std::string out = Write(PlanLevel(spec, perfect == 1));
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    std::_Exit(0);  // none of the game's exit work: the parent goes on
}
