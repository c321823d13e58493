#pragma once
// SnapshotHeap: a heap whose whole contents, with the program's static data, can be saved and put
// back. A program whose operator new is snapshot_heap::Allocate (SnapshotHeapOperators.h: the level
// checker, and the autoplay's search processes) keeps every object of the game in one mapped region; a Snapshot copies the part of it in
// use, the program's writable statics and its thread-local block, and Restore copies them back, so
// the game is again exactly as it was when the snapshot was taken, pointers and all. Memory asked
// for inside a HostScope comes from the ordinary heap instead and is never rolled back: what the
// caller keeps across a Restore (search queues, results) must be made there.
//
// One thread only: the program must not run other threads while the heap is in use.
#include <cstddef>
#include <memory>
#include <string>

namespace snapshot_heap {

// The program's operator new comes from this heap (false in every other program).
bool Active();

// The program's operator new: from the snapshot heap when `wanted` (asked once, at the first
// allocation) said so, else from the ordinary heap.
void* Allocate(std::size_t size, std::size_t align, bool (*wanted)());
void Free(void* p);

// Allocations inside go to the ordinary heap.
class HostScope {
public:
    HostScope();
    ~HostScope();
    HostScope(const HostScope&) = delete;
    HostScope& operator=(const HostScope&) = delete;

private:
    bool was_;
};

// Allocations inside go to the snapshot heap (when it is active), also within a HostScope. Game
// code called from a HostScope runs in one, so that no static of the game ever holds memory the
// snapshots do not roll back; what it hands back is copied into the caller's heap with Hand.
class GameScope {
public:
    GameScope();
    ~GameScope();
    std::string Hand(const std::string& s) const;
    GameScope(const GameScope&) = delete;
    GameScope& operator=(const GameScope&) = delete;

private:
    bool was_;
};

class Snapshot {
public:
    // Copies the heap in use and the statics; only while Active(), outside a GameScope.
    void Take();
    // Puts back what Take copied; false (and nothing done) when nothing was taken.
    bool Restore() const;
    bool taken() const { return heapBytes_ > 0; }
    std::size_t bytes() const { return heapBytes_ + staticBytes_; }

private:
    std::unique_ptr<char[]> heap_, statics_;
    std::size_t heapBytes_ = 0, heapCapacity_ = 0;
    std::size_t staticBytes_ = 0, staticCapacity_ = 0;
};

}  // namespace snapshot_heap
