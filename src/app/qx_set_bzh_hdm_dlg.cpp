/*
 * Edits the cross-section plates of both road sides in two grids, with m_BzhHdm as the model
 * behind them. FillPlateGrids copies the model into the grids. StorePlates goes the other way: it
 * reads both grids into temporary arrays, puts them into the model, has the plates checked and
 * only then switches between widths and offsets. OK, the mirror button and a changed input mode go
 * through StorePlates, while a new road type bypasses it and loads defaults. The model's
 * m_nWidthType decides what the width column means in both directions, so it must match what the
 * grids show.
 */
#include "app/qx_set_bzh_hdm_dlg.h"

#include "geometry/number_text.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/window_styles.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

const char* const kPlateKinds[] = {"中分带", "车道", "硬路肩", "土路肩", "绿化带", "人行道", "轨道", "其它"};
// Name endings offered in the name column; SetUpColumns puts "左" or "右" in front, giving for
// example "左行车道".
const char* const kPlateNameEnds[] = {"中分带", "行车道", "硬路肩", "土路肩", "车行道",
                                      "快车道", "侧分带", "非机道", "慢车道", "人行道"};
// Offered in percent, as the grid shows crossfall, not as the ratio the model holds.
const char* const kCrossfallChoices[] = {"0", "-1.5", "-2", "-3", "-4"};

// The column types of a grid that edits plates freely, by column.
const int kPlateColumnTypes[] = {8, 9, 10, 20, 3, 9, 4};

CString PlateNumber(double value)
{
    return FormatDouble(value, -8);
}

} // namespace

CQxSetBzhHdmDlg::CQxSetBzhHdmDlg() : CQxSetPage(IDD)
{
    BeginRow();
    m_cbRiroType = AddCombo(IDC_RIRO_TYPE, "道路类型：",
                            {"有中分带公路", "无中分带公路", "城市一块板道路", "城市二块板道路",
                             "城市三块板道路", "城市四块板道路", "铁路轨道"});
    m_cbEdgeInput = AddCombo(IDC_EDGE_INPUT, "边线输入方式：",
                             {"整体输入(板块宽度)", "分板块输入(偏距或坐标，支持CAD导入)"});
    AddText("路面内边缘位置：")->hide();
    AddCombo(IDC_INNER_EDGE, nullptr, {"中分带外侧", "车道内侧"})->hide();
    EndRow();
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA;
    AddText("左侧板块");
    m_listLeft.Create(style, CRect(0, 0, 500, 120), this, IDC_LEFT);
    AddControl(&m_listLeft);
    BeginRow();
    AddText("右侧板块");
    auto* mirror = new QPushButton(ToQString("与左侧对称"), this);
    mirror->setObjectName(QString::number(IDC_MIRROR));
    AddControl(mirror);
    EndRow();
    m_listRight.Create(style, CRect(0, 0, 500, 120), this, IDC_RIGHT);
    AddControl(&m_listRight);
    connect(m_cbRiroType, &QComboBox::activated, this, [this] { OnSelChangeSectionType(); });
    connect(m_cbEdgeInput, &QComboBox::activated, this, [this] { OnSelChangeEdgeInput(); });
    connect(mirror, &QPushButton::clicked, this, [this] { OnMirrorLeft(); });
}

BOOL CQxSetBzhHdmDlg::OnInitDialog()
{
    CQxSetPage::OnInitDialog();
    // A track leaves no choice of edge input, so the combo is locked here as well as in
    // OnSelChangeSectionType.
    if (m_nRiroType == TRACK)
        m_cbEdgeInput->setEnabled(false);
    CreateTips();
    AddTip(IDC_RIRO_TYPE, "选择道路类型，以便按默认数据填写板块数据");
    // The columns come before the rows, because SetUpColumns resets the grid and FillPlateGrids
    // writes into the columns it has made.
    SetUpColumns(m_listLeft, true);
    SetUpColumns(m_listRight, false);
    FillPlateGrids();
    return TRUE;
}

void CQxSetBzhHdmDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, m_cbRiroType, m_nRiroType);
    DDX_CBIndex(pDX, m_cbEdgeInput, m_nEdgeInput);
}

void CQxSetBzhHdmDlg::SetUpColumns(CListEx& grid, bool left)
{
    struct Column {
        const char* heading;
        int width;
        const char* tip;
    };
    const Column columns[COL_COUNT] = {
        {"序号", 30, ""},
        {"板块名称", 80, left ? "由中往外依次输入道路各板块名称，尽量在“左”开头以与右侧相区分"
                              : "由中往外依次输入道路各板块名称，尽量在“右”开头以与左侧相区分"},
        {"属性", 60, "选择该板块属性。"},
        {"是否显示", 50, "该板块的坐标与高程是否在逐桩表中显示，以及图形中是否绘制该板块。"},
        {"宽度", 50, "该板块不设加宽时的宽度。"},
        {"横坡(%)", 50, "该板块不设超高时的横坡度。从中线向外，高为正低为负，仅填写%前的数字。中分带横坡应输0"},
        {"道牙高", 50, left ? "该板块道牙（缘石）高度。" : "该板块道牙（缘石）高度。用于中分带、人行道与绿化带"},
    };
    grid.Reset();
    for (int col = 0; col < COL_COUNT; ++col) {
        grid.InsertColumn(col, columns[col].heading, LVCFMT_LEFT, columns[col].width, -1);
        grid.m_arrColAttrib[col].m_strTip = columns[col].tip;
        grid.m_arrColAttrib[col].m_nType = kPlateColumnTypes[col];
    }
    CStringArray& names = grid.m_arrColAttrib[COL_NAME].m_arrChoices;
    for (const char* end : kPlateNameEnds)
        names.Add(CString(left ? "左" : "右") + end);
    for (const char* kind : kPlateKinds)
        grid.m_arrColAttrib[COL_KIND].m_arrChoices.Add(kind);
    for (const char* crossfall : kCrossfallChoices)
        grid.m_arrColAttrib[COL_CROSSFALL].m_arrChoices.Add(crossfall);
}

void CQxSetBzhHdmDlg::FillSide(CListEx& grid, const CArray<CPmZdView::CBzhHdm::CBk>& plates, bool track)
{
    const bool offsets = m_BzhHdm.m_nWidthType == 1;
    grid.m_bFixedRows = FALSE;
    grid.SetRowCount(0);
    // A road gets one blank row more for typing a further plate: three plates give four rows,
    // while a track with three gets exactly three. ReadSide drops the blank row again.
    grid.SetRowCount(plates.GetSize() + (track ? 0 : 1));
    for (int row = 0; row < plates.GetSize(); ++row) {
        const CPmZdView::CBzhHdm::CBk& plate = plates[row];
        grid.SetCellText(row, COL_NAME, plate.m_strName);
        grid.SetCellText(row, COL_KIND, plate.m_strKind);
        grid.SetCellText(row, COL_SHOWN, plate.m_bShown ? "是" : "否");
        grid.SetCellText(row, COL_WIDTH, PlateNumber(offsets ? plate.m_dOffset : plate.m_dWidth));
        // The model holds crossfall as a ratio and the grid shows percent, so -0.02 appears as -2.
        // ReadSide divides by 100 to undo this.
        grid.SetCellText(row, COL_CROSSFALL, PlateNumber(plate.m_dCrossfall * 100));
        grid.SetCellText(row, COL_KERB, PlateNumber(plate.m_dKerbHeight));
    }
    // A track's plates are fixed: no row is added or removed, and only the width is typed.
    grid.m_bFixedRows = track ? TRUE : FALSE;
    // The types are written on every fill, not just for a track, so that changing from a track
    // back to a road makes these columns editable again. The width column is left out and keeps
    // its type throughout.
    for (int col : {COL_NAME, COL_KIND, COL_SHOWN, COL_CROSSFALL, COL_KERB})
        grid.m_arrColAttrib[col].m_nType = track ? 12 : kPlateColumnTypes[col];
    grid.Invalidate();
}

void CQxSetBzhHdmDlg::FillPlateGrids()
{
    // Taken from the combo rather than m_nRiroType, which may lag behind it until the next
    // exchange.
    const bool track = m_cbRiroType->currentIndex() == TRACK;
    const bool offsets = m_BzhHdm.m_nWidthType == 1;
    for (CListEx* grid : {&m_listLeft, &m_listRight}) {
        grid->SetColumnTitle(COL_WIDTH, offsets ? "偏距" : "宽度");
        grid->m_arrColAttrib[COL_WIDTH].m_strTitle = offsets ? "偏距" : "宽度";
        grid->m_arrColAttrib[COL_WIDTH].m_strTip =
            offsets ? "该板块不设加宽时的距中线的偏距。" : "该板块不设加宽时的宽度。";
    }
    FillSide(m_listLeft, m_BzhHdm.m_arrLeft, track);
    FillSide(m_listRight, m_BzhHdm.m_arrRight, track);
}

BOOL CQxSetBzhHdmDlg::ReadSide(CListEx& grid, bool left, CArray<CPmZdView::CBzhHdm::CBk>& plates)
{
    int rows = grid.GetRowCount();
    // Only unnamed rows at the end are dropped. An unnamed row between named ones stays in the
    // list, and numbers typed in a trailing row without a name are ignored.
    while (rows > 0 && grid.GetCellText(rows - 1, COL_NAME).IsEmpty())
        --rows;
    const bool offsets = m_BzhHdm.m_nWidthType == 1;
    plates.SetSize(rows);
    for (int row = 0; row < rows; ++row) {
        CPmZdView::CBzhHdm::CBk& plate = plates[row];
        plate.m_strName = grid.GetCellText(row, COL_NAME);
        plate.m_strKind = grid.GetCellText(row, COL_KIND);
        plate.m_bShown = grid.GetCellText(row, COL_SHOWN) == "是" ? 1 : 0;
        double numbers[3] = {};
        const int numberColumns[3] = {COL_WIDTH, COL_CROSSFALL, COL_KERB};
        for (int k = 0; k < 3; ++k) {
            // An empty cell is accepted and leaves the number at 0. Text that does not parse stops
            // the whole read with a message that counts plates from 1.
            const CString text = grid.GetCellText(row, numberColumns[k]);
            // A typed "2%" or "1,5" is refused rather than taken as 0.
            if (!text.IsEmpty() && !ParseFieldDouble(text, numbers[k])) {
                CString message;
                message.Format("道路板块设置有误：%s第%d个板块的“%s”不是数字：%s", left ? "左" : "右", row + 1,
                               grid.GetColumnTitle(numberColumns[k]).GetString(), text.GetString());
                AfxMessageBox(message);
                return FALSE;
            }
        }
        (offsets ? plate.m_dOffset : plate.m_dWidth) = numbers[0];
        plate.m_dCrossfall = numbers[1] / 100;
        plate.m_dKerbHeight = numbers[2];
    }
    return TRUE;
}

// Returns 1 when the grids have been stored and checked, and 0 after any failure.
int CQxSetBzhHdmDlg::StorePlates()
{
    if (!UpdateData(TRUE))
        return 0;
    // Both sides are read into local arrays first, so a bad number on the right side does not
    // leave the model with a new left side and an old right one.
    CArray<CPmZdView::CBzhHdm::CBk> left;
    CArray<CPmZdView::CBzhHdm::CBk> right;
    if (!ReadSide(m_listLeft, true, left) || !ReadSide(m_listRight, false, right))
        return 0;
    m_BzhHdm.m_nRiroType = m_nRiroType;
    m_BzhHdm.m_arrLeft = std::move(left);
    m_BzhHdm.m_arrRight = std::move(right);
    if (!m_BzhHdm.CheckPlates()) {
        AfxMessageBox(m_BzhHdm.m_strError);
        return 0;
    }
    // The mode changes only after the grids have been read and checked, because ReadSide
    // interprets the width column by the old mode. Set any earlier, a typed width of 3.75 would be
    // stored as an offset of 3.75. The refill then shows the plates in the new mode.
    if (m_nEdgeInput != m_BzhHdm.m_nWidthType) {
        m_BzhHdm.m_nWidthType = m_nEdgeInput;
        FillPlateGrids();
    }
    return 1;
}

void CQxSetBzhHdmDlg::OnOK()
{
    // A failed store keeps the page from going on to the base class's OK handling, so the user can
    // correct the entry.
    if (StorePlates())
        CQxSetPage::OnOK();
}

void CQxSetBzhHdmDlg::OnSelChangeSectionType()
{
    // Setting the index from code emits no activated signal, so OnSelChangeEdgeInput does not run
    // and the member is set by hand. Plates typed for the former type are not read back from the
    // grids; the defaults take their place.
    m_cbEdgeInput->setCurrentIndex(0);
    m_nEdgeInput = 0;
    const int type = m_cbRiroType->currentIndex();
    m_BzhHdm.SetDefaultsForType(type);
    m_BzhHdm.m_nRiroType = type;
    m_cbEdgeInput->setEnabled(type != TRACK);
    FillPlateGrids();
}

void CQxSetBzhHdmDlg::OnSelChangeEdgeInput()
{
    m_nEdgeInput = m_cbEdgeInput->currentIndex();
    // Qt also emits activated when the current entry is picked again; there is nothing to convert
    // then.
    if (m_nEdgeInput == m_BzhHdm.m_nWidthType)
        return;
    if (!StorePlates()) {
        // The store failed before the mode was changed, so the combo and the member return to the
        // mode the grids still show.
        m_cbEdgeInput->setCurrentIndex(m_BzhHdm.m_nWidthType);
        m_nEdgeInput = m_BzhHdm.m_nWidthType;
    }
}

void CQxSetBzhHdmDlg::OnMirrorLeft()
{
    const int rows = m_listLeft.GetRowCount();
    m_listRight.SetRowCount(0);
    m_listRight.SetRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        CString name = m_listLeft.GetCellText(row, COL_NAME);
        // Every "左" in the name is replaced, not just a leading one. A name without it is copied
        // as it stands.
        name.Replace("左", "右");
        m_listRight.SetCellText(row, COL_NAME, name);
        // Cells are copied as text from the kind column on, so both sides get the same crossfall
        // sign; it is counted outwards from the centre on either side.
        for (int col = COL_KIND; col < COL_COUNT; ++col)
            m_listRight.SetCellText(row, col, m_listLeft.GetCellText(row, col));
    }
    m_listRight.Invalidate();
    // Stores at once, so a bad entry copied from the left is reported now rather than on OK.
    StorePlates();
}
