/*
 * Turns a text into a pop-up placed near the pointer. SetTipText keeps the text and calls ShowTip,
 * which measures the font, asks LayoutTip for a rectangle and fits the window and its two
 * read-only edits around it. LayoutTip is static and gets the area, the pointer and the line
 * counting as arguments, so it depends on no window. Create has to come first: until then ShowTip
 * only hides, and the timer that hides the tip when the pointer leaves the owner does not run.
 */
#include "app/tool_tip_dlg.h"

#include "platform/cdc.h"
#include "platform/codepage.h"
#include "platform/gdi_objects.h"
#include "platform/window_message.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

// Lines text takes when wrapped at width, as a multi-line edit of that width shows it.
int CountWrappedLines(const QString& text, const QFont& font, int width)
{
    QTextOption option;
    // The same wrap mode as in MakeTipEdit; with another one the counted lines would differ from
    // those the edit shows.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int lines = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        int paragraphLines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // LayoutTip asks for a count before it tests its 100 pixel floor, so a width of zero
            // or less can arrive here.
            line.setLineWidth(std::max(1, width));
            ++paragraphLines;
        }
        layout.endLayout();
        // An empty paragraph still takes a line, so two words with a blank line between them count
        // as 3.
        lines += std::max(1, paragraphLines);
    }
    return lines;
}

// The height of the tallest line of text: glyphs taken from another font (Chinese ones in a
// Latin font) may make a line taller than the font's own height.
int TallestLine(const QString& text, const QFont& font)
{
    double tallest = QFontMetricsF(font).height();
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Wide enough that an ordinary paragraph stays on one line; only its height matters
            // here.
            line.setLineWidth(1e6);
            tallest = std::max(tallest, line.height());
        }
        layout.endLayout();
    }
    return static_cast<int>(std::ceil(tallest));
}

QPlainTextEdit* MakeTipEdit(QWidget* parent, int id, COLORREF back)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setObjectName(QString::number(id));
    edit->setReadOnly(true);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit->document()->setDocumentMargin(0);
    edit->setTextInteractionFlags(Qt::NoTextInteraction);
    edit->setFocusPolicy(Qt::NoFocus);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, ToQColor(back));
    edit->setPalette(palette);
    return edit;
}

} // namespace

CtoolTipDlg::CtoolTipDlg(QWidget* pParent) : CDialog(IDD, pParent)
{
    m_editText = MakeTipEdit(this, IDC_TIP_TEXT, m_crBack);
    m_editMore = MakeTipEdit(this, IDC_TIP_MORE, m_crBack);
    m_editMore->hide();
    m_timer.setInterval(500);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { OnTimer(); });
}

BOOL CtoolTipDlg::Create(QWidget* parent)
{
    if (m_bHasWindow)
        return FALSE;
    setParent(parent, Qt::ToolTip | Qt::FramelessWindowHint);
    // The tip must not take the keyboard focus from the window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_bHasWindow = true;
    OnInitDialog();
    return TRUE;
}

BOOL CtoolTipDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_timer.start();
    return TRUE;
}

void CtoolTipDlg::SetTipText(CString text, QWidget* owner)
{
    m_pOwner = owner;
    text.Trim();
    // Going through a lone LF first keeps an existing CR LF from becoming CR CR LF in the second
    // replacement.
    text.Replace("\r\n", "\n");
    text.Replace("\n", "\r\n");
    m_strText = text;
    if (!owner || m_strText.IsEmpty())
        hide();
    else
        ShowTip();
}

CtoolTipDlg::CTipLayout CtoolTipDlg::LayoutTip(int textLength, BOOL hasLineBreak, double charWidth,
                                               int lineHeight, CRect workArea, CPoint pointer,
                                               const std::function<int(int width)>& lineCount)
{
    const double c = charWidth;
    const int h = std::max(1, lineHeight);
    const int columns = hasLineBreak ? 80 : (textLength < 200 ? 50 : 80);
    CRect work = workArea;
    work.DeflateRect(30, 30);

    int width = static_cast<int>(std::floor(columns * c + 3));
    const int lines = lineCount(width);
    CTipLayout layout;
    int height = lines * h + 3;
    const int limit = work.Height() * 3 / 4;
    if (height > limit) {
        layout.bOverflow = TRUE;
        // Cuts the height to whole lines plus 3 pixels. In an area 768 pixels high, 708 after the
        // deflation, the limit is 531; with 16 pixel lines that leaves 528 + 3, or 33 lines, and
        // ShowTip gives the last one to the dots.
        height = limit - limit % h + 3;
    }

    // Narrow the tip as long as the text keeps its number of lines.
    const int step = std::max(1, static_cast<int>(std::floor(2 * c)));
    int remembered = width;
    for (;;) {
        // Holds the last width that kept the line count. With c = 7, a one-line text needing 90
        // pixels goes from 353 down in steps of 14 to 101, the loop ends at 87, and the tip
        // becomes 103 wide.
        remembered = width;
        width -= step;
        if (lineCount(width) != lines || width <= 100)
            break;
    }
    const int tipWidth = std::max(100, remembered + 2);

    const int gap = 2 * h;
    CRect& text = layout.rcText;
    // Slides the tip up until its bottom fits the area, but not past the top, which wins when both
    // cannot hold.
    const int besideTop = std::max(std::min(pointer.y + gap, work.bottom - height), work.top);
    if (pointer.y + gap + height < work.bottom) {
        // Below the pointer.
        text.top = pointer.y + gap;
        text.left = std::min(pointer.x + gap, work.right - tipWidth);
        text.bottom = text.top + height;
    } else if (pointer.x + gap + tipWidth < work.right) {
        // To the right of the pointer.
        text.left = pointer.x + gap;
        text.top = besideTop;
        text.bottom = std::min(text.top + height, work.bottom);
    } else if (pointer.y - gap - height > work.top) {
        // Above the pointer.
        text.bottom = pointer.y - gap;
        text.top = text.bottom - height;
        text.left = std::min(pointer.x + gap, work.right - tipWidth);
    } else {
        // To the left of the pointer.
        text.right = pointer.x - gap;
        text.left = text.right - tipWidth;
        text.top = besideTop;
        text.bottom = std::min(text.top + height, work.bottom);
        return layout;
    }
    text.right = text.left + tipWidth;
    return layout;
}

void CtoolTipDlg::ShowTip()
{
    if (m_strText.IsEmpty() || !m_bHasWindow) {
        hide();
        return;
    }
    QString shown = ToQString(m_strText);
    // CountWrappedLines splits at LF alone, so a CR left in would be measured as part of the text.
    shown.remove(QLatin1Char('\r'));
    const QFont font = m_editText->font();
    const QFontMetricsF metrics(font);
    const QString probe = QStringLiteral("ABCDEFGHIJ").repeated(8);
    const double charWidth = metrics.horizontalAdvance(probe) / 80.0;
    const int lineHeight = TallestLine(shown, font);

    const CTipLayout layout = LayoutTip(
        m_strText.GetLength(), m_strText.Find('\n') >= 0, charWidth, lineHeight, GetWorkArea(),
        GetPointerPos(),
        [&shown, &font](int width) { return CountWrappedLines(shown, font, width); });

    // For a 16 pixel line the margins are 13 and 10, so a text of 103 by 19 gives a window of 129
    // by 39.
    const int marginX = lineHeight / 2 + 5;
    const int marginY = lineHeight / 2 + 2;
    const CRect& text = layout.rcText;
    setGeometry(text.left - marginX, text.top - marginY, text.Width() + 2 * marginX,
                text.Height() + 2 * marginY);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0, 0, width(), height()), 5, 5);
    setMask(QRegion(rounded.toFillPolygon().toPolygon()));

    m_editText->setPlainText(shown);
    int textHeight = text.Height();
    if (layout.bOverflow) {
        // The text gives up its last line to the dots, so the window keeps the height LayoutTip
        // chose.
        textHeight -= lineHeight;
        m_editMore->setPlainText(QStringLiteral("..."));
        m_editMore->setGeometry(marginX, marginY + textHeight, text.Width(), lineHeight);
        m_editMore->show();
    } else {
        m_editMore->hide();
    }
    m_editText->setGeometry(marginX, marginY, text.Width(), textHeight);
    m_editText->moveCursor(QTextCursor::Start);
    update();
    show();
}

void CtoolTipDlg::OnTimer()
{
    if (!isVisible())
        return;
    QWidget* under = GetWindowUnderPointer();
    // The tip itself under the pointer also counts as having left the owner.
    if (!m_pOwner || (under != m_pOwner && under != ClientAreaOf(m_pOwner)))
        hide();
}

CRect CtoolTipDlg::GetWorkArea() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Adds width and height because QRect::right() and bottom() lie one pixel inside the edge.
    return CRect(available.left(), available.top(), available.left() + available.width(),
                 available.top() + available.height());
}

CPoint CtoolTipDlg::GetPointerPos() const
{
    const QPoint cursor = QCursor::pos();
    return CPoint(cursor.x(), cursor.y());
}

QWidget* CtoolTipDlg::GetWindowUnderPointer() const
{
    return QApplication::widgetAt(QCursor::pos());
}

void CtoolTipDlg::paintEvent(QPaintEvent*)
{
    CPaintDC dc(this);
    CRect frame(0, 0, width(), height());
    dc.FillSolidRect(frame, m_crBack);
    frame.DeflateRect(1, 1);
    static const COLORREF bevels[4][2] = {{RGB(230, 230, 230), RGB(240, 240, 240)},
                                          {RGB(230, 230, 230), RGB(200, 200, 200)},
                                          {RGB(230, 230, 230), RGB(160, 160, 160)},
                                          {RGB(220, 220, 220), RGB(130, 130, 130)}};
    // Each pass draws a ring one pixel inside the last, with the lower right side darkening from
    // 240 to 130.
    for (const auto& bevel : bevels) {
        dc.Draw3dRect(frame, bevel[0], bevel[1]);
        frame.DeflateRect(1, 1);
    }
}
