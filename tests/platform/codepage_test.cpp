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
