/*
 * Edits the packed text of one group's side stakes as a grid and packs it again on OK.
 * OnInitDialog widens the window for the number of side stakes, then InitGrid builds the columns
 * and unpacks m_strText into rows. OnBnClickedOk walks the rows back into the same format, stores
 * the text and closes the dialog. Both directions count their distance columns by m_nCount, so it
 * has to be set before the dialog is initialised and stay the same until OK.
 */
#include "setout/ui/fz_bzh_dlg.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "platform/codepage.h"
#include "platform/screen_size.h"
#include "platform/window_styles.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>

namespace {

enum { kStakeStationCol = 1, kStakeAngleCol = 2, kFirstDistanceCol = 3 };
// Type codes: a station edit, an angle edit, a drop-down that takes typed text.
enum { kStationEdit = 5, kAngleEdit = 7, kDistanceChoice = 9 };

constexpr int kMargin = 10;
constexpr int kButtonRow = 30;

// Where the side-stake entries may refer to instead of a distance.
CStringArray ReferenceNames()
{
    CStringArray names;
    names.Add("中桩");
    // These two names are left out only when a view exists and reports a track line. With no view
    // they are still offered, but the plate names below are not.
    if (!g_pPmZdView || !g_pPmZdView->IsTrackLine()) {
        names.Add("中左");
        names.Add("中右");
    }
    if (g_pPmZdView) {
        for (const auto* plates : {&g_pPmZdView->m_BzhHdm.m_arrLeft, &g_pPmZdView->m_BzhHdm.m_arrRight})
            for (int k = 0; k < plates->GetSize(); ++k)
                names.Add((*plates)[k].m_strName);
    }
    return names;
}

} // namespace

CFzBzhDlg::CFzBzhDlg(QWidget* parent) : CCellTextDlg(IDD, parent)
{
    SetWindowText("分组边桩数据");
    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA,
                  CRect(0, 0, TemplateWidth - 2 * kMargin, TemplateHeight - 2 * kMargin - kButtonRow), this,
                  IDC_GRID);
    // Both buttons must exist before a resize event is handled, since OnSize uses the pointers
    // without a check.
    m_btnOK = new QPushButton(ToQString("确定"), this);
    m_btnOK->setDefault(true);
    m_btnCancel = new QPushButton(ToQString("取消"), this);
    QObject::connect(m_btnOK, &QPushButton::clicked, this, [this] { OnBnClickedOk(); });
    QObject::connect(m_btnCancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    setMinimumSize(400, 300);
    resize(TemplateWidth, TemplateHeight);
}

BOOL CFzBzhDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Eight side stakes want 8 * 60 + 235 = 715 pixels, so a window 628 wide grows by 87; six want
    // 595 and leave it as it is. The floor of 400 is applied after the screen limit and wins over
    // it.
    int wanted = m_nCount * 60 + 235;
    const int screenWidth = GetScreenWidth();
    if (wanted >= screenWidth - 100)
        wanted = screenWidth - 100;
    wanted = std::max(wanted, 400);
    // The window only grows, by as much on either side.
    QRect frame = geometry();
    if (wanted > frame.width()) {
        const int growth = wanted - frame.width();
        frame.setLeft(frame.left() - growth / 2);
        // setLeft moves the left edge and keeps the right one, so the width has to be set after
        // it.
        frame.setWidth(wanted);
        setGeometry(frame);
    }
    const QWidget* owner = parentWidget();
    const QRect area = owner ? owner->geometry()
                             : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect());
    if (area.isValid())
        move(area.center() - rect().center());
    InitGrid();
    return TRUE;
}

void CFzBzhDlg::InitGrid()
{
    m_grid.Reset();
    const int count = std::max(m_nCount, 0);
    const auto addColumn = [this](const CString& title, int width, int type, const char* hint) {
        // The new column's index is the count before insertion. The k...Col constants therefore
        // depend on the order of the addColumn calls below.
        const int col = m_grid.GetColumnCount();
        m_grid.InsertColumn(col, title, LVCFMT_LEFT, width, -1);
        CListEx::CColAttrib& attrib = m_grid.m_arrColAttrib[col];
        attrib.m_nWidth = width;
        if (type >= 0)
            attrib.m_nType = type;
        attrib.m_strHint = hint;
        return col;
    };
    addColumn("序号", 40, -1, "");
    addColumn("桩号", 75, kStationEdit, "输入对应的中桩桩号。");
    addColumn("夹角", 75, kAngleEdit, "输入与中桩切线方位的夹角。");
    const CStringArray names = ReferenceNames();
    for (int i = 1; i <= count; ++i) {
        const int col = addColumn("边距" + FormatInt(i), 60, kDistanceChoice, "输入边桩至中线的距离，左负右正。");
        m_grid.m_arrColAttrib[col].m_arrChoices = names;
    }
    m_grid.FitColumnWidths();

    // "K1+000|90|-5;5" splits into three fields and gives one row. Seven fields give 7 / 3 = 2
    // rows, and the seventh is dropped.
    CStringArray fields;
    if (!m_strText.IsEmpty())
        SplitString(m_strText, fields, '|');
    // Only complete groups of three fields are stakes.
    m_grid.SetRows(fields.GetSize() / 3, [&](int row, CStringArray& cells) {
        cells[kStakeStationCol] = fields[3 * row];
        cells[kStakeAngleCol] = fields[3 * row + 1];
        CStringArray entries;
        // Distances beyond the group's count are dropped, and columns without an entry are not
        // written.
        SplitString(fields[3 * row + 2], entries, ';');
        for (int k = 0; k < std::min(count, entries.GetSize()); ++k)
            cells[kFirstDistanceCol + k] = entries[k];
    });
}

void CFzBzhDlg::OnBnClickedOk()
{
    CString text;
    // The loop ends one short of the row count, so the grid's last row is not packed.
    for (int r = 0; r < m_grid.GetRowCount() - 1; ++r) {
        const CString& station = m_grid.GetCellText(r, kStakeStationCol);
        if (station.IsEmpty())
            continue;
        CString joined;
        // A blank cell still gets its separator, so later distances keep their columns: -5, blank,
        // 8 becomes "-5;;8".
        for (int k = 0; k < m_nCount; ++k)
            joined += (k > 0 ? ";" : "") + m_grid.GetCellText(r, kFirstDistanceCol + k);
        if (joined.IsEmpty())
            continue;
        text += station + "|" + m_grid.GetCellText(r, kStakeAngleCol) + "|" + joined + "|";
    }
    // Each stake ends in a separator; the last one goes, so that the text ends with a distance
    // list.
    if (!text.IsEmpty())
        text.Delete(text.GetLength() - 1);
    m_strText = text;
    EndDialog(IDOK);
}

void CFzBzhDlg::OnSize(int cx, int cy)
{
    const QRect area(kMargin, kMargin, cx - 2 * kMargin, cy - 2 * kMargin);
    m_grid.setGeometry(area.left(), area.top(), area.width(), area.height() - kButtonRow);
    // QRect::right() is left + width - 1, hence the + 1. For cx = 628 Cancel spans 538 to 618 and
    // OK 438 to 518, a gap of 20.
    m_btnCancel->setGeometry(area.right() + 1 - 80, area.bottom() + 1 - 20, 80, 20);
    m_btnOK->setGeometry(area.right() + 1 - 180, area.bottom() + 1 - 20, 80, 20);
    m_grid.update();
    m_btnOK->update();
    m_btnCancel->update();
}

void CFzBzhDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    OnSize(event->size().width(), event->size().height());
}
