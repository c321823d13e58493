#pragma once
// How the simulated services answer. Read from "services.cfg" in the data directory, then from
// command-line options (--service key=value), in that order; the harness changes it by hand.
//
// File format: one "key = value" per line, '#' starts a comment. Keys:
//   ready_delay = 1            seconds from the first SDK init of an app run to ready; "never" waits
//                              for an answer by hand
//   remote.<Key> = <int>       remote configuration values ("remote.AdsNoTouch = 3")
//   interstitial = true        an interstitial load fills
//   rewarded = true            a rewarded video is available
//   banner = true              a banner load fills
//   ad_seconds = 1             how long a shown ad stays up; "never" waits for an answer by hand
//   purchase = purchased       purchased | failed | cancelled | manual
//   restore = success          success | fail | manual
//   store_init = ok            ok | fail | manual
//   platform = android         android | iphone | osx | linux
//   network = wifi             wifi | carrier | none
//   tracking_required = false
//   noads_product = <id>       the product whose ownership is the SDK's no-ads state
//   owned = <id>, <id>         products owned from the start (added to the persisted list)
//   price.<id> = <text>        the localized price shown for a product
// A bad line is logged and skipped; it never stops the game.
#include <map>
#include <string>
#include <string_view>
#include <vector>

enum class PurchaseAnswer { Purchased, Failed, Cancelled, Manual };
enum class RestoreAnswer { Success, Fail, Manual };
enum class StoreInitAnswer { Ok, Fail, Manual };
enum class DevicePlatform { Android, IPhone, OSX, Linux };
enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

struct SimConfig {
    static constexpr double kNever = -1;

    double readyDelay = 1;
    std::map<std::string, int> remoteInts;
    bool interstitialFills = true;
    bool rewardedAvailable = true;
    bool bannerFills = true;
    double adSeconds = 1;
    PurchaseAnswer purchase = PurchaseAnswer::Purchased;
    RestoreAnswer restore = RestoreAnswer::Success;
    StoreInitAnswer storeInit = StoreInitAnswer::Ok;
    DevicePlatform platform = DevicePlatform::Android;
    Reachability network = Reachability::ViaLocalArea;
    bool trackingRequired = false;
    std::string noAdsProduct = "noads";
    std::vector<std::string> owned;
    std::map<std::string, std::string> prices;

    // Applies one "key = value" pair; false (with a warning naming `where`) when it is not understood.
    bool Apply(std::string_view key, std::string_view value, std::string_view where);
    // Applies every line of a file's text.
    void ApplyText(std::string_view text, std::string_view where);
    // Applies "key=value" options.
    void ApplyOptions(const std::vector<std::string>& options);
};
