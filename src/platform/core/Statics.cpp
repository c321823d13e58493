#include "platform/core/Statics.h"

#include <algorithm>
#include <vector>

namespace {
struct Entry {
    int token;
    std::function<void()> reset;
};
struct Registry {
    std::vector<Entry> entries;
    int next = 0;
    bool alive = true;
    ~Registry() { alive = false; }
};
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

int Statics::Register(std::function<void()> reset) {
    Registry& r = R();
    r.entries.push_back({++r.next, std::move(reset)});
    return r.next;
}

void Statics::Unregister(int token) {
    Registry& r = R();
    if (!r.alive) return;  // static destruction order at exit
    std::erase_if(r.entries, [token](const Entry& e) { return e.token == token; });
}

void Statics::ResetAll() {
    // A reset may register or unregister others; only those registered at the start and still
    // registered when their turn comes run. Tokens grow, so the list stays sorted by token.
    Registry& r = R();
    std::vector<int> tokens;
    tokens.reserve(r.entries.size());
    for (const Entry& e : r.entries) tokens.push_back(e.token);
    for (int t : tokens) {
        auto it = std::lower_bound(r.entries.begin(), r.entries.end(), t,
                                   [](const Entry& e, int token) { return e.token < token; });
        if (it == r.entries.end() || it->token != t) continue;
        std::function<void()> reset = it->reset;
        reset();
    }
}
