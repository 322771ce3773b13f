/*
 * Shows CAD layers as a hand-painted list and edits a cell on a single left click.
 * PreSubclassWindow prepares row height, columns and the hidden line-type list; after that the
 * item texts are the data, which OnPaint reads and clicks rewrite. OnLButtonDown moves the current
 * cell and toggles, asks for a colour or opens the line-type list over it. That list answers later
 * through event and OnPickEnd, which writes to whatever cell is current then, so its answer has to
 * arrive before the current cell changes.
 */
#include "table/layer_list.h"

#include "app/toolbar_icons.h"
#include "geometry/aci_palette.h"
#include "geometry/number_text.h"
#include "graphics/aci_color_dlg.h"
#include "platform/cdc.h"
#include "platform/my_mem_dc.h"
#include "platform/window_styles.h"
#include "table/list_cells.h"

#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

namespace {

const COLORREF kLayerGridLine = RGB(200, 200, 200);
const COLORREF kLayerHighlight = RGB(50, 50, 150);
const int kIconSize = 16;
const int kMinimumRowHeight = 20;
// A column narrower than this has no cell to click or paint.
const int kNarrowestCell = 5;
// The dropped list of line types below the cell.
const int kPickDropDownHeight = 200;
// The order matters: OnLButtonDown turns a line-type number into a position in this array by
// arithmetic, so an inserted or moved entry needs that formula changed too.
const char* const kLineTypes[] = {"0", "1", "2", "3", "4", "15", "16", "17", "18", "19", "20"};

// An empty colour cell means the layer's default colour, 7.
CString ColorIndexText(const CString& text)
{
    // Supplies the default for painting and for the colour dialog only; the cell itself stays
    // empty until a colour is chosen.
    return text.IsEmpty() ? CString("7") : text;
}

} // namespace

CLayerList::CLayerList()
    : m_hIconOn(ToolbarIcon("layer_on", kIconSize).pixmap(kIconSize, kIconSize)),
      m_hIconOff(ToolbarIcon("layer_off", kIconSize).pixmap(kIconSize, kIconSize))
{
}

void CLayerList::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    m_imageList.DeleteImageList();
    LOGFONT logFont;
    const LONG fontHeight = GetWindowFont(GetParent(), &logFont) ? logFont.lfHeight : 0;
    // A negative lfHeight is valid in Windows, hence the absolute value: -16 gives -22, so rows of
    // 22 pixels. Without a font the height is 0, the result 2, and the minimum of 20 applies.
    const int rowHeight = std::max(std::abs(static_cast<int>(fontHeight * 1.5 + 2)), kMinimumRowHeight);
    // A report list takes its row height from its small image list, so a blank image one pixel
    // wide sets the height without taking visible room.
    m_imageList.Create(1, rowHeight, ILC_COLOR4, 1, 1);
    SetImageList(&m_imageList, LVSIL_SMALL);
    InsertColumns();
    m_pick.Create(WS_CHILD | WS_VSCROLL | WS_TABSTOP | CBS_AUTOHSCROLL, CRect(), this, IDC_PICK);
    for (const char* lineType : kLineTypes)
        m_pick.AddString(lineType);
}

void CLayerList::InsertColumns()
{
    InsertColumn(ColName, "图层名称", LVCFMT_LEFT, 150);
    InsertColumn(ColOn, "开关", LVCFMT_LEFT, 80);
    InsertColumn(ColColor, "颜色", LVCFMT_LEFT, 80);
    InsertColumn(ColLineType, "线型", LVCFMT_LEFT, 150);
}

void CLayerList::GetCellRect(int nRow, int nCol, CRect* pRect)
{
    if (nCol < GetHeaderCtrl()->GetItemCount() && GetColumnWidth(nCol) >= kNarrowestCell)
        GetListCellRect(*this, nRow, nCol, pRect);
}

void CLayerList::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    // Taking the focus makes an open line-type list report its choice.
    setFocus();
    m_pick.hide();
    if (GetItemCount() == 0)
        return;

    // OnPaint highlights the row equal to m_nCurRow, so the row being left needs a redraw here and
    // the row entered needs one at the end.
    if (m_nCurRow >= 0)
        RedrawListRow(*this, m_nCurRow);
    // Overwrites the current cell, which is why the focus change above comes first: a choice
    // reported after this line would land in the newly clicked cell.
    HitTestListCells(*this, point, &m_nCurRow, &m_nCurCol, kNarrowestCell);

    const CString text = m_nCurRow >= 0 ? GetItemText(m_nCurRow, m_nCurCol) : CString();
    switch (m_nCurCol) {
    case ColOn:
        // Anything but "1" counts as off, an empty cell included, so the first click on such a
        // cell writes "1".
        SetItemText(m_nCurRow, ColOn, text == "1" ? "0" : "1");
        break;
    case ColColor: {
        CAciColorDlg dialog;
        dialog.m_nInitialColor = dialog.m_nColor = ReadOwnInteger(ColorIndexText(text));
        // Cancelling leaves the text untouched, so a cell that relied on the default colour stays
        // empty.
        if (dialog.DoModal() == IDOK) {
            CString chosen;
            chosen.Format("%d", dialog.m_nColor);
            SetItemText(m_nCurRow, ColColor, chosen);
        }
        break;
    }
    case ColLineType: {
        // The items are 0 to 4 and 15 to 20.
        const int lineType = ReadOwnInteger(text);
        // Numbers 0 to 4 are their own positions; from 15 on, 10 is taken off, so 15 becomes
        // position 5 and 20 becomes position 10.
        m_pick.SetCurSel(lineType < 11 ? lineType : lineType - 10);
        CRect cell;
        GetCellRect(m_nCurRow, ColLineType, &cell);
        // The combo's rectangle includes the room for its dropped list: a cell 20 pixels high
        // gives a rectangle of 220.
        cell.bottom += kPickDropDownHeight;
        m_pick.MoveWindow(cell);
        m_pick.show();
        break;
    }
    default:
        break;
    }
    if (m_nCurRow >= 0)
        RedrawListRow(*this, m_nCurRow);
}

LRESULT CLayerList::OnPickEnd(const CString* text)
{
    // Nothing chosen (a number the list does not offer, or the focus lost before a choice)
    // keeps the cell as it was rather than emptying it.
    if (!text->IsEmpty())
        SetItemText(m_nCurRow, m_nCurCol, *text);
    m_pick.hide();
    // Drops the selection so that no choice carries over to the next cell.
    m_pick.SetCurSel(-1);
    return 0;
}

void CLayerList::OnPaint()
{
    const COLORREF background = isEnabled() ? RGB(255, 255, 255) : GetSysColor(COLOR_3DFACE);
    CPaintDC paintDC(this);
    CRect client;
    GetClientRect(&client);
    CMyMemDC dc(&paintDC, client, background);
    CPen gridPen(PS_SOLID, 1, kLayerGridLine);
    dc.SelectObject(&gridPen);
    CFont font;
    // The size is in tenths of a point, so 90 is a 9-point font.
    font.CreatePointFont(90, "宋体");
    dc.SelectObject(&font);
    CBrush highlight(kLayerHighlight);
    dc.SetBkMode(TRANSPARENT);

    const int columns = GetHeaderCtrl()->GetItemCount();
    PaintListRows(&dc, *this, [&](int row, const CRect& bounds) {
        const bool current = row == m_nCurRow;
        if (current) {
            // The grid pen draws the outline and this brush the fill; the earlier brush goes back
            // at once so that later shapes are not filled with the highlight.
            CBrush* previous = dc.SelectObject(&highlight);
            dc.Rectangle(bounds);
            dc.SelectObject(previous);
        } else {
            dc.FillSolidRect(bounds, background);
        }
        const COLORREF ink = current ? RGB(255, 255, 255) : RGB(0, 0, 0);
        dc.SetTextColor(ink);
        for (int col = 0; col < columns; ++col) {
            // Fresh for each column, because GetCellRect leaves it alone for a column too narrow
            // to show, which would otherwise be painted over its neighbour.
            CRect cell;
            GetCellRect(row, col, &cell);
            const CString text = GetItemText(row, col);
            const int middle = (cell.top + cell.bottom) / 2;
            switch (col) {
            case ColName: {
                CRect area(cell.left + 2, cell.top, cell.right, cell.bottom);
                dc.DrawText(text, &area, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
                break;
            }
            case ColOn:
                // Centres the icon two pixels inside the left edge: a cell from 150 to 230 has its
                // centre at 191, so the icon starts at 183.
                dc.DrawState(CPoint((cell.left + 2 + cell.right) / 2 - kIconSize / 2, middle - kIconSize / 2),
                             CSize(kIconSize, kIconSize), text == "1" ? m_hIconOn : m_hIconOff);
                break;
            case ColColor: {
                const CString index = ColorIndexText(text);
                const int side = cell.Height();
                // The swatch is as wide as the row is high: in a row of 20 pixels it is 16 by 16
                // after deflating, and the number starts 30 pixels from the cell's left edge.
                CRect swatch(cell.left + 6, cell.top, cell.left + 6 + side, cell.bottom);
                swatch.DeflateRect(2, 2);
                dc.FillSolidRect(swatch, AciToRgb(ReadOwnInteger(index)));
                CRect area(cell.left + 10 + side, cell.top, cell.right, cell.bottom);
                dc.DrawText(index, &area, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
                break;
            }
            case ColLineType: {
                const int lineType = ReadOwnInteger(text);
                const int x0 = cell.left + 4;
                // Thick pens stop earlier: in a cell 150 wide the sample ends 128 pixels from the
                // left edge instead of 148.
                const int room = LineTypePenWidth(lineType) >= 2 ? 24 : 4;
                DrawLineTypeSample(&dc, lineType, ink, x0, x0 - room + cell.Width() - 2, middle, cell);
                dc.SetTextColor(ink);
                break;
            }
            default:
                break;
            }
        }
    });
}

bool CLayerList::event(QEvent* event)
{
    if (event->type() == CWindowMessageEvent::EventType()) {
        auto* message = static_cast<CWindowMessageEvent*>(event);
        if (message->m_message == WM_PICK_END) {
            // lParam carries a pointer to the sender's text, which is read during this call and
            // not kept; the result goes back in the event.
            message->m_result = OnPickEnd(reinterpret_cast<const CString*>(message->m_lParam));
            return true;
        }
    }
    return CListCtrl::event(event);
}

void CLayerList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(MouseKeyFlags(event), MousePoint(event));
    else
        CListCtrl::mousePressEvent(event);
}
