/*
 * Splits a name into prefix and serial part and builds the name a given step further on.
 * NextSerialName chains the two halves: SplitSerialName reads value and kind from the end of the
 * name, and MakeSerialName adds the step and writes the result in the same kind. Text is treated
 * as GBK, so a byte counts as a digit or letter only if it is a whole character.
 */
#include "geometry/serial_names.h"

#include "geometry/number_text.h"
#include "platform/c_locale.h"

namespace {

// Whether the byte at index is a character of its own: the second byte of a double-byte character
// must never be read as a digit or a letter.
bool IsSingleByteCharacterAt(const CString& text, int index)
{
    // Only a walk from the start can tell, since the byte of 'A' may also be the second half of a
    // pair; once i has passed index, it was.
    const int length = text.GetLength();
    for (int i = 0; i < length;) {
        const int charLength =
            IsGbkLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < length ? 2 : 1;
        if (i == index)
            return charLength == 1;
        if (i > index)
            return false;
        i += charLength;
    }
    return false;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Offsets 0 to 25 from first give one letter, 26 to 701 two: one past 'Z' is offset 26, so q = 1,
// r = 0 and the result is AA.
CString LetterSerial(int v, int first)
{
    const int q = (v - first) / 26;
    const int r = (v - first) - 26 * q;
    CString serial;
    if (q >= 1)
        serial += static_cast<char>(first - 1 + q);
    serial += static_cast<char>(first + r);
    return serial;
}

} // namespace

void SplitSerialName(const CString& name, CString& prefix, int& value, int& kind)
{
    prefix = name;
    kind = 0;
    value = 1;
    const int length = name.GetLength();
    if (length == 0 || !IsSingleByteCharacterAt(name, length - 1))
        return;

    const char last = name[length - 1];
    if (IsDigit(last)) {
        int start = length - 1;
        while (start > 0 && IsDigit(name[start - 1]) && IsSingleByteCharacterAt(name, start - 1))
            --start;
        value = atoi_c(name.Mid(start));
        prefix = name.Left(start);
    } else if (last >= 'A' && last <= 'Z') {
        kind = 1;
        value = static_cast<unsigned char>(last);
        prefix = name.Left(length - 1);
    } else if (last >= 'a' && last <= 'z') {
        kind = 2;
        value = static_cast<unsigned char>(last);
        prefix = name.Left(length - 1);
    }
}

CString MakeSerialName(const CString& prefix, int value, int kind, int step)
{
    const int v = value + step;
    if (kind == 1)
        return prefix + LetterSerial(v, 'A');
    if (kind == 2)
        return prefix + LetterSerial(v, 'a');
    return prefix + FormatInt(v);
}

CString NextSerialName(const CString& name, int step)
{
    CString prefix;
    int value = 1;
    int kind = 0;
    SplitSerialName(name, prefix, value, kind);
    return MakeSerialName(prefix, value, kind, step);
}
