#pragma once

// Each fuzz target's positive control must be seen to catch the fault that
// one of the picture reading's guards keeps away. A control links a copy of
// the picture library built with that guard's name below defined
// (tests/CMakeLists.txt, add_picture_fuzzer); no other build defines one, so
// the program and every other test take all the guards.

// FRONTEND_FUZZ_CONTROL_TRUSTING_DECODER: the BMP decoder trusts the file as
// the toolkit's reader does, testing none of its writes and lookups against
// the headers (the rows of reader_conditions.md from 16 on).
#ifdef FRONTEND_FUZZ_CONTROL_TRUSTING_DECODER
inline constexpr bool BMP_DECODER_TESTS_THE_FILE = false;
#else
inline constexpr bool BMP_DECODER_TESTS_THE_FILE = true;
#endif

// FRONTEND_FUZZ_CONTROL_UNBOUNDED_DELTAS: the RLE walk of old, whose row
// counter nothing stops, and RLE files of four bytes a pixel, without which
// no file holds enough deltas to take the counter past 2^31.
#ifdef FRONTEND_FUZZ_CONTROL_UNBOUNDED_DELTAS
inline constexpr bool RLE_DELTA_STOPS_PAST_LAST_ROW = false;
inline constexpr long long RLE_BYTES_PER_PIXEL_ALLOWED = 4;
#else
inline constexpr bool RLE_DELTA_STOPS_PAST_LAST_ROW = BMP_DECODER_TESTS_THE_FILE;
inline constexpr long long RLE_BYTES_PER_PIXEL_ALLOWED = 2;
#endif

// FRONTEND_FUZZ_CONTROL_PAST_THE_SPLASH_BOUND: pictures far larger than a
// splash pass the size cap, so that a file claiming one reaches a decoder's
// allocation, which the fuzzer's allocation limit must catch.
#ifdef FRONTEND_FUZZ_CONTROL_PAST_THE_SPLASH_BOUND
inline constexpr int PICTURE_SIDE_CAP = 1 << 17;
inline constexpr long long PICTURE_PIXELS_CAP = 1LL << 34;
#else
inline constexpr int PICTURE_SIDE_CAP = 4096;
inline constexpr long long PICTURE_PIXELS_CAP = 4096LL * 2304;
#endif
