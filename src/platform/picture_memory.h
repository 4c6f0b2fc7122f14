#pragma once

#include <cstddef>

namespace platform
{

// -- a picture's memory (picture_memory_posix.cpp, picture_memory_windows.cpp)
//
// A buffer of `bytes` for a picture file's contents or its decoded pixels,
// freed with std::free (wxImage takes decoded pixels over and frees them
// so), or null. The first touch of tens of megabytes of fresh memory, page
// by page, is most of reading and decoding the largest pictures; where the
// system can hand out such a buffer in huge pages (Linux's transparent huge
// pages), it is asked to. Its own header, not platform.h: the decoders hold
// no toolkit type.
void* AllocatePictureMemory(std::size_t bytes);

} // namespace platform
