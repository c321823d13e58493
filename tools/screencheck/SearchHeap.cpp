// The screen audit keeps the ordinary heap; its level search process (started with the variable
// set) keeps its objects in the snapshot heap, as the level checker does.
#include <cstdlib>

#include "LevelPlan.h"
#include "platform/system/SnapshotHeapOperators.h"

bool snapshot_heap::Wanted() { return std::getenv(kPlanProcessVariable) != nullptr; }
