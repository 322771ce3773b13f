/*
 * Edits the text of a special curve as two tangent lengths and a grid of elements, then composes
 * the text again in the same form. Opening sets up the columns first, then splits the text on '|'
 * and ';' into fields and rows, and shows them last. The tangents are held twice, as the number in
 * the field and as the text that was read, and both go into the composed text on OK. The cell text
 * itself is replaced once every row has passed, so a cancelled or refused edit leaves it as it
 * was.
 */
#include "designaids/ui/jdf_tsh_qx_dlg.h"

#include "app/dialog_rows.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "designaids/ui/dialog_controls.h"
#include "geometry/number_text.h"
#include "model/kept_columns.h"
#include "platform/data_exchange.h"
#include "platform/user_interaction.h"
#include "platform/window_styles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Column 0 is the row number, so items 0, 1 and 2 of an element group go to columns 1, 2 and 3.
enum { kCurveTypeCol = 1, kCurveLengthCol = 2, kCurveRadiusCol = 3 };

struct SpecialCurveColumn {
    const char* title;
    int width;
    int type;
    const char* hint;
};

// Type codes: a drop list, a positive number.
const SpecialCurveColumn kSpecialCurveColumns[] = {
    {"序号", 50, 13, ""},
    {"线型", 60, 10, "从曲线起点处依次选择各线元的线型"},
    {"长度", 80, 3, "输入该线元的长度"},
    {"半径", 80, 3, "如为圆曲线则输入半径，缓和曲线不输。缓和曲线端点半径按相接的圆曲线半径计算。"},
};

} // namespace

CJdfTshQxDlg::CJdfTshQxDlg(QWidget* parent) : CCellTextDlg(IDD, parent)
{
    SetWindowText("交点法特殊曲线");
    auto* fields = new QGridLayout;
    m_editT1 = AddLabelledField<QLineEdit>(this, fields, 0, IDC_T1, "前切线长T1：");
    m_editT2 = AddLabelledField<QLineEdit>(this, fields, 1, IDC_T2, "后切线长T2：");
    auto* note = new QLabel(ToQString("说明：如为双交点曲线，则T1指第一个交点的前切线长，T2指第二个交点的后切线长"), this);
    note->setWordWrap(true);
    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA,
                  CRect(0, 0, 290, 220), this, IDC_GRID);

    m_btnHelp = MakeIdButton(this, IDC_HELP, "帮助");
    QObject::connect(m_btnHelp, &QPushButton::clicked, this, [this] { OnBnClickedHelp(); });
    QHBoxLayout* buttons = MakeOkCancelRow(this, m_btnOK, m_btnCancel);
    buttons->addWidget(m_btnHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(note);
    // The stretch factor gives the grid whatever height is left when the dialog is made taller.
    layout->addWidget(&m_grid, 1);
    layout->addLayout(buttons);
    resize(320, 420);
}

BOOL CJdfTshQxDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_tips.Create(this);
    m_tips.Add(m_editT1, "第一切线长度，如为双交点，则为曲线起点至第一个交点的长度");
    m_tips.Add(m_editT2, "第二切线长度，如为双交点，则为曲线终点至第二个交点的长度");
    SetUpGrid();
    // A tangent a file kept that does not read whole is named, and the cell is typed anew.
    if (const CString fault = ReadText(); !fault.IsEmpty()) {
        // Leaves before the fields are filled. ReadText works on a copy, so m_strText still holds
        // the cell's own text.
        AfxMessageBox(fault);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    UpdateData(FALSE);
    return TRUE;
}

void CJdfTshQxDlg::SetUpGrid()
{
    m_grid.Reset();
    for (const SpecialCurveColumn& column : kSpecialCurveColumns) {
        const int col = m_grid.GetColumnCount();
        m_grid.InsertColumn(col, column.title, LVCFMT_LEFT, column.width, -1);
        CListEx::CColAttrib& attrib = m_grid.m_arrColAttrib[col];
        attrib.m_nWidth = column.width;
        attrib.m_nType = column.type;
        attrib.m_strHint = column.hint;
    }
    // The blank choice lets a type be taken back; OnOK then drops that row.
    for (const char* type : {"缓", "圆", ""})
        m_grid.m_arrColAttrib[kCurveTypeCol].m_arrChoices.Add(type);
    m_grid.FitColumnWidths();
}

// For example "T; 50；60|缓;40|圆;100;300" gives the tangents 50 and 60 and two rows: 缓 with length
// 40 and no radius, and 圆 with length 100 and radius 300. With fewer than three items in the first
// group the tangents keep their initial zero and empty text.
CString CJdfTshQxDlg::ReadText()
{
    CString text = m_strText;
    text.Remove(' ');
    text.Replace("；", ";");
    CStringArray groups;
    SplitString(text, groups, '|');
    CStringArray items;
    if (groups.GetSize() > 0)
        SplitString(groups[0], items, ';');
    // The first group holds the tangents whatever its first item says.
    if (items.GetSize() >= 3) {
        m_strT1Taken = items[1];
        m_strT2Taken = items[2];
        m_dT1 = TakenNumber(m_strT1Taken);
        m_dT2 = TakenNumber(m_strT2Taken);
    }
    CString fault = KeptTextFault(kSignedNumberInput, m_strT1Taken);
    // The second tangent is tested when the first is good, so one message at most comes back.
    if (fault.IsEmpty())
        fault = KeptTextFault(kSignedNumberInput, m_strT2Taken);
    // Group 0 is the tangents, hence one row fewer than groups and the shift by one inside. An
    // empty text may have no group at all, and the lower bound then keeps the row count from
    // becoming -1.
    m_grid.SetRows(std::max(groups.GetSize() - 1, 0), [&groups](int row, CStringArray& cells) {
        CStringArray element;
        SplitString(groups[row + 1], element, ';');
        // A short group such as "缓;40" is padded with blanks, so that the three reads below stay
        // in range.
        element.SetSize(std::max(element.GetSize(), 3));
        cells[kCurveTypeCol] = element[0];
        cells[kCurveLengthCol] = element[1];
        cells[kCurveRadiusCol] = element[2];
    });
    return fault;
}

void CJdfTshQxDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_editT1, m_dT1);
    DDX_Text(pDX, m_editT2, m_dT2);
}

void CJdfTshQxDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    CString text = "T;" + NumberTextKept(m_strT1Taken, m_dT1) + ";" + NumberTextKept(m_strT2Taken, m_dT2);
    // The last row is the grid's spare blank row.
    const int elements = m_grid.GetRowCount() - 1;
    // A count of 1 is the spare row alone, which means that nothing was entered.
    if (elements <= 0) {
        MessageBox("没有输入线元数据。");
        return;
    }
    for (int r = 0; r < elements; ++r) {
        const CString& type = m_grid.GetCellText(r, kCurveTypeCol);
        // The row is left out whole, whatever its other cells hold. Later rows keep their grid
        // numbers in the messages.
        if (type.IsEmpty())
            continue;
        const CString& length = m_grid.GetCellText(r, kCurveLengthCol);
        const CString& radius = m_grid.GetCellText(r, kCurveRadiusCol);
        const CString row = "第" + FormatInt(r + 1);
        if (length.IsEmpty()) {
            MessageBox(row + "段必须输入长度");
            return;
        }
        if (type == "圆" && radius.IsEmpty()) {
            MessageBox(row + "段为圆曲线，必须输入半径");
            return;
        }
        // A spiral's end radii are those of the arcs it joins.
        if (type != "圆" && !radius.IsEmpty()) {
            MessageBox(row + "段为缓和曲线，不需输入半径，其半径按所接圆曲线半径计算。");
            return;
        }
        // The radius separator is written even for a blank radius, so a spiral of 40 becomes
        // "|缓;40;" and has three items like an arc.
        text += "|" + type + ";" + length + ";" + radius;
    }
    m_strText = text;
    EndDialog(IDOK);
}

void CJdfTshQxDlg::OnBnClickedHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(HelpTopic, "JDFTSHQX", this);
}
