#pragma once
// The list of known violations (tests/known_violations.txt): faults the checks find today, each
// waiting for the issue that mends it. Tests that meet one of them go on as the entry allows and say
// so, instead of failing or hiding it; the screen audit (tools/screencheck) reads the list through
// the same parser.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct KnownViolation {
    std::string rule, screen, edition, object, issue;
    int line = 0;
    int number() const;        // the issue's number (17 for "#17")
    std::string text() const;  // "button-covered CanvasMenu/ChallengeButton (#17, line 20)"
};

// The entries of a list's text; a malformed line is returned in `bad` (its number and why).
std::vector<KnownViolation> ParseKnownViolations(std::string_view text, std::vector<std::string>* bad = nullptr);

// The entry of the source tree's list for a rule and an object (any screen and edition), if any.
std::optional<KnownViolation> FindKnownViolation(std::string_view rule, std::string_view object);

// '*' matches any run of characters.
bool GlobMatch(std::string_view pattern, std::string_view text);
