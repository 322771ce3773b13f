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
    size_t i = 0;
    while (i < length) {
        // Eight single bytes at a time wherever no double-byte character may start among them:
        // names in Chinese lead rows of numbers.
        if (i + 8 <= length) {
            const uint64_t word = LoadWord(s.data() + i);
            if (!(word & kTopBits)) {
                for (uint64_t hits = BytesEqualTo(word, separator); hits != 0; hits &= hits - 1) {
                    const size_t at = i + static_cast<size_t>(std::countr_zero(hits)) / 8;
                    onField(from, at);
                    from = at + 1;
                }
                i += 8;
                continue;
            }
        }
        // The second byte of a double-byte character never separates.
        if (IsGbkLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < length) {
            i += 2;
            continue;
        }
        if (s[i] == separator) {
            onField(from, i);
            from = i + 1;
        }
        ++i;
    }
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
