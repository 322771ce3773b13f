#include "geometry/number_text.h"

#include <cmath>

void StripTrailingZeros(CString& text)
{
    if (text.Find('.') < 0)
        return;
    text.TrimRight('0');
    const int length = text.GetLength();
    if (length > 0 && text[length - 1] == '.')
        text.Delete(length - 1);
}

namespace {

// Whether the last byte of the text is a character of its own, not the second byte of a
// double-byte character.
bool LastByteIsSingleCharacter(const CString& text)
{
    const int length = text.GetLength();
    int i = 0;
    while (i < length) {
        const int charLength =
            IsGbkLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < length ? 2 : 1;
        if (i + charLength == length)
            return charLength == 1;
        i += charLength;
    }
    return false;
}

} // namespace

CString FormatDouble(double value, int precision, BOOL showPlus)
{
    const char* format = showPlus ? "%+.*f" : "%.*f";
    CString text;
    if (precision >= 0) {
        text.Format(format, precision, value);
    } else {
        text.Format(format, -precision, value);
        StripTrailingZeros(text);
    }
    return text;
}

CString FormatInt(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

double RoundToDecimals(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

void SplitString(const CString& text, CStringArray* fields, char separator)
{
    fields->RemoveAll();
    const int length = text.GetLength();
    if (length == 0)
        return;
    const bool endsWithSeparator = text[length - 1] == separator && LastByteIsSingleCharacter(text);

    int position = 0;
    while (position < length) {
        int found = text.Find(separator, position);
        if (found < 0)
            found = length;
        if (found == position) {
            fields->Add(CString());
        } else {
            CString field = text.Mid(position, found - position);
            field.Trim(' ');
            fields->Add(field);
        }
        position = found + 1;
    }
    if (endsWithSeparator)
        fields->Add(CString());
}

void SplitString(const CString& text, CStringArray& fields, char separator)
{
    SplitString(text, &fields, separator);
}

BOOL IsNumericText(const CString& text)
{
    if (text.IsEmpty())
        return FALSE;
    bool pointSeen = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            continue;
        if ((c == '+' || c == '-') && i == 0)
            continue;
        if (c == '.' && !pointSeen) {
            pointSeen = true;
            continue;
        }
        return FALSE;
    }
    return TRUE;
}
