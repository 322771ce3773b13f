/*
 * Edits the list of construction lines, one grid row per line, together with the two lines that
 * bound the measurement. The records in m_arLines are the master copy: each change of the list
 * first stores the typed cells, then alters the records, then refills the grid and both combo
 * boxes from them. Skipping the store would lose what was typed. The start and end are kept as
 * combo box indexes, which insertion and deletion shift so that they follow their lines. OnOK
 * checks the whole before closing.
 */
#include "crosssection/ui/shgx_gl_dlg.h"

#include "app/dialog_units.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "crosssection/construction_line.h"
#include "geometry/number_text.h"
#include "model/kept_columns.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/window_message.h"
#include "platform/window_styles.h"
#include "table/grid_columns.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// The position in these arrays is the number stored in the record, so a new order would change the
// meaning of existing lines. The texts must also equal the choices given to the grid in
// OnInitDialog, because StoreGrid finds the number by comparing them.
const char* const kOffsetTypes[] = {"相对中桩", "相对前点", "由坐标反算"};
const char* const kHeightTypes[] = {"相对中桩", "相对前点", "绝对高程"};

// The index of the text among the choices, or -1.
template <size_t N>
int ChoiceIndex(const CString& text, const char* const (&choices)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (text == choices[i])
            return static_cast<int>(i);
    return -1;
}

QComboBox* AddDropList(QWidget* dialog, const CDialogUnits& units, int id, int x, int y, int w)
{
    auto* combo = new QComboBox(dialog);
    combo->setObjectName(QString::number(id));
    units.Place(combo, x, y, w, 13);
    return combo;
}

QRadioButton* AddRadio(QWidget* dialog, const CDialogUnits& units, QButtonGroup* group, int id, const char* text,
                       int x, int y, int w)
{
    auto* radio = new QRadioButton(ToQString(text), dialog);
    radio->setObjectName(QString::number(id));
    group->addButton(radio);
    units.Place(radio, x, y, w, 10);
    return radio;
}

} // namespace

CShgxGlDlg::CShgxGlDlg(CArray<CHdm::CShgX>& lines, QWidget* parent) : CDialog(IDD, parent), m_arLines(lines)
{
    SetWindowText("分期施工管理");
    const CDialogUnits units(this);

    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, 300, 200),
                  this, IDC_GRID);
    units.Place(&m_grid, 7, 7, 330, 150);
    struct LineButton {
        int id;
        const char* text;
        void (CShgxGlDlg::*handler)();
    };
    const LineButton lineButtons[] = {
        {IDC_ADD, "添加", &CShgxGlDlg::OnAdd},          {IDC_INSERT, "插入", &CShgxGlDlg::OnInsert},
        {IDC_DELETE, "删除", &CShgxGlDlg::OnDelete},    {IDC_MOVE_UP, "上移", &CShgxGlDlg::OnMoveUp},
        {IDC_MOVE_DOWN, "下移", &CShgxGlDlg::OnMoveDown},
    };
    int y = 7;
    for (const LineButton& line : lineButtons) {
        QPushButton* button = units.AddButton(line.id, line.text, 345, y, 45, 14);
        // The handler is copied into the connection, since the table and the loop variable are
        // gone when the button is clicked.
        connect(button, &QPushButton::clicked, this, [this, handler = line.handler] { (this->*handler)(); });
        y += 18;
    }

    units.AddLabel("计量开始线:", 7, 167, 45, 10);
    m_cbStart = AddDropList(this, units, IDC_START_LINE, 55, 165, 100);
    units.AddLabel("计量结束线:", 175, 167, 45, 10);
    m_cbEnd = AddDropList(this, units, IDC_END_LINE, 223, 165, 100);
    units.AddLabel("施工线输入方式：", 7, 185, 65, 10);
    // Radio buttons under one parent exclude each other by default; the two groups keep the input
    // mode and the measuring mode independent.
    auto* inputGroup = new QButtonGroup(this);
    m_rbSingleRow = AddRadio(this, units, inputGroup, IDC_SINGLE_ROW, "单行", 75, 185, 35);
    m_rbMultiRow = AddRadio(this, units, inputGroup, IDC_MULTI_ROW, "多行", 115, 185, 35);
    units.AddLabel("注：需辅助生成请用单行", 175, 185, 120, 10);
    auto* measureGroup = new QButtonGroup(this);
    m_rbIndependent = AddRadio(this, units, measureGroup, IDC_INDEPENDENT, "两期断面独立计量", 7, 203, 80);
    m_rbCappedStaged = AddRadio(this, units, measureGroup, IDC_CAPPED_STAGED, "戴帽断面分期计量", 90, 203, 80);
    units.AddLabel("施工线闭合方式：", 175, 203, 65, 10);
    m_cbCloseMode = AddDropList(this, units, IDC_CLOSE_MODE, 243, 201, 80);
    for (const char* mode : {"垂直相交", "最外点相连", "按边坡"})
        m_cbCloseMode->addItem(ToQString(mode));

    QPushButton* ok = units.AddButton(IDOK, "确定", 290, 222, 45, 14);
    ok->setDefault(true);
    QPushButton* help = units.AddButton(IDC_HELP, "帮助", 345, 222, 45, 14);
    units.ResizeDialog(397, 243);

    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(help, &QPushButton::clicked, this, [this] { OnHelp(); });
    for (QComboBox* combo : {m_cbStart, m_cbEnd})
        connect(combo, &QComboBox::activated, this, [this] { OnLineComboChanged(); });
    connect(m_rbIndependent, &QRadioButton::clicked, this, [this] { OnIndependentClicked(); });
    connect(m_rbCappedStaged, &QRadioButton::clicked, this, [this] { OnCappedStagedClicked(); });
}

// The grid has no part in this exchange; its cells reach the records through StoreGrid. For the
// radio pairs the order in the braces gives the value: 0 is the single row and the independent
// measurement, 1 the other button.
void CShgxGlDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, m_cbStart, m_nStartIndex);
    DDX_CBIndex(pDX, m_cbEnd, m_nEndIndex);
    DDX_Radio(pDX, {m_rbSingleRow, m_rbMultiRow}, m_nInputMode);
    DDX_Radio(pDX, {m_rbIndependent, m_rbCappedStaged}, m_nMeasureMode);
    DDX_CBIndex(pDX, m_cbCloseMode, m_nCloseMode);
}

BOOL CShgxGlDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetUpGrid(m_grid, {
                          {"序号", 40, 0, "", {}},
                          {"施工线名称", 75, 8, "", {}},
                          {"测量日期", 75, 8, "", {}},
                          {"平距类型", 75, 10, "本期施工线测量中平距类型", {"相对中桩", "相对前点", "由坐标反算"}},
                          {"高差类型", 75, 10, "本期施工线测量中高差类型", {"相对中桩", "相对前点", "绝对高程"}},
                          {"填方边坡", 75, 3, "两期断面独立计量时，本期施工填方按该边坡交到前一期施工线。", {}},
                          {"挖方边坡", 75, 3, "两期断面独立计量时，本期施工挖方按该边坡交到前一期施工线。", {}},
                      });
    // Row i stands for record i, and StoreGrid pairs them by index alone, so rows may come and go
    // only together with their records.
    m_grid.m_bFixedRows = TRUE;
    // The closing mode applies to independent measurement only, mode 0; the two radio handlers
    // keep this state up to date afterwards.
    m_cbCloseMode->setEnabled(m_nMeasureMode == 0);
    FillGrid();
    return TRUE;
}

void CShgxGlDlg::FillGrid()
{
    m_grid.SetRows(m_arLines.GetSize(), [this](int row, CStringArray& texts) {
        const CHdm::CShgX& line = m_arLines[row];
        texts[ColName] = line.m_strName;
        texts[ColDate] = line.m_strText2;
        // A type outside 0 to 2 leaves its cell blank. StoreGrid finds no choice for a blank cell
        // and keeps the number, so such a record passes through unchanged.
        if (line.m_nOffsetType >= 0 && line.m_nOffsetType < 3)
            texts[ColOffsetType] = kOffsetTypes[line.m_nOffsetType];
        if (line.m_nHeightType >= 0 && line.m_nHeightType < 3)
            texts[ColHeightType] = kHeightTypes[line.m_nHeightType];
        texts[ColFillSlope] = FormatDouble(line.m_dSetting1, -8);
        texts[ColCutSlope] = FormatDouble(line.m_dSetting2, -8);
    });
    FillLineCombos();
}

// The lists are offset by one. With lines A, B and C the start list is ground, A, B, C and the end
// list is A, B, C, design: B has index 2 as start but 1 as end, and the design line's index equals
// the number of lines.
void CShgxGlDlg::FillLineCombos()
{
    m_cbStart->clear();
    m_cbEnd->clear();
    m_cbStart->addItem(ToQString("地面线"));
    for (int i = 0; i < m_arLines.GetSize(); ++i) {
        m_cbStart->addItem(ToQString(m_arLines[i].m_strName));
        m_cbEnd->addItem(ToQString(m_arLines[i].m_strName));
    }
    m_cbEnd->addItem(ToQString("设计线"));
    // Clearing dropped the selections, so they are restored from the members. These must therefore
    // be current before each refill, which OnLineComboChanged sees to.
    m_cbStart->setCurrentIndex(m_nStartIndex);
    m_cbEnd->setCurrentIndex(m_nEndIndex);
}

void CShgxGlDlg::StoreGrid()
{
    // The smaller count guards both sides should grid and records differ in length.
    const int rows = std::min(m_arLines.GetSize(), m_grid.GetRowCount());
    for (int i = 0; i < rows; ++i) {
        CHdm::CShgX& line = m_arLines[i];
        line.m_strName = m_grid.GetCellText(i, ColName);
        line.m_strText2 = m_grid.GetCellText(i, ColDate);
        // A cell that names none of the choices leaves the type as it was.
        const int offsetType = ChoiceIndex(m_grid.GetCellText(i, ColOffsetType), kOffsetTypes);
        if (offsetType >= 0)
            line.m_nOffsetType = offsetType;
        const int heightType = ChoiceIndex(m_grid.GetCellText(i, ColHeightType), kHeightTypes);
        if (heightType >= 0)
            line.m_nHeightType = heightType;
        // A slope that does not read whole leaves the setting as it was.
        double slope = 0.0;
        if (ReadTextNumber(m_grid.GetCellText(i, ColFillSlope), slope).IsEmpty())
            line.m_dSetting1 = slope;
        if (ReadTextNumber(m_grid.GetCellText(i, ColCutSlope), slope).IsEmpty())
            line.m_dSetting2 = slope;
    }
}

// Only the combo boxes are refreshed, to show a changed name. The grid is left alone, as it
// already shows what was just stored.
LRESULT CShgxGlDlg::OnGridNotify()
{
    StoreGrid();
    FillLineCombos();
    return 0;
}

bool CShgxGlDlg::event(QEvent* event)
{
    if (CWindowMessageEvent* notice = CListEx::NoticeIn(event)) {
        notice->m_result = OnGridNotify();
        return true;
    }
    return CDialog::event(event);
}

void CShgxGlDlg::OnLineComboChanged()
{
    // Taken at once and not just at OK, because the next refill of the combo boxes sets them from
    // the members.
    UpdateData(TRUE);
}

void CShgxGlDlg::OnIndependentClicked()
{
    m_cbCloseMode->setEnabled(true);
}

void CShgxGlDlg::OnCappedStagedClicked()
{
    m_cbCloseMode->setEnabled(false);
}

bool CShgxGlDlg::RoomForOneMore()
{
    // The opener cuts the list to what the tree can name; refusing here keeps typed lines.
    if (m_arLines.GetSize() < MaxLines)
        return true;
    MessageBox("施工线数量不能大于500，请删除部分施工线。");
    return false;
}

void CShgxGlDlg::OnAdd()
{
    StoreGrid();
    if (!RoomForOneMore())
        return;
    m_arLines.Add(CHdm::CShgX());
    FillGrid();
}

void CShgxGlDlg::OnInsert()
{
    StoreGrid();
    if (!RoomForOneMore())
        return;
    // Without a current row the new line goes to the front, and in an empty list to position 0.
    const int at = std::min(std::max(m_grid.GetCurRow(), 0), m_arLines.GetSize());
    m_arLines.InsertAt(at, CHdm::CShgX());
    if (m_nStartIndex > at)
        ++m_nStartIndex;
    if (m_nEndIndex >= at)
        ++m_nEndIndex;
    FillGrid();
}

void CShgxGlDlg::OnDelete()
{
    StoreGrid();
    bool asked = false;
    // Runs from the last row to the first, so that a removal does not shift the rows still to be
    // looked at away from their selection marks.
    for (int i = m_arLines.GetSize() - 1; i >= 0; --i) {
        if (i >= m_grid.m_arrRowSel.GetSize() || !m_grid.m_arrRowSel[i])
            continue;
        if (!asked) {
            // Asked once, at the first selected row found and before anything is removed, so a
            // refusal leaves the whole list as it was.
            if (MessageBox("即将删除所选择施工线的全部数据，删除后将不可恢复，\r\n是否继续？", nullptr, MB_YESNO) != IDYES)
                return;
            asked = true;
        }
        m_arLines.RemoveAt(i);
        // If the start line itself goes, the start falls back to the line before it, or to the
        // ground line when it was the first. An end line that goes keeps its index, which then
        // names the following line or the design line.
        if (m_nStartIndex > i)
            --m_nStartIndex;
        if (m_nEndIndex > i)
            --m_nEndIndex;
    }
    FillGrid();
}

void CShgxGlDlg::OnMoveUp()
{
    const int r = m_grid.GetCurRow();
    if (r <= 0) {
        MessageBeep(MB_OK);
        return;
    }
    StoreGrid();
    // A copy is taken because the insertion shifts the elements. With A B C D and r = 2, inserting
    // C at 1 gives A C B C D, and the old C, now at r + 1 = 3, is removed.
    const CHdm::CShgX moved = m_arLines[r];
    m_arLines.InsertAt(r - 1, moved);
    m_arLines.RemoveAt(r + 1);
    FillGrid();
    m_grid.SelectCells(r - 1, 0, 0);
}

void CShgxGlDlg::OnMoveDown()
{
    const int r = m_grid.GetCurRow();
    if (r < 0 || r >= m_grid.GetRowCount() - 1) {
        MessageBeep(MB_OK);
        return;
    }
    StoreGrid();
    const CHdm::CShgX moved = m_arLines[r];
    // The copy goes behind the next line while the old one still stands at r. With A B C D and r =
    // 1, inserting B at 3 gives A B C B D, and removing 1 leaves A C B D.
    m_arLines.InsertAt(r + 2, moved);
    m_arLines.RemoveAt(r);
    FillGrid();
    m_grid.SelectCells(r + 1, 0, 0);
}

void CShgxGlDlg::OnOK()
{
    // Stored first, so that the checks below see the names as typed. Each failed check returns
    // with the dialog still open.
    StoreGrid();
    if (!UpdateData(TRUE))
        return;
    for (int i = 0; i < m_arLines.GetSize(); ++i) {
        if (m_arLines[i].m_strName.IsEmpty()) {
            MessageBox("第" + FormatInt(i + 1) + "期施工线名称不可为空");
            return;
        }
    }
    // The buttons already refuse to pass the limit; this catches a list that was too long when the
    // dialog opened.
    if (m_arLines.GetSize() > MaxLines) {
        MessageBox("施工线数量不能大于500，请删除部分施工线。");
        return;
    }
    if (m_nMeasureMode == 0) {
        if (m_nStartIndex == 0) {
            MessageBox("您选择的是两期断面独立工计量，计量开始线不可选择地面线，如实际计算的是地面线，您可以用某期施工线来输入地面线。");
            return;
        }
        // The design line comes after all construction lines in the end list, so its index is the
        // row count.
        if (m_nEndIndex == m_grid.GetRowCount()) {
            MessageBox("您选择的是独立进行施工计量，计量结束线不可选择设计线，如实际计算的是设计线，您可以用某期施工线来输入设计线。");
            return;
        }
    }
    // Because the lists are offset by one, equal indexes already mean the following line. With
    // start index 2, the second line, end index 1 is that same line and is refused, while end
    // index 2 is the third line and passes.
    if (m_nEndIndex < m_nStartIndex) {
        MessageBox("计量结束线应在计量开始线的期数之后。");
        return;
    }
    EndDialog(IDOK);
}

void CShgxGlDlg::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(HELP_PAGE, CString(), this);
}
