/*
 * Turns configuration text and command-line options into the settings that the simulated services
 * read. ApplyText and ApplyOptions split their input into pairs and hand each one to Apply, which
 * trims it, picks the parser by key and stores the result. Later pairs overwrite earlier ones,
 * except that owned products add up. A pair that cannot be used is logged and leaves its setting
 * as it was.
 */
#include "platform/services/SimConfig.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/core/Log.h"

namespace {

// Also strips '\r', so files with Windows line ends parse the same. The result is a view into the
// caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool ParseBool(std::string_view v, bool& out) {
    // The comma expression stores the value and then returns true for "understood", so a parsed
    // false is still a success.
    if (v == "true" || v == "1" || v == "yes") return out = true, true;
    if (v == "false" || v == "0" || v == "no") return out = false, true;
    return false;
}

bool ParseInt(std::string_view v, int& out) {
    if (v.empty()) return false;
    const char* b = v.data();
    // from_chars does not accept a leading plus sign, so it is skipped here.
    if (*b == '+') ++b;
    auto r = std::from_chars(b, v.data() + v.size(), out);
    // The whole text must be consumed: "12" passes, while "12x" stops at the x and is refused. A
    // number too large for int fails through ec.
    return r.ec == std::errc() && r.ptr == v.data() + v.size();
}

// Seconds, or "never". Rejects negatives, NaN and absurd values.
bool ParseSeconds(std::string_view v, double& out) {
    if (v == "never") return out = SimConfig::kNever, true;
    // strtod needs a terminated string, which a string_view does not promise.
    std::string s(v);
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    // Empty text needs its own test because strtod then leaves end at the terminator, just as
    // after a full parse. "1.5s" fails because end points at the s.
    if (s.empty() || *end || !std::isfinite(d) || d < 0 || d > 1e6) return false;
    out = d;
    return true;
}

// Matches the exact, case-sensitive name. Without a match, out keeps its value, so a misspelt
// answer leaves the previous setting in force.
template <class E>
bool ParseEnum(std::string_view v, std::initializer_list<std::pair<const char*, E>> names, E& out) {
    for (const auto& [n, e] : names)
        if (v == n) return out = e, true;
    return false;
}

}  // namespace

bool SimConfig::Apply(std::string_view key, std::string_view value, std::string_view where) {
    key = Trim(key);
    value = Trim(value);
    bool ok = false;
    if (key == "ready_delay") {
        ok = ParseSeconds(value, readyDelay);
    } else if (key.starts_with("remote.") && key.size() > 7) {
        int v = 0;
        ok = ParseInt(value, v);
        // "remote." has 7 characters, so "remote.AdsNoTouch" is stored under "AdsNoTouch". Parsing
        // into a local first keeps a bad value from creating an entry.
        if (ok) remoteInts[std::string(key.substr(7))] = v;
    } else if (key == "interstitial") {
        ok = ParseBool(value, interstitialFills);
    } else if (key == "rewarded") {
        ok = ParseBool(value, rewardedAvailable);
    } else if (key == "banner") {
        ok = ParseBool(value, bannerFills);
    } else if (key == "ad_seconds") {
        ok = ParseSeconds(value, adSeconds);
    } else if (key == "purchase") {
        ok = ParseEnum(value,
                       {{"purchased", PurchaseAnswer::Purchased}, {"failed", PurchaseAnswer::Failed},
                        {"cancelled", PurchaseAnswer::Cancelled}, {"manual", PurchaseAnswer::Manual}},
                       purchase);
    } else if (key == "restore") {
        ok = ParseEnum(value,
                       {{"success", RestoreAnswer::Success}, {"fail", RestoreAnswer::Fail},
                        {"manual", RestoreAnswer::Manual}},
                       restore);
    } else if (key == "store_init") {
        ok = ParseEnum(value,
                       {{"ok", StoreInitAnswer::Ok}, {"fail", StoreInitAnswer::Fail},
                        {"manual", StoreInitAnswer::Manual}},
                       storeInit);
    } else if (key == "platform") {
        ok = ParseEnum(value,
                       {{"android", DevicePlatform::Android}, {"iphone", DevicePlatform::IPhone},
                        {"osx", DevicePlatform::OSX}, {"linux", DevicePlatform::Linux}},
                       platform);
    } else if (key == "network") {
        ok = ParseEnum(value,
                       {{"wifi", Reachability::ViaLocalArea}, {"carrier", Reachability::ViaCarrier},
                        {"none", Reachability::NotReachable}},
                       network);
    } else if (key == "tracking_required") {
        ok = ParseBool(value, trackingRequired);
    } else if (key == "noads_product") {
        ok = !value.empty();
        if (ok) noAdsProduct = std::string(value);
    } else if (key == "owned") {
        ok = true;
        // Takes one id per round: "a, ,b" gives "a", then a blank that is skipped, then "b".
        // Without a comma left, substr takes the whole rest and the loop ends. Ids are appended,
        // and repeated ones are not filtered here.
        while (!value.empty()) {
            const size_t comma = value.find(',');
            const std::string_view id = Trim(value.substr(0, comma));
            if (!id.empty()) owned.emplace_back(id);
            value = comma == std::string_view::npos ? std::string_view{} : value.substr(comma + 1);
        }
    } else if (key.starts_with("price.") && key.size() > 6) {
        ok = true;
        // An empty price is accepted and still creates an entry, so the product appears in
        // SimPublisherSdk::Products().
        prices[std::string(key.substr(6))] = std::string(value);
    }
    // Unknown keys and unusable values both end here, since ok starts out false.
    if (!ok) Log::Warning("services: ", where, ": ignored '", key, " = ", value, "'");
    return ok;
}

void SimConfig::ApplyText(std::string_view text, std::string_view where) {
    int lineNo = 0;
    while (!text.empty()) {
        const size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        // Counted before blank and comment lines are skipped, so warnings give the real line
        // number in the file.
        ++lineNo;
        // The comment is cut before the pair is split, so a value in the file cannot contain '#'.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;
        const size_t eq = line.find('=');
        const std::string at = text::Concat(where, " line ", lineNo);
        if (eq == std::string_view::npos) {
            Log::Warning("services: ", at, ": ignored '", line, "' (no '=')");
            continue;
        }
        // Only the first '=' separates: "price.a = x=y" gives the price "x=y".
        Apply(line.substr(0, eq), line.substr(eq + 1), at);
    }
}

// Unlike file lines, options have no comments, so a '#' stays part of the value.
void SimConfig::ApplyOptions(const std::vector<std::string>& options) {
    for (const std::string& o : options) {
        const size_t eq = o.find('=');
        if (eq == std::string::npos) {
            Log::Warning("services: option ignored '", o, "' (no '=')");
            continue;
        }
        Apply(std::string_view(o).substr(0, eq), std::string_view(o).substr(eq + 1), "option");
    }
}
