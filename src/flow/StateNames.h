/*
 * Gives each screen state one constant for its name, so code that asks for a state by name shares
 * a single spelling, and gathers the constants in one array for code that has to go through them.
 */
#pragma once
// The names of the screen states, as each state's GetName() returns them (case-sensitive).
namespace StateNames {
// These are plain pointers, so == between two of them compares addresses; compare the text through
// std::string or strcmp.
inline constexpr const char* Menu = "Menu";
inline constexpr const char* Game = "Game";
inline constexpr const char* Victory = "Victory";
inline constexpr const char* Defeat = "Defeat";
inline constexpr const char* Settings = "Settings";
inline constexpr const char* Cheat = "Cheat";
inline constexpr const char* RewardPopUp = "RewardPopUp";
inline constexpr const char* NoAdsPopUp = "NoAdsPopUp";
inline constexpr const char* TimeAttackPopUp = "TimeAttackPopUp";
inline constexpr const char* ChallengeSelection = "ChallengeSelection";
inline constexpr const char* NewLevelBonusOffer = "NewLevelBonusOffer";
inline constexpr const char* ZooMap = "ZooMap";
inline constexpr const char* ZooMapPopUp = "ZooMapPopUp";
inline constexpr const char* DecorsShop = "DecorsShop";
inline constexpr const char* NewDecorOffer = "NewDecorOffer";
inline constexpr const char* DailyMissions = "DailyMissions";
// Spelled Popup, unlike the PopUp of ZooMapPopUp; the case counts in a comparison, so the two
// spellings can't be mixed.
inline constexpr const char* TreasurePopup = "TreasurePopup";
inline constexpr const char* SkinShop = "SkinShop";
inline constexpr const char* PuckShop = "PuckShop";
inline constexpr const char* NewPuckPopup = "NewPuckPopup";
inline constexpr const char* NewSkinOffer = "NewSkinOffer";
inline constexpr const char* BundlePopUp = "BundlePopUp";

// Built from the constants above, so a changed text follows by itself, but a new constant has to
// be added here by hand. The array's size comes from its list.
inline constexpr const char* All[] = {Menu, Game, Victory, Defeat, Settings, Cheat, RewardPopUp, NoAdsPopUp,
                                      TimeAttackPopUp, ChallengeSelection, NewLevelBonusOffer, ZooMap, ZooMapPopUp,
                                      DecorsShop, NewDecorOffer, DailyMissions, TreasurePopup, SkinShop, PuckShop,
                                      NewPuckPopup, NewSkinOffer, BundlePopUp};
}  // namespace StateNames
