// levelcheck: builds levels headless with the real generator and character and searches the swipes
// that finish them. Prints one line per level: whether it can be finished, whether a perfect end is
// reachable, and the shortest winning sequence. Exits 1 when some level cannot be finished.
//   levelcheck [--type normal|hard|bonus|animal] [--levels A-B] [--ta A-B] [--assets DIR] [--states N]
//              [--seconds N] [--search progress|bfs] [--perfect yes|no] [--bridges rows|curved] [--play SEQ]
//              [--pattern FILE]... [--min-line-holes N] [--rebuild yes|no] [--stairs on|off]
//              [--upgrades SPEED,AGILITY] [--best-states N] [--min-perfect PERCENT] [--min-coins LEVELS:COINS]
// --search bfs finds shortest sequences and searches for a perfect end; progress (the default) is
// faster and stops at the first win, or with --perfect yes goes on for a perfect end. --pattern
// checks one pattern file alone after the start piece. --play plays one sequence (letters N S W E)
// and prints each stop ('-' waits half a second). On levels with moving or firing pieces the search
// also waits; a level that only its hazards keep from being finished names the hazard that hit.
// "perfect: ?" means the state limit stopped the search first; "not settled"
// that a limit (--states, default 400; --seconds a level, default 60) stopped it before a win. A
// pattern file that is missing, unreadable or refused by the pattern checker stops the run. --bridges
// curved lays the bridges as curved rides whatever the content's default; an unfinished level
// then names the first bridge its furthest state had not paid in full. Under each finished level a
// line tells where its shortest play ends on the final line: the holes it filled, the room it stops
// in (of the line's multiplier rooms; "last" for the chest or cage), the multiplier paid and the
// coins the victory pays; with --min-line-holes a level whose shortest play fills fewer holes there
// fails the run. With --best-states N a second line tells the best end a player who sweeps the
// level before going on reaches (a search of N states a level that takes the most pucks first): the
// same figures, "perfect" when it ends on the perfect tile, and the sequence. --min-perfect
// fails the run when fewer of its levels than that share have a perfect end found; --min-coins
// 10:700 when the best ends of its first 10 levels pay fewer than 700 coins together. The search
// keeps each level it built and puts it back for every move it tries (the checker's heap is saved
// and restored whole); --rebuild yes builds and plays the level again instead, with the same results.
// --stairs on|off lets the final line open with stairs or not, whatever the content's default.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "content/LevelContent.h"
#include "content/LevelSearch.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/core/WholeNumber.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/resources/Resources.h"
#include "platform/system/Settings.h"
#include "platform/system/SnapshotHeap.h"
#include "runner/PatternFile.h"
#include "runner/Player.h"

namespace {

constexpr uint64_t kMaxLevel = 100000;

// "A-B" or "A", levels from 1 to kMaxLevel.
bool Range(const char* s, int& a, int& b) {
    const std::string t = s;
    const size_t dash = t.find('-');
    uint64_t x = 0, y = 0;
    if (!text::ParseWhole(std::string_view(t).substr(0, dash), 1, kMaxLevel, x)) return false;
    y = x;
    if (dash != std::string::npos && !text::ParseWhole(std::string_view(t).substr(dash + 1), x, kMaxLevel, y)) return false;
    a = static_cast<int>(x);
    b = static_cast<int>(y);
    return true;
}

// A pattern to check alone must read and pass the pattern checker: a file the game would refuse
// proves nothing, and would build a level without it.
bool PatternReads(const std::string& path) {
    std::error_code ec;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    if (!std::filesystem::is_regular_file(path, ec) || !in || !(text << in.rdbuf())) {
        std::fprintf(stderr, "levelcheck: %s: cannot read the pattern file\n", path.c_str());
        return false;
    }
    const PatternParse p = PatternFile::Parse(text.str(), path, std::filesystem::path(path).stem().string());
    for (const std::string& e : p.errors) std::fprintf(stderr, "levelcheck: %s\n", e.c_str());
    if (!p.ok) std::fprintf(stderr, "levelcheck: %s: the pattern is refused\n", path.c_str());
    return p.ok;
}

// Statics first made after a snapshot of the level was taken are made again after it is put back,
// and would be destroyed twice at exit: a run that kept levels ends without static destructors.
int Finish(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    if (snapshot_heap::Active()) std::_Exit(status);
    return status;
}

// "holes 17/67 room 4/13 x1.3 coins 10" for an end on the final line: holes filled of the line's.
// A time-attack victory pays its own coins, not the line's: none are told for it.
std::string LineText(const LevelSim::FinalLine& f, bool coins = true) {
    return text::Concat("holes ", f.holesFilled, "/", f.holes, " room ", f.roomReached < 0 ? std::string("last") : std::to_string(f.roomReached),
                        "/", f.rooms, " x", text::FixedText(f.multiplier, 1), coins ? text::Concat(" coins ", f.Coins()) : std::string());
}

// The ends of a set of levels, summed up: by room, by multiplier, and the spread of holes and coins.
struct Ends {
    std::map<int, int> rooms;
    std::map<int, int> tenths;  // multipliers, in tenths
    std::vector<int> holes, coins;
    int perfect = 0, onStairs = 0;
    void Add(const LevelSim::FinalLine& f, bool isPerfect, bool paidByLine = true) {
        ++rooms[f.roomReached];
        ++tenths[static_cast<int>(std::lround(f.multiplier * 10))];
        holes.push_back(f.holesFilled);
        if (paidByLine) coins.push_back(f.Coins());
        perfect += isPerfect;
        onStairs += f.roomReached == 0 && f.multiplier > 0;
    }
    static std::string Spread(std::vector<int> v) {
        std::sort(v.begin(), v.end());
        int sum = 0;
        for (int x : v) sum += x;
        return text::Concat("min ", v.front(), ", median ", v[v.size() / 2], ", max ", v.back(), ", total ", sum);
    }
    void Print(const char* what) const {
        if (holes.empty()) return;
        std::string by, at;
        for (auto [room, n] : rooms) by += text::Concat(" ", room < 0 ? std::string("last") : std::to_string(room), ":", n);
        for (auto [m, n] : tenths) at += text::Concat(" x", text::FixedText(static_cast<float>(m) / 10, 1), ":", n);
        std::printf("%s, levels by the room they end in:%s\n", what, by.c_str());
        std::printf("%s, levels by the multiplier paid:%s\n", what, at.c_str());
        std::printf("%s, holes filled on the final line: %s; %d end on the stairs\n", what, Spread(holes).c_str(), onStairs);
        if (!coins.empty()) std::printf("%s, coins paid: %s", what, Spread(coins).c_str());
        std::printf("%s%d perfect ends\n", coins.empty() ? (std::string(what) + ", ").c_str() : "; ", perfect);
    }
};

int Usage() {
    std::fprintf(stderr,
                 "usage: levelcheck [--type normal|hard|bonus|animal] [--levels A-B] [--ta A-B] [--assets DIR] "
                 "[--states N] [--seconds N] [--search progress|bfs] [--perfect yes|no] [--bridges rows|curved] [--play SEQ] "
                 "[--pattern FILE]... [--min-line-holes N] [--rebuild yes|no] [--stairs on|off] [--upgrades SPEED,AGILITY] "
                 "[--best-states N] [--min-perfect PERCENT] [--min-coins LEVELS:COINS]\n");
    return 2;
}

// --play: plays one sequence on each level and prints the state after each swipe.
int Replay(const std::vector<LevelSpec>& specs, const std::vector<Direction>& swipes) {
    LevelSim sim;
    int failed = 0;
    for (const LevelSpec& s : specs) {
        if (!sim.Build(s)) {
            std::printf("%s %d: not built\n", LevelSim::KindName(s.kind), s.number);
            ++failed;
            continue;
        }
        std::printf("%s %d: %s\n  start %s\n", LevelSim::KindName(s.kind), s.number, sim.Describe().c_str(),
                    sim.Where().c_str());
        LevelSim::Outcome o = LevelSim::Outcome::Still;
        for (Direction d : swipes) {
            o = sim.Swipe(d);
            std::printf("  %c -> %s %s\n", LevelSearch::Text({d})[0], sim.Where().c_str(),
                        o == LevelSim::Outcome::Won ? (sim.perfect() ? "WON perfect" : "WON")
                        : o == LevelSim::Outcome::Lost ? "LOST" : "");
            if (o != LevelSim::Outcome::Still) break;
        }
        if (o != LevelSim::Outcome::Won) ++failed;
        if (const char* box = std::getenv("LEVELCHECK_DUMP")) {
            float x0, x1, z0, z1;
            if (std::sscanf(box, "%f,%f,%f,%f", &x0, &x1, &z0, &z1) == 4)
                for (BoxCollider* c : World::Get().FindObjectsOfType<BoxCollider>()) {
                    const glm::vec3 p = c->transform().position();
                    if (p.x >= x0 && p.x <= x1 && p.z >= z0 && p.z <= z1)
                        std::printf("    %s tag %s layer %d at (%g, %g, %g) parent %s\n", c->gameObject()->name.c_str(),
                                    c->gameObject()->tag.c_str(), c->gameObject()->layer, p.x, p.y, p.z,
                                    c->transform().parent() ? c->transform().parent()->gameObject()->name.c_str() : "-");
                }
        }
    }
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    LevelKind kind = LevelKind::Normal;
    int la = 0, lb = -1, ta = 0, tb = -1;
    LevelSearch search;
    std::vector<Direction> play;
    std::vector<std::string> patterns;
    bool replay = false;
    int minLineHoles = 0;  // a floor: the holes every shortest play fills on the final line
    float speedUpgrade = 1, agilityUpgrade = 1;
    int bestStates = 0;  // states of the search for each level's best end (0: none)
    int minPerfect = 0;    // a floor: the share of levels, in percent, with a perfect end found
    int coinLevels = 0, minCoins = 0;  // a floor: the coins the best ends of the first levels pay
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!v) return Usage();
        ++i;
        if (a == "--type") {
            const std::string t = v;
            if (t == "normal") kind = LevelKind::Normal;
            else if (t == "hard") kind = LevelKind::Hard;
            else if (t == "bonus") kind = LevelKind::Bonus;
            else if (t == "animal") kind = LevelKind::Animal;
            else return Usage();
        } else if (a == "--levels") {
            if (!Range(v, la, lb)) return Usage();
        } else if (a == "--ta") {
            if (!Range(v, ta, tb)) return Usage();
        } else if (a == "--assets") {
            Resources::SetRoot(v);
        } else if (a == "--play") {
            if (!LevelSearch::Parse(v, play)) return Usage();
            replay = true;
        } else if (a == "--pattern") {
            patterns.push_back(v);
        } else if (a == "--search") {
            const std::string t = v;
            if (t == "bfs") search.order = LevelSearch::Order::BreadthFirst;
            else if (t == "progress") search.order = LevelSearch::Order::Progress;
            else return Usage();
        } else if (a == "--bridges") {
            const std::string t = v;
            if (t != "rows" && t != "curved") return Usage();
            content::SetCurvedBridges(t == "curved");
        } else if (a == "--stairs") {
            const std::string t = v;
            if (t != "on" && t != "off") return Usage();
            content::SetStairsInEnd(t == "on");
        } else if (a == "--min-line-holes") {
            std::string error;
            uint64_t n = 0;
            if (!text::OptionNumber(a.c_str(), v, 0, 1000, n, error)) {
                std::fprintf(stderr, "levelcheck: %s\n", error.c_str());
                return 2;
            }
            minLineHoles = static_cast<int>(n);
        } else if (a == "--upgrades") {
            // The coin upgrades' factors on the character's slide and bridge speeds (1,1: none).
            if (std::sscanf(v, "%f,%f", &speedUpgrade, &agilityUpgrade) != 2 || !(speedUpgrade >= 1) ||
                !(agilityUpgrade >= 1) || speedUpgrade > Player::kMostUpgradeFactor ||
                agilityUpgrade > Player::kMostUpgradeFactor)
                return Usage();
        } else if (a == "--best-states" || a == "--min-perfect") {
            std::string error;
            uint64_t n = 0;
            if (!text::OptionNumber(a.c_str(), v, 0, a == "--best-states" ? 10'000'000 : 100, n, error)) {
                std::fprintf(stderr, "levelcheck: %s\n", error.c_str());
                return 2;
            }
            (a == "--best-states" ? bestStates : minPerfect) = static_cast<int>(n);
        } else if (a == "--min-coins") {
            const std::string t = v;
            const size_t colon = t.find(':');
            uint64_t l = 0, c = 0;
            if (colon == std::string::npos || !text::ParseWhole(std::string_view(t).substr(0, colon), 1, kMaxLevel, l) ||
                !text::ParseWhole(std::string_view(t).substr(colon + 1), 0, 1'000'000'000, c))
                return Usage();
            coinLevels = static_cast<int>(l);
            minCoins = static_cast<int>(c);
        } else if (a == "--rebuild") {
            const std::string t = v;
            if (t != "yes" && t != "no") return Usage();
            search.keepLevels = t == "no";
        } else if (a == "--perfect") {
            search.seekPerfect = std::string(v) == "yes";
        } else if (a == "--states" || a == "--seconds") {
            std::string error;
            uint64_t n = 0;
            if (!text::OptionNumber(a.c_str(), v, 1, a == "--states" ? 10'000'000 : 86'400, n, error)) {
                std::fprintf(stderr, "levelcheck: %s\n", error.c_str());
                return 2;
            }
            if (a == "--states") search.maxStates = static_cast<int>(n);
            else search.maxSeconds = static_cast<double>(n);
        } else {
            return Usage();
        }
    }
    if (lb < 0 && tb < 0 && patterns.empty()) {
        la = 1;
        lb = 100;
    }
    Log::SetConsoleLevel(std::getenv("LEVELCHECK_LOG") ? LogLevel::Info : LogLevel::Error);
    Settings::InitInMemory();

    std::vector<LevelSpec> specs;
    for (int n = la; n <= lb && lb > 0; ++n) {
        // Hard levels are the numbers the builder makes hard: 10, 15, 20...
        if (kind == LevelKind::Hard && !(n >= 6 && n % 5 == 0)) continue;
        if (kind == LevelKind::Animal && n % 2 != 0) continue;
        specs.push_back({kind, n, {}});
    }
    for (int n = ta; n <= tb && tb > 0; ++n) specs.push_back({LevelKind::TimeAttack, n, {}});
    for (const std::string& p : patterns) {
        if (!PatternReads(p)) return 1;
        specs.push_back({LevelKind::Normal, 1, {p}});
    }

    for (LevelSpec& s : specs) {
        s.speedUpgrade = speedUpgrade;
        s.agilityUpgrade = agilityUpgrade;
    }

    if (replay) return Finish(Replay(specs, play));

    int failed = 0, belowFloor = 0;
    Ends shortestEnds, bestEnds;
    int bestLevels = 0, earlyCoins = 0, earlyLevels = 0;
    LevelSearch best;
    best.order = LevelSearch::Order::Gather;
    best.maxStates = bestStates;
    best.maxSeconds = search.maxSeconds;
    best.keepLevels = search.keepLevels;
    const auto start = std::chrono::steady_clock::now();
    for (const LevelSpec& s : specs) {
        const auto t0 = std::chrono::steady_clock::now();
        const LevelCheck r = search.Check(s);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (!r.finishable) ++failed;
        // Where the shortest play ends on the final line, played again from a fresh build.
        std::string line;
        if (r.finishable && s.kind != LevelKind::Bonus) {
            LevelSim sim;
            const bool won = sim.Build(s) && sim.Play(r.shortest) == LevelSim::Outcome::Won;
            const LevelSim::FinalLine f = won ? sim.Line() : LevelSim::FinalLine{};
            const bool paidByLine = s.kind != LevelKind::TimeAttack;
            shortestEnds.Add(f, won && sim.perfect(), paidByLine);
            line = "  line: " + LineText(f, paidByLine);
            if (f.holesFilled < minLineHoles) {
                ++belowFloor;
                line += text::Concat(" BELOW FLOOR (", minLineHoles, " holes)");
            }
        }
        // The best end of a player who sweeps the level first (time-attack levels are paid by their
        // timer, bonus levels in coins picked up: neither has the line's rooms).
        std::string bestLine;
        if (r.finishable && bestStates > 0 && s.kind != LevelKind::Bonus && s.kind != LevelKind::TimeAttack) {
            const auto b0 = std::chrono::steady_clock::now();
            LevelCheck b = best.Check(s);
            const double bestMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - b0).count();
            // The shortest play is a play too: the best end is never worse than it.
            const auto rank = [](const LevelCheck& c) { return std::tuple(c.bestPerfect, c.best.Coins(), c.best.holesFilled); };
            if (!b.bestFound || (r.bestFound && rank(r) > rank(b))) b = r;
            if (b.bestFound) {
                ++bestLevels;
                bestEnds.Add(b.best, b.bestPerfect);
                if (earlyLevels < coinLevels) {
                    ++earlyLevels;
                    earlyCoins += b.best.Coins();
                }
                bestLine = text::Concat("  best: ", LineText(b.best), b.bestPerfect ? " perfect" : "", ", ", b.states,
                                        " states, ", std::lround(bestMs), " ms, by ", LevelSearch::Text(b.bestPath));
            }
        }
        const std::string time = r.timer > 0 ? text::Concat(" time:", std::lround(r.seconds * 10) / 10.0f, "/", r.timer, "s") : "";
        std::printf("%-10s %3d  %-10s perfect:%-3s states:%-4d plays:%-5d %6.0f ms%s  %s%s%s  [%s]\n",
                    LevelSim::KindName(s.kind), s.number,
                    r.finishable ? "finishable" : (r.exhausted ? "UNFINISHED" : "not settled"),
                    r.perfect ? "yes" : (r.exhausted ? "no" : "?"), r.states, r.plays, ms, time.c_str(),
                    r.finishable ? LevelSearch::Text(r.shortest).c_str()
                                 : ("furthest z " + std::to_string(static_cast<int>(r.furthestZ)) + " by " + LevelSearch::Text(r.furthest) +
                                    (r.unpaidBridge.empty() ? "" : ", bridge " + r.unpaidBridge) +
                                    (r.hazard.empty() ? ""
                                     // Cut short by a limit, a win with the hazards may yet exist.
                                     : (r.exhausted ? ", unwinnable by " : ", won only with hazards stopped: ") + r.hazard))
                                       .c_str(),
                    r.perfect && r.perfectPath != r.shortest ? " perfect " : "",
                    r.perfect && r.perfectPath != r.shortest ? LevelSearch::Text(r.perfectPath).c_str() : "",
                    r.level.c_str());
        if (!line.empty()) std::printf("%s\n", line.c_str());
        if (!bestLine.empty()) std::printf("%s\n", bestLine.c_str());
        std::fflush(stdout);
    }
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu levels, %d not finishable, %.1f s\n", specs.size(), failed, total);
    shortestEnds.Print("shortest plays");
    bestEnds.Print("best ends");
    if (belowFloor) std::printf("%d levels end below the floor of %d holes on the final line\n", belowFloor, minLineHoles);
    // A floor of perfect ends: levels whose best end was not searched count as without one.
    if (minPerfect > 0 && bestEnds.perfect * 100 < minPerfect * static_cast<int>(specs.size())) {
        ++belowFloor;
        std::printf("%d of %zu levels have a perfect end found, below the floor of %d%%\n", bestEnds.perfect, specs.size(), minPerfect);
    }
    if (coinLevels > 0) {
        std::printf("the best ends of the first %d levels pay %d coins together\n", earlyLevels, earlyCoins);
        if (earlyLevels < coinLevels || earlyCoins < minCoins) {
            ++belowFloor;
            std::printf("below the floor of %d coins in the first %d levels\n", minCoins, coinLevels);
        }
    }
    return Finish(failed || belowFloor ? 1 : 0);
}
