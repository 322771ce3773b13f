#pragma once
// Tests on eight bytes of a text at once, for the scans that run over every byte of large files.
// Each test keeps its sums within a byte, so that the top bit of each byte answers for that byte
// alone.

#include <cstdint>
#include <cstring>

inline constexpr uint64_t kEachByte = 0x0101010101010101;
inline constexpr uint64_t kTopBits = 0x8080808080808080;

inline uint64_t LoadWord(const char* bytes)
{
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The top bit of each byte that equals byte; the first in the text is the lowest.
inline uint64_t BytesEqualTo(uint64_t word, char byte)
{
    const uint64_t x = word ^ (kEachByte * static_cast<unsigned char>(byte));
    return ~((((x & ~kTopBits) + ~kTopBits) | x) | ~kTopBits);
}

// How many bytes have their top bit set in bits, as the tests here leave them. One bit a byte is
// summed into the top byte: the build targets no popcount instruction.
inline int CountTopBits(uint64_t bits)
{
    return static_cast<int>(((bits >> 7) * kEachByte) >> 56);
}

// Whether a byte lies below low or above high (ASCII bounds).
inline bool HoldsByteOutside(uint64_t word, unsigned char low, unsigned char high)
{
    const uint64_t below = (word - kEachByte * low) & ~word & kTopBits;
    const uint64_t above = (((word & ~kTopBits) + kEachByte * (127 - high)) | word) & kTopBits;
    return (below | above) != 0;
}
