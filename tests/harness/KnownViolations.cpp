/*
 * Parses a text list of accepted faults and looks entries up by rule and object. The text is cut
 * into lines, then into five fields split at '|', and a line that breaks the format is reported to
 * the caller and skipped. FindKnownViolation works on the source tree's list, which is read once
 * and then kept for the whole run, and matches objects through GlobMatch.
 */
#include "harness/KnownViolations.h"

#include <fstream>
#include <sstream>

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

const std::vector<KnownViolation>& SourceList() {
    // No `bad` list is passed, so malformed lines drop out silently here. A file that can't be
    // opened gives an empty list, and then no fault counts as known.
    static const std::vector<KnownViolation> list = [] {
        std::ifstream in(SLIDESTACK_SOURCE_DIR "/tests/known_violations.txt");
        std::stringstream text;
        text << in.rdbuf();
        return ParseKnownViolations(text.str());
    }();
    return list;
}

}  // namespace

// Relies on the parser's check of '#' followed by one to four digits, which keeps stoi from
// throwing. An entry built by hand must keep the same form.
int KnownViolation::number() const { return std::stoi(issue.substr(1)); }

std::string KnownViolation::text() const {
    return rule + " " + object + " (" + issue + ", known_violations.txt line " + std::to_string(line) + ")";
}

std::vector<KnownViolation> ParseKnownViolations(std::string_view text, std::vector<std::string>* bad) {
    std::vector<KnownViolation> out;
    int lineNo = 0;
    while (!text.empty()) {
        // Blank and comment lines are counted too, so the number matches what an editor shows.
        ++lineNo;
        const size_t nl = text.find('\n');
        std::string_view line = Trim(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        if (line.empty() || line.front() == '#') continue;
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) {
            // "#17" is the issue field; a comment starts at a second '#'.
            const size_t second = line.find('#', hash + 1);
            if (second != std::string_view::npos) line = Trim(line.substr(0, second));
        }
        std::vector<std::string> fields;
        for (size_t from = 0;;) {
            const size_t bar = line.find('|', from);
            // At the last field there is no further bar, and a count of npos takes the rest of the
            // line.
            fields.emplace_back(Trim(line.substr(from, bar == std::string_view::npos ? bar : bar - from)));
            if (bar == std::string_view::npos) break;
            from = bar + 1;
        }
        const std::string& issue = fields.size() == 5 ? fields[4] : std::string();
        // The length of 2 to 5 includes the '#', so "#7" and "#1234" pass while "#" and "#12345"
        // don't.
        if (fields.size() != 5 || fields[0].empty() || fields[1].empty() || fields[2].empty() || fields[3].empty() ||
            issue.size() < 2 || issue.size() > 5 || issue.front() != '#' ||
            issue.find_first_not_of("0123456789", 1) != std::string::npos) {
            if (bad) bad->push_back("line " + std::to_string(lineNo) + ": not <rule> | <screen> | <edition> | <object> | #<issue>");
            continue;
        }
        out.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], lineNo});
    }
    return out;
}

std::optional<KnownViolation> FindKnownViolation(std::string_view rule, std::string_view object) {
    // The first match in file order wins, so a narrow object pattern must stand above a wider one
    // for the same rule.
    for (const KnownViolation& v : SourceList())
        if (v.rule == rule && GlobMatch(v.object, object)) return v;
    return std::nullopt;
}

bool GlobMatch(std::string_view p, std::string_view t) {
    // Iterative match with one backtrack point, enough for '*' alone.
    size_t pi = 0, ti = 0, star = std::string_view::npos, mark = 0;
    while (ti < t.size()) {
        if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = ti;
        } else if (pi < p.size() && p[pi] == t[ti]) {
            ++pi;
            ++ti;
        } else if (star != std::string_view::npos) {
            // Lets the last '*' swallow one more character and tries again after it. For "a*c" on
            // "abcc", the star first takes nothing, then "b", which matches the first 'c' but
            // leaves text over, then "bc", which matches to the end. Earlier stars need no second
            // try, because a later star can take up whatever they leave.
            pi = star + 1;
            ti = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}
