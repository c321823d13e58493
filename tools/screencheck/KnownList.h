#pragma once
// The list of known violations (tests/known_violations.txt): faults a check finds today that an
// open issue mends. A check's finding is excused by a matching entry; an entry of the check's own
// rules that matched nothing is stale and must be removed.
#include <string>
#include <vector>

struct Violation {
    std::string rule, screen, edition, object, detail;
};

struct KnownEntry {
    std::string rule, screen, edition, object;
    int issue = 0;
    int line = 0;
    int matched = 0;
};

class KnownList {
public:
    // False (with the reason) when the file cannot be read or a line is malformed.
    bool Load(const std::string& path, std::string& error);
    // The entry excusing v (counted as matched), or nullptr.
    KnownEntry* Excuse(const Violation& v);
    const std::vector<KnownEntry>& entries() const { return entries_; }

    // '*' matches any run of characters; everything else matches itself.
    static bool Glob(const std::string& pattern, const std::string& text);

private:
    std::vector<KnownEntry> entries_;
};
