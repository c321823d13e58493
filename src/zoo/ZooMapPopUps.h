#pragma once
// Markers on the roots of the zoo map shop's popups; the shop itself drives them.
#include "platform/core/Component.h"

class ZooMapBuyExtentionsPopUp : public Component {};
class ZooMapBuyHabitatUpgradePopUp : public Component {};
class ZooUnlockRewardedPopup : public Component {};
