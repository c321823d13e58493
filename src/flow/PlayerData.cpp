/*
 * Supplies the starting values of a player save and describes its layout to the nrbf code. Schema
 * pairs each member with its stored name and is built once, on the first call. NewFile fills the
 * skin flags, the one member without a default in the struct.
 */
#include "flow/PlayerData.h"

PlayerData PlayerData::NewFile() {
    PlayerData d;
    d.unlockedBoolSkins.assign(kSkinCount, false);
    // Index 0 is also the default selectionnedSkin, so a new save starts with its selected skin
    // unlocked.
    d.unlockedBoolSkins[0] = true;
    return d;
}

const nrbf::Record<PlayerData>& PlayerData::Schema() {
    static const auto s = nrbf::Record<PlayerData>("PlayerData")
                              .Field("bestLevelEver", &PlayerData::bestLevelEver)
                              .Field("highScore", &PlayerData::highScore)
                              .Field("speedLevel", &PlayerData::speedLevel)
                              .Field("forceLevel", &PlayerData::forceLevel)
                              .Field("agilityLevel", &PlayerData::agilityLevel)
                              .Field("money", &PlayerData::money)
                              .Field("unlockedBoolSkins", &PlayerData::unlockedBoolSkins)
                              .Field("selectionnedSkin", &PlayerData::selectionnedSkin);
    return s;
}
