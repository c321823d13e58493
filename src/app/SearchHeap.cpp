// The game's own runs keep the ordinary heap; the autoplay's search processes (started with the
// variable set) keep their objects in the snapshot heap, as the level checker does.
#include <cstdlib>

#include "app/AutoplaySearch.h"
#include "platform/system/SnapshotHeapOperators.h"

bool snapshot_heap::Wanted() { return std::getenv(autoplay::kSearchProcessVariable) != nullptr; }
