#pragma once
// The store's product ids of the four products the game sells.
namespace ProductIds {
inline constexpr const char* removeAds = "com.slidestack.removeads";
inline constexpr const char* christmasPack = "com.slidestack.christmaspack";
inline constexpr const char* pack01 = "com.slidestack.pack01_gemscoins";
inline constexpr const char* pack02 = "com.slidestack.pack02_noadscoins";
}  // namespace ProductIds
