// screencheck: walks every screen a player can reach by taps (and the run, played with the level
// checker's swipes) on seeded saves, in both editions, checks each screen as a person would look
// at it, and checks on each that the scene gives every component the links it declares.
// Findings listed in the known-violations file are excused; anything else, and any listed entry
// that no longer occurs, fails the run (exit 1).
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <signal.h>
#include <unistd.h>

#include "KnownList.h"
#include "LevelPlan.h"
#include "LinkAudit.h"
#include "ScreenAudit.h"
#include "ScreenWalk.h"
#include "app/render/Fonts.h"
#include "app/render/Presenter.h"
#include "app/window/OffscreenContext.h"
#include "app/window/Window.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/image/PngWriter.h"
#include "platform/system/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: screencheck [--save NAME]... [--edition worldwide|chinese|both] [--screens|--links] [--shots DIR]\n"
    "                   [--known FILE] [--depth N] [--verbose]\n"
    "  saves: fresh level7 level10 level16 level18 level30 level37 timeattack bonus rescue, and in debug\n"
    "         builds chest chestready (default: all)\n"
    "  --screens: the screen rules only; --links: the links check only (default: both)\n";

const std::set<std::string> kScreenRules = {
    "button-offscreen", "button-covered", "text-overflow", "word-broken", "text-overlap", "picture-blank",
    "picture-placeholder", "reward-icons-alike", "chinese-not-shown", "caption-not-chinese", "dead-end",
    "no-way-out", "unreachable", "banner-covers"};
const std::set<std::string> kLinkRules = {"link-unset"};

// Text sizes from the font the renderer draws with, in canvas units (one unit a pixel).
class FontMeasure : public TextMeasure {
public:
    bool Open(bool chinese, std::string& why) { return fonts_.Open(chinese, why); }
    glm::vec2 Size(const std::string& text, float fontSize, float wrapWidth) override {
        const Key k{text, static_cast<int>(fontSize + 0.5f), static_cast<int>(wrapWidth + 0.5f)};
        if (auto it = cache_.find(k); it != cache_.end()) return it->second;
        int w = 0, h = 0;
        fonts_.Measure({text, k.px, k.wrap, 1, fontSize >= Fonts::kDisplayFrom}, w, h);
        return cache_[k] = glm::vec2(static_cast<float>(w), static_cast<float>(h));
    }
    float WordWidth(const std::string& word, float fontSize) override { return Size(word, fontSize, 0).x; }

private:
    struct Key {
        std::string text;
        int px, wrap;
        bool operator<(const Key& o) const { return std::tie(text, px, wrap) < std::tie(o.text, o.px, o.wrap); }
    };
    Fonts fonts_;
    std::map<Key, glm::vec2> cache_;
};

// One picture per screen met: a screen name met again (another popup of the same kind, the zoo
// map with a hint) is numbered on, so no picture replaces another.
std::string FileName(std::string screen, const std::string& edition, std::map<std::string, int>& met) {
    for (char& c : screen)
        if (c == '/' || c == ' ' || c == ':') c = '_';
    const int n = ++met[screen + "-" + edition];
    return screen + (n > 1 ? "-" + std::to_string(n) : "") + "-" + edition + ".png";
}

fs::path WorkBase() {
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    const char* base = std::getenv("SLIDESTACK_TEST_TMP");
    return base && *base ? fs::path(base) : fs::temp_directory_path();
}

// The work directories of walks that were stopped before they cleaned up (a test killed at its
// time limit): in memory they would stay until the machine restarts.
void RemoveAbandoned(const fs::path& base) {
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(base, ec)) {
        const std::string name = e.path().filename().string();
        constexpr std::string_view kPrefix = "screencheck-";
        if (name.rfind(kPrefix, 0) != 0 || name.size() == kPrefix.size() ||
            name.find_first_not_of("0123456789", kPrefix.size()) != std::string::npos)
            continue;
        const long pid = std::strtol(name.c_str() + kPrefix.size(), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove_all(e.path(), ec);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> planned = PlanMain(argc, argv)) return *planned;
    std::vector<std::string> saves;
    std::vector<bool> editions = {false, true};
    bool screenRules = true, linkRules = true, verbose = false;
    std::string shots, known = SCREENCHECK_KNOWN_FILE;
    int depth = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--save" && more) {
            saves.push_back(argv[++i]);
        } else if (a == "--edition" && more) {
            const std::string e = argv[++i];
            if (e == "worldwide") editions = {false};
            else if (e == "chinese") editions = {true};
            else if (e == "both") editions = {false, true};
            else { std::fprintf(stderr, "screencheck: unknown edition \"%s\"\n%s", e.c_str(), kUsage); return 2; }
        } else if (a == "--links") {
            screenRules = false;
        } else if (a == "--screens") {
            linkRules = false;
        } else if (a == "--shots" && more) {
            shots = argv[++i];
        } else if (a == "--known" && more) {
            known = argv[++i];
        } else if (a == "--depth" && more) {
            depth = std::atoi(argv[++i]);
            if (depth < 0 || depth > 10) { std::fprintf(stderr, "screencheck: --depth takes 0 to 10\n"); return 2; }
        } else if (a == "--verbose") {
            verbose = true;
        } else {
            std::fprintf(stderr, "screencheck: unknown option \"%s\"\n%s", a.c_str(), kUsage);
            return 2;
        }
    }
    std::vector<SeedSave> chosen;
    for (const SeedSave& s : SeedSaves())
        if (saves.empty() || std::find(saves.begin(), saves.end(), s.name) != saves.end()) chosen.push_back(s);
    if (chosen.size() != (saves.empty() ? SeedSaves().size() : saves.size())) {
        std::fprintf(stderr, "screencheck: unknown save among the --save names\n%s", kUsage);
        return 2;
    }
    KnownList list;
    std::string why;
    if (!list.Load(known, why)) {
        std::fprintf(stderr, "screencheck: %s\n", why.c_str());
        return 2;
    }
    Log::SetConsoleLevel(std::getenv("SCREENCHECK_LOG") ? LogLevel::Info : LogLevel::Error);

    // The work happens in a temporary directory of our own: no player's save is read or written.
    // Every save below is thrown away at the end, so none is flushed to the disk, and a memory-backed
    // directory is taken where the system has one: a walk boots the game hundreds of times, and on
    // a busy disk its small writes and deletes took most of the walk's time.
    RemoveAbandoned(WorkBase());
    const fs::path root = WorkBase() / ("screencheck-" + std::to_string(::getpid()));
    fs::create_directories(root);
    atomic_file::SetFlushToDisk(false);

    OffscreenContext offscreen;
    if (!shots.empty()) {
        fs::create_directories(shots);
        if (!offscreen.Open(Window::kWidth, Window::kHeight, why)) {
            std::fprintf(stderr, "screencheck: no offscreen OpenGL for --shots: %s\n", why.c_str());
            return 1;
        }
    }

    std::set<std::string> rules;
    if (screenRules) rules.insert(kScreenRules.begin(), kScreenRules.end());
    if (linkRules) rules.insert(kLinkRules.begin(), kLinkRules.end());
    int failures = 0;
    std::map<std::string, int> perRule;
    std::map<int, int> perIssue;
    std::set<std::string> lines;  // one line per finding, even when screens repeat it
    std::set<std::pair<std::string, bool>> covered;
    std::set<std::pair<std::string, bool>> met;  // the screens checked, per edition
    int screens = 0, boots = 0;
    std::map<std::string, int> pictures;
    for (bool chinese : editions) {
        const std::string edition = chinese ? "chinese" : "worldwide";
        FontMeasure measure;
        if (!measure.Open(chinese, why)) {
            std::fprintf(stderr, "screencheck: %s\n", why.c_str());
            return 1;
        }
        std::unique_ptr<Presenter> presenter;
        if (!shots.empty()) {
            presenter = std::make_unique<Presenter>();
            if (!presenter->Init(chinese, why)) {
                std::fprintf(stderr, "screencheck: cannot draw: %s\n", why.c_str());
                return 1;
            }
        }
        ScreenAudit audit(measure, chinese);

        auto report = [&](Violation v) {
            if (!rules.count(v.rule)) return;
            const std::string line = v.screen + " | " + v.edition + " | " + v.object + " | " + v.rule;
            if (!lines.insert(line).second) return;
            ++perRule[v.rule];
            if (KnownEntry* e = list.Excuse(v)) {
                ++perIssue[e->issue];
                if (verbose) std::printf("known #%d  %s  (%s)\n", e->issue, line.c_str(), v.detail.c_str());
                return;
            }
            ++failures;
            ++perIssue[0];
            std::printf("VIOLATION  %s  (%s)\n", line.c_str(), v.detail.c_str());
        };
        for (const SeedSave& save : chosen) {
            covered.insert({save.name, chinese});
            ScreenWalk::Options o;
            o.chinese = chinese;
            o.maxDepth = depth;
            o.workDir = (root / "walk").string();
            o.topCanvas = [&audit] { return audit.TopCanvas(); };
            ScreenWalk walk(save, o);
            LinkAudit linkAudit(save.name);
            const bool ok = walk.Run(
                [&](const std::string& screen) {
                    met.insert({screen, chinese});
                    if (linkRules) linkAudit.Check(report);
                    if (screenRules) audit.Check(screen, report);
                    if (presenter) {
                        presenter->Draw(offscreen.width(), offscreen.height(), nullptr);
                        if (!png::Write((fs::path(shots) / FileName(screen, edition, pictures)).string(),
                                        offscreen.ReadPixels().data(), offscreen.width(), offscreen.height()))
                            std::fprintf(stderr, "screencheck: cannot write a picture into %s\n", shots.c_str());
                    }
                    if (verbose) std::printf("screen %s (%s)\n", screen.c_str(), edition.c_str());
                },
                report);
            if (!ok) {
                std::printf("VIOLATION  %s | %s | home | unreachable  (the save's home screen was never reached)\n",
                            save.name.c_str(), edition.c_str());
                ++failures;
            }
            screens += walk.screens();
            boots += walk.boots();
        }
    }
    std::error_code ec;
    fs::remove_all(root, ec);

    // A listed entry of this run's rules that matched nothing is stale when the run walked a save
    // and edition it names (an entry for any save, "*/..." or "*", stands for a finding on every save)
    // and met a screen it names (a save walked for its run only never opens the shops). Links are
    // judged by the save alone.
    int stale = 0;
    for (const KnownEntry& e : list.entries()) {
        if (!rules.count(e.rule) || e.matched) continue;
        const std::string head = e.screen.substr(0, e.screen.find('/'));
        bool inScope = false;
        for (const auto& [save, cn] : covered)
            if (KnownList::Glob(head, save) && KnownList::Glob(e.edition, cn ? "chinese" : "worldwide")) inScope = true;
        if (inScope && kScreenRules.count(e.rule) && e.screen.find('/') != std::string::npos)
            inScope = std::any_of(met.begin(), met.end(), [&e](const auto& m) {
                return KnownList::Glob(e.screen, m.first) && KnownList::Glob(e.edition, m.second ? "chinese" : "worldwide");
            });
        if (!inScope) continue;
        ++stale;
        std::printf("STALE  %s:%d  %s | %s | %s | %s | %d  (no longer found: remove the line)\n", known.c_str(), e.line,
                    e.rule.c_str(), e.screen.c_str(), e.edition.c_str(), e.object.c_str(), e.issue);
    }

    std::printf("%d screens, %d boots; findings per rule:", screens, boots);
    for (const auto& [rule, n] : perRule) std::printf(" %s %d", rule.c_str(), n);
    std::printf("; per issue:");
    for (const auto& [issue, n] : perIssue) std::printf(" %s %d", issue ? ("#" + std::to_string(issue)).c_str() : "unlisted", n);
    std::printf("\n");
    return failures || stale ? 1 : 0;
}
