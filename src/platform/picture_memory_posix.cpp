#include "platform/picture_memory.h"

#include <cstdlib>

#include <sys/mman.h>

namespace platform
{

namespace
{

constexpr std::size_t HUGE_PAGE = 2 * 1024 * 1024;
// Below this a buffer's pages cost little, and aligning it would set aside
// more address space than its pages cost.
constexpr std::size_t HUGE_PAGES_FROM = 4 * HUGE_PAGE;

} // namespace

void* AllocatePictureMemory(std::size_t bytes)
{
    if (bytes < HUGE_PAGES_FROM)
        return std::malloc(bytes);
    void* memory = nullptr;
    if (posix_memalign(&memory, HUGE_PAGE, bytes) != 0)
        return nullptr;
    // Advice only: where transparent huge pages are off, or none is free,
    // the buffer has ordinary pages, as malloc's would.
    madvise(memory, bytes - bytes % HUGE_PAGE, MADV_HUGEPAGE);
    return memory;
}

} // namespace platform
