#include "core/heap.h"

#include <cstdlib> // defines __GLIBC__ where glibc is the C library

#if defined(__linux__) && defined(__GLIBC__)

#include <cstdint>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
constexpr int kTopPad = 64 << 20;          // address space only: pages cost memory once they are touched
constexpr int kLargeBlocks = 32 << 20;     // blocks below this come from the heap, not from mmap
constexpr int kKeptFreeMemory = 128 << 20; // free memory at the heap's end stays with the program up to this
// glibc places the heap of a thread at an address aligned to its largest size (twice the largest mmap
// threshold: 64 MB on 64-bit systems).
constexpr std::uintptr_t kThreadHeapSize = std::uintptr_t(64) << 20;

std::uintptr_t roundUp(std::uintptr_t address, std::uintptr_t unit) { return (address + unit - 1) & ~(unit - 1); }
std::uintptr_t roundDown(std::uintptr_t address, std::uintptr_t unit) { return address & ~(unit - 1); }

void adviseHugePages(std::uintptr_t from, std::uintptr_t to) {
    from = roundUp(from, kHugePage);
    to = roundDown(to, kHugePage);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

} // namespace

void prepareHeapForStart() {
    mallopt(M_MMAP_THRESHOLD, kLargeBlocks);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeMemory);
    mallopt(M_TOP_PAD, kTopPad);
    void* grow = std::malloc(kHugePage);
    if (!grow)
        return;
    adviseHugePages(reinterpret_cast<std::uintptr_t>(grow), reinterpret_cast<std::uintptr_t>(sbrk(0)));
    std::free(grow);
}

// A thread's heap is reserved at its full size and made usable as it grows, so advising the whole reservation
// covers every page it will use. On the main thread the block lies in the main heap, which this leaves alone.
void prepareThreadHeap() {
    void* probe = std::malloc(64);
    if (!probe)
        return;
    const auto address = reinterpret_cast<std::uintptr_t>(probe);
    const auto mainHeapEnd = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t heap = roundDown(address, kThreadHeapSize);
    if (address > mainHeapEnd)
        adviseHugePages(heap, heap + kThreadHeapSize);
    std::free(probe);
}

#else

void prepareHeapForStart() {}
void prepareThreadHeap() {}

#endif
