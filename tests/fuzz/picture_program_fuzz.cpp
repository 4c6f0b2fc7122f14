// Structure-aware libFuzzer target for the picture loading. Mutating a file
// byte by byte never grows it to the tens of megabytes a walk of millions of
// RLE operations takes, so each input here is a short program that writes
// the file:
//
//   u16 n, then n bytes        the start of the file, as it is (headers of
//                              any size, the colour table, anything)
//   then, any number of times:
//   u24 repeat, u8 k, k bytes  those k bytes, `repeat` times over
//
// all little-endian; a last operation cut short is dropped. The file it
// writes goes through the loading as the program does it (the check, then
// the front end's BMP decoder), from memory. A custom mutator changes repeat counts wholesale, so
// that walks of any length are tried, not just the seeds' own.
//
// Linked with the picture library's copy that walks RLE deltas as of old (a
// row counter of 32 bits that nothing stops; src/picture/fuzz_controls.h),
// it is the positive control, which must stop on the counter's overflow
// (UBSan) or the decoder's write past its buffer (ASan).
#include "picture/picture_loader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include <wx/init.h>
#include <wx/log.h>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace
{

// Files up to this size are written whole, longer ones cut here: room for
// a walk past 2^31 rows in deltas of 255 (33 MB) and twice as much again.
constexpr std::size_t LARGEST_FILE = 64u << 20;

struct Operation
{
    std::size_t countAt; // where its repeat count sits in the program
    std::uint32_t repeat;
    const std::uint8_t* bytes;
    std::size_t length;
};

struct Program
{
    const std::uint8_t* start = nullptr;
    std::size_t startLength = 0;
    std::vector<Operation> operations;
};

Program Parse(const std::uint8_t* data, std::size_t size)
{
    Program program;
    if (size < 2)
        return program;
    program.start = data + 2;
    program.startLength = std::min<std::size_t>(data[0] | (data[1] << 8), size - 2);
    for (std::size_t at = 2 + program.startLength; at + 4 <= size;)
    {
        Operation operation;
        operation.countAt = at;
        operation.repeat = data[at] | (data[at + 1] << 8) | (static_cast<std::uint32_t>(data[at + 2]) << 16);
        operation.length = data[at + 3];
        operation.bytes = data + at + 4;
        if (at + 4 + operation.length > size)
            break;
        program.operations.push_back(operation);
        at += 4 + operation.length;
    }
    return program;
}

std::vector<unsigned char> Expand(const Program& program)
{
    std::vector<unsigned char> file(program.start, program.start + program.startLength);
    for (const Operation& operation : program.operations)
    {
        if (operation.length == 0 || file.size() >= LARGEST_FILE)
            continue;
        const std::size_t times =
            std::min<std::size_t>(operation.repeat, (LARGEST_FILE - file.size()) / operation.length);
        if (times == 0)
            continue;
        // Doubling what is written so far: a few large copies, not millions
        // of small ones (each of which the sanitizer checks).
        const std::size_t total = times * operation.length;
        const std::size_t at = file.size();
        file.resize(at + total);
        unsigned char* written = file.data() + at;
        std::memcpy(written, operation.bytes, operation.length);
        for (std::size_t done = operation.length; done < total;)
        {
            const std::size_t more = std::min(done, total - done);
            std::memcpy(written + done, written, more);
            done += more;
        }
    }
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static wxInitializer toolkit;
    static wxLogNull quiet;
    const std::vector<unsigned char> file = Expand(Parse(data, size));
    const wxImage image = DecodeSplashPicture(file.data(), file.size(), "fuzz input");
    if (image.IsOk() && (image.GetWidth() <= 0 || image.GetHeight() <= 0))
        std::abort();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    std::minstd_rand random(seed);
    const Program program = Parse(data, size);
    // Two times in three, a repeat count: a new one of any size, or the old
    // one doubled, grown by an eighth or a percent, halved or nudged. Which
    // operation's, by how much of the file it writes: the long walks are
    // where the arithmetic is.
    if (!program.operations.empty() && random() % 3 != 0)
    {
        std::uint64_t total = 0;
        for (const Operation& operation : program.operations)
            total += operation.repeat + 1;
        std::uint64_t pick = (static_cast<std::uint64_t>(random()) << 31 | random()) % total;
        std::size_t chosen = 0;
        while (pick >= program.operations[chosen].repeat + 1ull)
            pick -= program.operations[chosen++].repeat + 1ull;
        const Operation& operation = program.operations[chosen];
        std::uint32_t repeat = operation.repeat;
        switch (random() % 6)
        {
        case 0: repeat = random() & 0xFFFFFF; break;
        case 1: repeat = repeat * 2 + 1; break;
        case 2: repeat = repeat + repeat / 8 + 1; break;
        case 3: repeat = repeat + repeat / 100 + 1; break;
        case 4: repeat /= 2; break;
        default: repeat = repeat + random() % 17 - 8; break;
        }
        repeat &= 0xFFFFFF;
        data[operation.countAt] = static_cast<std::uint8_t>(repeat);
        data[operation.countAt + 1] = static_cast<std::uint8_t>(repeat >> 8);
        data[operation.countAt + 2] = static_cast<std::uint8_t>(repeat >> 16);
        return size;
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
