/*
 * Shows a chart of the colours 1 to 255 and lets the user pick one by clicking a cell or through
 * the number field. OnInitDialog computes one rectangle per colour into m_rcCells, indexed by
 * colour number, and painting, hit testing and partial repaints all read that table, so it must be
 * filled first. Entry 0 is no colour but the swatch of the current choice. The mouse handlers
 * change m_nHoverColor and m_nColor and request a repaint; OnPaint draws whatever these then hold.
 */
#include "graphics/aci_color_dlg.h"

#include "geometry/aci_palette.h"
#include "platform/cdc.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace {

const char* const kHoverIndexBlank = "索引颜色：";
const char* const kHoverRgbBlank = "RGB：             ";

QRect QtRect(const CRect& rect)
{
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

// Adds width and height to the corner because CRect's right and bottom lie one past the last
// pixel, whereas QRect::right() and bottom() name the last pixel itself.
CRect FrameRect(const QWidget* frame)
{
    const QRect r = frame->geometry();
    return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

} // namespace

CAciColorDlg::CAciColorDlg() : CDialog(IDD)
{
    setWindowTitle(ToQString("选择颜色"));
    setFixedSize(500, 380);
    // The chart's areas, laid out in OnInitDialog from these invisible frames.
    const struct {
        int id;
        QRect area;
    } frames[4] = {
        {IDC_HUE_FRAME, QRect(10, 10, 480, 216)},
        {IDC_OLD_FRAME, QRect(250, 240, 70, 50)},
        {IDC_NEW_FRAME, QRect(320, 240, 70, 50)},
        {IDC_STANDARD_FRAME, QRect(10, 240, 220, 52)},
    };
    for (int i = 0; i < 4; ++i) {
        m_frames[i] = new QWidget(this);
        m_frames[i]->setObjectName(QString::number(frames[i].id));
        m_frames[i]->setGeometry(frames[i].area);
        // A hidden widget keeps its geometry, so it can still be measured while it neither covers
        // the painted chart nor takes its mouse events.
        m_frames[i]->hide();
    }
    m_stHoverIndex = new QLabel(ToQString("静态"), this);
    m_stHoverIndex->setObjectName(QString::number(IDC_HOVER_INDEX));
    m_stHoverIndex->setGeometry(10, 300, 140, 20);
    m_stHoverRgb = new QLabel(ToQString("静态"), this);
    m_stHoverRgb->setObjectName(QString::number(IDC_HOVER_RGB));
    m_stHoverRgb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_stHoverRgb->setGeometry(150, 300, 160, 20);
    m_stChosen = new QLabel(ToQString("选择的颜色："), this);
    m_stChosen->setObjectName(QString::number(IDC_CHOSEN_LABEL));
    m_stChosen->setGeometry(250, 300, 90, 20);
    m_editColor = new QLineEdit(this);
    m_editColor->setObjectName(QString::number(IDC_COLOR_INDEX));
    m_editColor->setGeometry(340, 298, 50, 24);
    m_btnOk = new QPushButton(ToQString("确定"), this);
    m_btnOk->setObjectName(QString::number(IDOK));
    m_btnOk->setDefault(true);
    m_btnOk->setGeometry(300, 340, 90, 28);
    m_btnCancel = new QPushButton(ToQString("取消"), this);
    m_btnCancel->setObjectName(QString::number(IDCANCEL));
    m_btnCancel->setGeometry(400, 340, 90, 28);
    connect(m_btnOk, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    // Without tracking, Qt sends move events only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
}

void CAciColorDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_editColor, m_nColor);
    // Follows the transfer because it checks the value just exchanged; the range is that of the
    // chart's cells.
    DDV_MinMaxInt(pDX, m_nColor, 1, 255);
}

BOOL CAciColorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_rcOldColor = FrameRect(m_frames[1]);
    m_rcCells[0] = FrameRect(m_frames[2]);

    // 24 hue columns: the pure shades upward from 10c + 10, then, a pitch and a half lower, the
    // pale shades downward from 10c + 11.
    const CRect hue = FrameRect(m_frames[0]);
    // The 480 pixel frame gives a pitch of 20. Cells are one pixel smaller, which leaves a thin
    // gap between neighbours.
    const int s = hue.Width() / 24;
    for (int c = 0; c < 24; ++c) {
        const int left = hue.left + c * s;
        for (int k = 0; k < 5; ++k) {
            const int pureTop = hue.top + k * s;
            // Column 0 holds 18, 16, 14, 12, 10 from the top and, below, 11, 13, 15, 17, 19;
            // column 23 ends with 249, so the two blocks fill 10 to 249 without a gap.
            m_rcCells[10 * c + 18 - 2 * k].SetRect(left, pureTop, left + s - 1, pureTop + s - 1);
            const int paleTop = hue.top + 4 * s + s + s / 2 + k * s;
            m_rcCells[10 * c + 11 + 2 * k].SetRect(left, paleTop, left + s - 1, paleTop + s - 1);
        }
    }

    // The standard colours in a row at the top, the greys in a second row.
    const CRect standard = FrameRect(m_frames[3]);
    // A width of 220 gives a pitch of 22; the greys then start 29 pixels below the top of the
    // first row.
    const int t = standard.Width() / 10;
    for (int i = 1; i <= 9; ++i) {
        const int left = standard.left + (i - 1) * t;
        m_rcCells[i].SetRect(left, standard.top, left + t - 1, standard.top + t - 1);
    }
    for (int i = 250; i <= 255; ++i) {
        const int left = standard.left + (i - 250) * t;
        m_rcCells[i].SetRect(left, standard.top + (4 * t) / 3, left + t - 1, standard.top + (7 * t) / 3 - 1);
    }

    m_stHoverIndex->setText(ToQString(kHoverIndexBlank));
    m_stHoverRgb->setText(ToQString(kHoverRgbBlank));
    return TRUE;
}

void CAciColorDlg::paintEvent(QPaintEvent*)
{
    OnPaint();
}

void CAciColorDlg::OnPaint()
{
    CPaintDC dc(this);
    // All cells come before the outlines, which reach two pixels beyond their cell and would be
    // partly painted over by later neighbours.
    for (int i = 1; i <= 255; ++i)
        dc.FillSolidRect(m_rcCells[i], AciToRgb(i));
    // The number becomes an index into m_rcCells next, so it is brought into range first.
    m_nColor = std::clamp(m_nColor, 1, 255);
    CRect chosen = m_rcCells[m_nColor];
    chosen.InflateRect(2, 2);
    dc.Draw3dRect(chosen, RGB(0, 0, 0), RGB(0, 0, 0));
    // Drawn after the black outline, so white shows when the chosen cell is also the one under the
    // mouse.
    if (m_nHoverColor > 0) {
        CRect hover = m_rcCells[m_nHoverColor];
        hover.InflateRect(2, 2);
        dc.Draw3dRect(hover, RGB(255, 255, 255), RGB(255, 255, 255));
    }
    // An index beyond the table (a project file may hold one) shows white.
    dc.FillSolidRect(m_rcOldColor, AciToRgb(m_nInitialColor));
    dc.FillSolidRect(m_rcCells[0], AciToRgb(m_nColor));
}

// Returns 0 for the gaps and the space around the chart. The search starts at 1, so the swatch in
// entry 0 never counts as a cell.
int CAciColorDlg::CellAt(CPoint point) const
{
    for (int i = 1; i <= 255; ++i)
        if (m_rcCells[i].PtInRect(point))
            return i;
    return 0;
}

void CAciColorDlg::UpdateAround(int index)
{
    // Three pixels take in the outline, which OnPaint draws two pixels outside the cell.
    CRect area = m_rcCells[index];
    area.InflateRect(3, 3);
    update(QtRect(area));
}

void CAciColorDlg::OnMouseMove(CPoint point)
{
    const int cell = CellAt(point);
    if (cell == 0) {
        if (m_nHoverColor > 0) {
            m_stHoverIndex->setText(ToQString(kHoverIndexBlank));
            m_stHoverRgb->setText(ToQString(kHoverRgbBlank));
            // Has to run before the reset, as it uses the number as an index.
            UpdateAround(m_nHoverColor);
            m_nHoverColor = -1;
        }
        return;
    }
    // Moving within one cell changes nothing, so labels and chart are left alone.
    if (cell == m_nHoverColor)
        return;
    // The cell being left needs a repaint as well, or its white outline would stay on the chart.
    if (m_nHoverColor > 0)
        UpdateAround(m_nHoverColor);
    m_nHoverColor = cell;
    UpdateAround(cell);
    CString index;
    index.Format("索引颜色：%d", cell);
    m_stHoverIndex->setText(ToQString(index));
    const COLORREF colour = AciToRgb(cell);
    CString rgb;
    rgb.Format("RGB：(%3d,%3d,%3d)", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    m_stHoverRgb->setText(ToQString(rgb));
}

void CAciColorDlg::OnLButtonDown(CPoint point)
{
    const int cell = CellAt(point);
    if (cell == 0 || cell == m_nColor)
        return;
    m_nColor = cell;
    // The field has to follow the click, because DoDataExchange ties m_nColor to its text. The
    // full repaint after it moves the outline and refreshes the swatch.
    m_editColor->setText(QString::number(cell));
    update();
}

void CAciColorDlg::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(CPoint(event->position().toPoint().x(), event->position().toPoint().y()));
    CDialog::mouseMoveEvent(event);
}

void CAciColorDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(CPoint(event->position().toPoint().x(), event->position().toPoint().y()));
    CDialog::mousePressEvent(event);
}
