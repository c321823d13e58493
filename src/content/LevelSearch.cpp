#include "content/LevelSearch.h"

#include <algorithm>
#include <chrono>
#include <queue>
#include <span>
#include <tuple>
#include <unordered_set>

#include "platform/system/SnapshotHeap.h"

namespace {
constexpr Direction kSwipes[] = {Direction::North, Direction::East, Direction::West, Direction::South};
// A level that moves with time also waits.
constexpr Direction kMovesTimed[] = {Direction::North, Direction::East, Direction::West, Direction::South, Direction::Zero};
}

LevelCheck LevelSearch::Check(const LevelSpec& spec) {
    LevelCheck r = Search(spec);
    // Not finished: when it is with the hazards stopped, the hazards are what stands in the way.
    if (r.built && !r.finishable && !spec.hazardsOff && sim_.hasHazards()) {
        LevelSpec calm = spec;
        calm.hazardsOff = true;
        if (Search(calm).finishable) r.hazard = r.furthestHits.empty() ? "hazards" : r.furthestHits.front();
    }
    return r;
}

LevelCheck LevelSearch::Search(const LevelSpec& spec) {
    // What the search keeps across the level's put-backs lives outside the heap they roll back.
    snapshot_heap::HostScope host;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                                  std::chrono::duration<double>(maxSeconds));
    LevelCheck r;
    r.built = sim_.Build(spec);
    r.level = sim_.Describe();
    if (!r.built) return r;
    r.timer = sim_.timer();
    std::unordered_set<std::string> seen{sim_.Key()};
    // Progress order: past more paid bridges first; before a bridge, more pucks toward its price
    // (so pucks are gathered before the ride that needs them); then furthest along +Z, the shorter
    // sequence and the older one.
    struct Node {
        int paid, budget, gathered;
        float z;
        size_t order;
        std::vector<Direction> path;
    };
    const auto later = [this](const Node& a, const Node& b) {
        if (order == Order::Gather && a.gathered != b.gathered) return a.gathered < b.gathered;
        if (order == Order::Gather && a.z != b.z) return a.z < b.z;
        if (order == Order::Progress && a.paid != b.paid) return a.paid < b.paid;
        if (order == Order::Progress && a.budget != b.budget) return a.budget < b.budget;
        if (order == Order::Progress && a.z != b.z) return a.z < b.z;
        if (a.path.size() != b.path.size()) return a.path.size() > b.path.size();
        return a.order > b.order;
    };
    std::priority_queue<Node, std::vector<Node>, decltype(later)> open(later);
    size_t made = 0;
    int wins = 0;
    open.push({sim_.bridgesPaid(), sim_.bridgeBudget(), sim_.gathered(), sim_.progress(), made++, {}});
    // The swipes the sim's level has taken since it was built, while the character is still. A
    // sequence that goes on from them plays on from there instead of building the level again:
    // the level is the same either way, frame for frame.
    std::vector<Direction> held;
    bool holding = true;
    // Where the heap can be kept, the level as built and as the last sequences left it before their
    // next moves were tried are kept too, and put back: for each move, and for a later sequence that
    // goes on from one of them (played on from there, not from the build). The same level, byte for
    // byte, without building and playing it again.
    const bool keep = keepLevels && LevelSim::CanKeep();
    struct Kept {
        std::vector<Direction> path;
        snapshot_heap::Snapshot snap;
        size_t used = 0;
    };
    size_t clock = 0;
    Kept* node = nullptr;
    snapshot_heap::Snapshot built;
    if (keep) sim_.Keep(built);
    const size_t slots = keep ? std::clamp<size_t>(kKeptBytes / std::max<size_t>(built.bytes(), 1), 1, kKept) : 0;
    std::vector<Kept> kept(slots);
    while (!open.empty()) {
        if (std::chrono::steady_clock::now() > deadline) {
            r.outOfTime = true;
            r.states = static_cast<int>(seen.size());
            return r;
        }
        const std::vector<Direction> path = open.top().path;
        open.pop();
        const bool timed = sim_.timed();
        bool atNode = false;  // the sim stands where `path` leaves it, and `node` holds that
        if (keep) {
            if (!(holding && held == path)) {
                // On from the longest kept sequence this one goes on from, else from the build.
                const Kept* from = nullptr;
                for (const Kept& k : kept)
                    if (k.snap.taken() && k.path.size() <= path.size() && (!from || k.path.size() > from->path.size()) &&
                        std::equal(k.path.begin(), k.path.end(), path.begin()))
                        from = &k;
                sim_.PutBack(from ? from->snap : built);
                const std::vector<Direction> rest(path.begin() + static_cast<std::ptrdiff_t>(from ? from->path.size() : 0),
                                                  path.end());
                holding = sim_.Play(rest) == LevelSim::Outcome::Still;
                held = path;
            }
            if (holding) {
                // Kept where this sequence already is, else in place of the one used least lately.
                Kept* slot = &*std::min_element(kept.begin(), kept.end(),
                                                [](const Kept& a, const Kept& b) { return a.used < b.used; });
                for (Kept& k : kept)
                    if (k.snap.taken() && k.path == path) slot = &k;
                if (!(slot->snap.taken() && slot->path == path)) {
                    sim_.Keep(slot->snap);
                    slot->path = path;
                }
                slot->used = ++clock;
                node = slot;
                atNode = true;
            }
        }
        for (Direction d : timed ? std::span<const Direction>(kMovesTimed) : std::span<const Direction>(kSwipes)) {
            if (keep) {
                if (!atNode) continue;  // the sequence does not leave the character still
                if (held != path) sim_.PutBack(node->snap);
                held = path;
                holding = true;
            } else {
                if (!holding || held.size() > path.size() || !std::equal(held.begin(), held.end(), path.begin())) {
                    sim_.Build(spec);
                    held.clear();
                }
                const std::vector<Direction> rest(path.begin() + static_cast<std::ptrdiff_t>(held.size()), path.end());
                held = path;
                holding = sim_.Play(rest) == LevelSim::Outcome::Still;
                if (!holding) continue;
            }
            if (d == Direction::Zero && !sim_.WaitMatters()) continue;
            ++r.plays;
            std::vector<Direction> next = path;
            next.push_back(d);
            const LevelSim::Outcome o = sim_.Swipe(d);
            held.push_back(d);
            holding = o == LevelSim::Outcome::Still;
            if (o == LevelSim::Outcome::Won && r.timer > 0 && sim_.playSeconds() > r.timer) continue;
            if (o == LevelSim::Outcome::Won) {
                if (!r.finishable) {
                    r.seconds = sim_.playSeconds();
                    r.finishable = true;
                    r.shortest = next;
                }
                const LevelSim::FinalLine f = sim_.Line();
                const auto rank = [](const LevelSim::FinalLine& l, bool perfect) {
                    return std::tuple(perfect, l.Coins(), l.holesFilled);
                };
                if (!r.bestFound || rank(f, sim_.perfect()) > rank(r.best, r.bestPerfect)) {
                    r.bestFound = true;
                    r.best = f;
                    r.bestPerfect = sim_.perfect();
                    r.bestPath = next;
                }
                if (sim_.perfect() && !r.perfect) {
                    r.perfect = true;
                    r.perfectPath = next;
                }
                // The gather search goes on past a perfect end, for one that pays more.
                if (order == Order::Gather ? maxWins > 0 && ++wins >= maxWins
                                           : sim_.perfect() || (order == Order::Progress && !seekPerfect)) {
                    r.states = static_cast<int>(seen.size());
                    return r;
                }
                continue;
            }
            if (o == LevelSim::Outcome::Lost) {
                if (r.lost.empty()) r.lost = next;
                continue;
            }
            if (!seen.insert(sim_.Key()).second) continue;
            if (sim_.progress() > r.furthestZ) {
                r.furthestZ = sim_.progress();
                r.furthest = next;
                r.unpaidBridge = sim_.UnpaidBridge();
                r.furthestHits = sim_.hits();
            }
            if (static_cast<int>(seen.size()) > maxStates) {
                r.states = static_cast<int>(seen.size());
                return r;
            }
            open.push({sim_.bridgesPaid(), sim_.bridgeBudget(), sim_.gathered(), sim_.progress(), made++, std::move(next)});
        }
    }
    r.exhausted = true;
    r.states = static_cast<int>(seen.size());
    return r;
}

std::string LevelSearch::Text(const std::vector<Direction>& swipes) {
    std::string s;
    for (Direction d : swipes) s.push_back("NSWE-"[static_cast<int>(d)]);
    return s;
}

bool LevelSearch::Parse(const std::string& text, std::vector<Direction>& out) {
    out.clear();
    for (char c : text) {
        switch (c) {
            case 'N': out.push_back(Direction::North); break;
            case 'S': out.push_back(Direction::South); break;
            case 'W': out.push_back(Direction::West); break;
            case 'E': out.push_back(Direction::East); break;
            case '-': out.push_back(Direction::Zero); break;
            default: return false;
        }
    }
    return true;
}
