#include "geometry/field_scan.h"
#include "geometry/input_text.h"
#include "geometry/number_text.h"
#include "geometry/printf_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(NumberText, FormatDouble)
{
    struct Case {
        double value;
        int precision;
        BOOL showPlus;
        const char* expected;
    };
    const Case cases[] = {
        {2.5, 3, TRUE, "+2.500"},
        {2.5, -3, FALSE, "2.5"},
        {3.0, -2, FALSE, "3"},
        {120.0, -8, FALSE, "120"},   // zeros of the integer part stay
        {0.0, -8, FALSE, "0"},
        {-0.5, -8, FALSE, "-0.5"},
        {1234.5678, 2, FALSE, "1234.57"},
        {-1.6, 0, TRUE, "-2"},
        {2.0, -2, TRUE, "+2"},
        {1e20, -1, FALSE, "100000000000000000000"},
        // A value that rounds to zero carries no minus sign.
        {-0.0000004, 6, FALSE, "0.000000"},
        {-0.0004, -3, FALSE, "0"},
        {-0.0, 3, TRUE, "+0.000"},
        {-1e-12, 10, FALSE, "0.0000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatDouble(c.value, c.precision, c.showPlus), CString(c.expected));
    }
    EXPECT_EQ(FormatDouble(7.126, 2), "7.13");
    EXPECT_EQ(FormatInt(-42), "-42");
    EXPECT_EQ(FormatInt(0), "0");
}

TEST(NumberText, FormatIntIntoSpellsWhatPrintfSpells)
{
    // Written over a cell's longer text, nothing of it stays.
    for (const int value : {0, 7, -42, 123456, INT_MAX, INT_MIN})
        for (const int width : {0, 1, 3, 8, -3, -8, 14}) {
            CString expected;
            expected.Format("%*d", width, value);
            CString text = "long text of an earlier cell";
            FormatIntInto(text, value, width);
            EXPECT_EQ(text, expected) << value << " in " << width;
        }
}

TEST(NumberText, FormatDoubleAndColumnSpellingsSpellWhatPrintfSpells)
{
    // Exact ties, negative zero (shown without its sign), values beyond 2^53, and what only printf can spell.
    std::vector<double> values = {0.125,   -0.125,  2.675,   -0.0,   1e15 + 0.5, 9007199254740993.0,
                                  1e300,   5e-324,  0.1 + 0.2, std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  // Where the scaled value leaves 64 bits, at 0 and 3 decimals.
                                  18446744073709551616.0, 18446744073709549568.0, 18446744073709551.616,
                                  18446744073709550.0, 99999999999999999999.0,
                                  // Sixteen digits and one more, with the point, a sign or both.
                                  9999999999999999.0, 99999999.99999999, 999999999999.9995, -99999999.999999994,
                                  // Rounding that carries into one more digit, and texts about the 15 bytes
                                  // a cell holds in place.
                                  0.9995, -9.9995, 0.99999999, 99999999.5, -99999999.4999, 1e8, -12345678.1234567,
                                  1234567.12345678};
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> station(-1e6, 1e7);
    std::uniform_real_distribution<double> magnitude(-30.0, 20.0);
    for (int i = 0; i < 2000; ++i) {
        values.push_back(station(random));
        values.push_back(std::pow(10.0, magnitude(random)) * (i % 2 ? 1 : -1));
        // Exact ties at every number of decimals.
        values.push_back(static_cast<double>(random() % 100000) / 1024.0);
    }
    for (const double value : values)
        for (const int precision : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 17, 18, 90, 400})
            for (const BOOL plus : {FALSE, TRUE}) {
                CString expected;
                expected.Format(plus ? "%+.*f" : "%.*f", precision, value);
                // printf keeps the sign of a value that rounds to zero; the program does not.
                if (expected.Left(1) == "-" && expected.Mid(1).SpanIncluding("0.") == expected.Mid(1))
                    expected = (plus ? "+" : "") + expected.Mid(1);
                // A column's spelling, chosen once for its precision, over a cell's earlier text.
                const auto spelt = [&](int p) {
                    CString text = "long text of an earlier cell";
                    CNumberSpelling(p, plus).Into(text, value);
                    return text;
                };
                ASSERT_EQ(FormatDouble(value, precision, plus), expected) << value << " " << precision;
                ASSERT_EQ(spelt(precision), expected) << value << " " << precision;
                StripTrailingZeros(expected);
                ASSERT_EQ(FormatDouble(value, -precision, plus), expected) << value << " " << precision;
                ASSERT_EQ(spelt(-precision), expected) << value << " " << precision;
            }
}

TEST(NumberText, FormatDoubleIntoOverwritesWhatTheTextHeld)
{
    // A cell's old text, long on the heap or short inline, leaves nothing behind, and a text as long
    // as the inline room (15 bytes) or one byte longer is whole.
    const double values[] = {3456789.12345, -0.0004, 9999999.9995, 12345678.5, -1234567890.125, 7.0};
    for (const char* old : {"", "1", "a text far longer than the inline room of a cell"})
        for (const double value : values)
            for (const int precision : {0, 3, -3, 5, 8})
                for (const BOOL plus : {FALSE, TRUE}) {
                    CString text(old);
                    FormatDoubleInto(text, value, precision, plus);
                    EXPECT_EQ(text, FormatDouble(value, precision, plus)) << old << " " << value << " " << precision;
                    EXPECT_EQ(text.GetLength(), static_cast<int>(std::strlen(text.GetString())));
                }
}

TEST(NumberText, AppendDoubleAddsTheMarkAndWhatFormatDoubleSpells)
{
    // The short spelling and the library's (sixteen digits and more, nine decimals and more, NaN),
    // after a short text and a long one, with a mark before and without.
    const double values[] = {3456789.12345, -0.0004, 9999999.9995, 0.0, 1e17, -123456789012.5, 2.5e-7, std::nan("")};
    for (const char* old : {"", "12.5", "a text far longer than the inline room of a cell"})
        for (const double value : values)
            for (const int precision : {0, 3, -3, 8, 9, -12})
                for (const char before : {'\0', ';', '|'}) {
                    CString text(old);
                    AppendDouble(text, before, value, precision);
                    CString expected(old);
                    if (before != '\0')
                        expected += before;
                    expected += FormatDouble(value, precision);
                    EXPECT_EQ(text, expected) << old << " " << value << " " << precision;
                    EXPECT_EQ(text.GetLength(), static_cast<int>(std::strlen(text.GetString())));
                }
}

TEST(NumberText, RoundToDecimalsRoundsHalvesAwayFromZero)
{
    EXPECT_DOUBLE_EQ(RoundToDecimals(2.5, 0), 3.0);
    EXPECT_DOUBLE_EQ(RoundToDecimals(-2.5, 0), -3.0);
    EXPECT_DOUBLE_EQ(RoundToDecimals(1234.5, -2), 1200.0);
    EXPECT_DOUBLE_EQ(RoundToDecimals(1.23456, 3), 1.235);
    EXPECT_DOUBLE_EQ(RoundToDecimals(-1.23446, 3), -1.234);
}

// A number a dialog gives back unchanged keeps the text it was read from where its precision
// would cut digits off.
TEST(NumberText, NumberTextKeptWhereThePrecisionWouldChangeAnUnchangedNumber)
{
    struct Case {
        const char* taken;
        double value;
        int precision;
        const char* expected;
    };
    const Case cases[] = {
        {"1.50", 1.5, -8, "1.5"},
        {"0.123456789", 0.123456789, -8, "0.123456789"},
        {"2.123456", 2.123456, -4, "2.123456"},
        {"2.123456", 2.5, -4, "2.5"},
        {"2.123456", 2.12345, -4, "2.1235"},
        {"", 0.0, -8, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberTextKept(c.taken, c.value, c.precision), c.expected) << c.taken;
}

TEST(NumberText, PrintfPiecesGiveWhatTheLibraryGives)
{
    // The table of powers holds what a call of the library gives at run time (10^23 and 10^210
    // differ from the nearest doubles), and beyond it the library answers.
    for (int exponent = -340; exponent <= 340; ++exponent) {
        volatile int atRunTime = exponent;
        ASSERT_EQ(PowerOfTen(exponent), std::pow(10.0, static_cast<int>(atRunTime))) << exponent;
    }
    // "%.*f" appended, a value rounding to zero keeping its minus, and what only printf spells.
    const double values[] = {-0.0004, -0.0, 0.0, 2.675, -112.0005, 3456789.12345, 1e300,
                             std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (const double value : values)
        for (const int decimals : {-3, 0, 3, 8, 20})
            for (const char* before : {"", "Hsj="}) {
                CString expected(before), text(before);
                expected.AppendFormat("%.*f", decimals, value);
                AppendPrintfFixed(text, value, decimals);
                EXPECT_EQ(text, expected) << value << " " << decimals;
            }
}

std::vector<CString> Split(const CString& text, char separator)
{
    CStringArray fields;
    fields.Add("stale");  // the array is emptied first
    SplitString(text, &fields, separator);
    return std::vector<CString>(fields.begin(), fields.end());
}

TEST(NumberText, SplitStringKeepsEmptyFields)
{
    struct Case {
        const char* text;
        char separator;
        std::vector<CString> fields;
    };
    const Case cases[] = {
        {"a, b,,c,", ',', {"a", "b", "", "c", ""}},
        {",x", ',', {"", "x"}},
        {",", ',', {"", ""}},
        {" ", ',', {""}},
        {"", ',', {}},
        {"  left  |\tright\t", '|', {"left", "\tright\t"}},  // only spaces are trimmed
        {"1;2;;", ';', {"1", "2", "", ""}},
        {"no separator", ',', {"no separator"}},
        // The second byte of these characters is the separator byte; they never split.
        {"東|質", '|', {"東", "質"}},
        {"東", '|', {"東"}},
        {"東|", '|', {"東", ""}},
        {"億質東", '|', {"億質東"}},
        {"運\\禱", '\\', {"運", "禱"}},
        {"禱", '\\', {"禱"}},
        // Longer texts are looked at eight bytes at a time while they hold single bytes only.
        {"123456.500,1234.567", ',', {"123456.500", "1234.567"}},
        {"1,2,3,45,6789,", ',', {"1", "2", "3", "45", "6789", ""}},
        {"1234567,", ',', {"1234567", ""}},
        {"123456,-4.5", ',', {"123456", "-4.5"}},  // '-' differs from ',' in one bit
        {"abcdefghijklmnop, q ,r", ',', {"abcdefghijklmnop", "q", "r"}},
        {"abcdefgh東|質", '|', {"abcdefgh東", "質"}},
        {"abcdefg東|質|", '|', {"abcdefg東", "質", ""}},
        // A word of single bytes whose first byte is the second byte of the character before it.
        {"abcdefg東abcdefgh|i", '|', {"abcdefg東abcdefgh", "i"}},
        // Back to eight at a time after a double-byte character, whose second byte still never splits.
        {"极坐标法,1012.345,1024.690,7", ',', {"极坐标法", "1012.345", "1024.690", "7"}},
        {"東|abcdefgh|ijklmnop東|質", '|', {"東", "abcdefgh", "ijklmnop東", "質"}},
        // Separators found eight bytes at a time among double-byte characters: one behind a lead
        // byte is its second byte only where that lead byte starts a character.
        {"東東|a|東東東|12345678|東", '|', {"東東", "a", "東東東", "12345678", "東"}},
        {"ab\x81,c,d", ',', {"ab\x81,c", "d"}},   // a lone lead byte takes the comma as its second byte
        {"左路基;中桩;右路基,K0+0;-12.250", ',', {"左路基;中桩;右路基", "K0+0;-12.250"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Split(c.text, c.separator), c.fields);
        // The same fields as views into the text, as many as there is room for.
        const CString text(c.text);
        std::string_view views[3];
        ASSERT_EQ(SplitFields(text, c.separator, views, 3), static_cast<int>(c.fields.size()));
        for (size_t i = 0; i < c.fields.size() && i < 3; ++i) {
            EXPECT_EQ(CString(views[i]), c.fields[i]);
            EXPECT_TRUE(views[i].data() >= text.GetString() && views[i].data() <= text.GetString() + text.GetLength());
        }
    }
    CStringArray fields;
    SplitString("a,b", fields, ',');
    EXPECT_EQ(fields.GetSize(), 2);
}

// The fields of s as the plain walk finds them: a lead byte takes the next byte with it, any other
// separator byte splits.
std::vector<std::string> ByteByByteFields(const std::string& s, char separator)
{
    std::vector<std::string> fields;
    std::string field;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x81 && c <= 0xFE && i + 1 < s.size()) {
            field += s.substr(i++, 2);
        } else if (s[i] == separator) {
            fields.push_back(field);
            field.clear();
        } else {
            field += s[i];
        }
    }
    if (!s.empty())
        fields.push_back(field);
    return fields;
}

TEST(NumberText, SplitFieldsAgreesWithAByteByByteSplitOfAnyBytes)
{
    const auto reference = [](const std::string& s, char separator) {
        std::vector<std::string> fields = ByteByByteFields(s, separator);
        for (std::string& f : fields) {
            f.erase(0, f.find_first_not_of(' '));
            f.erase(f.find_last_not_of(' ') + 1);
        }
        return fields;
    };
    // Bytes drawn mostly from digits, separators and blanks, with lead and trail bytes among them.
    const char alphabet[] = {'1', '2', '.', ',', ',', '|', ' ', 'a', '\x81', '\xB6', '\xFE', '\x7C', '\x40', '\x80', '\xFF'};
    std::mt19937 random(79);
    for (int round = 0; round < 3000; ++round) {
        std::string s(random() % 40, '\0');
        for (char& c : s)
            c = alphabet[random() % sizeof alphabet];
        for (const char separator : {',', '|'}) {
            const std::vector<std::string> expected = reference(s, separator);
            std::string_view views[64];
            const CString text(s.data(), static_cast<int>(s.size()));
            ASSERT_EQ(SplitFields(text, separator, views, 64), static_cast<int>(expected.size())) << s;
            for (size_t i = 0; i < expected.size(); ++i)
                ASSERT_EQ(std::string(views[i]), expected[i]) << s;
        }
    }
}

// Fields of a line of blocks the walk finds in one pass each: a field that crosses a block's end,
// fields of 64 bytes and more, lead bytes before a separator at a block's start. Each field comes
// with the digits and points of its bytes, one bit a byte, where it is shorter than 64 bytes. The
// walk over a line that a text begins with ends at its first line feed, behind a lead byte too,
// among other control bytes.
TEST(NumberText, ClassedFieldsAreTheFieldsOfAByteByByteSplitWithTheirBytesClasses)
{
    const char alphabet[] = {'1', '9', '0', '.', ',', '/', ':', ' ', 'a', '\x81', '\xB6', '\xFE', '\x2C', '\x80', '\xFF', '\r'};
    std::mt19937 random(64);
    for (int round = 0; round < 4000; ++round) {
        // Now and then a line of few separators, so that fields run past a block.
        const size_t commas = round % 3 == 0 ? 40 : 4;
        std::string s(random() % 200, '\0');
        for (char& c : s)
            c = random() % commas == 0 ? ',' : random() % 50 == 0 ? '\n' : alphabet[random() % sizeof alphabet];
        std::vector<std::string> fields;
        const auto take = [&](const std::string& text) {
            return [&](size_t from, size_t to, const CByteClasses& bytes) {
                const std::string field = text.substr(from, to - from);
                fields.push_back(field);
                CByteClasses expected;
                for (size_t i = 0; i < field.size() && field.size() < 64; ++i) {
                    expected.digits |= uint64_t{field[i] >= '0' && field[i] <= '9'} << i;
                    expected.points |= uint64_t{field[i] == '.'} << i;
                }
                const uint64_t meant = field.size() < 64 ? (uint64_t{1} << field.size()) - 1 : 0;
                EXPECT_EQ(bytes.digits & meant, expected.digits) << text << " / " << field;
                EXPECT_EQ(bytes.points & meant, expected.points) << text << " / " << field;
            };
        };
        ForEachClassedField(s, ',', take(s));
        ASSERT_EQ(fields, ByteByByteFields(s, ',')) << s;
        fields.clear();
        const size_t lineFeed = std::min(s.find('\n'), s.size());
        ASSERT_EQ(ForEachClassedFieldOfLine(s, ',', take(s)), lineFeed) << s;
        ASSERT_EQ(fields, ByteByByteFields(s.substr(0, lineFeed), ',')) << s;
    }
}

// A plain number is judged from the classes of its bytes as reading it byte by byte judges it,
// for every rule of sign and point, whether the classes come from the text or from a walk.
TEST(NumberText, PlainNumbersJudgedFromTheirBytesClassesAsByteByByte)
{
    const auto reference = [](const std::string& s, InputSign sign, bool point) {
        size_t at = 0;
        if (!s.empty() && ((sign != InputSign::None && s[0] == '-') || (sign == InputSign::Either && s[0] == '+')))
            at = 1;
        size_t whole = 0;
        size_t fraction = 0;
        bool points = false;
        for (; at < s.size(); ++at) {
            if (s[at] == '.' && point && !points)
                points = true;
            else if (s[at] >= '0' && s[at] <= '9')
                ++(points ? fraction : whole);
            else
                return false;
        }
        return whole <= 8 && whole + fraction > 0;
    };
    const char* const pieces[] = {"1", "0", "9", "12345", ".", "-", "+", "x", " ", "\xB6\xAB"};
    std::mt19937 random(8);
    for (int round = 0; round < 20000; ++round) {
        std::string s;
        for (int n = static_cast<int>(random() % (round % 5 == 0 ? 30 : 6)); n > 0; --n)
            s += random() % 3 == 0 ? pieces[random() % std::size(pieces)] : "7";
        const std::string line = "a," + s + ",b";
        for (const InputSign sign : {InputSign::None, InputSign::Minus, InputSign::Either}) {
            for (const bool point : {false, true}) {
                SCOPED_TRACE(s);
                EXPECT_EQ(plain_number::IsShort(s, sign, point), reference(s, sign, point));
                ForEachClassedField(line, ',', [&](size_t from, size_t to, const CByteClasses& bytes) {
                    if (from == 2) {
                        EXPECT_EQ(plain_number::IsShort(std::string_view(line).substr(from, to - from), bytes, sign, point),
                                  reference(s, sign, point));
                    }
                });
            }
        }
    }
}

TEST(NumberText, SplitIntoFillsTheTextsGiven)
{
    CString a = "old";
    CString b = "old";
    SplitInto(" 1 ,2,3", ',', {&a, &b});
    EXPECT_EQ(a, "1");
    EXPECT_EQ(b, "2");
    SplitInto("4", ',', {&a, &b});
    EXPECT_EQ(a, "4");
    EXPECT_EQ(b, "") << "a field the text lacks is emptied";
    SplitInto("東", '|', {&a, &b});
    EXPECT_EQ(a, "東") << "its second byte is the separator byte";
    EXPECT_EQ(b, "");
}

TEST(NumberText, SplitLinesCutsAtEveryKindOfLineEnd)
{
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"边沟戴帽\r\n护坡道戴帽至地面线\r\n", {"边沟戴帽", "护坡道戴帽至地面线"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\n a ", {"", " a "}},
        {"", {}},
    };
    for (const auto& c : cases) {
        CStringArray lines;
        lines.Add("old");
        SplitLines(c.text, lines);
        std::vector<std::string> got;
        for (int i = 0; i < lines.GetSize(); ++i)
            got.push_back(lines[i].str());
        EXPECT_EQ(got, c.lines) << c.text;
    }
}

TEST(NumberText, IsNumericText)
{
    for (const char* text : {"-12.5", "+3", "0", "-", "+", ".", "12.", ".5"})
        EXPECT_TRUE(IsNumericText(text)) << text;
    for (const char* text : {"", "1.2.3", "1e5", "12-", " 1", "1 ", "+-1", "１", "12点"})
        EXPECT_FALSE(IsNumericText(text)) << text;
}

TEST(NumberText, IsUnreadableNumberTellsFieldsThatWouldReadAsAnotherNumber)
{
    // An empty field holds no number; blanks around one do not change it.
    for (const char* field : {"", " ", "0.5", "-12", "+3", " 7 ", "1e3", ".5", "5."})
        EXPECT_FALSE(IsUnreadableNumber(field)) << field;
    for (const char* field : {"abc", "0.5abc", "1 2", "-", "12点", "0,5", "1.2.3"})
        EXPECT_TRUE(IsUnreadableNumber(field)) << field;
    // What the C library takes and typing does not: hexadecimal, infinity, NaN and exponents
    // beyond a double, which opened as 26, or as a default that the next save wrote.
    for (const std::string& field : std::vector<std::string>{"0x1A", "0X1a", "-0x1p3", "nan", "NAN", "-nan", "inf",
                                                            "+inf", "-Infinity", "1e999", "1e400", "-1e400",
                                                            "1" + std::string(400, '0'), "+-1", "1e", "1e+"})
        EXPECT_TRUE(IsUnreadableNumber(field)) << field;
    // A field is read where it stands: a separator ends it, and a view that ends inside a number
    // is that view's number alone.
    const std::string_view row = "12,3x";
    EXPECT_FALSE(IsUnreadableNumber(row.substr(0, 2)));
    EXPECT_TRUE(IsUnreadableNumber(row.substr(3)));
    const std::string_view digits = "123";
    EXPECT_FALSE(IsUnreadableNumber(digits.substr(0, 2)));
    EXPECT_TRUE(IsUnreadableNumber(std::string_view("1x3").substr(0, 2)));
}

// A file's number is read whole or not at all: an unread field leaves the value as it was, so a
// setting keeps its default. Values are the nearest doubles, as the C library reads them.
TEST(NumberText, AFileNumberIsReadWholeOrLeftAlone)
{
    struct Case {
        const char* field;
        bool integer;
        bool read;
        double value;   // 99 where the field is not read
    };
    const Case cases[] = {
        {" 2.5 ", false, true, 2.5},
        {"", false, true, 0.0},
        {"2.6272706883309627e-07", false, true, 2.6272706883309627e-07},   // a value written so
        {"1e-400", false, true, 0.0},   // beneath a double: the C library's 0
        {"2x500000", false, false, 99},
        {"0x1A", false, false, 99},
        {"2.5", true, true, 2.0},       // an integer setting takes the whole part, as before
        {"-2.5", true, true, -2.0},
        {"-2147483648", true, true, -2147483648.0},
        {"2147483648", true, false, 99},   // beyond an int: once read as another number
        {"4294967297", true, false, 99},
        {"1e3", true, true, 1000.0},
        {"3abc", true, false, 99},
    };
    for (const Case& c : cases) {
        double value = 99;
        EXPECT_EQ(ReadFileNumber(c.field, c.integer, value), c.read) << c.field;
        EXPECT_EQ(value, c.value) << c.field;
    }
}

} // namespace
