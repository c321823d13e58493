#include "KnownList.h"

#include <fstream>

namespace {

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t bar = s.find(" | ", from);
        out.push_back(Trim(s.substr(from, bar == std::string::npos ? std::string::npos : bar - from)));
        if (bar == std::string::npos) return out;
        from = bar + 3;
    }
}

}  // namespace

bool KnownList::Glob(const std::string& p, const std::string& t) {
    // Iterative match with backtracking to the last star.
    size_t pi = 0, ti = 0, star = std::string::npos, mark = 0;
    while (ti < t.size()) {
        if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = ti;
        } else if (pi < p.size() && p[pi] == t[ti]) {
            ++pi;
            ++ti;
        } else if (star != std::string::npos) {
            pi = star + 1;
            ti = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

bool KnownList::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        std::string s = Trim(line);
        if (s.empty() || s[0] == '#') continue;
        // "#17" is the issue field; a comment starts at a second '#'.
        if (const size_t hash = s.find('#'); hash != std::string::npos) {
            const size_t second = s.find('#', hash + 1);
            if (second != std::string::npos) s = Trim(s.substr(0, second));
        }
        const std::vector<std::string> f = Split(s);
        if (f.size() != 5 || f[0].empty() || f[1].empty() || f[2].empty() || f[3].empty()) {
            error = path + ":" + std::to_string(n) + ": expected <rule> | <screen> | <edition> | <object> | <issue>";
            return false;
        }
        KnownEntry e{f[0], f[1], f[2], f[3], 0, n, 0};
        const std::string issue = f[4][0] == '#' ? f[4].substr(1) : f[4];
        if (issue.empty() || issue.size() > 4 || issue.find_first_not_of("0123456789") != std::string::npos) {
            error = path + ":" + std::to_string(n) + ": the issue must be a number, not \"" + f[4] + "\"";
            return false;
        }
        e.issue = std::stoi(issue);
        entries_.push_back(std::move(e));
    }
    return true;
}

KnownEntry* KnownList::Excuse(const Violation& v) {
    for (KnownEntry& e : entries_) {
        if (e.rule != v.rule || !Glob(e.screen, v.screen) || !Glob(e.edition, v.edition) || !Glob(e.object, v.object))
            continue;
        ++e.matched;
        return &e;
    }
    return nullptr;
}
