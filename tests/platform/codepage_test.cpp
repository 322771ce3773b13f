// The code-page boundary on real bytes: the system's text in, UTF-8 and UTF-16 out, and back;
// a character GBK lacks keeps its GB18030 form, and only bytes that are no text become '?'.

#include "platform/codepage.h"

#include <gtest/gtest.h>

TEST(CodePage, RoundTripsGbkText)
{
    const CString gbk = "全线测设 K1+234 並亅";
    const std::string utf8 = GbkToUtf8(gbk.str());
    EXPECT_EQ(utf8, QStringLiteral("全线测设 K1+234 並亅").toStdString());
    EXPECT_EQ(Utf8ToGbk(utf8), gbk.str());
    EXPECT_EQ(ToQString(gbk), QStringLiteral("全线测设 K1+234 並亅"));
    EXPECT_EQ(FromQString(QStringLiteral("左车道")), CString("左车道"));
}

// What is typed or read keeps every character: GBK's in their GBK bytes ("€" is GBK's 0x80), any
// other in its GB18030 form, two bytes or four; and GbkPrefixLength finds the first of those.
TEST(CodePage, CharactersBeyondGbkKeepTheirGb18030Form)
{
    const struct {
        QString text;
        const char* system;
        size_t gbkPrefix;
        const char* firstBeyondGbk;
    } cases[] = {
        {QStringLiteral(u"桩号K1+020"), "桩号K1+020", 10, ""},
        {QStringLiteral(u"A€B"), "A\x80" "B", 3, ""},
        {QStringLiteral(u"a😀b"), "a\x94\x39\xfc\x36" "b", 1, "\x94\x39\xfc\x36"},
        {QStringLiteral(u"ẞx"), "\x81\x35\xfe\x32x", 0, "\x81\x35\xfe\x32"},
        {QStringLiteral(u"桩€한국"), "桩\x80\x83\x36\x84\x33\x82\x37\xf4\x30", 3, "\x83\x36\x84\x33"},
        // A GB18030 two-byte form GBK has no character for.
        {QStringLiteral(u"箱㘎"), "箱\xfe\x5c", 2, "\xfe\x5c"},
    };
    for (const auto& c : cases) {
        const CString system = FromQString(c.text);
        EXPECT_EQ(system, CString(c.system)) << c.text.toStdString();
        EXPECT_EQ(ToQString(system), c.text);
        EXPECT_EQ(GbkPrefixLength(system.view()), c.gbkPrefix) << c.text.toStdString();
        EXPECT_EQ(FirstCharacterBeyondGbk(system), CString(c.firstBeyondGbk)) << c.text.toStdString();
    }
    EXPECT_EQ(FirstCharacterBeyondGbk("ab\xFF"), CString("\xFF")) << "a byte that starts no character";
    EXPECT_EQ(GbkToUtf8("a\xFF" "b"), "a?b");        // 0xFF is never a GBK byte
    EXPECT_EQ(GbkToUtf8("ab\x81"), "ab?");           // a lead byte cut off at the end
    EXPECT_EQ(GbkToUtf8("ab\x81\x30\x81"), "ab?0?");  // a four-byte form cut off
    EXPECT_EQ(Utf8ToGbk("x\xC3"), "x?");             // a UTF-8 sequence cut off
    EXPECT_EQ(GbkToUtf8(""), "");
}

TEST(CodePage, LongTextCrossesTheBufferBoundary)
{
    CString gbk;
    for (int i = 0; i < 2000; ++i)
        gbk += "桩号";
    EXPECT_EQ(FromQString(ToQString(gbk)), gbk);
}

// Other code pages through the system's converter; the expected texts are those code pages'
// published tables, a character GBK lacks in its GB18030 form, and a byte the code page lacks "?".
TEST(CodePage, OtherCodePagesAsGbk)
{
    const struct {
        const char* encoding;
        const char* bytes;
        CString gbk;
    } cases[] = {
        {"CP1252", "caf\xe9 \xe0", "café à"},
        {"CP1252", "Stra\xdf" "e", "Stra\x81\x30\x89\x38" "e"},  // GBK has no sharp s
        {"CP1252", "a\x81" "b", "a?b"},        // a byte the code page leaves undefined
        {"CP1251", "\xcf\xf3\xf2\xfc", "Путь"},
        {"CP932", "\x93\xb9\x98\x48", "道路"},
        {"CP932", "\x93\xb9\x98", "道?"},     // a lead byte cut off at the end
    };
    for (const auto& c : cases)
        EXPECT_EQ(CString(CodePageToGbk(c.bytes, c.encoding)), c.gbk) << c.encoding << " " << c.bytes;
}
