/*
 * Finds answers to levels in child processes, so a game loop can go on while they are worked out.
 * Plan queues the levels ahead, Pump gathers finished answers and fills free slots without
 * blocking, and Get waits for one level. A child is the same program started again, which
 * SearchMain catches by its first argument; it sends back one line over a pipe. A level and its
 * settings form a key, which moves from planned to running and ends as done or failed.
 */
#include "app/AutoplaySearch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
    // Perfect is claimed only when a path came with it; otherwise the shortest path is sent, even
    // if a perfect one was sought.
    const bool perfect = check.perfect && !check.perfectPath.empty();
    const std::string line = std::string(check.finishable ? "1" : "0") + (perfect ? "1 " : "0 ") +
                             LevelSearch::Text(perfect ? check.perfectPath : check.shortest) + "\n";
    size_t sent = 0;
    // A pipe may take only part of the line, so the rest is sent in further rounds. A failed write
    // exits with 1, which Collect turns into a failure.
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
    // The copy made by dup2 does not carry close-on-exec, so stdout stays open across execve while
    // fd itself is closed.
    if (dup2(fd, STDOUT_FILENO) < 0) return;
    const std::string kind = std::to_string(static_cast<int>(spec.kind)), number = std::to_string(spec.number);
    // The upgrade factors in thousandths: the search plans at the speeds the game runs with.
    const std::string speed = std::to_string(std::lround(spec.speedUpgrade * 1000)),
                      agility = std::to_string(std::lround(spec.agilityUpgrade * 1000));
    char* const args[] = {const_cast<char*>("slidestack"), const_cast<char*>(kSearchOption), const_cast<char*>(kind.c_str()),
                          const_cast<char*>(number.c_str()), const_cast<char*>(seekPerfect ? "1" : "0"),
                          const_cast<char*>(speed.c_str()), const_cast<char*>(agility.c_str()), nullptr};
    // The entries are bare pointers, so mark has to live until execve, and the list must end in a
    // null.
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

// Factors are rounded to whole thousandths so that keys compare exactly: 1.25 becomes 1250. Launch
// rebuilds the spec from the key, so only these fields reach the search.
Searches::Key Searches::KeyOf(const LevelSpec& spec, bool seekPerfect) {
    return {spec.kind, spec.number, seekPerfect, std::lround(spec.speedUpgrade * 1000), std::lround(spec.agilityUpgrade * 1000)};
}

// Replaces the earlier plan: what is not in `ahead` is dropped or killed, but finished answers
// stay. The order of `ahead` is the order of launching, and a level listed twice is queued once.
void Searches::Plan(const std::vector<std::pair<LevelSpec, bool>>& ahead) {
    std::vector<Key> wanted;
    for (const auto& [spec, perfect] : ahead) wanted.push_back(KeyOf(spec, perfect));
    // A running search the road will not need any more only takes a core from the ones it will.
    for (auto it = running_.begin(); it != running_.end();) {
        if (std::find(wanted.begin(), wanted.end(), it->first) != wanted.end()) {
            ++it;
            continue;
        }
        kill(it->second.pid, SIGKILL);
        close(it->second.fd);
        int status = 0;
        Wait(it->second.pid, status);
        it = running_.erase(it);
    }
    planned_.clear();
    for (const Key& key : wanted)
        if (!done_.count(key) && !failed_.count(key) && !running_.count(key) &&
            std::find(planned_.begin(), planned_.end(), key) == planned_.end())
            planned_.push_back(key);
    Pump();
}

bool Searches::Launch(const Key& key) {
    // Closed on exec, so no search process holds another's pipe (the child's stdout is a dup of its own).
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    LevelSpec spec;
    spec.kind = std::get<0>(key);
    spec.number = std::get<1>(key);
    spec.speedUpgrade = static_cast<float>(std::get<3>(key)) / 1000;
    spec.agilityUpgrade = static_cast<float>(std::get<4>(key)) / 1000;
    if (pid == 0) {
        // If ExecSearch returns, the forked copy does the search itself; SearchInChild never
        // returns, so the child cannot run on into the parent's code below.
        close(fds[0]);
        ExecSearch(spec, std::get<2>(key), fds[1]);
        SearchInChild(spec, std::get<2>(key), fds[1]);
    }
    // The parent must give up its write end, or Read would never see the end of the pipe and Get
    // would wait forever.
    close(fds[1]);
    // The parent reads without blocking while the game plays; Get waits with poll.
    fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
    running_[key] = Child{pid, fds[0], {}};
    return true;
}

// True once the answer has ended, false only when not waiting and no more has come yet. Partial
// text stays in the child for the next call.
bool Searches::Read(Child& child, bool wait) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(child.fd, buffer, sizeof buffer);
        if (n > 0) {
            child.text.append(buffer, static_cast<size_t>(n));
        } else if (n == 0) {
            return true;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!wait) return false;
            pollfd p{child.fd, POLLIN, 0};
            poll(&p, 1, -1);
        } else if (errno != EINTR) {
            return true;  // a broken pipe ends the answer; Collect judges what came
        }
    }
}

// Call only after Read returned true, since Wait blocks until the child exits. The key ends in
// done_ or failed_; the caller erases it from running_.
void Searches::Collect(const Key& key, Child& child) {
    close(child.fd);
    int status = 0;
    Wait(child.pid, status);
    const std::string& text = child.text;
    Found found;
    // Four characters is the shortest answer: two flags, a space and the newline around an empty
    // path. For "11 NNEW\n", 8 long, the path is the 4 characters from index 3.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.size() < 4 || text[2] != ' ' || text.back() != '\n') {
        failed_[key] = "the search process failed";
        return;
    }
    found.finishable = text[0] == '1';
    found.perfect = text[1] == '1';
    if (!LevelSearch::Parse(text.substr(3, text.size() - 4), found.swipes)) {
        failed_[key] = "the search answered '" + text + "'";
        return;
    }
    done_[key] = found;
}

void Searches::Pump() {
    for (auto it = running_.begin(); it != running_.end();) {
        if (Read(it->second, false)) {
            Collect(it->first, it->second);
            it = running_.erase(it);
        } else {
            ++it;
        }
    }
    // Collecting came first, so slots freed just now are filled at once. A key that cannot be
    // launched is marked failed and does not hold up the next.
    while (running_.size() < kParallel && !planned_.empty()) {
        const Key key = planned_.front();
        planned_.erase(planned_.begin());
        if (!Launch(key)) failed_[key] = "the search could not be started";
    }
}

std::optional<Found> Searches::Get(const LevelSpec& spec, bool seekPerfect, std::string& error) {
    const Key key = KeyOf(spec, seekPerfect);
    Pump();
    if (!done_.count(key) && !failed_.count(key) && !running_.count(key)) {
        // Launched out of turn, even when all slots are taken, because the caller is waiting; left
        // in the queue, it would be started a second time.
        std::erase(planned_, key);
        if (!Launch(key)) failed_[key] = "the search could not be started";
    }
    if (auto r = running_.find(key); r != running_.end()) {
        Read(r->second, true);
        Collect(key, r->second);
        running_.erase(r);
    }
    Pump();
    // Failures are remembered: asking again gives the same error without a new search. A key that
    // has not failed is in done_ by now.
    if (auto f = failed_.find(key); f != failed_.end()) {
        error = f->second;
        return std::nullopt;
    }
    return done_.at(key);
}

// Returns nothing for an ordinary command line and 2 for bad arguments; a valid search exits the
// process in SearchInChild. Factors must lie between 1000 and 2000 thousandths: 0.9 arrives as
// 900, is refused, and the parent records a failed search.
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
    // Stdout is the answer pipe here: anything else printed on it would come before the flags and
    // spoil the line Collect reads.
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
