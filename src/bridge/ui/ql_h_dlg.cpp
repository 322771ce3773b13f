#include "bridge/ui/ql_h_dlg.h"

#include "app/dialog_units.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "platform/codepage.h"
#include "platform/window_message.h"
#include "platform/window_styles.h"
#include "table/grid_columns.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Grid column type codes: read-only, a drop-down that also takes typed text.
constexpr int kFixedTextEditorType = 13;
constexpr int kElevationEditorType = 9;
constexpr const char* kElevationHint = "输入高程或高程计算规则";

constexpr const char* kElevationRules =
    "高程输入规则举例：\r\n1、“300”，表示该结构各点的高程为300。\r\n2、“D-2”，表示该结构水平，其中心到桥面的高差为-2，如垫石。"
    "\r\n3、“G-2”，表示该结构纵向水平，有横坡，到桥面的高差为-2，如盖梁。\r\n4、“C-2”，表示该结构各点到其对应的桥面的高差为-2。";

// The texts of one column joined by the separator, or their common text when all are equal
// (empty without rows).
CString JoinColumn(const CListEx& grid, int col, const char* separator)
{
    CString joined;
    CString first;
    bool allEqual = true;
    for (int row = 0; row < grid.GetRowCount(); ++row) {
        const CString& text = grid.GetCellText(row, col);
        if (row == 0) {
            first = text;
            joined = text;
            continue;
        }
        joined += separator + text;
        allEqual = allEqual && text == first;
    }
    return allEqual ? first : joined;
}

} // namespace

CQlHDlg::CQlHDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("桥梁结构高程计算");
    const CDialogUnits units(this);
    m_stNotice = units.AddLabel("高程输入表：", 7, 7, 398, 8);
    m_stNotice->setObjectName(QString::number(IDC_NOTICE));
    const auto createGrid = [&](CListEx& grid, int id, int x, int w) {
        grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA,
                    CRect(0, 0, 200, 150), this, id);
        units.Place(&grid, x, 24, w, 150);
    };
    createGrid(m_gridLeft, IDC_COMPONENT_GRID, 7, 229);
    createGrid(m_gridRight, IDC_UNIT_GRID, 243, 162);
    m_edRules = new QPlainTextEdit(this);
    m_edRules->setObjectName(QString::number(IDC_RULES));
    m_edRules->setReadOnly(true);
    m_edRules->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    units.Place(m_edRules, 7, 182, 398, 51);
    QPushButton* help = units.AddButton(IDC_HELP, "帮助", 135, 240, 50, 14);
    QPushButton* ok = units.AddButton(IDOK, "确定", 222, 240, 50, 14);
    ok->setDefault(true);
    QPushButton* cancel = units.AddButton(IDCANCEL, "取消", 309, 240, 50, 14);
    connect(help, &QPushButton::clicked, this, [this] { OnHelp(); });
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    units.ResizeDialog(411, 261);
}

BOOL CQlHDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CStringArray entries;
    SplitString(m_strElevationText, entries, '|');

    const CDialogGridColumn elevation{"高程", 100, kElevationEditorType, kElevationHint, {"300", "D-2", "G-2", "C-2"}};
    SetUpGrid(m_gridLeft, {{"序号", 60, 0, "", {}},
                           {"结构部位", 75, kFixedTextEditorType, "", {}},
                           {"结构数量", 75, kFixedTextEditorType, "", {}},
                           elevation});
    m_gridLeft.m_bFixedRows = TRUE;
    SetUpGrid(m_gridRight, {{"序号", 60, 0, "", {}}, elevation});
    m_gridRight.m_bFixedRows = TRUE;

    const int count = m_pStructures ? m_pStructures->GetSize() : 0;
    m_gridLeft.SetRows(count, [&](int row, CStringArray& texts) {
        const CBridge::CQlJg& structure = (*m_pStructures)[row];
        texts[ColPart] = structure.m_strPart;
        texts[ColUnits] = FormatInt(structure.m_aUnit.GetSize());
        if (entries.GetSize() == 1)
            texts[ColElevation] = entries[0];
        else if (row < entries.GetSize())
            texts[ColElevation] = entries[row];
    });
    // Selecting the first row fills the right grid and the notice line through the grid's notice.
    m_gridLeft.SelectCells(0, 0, 0);
    m_edRules->setPlainText(ToQString(kElevationRules));
    return TRUE;
}

bool CQlHDlg::event(QEvent* event)
{
    if (CWindowMessageEvent* notice = CListEx::NoticeIn(event)) {
        notice->m_result = OnGridNotify(notice->m_wParam, reinterpret_cast<CListEx*>(notice->m_lParam));
        return true;
    }
    return CDialog::event(event);
}

LRESULT CQlHDlg::OnGridNotify(WPARAM code, CListEx* grid)
{
    if (grid == &m_gridLeft && (code == CListEx::NOTIFY_CUR_ROW_CHANGED || code == CListEx::NOTIFY_DATA_CHANGED))
        ShowUnitsOfCurrentComponent();
    else if (grid == &m_gridRight && code == CListEx::NOTIFY_DATA_CHANGED)
        TakeUnitsIntoComponent();
    return 0;
}

void CQlHDlg::ShowUnitsOfCurrentComponent()
{
    const int row = m_gridLeft.GetCurRow();
    if (row < 0 || row >= m_gridLeft.GetRowCount() || !m_pStructures || row >= m_pStructures->GetSize()) {
        m_gridRight.DeleteAllRows();
        m_stNotice->setText(ToQString("请在下表中选中一行数据输入高程。"));
        m_gridRight.setEnabled(false);
        return;
    }
    const CBridge::CQlJg& structure = (*m_pStructures)[row];
    const int units = structure.m_aUnit.GetSize();
    m_stNotice->setText(ToQString(structure.m_strPart + "数量" + FormatInt(units) +
                                  (units == 1 ? "，高程可在左表直接输入。"
                                              : "，如高程相同可在左表输入，如高程不统一，可在右表中分别输入。")));
    m_gridRight.setEnabled(units != 1);
    CStringArray values;
    SplitString(m_gridLeft.GetCellText(row, ColElevation), values, ';');
    // One value stands for every unit and stays in the left cell alone.
    m_gridRight.SetRows(units, [&](int unit, CStringArray& texts) {
        if (values.GetSize() > 1 && unit < values.GetSize())
            texts[ColUnitElevation] = values[unit];
    });
}

void CQlHDlg::TakeUnitsIntoComponent()
{
    const int row = m_gridLeft.GetCurRow();
    if (row < 0 || row >= m_gridLeft.GetRowCount())
        return;
    m_gridLeft.SetCellText(row, ColElevation, JoinColumn(m_gridRight, ColUnitElevation, ";"));
}

void CQlHDlg::OnOK()
{
    UpdateData(TRUE);
    CString result = JoinColumn(m_gridLeft, ColElevation, "|");
    result.MakeUpper();
    result.Replace("：", ";");
    m_strResultText = result;
    EndDialog(IDOK);
}

void CQlHDlg::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(HELP_PAGE, "QLH", this);
}
