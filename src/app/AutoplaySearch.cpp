#include "app/AutoplaySearch.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/core/WholeNumber.h"
#include "platform/system/Settings.h"

extern char** environ;

namespace autoplay {
namespace {

// The child: one line, "<finishable><perfect> NNEW...", then out without running the parent's exit work.
[[noreturn]] void SearchInChild(const LevelSpec& spec, bool seekPerfect, int fd) {
    LevelSearch search;
    search.seekPerfect = seekPerfect;
    search.maxSeconds = 1e9;  // bounded by states: the same levels are won however busy the machine is
    const LevelCheck check = search.Check(spec);
    const bool perfect = check.perfect && !check.perfectPath.empty();
    const std::string line = std::string(check.finishable ? "1" : "0") + (perfect ? "1 " : "0 ") +
                             LevelSearch::Text(perfect ? check.perfectPath : check.shortest) + "\n";
    size_t sent = 0;
    while (sent < line.size()) {
        const ssize_t n = write(fd, line.data() + sent, line.size() - sent);
        if (n <= 0) _exit(1);
        sent += static_cast<size_t>(n);
    }
    _exit(0);
}

constexpr const char* kSearchOption = "--level-search";

// The child: the program again in its search mode, answering on the pipe. Returns only when it
// could not be started.
void ExecSearch(const LevelSpec& spec, bool seekPerfect, int fd) {
    if (dup2(fd, STDOUT_FILENO) < 0) return;
    const std::string kind = std::to_string(static_cast<int>(spec.kind)), number = std::to_string(spec.number);
    // The upgrade factors in thousandths: the search plans at the speeds the game runs with.
    const std::string speed = std::to_string(std::lround(spec.speedUpgrade * 1000)),
                      agility = std::to_string(std::lround(spec.agilityUpgrade * 1000));
    char* const args[] = {const_cast<char*>("slidestack"), const_cast<char*>(kSearchOption), const_cast<char*>(kind.c_str()),
                          const_cast<char*>(number.c_str()), const_cast<char*>(seekPerfect ? "1" : "0"),
                          const_cast<char*>(speed.c_str()), const_cast<char*>(agility.c_str()), nullptr};
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    std::string mark = std::string(kSearchProcessVariable) + "=1";
    env.push_back(mark.data());
    env.push_back(nullptr);
    execve("/proc/self/exe", args, env.data());
}

void Wait(int pid, int& status) {
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

Searches::~Searches() {
    for (auto& [key, child] : running_) {
        kill(child.pid, SIGKILL);
        close(child.fd);
        int status = 0;
        Wait(child.pid, status);
    }
}

void Searches::Start(const LevelSpec& spec, bool seekPerfect) {
    const Key key{spec.kind, spec.number, seekPerfect};
    if (done_.count(key) || running_.count(key)) return;
    int fds[2];
    if (pipe(fds) != 0) return;  // Get reports it when the answer is needed
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return;
    }
    if (pid == 0) {
        close(fds[0]);
        ExecSearch(spec, seekPerfect, fds[1]);
        SearchInChild(spec, seekPerfect, fds[1]);
    }
    close(fds[1]);
    running_[key] = {pid, fds[0]};
}

std::optional<Found> Searches::Get(const LevelSpec& spec, bool seekPerfect, std::string& error) {
    const Key key{spec.kind, spec.number, seekPerfect};
    if (auto d = done_.find(key); d != done_.end()) return d->second;
    Start(spec, seekPerfect);
    const auto r = running_.find(key);
    if (r == running_.end()) {
        error = "the search could not be started";
        return std::nullopt;
    }
    const Child child = r->second;
    running_.erase(r);
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(child.fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    close(child.fd);
    int status = 0;
    Wait(child.pid, status);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.size() < 4 || text[2] != ' ' || text.back() != '\n') {
        error = "the search process failed";
        return std::nullopt;
    }
    Found found;
    found.finishable = text[0] == '1';
    found.perfect = text[1] == '1';
    if (!LevelSearch::Parse(text.substr(3, text.size() - 4), found.swipes)) {
        error = "the search answered '" + text + "'";
        return std::nullopt;
    }
    return done_[key] = found;
}

std::optional<int> SearchMain(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], kSearchOption) != 0) return std::nullopt;
    uint64_t kind = 0, number = 0, perfect = 0, speed = 1000, agility = 1000;
    if (argc != 7 || !text::ParseWhole(argv[2], 0, static_cast<uint64_t>(LevelKind::TimeAttack), kind) ||
        !text::ParseWhole(argv[3], 1, 1'000'000, number) || !text::ParseWhole(argv[4], 0, 1, perfect) ||
        !text::ParseWhole(argv[5], 1000, 2000, speed) || !text::ParseWhole(argv[6], 1000, 2000, agility)) {
        std::fprintf(stderr, "slidestack: %s KIND NUMBER PERFECT SPEED AGILITY: the autoplay's search process\n",
                     kSearchOption);
        return 2;
    }
    Log::SetConsoleLevel(LogLevel::Error);
    Settings::InitInMemory();
    LevelSpec spec;
    spec.kind = static_cast<LevelKind>(kind);
    spec.number = static_cast<int>(number);
    spec.speedUpgrade = static_cast<float>(speed) / 1000;
    spec.agilityUpgrade = static_cast<float>(agility) / 1000;
    SearchInChild(spec, perfect == 1, STDOUT_FILENO);
}

}  // namespace autoplay
