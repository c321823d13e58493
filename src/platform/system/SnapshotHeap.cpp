#include "platform/system/SnapshotHeap.h"

#include <link.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace snapshot_heap {
namespace {

// Blocks are 16-byte granules up to kSmallLimit, then powers of two; a freed block goes on its
// class's list and is handed out again first. The allocator's own state lives at the start of the
// region, so a snapshot carries it with the objects.
constexpr std::size_t kGranule = 16;
constexpr std::size_t kSmallLimit = 4096;
constexpr int kSmallClasses = static_cast<int>(kSmallLimit / kGranule);
constexpr int kClasses = kSmallClasses + 48;

struct Header {  // just before every block handed out
    uint32_t sizeClass;
    uint32_t shift;  // from the block's start to the pointer handed out
    uint64_t unused;
};
static_assert(sizeof(Header) == kGranule);

struct State {
    char* top;
    char* end;
    void* freeLists[kClasses];
};

char* gBase = nullptr;  // the region, mapped once; its first bytes are the State
bool gHost = false;     // allocations go to the ordinary heap
bool gActive = false;
bool gDecided = false;  // whether the run wants the heap was asked

State& St() { return *reinterpret_cast<State*>(gBase); }

bool Map() {
    // Address space only: pages are backed as they are touched.
    for (std::size_t gib : {256, 64, 16, 4}) {
        const std::size_t size = gib << 30;
        void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (p == MAP_FAILED) continue;
        gBase = static_cast<char*>(p);
        State& s = St();
        s.top = gBase + ((sizeof(State) + kGranule - 1) / kGranule) * kGranule;
        s.end = gBase + size;
        for (void*& l : s.freeLists) l = nullptr;
        gActive = true;
        return true;
    }
    return false;
}

int ClassOf(std::size_t bytes, std::size_t& blockSize) {
    if (bytes <= kSmallLimit) {
        const std::size_t granules = (bytes + kGranule - 1) / kGranule;
        blockSize = granules * kGranule;
        return static_cast<int>(granules) - 1;
    }
    int c = kSmallClasses;
    std::size_t size = kSmallLimit * 2;
    while (size < bytes) {
        size *= 2;
        ++c;
    }
    blockSize = size;
    return c;
}

bool Inside(const void* p) {
    const char* c = static_cast<const char*>(p);
    return gBase && c >= gBase && c < St().end;
}

// The program's writable data outside the relocations made read-only after loading, and its
// thread-local block, found once from its program headers.
struct Range {
    char* at;
    std::size_t size;
};
struct Statics {
    Range ranges[8];
    int count = 0;
    std::size_t bytes = 0;
};

Statics FindStatics() {
    Statics out;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) -> int {
            Statics& s = *static_cast<Statics*>(data);
            uintptr_t relroFrom = 0, relroTo = 0;
            for (int i = 0; i < info->dlpi_phnum; ++i)
                if (info->dlpi_phdr[i].p_type == PT_GNU_RELRO) {
                    relroFrom = info->dlpi_addr + info->dlpi_phdr[i].p_vaddr;
                    relroTo = relroFrom + info->dlpi_phdr[i].p_memsz;
                }
            const auto add = [&s](uintptr_t from, uintptr_t to) {
                if (to > from && s.count < 8) {
                    s.ranges[s.count++] = {reinterpret_cast<char*>(from), to - from};
                    s.bytes += to - from;
                }
            };
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                if (ph.p_type == PT_TLS && info->dlpi_tls_data) {
                    const auto at = reinterpret_cast<uintptr_t>(info->dlpi_tls_data);
                    add(at, at + ph.p_memsz);
                }
                if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_W)) continue;
                uintptr_t from = info->dlpi_addr + ph.p_vaddr;
                const uintptr_t to = from + ph.p_memsz;
                if (relroTo > from && relroFrom <= from) from = relroTo;  // relro sits at the segment's start
                add(from, to);
            }
            return 1;  // the program comes first; the shared libraries keep their own state
        },
        &out);
    return out;
}

const Statics& ProgramStatics() {
    static const Statics s = FindStatics();
    return s;
}

void Grow(std::unique_ptr<char[]>& buf, std::size_t& capacity, std::size_t need) {
    if (capacity >= need) return;
    capacity = need + need / 4;
    buf.reset(static_cast<char*>(nullptr));
    HostScope host;
    buf.reset(new char[capacity]);
}

}  // namespace

bool Active() { return gActive; }

void* Allocate(std::size_t size, std::size_t align, bool (*wanted)()) {
    if (!gDecided) {
        gDecided = true;
        if (wanted()) Map();
    }
    if (gHost || !gActive) {
        if (align <= alignof(std::max_align_t)) return std::malloc(size ? size : 1);
        return std::aligned_alloc(align, (size + align - 1) / align * align);
    }
    State& s = St();
    const std::size_t extra = align > kGranule ? align : 0;
    std::size_t blockSize = 0;
    const int c = ClassOf(size + sizeof(Header) + extra, blockSize);
    char* block = static_cast<char*>(s.freeLists[c]);
    if (block) {
        s.freeLists[c] = *reinterpret_cast<void**>(block);
    } else {
        if (static_cast<std::size_t>(s.end - s.top) < blockSize) return nullptr;
        block = s.top;
        s.top += blockSize;
    }
    char* p = block + sizeof(Header);
    if (extra) p = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(p) + align - 1) / align * align);
    Header* h = reinterpret_cast<Header*>(p) - 1;
    h->sizeClass = static_cast<uint32_t>(c);
    h->shift = static_cast<uint32_t>(p - block);
    return p;
}

void Free(void* p) {
    if (!p) return;
    if (!Inside(p)) {
        // The game lets go of memory from the ordinary heap: a snapshot may still hold it, so it
        // is kept (the game makes its objects in this heap, and meets little else).
        if (gHost || !gActive) std::free(p);
        return;
    }
    // The header is read before the list's link is written: the link overwrites it.
    const Header* h = static_cast<const Header*>(p) - 1;
    const uint32_t sizeClass = h->sizeClass;
    char* block = static_cast<char*>(p) - h->shift;
    State& s = St();
    *reinterpret_cast<void**>(block) = s.freeLists[sizeClass];
    s.freeLists[sizeClass] = block;
}

HostScope::HostScope() : was_(gHost) { gHost = true; }
HostScope::~HostScope() { gHost = was_; }
GameScope::GameScope() : was_(gHost) { gHost = false; }
GameScope::~GameScope() { gHost = was_; }
std::string GameScope::Hand(const std::string& s) const {
    const bool now = gHost;
    gHost = was_;
    std::string out(s);
    gHost = now;
    return out;
}

void Snapshot::Take() {
    if (!gActive) return;
    const Statics& st = ProgramStatics();
    const std::size_t used = static_cast<std::size_t>(St().top - gBase);
    Grow(heap_, heapCapacity_, used);
    Grow(statics_, staticCapacity_, st.bytes);
    std::memcpy(heap_.get(), gBase, used);
    heapBytes_ = used;
    char* to = statics_.get();
    for (int i = 0; i < st.count; ++i) {
        std::memcpy(to, st.ranges[i].at, st.ranges[i].size);
        to += st.ranges[i].size;
    }
    staticBytes_ = st.bytes;
}

bool Snapshot::Restore() const {
    if (!gActive || !heapBytes_) return false;
    const bool host = gHost;  // the statics copied back hold the flag as it was at Take
    // Past the snapshot's top the heap held nothing then: it needs no copy.
    std::memcpy(gBase, heap_.get(), heapBytes_);
    const Statics& st = ProgramStatics();
    const char* from = statics_.get();
    for (int i = 0; i < st.count; ++i) {
        std::memcpy(st.ranges[i].at, from, st.ranges[i].size);
        from += st.ranges[i].size;
    }
    gHost = host;
    return true;
}

}  // namespace snapshot_heap
