#pragma once
// The program's operator new and delete from the snapshot heap (SnapshotHeap.h). Included by one
// source of a program, which defines snapshot_heap::Wanted(): asked once, at the first allocation,
// whether this run keeps its objects in the snapshot heap. The sanitizers keep their own heap, and
// with it every check of theirs: there nothing is replaced and no snapshot is ever taken.
#include <cstddef>
#include <new>

#include "platform/system/SnapshotHeap.h"

namespace snapshot_heap {
bool Wanted();
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

namespace snapshot_heap_operators {
inline void* Get(std::size_t size, std::size_t align) {
    void* p = snapshot_heap::Allocate(size, align, snapshot_heap::Wanted);
    if (!p) throw std::bad_alloc();
    return p;
}
inline void* TryGet(std::size_t size, std::size_t align) noexcept {
    return snapshot_heap::Allocate(size, align, snapshot_heap::Wanted);
}
constexpr std::size_t kPlain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
}  // namespace snapshot_heap_operators

void* operator new(std::size_t n) { return snapshot_heap_operators::Get(n, snapshot_heap_operators::kPlain); }
void* operator new[](std::size_t n) { return snapshot_heap_operators::Get(n, snapshot_heap_operators::kPlain); }
void* operator new(std::size_t n, std::align_val_t a) { return snapshot_heap_operators::Get(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return snapshot_heap_operators::Get(n, static_cast<std::size_t>(a)); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return snapshot_heap_operators::TryGet(n, snapshot_heap_operators::kPlain);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return snapshot_heap_operators::TryGet(n, snapshot_heap_operators::kPlain);
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return snapshot_heap_operators::TryGet(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return snapshot_heap_operators::TryGet(n, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept { snapshot_heap::Free(p); }
void operator delete[](void* p) noexcept { snapshot_heap::Free(p); }
void operator delete(void* p, std::size_t) noexcept { snapshot_heap::Free(p); }
void operator delete[](void* p, std::size_t) noexcept { snapshot_heap::Free(p); }
void operator delete(void* p, std::align_val_t) noexcept { snapshot_heap::Free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { snapshot_heap::Free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { snapshot_heap::Free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { snapshot_heap::Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { snapshot_heap::Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { snapshot_heap::Free(p); }

#endif
