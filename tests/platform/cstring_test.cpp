// CString must behave like the class library's multibyte string: byte lengths and indexes, but
// searches and trims that never take the trail byte of a GBK character for an ASCII character.
// The characters used carry ASCII trail bytes: 並 = 81 4B ("K"), 亅 = 81 7C ("|"),
// 乗 = 81 5C ("\"), 乕 = 81 5B ("["), 乤 = 81 61 ("a").

#include "platform/cstring.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

TEST(CString, LiteralsAreGbkBytes)
{
    const CString text = "並K";
    ASSERT_EQ(text.GetLength(), 3);
    EXPECT_EQ(static_cast<unsigned char>(text[0]), 0x81);
    EXPECT_EQ(text[1], 'K');
    EXPECT_EQ(CString("第%d行").GetLength(), 2 + 2 + 2);
}

TEST(CString, SearchesStepOverDoubleByteCharacters)
{
    struct Case {
        const char* text;
        char ch;
        int find;
        int reverseFind;
    };
    const Case cases[] = {
        {"並K", 'K', 2, 2},         // trail byte 0x4B skipped, the real K found
        {"並", 'K', -1, -1},
        {"K1+亅|", '|', 5, 5},
        {"乗\\乗", '\\', 2, 2},
        {"乕[x", '[', 2, 2},
        {"abcabc", 'c', 2, 5},
        {"", 'a', -1, -1},
        // Runs of lead bytes pair off from the start: an even run leaves the byte after it whole.
        {"\x81\x81K", 'K', 2, 2},
        {"\x81\x81\x81K", 'K', -1, -1},
        {"\x81,a,", ',', 3, 3},
    };
    for (const Case& c : cases) {
        const CString s(c.text);
        EXPECT_EQ(s.Find(c.ch), c.find) << c.text;
        EXPECT_EQ(s.ReverseFind(c.ch), c.reverseFind) << c.text;
    }
    EXPECT_EQ(CString("並K並K").Find('K', 3), 5);
    EXPECT_EQ(CString("abc").Find('a', 3), -1);
    EXPECT_EQ(CString("abc").Find('a', -1), -1);
}

TEST(CString, SubstringAndSetSearches)
{
    EXPECT_EQ(CString("並K+1").Find("K+"), 2);
    EXPECT_EQ(CString("並+1").Find("K+"), -1);
    EXPECT_EQ(CString("ZK1+234").Find("K", 1), 1);
    EXPECT_EQ(CString("abc").Find("", 1), 1);
    EXPECT_EQ(CString("abc").Find("c", 4), -1);
    EXPECT_EQ(CString("道路K1").Find("路"), 2);
    EXPECT_EQ(CString("亅x|").FindOneOf("|;"), 3);
    EXPECT_EQ(CString("左车道;1").FindOneOf(";道"), 4);
    EXPECT_EQ(CString("並K").SpanExcluding("K"), CString("並"));
    EXPECT_EQ(CString("1234並").SpanIncluding("0123456789"), CString("1234"));
    EXPECT_EQ(CString("並1").SpanIncluding("K"), CString(""));
}

TEST(CString, ReplaceAndRemoveLeaveTrailBytes)
{
    CString s = "亅|亅|";
    EXPECT_EQ(s.Replace('|', ';'), 2);
    EXPECT_EQ(s, CString("亅;亅;"));

    s = "並K並K";
    EXPECT_EQ(s.Replace("K", "k"), 2);
    EXPECT_EQ(s, CString("並k並k"));

    s = "乗\\乗\\";
    EXPECT_EQ(s.Remove('\\'), 2);
    EXPECT_EQ(s, CString("乗乗"));

    s = "aaa";
    EXPECT_EQ(s.Replace("aa", "b"), 1);
    EXPECT_EQ(s, CString("ba"));
    EXPECT_EQ(s.Replace("", "x"), 0);
}

TEST(CString, TrimsKeepWholeCharacters)
{
    struct Case {
        const char* text;
        const char* targets;  // nullptr: white space
        const char* left;
        const char* right;
        const char* both;
    };
    const Case cases[] = {
        {"  a b \t\r\n", nullptr, "a b \t\r\n", "  a b", "a b"},
        {"||亅||", "|", "亅||", "||亅", "亅"},
        {"亅", "|", "亅", "亅", "亅"},
        {"乗\\", "\\", "乗\\", "乗", "乗"},
        {",;x,;", ",;", "x,;", ",;x", "x"},
        {"", nullptr, "", "", ""},
        {"   ", nullptr, "", "", ""},
    };
    for (const Case& c : cases) {
        CString left(c.text), right(c.text), both(c.text);
        if (c.targets) {
            left.TrimLeft(c.targets);
            right.TrimRight(c.targets);
            both.Trim(c.targets);
        } else {
            left.TrimLeft();
            right.TrimRight();
            both.Trim();
        }
        EXPECT_EQ(left, CString(c.left)) << c.text;
        EXPECT_EQ(right, CString(c.right)) << c.text;
        EXPECT_EQ(both, CString(c.both)) << c.text;
    }
    CString single = "00亅00";
    EXPECT_EQ(single.Trim('0'), CString("亅"));
}

TEST(CString, CaseChangesTouchOnlyAsciiCharacters)
{
    CString s = "k乤a";
    EXPECT_EQ(s.MakeUpper(), CString("K乤A"));
    EXPECT_EQ(static_cast<unsigned char>(s[2]), 0x61);  // trail byte of 乤 kept lower case
    EXPECT_EQ(s.MakeLower(), CString("k乤a"));
    EXPECT_EQ(CString("Abc").CompareNoCase("aBC"), 0);
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
    EXPECT_NE(CString("乤").CompareNoCase("丄"), 0);  // 81 61 and 81 41 are different characters
    EXPECT_EQ(CString("ab並").MakeReverse(), CString("並ba"));
}

TEST(CString, ByteIndexedPiecesClampLikeTheClassLibrary)
{
    const CString s = "K12+345";
    EXPECT_EQ(s.Mid(1, 2), CString("12"));
    EXPECT_EQ(s.Mid(4), CString("345"));
    EXPECT_EQ(s.Mid(-3, 2), CString("K1"));
    EXPECT_EQ(s.Mid(5, 99), CString("45"));
    EXPECT_EQ(s.Mid(99), CString(""));
    EXPECT_EQ(s.Mid(2, -1), CString(""));
    EXPECT_EQ(s.Left(3), CString("K12"));
    EXPECT_EQ(s.Left(-1), CString(""));
    EXPECT_EQ(s.Left(99), s);
    EXPECT_EQ(s.Right(3), CString("345"));
    EXPECT_EQ(s.Right(99), s);
    EXPECT_EQ(CString("道路").Left(2), CString("道"));
}

// A cut by bytes ends between characters: a double-byte one, or the four bytes of a character GBK
// lacks, whose two lead/trail pairs are no characters of their own.
TEST(CString, CutsByBytesKeepCharactersWhole)
{
    const CString text = "K1桩\x83\x36\x84\x33\x80";
    const struct {
        int count;
        const char* kept;
    } cases[] = {{-1, ""}, {2, "K1"}, {3, "K1"}, {4, "K1桩"}, {6, "K1桩"}, {7, "K1桩"},
                 {8, "K1桩\x83\x36\x84\x33"}, {9, "K1桩\x83\x36\x84\x33\x80"}, {99, "K1桩\x83\x36\x84\x33\x80"}};
    for (const auto& c : cases)
        EXPECT_EQ(LeftWholeCharacters(text, c.count), CString(c.kept)) << c.count;
    EXPECT_EQ(LeftWholeCharacters("ab\x83\x36\x84", 4), CString("ab\x83\x36")) << "a four-byte form cut short";
}

TEST(CString, EditingReturnsTheNewLength)
{
    CString s = "K1234";
    EXPECT_EQ(s.Insert(2, '+'), 6);
    EXPECT_EQ(s, CString("K1+234"));
    EXPECT_EQ(s.Insert(99, ".5"), 8);
    EXPECT_EQ(s.Insert(-4, "Z"), 9);
    EXPECT_EQ(s, CString("ZK1+234.5"));
    EXPECT_EQ(s.Delete(0), 8);
    EXPECT_EQ(s.Delete(6, 99), 6);
    EXPECT_EQ(s.Delete(99, 1), 6);
    EXPECT_EQ(s, CString("K1+234"));
    s.SetAt(0, 'k');
    EXPECT_EQ(s.GetAt(0), 'k');
    EXPECT_THROW(s.GetAt(6), std::out_of_range);
}

TEST(CString, ConcatenationAndComparison)
{
    CString s = "第";
    s += 3;
    s += "行";
    s += CString("!");
    EXPECT_EQ(s, CString("第\x03行!"));
    EXPECT_EQ(CString("a") + "b" + 'c' + CString("d"), CString("abcd"));
    EXPECT_EQ('x' + CString("y"), CString("xy"));
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_TRUE("a" != CString("b"));
    EXPECT_EQ(CString("b").Compare("a"), 1);
    EXPECT_EQ(CString("a").Compare("b"), -1);
    // Pairs, tuples and containers compare the texts, whatever order their buffers lie in.
    const CString texts[] = {"b", "a"};
    EXPECT_TRUE(std::pair(texts[1], texts[0]) < std::pair(texts[0], texts[1]));
    EXPECT_TRUE(std::tuple(texts[1], texts[0]) < std::tuple(texts[0], texts[1]));
    EXPECT_TRUE(std::vector<CString>{texts[1]} < std::vector<CString>{texts[0]});
    const std::map<std::pair<CString, CString>, int> keyed = {{{"b", "x"}, 1}, {{"a", "y"}, 2}};
    EXPECT_EQ(keyed.begin()->second, 2);
    EXPECT_TRUE(CString().IsEmpty());
    s.Empty();
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CString, FormatIsPrintfInTheCLocale)
{
    CString s;
    s.Format("第%d行数据发现错误：%s", 3, "终点桩号必须输入。");
    EXPECT_EQ(s, CString("第3行数据发现错误：终点桩号必须输入。"));
    s.Format("K%d+%0*.*f", 12, 7, 3, 345.678);
    EXPECT_EQ(s, CString("K12+345.678"));
    s.AppendFormat("|%.2f", 1.5);
    EXPECT_EQ(s, CString("K12+345.678|1.50"));
    s.Format("%s", static_cast<const char*>(nullptr) ? "" : "");
    EXPECT_TRUE(s.IsEmpty());

    CommaLocaleScope comma;
    ASSERT_TRUE(comma.Available()) << "no comma-decimal locale: run the tests through ctest once";
    s.Format("%.3f", 1.5);
    EXPECT_EQ(s, CString("1.500"));
}

TEST(CString, BufferAccess)
{
    CString s;
    char* buffer = s.GetBuffer(10);
    std::snprintf(buffer, 11, "%s", "abc");
    s.ReleaseBuffer();
    EXPECT_EQ(s, CString("abc"));
    buffer = s.GetBuffer(0);
    buffer[1] = 'X';
    s.ReleaseBuffer(2);
    EXPECT_EQ(s, CString("aX"));
    std::memcpy(s.GetBufferSetLength(4), "wxyz", 4);
    EXPECT_EQ(s, CString("wxyz"));
}

// Short texts live inside the object and longer ones on the heap: every operation must give the
// same text on either side of the 15-byte boundary and when a text crosses it.
TEST(CString, TextsOnEitherSideOfTheInlineRoom)
{
    for (const int length : {0, 1, 14, 15, 16, 17, 40}) {
        SCOPED_TRACE(length);
        const std::string bytes = [&] {
            std::string b;
            for (int i = 0; i < length; ++i)
                b += static_cast<char>(i % 7 == 3 ? '\0' : 'a' + i % 26);
            return b;
        }();
        const CString text(bytes);
        EXPECT_EQ(text.GetLength(), length);
        EXPECT_EQ(text.str(), bytes);
        EXPECT_EQ(text.GetString()[length], '\0');

        CString copy(text);
        EXPECT_EQ(copy, text);
        CString moved(std::move(copy));
        EXPECT_EQ(moved, text);
        EXPECT_TRUE(copy.IsEmpty());
        copy = moved;
        moved = std::move(copy);
        EXPECT_EQ(moved.str(), bytes);

        // Appending the text to itself reads it while the room grows.
        CString doubled = text;
        doubled += doubled;
        EXPECT_EQ(doubled.str(), bytes + bytes);
        doubled = doubled.Mid(length);
        EXPECT_EQ(doubled.str(), bytes);
        EXPECT_EQ((text + text).str(), bytes + bytes);

        CString padded = "  " + text + "   ";
        padded.TrimRight(' ');
        padded.TrimLeft(' ');
        EXPECT_EQ(padded.str(), bytes);

        CString buffer = text;
        std::memcpy(buffer.GetBufferSetLength(length + 20) + length, "12345678901234567890", 20);
        EXPECT_EQ(buffer.str(), bytes + "12345678901234567890");
        buffer.ReleaseBuffer(length);
        EXPECT_EQ(buffer.str(), bytes);
        // Appended within the room the buffer kept, or beyond it: another text, then itself.
        buffer += text;
        buffer += buffer;
        EXPECT_EQ(buffer.str(), bytes + bytes + bytes + bytes);
    }
    EXPECT_EQ(sizeof(CString), 16u);
}
