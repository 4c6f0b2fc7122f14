#pragma once

#include <cstdint>

// Numbers as picture files store them: PNG and JPEG big-endian, BMP
// little-endian.

// A big-endian number of `count` bytes (at most 4).
inline long long BigEndian(const unsigned char* bytes, int count)
{
    long long value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes[i];
    return value;
}

// The bytes are promoted to int before the shifts: the highest is shifted
// as unsigned, since byte << 24 may not fit an int.
inline std::uint32_t LittleEndianU32(const unsigned char* at)
{
    return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

// Conversion to a signed type wraps modulo 2^32 in every compiler the
// program is built with (and by definition since C++20): no overflow.
inline int LittleEndianI32(const unsigned char* at)
{
    return static_cast<std::int32_t>(LittleEndianU32(at));
}

// A BMP core header's sizes are the reader's `short`: 65535 is -1.
inline int LittleEndianI16(const unsigned char* at)
{
    return static_cast<std::int16_t>(at[0] | (at[1] << 8));
}

inline int LittleEndianU16(const unsigned char* at)
{
    return at[0] | (at[1] << 8);
}
