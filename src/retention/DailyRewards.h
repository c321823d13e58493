#pragma once
// Marks the object that holds the daily login calendar; no behaviour of its own.
#include "platform/core/Component.h"

class DailyRewards : public Component {};
