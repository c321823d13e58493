// The snapshot heap as the level checker uses it: a program of its own, whose operator new is the
// heap's. Between a Take and a Restore nothing of the test framework runs, since a Restore rolls
// its state back too; results are kept on the stack and checked afterwards.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

#include "platform/system/SnapshotHeap.h"
#include "platform/system/SnapshotHeapOperators.h"

bool snapshot_heap::Wanted() { return true; }

namespace {

// Sizes of the small granule classes and of the power-of-two classes above them.
constexpr std::size_t kSizes[] = {1, 16, 24, 100, 1000, 4000, 5000, 70000};

TEST(SnapshotHeap, FreedBlocksAreHandedOutAgainBySize) {
    if (!snapshot_heap::Active()) GTEST_SKIP() << "a sanitizer build keeps the ordinary heap";
    for (std::size_t size : kSizes) {
        // Two live blocks, the first let go: the next block of its size takes its place.
        void* first = ::operator new(size);
        void* second = ::operator new(size);
        const auto firstAt = reinterpret_cast<std::uintptr_t>(first);
        ::operator delete(first);
        void* again = ::operator new(size);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(again), firstAt) << size << " bytes";
        EXPECT_NE(again, second) << size << " bytes";
        ::operator delete(again);
        ::operator delete(second);
    }
    // A freed block serves its own size only: a larger block never overlaps it.
    void* small = ::operator new(24);
    const auto smallAt = reinterpret_cast<std::uintptr_t>(small);
    ::operator delete(small);
    void* large = ::operator new(200);
    const auto largeAt = reinterpret_cast<std::uintptr_t>(large);
    EXPECT_TRUE(largeAt + 200 <= smallAt || largeAt >= smallAt + 24);
    ::operator delete(large);
}

TEST(SnapshotHeap, AFreeAndMakeCycleDoesNotGrowTheSnapshot) {
    if (!snapshot_heap::Active()) GTEST_SKIP() << "a sanitizer build keeps the ordinary heap";
    // Objects made and let go over and over, as a level's plays do, reuse their memory.
    std::size_t before = 0, after = 0;
    {
        snapshot_heap::Snapshot s;
        // Called by name: a new-expression paired with its delete may be left out by the compiler.
        const auto cycle = [](int times) {
            void* blocks[16];
            for (int i = 0; i < times; ++i) {
                for (void*& b : blocks) b = ::operator new(512);
                for (void* b : blocks) ::operator delete(b);
            }
        };
        cycle(10);
        s.Take();
        before = s.bytes();
        cycle(1000);
        s.Take();
        after = s.bytes();
    }
    EXPECT_EQ(after, before);
}

TEST(SnapshotHeap, RestorePutsObjectsAndFreeListsBack) {
    if (!snapshot_heap::Active()) GTEST_SKIP() << "a sanitizer build keeps the ordinary heap";
    char* text = new char[64];
    std::strcpy(text, "as taken");
    char seenAfterRestore[64] = {};
    bool restored = false;
    std::uintptr_t madeAfterTake = 0, madeAfterRestore = 0;
    {
        snapshot_heap::Snapshot s;
        s.Take();
        std::strcpy(text, "changed");
        madeAfterTake = reinterpret_cast<std::uintptr_t>(::operator new(48));
        restored = s.Restore();
        std::strcpy(seenAfterRestore, text);
        // The block made after the snapshot was given back with it: the heap hands it out again.
        void* again = ::operator new(48);
        madeAfterRestore = reinterpret_cast<std::uintptr_t>(again);
        ::operator delete(again);
    }
    EXPECT_TRUE(restored);
    EXPECT_STREQ(seenAfterRestore, "as taken");
    EXPECT_EQ(madeAfterRestore, madeAfterTake);
    delete[] text;
}

}  // namespace
