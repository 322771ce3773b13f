/*
 * Compares numbers with a tolerance, converts GBK text to UTF-8, and writes and reads the cells of
 * comma-separated lines. QuoteCsvField and SplitCsvLine are counterparts: the quotes one adds and
 * doubles, the other takes away.
 */
#include "geometry/small_utilities.h"

#include "geometry/number_text.h"
#include "platform/codepage.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

// A NaN operand gives -1, as both tests fail.
int CompareWithTolerance(double a, double b, double tolerance)
{
    if (std::fabs(a - b) <= tolerance)
        return 0;
    return a - b > 0.0 ? 1 : -1;
}

CString AnsiToUtf8(const CString& text)
{
    return CString(GbkToUtf8(text.str()));
}

CString QuoteCsvField(const CString& text)
{
    const std::string_view bytes = text.view();
    if (bytes.find_first_of(",\"\r\n") == std::string_view::npos)
        return text;
    std::string quoted = "\"";
    for (char ch : bytes) {
        if (ch == '"')
            quoted += '"';
        quoted += ch;
    }
    quoted += '"';
    return CString(quoted);
}

void SplitCsvLine(const CString& line, CStringArray& fields)
{
    const std::string_view s = line.view();
    if (s.find('"') == std::string_view::npos) {
        SplitString(line, fields, ',');
        return;
    }
    // Quotes and commas are ASCII, below every trail byte of a double-byte character, so a plain
    // byte walk never takes a character apart.
    fields.RemoveAll();
    size_t i = 0;
    for (;;) {
        while (i < s.size() && s[i] == ' ')
            ++i;
        std::string field;
        if (i < s.size() && s[i] == '"') {
            // A doubled quote is tested before a closing one, so "a""b" reads as a"b. A field
            // whose quote is never closed runs to the end of the line.
            for (++i; i < s.size(); ++i) {
                if (s[i] != '"') {
                    field += s[i];
                } else if (i + 1 < s.size() && s[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            // Text between the closing quote and the next comma is dropped.
            while (i < s.size() && s[i] != ',')
                ++i;
        } else {
            const size_t end = std::min(s.find(',', i), s.size());
            field.assign(s.substr(i, end - i));
            while (!field.empty() && field.back() == ' ')
                field.pop_back();
            i = end;
        }
        fields.Add(CString(field));
        if (i >= s.size())
            return;
        // After a comma that ends the line, the loop runs once more and adds an empty last field.
        ++i;
    }
}
