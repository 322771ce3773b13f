// The grids' pop-up tip: the text it keeps, when it shows, and where and how large it is laid out.

#include "app/tool_tip_dlg.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CtoolTipDlg, ShowsTheTrimmedTextOnlyForAnOwner)
{
    QWidget owner;
    owner.show();
    CtoolTipDlg tip;
    ASSERT_TRUE(tip.Create(&owner));
    tip.SetTipText("  第一行\n第二行 \n", &owner);
    EXPECT_EQ(tip.m_strText, CString("第一行\r\n第二行"));
    EXPECT_EQ(tip.m_pOwner, &owner);
    EXPECT_TRUE(tip.isVisible());
    EXPECT_GE(tip.width(), 100);

    tip.SetTipText(" \n ", &owner);
    EXPECT_FALSE(tip.isVisible()) << "an empty text hides the tip";
    tip.SetTipText("说明", &owner);
    EXPECT_TRUE(tip.isVisible());
    tip.SetTipText("说明", nullptr);
    EXPECT_FALSE(tip.isVisible()) << "no owner hides the tip";
}

TEST(CtoolTipDlg, EveryLineEndBecomesOneBreak)
{
    // A text that already holds CR LF once showed a stray empty line per break.
    QWidget owner;
    CtoolTipDlg tip;
    ASSERT_TRUE(tip.Create(&owner));
    tip.SetTipText("一\r\n二\n三", &owner);
    EXPECT_EQ(tip.m_strText, CString("一\r\n二\r\n三"));
    EXPECT_EQ(tip.m_editText->toPlainText(), QString::fromUtf16(u"一\n二\n三"));
}

// A screen of the test's own: a 1000 × 800 work area, the pointer where the test puts it, and the
// window under the pointer chosen by the test.
class ScreenTip : public CtoolTipDlg {
public:
    CPoint pointer{100, 100};
    QWidget* under = nullptr;

protected:
    CRect GetWorkArea() const override { return CRect(0, 0, 1000, 800); }
    CPoint GetPointerPos() const override { return pointer; }
    QWidget* GetWindowUnderPointer() const override { return under; }
};

TEST(CtoolTipDlg, StaysInsideTheWorkAreaAndEndsATallTextWithDots)
{
    QWidget owner;
    ScreenTip tip;
    ASSERT_TRUE(tip.Create(&owner));
    tip.pointer = CPoint(990, 790);
    CString text;
    for (int line = 0; line < 200; ++line)
        text += "第几行的说明文字\n";
    tip.SetTipText(text, &owner);
    ASSERT_TRUE(tip.isVisible());
    const QRect textRect = tip.m_editText->geometry().translated(tip.pos());
    EXPECT_TRUE(QRect(30, 30, 940, 740).contains(textRect)) << "near the corner the text stays in the shrunk area";
    EXPECT_TRUE(QRect(0, 0, 1000, 800).contains(tip.geometry()));
    EXPECT_TRUE(tip.m_editMore->isVisible());
    EXPECT_EQ(tip.m_editMore->toPlainText(), QString("..."));
    const int lineHeight = tip.m_editMore->height();
    EXPECT_EQ((tip.m_editText->height() + tip.m_editMore->height() - 3) % lineHeight, 0)
        << "whole lines and the dots line";

    tip.SetTipText("短的说明", &owner);
    EXPECT_FALSE(tip.m_editMore->isVisible());
}

TEST(CtoolTipDlg, HidesSoonAfterThePointerLeavesTheOwner)
{
    QWidget owner;
    ScreenTip tip;
    ASSERT_TRUE(tip.Create(&owner));
    tip.under = &owner;
    tip.SetTipText("说明", &owner);
    QTest::qWait(600);
    EXPECT_TRUE(tip.isVisible()) << "the pointer still rests on the owner";
    QWidget elsewhere;
    tip.under = &elsewhere;
    EXPECT_TRUE(QTest::qWaitFor([&tip] { return !tip.isVisible(); }, 550));
}

// Lines of a text of textWidth pixels broken at a width.
struct LineCounter {
    LineCounter(int width, int extra = 0) : textWidth(width), extraLines(extra) {}

    int textWidth;
    int extraLines;
    std::vector<int> widths;
    int operator()(int width)
    {
        widths.push_back(width);
        return (textWidth + width - 1) / width + extraLines;
    }
};

CtoolTipDlg::CTipLayout Layout(LineCounter& lines, int length, BOOL lineBreak, double charWidth,
                               CPoint pointer)
{
    return CtoolTipDlg::LayoutTip(length, lineBreak, charWidth, 14, CRect(0, 0, 1000, 800),
                                  pointer, [&lines](int width) { return lines(width); });
}

TEST(CtoolTipDlgLayout, WidthStartsByTextLengthAndNarrowsWhileTheLinesStay)
{
    struct Case {
        int length;
        BOOL lineBreak;
        int firstWidth;
    };
    for (const Case& c : {Case{150, FALSE, 50 * 6 + 3}, Case{250, FALSE, 80 * 6 + 3},
                          Case{20, TRUE, 80 * 6 + 3}}) {
        LineCounter lines{120};
        Layout(lines, c.length, c.lineBreak, 6.0, CPoint(100, 100));
        EXPECT_EQ(lines.widths.front(), c.firstWidth) << c.length;
    }

    // A 120-pixel line is one line down to 120 pixels: the last width that kept it plus 2.
    LineCounter oneLine{120};
    CtoolTipDlg::CTipLayout layout = Layout(oneLine, 20, FALSE, 6.0, CPoint(100, 100));
    EXPECT_EQ(layout.rcText.Width(), 303 - 15 * 12 + 2);
    EXPECT_EQ(layout.rcText.Height(), 14 + 3);
    EXPECT_FALSE(layout.bOverflow);

    // A short text stops narrowing at 100 pixels.
    LineCounter shortText{20};
    layout = Layout(shortText, 3, FALSE, 1.0, CPoint(100, 100));
    EXPECT_EQ(layout.rcText.Width(), 100);
}

TEST(CtoolTipDlgLayout, TallTextIsCutToThreeQuartersOfTheWorkArea)
{
    LineCounter lines{120, 99};
    const CtoolTipDlg::CTipLayout layout = Layout(lines, 20, TRUE, 6.0, CPoint(100, 100));
    EXPECT_TRUE(layout.bOverflow);
    const int limit = (800 - 60) * 3 / 4;
    EXPECT_EQ(layout.rcText.Height(), limit - limit % 14 + 3);
}

TEST(CtoolTipDlgLayout, TipGoesWhereItFitsAroundThePointer)
{
    // The work area is the screen less 30 pixels on each side: 30..970 × 30..770.
    struct Case {
        const char* where;
        CPoint pointer;
        int extraLines;
        CRect expected;   // for a tip 125 wide
    };
    const int w = 125;
    const Case cases[] = {
        {"below", CPoint(100, 100), 0, CRect(128, 128, 128 + w, 128 + 17)},
        {"below, kept inside", CPoint(900, 100), 0, CRect(970 - w, 128, 970, 128 + 17)},
        {"right", CPoint(100, 700), 2, CRect(128, 770 - 45, 128 + w, 770)},
        {"above", CPoint(900, 700), 2, CRect(970 - w, 672 - 45, 970, 672)},
        {"left", CPoint(900, 400), 99, CRect(872 - w, 770 - 549, 872, 770)},
    };
    for (const Case& c : cases) {
        LineCounter lines{120, c.extraLines};
        const CtoolTipDlg::CTipLayout layout = Layout(lines, 20, FALSE, 6.0, c.pointer);
        EXPECT_EQ(layout.rcText, c.expected) << c.where;
    }
}

// Every line of a tip is inside its text box, in the font's own height or taller Chinese glyphs.
TEST(CtoolTipDlg, ShowsItsWholeText)
{
    QWidget owner;
    owner.show();
    CtoolTipDlg tip;
    ASSERT_TRUE(tip.Create(&owner));
    for (const char* text : {"输入加桩的桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号",
                             "第一行\n第二行\n第三行\n第四行", "A short tip"}) {
        tip.SetTipText(text, &owner);
        QTextCursor end = tip.m_editText->textCursor();
        end.movePosition(QTextCursor::End);
        const QRect last = tip.m_editText->cursorRect(end);
        EXPECT_LE(last.bottom(), tip.m_editText->viewport()->height()) << text;
    }
}

} // namespace
