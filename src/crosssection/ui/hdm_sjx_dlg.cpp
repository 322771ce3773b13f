/*
 * Edits one side's design line, or a list of offset and elevation points, for the current cell of
 * the data-input grid, and can fill such cells from polylines picked in CAD. Typed rows go through
 * m_grid and are joined into the cell on OK. An import bypasses m_grid: the picked vertices are
 * shifted to offsets from the centre line and elevations, split into sides, and written straight
 * to the data-input row, after which the dialog closes. The station of that row must evaluate
 * completely first, because the shift and the pavement edge depend on its levels and widths.
 */
#include "crosssection/ui/hdm_sjx_dlg.h"

#include "alignment/pmzd_view.h"
#include "alignment/station_records.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "crosssection/section_polyline.h"
#include "crosssection/ui/section_cell_text.h"
#include "datainput/data_view.h"
#include "geometry/data_unit.h"
#include "geometry/number_text.h"
#include "graphics/cad_link.h"
#include "model/kept_columns.h"
#include "platform/codepage.h"
#include "platform/window_styles.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Columns of the design-line table.
enum {
    // These index the grid returned by DataInputGrid(), not this dialog's own m_grid, whose
    // columns are set up in OnInitDialog.
    kStationCol = 1,
    kLeftDesignCol = 2,
    kLeftTroughCol = 3,
    kLeftClearingCol = 4,
    kRightDesignCol = 5,
    kRightTroughCol = 6,
    kRightClearingCol = 7,
    kOtherLinesCol = 8,
};

constexpr double kDitchTolerance = 0.001;

struct SjxColumn {
    const char* title;
    int width;
    int type;
    std::vector<const char*> choices;
    const char* tip;
};

// The order is that of the fields in the text: FillGridFromText puts field k in column k + 1, and
// ImportDitch reads slope, size and type by position. Reordering the entries would change the
// meaning of stored cells.
const SjxColumn kDesignLineColumns[] = {
    {"坡度", 90, 9, {"0", "0.5", "0.75", "1", "1.5", "2", "3", "0%", "2%", "3%", "-2%", "-3%"},
     "坡度。坡面只输入坡比中的分母，如1:1.5只输入1.5,垂直可输入0。输入平台时可用横坡表示如0%表示水平，2%表示上2%的坡,-2%表示下2%的坡。"},
    {"高度或宽度", 90, 9, {"1", "2", "6", "-6", "8", "-8", "10", "-10", "12", "-12"},
     "高度或宽度。坡面输入高差，如6表示向上6米，-6表示向下6米。输入平台时用横坡表示坡度时，该值表示平台的宽度。"},
    {"类型", 90, 9, {"路面线", "边沟", "边坡", "排水沟", "截水沟3", "截水沟5"},
     "该线条的类型。只输入该线条的第一行数据处，如边沟只在边沟模板的第一行数据 处选择“边沟”，截水沟应当在后面输入中坡口的距离，如“截水沟5”表示坡口外5米设截水沟"},
};
// Offset first, then elevation, the same order in which PointRowsText writes them.
const SjxColumn kPointColumns[] = {
    {"平距", 90, 4, {}, "该点距中桩的平距。"},
    {"高程", 90, 4, {}, "该点的绝对高程。"},
};

// Left and right columns share one text. A column without a hint, including the -1 passed when
// there is no data-input grid, gives an empty string.
const char* HintForColumn(int col)
{
    switch (col) {
    case kLeftDesignCol:
    case kRightDesignCol:
        return "输入设计线。包括路面线、边沟、边坡、排水沟、截水沟等。建议先获取自动戴帽数据后再在此基础上修改。\r\n"
               "  从CAD导入，需要设置好板块，并先输入好加宽与超高变化数据。除截水沟外的设计线在CAD中是一条从断面中线开始绘制或者穿过断面中线的多段线，导入该线后，可以用“CAD导入”命令再导入截水沟。在表格上方的“CAD”命令中可以批量导入。\r\n"
               "  输入格式采用模板形式，输入坡度与高度或宽度形式，如“1.5;-6”表示 1:1.5的坡。下6米，“-2%;12”表示-2%的横坡宽12米。“0;1”表示 垂直向上1米。\r\n"
               "  类型要按实际指定，如果排水沟未指定将被视为边坡，会影响坡脚位置的显示，以及超填方量，截水沟要指定距离，否则可能影响计算，请注意查看生成的图形。";
    case kLeftTroughCol:
    case kRightTroughCol:
        return "输入路槽线。不输入可以按板块自动生成，特殊情况下可以修改。\r\n"
               "  从CAD导入，路槽线在CAD中是一条从断面中线开始绘制或者穿过断面中线的多段线。在表格上方的“CAD”命令中可以批量导入。\r\n"
               "  输入格式采用“平距;高程”形式，输入路槽线中的每个点到中线的平距以及其高程，“12;305.326”表示该点距中线12米，高程为305.326。左侧线的平距不需要输入负号。";
    case kLeftClearingCol:
    case kRightClearingCol:
        return "输入清表线，包括挖台阶。不输入可以按项目设置中的清表设置以及输入的清表厚度以及挖台阶情况生成。如果输入，则软件无法区分清表与挖台阶的量，会将这两个量统一在一起。\r\n"
               "  从CAD导入，清表线在CAD中是一条从断面中线开始绘制或者穿过断面中线的多段线。在表格上方的“CAD”命令中可以批量导入。\r\n"
               "  输入格式采用“平距;高程”形式，输入清表线中的每个点到中线的平距以及其高程，“12;305.326”表示该点距中线12米，高程为305.326。左侧线的平距不需要输入负号。";
    case kOtherLinesCol:
        return "输入其他线，包括挡墙、砌护线、护面墙等，这些需要在图形中显示，不影响方量，方量按设计线计算。\r\n"
               "  从CAD导入，其他线在CAD中是多段线，通常与设计线有部分重叠或相接。在表格上方的“CAD”命令中可以批量导入。\r\n"
               "  输入格式采用“平距;高程”形式，输入清表线中的每个点到中线的平距以及其高程，“12;305.326”表示该点距中线12米，高程为305.326。，注意这里没有区分左右，因为左侧的平距要输入负号。可以有多条线，每条线的第一行数据中要选择类型。某行数据 只要选择了类型，就被视为是一条新的线的开始。";
    default:
        return "";
    }
}

// An offset or elevation of an imported line, to the project's distance decimals.
CString LineNumber(double value)
{
    const int decimals = g_pPmZdView ? g_pPmZdView->m_nDistanceDecimals : 3;
    // A left offset that rounds to nothing is written "0", not "-0".
    return FormatDouble(RoundToDecimals(value, decimals) + 0.0, -decimals);
}

// Rows "offset;elevation", the offsets measured outward from the centre line.
CString PointRowsText(const CArray<CCadPt>& points, double outward)
{
    // The caller passes -1 for the left side, so a vertex at x = -12 is written with an offset of
    // 12. No points give an empty text, which ImportPolyline takes as a side to leave alone.
    CString text;
    for (int i = 0; i < points.GetSize(); ++i) {
        if (i > 0)
            text += "|";
        text += LineNumber(points[i].x * outward) + ";" + LineNumber(points[i].y);
    }
    return text;
}

// Points from first to last as design-line units: the outward distance and the elevation.
CArray<CDataUnit> DesignUnits(const CArray<CCadPt>& points, int first, int last, double outward)
{
    CArray<CDataUnit> units;
    // The last index is included, which lets two adjoining parts share a vertex.
    for (int i = first; i <= last; ++i) {
        CDataUnit unit;
        unit.x = points[i].x * outward;
        unit.y = points[i].y;
        units.Add(unit);
    }
    return units;
}

} // namespace

CHdmSjxDlg::CHdmSjxDlg(QWidget* parent) : CCellTextDlg(IDD, parent)
{
    SetWindowText(" 输入或导入横断面设计线");
    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA,
                  CRect(0, 0, 480, 260), this, IDC_GRID);
    m_editHint = new QPlainTextEdit(this);
    m_editHint->setObjectName(QString::number(IDC_HINT));
    m_editHint->setReadOnly(true);
    auto* help = new QPushButton(ToQString("帮助"), this);
    auto* clear = new QPushButton(ToQString("清空"), this);
    auto* import = new QPushButton(ToQString("从CAD导入"), this);
    auto* ok = new QPushButton(ToQString("确定"), this);
    ok->setDefault(true);
    auto* cancel = new QPushButton(ToQString("退出"), this);
    connect(clear, &QPushButton::clicked, this, [this] { OnClear(); });
    connect(import, &QPushButton::clicked, this, [this] { OnImportFromCad(); });
    connect(ok, &QPushButton::clicked, this, [this] { OnClickedOk(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {help, clear, import, ok, cancel})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&m_grid, 1);
    layout->addWidget(m_editHint);
    layout->addLayout(buttons);
    resize(500, 460);
}

BOOL CHdmSjxDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_grid.Reset();
    m_grid.InsertColumn(0, "序号", LVCFMT_LEFT, 50, -1);
    m_grid.m_arrColAttrib[0].m_nWidth = 50;
    // A generic lambda, because the two column tables are arrays of different lengths. Its columns
    // are appended after the number column.
    auto addColumns = [this](const auto& columns) {
        for (const SjxColumn& column : columns) {
            const int col = m_grid.GetColumnCount();
            m_grid.InsertColumn(col, column.title, LVCFMT_LEFT, column.width, -1);
            CListEx::CColAttrib& attrib = m_grid.m_arrColAttrib[col];
            attrib.m_nWidth = column.width;
            attrib.m_nType = column.type;
            for (const char* choice : column.choices)
                attrib.m_arrChoices.Add(choice);
            attrib.m_strTip = column.tip;
        }
    };
    // The columns must exist before FillGridFromText runs, since it counts them to know how many
    // fields a row takes.
    if (m_bDesignLine)
        addColumns(kDesignLineColumns);
    else
        addColumns(kPointColumns);
    FillGridFromText();
    m_editHint->setPlainText(ToQString(HintForColumn(DataInputGrid() ? DataInputGrid()->GetCurCol() : -1)));
    return TRUE;
}

void CHdmSjxDlg::FillGridFromText()
{
    m_grid.DeleteAllRows();
    m_strText.Remove(' ');
    // Separators at the end would otherwise produce empty rows: "1.5;-6|" stands for one row, not
    // two.
    m_strText.TrimRight('|');
    CStringArray pieces;
    if (!m_strText.IsEmpty())
        SplitString(m_strText, pieces, '|');
    // The number column is left out of the count. Surplus fields are ignored and missing ones
    // leave their cells unfilled.
    const int fields = m_grid.GetColumnCount() - 1;
    m_grid.SetRows(pieces.GetSize(), [&](int row, CStringArray& cells) {
        CStringArray values;
        SplitString(pieces[row], values, ';');
        for (int k = 0; k < fields && k < values.GetSize(); ++k)
            cells[k + 1] = values[k];
    });
    m_grid.FitColumnWidths();
}

void CHdmSjxDlg::OnClickedOk()
{
    if (!UpdateData(TRUE))
        return;
    m_strText.Empty();
    m_grid.KeepOneBlankRow();
    CSeparatorsInValues separators;
    // Leaves out the blank row at the end of the grid, which KeepOneBlankRow has just ensured.
    const int rows = m_grid.GetRowCount() - 1;
    const int columns = m_grid.GetColumnCount();
    std::string joined;
    for (int r = 0; r < rows; ++r) {
        if (r > 0)
            joined += '|';
        for (int c = 1; c < columns; ++c) {
            if (c > 1)
                joined += ';';
            CString place;
            // Names the cell by its row, counted from 1, and its column title, so that the report
            // shown after closing can point to it.
            place.Format("第%d行“%s”", r + 1, m_grid.GetColumnTitle(c).GetString());
            joined += separators.Take(m_grid.GetCellText(r, c), place).view();
        }
    }
    m_strText = CString(joined.c_str());
    // The target is the data-input grid's current cell, so its selection must not move while this
    // dialog is open.
    if (CListEx* data = DataInputGrid())
        data->SetCellText(data->GetCurRow(), data->GetCurCol(), m_strText);
    EndDialog(IDOK);
    separators.Report();
}

void CHdmSjxDlg::OnClear()
{
    m_grid.DeleteAllRows();
    // Puts back the blank row, which keeps the row count one above the number of data rows.
    m_grid.InsertRow(0, "");
}

void CHdmSjxDlg::WriteCell(int col, const CString& text)
{
    if (CListEx* data = DataInputGrid())
        data->SetCellText(data->GetCurRow(), col, text);
}

void CHdmSjxDlg::OnImportFromCad()
{
    CListEx* data = DataInputGrid();
    if (!data || !g_pPmZdView)
        return;
    const CString& stationText = data->GetCellText(data->GetCurRow(), kStationCol);
    if (stationText.IsEmpty()) {
        AfxMessageBox("请先在表格中输入桩号");
        return;
    }
    // The evaluation also supplies the centre level, widths and edge levels used by the import. A
    // station with only part of its DoneAll flags set is refused, since one of those values could
    // be missing.
    CZh station;
    station.station = g_pPmZdView->ParseStation(stationText);
    if (g_pPmZdView->EvaluateStation(station, true, false) == 0 ||
        (station.doneFlags & CZh::DoneAll) != CZh::DoneAll) {
        AfxMessageBox("桩号超出平面或纵断面数据范围");
        return;
    }
    CCadLink link;
    // A return inside the lambda leaves the lambda alone. The count then stays at zero and the
    // dialog remains open for another attempt.
    int imported = 0;
    RunCadCommand(link, [&] {
        CString error;
        link.Connect(error);
        if (!error.IsEmpty()) {
            AfxMessageBox("连接CAD失败：\n" + error);
            return;
        }
        if (!link.IsDrawingOpen()) {
            AfxMessageBox("CAD未打开图形");
            return;
        }
        link.ActivateApp();
        // The reference point is picked once a dialog: later imports reuse the same section.
        if (m_dShiftX > 1e15) {
            double x = 0.0, y = 0.0, z = 0.0;
            if (!link.GetPoint(x, y, z, "请拾取断面中线与设计线的交点")) {
                AfxMessageBox("未拾取到断面中线与设计线的交点");
                return;
            }
            // The shift moves the picked point to offset 0 at the centre level. With a pick at
            // (500, 200) and a centre level of 305, the shifts are -500 and 105, so a vertex at
            // (512, 200) becomes offset 12, elevation 305.
            m_dShiftX = -x;
            m_dShiftY = station.centreLevel - y;
        }
        const char* prompt = data->GetCurCol() == kOtherLinesCol
                                 ? "请选择要导入的多段线，同一断面如有多条其他线，可以同时拾取:"
                                 : "请选择要导入的多段线，同一断面如分为左右两条，可以同时拾取:";
        CDispatchList entities;
        if (!link.SelectEntities(entities, prompt, 1) || entities.IsEmpty()) {
            AfxMessageBox("CAD中未拾取到有效多段线");
            return;
        }
        std::vector<std::pair<CArray<CCadPt>, CString>> polylines;
        for (int i = 0; i < entities.GetSize(); ++i) {
            CArray<CCadPt> points;
            CString layer, className;
            // Entities that cannot be read as points, or that give fewer than two, are passed over
            // without a message. The later steps count on at least two points.
            if (link.ReadEntityPoints(entities[i], points, layer, className) && points.GetSize() >= 2)
                polylines.emplace_back(std::move(points), layer);
        }
        // A selection of circles and texts alone is as good as none.
        if (polylines.empty()) {
            AfxMessageBox("CAD中未拾取到有效多段线");
            return;
        }
        // Every line of the row is held as points: asked once, before any cell changes.
        const auto arced = std::find_if(polylines.begin(), polylines.end(),
                                        [](const auto& polyline) { return PolylineHoldsArcs(polyline.first); });
        if (arced != polylines.end() && !ArcsTakenAsChords(arced->first))
            return;
        for (auto& [points, layer] : polylines)
            imported += ImportPolyline(station, points, layer);
    });
    // ImportDitch ends the dialog itself, so the session is tested to avoid ending it twice.
    if (imported > 0 && !IsModalSessionEnded())
        EndDialog(IDOK);
}

// Routes one polyline by the current data-input column and returns 1 when it counts as imported, 0
// when it was refused. The points are shifted in place, so the same array must not be passed
// twice.
int CHdmSjxDlg::ImportPolyline(CZh& station, CArray<CCadPt>& points, CString layer)
{
    CListEx* data = DataInputGrid();
    if (!data)
        return 0;
    const int col = data->GetCurCol();
    for (CCadPt& point : points) {
        point.x += m_dShiftX;
        point.y += m_dShiftY;
    }
    if (col == kOtherLinesCol) {
        // Other lines are appended to the cell, so several can share it. Offsets keep their sign
        // because this column has no sides, and the layer name goes into the third field of the
        // first row, which marks where a new line begins.
        CString text = data->GetCellText(data->GetCurRow(), kOtherLinesCol);
        CSeparatorsInValues separators;
        CString line;
        for (int i = 0; i < points.GetSize(); ++i) {
            line += (i > 0 ? "|" : "") + LineNumber(points[i].x) + ";" + LineNumber(points[i].y);
            if (i == 0)
                line += ";" + separators.Take(layer, "“其他线”的图层名");
        }
        if (!text.IsEmpty())
            text += "|";
        WriteCell(kOtherLinesCol, text + line);
        separators.Report();
        return 1;
    }
    CArray<CCadPt> left;
    CArray<CCadPt> right;
    const bool designLine = col == kLeftDesignCol || col == kRightDesignCol;
    // Fails for a line that neither starts at nor crosses the centre. In a design-line column that
    // is read as a ditch, provided m_grid already has rows beyond the blank one; the ditch needs
    // an existing slope to measure from.
    if (!SplitPolylineAtCentre(points, left, right)) {
        if (m_grid.GetRowCount() > 1 && designLine)
            return ImportDitch(station, points);
        AfxMessageBox("拟导入的多段线应从断面中线开始绘制，或者穿过断面中线。如为截水沟，则应在导入其他设计线之后再导入。");
        return 0;
    }
    if (col == kLeftTroughCol || col == kRightTroughCol || col == kLeftClearingCol || col == kRightClearingCol) {
        const bool trough = col == kLeftTroughCol || col == kRightTroughCol;
        const CString leftText = PointRowsText(left, -1.0);
        const CString rightText = PointRowsText(right, 1.0);
        // One polyline can fill both sides, whichever of the two columns is current. A side
        // without points keeps its cell.
        if (!leftText.IsEmpty())
            WriteCell(trough ? kLeftTroughCol : kLeftClearingCol, leftText);
        if (!rightText.IsEmpty())
            WriteCell(trough ? kRightTroughCol : kRightClearingCol, rightText);
    } else if (designLine) {
        ImportDesignLine(station, TRUE, left);
        ImportDesignLine(station, FALSE, right);
    }
    return 1;
}

// Divides one side at the pavement edge and replaces its cell: the part up to the edge is labelled
// as pavement, the rest as slope. With a width of 12 and vertices at 0, 12 and 20, the one at 12
// on the edge level is chosen, giving pavement from 0 to 12 and slope from 12 to 20.
void CHdmSjxDlg::ImportDesignLine(CZh& station, BOOL left, const CArray<CCadPt>& points)
{
    const int n = points.GetSize();
    if (n < 2)
        return;
    const double outward = left ? -1.0 : 1.0;
    const double width = left ? station.leftWidth : station.rightWidth;
    const double edgeLevel = station.GetEdgeLevel(left);
    // The pavement ends at the vertex nearest to its outer edge; of equal ones the first.
    double best = 1e10;
    int edge = -1;
    for (int i = 0; i < n; ++i) {
        // Offset and level both count, so of two vertices at the same offset the one closer to the
        // edge level wins. The distances are squared, and the starting value of 1e10 therefore
        // means a reach of 100000 units.
        const double dx = points[i].x * outward - width;
        const double dy = points[i].y - edgeLevel;
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            edge = i;
        }
    }
    // No vertex lies within reach of the pavement edge: the line cannot be divided, so the side
    // keeps what it had.
    if (edge < 0)
        return;
    CString text;
    // An edge at the first vertex leaves no pavement part, and one at the last vertex leaves no
    // slope part. In between, the edge vertex belongs to both, so the second part starts where the
    // first one ends.
    if (edge > 0)
        CHdm::FormatDesignLineText(text, DesignUnits(points, 0, edge, outward), "路面线");
    if (edge < n - 1) {
        CString slope;
        CHdm::FormatDesignLineText(slope, DesignUnits(points, edge, n - 1, outward), "边坡");
        text += (text.IsEmpty() ? "" : "|") + slope;
    }
    WriteCell(left ? kLeftDesignCol : kRightDesignCol, text);
}

// Adds a line lying off the centre to the existing design line as a ditch. The outer edge is
// summed from the rows already in the cell, and the gap to the ditch decides its type. The checks
// come before the write, so a refusal leaves the cell unchanged.
int CHdmSjxDlg::ImportDitch(CZh& station, CArray<CCadPt>& points)
{
    const int n = points.GetSize();
    // Left offsets are mirrored to positive ones, so the rest of the method works with distances
    // outward from the centre on either side.
    const BOOL left = points[0].x < 0.0 && points[n - 1].x < 0.0;
    if (left)
        for (CCadPt& point : points)
            point.x = -point.x;
    // Puts the end nearer the centre first, whichever way the line was drawn: offsets running from
    // 30 to 26 are read from 26 to 30. The distance below is measured from that first vertex.
    const bool reversed = points[0].x > points[n - 1].x;
    CArray<CDataUnit> ditch;
    for (int i = 0; i < n; ++i) {
        const CCadPt& point = points[reversed ? n - 1 - i : i];
        CDataUnit unit;
        unit.x = point.x;
        unit.y = point.y;
        ditch.Add(unit);
    }

    const int col = left ? kLeftDesignCol : kRightDesignCol;
    CListEx* data = DataInputGrid();
    const CString existing = data ? data->GetCellText(data->GetCurRow(), col) : CString();
    CStringArray rows;
    SplitString(existing, rows, '|');
    double pavement = 0.0;
    double slopes = 0.0;
    bool anyPavement = false;
    bool toPavement = false;
    for (int r = 0; r < rows.GetSize(); ++r) {
        if (rows[r].IsEmpty())
            continue;
        CString slope, size, type;
        SplitInto(rows[r], ';', {&slope, &size, &type});
        // The ditches already there lie beyond the slope edge.
        if (type.Find("水沟") >= 0)
            break;
        // A type is given on the first row of a part, so a row with an empty type continues the
        // part above it. Rows before the first type count as slope.
        if (type.Find("路面") >= 0)
            toPavement = true;
        else if (!type.IsEmpty())
            toPavement = false;
        if (size.IsEmpty()) {
            AfxMessageBox("拟导入为截水沟，但当前表格中已有的数据有误，第" + FormatInt(r + 1) + "行高度或宽度不能为空");
            return 0;
        }
        const CString faultHead = "拟导入为截水沟，但当前表格中已有的数据有误，第" + FormatInt(r + 1) + "行";
        double h = 0.0;
        if (const CString fault = ReadTextNumber(size, h); !fault.IsEmpty()) {
            AfxMessageBox(faultHead + fault);
            return 0;
        }
        // A row with no height or width adds nothing to the offset, so its slope is not checked
        // either.
        if (std::fabs(h) < 1e-6)
            continue;
        if (slope.IsEmpty()) {
            AfxMessageBox(faultHead + "坡度不能为空");
            return 0;
        }
        const bool percent = slope.Find("%") >= 0;
        double m = 0.0;
        if (const CString fault = percent ? CString() : ReadTextNumber(slope, m); !fault.IsEmpty()) {
            AfxMessageBox(faultHead + fault);
            return 0;
        }
        // With a percentage the size is already the width; otherwise it is a height, and the
        // horizontal run is the slope ratio times its absolute value. Thus "-2%;12" adds 12 and
        // "1.5;-6" adds 9, whether the slope goes up or down.
        const double run = percent ? h : m * std::fabs(h);
        if (toPavement) {
            pavement += run;
            anyPavement = true;
        } else {
            slopes += run;
        }
    }
    // Without pavement rows the station's own width stands in for them. Pavement of 12 and slopes
    // of 9 put the edge at 21, so a ditch starting at 26 lies 5 beyond it.
    const double edge = (anyPavement ? pavement : (left ? station.leftWidth : station.rightWidth)) + slopes;
    const double distance = ditch[0].x - edge;
    // A ditch may start up to the tolerance inside the edge, which allows for rounding in the
    // stored rows.
    if (distance < -kDitchTolerance) {
        AfxMessageBox("拟导入为截水沟，但截水沟距坡口的距离不应小于0");
        return 0;
    }
    // A ditch that starts at the edge and below the pavement edge level becomes a drainage ditch.
    // Otherwise the distance is appended to the type name, 5 in the case above, and is held at
    // zero so that a start within the tolerance gives no negative number.
    const CString type = distance < kDitchTolerance && ditch[0].y < station.GetEdgeLevel(left)
                             ? CString("排水沟")
                             : "截水沟" + FormatDouble(std::max(distance, 0.0), -3);
    CString ditchText;
    CHdm::FormatDesignLineText(ditchText, ditch, type);
    // Appended after the existing rows, unlike ImportDesignLine, which replaces the cell. A
    // further ditch is still measured from the slope edge, because the summing stops at the first
    // ditch row.
    WriteCell(col, existing + (existing.IsEmpty() ? "" : "|") + ditchText);
    EndDialog(IDOK);
    return 1;
}
