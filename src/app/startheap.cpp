#include "app/startheap.h"

#include <cstdlib> // defines __GLIBC__ where glibc is the C library

#if defined(__linux__) && defined(__GLIBC__)

#include <cstdint>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr int kTopPad = 64 << 20;           // address space only: pages cost memory once they are touched
constexpr int kLargeBlocks = 32 << 20;      // blocks below this come from the heap, not from mmap
constexpr int kKeptFreeMemory = 128 << 20;  // free memory at the heap's end stays with the program up to this

std::uintptr_t roundUp(std::uintptr_t address) { return (address + kHugePage - 1) & ~(kHugePage - 1); }
std::uintptr_t roundDown(std::uintptr_t address) { return address & ~(kHugePage - 1); }

} // namespace

// Each first touch of a 4 KB page is a page fault, and on a virtual machine a fault costs several
// microseconds: left alone, the start-up spends a third of its time in them. So the heap grows in one large
// step whose pages the kernel may back with 2 MB pages, and large blocks and freed memory stay in the heap,
// where they are used again, instead of being mapped and faulted in anew each time a file is read.
void prepareHeapForStart() {
    mallopt(M_MMAP_THRESHOLD, kLargeBlocks);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeMemory);
    mallopt(M_TOP_PAD, kTopPad);
    void* grow = std::malloc(kHugePage);
    if (!grow)
        return;
    const std::uintptr_t from = roundUp(reinterpret_cast<std::uintptr_t>(grow));
    const std::uintptr_t to = roundDown(reinterpret_cast<std::uintptr_t>(sbrk(0)));
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    std::free(grow);
}

#else

void prepareHeapForStart() {}

#endif
