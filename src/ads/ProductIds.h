#pragma once
// The store's product ids of the four products the game sells.
namespace ProductIds {
inline constexpr const char* removeAds = "com.ovl.tumblerush.removeads";
inline constexpr const char* christmasPack = "com.ovl.tumblerush.christmaspack";
inline constexpr const char* pack01 = "com.ovl.tumblerush.pack01_gemscoins";
inline constexpr const char* pack02 = "com.ovl.tumblerush.pack02_noadscoins";
}  // namespace ProductIds
