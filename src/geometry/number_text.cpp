#include "geometry/number_text.h"

#include <cmath>
#include <string_view>

void StripTrailingZeros(CString& text)
{
    if (text.Find('.') < 0)
        return;
    text.TrimRight('0');
    const int length = text.GetLength();
    if (length > 0 && text[length - 1] == '.')
        text.Delete(length - 1);
}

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
    const std::string_view s = text.str();
    const size_t length = s.size();
    int count = 0;
    // Fields are assigned over the array's old ones, whose room is kept: readers split millions of
    // rows through one array.
    const auto add = [&](size_t from, size_t to) {
        if (count == fields->GetSize())
            fields->Add(CString());
        CString& field = fields->ElementAt(count++);
        field = CString(s.substr(from, to - from));
        if (!field.IsEmpty() && (s[from] == ' ' || s[to - 1] == ' '))
            field.Trim(' ');
    };
    size_t from = 0;
    for (size_t i = 0; i < length;) {
        // The second byte of a double-byte character never separates.
        if (IsGbkLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < length) {
            i += 2;
            continue;
        }
        if (s[i] == separator) {
            add(from, i);
            from = i + 1;
        }
        ++i;
    }
    // What follows the last separator, empty when the text ends with one.
    if (length > 0)
        add(from, length);
    fields->SetSize(count);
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
