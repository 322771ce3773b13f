#pragma once
// The walk over the fields of a text line that every splitter of the system shares, for readers
// that put each field straight where it belongs instead of into a list first.

#include "platform/byte_words.h"
#include "platform/cstring.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace field_scan_detail {

// The walk of ForEachClassedField, to the end of s or, toLineFeed, to the first line feed, which
// the controls of the blocks tell: the line's length, or s.size() without one. printable: whether
// every byte walked lies in 0x20..0x7F.
template <bool toLineFeed, class OnField>
size_t WalkClassedFields(std::string_view s, char separator, char otherSeparator, OnField& onField, bool& printable)
{
    const size_t length = s.size();
    printable = true;
    if (length == 0)
        return 0;
    size_t from = 0;
    uint64_t outside = 0;
    // Blocks of 64 bytes found in one pass, each from where the field the block before left
    // unfinished starts, so that a field shorter than 64 bytes lies whole in one block.
    for (size_t base = 0;;) {
        const size_t count = std::min<size_t>(64, length - base);
        const CBlockBytes block = BlockBytesOf(s.data() + base, count, separator, otherSeparator);
        uint64_t separators = block.separators;
        size_t end = base + count;
        if constexpr (toLineFeed) {
            // Most blocks of a file's rows hold no control byte but the line feed.
            for (uint64_t controls = block.controls; controls != 0; controls &= controls - 1) {
                const size_t bit = static_cast<size_t>(std::countr_zero(controls));
                if (s[base + bit] == '\n') {
                    end = base + bit;
                    separators &= (uint64_t{1} << bit) - 1;
                    break;
                }
            }
        } else {
            outside |= block.high | block.controls;
        }
        // The classes of the field from `from` on, where it starts in this block.
        const auto classes = [&] { return from - base < 64 ? block.classes.From(from - base) : CByteClasses{}; };
        // A separator splits unless it follows a lead byte that starts a character, which is
        // looked for only behind a byte with its top bit set: rows of numbers pass at once.
        const uint64_t afterHigh =
            block.high << 1 | (base > 0 && static_cast<unsigned char>(s[base - 1]) >= 0x80 ? 1 : 0);
        for (uint64_t hits = separators; hits != 0; hits &= hits - 1) {
            const size_t bit = static_cast<size_t>(std::countr_zero(hits));
            const size_t at = base + bit;
            if ((afterHigh >> bit & 1) != 0 && at > from &&
                IsGbkLeadByte(static_cast<unsigned char>(s[at - 1])) && IsSecondByteAt(s, from, at))
                continue;
            onField(from, at, classes());
            from = at + 1;
        }
        if (end < base + count || end == length) {
            // What follows the last separator, empty when the line ends with one; an empty line
            // holds no field.
            if (end > 0)
                onField(from, end, classes());
            printable = outside == 0;
            return end;
        }
        base = from > base ? from : base + count;
    }
}

} // namespace field_scan_detail

// Calls onField(from, to, bytes) for each field of s, in order, bytes the classes of the
// field's bytes, its first byte at bit 0, when it is shorter than 64 bytes. A separator byte that
// is the second byte of a double-byte character does not split. Either of two separators splits a
// text of records whose fields are split by the other; s[to] tells which ended a field. Returns
// whether every byte of s lies in 0x20..0x7F, as the blocks' classes tell: such a text holds no
// character for a caller to walk.
template <class OnField>
bool ForEachClassedField(std::string_view s, char separator, char otherSeparator, OnField onField)
{
    bool printable = true;
    field_scan_detail::WalkClassedFields<false>(s, separator, otherSeparator, onField, printable);
    return printable;
}

// ForEachClassedField over the line that s begins with, in the pass that finds where it ends: a
// reader of a file's rows looks at each byte once. Returns the line's length, its line feed not
// counted; s.size() when s holds none, its fields split as those of one line.
template <class OnField>
size_t ForEachClassedFieldOfLine(std::string_view s, char separator, OnField onField)
{
    bool printable = true;
    return field_scan_detail::WalkClassedFields<true>(s, separator, separator, onField, printable);
}

template <class OnField>
bool ForEachClassedField(std::string_view s, char separator, OnField onField)
{
    return ForEachClassedField(s, separator, separator, onField);
}

// Calls onField(from, to) for each field of s, in order, as ForEachClassedField finds them.
template <class OnField>
void ForEachField(std::string_view s, char separator, OnField onField)
{
    ForEachClassedField(s, separator, [&](size_t from, size_t to, const CByteClasses&) { onField(from, to); });
}

// The field [from, to) of s without the spaces around it.
inline std::string_view TrimmedField(std::string_view s, size_t from, size_t to)
{
    // Most fields have no space at either end, which their two end bytes tell.
    if (from < to && (s[from] == ' ' || s[to - 1] == ' ')) {
        while (from < to && s[from] == ' ')
            ++from;
        while (to > from && s[to - 1] == ' ')
            --to;
    }
    // Within s, as the field is: no bounds to check.
    return std::string_view(s.data() + from, to - from);
}

// The classes of the bytes of trimmed, the field [from, to) of s without its spaces, from those the
// walk found for the field: none for a field of 64 bytes or more, which the walk does not class.
inline CByteClasses TrimmedFieldClasses(std::string_view s, size_t from, size_t to, std::string_view trimmed,
                                        const CByteClasses& bytes)
{
    return to - from < 64 ? bytes.From(static_cast<size_t>(trimmed.data() - s.data()) - from) : CByteClasses{};
}

// The field [from, to) of s into field as SplitString keeps it: trimmed of the spaces around it,
// where the second byte of a double-byte character is no space. Assigned in the field's own room:
// readers split millions of rows through the same texts.
inline void AssignField(CString& field, std::string_view s, size_t from, size_t to)
{
    field.SetString(s.data() + from, static_cast<int>(to - from));
    if (to > from && (s[from] == ' ' || s[to - 1] == ' '))
        field.Trim(' ');
}
