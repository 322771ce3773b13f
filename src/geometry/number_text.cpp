#include "geometry/number_text.h"
#include "platform/byte_words.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <system_error>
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

namespace {

// Writes |value| rounded to decimals places as printf does (to nearest, ties to even, on the exact
// binary value), from the integer |value| * 10^decimals computed exactly in 128 bits. Stations
// and coordinates all fit; false for what does not (huge or tiny values, many decimals).
bool WriteFixedExactly(double value, int decimals, char*& out)
{
    static const std::uint64_t kPowersOf10[] = {1ULL,
                                                10ULL,
                                                100ULL,
                                                1000ULL,
                                                10000ULL,
                                                100000ULL,
                                                1000000ULL,
                                                10000000ULL,
                                                100000000ULL,
                                                1000000000ULL,
                                                10000000000ULL,
                                                100000000000ULL,
                                                1000000000000ULL,
                                                10000000000000ULL,
                                                100000000000000ULL,
                                                1000000000000000ULL,
                                                10000000000000000ULL,
                                                100000000000000000ULL};
    if (decimals > 17)
        return false;
    // |value| = mantissa / 2^shift exactly, read from the bits rather than through the library.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biasedExponent = static_cast<int>(bits >> 52) & 0x7ff;
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int shift = 0;
    if (biasedExponent != 0) {
        mantissa |= std::uint64_t{1} << 52;
        shift = 1075 - biasedExponent;
    } else if (mantissa != 0) {
        return false;
    }
    if (shift < 0 || shift > 120)
        return false;
    using U128 = unsigned __int128;
    const U128 scaled = static_cast<U128>(mantissa) * kPowersOf10[decimals];
    U128 rounded = scaled >> shift;
    if (shift > 0) {
        const U128 remainder = scaled - (rounded << shift);
        const U128 half = static_cast<U128>(1) << (shift - 1);
        if (remainder > half || (remainder == half && (rounded & 1) != 0))
            ++rounded;
    }
    char digits[48];
    int count = 0;
    // Nearly always within 64 bits, whose division by 10 is a multiplication.
    while (rounded >> 64 != 0) {
        digits[count++] = static_cast<char>('0' + static_cast<int>(rounded % 10));
        rounded /= 10;
    }
    auto low = static_cast<std::uint64_t>(rounded);
    do {
        digits[count++] = static_cast<char>('0' + static_cast<int>(low % 10));
        low /= 10;
    } while (low != 0);
    while (count <= decimals)
        digits[count++] = '0';
    if (std::signbit(value))
        *out++ = '-';
    while (count > 0) {
        if (count == decimals)
            *out++ = '.';
        *out++ = digits[--count];
    }
    return true;
}

} // namespace

CString FormatDouble(double value, int precision, BOOL showPlus)
{
    const int decimals = precision >= 0 ? precision : -precision;
    // Result tables write millions of numbers: they are spelt here with exactly printf's digits,
    // several times faster; printf stays for what only it spells (infinity, NaN, huge precision).
    char buffer[400];
    char* end = buffer;
    if (showPlus && !std::signbit(value))
        *end++ = '+';
    bool written = std::isfinite(value) && WriteFixedExactly(value, decimals, end);
    if (!written && std::isfinite(value)) {
        const auto [stop, error] =
            std::to_chars(end, std::end(buffer), value, std::chars_format::fixed, decimals);
        written = error == std::errc();
        end = stop;
    }
    if (!written) {
        CString text;
        text.Format(showPlus ? "%+.*f" : "%.*f", decimals, value);
        if (precision < 0)
            StripTrailingZeros(text);
        return text;
    }
    if (precision < 0 && decimals > 0) {
        while (end[-1] == '0')
            --end;
        if (end[-1] == '.')
            --end;
    }
    return CString(std::string_view(buffer, static_cast<size_t>(end - buffer)));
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

namespace {

// Calls onField(from, to) for each field of s, in order.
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

// Assigned in the field's own room: readers split millions of rows through the same texts.
void AssignField(CString& field, std::string_view s, size_t from, size_t to)
{
    field.SetString(s.data() + from, static_cast<int>(to - from));
    if (to > from && (s[from] == ' ' || s[to - 1] == ' '))
        field.Trim(' ');
}

} // namespace

void SplitString(const CString& text, CStringArray* fields, char separator)
{
    const std::string_view s = text.view();
    int count = 0;
    ForEachField(s, separator, [&](size_t from, size_t to) {
        if (count == fields->GetSize())
            fields->Add(CString());
        AssignField(fields->ElementAt(count++), s, from, to);
    });
    fields->SetSize(count);
}

int SplitFields(const CString& text, char separator, std::string_view* fields, int room)
{
    const std::string_view s = text.view();
    int count = 0;
    ForEachField(s, separator, [&](size_t from, size_t to) {
        if (count < room) {
            while (from < to && s[from] == ' ')
                ++from;
            while (to > from && s[to - 1] == ' ')
                --to;
            fields[count] = s.substr(from, to - from);
        }
        ++count;
    });
    return count;
}

void SplitInto(const CString& text, char separator, std::initializer_list<CString*> fields)
{
    const std::string_view s = text.view();
    auto field = fields.begin();
    ForEachField(s, separator, [&](size_t from, size_t to) {
        if (field != fields.end())
            AssignField(**field++, s, from, to);
    });
    for (; field != fields.end(); ++field)
        (*field)->Empty();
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
