#include "engine/base/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace gleanwick {

namespace {

constexpr int HeapsForThreads = 4;

} // namespace

void UseLargeHeapPages() {
    // Each heap of a thread of its own keeps 64 MB of address space, and a software driver starts a thread for each
    // core: on a large machine that alone is gigabytes, which a limited address space cannot give.
    mallopt(M_ARENA_MAX, HeapsForThreads);
    constexpr int LargePage = 2 << 20;
    constexpr int Reserve = 96 * LargePage;
    // Large blocks come from the heap too, and the heap keeps its address range. Only what is touched takes memory.
    if (!mallopt(M_MMAP_MAX, 0) || !mallopt(M_TRIM_THRESHOLD, 2 * Reserve)) return;
    void* range = std::aligned_alloc(LargePage, Reserve);
    if (range) madvise(range, Reserve, MADV_HUGEPAGE);
    std::free(range);
}

} // namespace gleanwick
