// The code-page boundary on real bytes: GBK in, UTF-8 and UTF-16 out, and back; what GBK cannot
// hold becomes '?'.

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

TEST(CodePage, UnrepresentableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(FromQString(QStringLiteral("a😀b")), CString("a?b"));
    EXPECT_EQ(FromQString(QStringLiteral("ẞx")), CString("?x"));
    EXPECT_EQ(GbkToUtf8("a\xFF" "b"), "a?b");        // 0xFF is never a GBK byte
    EXPECT_EQ(GbkToUtf8("ab\x81"), "ab?");           // a lead byte cut off at the end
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
// published tables, and what GBK or the code page lacks becomes "?".
TEST(CodePage, OtherCodePagesAsGbk)
{
    const struct {
        const char* encoding;
        const char* bytes;
        CString gbk;
    } cases[] = {
        {"CP1252", "caf\xe9 \xe0", "café à"},
        {"CP1252", "Stra\xdf" "e", "Stra?e"},  // GBK has no sharp s
        {"CP1252", "a\x81" "b", "a?b"},        // a byte the code page leaves undefined
        {"CP1251", "\xcf\xf3\xf2\xfc", "Путь"},
        {"CP932", "\x93\xb9\x98\x48", "道路"},
        {"CP932", "\x93\xb9\x98", "道?"},     // a lead byte cut off at the end
    };
    for (const auto& c : cases)
        EXPECT_EQ(CString(CodePageToGbk(c.bytes, c.encoding)), c.gbk) << c.encoding << " " << c.bytes;
}
