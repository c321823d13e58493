#include "app/AutoplaySearch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace autoplay {

std::optional<Found> SearchApart(const LevelSpec& spec, bool seekPerfect, std::string& error) {
    int fds[2];
    if (pipe(fds) != 0) {
        error = "no pipe for the search";
        return std::nullopt;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        error = "the search could not be started";
        return std::nullopt;
    }
    if (pid == 0) {
        // The child: one line, "<finishable><perfect> NNEW...", then out without running the
        // parent's exit work.
        close(fds[0]);
        LevelSearch search;
        search.seekPerfect = seekPerfect;
        const LevelCheck check = search.Check(spec);
        const bool perfect = check.perfect && !check.perfectPath.empty();
        const std::string line = std::string(check.finishable ? "1" : "0") + (perfect ? "1 " : "0 ") +
                                 LevelSearch::Text(perfect ? check.perfectPath : check.shortest) + "\n";
        size_t sent = 0;
        while (sent < line.size()) {
            const ssize_t n = write(fds[1], line.data() + sent, line.size() - sent);
            if (n <= 0) _exit(1);
            sent += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(fds[1]);
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.size() < 4 || text[2] != ' ' || text.back() != '\n') {
        error = "the search process failed";
        return std::nullopt;
    }
    Found found;
    found.finishable = text[0] == '1';
    found.perfect = text[1] == '1';
    const std::string swipes = text.substr(3, text.size() - 4);
    if (!LevelSearch::Parse(swipes, found.swipes)) {
        error = "the search answered '" + text + "'";
        return std::nullopt;
    }
    return found;
}

}  // namespace autoplay
