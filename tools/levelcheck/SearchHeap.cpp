// The level checker's objects live in the snapshot heap, so that its searches can put a level back
// to a state they saved instead of building it again (platform/system/SnapshotHeap.h). The
// sanitizers keep their own heap, and with it every check of theirs: there the searches build again.
#include <cstddef>
#include <new>

#include "platform/system/SnapshotHeap.h"

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

namespace {
void* Get(std::size_t size, std::size_t align) {
    void* p = snapshot_heap::Allocate(size, align);
    if (!p) throw std::bad_alloc();
    return p;
}
void* TryGet(std::size_t size, std::size_t align) noexcept { return snapshot_heap::Allocate(size, align); }
constexpr std::size_t kPlain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
}  // namespace

void* operator new(std::size_t n) { return Get(n, kPlain); }
void* operator new[](std::size_t n) { return Get(n, kPlain); }
void* operator new(std::size_t n, std::align_val_t a) { return Get(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return Get(n, static_cast<std::size_t>(a)); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return TryGet(n, kPlain); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return TryGet(n, kPlain); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return TryGet(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return TryGet(n, static_cast<std::size_t>(a)); }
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
