#pragma once
// Tests on eight bytes of a text at once, for the scans that run over every byte of large files.
// Each test keeps its sums within a byte, so that the top bit of each byte answers for that byte
// alone.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The first 1 to 16 bytes of text into two words, zero beyond them, read as overlapping pieces.
inline void LoadShortText(const char* text, size_t length, uint64_t& low, uint64_t& high)
{
    high = 0;
    if (length >= 8) {
        low = LoadWord(text);
        if (length > 8)
            high = LoadWord(text + length - 8) >> (8 * (16 - length));
    } else if (length >= 4) {
        uint32_t head = 0;
        uint32_t tail = 0;
        std::memcpy(&head, text, sizeof head);
        std::memcpy(&tail, text + length - 4, sizeof tail);
        low = head | static_cast<uint64_t>(tail) << (8 * (length - 4));
    } else {
        low = static_cast<uint64_t>(static_cast<unsigned char>(text[0])) |
              static_cast<uint64_t>(static_cast<unsigned char>(text[length / 2])) << (8 * (length / 2)) |
              static_cast<uint64_t>(static_cast<unsigned char>(text[length - 1])) << (8 * (length - 1));
    }
}

// Which of up to 64 bytes are ASCII digits and which points, one bit a byte, the first byte the
// lowest: all a plain number's judging asks of its bytes. Bits beyond the bytes meant say nothing.
struct CByteClasses {
    uint64_t digits = 0;
    uint64_t points = 0;

    // The classes of the bytes from the one at `at` (below 64) on.
    CByteClasses From(size_t at) const { return {digits >> at, points >> at}; }
};

// What one pass over up to 64 bytes finds, one bit a byte: the separators (of one or two kinds),
// the bytes with their top bit set (every lead byte among them), the control bytes (below 0x20)
// and the classes of the bytes.
struct CBlockBytes {
    uint64_t separators = 0;
    uint64_t high = 0;
    uint64_t controls = 0;
    CByteClasses classes;
};

#if defined(__SSE2__)
// Calls add(v, keep, at) for each piece of sixteen of the length (at most 64) bytes from bytes
// on, whose bits from `keep` on belong at `at`: the whole pieces, then a last one read as the
// sixteen bytes that end them; fewer than sixteen bytes are read as one piece, zeros after them.
// Always inline: out of line, the masks add fills would be kept in memory.
template <class Add>
[[gnu::always_inline]] inline void ForEachPieceOfSixteen(const char* bytes, size_t length, const Add& add)
{
    size_t at = 0;
    for (; at + 16 <= length; at += 16)
        add(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at)), 0, at);
    const size_t rest = length - at;
    if (rest > 0 && length >= 16) {
        add(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + length - 16)), 16 - rest, at);
    } else if (rest > 0) {
        uint64_t low = 0;
        uint64_t high = 0;
        LoadShortText(bytes, rest, low, high);
        add(_mm_set_epi64x(static_cast<long long>(high), static_cast<long long>(low)), 0, 0);
    }
}
#endif

// The classes of the length (at most 64) bytes from bytes on, sixteen at a time where the
// processor compares them so; a last piece of sixteen is read as the sixteen that end the bytes.
inline CBlockBytes BlockBytesOf(const char* bytes, size_t length, char separator, char otherSeparator)
{
    CBlockBytes block;
#if defined(__SSE2__)
    const __m128i separators = _mm_set1_epi8(separator);
    const __m128i otherSeparators = _mm_set1_epi8(otherSeparator);
    const __m128i points = _mm_set1_epi8('.');
    const __m128i zeros = _mm_set1_epi8('0');
    const __m128i nines = _mm_set1_epi8(9);
    const __m128i lastControl = _mm_set1_epi8(0x1F);
    // Sixteen bytes' bits, of which those from `keep` on are kept and placed at `at`.
    const auto add = [&](__m128i v, size_t keep, size_t at) {
        const auto bits = [&](__m128i hits) {
            return static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hits)) >> keep) << at;
        };
        const __m128i fromZero = _mm_sub_epi8(v, zeros);
        block.separators |= bits(_mm_or_si128(_mm_cmpeq_epi8(v, separators), _mm_cmpeq_epi8(v, otherSeparators)));
        block.high |= bits(v);
        block.controls |= bits(_mm_cmpeq_epi8(_mm_min_epu8(v, lastControl), v));
        block.classes.points |= bits(_mm_cmpeq_epi8(v, points));
        block.classes.digits |= bits(_mm_cmpeq_epi8(_mm_min_epu8(fromZero, nines), fromZero));
    };
    ForEachPieceOfSixteen(bytes, length, add);
    if (length < 16) {
        // The zero bytes beyond the text are no digit, point or top-bit byte, but are control
        // bytes and may be a separator.
        block.separators &= (uint64_t{1} << length) - 1;
        block.controls &= (uint64_t{1} << length) - 1;
    }
#else
    for (size_t at = 0; at < length; ++at) {
        const unsigned char c = static_cast<unsigned char>(bytes[at]);
        const uint64_t bit = uint64_t{1} << at;
        block.separators |= c == static_cast<unsigned char>(separator) || c == static_cast<unsigned char>(otherSeparator) ? bit : 0;
        block.high |= c >= 0x80 ? bit : 0;
        block.controls |= c < 0x20 ? bit : 0;
        block.classes.points |= c == '.' ? bit : 0;
        block.classes.digits |= c >= '0' && c <= '9' ? bit : 0;
    }
#endif
    return block;
}

inline CBlockBytes BlockBytesOf(const char* bytes, size_t length, char separator)
{
    return BlockBytesOf(bytes, length, separator, separator);
}

// What judging a short compound text ("L1;X;Y|L2;…") asks of its bytes, one bit a byte: where its
// fields end (';' or '|') and where its records end ('|'), the bytes outside 0x20..0x7F and the
// classes of the bytes.
struct CCompoundBytes {
    uint64_t fieldEnds = 0;
    uint64_t recordEnds = 0;
    uint64_t outside = 0;
    CByteClasses classes;
};

// The same pass as BlockBytesOf's over 1 to 63 bytes, with the two separators told apart. Inline
// and kept in registers: readers judge a compound text in every row of a file.
inline CCompoundBytes CompoundBytesOf(const char* bytes, size_t length)
{
    CCompoundBytes found;
#if defined(__SSE2__)
    const auto add = [&found](__m128i v, size_t keep, size_t at) __attribute__((always_inline)) {
        const auto bits = [keep, at](__m128i hits) {
            return static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hits)) >> keep) << at;
        };
        const __m128i pipes = _mm_cmpeq_epi8(v, _mm_set1_epi8('|'));
        const __m128i fromZero = _mm_sub_epi8(v, _mm_set1_epi8('0'));
        found.recordEnds |= bits(pipes);
        found.fieldEnds |= bits(_mm_or_si128(pipes, _mm_cmpeq_epi8(v, _mm_set1_epi8(';'))));
        // Signed, the bytes from 0x80 on stand below 0x20 with the control bytes.
        found.outside |= bits(_mm_cmplt_epi8(v, _mm_set1_epi8(0x20)));
        found.classes.points |= bits(_mm_cmpeq_epi8(v, _mm_set1_epi8('.')));
        found.classes.digits |= bits(_mm_cmpeq_epi8(_mm_min_epu8(fromZero, _mm_set1_epi8(9)), fromZero));
    };
    ForEachPieceOfSixteen(bytes, length, add);
    // The zero bytes beyond a text of fewer than sixteen are control bytes.
    if (length < 16)
        found.outside &= (uint64_t{1} << length) - 1;
#else
    const CBlockBytes block = BlockBytesOf(bytes, length, ';', '|');
    for (uint64_t rest = block.separators; rest != 0; rest &= rest - 1)
        found.recordEnds |= bytes[std::countr_zero(rest)] == '|' ? rest & (0 - rest) : 0;
    found.fieldEnds = block.separators;
    found.outside = block.high | block.controls;
    found.classes = block.classes;
#endif
    return found;
}
