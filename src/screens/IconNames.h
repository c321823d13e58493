#pragma once
// The sprite name of each icon the screens show. A kind of reward has one icon on every screen
// (missions, daily gifts, the wheel, offers, shops, popups); the drawer gives each name its own
// shape and colour.
namespace icon {
inline constexpr const char* coin = "coin_Icon";
inline constexpr const char* diamond = "diamond_Icon";
inline constexpr const char* key = "key_Icon";
inline constexpr const char* puck = "puck_icon";
inline constexpr const char* video = "ads_icon";
inline constexpr const char* animal = "animal_icon";
inline constexpr const char* level = "level_icon";
inline constexpr const char* skin = "skin_icon";
inline constexpr const char* chest = "chest_icon";
inline constexpr const char* noAds = "noAds_icon";
inline constexpr const char* lock = "lock_icon";
inline constexpr const char* check = "check_icon";
}  // namespace icon

// Plain shapes in the colour of the image that shows them, for pictures made of parts.
namespace shape {
inline constexpr const char* disc = "plain_disc";
inline constexpr const char* panel = "plain_panel";
inline constexpr const char* puck = "plain_puck";
// A green button: a white tint shows it bright, a grey one dims it.
inline constexpr const char* buyButton = "button_green";
// The home screen's no-ads button, orange so it stands apart from the blue feature buttons.
inline constexpr const char* noAdsButton = "button_orange";
}  // namespace shape
