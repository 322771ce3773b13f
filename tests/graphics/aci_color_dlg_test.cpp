// The colour index dialog: the chart's layout and swatches as painted, pointing, clicking and
// typing an index, and the range check.

#include "geometry/aci_palette.h"
#include "graphics/aci_color_dlg.h"
#include "platform/codepage.h"
#include "scripted_interaction.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <gtest/gtest.h>

#include <functional>

namespace {

COLORREF PixelAt(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

QImage Painted(CAciColorDlg& dialog)
{
    return dialog.grab().toImage();
}

void MouseEvent(CAciColorDlg& dialog, QEvent::Type type, const CRect& cell)
{
    const QPointF at((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    QMouseEvent event(type, at, dialog.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &event);
}

// Runs the dialog opened on initial, the filler acting on it before the result's button.
std::pair<int, int> RunDialog(int initial, int result, const std::function<void(CAciColorDlg&)>& filler)
{
    CAciColorDlg dialog;
    dialog.m_nInitialColor = dialog.m_nColor = initial;
    Responder().AnswerDialog<CAciColorDlg>(result, filler);
    const int ended = dialog.DoModal();
    return {ended, dialog.m_nColor};
}

TEST(AciColorDlg, OpenedOnSevenShowsBlackSwatchesAndFramesCellSeven)
{
    RunDialog(7, IDCANCEL, [](CAciColorDlg& d) {
        EXPECT_EQ(d.m_editColor->text(), "7");
        const QImage image = Painted(d);
        const CRect& old = d.m_rcOldColor;
        const CRect& now = d.m_rcCells[0];
        EXPECT_EQ(PixelAt(image, old.left + 3, old.top + 3), RGB(0, 0, 0));
        EXPECT_EQ(PixelAt(image, now.left + 3, now.top + 3), RGB(0, 0, 0));
        const CRect seven = d.m_rcCells[7];
        EXPECT_EQ(PixelAt(image, seven.left - 2, seven.top + 2), RGB(0, 0, 0));
        EXPECT_EQ(PixelAt(image, seven.right + 1, seven.bottom), RGB(0, 0, 0));
        // No frame about the other cells, whose pitch leaves one pixel between them.
        const CRect one = d.m_rcCells[1];
        EXPECT_NE(PixelAt(image, one.left - 2, one.top + 2), RGB(0, 0, 0));
        EXPECT_EQ(PixelAt(image, one.left + 2, one.top + 2), AciToRgb(1));
        EXPECT_EQ(FromQString(d.m_stHoverIndex->text()), "索引颜色：");
        EXPECT_EQ(FromQString(d.m_stHoverRgb->text()), "RGB：             ");
    });
}

TEST(AciColorDlg, ChartLayout)
{
    RunDialog(7, IDCANCEL, [](CAciColorDlg& d) {
        const CRect& r10 = d.m_rcCells[10];
        const CRect& r18 = d.m_rcCells[18];
        const CRect& r11 = d.m_rcCells[11];
        const int s = r10.Width() + 1;
        // Pure shades lightest at the bottom of the upper half, pale ones lightest at the top of
        // the lower half, a pitch and a half between.
        EXPECT_EQ(r10.top - r18.top, 4 * s);
        EXPECT_EQ(r11.top - r10.top, s + s / 2);
        EXPECT_EQ(d.m_rcCells[20].left - r10.left, s);
        EXPECT_EQ(d.m_rcCells[249].top, d.m_rcCells[19].top);
        EXPECT_EQ(d.m_rcCells[250].left, d.m_rcCells[1].left);
        EXPECT_GT(d.m_rcCells[250].top, d.m_rcCells[1].bottom);
    });
}

TEST(AciColorDlg, ClickingACellChoosesIt)
{
    const auto [ended, colour] = RunDialog(7, IDOK, [](CAciColorDlg& d) {
        MouseEvent(d, QEvent::MouseButtonPress, d.m_rcCells[1]);
        EXPECT_EQ(d.m_editColor->text(), "1");
        const QImage image = Painted(d);
        EXPECT_EQ(PixelAt(image, d.m_rcCells[0].left + 3, d.m_rcCells[0].top + 3), RGB(255, 0, 0));
        EXPECT_EQ(PixelAt(image, d.m_rcOldColor.left + 3, d.m_rcOldColor.top + 3), RGB(0, 0, 0));
    });
    EXPECT_EQ(ended, IDOK);
    EXPECT_EQ(colour, 1);
}

TEST(AciColorDlg, TypedIndexIsTakenAndCheckedAtOk)
{
    EXPECT_EQ(RunDialog(7, IDOK, [](CAciColorDlg& d) { d.m_editColor->setText("130"); }).second, 130);

    // 0 is refused and the dialog stays open; Cancel then gives the opener nothing to take.
    EXPECT_EQ(RunDialog(7, IDCANCEL, [](CAciColorDlg& d) {
                  d.m_editColor->setText("0");
                  d.OnOK();
                  EXPECT_FALSE(d.IsModalSessionEnded());
              }).first,
              IDCANCEL);
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_EQ(Responder().Messages()[0], "请输入一个 1 至 255 之间的整数。");
}

TEST(AciColorDlg, PointingShowsTheCellsIndexAndColour)
{
    RunDialog(7, IDCANCEL, [](CAciColorDlg& d) {
        MouseEvent(d, QEvent::MouseMove, d.m_rcCells[11]);
        EXPECT_EQ(FromQString(d.m_stHoverIndex->text()), "索引颜色：11");
        EXPECT_EQ(FromQString(d.m_stHoverRgb->text()), "RGB：(255,128,128)");
        EXPECT_EQ(d.m_nHoverColor, 11);
        const QImage image = Painted(d);
        EXPECT_EQ(PixelAt(image, d.m_rcCells[11].left - 2, d.m_rcCells[11].top + 2), RGB(255, 255, 255));

        // Off the chart the labels go back.
        MouseEvent(d, QEvent::MouseMove, CRect(495, 5, 497, 7));
        EXPECT_EQ(d.m_nHoverColor, -1);
        EXPECT_EQ(FromQString(d.m_stHoverIndex->text()), "索引颜色：");
        EXPECT_EQ(FromQString(d.m_stHoverRgb->text()), "RGB：             ");
    });
}

TEST(AciColorDlg, IndexBeyondTheTableShowsWhiteAsTheOldColour)
{
    RunDialog(300, IDCANCEL, [](CAciColorDlg& d) {
        const QImage image = Painted(d);
        EXPECT_EQ(PixelAt(image, d.m_rcOldColor.left + 3, d.m_rcOldColor.top + 3), RGB(255, 255, 255));
        // Painting brought the chosen index into range.
        EXPECT_EQ(d.m_nColor, 255);
    });
}

} // namespace
