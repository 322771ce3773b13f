/*
 * Runs arithmetic, search, filter and sort operations on the table m_pList from a dialog that
 * stays open beside it. The upper buttons work on the selected cells, mostly through
 * ChangeSelectedCells with a small function per operation; the lower ones work on the table's
 * current column. A handler that needs input first calls UpdateData(TRUE) to bring the fields into
 * the members, then checks them, and touches the table last. Changes end in NotifyChanged, which
 * records undo and tells the owner. Without a table the handlers return at once.
 */
#include "table/list_calc_dlg.h"

#include "geometry/number_text.h"
#include "geometry/random_in_range.h"
#include "model/kept_columns.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/user_interaction.h"
#include "table/list_ex.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLineEdit* MakeCalcEdit(QWidget* parent, int id)
{
    auto* edit = new QLineEdit(parent);
    // The control id becomes the object name, so a control can be looked up by its number.
    edit->setObjectName(QString::number(id));
    return edit;
}

// The number of a cell, read whole: false for a text that is no number (a name, a remark, a
// slip), which the operations leave as it is.
bool ReadCellValue(const CString& text, double& value)
{
    // ReadTextNumber returns a text describing what is wrong, so an empty result means the number
    // was read.
    return ReadTextNumber(text, value).IsEmpty();
}

} // namespace

CListCalcDlg::CListCalcDlg(QWidget* parent) : CDialog(IDD, parent)
{
    setWindowTitle(ToQString("运算与查找"));
    // Not modal, so the user can go on selecting cells in the table between operations.
    setModal(false);
    QFont dialogFont(ToQString("宋体"));
    dialogFont.setPointSize(9);
    setFont(dialogFont);

    m_editConst = MakeCalcEdit(this, IDC_CONSTANT);
    m_editFind = MakeCalcEdit(this, IDC_FIND);
    m_editRandMax = MakeCalcEdit(this, IDC_RAND_MAX);
    m_editRandMin = MakeCalcEdit(this, IDC_RAND_MIN);
    m_editFilterMin = MakeCalcEdit(this, IDC_FILTER_MIN);
    m_editFilterMax = MakeCalcEdit(this, IDC_FILTER_MAX);
    m_editReplace = MakeCalcEdit(this, IDC_REPLACE);
    m_cbDecimals = new QComboBox(this);
    m_cbDecimals->setObjectName(QString::number(IDC_DECIMALS));
    // Each item stands at the position equal to its number, which lets m_nDecimals, the combo's
    // index, serve directly as the count of decimals.
    for (int decimals = 0; decimals <= 6; ++decimals)
        m_cbDecimals->addItem(QString::number(decimals));

    const auto button = [this](int id, const char* label, void (CListCalcDlg::*handler)()) {
        auto* push = new QPushButton(ToQString(label), this);
        push->setObjectName(QString::number(id));
        // Keeps Enter in one of the edits from pressing an operation button and changing the table
        // by accident.
        push->setAutoDefault(false);
        QObject::connect(push, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return push;
    };
    const auto label = [this](const char* text) { return new QLabel(ToQString(text), this); };

    auto* cells = new QGridLayout;
    cells->addWidget(button(IDC_ADD_CONSTANT, "加常数", &CListCalcDlg::OnAddConstant), 0, 0);
    cells->addWidget(label("常数:"), 0, 1);
    cells->addWidget(m_editConst, 0, 2);
    cells->addWidget(button(IDC_ADD_RANDOM, "加随机数", &CListCalcDlg::OnAddRandom), 1, 0);
    cells->addWidget(label("最小:"), 1, 1);
    cells->addWidget(m_editRandMin, 1, 2);
    cells->addWidget(label("最大:"), 1, 3);
    cells->addWidget(m_editRandMax, 1, 4);
    cells->addWidget(button(IDC_NEGATE, "取相反数", &CListCalcDlg::OnNegate), 2, 0);
    cells->addWidget(button(IDC_ROUND, "小数取位", &CListCalcDlg::OnRoundDecimals), 2, 1, 1, 2);
    cells->addWidget(m_cbDecimals, 2, 3);
    cells->addWidget(button(IDC_FIND_TEXT, "查找文本", &CListCalcDlg::OnFindText), 3, 0);
    cells->addWidget(m_editFind, 3, 1, 1, 2);
    cells->addWidget(button(IDC_REPLACE_TEXT, "替换文本", &CListCalcDlg::OnReplaceText), 3, 3);
    cells->addWidget(m_editReplace, 3, 4);

    auto* column = new QGridLayout;
    column->addWidget(button(IDC_FIND_MIN, "查找最小值", &CListCalcDlg::OnFindMin), 0, 0);
    column->addWidget(button(IDC_FIND_MAX, "查找最大值", &CListCalcDlg::OnFindMax), 0, 1);
    column->addWidget(button(IDC_FILTER, "过滤", &CListCalcDlg::OnFilter), 0, 2);
    column->addWidget(button(IDC_SORT, "排序", &CListCalcDlg::OnSort), 0, 3);
    column->addWidget(label("过滤最小值:"), 1, 0);
    column->addWidget(m_editFilterMin, 1, 1);
    column->addWidget(label("最大:"), 1, 2);
    column->addWidget(m_editFilterMax, 1, 3);

    auto* note = label("注：数据填充（如递增、多行复制等）请在表格相应位置按右键");
    note->setWordWrap(true);
    auto* quit = new QPushButton(ToQString("退出"), this);
    quit->setObjectName(QString::number(IDCANCEL));
    QObject::connect(quit, &QPushButton::clicked, this, [this] { OnCancel(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label("在表格中选择数据后可进行以下操作："));
    layout->addLayout(cells);
    layout->addWidget(label("对当前列进行以下操作："));
    layout->addLayout(column);
    layout->addWidget(note);
    layout->addWidget(quit, 0, Qt::AlignRight);
    // 237 x 200 dialog units of a 9-point font.
    resize(356, 325);
}

void CListCalcDlg::DoDataExchange(CDataExchange* pDX)
{
    // UpdateData(TRUE) runs these lines from controls to members and UpdateData(FALSE) the other
    // way, so one list serves both directions.
    DDX_Text(pDX, m_editConst, m_dConst);
    DDX_Text(pDX, m_editFind, m_strFind);
    DDX_Text(pDX, m_editRandMax, m_dRandMax);
    DDX_Text(pDX, m_editRandMin, m_dRandMin);
    DDX_CBIndex(pDX, m_cbDecimals, m_nDecimals);
    DDX_Text(pDX, m_editFilterMin, m_dFilterMin);
    DDX_Text(pDX, m_editFilterMax, m_dFilterMax);
    DDX_Text(pDX, m_editReplace, m_strReplace);
}

// Offers each selected, non-empty cell outside column 0 to change and returns how many were
// rewritten. The function works on a copy: returning false leaves the cell as it was and
// uncounted, even if the copy was altered. The caller must have checked m_pList, and must call
// NotifyChanged when the count is above 0, since nothing here records undo or informs the owner.
int CListCalcDlg::ChangeSelectedCells(const std::function<bool(CString& text)>& change)
{
    int count = 0;
    const int rows = m_pList->GetRowCount();
    const int cols = m_pList->GetColumnCount();
    for (int row = 0; row < rows; ++row)
        for (int col = 1; col < cols; ++col) {
            if (!m_pList->IsCellSelected(row, col))
                continue;
            CString text = m_pList->GetCellText(row, col);
            if (text.IsEmpty() || !change(text))
                continue;
            m_pList->SetCellText(row, col, text);
            ++count;
        }
    return count;
}

void CListCalcDlg::NotifyChanged()
{
    // Comes after the cells were written, so the undo step is taken from the changed table, and
    // before the notice, so the owner's reaction runs with the step already recorded.
    m_pList->PushUndo();
    m_pList->SendNotice(CListEx::NOTIFY_DATA_CHANGED);
    m_pList->Invalidate();
}

int CListCalcDlg::DataRowCount() const
{
    // Unless the rows are fixed, the last row is not counted as data: a growing table of 10 rows
    // has 9 data rows, numbered 0 to 8.
    return m_pList->m_bFixedRows ? m_pList->GetRowCount() : m_pList->GetRowCount() - 1;
}

CString CListCalcDlg::CurrentColumnPrefix() const
{
    // The opening shared by the filter and sort questions; both handlers check that a column is
    // chosen before calling it.
    return CString("即将对表格按当前列(标题：") + m_pList->GetColumnTitle(m_pList->GetCurCol()) + ")进行";
}

void CListCalcDlg::OnAddConstant()
{
    if (!m_pList || !UpdateData(TRUE))
        return;
    if (m_dConst == 0) {
        MessageBox("加常数不应为0");
        return;
    }
    const int count = ChangeSelectedCells([this](CString& text) {
        CStringArray parts;
        // A cell may hold several numbers separated by semicolons, and each gets the constant:
        // with 2 added, "1.5;2;-3" becomes the values 3.5, 4 and -1.
        SplitString(text, parts, ';');
        CString joined;
        for (int i = 0; i < parts.GetSize(); ++i) {
            double value = 0.0;
            // One part that is no number rejects the whole cell. The text is replaced only after
            // the loop, so no half-changed cell results.
            if (!ReadCellValue(parts[i], value))
                return false;
            if (i > 0)
                joined += ";";
            joined += FormatDouble(value + m_dConst, -8);
        }
        text = joined;
        return true;
    });
    if (count == 0) {
        MessageBox("没有数据加上常数。\n请先选择要加上常数的单元格后再使用本功能。");
        return;
    }
    NotifyChanged();
    MessageBox(CString("已为选中的 ") + FormatInt(count) + " 条数据加上常数 " + FormatDouble(m_dConst, -6));
}

void CListCalcDlg::OnAddRandom()
{
    if (!m_pList || !UpdateData(TRUE))
        return;
    // Written as a negated comparison so that a value that is not a number is refused as well. A
    // range from 1 to 1.0005 fails, because 1.001 exceeds the maximum.
    if (!(m_dRandMin + 0.001 <= m_dRandMax)) {
        MessageBox("随机数的最大值应至少大于最小值0.001，否则请选择加常数");
        return;
    }
    // The range may be as narrow as 0.001, so fewer than three decimals could round the random
    // part away. A choice of 1 gives 3 here, a choice of 5 stays 5.
    const int decimals = std::max(m_nDecimals, 3);
    const int count = ChangeSelectedCells([this, decimals](CString& text) {
        double value = 0.0;
        if (!ReadCellValue(text, value))
            return false;
        // Drawn anew for each cell, so the selected cells get different offsets.
        text = FormatDouble(value + RandomInRange(m_dRandMin, m_dRandMax), decimals);
        return true;
    });
    if (count == 0) {
        MessageBox("没有数据加上随机数。\n请先选择要添加随机数的单元格后再使用本功能。");
        return;
    }
    NotifyChanged();
    MessageBox(CString("已为选中的 ") + FormatInt(count) + " 条数据加上随机数。");
}

void CListCalcDlg::OnNegate()
{
    if (!m_pList || !UpdateData(TRUE))
        return;
    const int count = ChangeSelectedCells([](CString& text) {
        double value = 0.0;
        if (!ReadCellValue(text, value))
            return false;
        text = FormatDouble(-value, -8);
        return true;
    });
    if (count == 0) {
        MessageBox("没有数据变更为相反数。\n请先选择要变更为相反数的单元格后再使用本功能。");
        return;
    }
    NotifyChanged();
    MessageBox(CString("已为选中的 ") + FormatInt(count) + " 条数据变更为相反数。");
}

void CListCalcDlg::OnRoundDecimals()
{
    if (!m_pList || !UpdateData(TRUE))
        return;
    const int count = ChangeSelectedCells([this](CString& text) {
        double value = 0.0;
        if (!ReadCellValue(text, value))
            return false;
        // Rewrites the stored text, not just its display, so the dropped digits can come back only
        // through undo.
        text = FormatDouble(value, m_nDecimals);
        return true;
    });
    if (count == 0) {
        MessageBox("没有数据进行小数取位。\n请先选择要进行小数取位的单元格后再使用本功能。");
        return;
    }
    NotifyChanged();
    MessageBox(CString("已为选中的 ") + FormatInt(count) + " 条数据的小数保留为 " + FormatInt(m_nDecimals) +
               "位。");
}

void CListCalcDlg::OnFindText()
{
    if (!m_pList || !UpdateData(TRUE))
        return;
    if (m_strFind.IsEmpty()) {
        MessageBox("请先输入要查找的文本。");
        return;
    }
    const int rows = m_pList->GetRowCount();
    const int cols = m_pList->GetColumnCount();
    // Goes row by row from the top, left to right within a row, and stops at the first selected
    // cell that contains the text anywhere: "12" is found in "3.12". Column 0 is not searched.
    for (int row = 0; row < rows; ++row)
        for (int col = 1; col < cols; ++col)
            if (m_pList->IsCellSelected(row, col) && m_pList->GetCellText(row, col).Find(m_strFind) >= 0) {
                m_pList->SelectCells(row, col, 0);
                return;
            }
    MessageBox("未找到该文本");
}

void CListCalcDlg::OnReplaceText()
{
    if (!m_pList || !UpdateData(TRUE))
        return;
    if (m_strFind.IsEmpty()) {
        MessageBox("请先输入要查找的文本。");
        return;
    }
    // Replace returns the number of occurrences replaced, so cells without the text are neither
    // written nor counted. An empty replacement is allowed and removes the text found.
    const int count =
        ChangeSelectedCells([this](CString& text) { return text.Replace(m_strFind, m_strReplace) > 0; });
    if (count == 0) {
        MessageBox("未找到该文本");
        return;
    }
    MessageBox(CString("已替换") + FormatInt(count) + "处文本");
    NotifyChanged();
}

void CListCalcDlg::OnFindMin()
{
    FindExtreme(false);
}

void CListCalcDlg::OnFindMax()
{
    FindExtreme(true);
}

// Selects the cell with the largest or smallest number of the current column and puts the column's
// whole range into the filter fields, as a starting point for OnFilter. Cells that hold no number
// are passed over.
void CListCalcDlg::FindExtreme(bool maximum)
{
    if (!m_pList)
        return;
    const int col = m_pList->GetCurCol();
    if (col < 1) {
        MessageBox(maximum ? "请先选择查找哪一列的最大值。" : "请先选择查找哪一列的最小值。");
        return;
    }
    // Both bounds start beyond ordinary values on the wrong side, so the first number read
    // replaces both.
    double low = 1e20;
    double high = -1e20;
    int found = -1;
    // Upward, so that among equal extremes the lowest row in the table wins.
    for (int row = DataRowCount() - 1; row >= 0; --row) {
        double value = 0.0;
        if (!ReadCellValue(m_pList->GetCellText(row, col), value))
            continue;
        if (maximum) {
            // Strictly greater, so an equal value met later does not move the result. Looking for
            // the maximum of 3, 7, 7, 1 in rows 0 to 3 settles on row 2, and the fields get 1 and
            // 7.
            if (value > high) {
                high = value;
                found = row;
            }
            if (value <= low)
                low = value;
        } else {
            if (value < low) {
                low = value;
                found = row;
            }
            if (value >= high)
                high = value;
        }
    }
    if (found >= 0)
        m_pList->SelectCells(found, col, 0);
    m_dFilterMin = low;
    m_dFilterMax = high;
    UpdateData(FALSE);
}

// Deletes the rows whose number in the current column lies outside the given range, after a
// confirmation. The checks come first and the table stays untouched until the user has agreed.
void CListCalcDlg::OnFilter()
{
    if (!m_pList)
        return;
    // The rows of a fixed grid stand for fixed records and cannot go.
    if (m_pList->m_bFixedRows) {
        MessageBeep(0xFFFFFFFF);
        return;
    }
    if (!UpdateData(TRUE))
        return;
    // Limits closer than 0.1 are refused, and reversed ones with them: 5 to 5.05 does not pass.
    if (!(m_dFilterMin + 0.1 <= m_dFilterMax)) {
        MessageBox("该过滤范围的最大值应至少大于最小值0.1");
        return;
    }
    const int col = m_pList->GetCurCol();
    if (col < 1) {
        MessageBox("请先选择按哪一列进行过滤。");
        return;
    }
    const CString question = CurrentColumnPrefix() + "过滤，该列中如果数据大于" + FormatDouble(m_dFilterMax, -8) +
                             "或小于" + FormatDouble(m_dFilterMin, -8) + "，则删除本行数据，\n是否继续？";
    if (MessageBox(question, nullptr, MB_YESNO) != IDYES)
        return;
    // A reference to the table's own array, not a copy, so the rows gathered here are within the
    // owner's reach when the deletion notice arrives. It is emptied first to drop rows left by an
    // earlier operation.
    CArray<int>& deleted = m_pList->m_arrChangedRows;
    deleted.RemoveAll();
    // Collects from the bottom up, so the row numbers stand in descending order: removing row 5
    // before row 2 leaves the number 2 valid.
    for (int row = DataRowCount() - 1; row >= 0; --row) {
        double value = 0.0;
        // The limits themselves are kept: with 0 to 10, a 10 stays and a 10.5 goes. A row whose
        // cell is no number stays too.
        if (ReadCellValue(m_pList->GetCellText(row, col), value) && (value < m_dFilterMin || value > m_dFilterMax))
            deleted.Add(row);
    }
    if (deleted.IsEmpty()) {
        MessageBox("无数据超出过滤条件，未删除数据。");
        return;
    }
    // Taken before the deletion and its notice, because the array belongs to the table and could
    // be changed by either.
    const int count = deleted.GetSize();
    m_pList->DeleteRows(deleted);
    // Owners keeping one record per row follow the deletion before anything else reaches them.
    m_pList->SendNotice(CListEx::NOTIFY_ROWS_DELETED);
    MessageBox(CString("已过滤删除了") + FormatInt(count) + "行数据");
    NotifyChanged();
}

void CListCalcDlg::OnSort()
{
    if (!m_pList)
        return;
    // Counts data rows only, so a growing table needs at least three rows in all before it can be
    // sorted.
    if (DataRowCount() < 2) {
        MessageBox("数据量太少不需排序。");
        return;
    }
    const int col = m_pList->GetCurCol();
    if (col < 1) {
        MessageBox("请先选择按哪一列进行排序。");
        return;
    }
    const CString question =
        CurrentColumnPrefix() + "排序，会改变数据顺序。排序后如不合适，请及时撤销。\n是否继续？";
    if (MessageBox(question, nullptr, MB_YESNO) != IDYES)
        return;
    m_pList->SortByColumn(col, TRUE);
    // Records the undo step that the question above promises the user.
    NotifyChanged();
}
