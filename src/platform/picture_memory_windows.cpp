#include "platform/picture_memory.h"

#include <cstdlib>

namespace platform
{

// Windows hands out large pages only to accounts holding the right to lock
// memory, which a player's is not.
void* AllocatePictureMemory(std::size_t bytes)
{
    return std::malloc(bytes);
}

} // namespace platform
