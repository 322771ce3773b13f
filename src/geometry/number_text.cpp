#include "geometry/number_text.h"
#include "geometry/field_scan.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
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

constexpr std::uint64_t kPowersOf10[] = {1ULL,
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
                                         100000000000000000ULL,
                                         1000000000000000000ULL,
                                         10000000000000000000ULL};

// Decimal digits of n, one for 0.
int DigitCount(std::uint64_t n)
{
    n |= 1;
    const int guess = (64 - std::countl_zero(n)) * 1233 >> 12;
    return guess + 1 - (n < kPowersOf10[guess] ? 1 : 0);
}

// The eight decimal digits of n < 10^8, leading zeros included, as ASCII bytes in memory order.
// The halves, their hundreds and their tens are split side by side in lanes of one word rather
// than digit after digit, each of which would wait on the division before it.
[[gnu::always_inline]] inline std::uint64_t EightDigits(std::uint64_t n)
{
    static_assert(std::endian::native == std::endian::little);
    const std::uint64_t high = n / 10000;
    std::uint64_t lanes = high | ((n - high * 10000) << 32);
    // x * 10486 >> 20 is x / 100 for x < 10000, and x * 103 >> 10 is x / 10 for x < 100.
    const std::uint64_t hundreds = ((lanes * 10486) >> 20) & 0x0000007F0000007FULL;
    lanes = hundreds | ((lanes - hundreds * 100) << 16);
    const std::uint64_t tens = ((lanes * 103) >> 10) & 0x000F000F000F000FULL;
    lanes = tens | ((lanes - tens * 10) << 8);
    return lanes + 0x3030303030303030ULL;
}

// scaled / 2^shift rounded to the nearest whole number, ties to even.
template <class Unsigned>
Unsigned ShiftRounded(Unsigned scaled, int shift)
{
    Unsigned rounded = scaled >> shift;
    if (shift > 0) {
        const Unsigned remainder = scaled - (rounded << shift);
        const Unsigned half = Unsigned{1} << (shift - 1);
        if (remainder > half || (remainder == half && (rounded & 1) != 0))
            ++rounded;
    }
    return rounded;
}

// |value| * 10^decimals rounded to a whole number as printf rounds it (to nearest, ties to even,
// on the exact binary value), computed exactly in one word or two. Stations and coordinates fit;
// false for what does not fit 64 bits (huge or tiny values, many decimals).
bool ScaleExactly(double value, int decimals, std::uint64_t& whole)
{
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
    // Below 2^53 times at most 1000, the product of three decimals or fewer fits one word.
    if (decimals <= 3 && shift < 64) {
        whole = ShiftRounded(mantissa * kPowersOf10[decimals], shift);
        return true;
    }
    using U128 = unsigned __int128;
    const U128 rounded = ShiftRounded(static_cast<U128>(mantissa) * kPowersOf10[decimals], shift);
    if (rounded >> 64 != 0)
        return false;
    whole = static_cast<std::uint64_t>(rounded);
    return true;
}

// Where a number with a point, ending at stop, ends without the zeros that close its fraction,
// and without the point when nothing is left after it.
char* WithoutTrailingZeros(char* stop)
{
    while (stop[-1] == '0')
        --stop;
    return stop[-1] == '.' ? stop - 1 : stop;
}

} // namespace

void FormatDoubleInto(CString& text, double value, int precision, BOOL showPlus)
{
    const int decimals = precision >= 0 ? precision : -precision;
    // Result tables write millions of numbers: they are spelt here with exactly printf's digits,
    // several times faster, up to sixteen digits (every station, coordinate and level).
    std::uint64_t scaled = 0;
    if (decimals <= 8 && std::isfinite(value) && ScaleExactly(value, decimals, scaled) &&
        scaled < kPowersOf10[16]) {
        // Both halves' eight digits side by side, then the fraction's last digits stored again one
        // place on, which opens the point's place: no digit is moved one by one.
        char buffer[40];
        char* const digits = buffer + 8;
        const std::uint64_t high = scaled / 100000000;
        const std::uint64_t highDigits = EightDigits(high);
        const std::uint64_t lowDigits = EightDigits(scaled - high * 100000000);
        std::memcpy(digits, &highDigits, 8);
        std::memcpy(digits + 8, &lowDigits, 8);
        char* stop = digits + 16;
        if (decimals > 0) {
            const std::uint64_t fraction = lowDigits >> (8 * (8 - decimals));
            std::memcpy(stop - decimals + 1, &fraction, 8);
            stop[-decimals] = '.';
            ++stop;
            if (precision < 0)
                stop = WithoutTrailingZeros(stop);
        }
        char* start = digits + 16 - std::max(DigitCount(scaled), decimals + 1);
        if (std::signbit(value))
            *--start = '-';
        else if (showPlus)
            *--start = '+';
        text.SetString(start, static_cast<int>(stop - start));
        return;
    }
    // The library for the rest: to_chars for big values and many decimals, printf for what only it
    // spells (infinity, NaN, huge precision).
    char buffer[400];
    char* stop = buffer;
    if (showPlus && !std::signbit(value))
        *stop++ = '+';
    if (std::isfinite(value)) {
        const auto [last, error] = std::to_chars(stop, std::end(buffer), value, std::chars_format::fixed, decimals);
        if (error == std::errc()) {
            stop = precision < 0 && decimals > 0 ? WithoutTrailingZeros(last) : last;
            text.SetString(buffer, static_cast<int>(stop - buffer));
            return;
        }
    }
    text.Format(showPlus ? "%+.*f" : "%.*f", decimals, value);
    if (precision < 0)
        StripTrailingZeros(text);
}

CString FormatDouble(double value, int precision, BOOL showPlus)
{
    CString text;
    FormatDoubleInto(text, value, precision, showPlus);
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

namespace {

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
        if (count < room)
            fields[count] = TrimmedField(s, from, to);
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
