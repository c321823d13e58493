/*
 * Each default link looks up its singleton when called, not when the links are built, so it
 * follows a singleton that is created, replaced or cleared later.
 */
#include "runner/LevelLinks.h"

#include "ads/AdsManager.h"
#include "flow/Data.h"
#include "platform/core/Statics.h"
#include "runner/TimeAttackData.h"

LevelLinks::LevelLinks() {
    currentLevel = [] { return Data::instance ? Data::instance->GetCurrentLevel() : 1; };
    isBonusLevel = [] { return Data::instance && Data::instance->isBonusLevel; };
    isZooMap = [] { return Data::instance && Data::instance->isZooMap; };
    isTimeAttackMode = [] { return Data::instance && Data::instance->isTimeAttackMode; };
    timeAttackLevel = [] {
        return TimeAttackData::instance ? TimeAttackData::instance->GetCurrentLevel() : 1;
    };
    challengeLevel = [] { return Data::instance ? Data::instance->challengeLevel : -1; };
    sdkReady = [] { return AdsManager::instance ? AdsManager::instance->corvidaReady : true; };
    showAnimalsFromLevel = [] { return AdsManager::instance ? AdsManager::instance->showAnimalsFromLevel : 3; };
}

LevelLinks& LevelLinks::Get() {
    static LevelLinks links;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // Assigning into the same object keeps references from earlier Get() calls valid, but it
        // drops every replaced function and leaves links without a default, such as puckTemplate,
        // empty until they are set again.
        Statics::Register([] { links = LevelLinks{}; });
    }
    return links;
}
