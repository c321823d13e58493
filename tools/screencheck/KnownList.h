#pragma once
// The known-violations list as the screen audit uses it: a finding is excused by a matching entry;
// an entry of the check's own rules that matched nothing is stale and must be removed. The file is
// read by the harness's parser (tests/harness/KnownViolations.h), the one the tests use.
#include <string>
#include <vector>

#include "harness/KnownViolations.h"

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

    static bool Glob(const std::string& pattern, const std::string& text) { return GlobMatch(pattern, text); }

private:
    std::vector<KnownEntry> entries_;
};
