/*
 * Loads the known violations into entries and matches findings against them in file order,
 * counting matches so that unused entries can be told apart.
 */
#include "KnownList.h"

#include <fstream>
#include <sstream>

bool KnownList::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> bad;
    for (const KnownViolation& v : ParseKnownViolations(text.str(), &bad))
        entries_.push_back({v.rule, v.screen, v.edition, v.object, v.number(), v.line, 0});
    // Well-formed lines are kept even when another is malformed; the first complaint alone is
    // passed on.
    if (!bad.empty()) {
        error = path + " " + bad.front();
        return false;
    }
    return true;
}

KnownEntry* KnownList::Excuse(const Violation& v) {
    for (KnownEntry& e : entries_) {
        // The rule must be equal, while the other fields may be patterns.
        if (e.rule != v.rule || !Glob(e.screen, v.screen) || !Glob(e.edition, v.edition) || !Glob(e.object, v.object))
            continue;
        ++e.matched;
        return &e;
    }
    return nullptr;
}
