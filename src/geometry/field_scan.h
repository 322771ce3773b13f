#pragma once
// The walk over the fields of a text line that every splitter of the system shares, for readers
// that put each field straight where it belongs instead of into a list first.

#include "platform/byte_words.h"
#include "platform/cstring.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Calls onField(from, to) for each field of s, in order. A separator byte that is the second byte
// of a double-byte character does not split.
template <class OnField>
void ForEachField(std::string_view s, char separator, OnField onField)
{
    const size_t length = s.size();
    size_t from = 0;
    // A separator splits unless it follows a lead byte that starts a character, which is looked
    // for only behind a lead byte: eight bytes are searched at a time, names in Chinese among
    // them, and rows of numbers pass at once.
    const auto split = [&](size_t at) {
        if (at > from && IsGbkLeadByte(static_cast<unsigned char>(s[at - 1])) && IsSecondByteAt(s, from, at))
            return;
        onField(from, at);
        from = at + 1;
    };
    size_t i = 0;
    // Whether a byte of this word or the one before it is no ASCII byte: only then may a separator
    // in it follow a lead byte.
    bool afterLeadByte = false;
    for (; i + 8 <= length; i += 8) {
        const uint64_t word = LoadWord(s.data() + i);
        const bool mayFollowLead = afterLeadByte || (word & kTopBits) != 0;
        for (uint64_t hits = BytesEqualTo(word, separator); hits != 0; hits &= hits - 1) {
            const size_t at = i + static_cast<size_t>(std::countr_zero(hits)) / 8;
            if (mayFollowLead) {
                split(at);
            } else {
                onField(from, at);
                from = at + 1;
            }
        }
        afterLeadByte = (word >> 63) != 0;
    }
    for (; i < length; ++i)
        if (s[i] == separator)
            split(i);
    // What follows the last separator, empty when the text ends with one.
    if (length > 0)
        onField(from, length);
}

// The field [from, to) of s without the spaces around it.
inline std::string_view TrimmedField(std::string_view s, size_t from, size_t to)
{
    while (from < to && s[from] == ' ')
        ++from;
    while (to > from && s[to - 1] == ' ')
        --to;
    return s.substr(from, to - from);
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
