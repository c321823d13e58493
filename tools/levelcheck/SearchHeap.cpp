// The level checker keeps its objects in the snapshot heap, so that its searches put a level back
// to a state they saved instead of building and playing it again.
#include "platform/system/SnapshotHeapOperators.h"

bool snapshot_heap::Wanted() { return true; }
