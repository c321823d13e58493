/*
 * Flips the experiment flag on the ads manager and shows the new value; any nonzero flag becomes
 * 0.
 */
#include "retention/ABtestMissionCHEAT.h"

#include <string>

#include "ads/AdsManager.h"
#include "platform/ui/Text.h"

void ABtestMissionCHEAT::ToggleAbTestOnOff() {
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) return;
    ads->ABTestDailyMissions = ads->ABTestDailyMissions == 0 ? 1 : 0;
    if (textAbTest) textAbTest->text = std::to_string(ads->ABTestDailyMissions);
}
