#include "geometry/number_text.h"
#include "geometry/field_scan.h"
#include "geometry/printf_number.h"
#include "platform/c_locale.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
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

// "00" to "99", the two digits of each number below 100.
constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

// scaled / 10^decimals for up to 8 decimals, each by a constant divisor, which the compiler turns
// into a multiplication where a division by a variable would wait many times as long.
std::uint64_t WholePart(std::uint64_t scaled, int decimals)
{
    switch (decimals) {
    case 0:
        return scaled;
    case 1:
        return scaled / 10;
    case 2:
        return scaled / 100;
    case 3:
        return scaled / 1000;
    case 4:
        return scaled / 10000;
    case 5:
        return scaled / 100000;
    case 6:
        return scaled / 1000000;
    case 7:
        return scaled / 10000000;
    default:
        return scaled / 100000000;
    }
}

// Digits are written backwards, each function returning where its digits start.

// The two digits of n < 100, to end at p.
char* TwoDigitsEndingAt(char* p, std::uint64_t n)
{
    p -= 2;
    std::memcpy(p, kDigitPairs + 2 * n, 2);
    return p;
}

// The last two digits of n, to end at p; n keeps the digits before them.
char* LastTwoDigitsEndingAt(char* p, std::uint64_t& n)
{
    const std::uint64_t rest = n / 100;
    p = TwoDigitsEndingAt(p, n - rest * 100);
    n = rest;
    return p;
}

// The count lowest digits of n, leading zeros included, to end at p.
char* DigitsEndingAt(char* p, std::uint64_t n, int count)
{
    for (; count >= 2; count -= 2)
        p = LastTwoDigitsEndingAt(p, n);
    if (count == 1)
        *--p = static_cast<char>('0' + n);
    return p;
}

// The digits of n without leading zeros, one for 0, to end at p.
char* WholeDigitsEndingAt(char* p, std::uint64_t n)
{
    while (n >= 100)
        p = LastTwoDigitsEndingAt(p, n);
    if (n >= 10)
        return TwoDigitsEndingAt(p, n);
    *--p = static_cast<char>('0' + n);
    return p;
}

// scaled / 2^shift rounded to the nearest whole number, ties to even.
template <class Unsigned>
Unsigned ShiftRounded(Unsigned scaled, int shift)
{
    if (shift == 0)
        return scaled;
    const Unsigned rounded = scaled >> shift;
    const Unsigned remainder = scaled - (rounded << shift);
    const Unsigned half = Unsigned{1} << (shift - 1);
    // Without a branch: whether a measured value rounds up cannot be foretold.
    const bool up = (remainder > half) | ((remainder == half) & ((rounded & 1) != 0));
    return rounded + (up ? 1 : 0);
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

// "-0.000" becomes "0.000" (or "+0.000"): a value that rounds to zero is shown as zero.
void DropSignOfZero(CString& text, BOOL showPlus)
{
    const std::string_view s = text.view();
    if (s.empty() || s[0] != '-' || s.find_first_not_of("0.", 1) != std::string_view::npos)
        return;
    if (showPlus)
        text.SetAt(0, '+');
    else
        text.Delete(0);
}

// The number as printf spells it with decimals = |precision|, written to end at stop, up to
// sixteen digits and eight decimals (every station, coordinate and level), several times faster
// than printf; where the spelling starts and ends in start and end, false for a value it does not
// take. stop must have 32 bytes before it. Inlined, so that decimals known to the caller shape the
// division and the digit loops.
[[gnu::always_inline]] inline bool SpellShortNumber(double value, int precision, int decimals, BOOL showPlus,
                                                    char* stop, char*& start, char*& end)
{
    std::uint64_t scaled = 0;
    if (decimals > 8 || !std::isfinite(value) || !ScaleExactly(value, decimals, scaled) || scaled >= kPowersOf10[16])
        return false;
    // Written backwards from the last decimal: the fraction, the point, the whole part.
    const std::uint64_t whole = WholePart(scaled, decimals);
    start = stop;
    if (decimals > 0) {
        start = DigitsEndingAt(start, scaled - whole * kPowersOf10[decimals], decimals);
        *--start = '.';
    }
    start = WholeDigitsEndingAt(start, whole);
    // A value that rounds to zero is shown as zero, never as "-0.000".
    if (std::signbit(value) && scaled != 0)
        *--start = '-';
    else if (showPlus)
        *--start = '+';
    end = precision < 0 && decimals > 0 ? WithoutTrailingZeros(stop) : stop;
    return true;
}

int DecimalsOf(int precision)
{
    return precision >= 0 ? precision : -precision;
}

// FormatDoubleInto's spelling of the values SpellShortNumber takes; false for the others.
[[gnu::always_inline]] inline bool SpellShortInto(CString& text, double value, int precision, int decimals,
                                                  BOOL showPlus)
{
    char spelt[32];
    char* start = nullptr;
    char* end = nullptr;
    if (!SpellShortNumber(value, precision, decimals, showPlus, std::end(spelt), start, end))
        return false;
    text.SetString(start, static_cast<int>(end - start));
    return true;
}

// Inlined whole, so that the fixed decimals reach the scaling, the division and the digit loops.
template <int decimals>
[[gnu::flatten]] bool SpellShortWith(CString& text, double value, int precision, BOOL showPlus)
{
    return SpellShortInto(text, value, precision, decimals, showPlus);
}

} // namespace

void AppendDouble(CString& text, char before, double value, int precision)
{
    // Room for the mark before the number.
    char spelt[40];
    char* start = nullptr;
    char* end = nullptr;
    if (SpellShortNumber(value, precision, DecimalsOf(precision), FALSE, std::end(spelt), start, end)) {
        if (before != '\0')
            *--start = before;
        text += std::string_view(start, static_cast<size_t>(end - start));
        return;
    }
    if (before != '\0')
        text += before;
    CString number;
    FormatDoubleInto(number, value, precision);
    text += number;
}

void FormatDoubleInto(CString& text, double value, int precision, BOOL showPlus)
{
    // Result tables write millions of numbers.
    const int decimals = DecimalsOf(precision);
    if (SpellShortInto(text, value, precision, decimals, showPlus))
        return;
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
            DropSignOfZero(text, showPlus);
            return;
        }
    }
    text.Format(showPlus ? "%+.*f" : "%.*f", decimals, value);
    if (precision < 0)
        StripTrailingZeros(text);
    DropSignOfZero(text, showPlus);
}

CNumberSpelling::CNumberSpelling(int precision, BOOL showPlus) : m_precision(precision), m_showPlus(showPlus)
{
    switch (DecimalsOf(precision)) {
    case 0: m_spellShort = &SpellShortWith<0>; break;
    case 1: m_spellShort = &SpellShortWith<1>; break;
    case 2: m_spellShort = &SpellShortWith<2>; break;
    case 3: m_spellShort = &SpellShortWith<3>; break;
    case 4: m_spellShort = &SpellShortWith<4>; break;
    case 5: m_spellShort = &SpellShortWith<5>; break;
    case 6: m_spellShort = &SpellShortWith<6>; break;
    case 7: m_spellShort = &SpellShortWith<7>; break;
    case 8: m_spellShort = &SpellShortWith<8>; break;
    default: m_spellShort = nullptr; break;
    }
}

void CNumberSpelling::Into(CString& text, double value) const
{
    if (!m_spellShort || !m_spellShort(text, value, m_precision, m_showPlus))
        FormatDoubleInto(text, value, m_precision, m_showPlus);
}

CString NumberTextKept(const CString& taken, double value, int precision)
{
    CString written = FormatDouble(value, precision);
    if (ReadOwnNumber(written) != value && IsNumericText(taken) && atof_c(taken) == value)
        return taken;
    return written;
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
    FormatIntInto(text, value, 0);
    return text;
}

void FormatIntInto(CString& text, int value, int width)
{
    // Without the cost of parsing a format: tables number their rows in hundreds of thousands.
    char digits[12];
    const char* const end = std::to_chars(digits, std::end(digits), value).ptr;
    const int length = static_cast<int>(end - digits);
    const long long room = width < 0 ? -static_cast<long long>(width) : width;
    const int blanks = static_cast<int>(std::max(0LL, room - length));
    if (blanks == 0) {
        text.SetString(digits, length);
        return;
    }
    const CString number(digits, length);
    text = width < 0 ? number + CString(' ', blanks) : CString(' ', blanks) + number;
}

double RoundToDecimals(double value, int decimals)
{
    const double scale = PowerOfTen(decimals);
    return std::round(value * scale) / scale;
}

void AppendPrintfFixed(CString& text, double value, int decimals)
{
    if (decimals < 0 || !std::isfinite(value)) {
        text.AppendFormat("%.*f", decimals, value);
        return;
    }
    if (std::signbit(value))
        text += '-';
    CString digits;
    FormatDoubleInto(digits, std::fabs(value), decimals);
    text += digits;
}

double PowerOfTen(int exponent)
{
    // Powers up to 10^22 are exact doubles, and those down to 10^-22 the nearest ones, which is
    // what the library gives too; beyond, its results and the nearest double differ (10^23).
    constexpr int kLargest = 22;
    static const auto table = [] {
        std::array<double, 2 * kLargest + 1> powers{};
        for (int k = -kLargest; k <= kLargest; ++k)
            powers[k + kLargest] = std::pow(10.0, k);
        return powers;
    }();
    if (exponent < -kLargest || exponent > kLargest)
        return std::pow(10.0, exponent);
    return table[exponent + kLargest];
}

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

void SplitLines(const CString& text, CStringArray& lines)
{
    // Neither line-end byte is ever the second byte of a double-byte character.
    const std::string_view s = text.view();
    lines.RemoveAll();
    std::size_t from = 0;
    while (from < s.size()) {
        const std::size_t end = std::min(s.find_first_of("\r\n", from), s.size());
        lines.Add(CString(s.data() + from, static_cast<int>(end - from)));
        from = end + (s.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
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

double ReadOwnNumber(const char* text)
{
    return atof_c(text);
}

int ReadOwnInteger(const char* text)
{
    return atoi_c(text);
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

bool ReadFileNumber(std::string_view field, double& value)
{
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t'))
        field.remove_suffix(1);
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t'))
        field.remove_prefix(1);
    if (field.empty()) {
        value = 0.0;
        return true;
    }
    // Very small values are written with an exponent where fixed decimals would lose them.
    return ReadWholeDecimal(field, true, value);
}

bool ReadFileInteger(std::string_view field, int& value)
{
    double number = 0.0;
    if (!ReadFileNumber(field, number) || !(number > INT_MIN - 1.0 && number < INT_MAX + 1.0))
        return false;
    value = static_cast<int>(number);
    return true;
}

bool ReadFileNumber(std::string_view field, bool integer, double& value)
{
    int whole = 0;
    if (!integer)
        return ReadFileNumber(field, value);
    if (!ReadFileInteger(field, whole))
        return false;
    value = whole;
    return true;
}

bool IsUnreadableNumber(std::string_view field)
{
    double value = 0.0;
    return !ReadFileNumber(field, value);
}
