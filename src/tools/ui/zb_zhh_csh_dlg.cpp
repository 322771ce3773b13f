/*
 * The grid edits a list of points owned by the tools view, each point one string of
 * comma-separated coordinates. Opening splits every string into a row; OK checks the rows and
 * joins them into strings again, and until then the list is untouched. m_nMode selects the list,
 * the columns and the checks, so it must be set before the dialog initialises and stay unchanged
 * while it is open.
 */
#include "tools/ui/zb_zhh_csh_dlg.h"

#include "app/dialog_rows.h"
#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/window_styles.h"
#include "tools/tool_layouts.h"
#include "tools/ui/aux_view.h"

#include <QLabel>
#include <QVBoxLayout>

#include <span>

namespace {

// Returns the view's own array, so a change through the reference takes effect at once. g_pAuxView
// must exist whenever this is called. Any mode other than 1 gets the seven-parameter list.
CStringArray& CommonPoints(int mode)
{
    return mode == 1 ? g_pAuxView->m_arrFourParamPoints : g_pAuxView->m_arrSevenParamPoints;
}

// One description supplies the headings, the number of columns and the test of each cell, which
// keeps the three in step.
std::span<const CInputColumn> PointFields(int mode)
{
    return mode == 1 ? std::span<const CInputColumn>(kFourParamPointFields)
                     : std::span<const CInputColumn>(kSevenParamPointFields);
}

} // namespace

CZbZhhCshDlg::CZbZhhCshDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("坐标转换参数计算");
    m_stPrompt = new QLabel(ToQString("输入转换前后公共点的坐标值："), this);
    m_stPrompt->setObjectName(QString::number(IDC_PROMPT));
    m_wndList.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA,
                     CRect(7, 33, 343, 202), this, IDC_POINTS);
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_stPrompt);
    // The list is a member, not a heap object: it is destroyed before the QWidget base, so Qt does
    // not delete it again as a child.
    layout->addWidget(&m_wndList, 1);
    layout->addLayout(MakeOkCancelRow(this, ok, cancel));
    resize(560, 380);
}

void CZbZhhCshDlg::DoDataExchange(CDataExchange*)
{
    // The grid and the prompt are worked as controls; no value is exchanged.
}

int CZbZhhCshDlg::DataColumns() const
{
    return static_cast<int>(PointFields(m_nMode).size());
}

BOOL CZbZhhCshDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const bool four = m_nMode == 1;
    m_stPrompt->setText(ToQString(four ? "输入至少两个公共点在转换前后的坐标值："
                                       : "输入至少三个公共点在转换前后的坐标值，如果只输入一个则只计算3参数："));
    m_wndList.Reset();
    m_wndList.InsertColumn(0, "序号", LVCFMT_LEFT, 40, -1);
    const std::span<const CInputColumn> fields = PointFields(m_nMode);
    const int columns = DataColumns();
    // Column 0 holds the row number, so data column c belongs to field c - 1.
    for (int c = 1; c <= columns; ++c)
        m_wndList.InsertColumn(c, fields[static_cast<size_t>(c) - 1].heading, LVCFMT_LEFT, four ? 100 : 75, -1);
    const CStringArray& points = CommonPoints(m_nMode);
    CStringArray cells;
    for (int i = 0; i < points.GetSize(); ++i) {
        m_wndList.InsertRow(i, "");
        SplitString(points[i], cells, ',');
        // Forces the row to the grid's width: in mode 1 a stored "1,2,3" gets an empty fourth
        // cell, which OK will refuse until it is filled, and surplus values are dropped.
        cells.SetSize(columns);
        for (int c = 1; c <= columns; ++c)
            m_wndList.SetCellText(i, c, cells[c - 1]);
    }
    // A blank row for typing the next point; OK does not count it.
    m_wndList.InsertRow(points.GetSize(), "");
    m_wndList.FitColumnWidths();
    return TRUE;
}

bool CZbZhhCshDlg::RowsComplete(int rows)
{
    const int columns = DataColumns();
    for (int r = 0; r < rows; ++r)
        for (int c = 1; c <= columns; ++c)
            if (m_wndList.GetCellText(r, c).IsEmpty()) {
                AfxMessageBox("第" + FormatInt(r + 1) + "行数据输入不完整。", MB_OK);
                return false;
            }
    // A second pass, so an empty cell in row 3 is reported before a bad number in row 1.
    const std::span<const CInputColumn> fields = PointFields(m_nMode);
    for (int r = 0; r < rows; ++r)
        for (int c = 1; c <= columns; ++c)
            if (!TakesKeptText(fields[static_cast<size_t>(c) - 1], m_wndList.GetCellText(r, c))) {
                CString message;
                message.Format("第%d行第%d列不是数字。", r + 1, c);
                AfxMessageBox(message, MB_OK);
                return false;
            }
    return true;
}

void CZbZhhCshDlg::OnOK()
{
    m_wndList.KeepOneBlankRow();
    // The remaining blank row is taken off: three points leave four rows, so n is 3. The later
    // loops rely on that row being the last.
    const int n = m_wndList.GetRowCount() - 1;
    if (m_nMode == 1 && n < 2) {
        AfxMessageBox("应至少输入两个公共点在转换前后的坐标值。", MB_OK);
        return;
    }
    // One point is enough for three parameters and three or more for seven; two fit neither case.
    if (m_nMode == 2 && (n == 0 || n == 2)) {
        AfxMessageBox("请正确输入公共点坐标。\n输入一个公共点则计算三参数，\n输入三个公共点，则计算七参数。", MB_OK);
        return;
    }
    if (!RowsComplete(n))
        return;
    // Replaced only after every check has passed, so a refused OK leaves the view's earlier points
    // intact.
    CStringArray& points = CommonPoints(m_nMode);
    points.RemoveAll();
    for (int r = 0; r < n; ++r) {
        CString point;
        for (int c = 1; c <= DataColumns(); ++c)
            point += (c > 1 ? "," : "") + m_wndList.GetCellText(r, c);
        points.Add(point);
    }
    EndDialog(IDOK);
}
