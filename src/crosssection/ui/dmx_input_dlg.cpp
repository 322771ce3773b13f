/*
 * Shows one row of the data-input grid as a form and turns its side texts into point tables and
 * back. LoadRow fills the form through FillSide; StoreRow checks it through JoinSide and writes
 * the cells, and the row buttons store before they load. The offset and height types, taken from
 * the project objects when the dialog opens, decide the columns, the number of values a point has
 * and how sorting, import and the centre elevation work. They must therefore be known before the
 * columns are built and a row is loaded.
 */
#include "crosssection/ui/dmx_input_dlg.h"

#include "alignment/pm_element.h"
#include "alignment/pmzd_view.h"
#include "alignment/profile_records.h"
#include "alignment/station_records.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "crosssection/ui/section_cell_text.h"
#include "datainput/data_view.h"
#include "document/project_objects.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/kept_columns.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/window_styles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Columns of the data-input grid, alike in the ground-line and the construction-line table.
enum { kStationColumn = 1, kElevationColumn = 2, kLeftColumn = 3, kRightColumn = 4 };

const char* const kGroundLineHint =
    "在项目设置中可选择平距高差类型。点击表格最后一行自动添加，按右键可进行插入删除等操作。从CAD单条导入可点击“从CAD导入”，批量导入请退出本对话框，在数据输入窗口点击“CAD”按钮导入。详见帮助。";
const char* const kConstructionLineHint =
    "在分期施工管理中可选择平距高差类型。点击表格最后一行自动添加，按右键可进行插入删除等操作。从CAD单条导入可点击“从CAD导入”，批量导入请退出本对话框，在数据输入窗口点击“CAD”按钮导入。详见帮助。";

int DataGridRows()
{
    // With no grid the count is 0, so LoadRow finds each index out of range and does not touch the
    // null pointer.
    return DataInputGrid() ? DataInputGrid()->GetRowCount() : 0;
}

// Data rows of a point grid: all but its final empty row.
int PointRows(const CListEx& grid)
{
    // A grid without rows would give -1; the lower bound keeps the count usable as a loop limit
    // and as a vector size.
    return std::max(grid.GetRowCount() - 1, 0);
}

// The centre point of a station on the plan; false when the plan does not reach it.
bool EvaluateCentre(double station, CZh& centre)
{
    // An empty plan is refused here, before EvaluatePlan is asked for a point on it.
    if (!g_pPmZdView || g_pPmZdView->GetPlanElementCount() == 0)
        return false;
    // The station is the input of EvaluatePlan; callers read x and y from the same object
    // afterwards, and only when the result is true.
    centre.station = station;
    return g_pPmZdView->EvaluatePlan(centre, true) != 0;
}

// A number of a cell of a point grid, read whole: a text a file kept that is no number is named with
// the grid and its row, as an incomplete row is, and nothing is worked out from it.
bool ReadPointCell(const CListEx& grid, int row, int col, const CString& gridName, double& value)
{
    // ReadTextNumber answers with the fault's text, so an empty answer means that value is usable.
    // The message counts rows from 1: index 0 is named as row 1.
    const CString fault = ReadTextNumber(grid.GetCellText(row, col), value);
    if (!fault.IsEmpty())
        AfxMessageBox(gridName + "第" + FormatInt(row + 1) + "行" + fault);
    return fault.IsEmpty();
}

QPushButton* NewButton(QWidget* parent, const char* text, int id)
{
    auto* button = new QPushButton(ToQString(text), parent);
    button->setObjectName(QString::number(id));
    return button;
}

QLineEdit* NewEdit(QWidget* parent, int id)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    return edit;
}

} // namespace

CDmxInputDlg::CDmxInputDlg(QWidget* parent) : CDialog(IDD, parent)
{
    // A first title only; OnInitDialog sets another one when the kind of line is known.
    SetWindowText("横断面地面线输入");
    m_edStation = NewEdit(this, IDC_STATION);
    m_edCenterElevation = NewEdit(this, IDC_CENTRE_ELEVATION);
    m_edRow = NewEdit(this, IDC_CURRENT_ROW);
    m_edRow->setReadOnly(true);
    m_edRow->setAlignment(Qt::AlignCenter);
    // The rectangle is just a starting size, since the grid layout further down places both tables
    // side by side.
    for (CListEx* grid : {&m_listLeft, &m_listRight})
        grid->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA,
                     CRect(0, 0, 290, 240), this, grid == &m_listLeft ? IDC_LEFT : IDC_RIGHT);
    m_stHint = new QLabel(this);
    m_stHint->setObjectName(QString::number(IDC_HINT));
    m_stHint->setWordWrap(true);

    QPushButton* centre = NewButton(this, "获取中桩高程", IDC_CENTRE_ELEVATION_BUTTON);
    QPushButton* importLeft = NewButton(this, "从CAD导入", IDC_IMPORT_LEFT);
    QPushButton* sortLeft = NewButton(this, "排序", IDC_SORT_LEFT);
    QPushButton* importRight = NewButton(this, "从CAD导入", IDC_IMPORT_RIGHT);
    QPushButton* sortRight = NewButton(this, "排序", IDC_SORT_RIGHT);
    QPushButton* prev = NewButton(this, "上一行", IDC_PREV_ROW);
    QPushButton* next = NewButton(this, "下一行", IDC_NEXT_ROW);
    QPushButton* help = NewButton(this, "帮助", IDC_HELP);
    QPushButton* ok = NewButton(this, "确定", IDOK);
    ok->setDefault(true);
    QPushButton* cancel = NewButton(this, "取消", IDCANCEL);
    connect(centre, &QPushButton::clicked, this, [this] { OnGetCentreElevation(); });
    connect(importLeft, &QPushButton::clicked, this, [this] { OnImportLeftFromCad(); });
    connect(importRight, &QPushButton::clicked, this, [this] { OnImportRightFromCad(); });
    connect(sortLeft, &QPushButton::clicked, this, [this] { OnSortLeft(); });
    connect(sortRight, &QPushButton::clicked, this, [this] { OnSortRight(); });
    connect(prev, &QPushButton::clicked, this, [this] { OnPrevRow(); });
    connect(next, &QPushButton::clicked, this, [this] { OnNextRow(); });
    connect(help, &QPushButton::clicked, this, [this] { OnHelp(); });
    connect(ok, &QPushButton::clicked, this, [this] { OnBnClickedOk(); });
    // Cancelling does not go through StoreRow: what was typed for the current row is dropped,
    // while rows stored earlier by 上一行 or 下一行 stay written in the data-input grid.
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(ToQString("桩号："), this));
    top->addWidget(m_edStation);
    top->addWidget(new QLabel(ToQString("中桩高程："), this));
    top->addWidget(m_edCenterElevation);
    top->addWidget(centre);
    top->addStretch(1);
    auto* sides = new QGridLayout;
    auto* leftBar = new QHBoxLayout;
    leftBar->addWidget(new QLabel(ToQString("左地面线:"), this));
    leftBar->addWidget(importLeft);
    leftBar->addWidget(sortLeft);
    leftBar->addStretch(1);
    auto* rightBar = new QHBoxLayout;
    rightBar->addWidget(new QLabel(ToQString("右地面线:"), this));
    rightBar->addWidget(importRight);
    rightBar->addWidget(sortRight);
    rightBar->addStretch(1);
    sides->addLayout(leftBar, 0, 0);
    sides->addLayout(rightBar, 0, 1);
    sides->addWidget(&m_listLeft, 1, 0);
    sides->addWidget(&m_listRight, 1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(ToQString("当前行："), this));
    bottom->addWidget(m_edRow);
    for (QPushButton* button : {prev, next, help, ok, cancel})
        bottom->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The stretch of 1 gives extra height to the point tables; the other parts have none.
    layout->addLayout(sides, 1);
    layout->addWidget(m_stHint);
    layout->addLayout(bottom);
    resize(720, 480);
}

void CDmxInputDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The row number travels both ways although its box is read-only: UpdateData(TRUE) reads
    // m_nRow back from the box. LoadRow therefore has to show the new number with
    // UpdateData(FALSE) before the next store relies on it.
    DDX_Text(pDX, m_edRow, m_nRow);
    DDX_Text(pDX, m_edStation, m_strStation);
    DDX_Text(pDX, m_edCenterElevation, m_strCenterElevation);
}

BOOL CDmxInputDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const char* hint = kGroundLineHint;
    // A negative section means the ground line, whose types are kept once for the project;
    // otherwise each construction line carries its own pair. Without g_pHdm, or with an index past
    // the construction lines, the types the members already hold stay in force.
    if (m_nSection < 0) {
        if (g_pHdm) {
            m_nOffsetType = g_pHdm->m_nGroundOffsetType;
            m_nHeightType = g_pHdm->m_nGroundHeightType;
        }
        m_strLineName = "地面线";
    } else {
        if (g_pHdm && m_nSection < g_pHdm->m_arShgX.GetSize()) {
            m_nOffsetType = g_pHdm->m_arShgX[m_nSection].m_nOffsetType;
            m_nHeightType = g_pHdm->m_arShgX[m_nSection].m_nHeightType;
        }
        m_strLineName = "施工线";
        hint = kConstructionLineHint;
    }
    m_stHint->setText(ToQString(hint));
    SetWindowText("横断面" + m_strLineName + "数据输入");
    // The columns depend on the two types read above, and LoadRow splits its texts by the same
    // types, so this order must be kept.
    InsertPointColumns(m_listLeft);
    InsertPointColumns(m_listRight);
    // m_nRow counts from 1 and the grid from 0. A value of 0 left by the caller becomes -1, which
    // LoadRow shows as an empty stake.
    LoadRow(m_nRow - 1);
    return TRUE;
}

void CDmxInputDlg::InsertPointColumns(CListEx& grid)
{
    grid.Reset();
    std::vector<std::pair<const char*, int>> columns = {{"序号", 40}};
    // The columns after the number column must match ValueCount: X, Y and height for coordinates,
    // else distance and height. Value v of a point sits in column v, because column 0 holds the
    // row number.
    if (m_nOffsetType == 2) {
        columns.push_back({"X(m)", 90});
        columns.push_back({"Y(m)", 90});
    } else {
        columns.push_back({"平距(m)", 80});
    }
    columns.push_back({m_nHeightType == 2 ? "高程H(m)" : "高差H(m)", 80});
    for (const auto& [title, width] : columns) {
        // The column count before the insertion is the index of the new column, and it also picks
        // the attribute entry that gets the width.
        const int col = grid.GetColumnCount();
        grid.InsertColumn(col, title, LVCFMT_LEFT, width, -1);
        grid.m_arrColAttrib[col].m_nWidth = width;
    }
}

CString CDmxInputDlg::ProposedStation(int row) const
{
    if (!g_pPmZdView)
        return CString();
    // The first row has no predecessor, so it is offered the start of the plan's first element, or
    // nothing when the plan is empty.
    if (row == 0)
        return g_pPmZdView->GetPlanElementCount() > 0
                   ? g_pPmZdView->FormatStation(g_pPmZdView->m_arrPmElement[0].m_dStartMileage)
                   : CString();
    const CString& previous = DataInputGrid()->GetCellText(row - 1, kStationColumn);
    if (previous.IsEmpty())
        return CString();
    // The proposal is the station above plus the project's interval: after a station of 1000 and
    // with an interval of 20, the text for 1020.
    const double station = g_pPmZdView->ParseStation(previous);
    // An unreadable previous station proposes nothing rather than a station far off the line.
    if (station <= -1e9)
        return CString();
    return g_pPmZdView->FormatStation(station + g_pPmZdView->m_dStationInterval);
}

void CDmxInputDlg::FillSide(CListEx& grid, CString text)
{
    // Trailing bars would otherwise split off an empty last point. For two values a point, "5;
    // -0.3|12;-1.1|" becomes "5;-0.3|12;-1.1" and so two rows, 5 with -0.3 and 12 with -1.1.
    text.Remove(' ');
    text.TrimRight('|');
    CStringArray points;
    if (!text.IsEmpty())
        SplitString(text, points, '|');
    const int values = ValueCount();
    grid.SetRows(points.GetSize(), [&](int row, CStringArray& cells) {
        CStringArray fields;
        SplitString(points[row], fields, ';');
        // Both limits are needed: a point with too few fields leaves its last cells blank, which
        // JoinSide refuses later, and fields beyond the table's columns are not shown.
        for (int k = 0; k < values && k < fields.GetSize(); ++k)
            cells[k + 1] = fields[k];
    });
}

BOOL CDmxInputDlg::LoadRow(int row)
{
    m_listLeft.DeleteAllRows();
    m_listRight.DeleteAllRows();
    CListEx* data = DataInputGrid();
    // Outside the grid the form is emptied, and row becomes 0 so that the selection below still
    // lands on an existing row if there is one.
    if (row < 0 || row >= DataGridRows()) {
        m_strStation.Empty();
        m_strCenterElevation.Empty();
        FillSide(m_listLeft, CString());
        FillSide(m_listRight, CString());
        row = 0;
    } else {
        m_nRow = row + 1;
        m_strStation = data->GetCellText(row, kStationColumn);
        // Only the grid's last row gets a proposed station. An empty station further up stays
        // empty, so that StoreRow asks for it instead of taking a guessed one.
        if (m_strStation.IsEmpty() && row == data->GetRowCount() - 1)
            m_strStation = ProposedStation(row);
        m_strCenterElevation = data->GetCellText(row, kElevationColumn);
        FillSide(m_listLeft, data->GetCellText(row, kLeftColumn));
        FillSide(m_listRight, data->GetCellText(row, kRightColumn));
    }
    UpdateData(FALSE);
    if (data && data->GetRowCount() > 0) {
        data->SelectCells(row, 0, 0);
        data->EnsureVisible(row, FALSE);
    }
    m_listLeft.FitColumnWidths();
    m_listRight.FitColumnWidths();
    return TRUE;
}

BOOL CDmxInputDlg::JoinSide(Side side, CString& text, CSeparatorsInValues& separators)
{
    CListEx& grid = Grid(side);
    // PointRows subtracts one row as the blank end row. That row has to be there before the count,
    // or the last point would be left out of the text.
    grid.KeepOneBlankRow();
    const int values = ValueCount();
    const int rows = PointRows(grid);
    std::string joined;
    for (int k = 0; k < rows; ++k) {
        for (int v = 1; v <= values; ++v) {
            const CString& cell = grid.GetCellText(k, v);
            // One blank cell refuses the whole side. The blank end row lies outside the loop, and
            // a side with no points passes as an empty text.
            if (cell.IsEmpty()) {
                CString message;
                message.Format("%s%s第%d行数据输入不完整", SideWord(side), m_strLineName.GetString(), k + 1);
                AfxMessageBox(message);
                return FALSE;
            }
            CString place;
            place.Format("%s%s第%d行“%s”", SideWord(side), m_strLineName.GetString(), k + 1,
                         grid.GetColumnTitle(v).GetString());
            joined += separators.Take(cell, place).view();
            // Values of a point are parted by ';' and points by '|'. Rows 10, 1.5 and 20, 2 give
            // "10;1.5|20;2|", and the loop below takes off the last bar.
            joined += v < values ? ';' : '|';
        }
    }
    while (!joined.empty() && joined.back() == '|')
        joined.pop_back();
    text = CString(joined.c_str());
    return TRUE;
}

BOOL CDmxInputDlg::StoreRow()
{
    // The checks below work on the members, so the edits are read first.
    UpdateData(TRUE);
    if (m_strStation.IsEmpty()) {
        AfxMessageBox("桩号必须输入");
        return FALSE;
    }
    // Both sides are checked before anything is written, so that a refused row leaves the
    // data-input grid as it was, whatever the dialog does next.
    CSeparatorsInValues separators;
    CString left;
    CString right;
    // The left side is checked first and a refusal ends the test, so the user gets one message at
    // a time. Both sides share one separators object, and its report comes only after the grid is
    // written.
    if (!JoinSide(Left, left, separators) || !JoinSide(Right, right, separators))
        return FALSE;
    CListEx* data = DataInputGrid();
    const int row = m_nRow - 1;
    // When the form stands on no row of the grid, for example with m_nRow at 0, the cells are not
    // written, yet the result is TRUE and the caller goes on.
    if (data && row >= 0 && row < data->GetRowCount()) {
        data->SetCellText(row, kStationColumn, m_strStation);
        data->SetCellText(row, kElevationColumn, m_strCenterElevation);
        data->SetCellText(row, kLeftColumn, left);
        data->SetCellText(row, kRightColumn, right);
        // Storing the last row adds a blank one below it. With 5 rows and m_nRow at 5 a sixth
        // appears, which OnNextRow then loads as index 5 with a proposed station.
        if (m_nRow == data->GetRowCount())
            data->InsertRow(data->GetRowCount(), "");
    }
    if (g_pDoc)
        g_pDoc->SetModifiedFlag(TRUE);
    separators.Report();
    return TRUE;
}

void CDmxInputDlg::OnPrevRow()
{
    if (!StoreRow())
        return;
    // m_nRow counts from 1, so the row above has index m_nRow - 2: from row 3 this loads index 1.
    // On the first row the data is stored all the same and a beep tells that there is nothing
    // above.
    if (m_nRow > 1)
        LoadRow(m_nRow - 2);
    else
        MessageBeep(static_cast<UINT>(-1));
}

void CDmxInputDlg::OnNextRow()
{
    // m_nRow itself is the index from 0 of the following row.
    if (StoreRow())
        LoadRow(m_nRow);
}

void CDmxInputDlg::OnBnClickedOk()
{
    if (StoreRow())
        EndDialog(IDOK);
}

void CDmxInputDlg::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(206, CString(), this);
}

BOOL CDmxInputDlg::TakeStation(double& station, const char* badStation)
{
    if (m_strStation.IsEmpty()) {
        AfxMessageBox("请先输入桩号。");
        return FALSE;
    }
    // A missing plan view is given a value below the limit, so it ends in the same message as a
    // station that does not parse. The text comes from m_strStation, so callers run
    // UpdateData(TRUE) first.
    station = g_pPmZdView ? g_pPmZdView->ParseStation(m_strStation) : -1e10;
    if (station <= -1e9) {
        AfxMessageBox(badStation);
        return FALSE;
    }
    return TRUE;
}

void CDmxInputDlg::SortSide(Side side)
{
    // Distances from the previous point lose their meaning when rows change places, so this type
    // is refused. Distances from the centre are sorted by their own column, and coordinates by
    // their computed distance from the centre point.
    if (m_nOffsetType == 1) {
        AfxMessageBox(m_strLineName + "平距类型是相对前点，不能排序。");
        return;
    }
    UpdateData(TRUE);
    CListEx& grid = Grid(side);
    if (m_nOffsetType == 0) {
        grid.SortByColumn(1, TRUE);
        return;
    }
    if (m_strStation.IsEmpty()) {
        AfxMessageBox("请先输入桩号。");
        return;
    }
    const int rows = PointRows(grid);
    if (rows < 2) {
        AfxMessageBox("不需排序。");
        return;
    }
    double station = 0.0;
    if (!TakeStation(station, "桩号输入有误"))
        return;
    CZh centre;
    if (!EvaluateCentre(station, centre)) {
        AfxMessageBox("桩号不在平曲线范围内");
        return;
    }
    // The keys are complete before a row moves, so a blank or unreadable coordinate leaves the
    // order unchanged. With the centre at (0, 0), the points (6, 8) and (3, 4) get the keys 10 and
    // 5. The blank end row has no key.
    std::vector<double> keys(rows);
    for (int k = 0; k < rows; ++k) {
        const CString& x = grid.GetCellText(k, 1);
        const CString& y = grid.GetCellText(k, 2);
        if (x.IsEmpty() || y.IsEmpty()) {
            CString message;
            message.Format("%s%s第%d行坐标输入不完整", SideWord(side), m_strLineName.GetString(), k + 1);
            AfxMessageBox(message);
            return;
        }
        const CString gridName = SideWord(side) + m_strLineName;
        double px = 0.0;
        double py = 0.0;
        if (!ReadPointCell(grid, k, 1, gridName, px) || !ReadPointCell(grid, k, 2, gridName, py))
            return;
        keys[k] = PointDistance(centre.x, centre.y, px, py);
    }
    grid.SortRowsByKeys(keys.data(), TRUE);
}

void CDmxInputDlg::OnGetCentreElevation()
{
    UpdateData(TRUE);
    double station = 0.0;
    if (!TakeStation(station, "桩号输入有误。"))
        return;
    // For ground lines the longitudinal profile is asked first, and its elevation text is taken as
    // it stands. Construction lines, and stations without a profile point, go on to the
    // cross-section's own points.
    if (m_nSection < 0 && g_pPmZdView) {
        CPmZdView& line = *g_pPmZdView;
        if (!line.m_bGroundLineDone && !line.CheckGroundLine()) {
            AfxMessageBox("全线测设下纵断面地面线数据有误。");
            return;
        }
        for (int i = 0; i < line.m_arrZdmDmx.GetSize(); ++i) {
            const CPmZdView::CZdmDmx& point = line.m_arrZdmDmx[i];
            if (std::fabs(point.m_dMileage - station) < line.m_dStationTolerance) {
                m_strCenterElevation = point.m_strElevation;
                UpdateData(FALSE);
                return;
            }
            // The early end relies on the profile points being in rising order of mileage. It
            // follows the tolerance test, so that a point slightly beyond the station can still
            // match: 100.005 for station 100 with a tolerance of 0.01.
            if (point.m_dMileage > station)
                break;
        }
    }
    if (m_nHeightType != 2) {
        AfxMessageBox("高差类型不是“绝对高程”，不能从横断面" + m_strLineName + "中获取中桩高程。");
        return;
    }
    if (PointRows(m_listLeft) == 0 || PointRows(m_listRight) == 0) {
        AfxMessageBox("请输入左右侧" + m_strLineName + "数据后，再从" + m_strLineName + "中获取中桩高程。");
        return;
    }
    CZh centre;
    if (!EvaluateCentre(station, centre)) {
        AfxMessageBox("桩号不在平曲线范围内");
        return;
    }
    // Indexed by Side, whose values are Left 0 and Right 1.
    double distance[2] = {};
    double height[2] = {};
    for (Side side : {Left, Right}) {
        const CListEx& grid = Grid(side);
        const int values = ValueCount();
        for (int v = 1; v <= values; ++v) {
            if (grid.GetCellText(0, v).IsEmpty()) {
                AfxMessageBox(SideWord(side) + m_strLineName + "第一行数据未输入完整");
                return;
            }
        }
        double first[3] = {};
        for (int v = 1; v <= values; ++v)
            if (!ReadPointCell(grid, 0, v, SideWord(side) + m_strLineName, first[v - 1]))
                return;
        // The first point's previous point is the centre, so its distance value counts from the
        // centre for both distance types; coordinates need the distance worked out.
        distance[side] = values == 3 ? PointDistance(centre.x, centre.y, first[0], first[1]) : first[0];
        height[side] = first[values - 1];
    }
    // The elevation is interpolated on the line between the two first points. Left 4 away at
    // height 10 and right 6 away at 15 give 10 + 5 * 4 / 10 = 12. When both lie on the centre, the
    // mean avoids a division by zero.
    const double sum = distance[Left] + distance[Right];
    const double elevation = sum < 1e-5 ? (height[Left] + height[Right]) * 0.5
                                        : height[Left] + (height[Right] - height[Left]) * distance[Left] / sum;
    m_strCenterElevation = FormatDouble(elevation, g_pPmZdView->m_nElevationDecimals);
    UpdateData(FALSE);
}

void CDmxInputDlg::ImportFromCad(Side side)
{
    UpdateData(TRUE);
    if (m_nOffsetType == 2) {
        AfxMessageBox("如从CAD导入，" + m_strLineName +
                      "平距类型不可为坐标反算方式。只能是“相对中桩”或“相对前点”，请更改设置后再导入");
        return;
    }
    // Stays 0 for relative heights, so adding it below changes nothing for them.
    double centreElevation = 0.0;
    if (m_nHeightType == 2) {
        if (m_strCenterElevation.IsEmpty()) {
            AfxMessageBox(m_strLineName + "高差类型为绝对高程，此时需先输入中桩高程");
            return;
        }
        if (const CString fault = ReadTextNumber(m_strCenterElevation, centreElevation); !fault.IsEmpty()) {
            AfxMessageBox("中桩高程" + fault);
            return;
        }
    }
    // The LIST text may hold no vertex line; the side then keeps its points.
    CArray<CCadPt> p;
    if (!TakeCadPolyline(p))
        return;
    const int n = p.GetSize();
    // Only the sign of the run matters: a left side drawn towards larger x, or a right side
    // towards smaller x, is turned round. A run of 0 keeps the drawn order.
    const double run = p[n - 1].x - p[0].x;
    // The centre stake comes first: the left side runs to smaller x, the right side to larger.
    if ((side == Left && run > 0.0) || (side == Right && run < 0.0))
        std::reverse(p.begin(), p.end());
    CListEx& grid = Grid(side);
    // The first vertex is the centre stake and gets no row. Vertices (0, 5), (4, 6), (10, 3) give
    // distances 4 and 10 from the centre, or 4 and 6 from the previous point. Heights are 1 and -2
    // from the centre, 1 and -3 from the previous point, or 101 and 98 with a centre elevation of
    // 100.
    grid.SetRows(n - 1, [&](int row, CStringArray& cells) {
        const int k = row + 1;
        const double distance = m_nOffsetType == 0 ? std::fabs(p[k].x - p[0].x) : std::fabs(p[k].x - p[k - 1].x);
        const double height = m_nHeightType == 1 ? p[k].y - p[k - 1].y : p[k].y - p[0].y + centreElevation;
        cells[1] = FormatDouble(distance, -3);
        cells[2] = FormatDouble(height, -3);
    });
}
