#include "engine/base/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace gleanwick {

void UseLargeHeapPages() {
    constexpr int LargePage = 2 << 20;
    constexpr int Reserve = 96 * LargePage;
    // Large blocks come from the heap too, and the heap keeps its address range. Only what is touched takes memory.
    if (!mallopt(M_MMAP_MAX, 0) || !mallopt(M_TRIM_THRESHOLD, 2 * Reserve)) return;
    void* range = std::aligned_alloc(LargePage, Reserve);
    if (range) madvise(range, Reserve, MADV_HUGEPAGE);
    std::free(range);
}

} // namespace gleanwick
