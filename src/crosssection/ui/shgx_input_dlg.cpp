/*
 * Fills the left and right half of a construction line from typed points, from a capped
 * cross-section or from a CAD polyline. A half travels as one string, points parted by '|' and
 * fields by ';', which is the shape shared by the two grids, m_strLeft and m_strRight, and the
 * side columns of the data view's table. CollectLines brings controls and grids into the members,
 * so GenerateSide begins with it and then picks the way. A single stake's result returns to the
 * dialog's grids, while a run over many stakes writes into g_pDataView's table and ends in
 * StoreGeneratedTable. Sections are read from g_pHdm, which has to be capped first, and the
 * current line in it decides whether fields mean distances, coordinates, differences or
 * elevations.
 */
#include "crosssection/ui/shgx_input_dlg.h"

#include "alignment/pmzd_view.h"
#include "alignment/station_records.h"
#include "app/dialog_units.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "crosssection/construction_side_line.h"
#include "crosssection/hdm.h"
#include "crosssection/input_columns.h"
#include "crosssection/ui/section_cell_text.h"
#include "datainput/data_view.h"
#include "document/project_objects.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "model/kept_columns.h"
#include "platform/codepage.h"
#include "platform/cstringarray.h"
#include "platform/data_exchange.h"
#include "platform/window_styles.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Columns of the construction-line table in the data-input view.
enum { kShgxStationColumn = 1, kShgxElevationColumn = 2, kShgxLeftColumn = 3, kShgxRightColumn = 4 };

// Two stakes are one section when closer than a ten-thousandth, whatever the project's station
// tolerance; a stake typed that far away stays that far, not the binary value just below.
constexpr double kSameSection = 0.0001 - 1e-9;

const char* const kShgxCappingFailed =
    "请先确认横断面已戴帽成功！当在施工线管理中选择“独立进行施工计量”时，不宜使用自动生成。";

// Null without a model or when m_nShgXShown is outside the array. The pointer leads into m_arShgX
// itself, so it should not be held across a change of that array.
const CHdm::CShgX* CurrentLine()
{
    if (!g_pHdm)
        return nullptr;
    const int n = g_pHdm->m_nShgXShown;
    return n >= 0 && n < g_pHdm->m_arShgX.GetSize() ? &g_pHdm->m_arShgX[n] : nullptr;
}

// Lines are typed relative to the centre in distance and as elevations unless the current line
// says otherwise.
std::pair<int, int> CurrentTypes()
{
    // The pair is offset type, then height type. Offset type 2 gives a point the three fields X, Y
    // and height instead of distance and height; height type 2 makes the height an elevation
    // instead of a difference.
    const CHdm::CShgX* line = CurrentLine();
    return line ? std::pair{line->m_nOffsetType, line->m_nHeightType} : std::pair{0, 2};
}

// Starts loading the cells of row r. A run over a table larger than any cache then does not wait
// on each row's cells in turn.
void LoadRowAhead(const CListEx& table, int r)
{
    // Callers ask for a row two ahead of their own, which near the end of the table no longer
    // exists.
    if (r >= table.GetRowCount())
        return;
    // Taking the address does not read the text. The prefetch is a mere hint, so dropping it would
    // change the speed and not the result.
    __builtin_prefetch(&table.GetCellText(r, 0));
    __builtin_prefetch(&table.GetCellText(r, kShgxRightColumn));
}

// The value returned without a plan view lies below the -1e9 that GenerateOverRange tests for, so
// it counts there as a stake that names no station.
double StationOfText(const CString& text)
{
    return g_pPmZdView ? g_pPmZdView->ParseStation(text) : -1e10;
}

// The first section of the computation range within kSameSection of a stake, -1 none; the
// sections are in chainage order. A search for a stake beyond the last one's starts at its place
// and steps out from there, so the rows of a table in chainage order probe only the records next
// to each other instead of halving the whole range each time.
class CSectionFinder {
public:
    // The model is held by reference and m_from remembers where the last search ended, so one
    // finder should serve a whole run; a new one per stake loses the short cut.
    explicit CSectionFinder(const CHdm& model) : m_model(model), m_from(model.m_nCalcFirst) {}

    int Find(double s)
    {
        // Both ends of the computation range are inclusive. A negative first or a last before it
        // means there are no sections to search.
        const int first = m_model.m_nCalcFirst;
        const int last = m_model.m_nCalcLast;
        if (first < 0 || last < first)
            return -1;
        // The bound itself counts as below, which matches the strict test at the end: for stake
        // 100 a section at 99.9999 is 0.0001 away, falls under 99.999900001 and is not taken as
        // the same section.
        const double below = s - kSameSection;
        const auto before = [&](int i) { return m_model.m_arDDmSj[i].m_Zh.station <= below; };
        // Every section before lo lies below the stake, none from hi on.
        int lo = first;
        int hi = last + 1;
        // Stepping out is right only if the section before the remembered place lies below the
        // stake. Otherwise the stake lies further back and the whole range is halved. m_from may
        // be last + 1 after a search past the end, hence <= hi; the record probed is then last.
        if (m_from > first && m_from <= hi && before(m_from - 1)) {
            lo = m_from;
            int step = 1;
            // The steps double. From lo = 10 it probes 10, 12 and 16; if 16 is the first not below
            // the stake, lo is 13 and hi becomes 16, leaving 13 to 15 for the halving.
            while (lo + step - 1 <= last && before(lo + step - 1)) {
                lo += step;
                step *= 2;
            }
            // The loop may also have stopped because the next probe would pass last; the old hi
            // then keeps the range inside the records.
            hi = std::min(lo + step - 1, hi);
        }
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (before(mid))
                lo = mid + 1;
            else
                hi = mid;
        }
        // Kept also when nothing matches, so that a stake without a section still moves the start
        // for the next one.
        m_from = lo;
        // lo is the first section not below the stake. It may lie far above it, or be last + 1, so
        // both its index and its distance are tested.
        return lo <= last && std::fabs(m_model.m_arDDmSj[lo].m_Zh.station - s) < kSameSection ? lo : -1;
    }

private:
    const CHdm& m_model;
    int m_from;
};

// The stake written into the table: a plain station without trailing zeros.
CString StationCellText(double s)
{
    CString text = g_pPmZdView->FormatStation(s, 0, -100);
    // Without a decimal point the zeros belong to the number: "1200" would shrink to "12". With
    // one, "1200.500" becomes "1200.5" and "1200.000" first "1200." and then "1200".
    if (text.Find('.') >= 0) {
        text.TrimRight('0');
        text.TrimRight('.');
    }
    return text;
}

// Where each section of a run lands in the construction-line table: the row of its stake, or a
// row inserted in stake order. The cursor only moves forward, so a run passes the table once.
class CStakeRowCursor {
public:
    CStakeRowCursor(CListEx& table, double tolerance) : m_table(table), m_tolerance(tolerance) {}

    // The rows the next stakes are likely placed in.
    void LoadRowsAhead() const { LoadRowAhead(m_table, m_r + 2); }

    // Returns the row for stake s. Stakes must come in rising order, and the caller must write the
    // stake into the returned row before the next call: the cursor rests on that row and reads its
    // text again.
    int Place(double s)
    {
        const int n = m_table.GetRowCount();
        // The last row of the table is the blank one for typing, so one row or none means there is
        // no data yet.
        if (n <= 1) {
            m_r = 0;
            return m_table.InsertRow(0, "");
        }
        // With rows 100, 120 and the blank one, stake 110 passes 100, meets 120 and is inserted at
        // row 1. Stake 130 then passes 110, finds 120 as the last data row and is inserted at row
        // 3, still before the blank row.
        while (m_r < n - 1) {
            const CString& text = m_table.GetCellText(m_r, kShgxStationColumn);
            const bool lastData = m_r == n - 2;
            // A row without a stake is reused if nothing follows it or the next stake is already
            // larger, since s then fits there in order. Otherwise it is stepped over.
            if (text.IsEmpty()) {
                if (lastData || StationOf(m_r + 1) > s)
                    return m_r;
                ++m_r;
                continue;
            }
            const double t = StationOfText(text);
            // A stake within the tolerance shares the row, so a second run, or the run for the
            // other side, updates it instead of adding a double.
            if (std::fabs(s - t) < m_tolerance)
                return m_r;
            // The new row takes the cursor's index and pushes the larger stake down, so the cursor
            // already stands on the new row.
            if (t > s)
                return m_table.InsertRow(m_r, "");
            if (lastData)
                return m_r = m_table.InsertRow(m_r + 1, "");
            ++m_r;
        }
        return m_r;
    }

private:
    double StationOf(int row) const { return StationOfText(m_table.GetCellText(row, kShgxStationColumn)); }

    CListEx& m_table;
    double m_tolerance;
    int m_r = 0;
};

// The rows of the construction lines before the current one by station, nearest line first, for
// the centre elevations of "前期施工高程".
class CEarlierLineRows {
public:
    // Sorting once here lets Find halve the rows instead of parsing station texts for each
    // section. The model's rows must stay unchanged while this object is in use, since the
    // elevations are kept as pointers into them.
    CEarlierLineRows(const CHdm& model, int current)
    {
        // Runs downwards from the line before current. The min guards a current beyond the array,
        // and a current of 0 leaves no lines, so Find returns null.
        for (int line = std::min(current, model.m_arShgX.GetSize()) - 1; line >= 0; --line) {
            const CArray<CHdm::CStrDmx>& rows = model.m_arShgX[line].m_arDmx;
            std::vector<Row> sorted;
            sorted.reserve(rows.GetSize());
            for (int r = 0; r < rows.GetSize(); ++r)
                sorted.push_back({StationOfText(rows[r].m_strStation), r, &rows[r].m_strCenterElev});
            // Stable: of rows on one stake the first keeps its place.
            std::stable_sort(sorted.begin(), sorted.end(),
                             [](const Row& a, const Row& b) { return a.station < b.station; });
            m_lines.push_back(std::move(sorted));
        }
    }

    // The centre elevation text of the first row, in the nearest line that has one, whose stake
    // lies closer than within to s; null when no line has the stake.
    const CString* Find(double s, double within) const
    {
        // The first line with the stake ends the search, even if its elevation is empty; older
        // lines are then not asked.
        for (const std::vector<Row>& rows : m_lines) {
            // Comparing with <= skips rows exactly within below s, so the window is open at both
            // ends.
            auto it = std::lower_bound(rows.begin(), rows.end(), s - within,
                                       [](const Row& row, double value) { return row.station <= value; });
            const Row* found = nullptr;
            // Several rows may fall in the window with slightly different stations. The one that
            // stands first in the line's own table wins, not the one nearest in station.
            for (; it != rows.end() && it->station < s + within; ++it)
                if (!found || it->row < found->row)
                    found = &*it;
            if (found)
                return found->elevation;
        }
        return nullptr;
    }

private:
    struct Row {
        double station;
        int row;
        // Borrowed from the model's row, not owned.
        const CString* elevation;
    };
    std::vector<std::vector<Row>> m_lines;
};

} // namespace

CShgxInputDlg::CShgxInputDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("施工线输入");
    SetTemplateFont(this, m_font);
    const CDialogUnits units(this);

    // The group boxes are created first because Qt stacks later siblings above earlier ones;
    // created last, they would lie over the controls they frame.
    units.Place(new QGroupBox(this), 7, 0, 338, 130);
    units.Place(new QGroupBox(this), 7, 135, 338, 29);
    units.Place(new QGroupBox(ToQString("施工线生成方式(需辅助生成时使用）"), this), 7, 168, 338, 70);
    m_rbModes[0] = units.AddRadio(IDC_SINGLE_STATION, "单桩号施工线输入", 11, 0, 80);
    m_rbModes[1] = units.AddRadio(IDC_STATION_RANGE, "连续桩号施工线生成", 11, 134, 88);
    m_edStation = units.AddCentredEdit(IDC_STATION, 55, 15, 75, 12);
    m_edCenterElevation = units.AddCentredEdit(IDC_CENTRE_ELEVATION, 213, 15, 53, 12);
    m_cbReference = units.AddCombo(IDC_REFERENCE, false, 225, 146, 59, 12);
    m_edElevationConstant = units.AddCentredEdit(IDC_ELEVATION_CONSTANT, 299, 143, 28, 14);
    // The index in m_rbMethods is the value of m_nMethod, through the order given in
    // DoDataExchange. GenerateSide compares with 2 and MethodFromCad, so the order must not change
    // alone.
    m_rbMethods[0] = units.AddRadio(IDC_BY_CROSSFALL, "按横坡生成", 16, 181, 56);
    m_rbMethods[1] = units.AddRadio(IDC_BY_EDGE_ELEVATION, "按施工线边桩高程：左", 15, 202, 96);
    m_rbMethods[2] = units.AddRadio(IDC_TO_DESIGN_LINE, "按已输数据交至设计线", 15, 221, 96);
    m_rbMethods[3] = units.AddRadio(IDC_AS_TROUGH, "同路槽线", 138, 221, 48);
    m_rbMethods[4] = units.AddRadio(IDC_AS_CLEARING, "同清表线", 196, 221, 48);
    m_rbMethods[5] = units.AddRadio(IDC_FROM_CAD, "从CAD导入", 265, 219, 52);
    m_cbCrossfallMode = units.AddCombo(IDC_CROSSFALL_MODE, false, 76, 179, 96, 12);
    m_edCrossfallLeft = units.AddCentredEdit(IDC_CROSSFALL_LEFT, 205, 179, 35, 14);
    m_edCrossfallRight = units.AddCentredEdit(IDC_CROSSFALL_RIGHT, 282, 179, 37, 14);
    m_edEdgeElevationLeft = units.AddCentredEdit(IDC_EDGE_ELEVATION_LEFT, 119, 199, 51, 14);
    m_edEdgeElevationRight = units.AddCentredEdit(IDC_EDGE_ELEVATION_RIGHT, 197, 199, 47, 14);
    m_btnGenerateLeft = units.AddButton(IDC_GENERATE_LEFT, "生成左侧", 11, 241, 44, 14);
    m_btnGenerateRight = units.AddButton(IDC_GENERATE_RIGHT, "生成右侧", 63, 241, 44, 14);
    m_btnGenerateAll = units.AddButton(IDC_GENERATE_ALL, "生成全部施工线", 115, 241, 65, 14);
    QPushButton* ok = units.AddButton(IDOK, "确定", 245, 241, 48, 14);
    ok->setDefault(true);
    QPushButton* cancel = units.AddButton(IDCANCEL, "取消", 297, 241, 48, 14);
    for (CListEx* grid : {&m_listLeft, &m_listRight}) {
        const bool left = grid == &m_listLeft;
        // The rectangle is provisional; units.Place below gives the grid its position and size in
        // dialog units.
        grid->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA,
                     CRect(0, 0, 100, 100), this, left ? IDC_LEFT : IDC_RIGHT);
        units.Place(grid, left ? 11 : 179, 42, 161, 85);
    }
    units.AddLabel("桩号：", 15, 15, 31, 12);
    units.AddLabel("中桩施工高程：", 139, 15, 67, 12);
    units.AddLabel("直接输入   左施工线：", 15, 30, 88, 12);
    units.AddLabel("右施工线：", 192, 30, 49, 12);
    units.AddLabel("% 右侧", 247, 182, 26, 8);
    units.AddLabel("右", 178, 203, 9, 8);
    units.AddLabel("桩号从", 18, 147, 31, 12);
    units.AddLabel("至", 101, 146, 15, 12);
    units.AddLabel("中桩施工高程：", 167, 145, 61, 12);
    units.AddLabel("+", 287, 146, 8, 8);
    units.AddLabel("米", 331, 146, 14, 12);
    units.AddLabel("左侧", 178, 183, 26, 8);
    units.AddLabel("%", 326, 182, 9, 8);
    m_cbStartStation = units.AddCombo(IDC_START_STATION, true, 51, 146, 45, 12);
    m_cbEndStation = units.AddCombo(IDC_END_STATION, true, 115, 146, 45, 12);
    QPushButton* help = units.AddButton(IDC_HELP, "帮助", 193, 241, 48, 14);
    units.ResizeDialog(352, 262);

    // The item's index is m_nCrossfallMode. Index 3, the given crossfall, is the one for which
    // UpdateControlStates enables the two percentage boxes.
    for (const char* item : {"按各板块横坡", "车道外按车道", "全按车道横坡", "按指定横坡"})
        m_cbCrossfallMode->addItem(ToQString(item));
    // The index is m_nReference, on which GenerateOverRange branches: 0 design elevation, 1 ground
    // elevation, 2 the earlier construction lines.
    for (const char* item : {"设计高程", "地面高程", "前期施工高程"})
        m_cbReference->addItem(ToQString(item));
    m_cbReference->setEnabled(false);
    m_edElevationConstant->setEnabled(false);

    // Radio buttons under one parent exclude one another, so modes and methods need a group each;
    // otherwise choosing a mode would clear the method.
    auto* modes = new QButtonGroup(this);
    for (QRadioButton* radio : m_rbModes) {
        modes->addButton(radio);
        connect(radio, &QRadioButton::clicked, this, [this] { OnModeChanged(); });
    }
    auto* methods = new QButtonGroup(this);
    for (QRadioButton* radio : m_rbMethods)
        methods->addButton(radio);
    connect(m_cbReference, &QComboBox::activated, this, [this] { OnModeChanged(); });
    connect(m_cbCrossfallMode, &QComboBox::activated, this, [this] { OnModeChanged(); });
    connect(m_btnGenerateAll, &QPushButton::clicked, this, [this] { OnGenerateAll(); });
    connect(m_btnGenerateLeft, &QPushButton::clicked, this, [this] { OnGenerateLeft(); });
    connect(m_btnGenerateRight, &QPushButton::clicked, this, [this] { OnGenerateRight(); });
    connect(ok, &QPushButton::clicked, this, [this] { OnOkClicked(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(help, &QPushButton::clicked, this, [this] { OnHelp(); });
}

void CShgxInputDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, m_edStation, m_strStation);
    DDX_Text(pDX, m_edCenterElevation, m_dCenterElevation);
    DDX_Radio(pDX, {m_rbMethods[0], m_rbMethods[1], m_rbMethods[2], m_rbMethods[3], m_rbMethods[4], m_rbMethods[5]},
              m_nMethod);
    DDX_Text(pDX, m_edCrossfallLeft, m_dCrossfallLeft);
    // The check must directly follow the exchange of its own control. A value outside -20 to 20
    // makes UpdateData fail, so CollectLines returns 0 and neither OK nor a generation goes ahead.
    DDV_MinMaxDouble(pDX, m_dCrossfallLeft, -20.0, 20.0);
    DDX_Text(pDX, m_edCrossfallRight, m_dCrossfallRight);
    DDV_MinMaxDouble(pDX, m_dCrossfallRight, -20.0, 20.0);
    DDX_Text(pDX, m_edEdgeElevationLeft, m_dEdgeElevationLeft);
    DDX_Text(pDX, m_edEdgeElevationRight, m_dEdgeElevationRight);
    DDX_Radio(pDX, {m_rbModes[0], m_rbModes[1]}, m_nMode);
    DDX_CBIndex(pDX, m_cbCrossfallMode, m_nCrossfallMode);
    DDX_CBIndex(pDX, m_cbReference, m_nReference);
    DDX_Text(pDX, m_edElevationConstant, m_dElevationConstant);
    DDX_CBString(pDX, m_cbStartStation, m_strStartStation);
    DDX_CBString(pDX, m_cbEndStation, m_strEndStation);
}

BOOL CShgxInputDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    m_tooltip.Create(this);
    const std::pair<QWidget*, const char*> tips[] = {
        {m_rbModes[0], "输入当前桩施工线的数据"},
        {m_edStation, "输入该施工线的桩号"},
        {m_edCenterElevation,
         "输入该桩的中桩处施工高程，自动生成施工线且生成方式选择“已输入数据交设计线”、“同路槽线”或“同清表线”时无效"},
        {m_rbModes[1], "按路段连续生成施工线数据"},
        {m_cbStartStation, "需生成施工线数据的起点桩号"},
        {m_cbEndStation, "需生成施工线数据的终点桩号"},
        {m_cbReference, "选择用于确定中桩施工高程的参考高程，生成方式选择“同路槽线”或“同清表线”时无效"},
        {m_edElevationConstant, "中桩施工高程在选择的参考高程上加一个常数，比参考高程低为负，高为正"},
        {m_cbCrossfallMode, "按横坡方式生成施工线时，选择横坡方式"},
        {m_edCrossfallLeft, "指定中桩左侧的横坡度，左边桩比中桩低为负，高为正"},
        {m_edCrossfallRight, "指定中桩右侧的横坡度，右边桩比中桩低为负，高为正"},
        {m_edEdgeElevationLeft, "指定左侧边桩的高程"},
        {m_edEdgeElevationRight, "指定右侧边桩的高程"},
        {m_rbMethods[2], "将已输入的施工线延伸或截短至设计线"},
        {m_rbMethods[5], "复杂线形可在CAD中绘制再导入软件，详见帮助"},
        {m_btnGenerateLeft, "按选定的方式生成左侧施工线"},
        {m_btnGenerateRight, "按选定的方式生成右侧施工线"},
        {m_btnGenerateAll, "按选定的方式同时生成左右两侧施工线"},
    };
    for (const auto& [control, tip] : tips)
        m_tooltip.Add(control, tip);

    // The columns built here must agree with the field count in CollectLines: three data columns
    // for offset type 2, otherwise two, after the row number in column 0.
    const auto [offsetType, heightType] = CurrentTypes();
    for (CListEx* grid : {&m_listLeft, &m_listRight}) {
        grid->Reset();
        std::vector<std::pair<const char*, int>> columns = {{"序号", 40}};
        const char* height = heightType == 2 ? "高程" : "高差";
        if (offsetType == 2)
            columns.insert(columns.end(), {{"X", 65}, {"Y", 65}, {height, 65}});
        else
            columns.insert(columns.end(), {{"平距", 75}, {height, 75}});
        for (const auto& [title, width] : columns) {
            const int col = grid->GetColumnCount();
            grid->InsertColumn(col, title, LVCFMT_LEFT, width, -1);
            grid->m_arrColAttrib[col].m_nWidth = width;
            if (col > 0)
                grid->m_arrColAttrib[col].m_nType = 4;
        }
    }
    // Filled after the columns exist, because FillGridFromLine takes the number of fields from the
    // column count.
    FillGridFromLine(m_strLeft, &m_listLeft);
    FillGridFromLine(m_strRight, &m_listRight);

    // The range starts out as the whole ground-line table, from its first stake to its last. Just
    // these two are listed; another stake has to be typed.
    if (g_pHdm && !g_pHdm->m_arDmx.IsEmpty()) {
        const CArray<CHdm::CStrDmx>& rows = g_pHdm->m_arDmx;
        const QString first = ToQString(rows[0].m_strStation);
        const QString last = ToQString(rows[rows.GetSize() - 1].m_strStation);
        m_cbStartStation->addItem(first);
        m_cbStartStation->setEditText(first);
        m_cbEndStation->addItem(last);
        m_cbEndStation->setEditText(last);
    }
    m_listLeft.FitColumnWidths();
    m_listRight.FitColumnWidths();
    return TRUE;
}

// Reverses CollectLines. With two data columns, "3.5;0.2|7;-0.1" gives two rows, the first with
// 3.5 in column 1 and 0.2 in column 2. Missing fields leave blank cells, surplus ones are dropped,
// and column 0 is left alone.
int CShgxInputDlg::FillGridFromLine(CString line, CListEx* grid)
{
    const int n = grid->GetColumnCount() - 1;
    CStringArray points;
    SplitString(line, points, '|');
    grid->SetRows(points.GetSize(), [&](int row, CStringArray& cells) {
        CStringArray fields;
        SplitString(points[row], fields, ';');
        for (int f = 0; f < n && f < fields.GetSize(); ++f)
            cells[f + 1] = fields[f];
    });
    return 1;
}

// Returns 0 if the exchange refuses a value; m_strLeft and m_strRight then keep their former text,
// so callers that need current data must stop.
int CShgxInputDlg::CollectLines()
{
    if (!UpdateData(TRUE))
        return 0;
    const int fields = CurrentTypes().first == 2 ? 3 : 2;
    for (auto [grid, text] : {std::pair{&m_listLeft, &m_strLeft}, std::pair{&m_listRight, &m_strRight}}) {
        // Brings the grid to a single blank row at its end, which the loop below relies on when it
        // leaves out the last row.
        grid->KeepOneBlankRow();
        text->Empty();
        for (int r = 0; r + 1 < grid->GetRowCount(); ++r) {
            // Rows 3.5, 0.2 and 7, -0.1 become "3.5;0.2|7;-0.1|"; the trim after the loop takes
            // off the last bar, which would otherwise split into an extra point.
            for (int f = 1; f <= fields; ++f)
                *text += grid->GetCellText(r, f) + (f < fields ? ";" : "|");
        }
        text->TrimRight('|');
    }
    return 1;
}

void CShgxInputDlg::UpdateControlStates()
{
    CollectLines();
    // The controls themselves, so that a value the exchange refused does not hold the states back.
    const bool single = m_rbModes[0]->isChecked();
    // Disabling the CAD button does not uncheck it, so GenerateSide still has to turn down CAD
    // together with a range.
    for (QWidget* control : std::initializer_list<QWidget*>{m_edStation, m_edCenterElevation, &m_listLeft,
                                                             &m_listRight, m_rbMethods[MethodFromCad]})
        control->setEnabled(single);
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_cbStartStation, m_cbEndStation, m_cbReference, m_edElevationConstant})
        control->setEnabled(!single);
    const bool given = m_cbCrossfallMode->currentIndex() == 3;
    m_edCrossfallLeft->setEnabled(given);
    m_edCrossfallRight->setEnabled(given);
    // A CAD import brings one polyline for one side, so both sides cannot be made in one go;
    // OnGenerateAll refuses the same case.
    m_btnGenerateAll->setEnabled(!m_rbMethods[MethodFromCad]->isChecked());
}

void CShgxInputDlg::OnOkClicked()
{
    // If a value is refused the dialog stays open. Otherwise the two strings hold the grids'
    // points before the dialog closes.
    if (CollectLines())
        CDialog::OnOK();
}

void CShgxInputDlg::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(HELP_PAGE, CString(), this);
}

// Returns a message for the user, empty on success. side is nonzero for left and zero for right,
// as throughout. The centre is passed on by dereferencing the pointer, so a change made to it
// reaches the caller's variable. g_pHdm must exist, which GenerateSide has checked.
CString CShgxInputDlg::GenerateSideLine(int section, int side, double* centreElevation, CArray<CDataUnit>* points,
                                        CString enteredLine)
{
    if (m_nMethod == MethodFromCad) {
        ImportSideFromCad(side, points);
        return CString();
    }
    CSideLineChoice choice;
    choice.method = m_nMethod;
    choice.crossfallMode = m_nCrossfallMode;
    choice.crossfallPercent = side ? m_dCrossfallLeft : m_dCrossfallRight;
    choice.edgeElevation = side ? m_dEdgeElevationLeft : m_dEdgeElevationRight;
    std::tie(choice.offsetType, choice.heightType) = CurrentTypes();
    return GenerateConstructionSide(*g_pHdm, section, side, choice, *centreElevation, *points, enteredLine);
}

// Returns 0 and leaves points alone when no polyline can be taken. The centre is the one typed for
// the single stake.
int CShgxInputDlg::ImportSideFromCad(int side, CArray<CDataUnit>* points)
{
    CArray<CCadPt> vertices;
    if (!TakeCadPolyline(vertices))
        return 0;
    ConstructionSideFromPolyline(vertices, side, m_dCenterElevation, *points);
    return 1;
}

int CShgxInputDlg::FormatSideLine(const CZh* stake, double centreElevation, const CArray<CDataUnit>* points,
                                  CString* line, int side)
{
    CLineTextDecimals decimals;
    if (g_pPmZdView)
        decimals = {g_pPmZdView->m_nDistanceDecimals, g_pPmZdView->m_nCoordDecimals,
                    g_pPmZdView->m_nElevationDecimals};
    const auto [offsetType, heightType] = CurrentTypes();
    return FormatConstructionSide(*stake, centreElevation, *points, *line, side, offsetType, heightType, decimals);
}

void CShgxInputDlg::OnGenerateAll()
{
    // Collected before the method is tested, since m_nMethod otherwise still holds the value of
    // the last exchange.
    if (!CollectLines())
        return;
    if (m_nMethod == MethodFromCad) {
        AfxMessageBox("只能左右侧施工线分开单独导入");
        return;
    }
    OnGenerateLeft();
    OnGenerateRight();
}

// Checks what the chosen way needs and hands over: CAD is finished here, a single stake goes to
// GenerateAtStation, a range to one of the two table runs. The pointers checked here are used in
// those methods without a further test.
void CShgxInputDlg::GenerateSide(int side)
{
    if (!CollectLines() || !g_pHdm || !g_pPmZdView)
        return;
    // Stands before the capping step because an imported polyline needs no section, just the stake
    // and the typed centre elevation.
    if (m_nMethod == MethodFromCad) {
        if (m_nMode == ModeStationRange) {
            AfxMessageBox("您选择的是连续桩号施工线输入，不可使用从CAD导入功能。");
            return;
        }
        CArray<CDataUnit> points;
        if (!ImportSideFromCad(side, &points))
            return;
        CZh stake;
        stake.station = StationOfText(m_strStation);
        // The stake so far has just its station. It is evaluated on the alignment before
        // FormatSideLine uses it, as a line with offset type 2 is written in X and Y.
        g_pPmZdView->EvaluatePlan(&stake, 1);
        CString& text = side ? m_strLeft : m_strRight;
        FormatSideLine(&stake, m_dCenterElevation, &points, &text, side);
        FillGridFromLine(text, side ? &m_listLeft : &m_listRight);
        return;
    }
    // Capping is run on demand, when the sections are not capped yet; the generators below read
    // its results.
    if (!g_pHdm->m_bCapped && !g_pHdm->CapSections(-1, FALSE)) {
        AfxMessageBox(kShgxCappingFailed);
        return;
    }
    if (m_nMode == ModeSingleStation) {
        GenerateAtStation(side);
        return;
    }
    if (m_strStartStation.IsEmpty()) {
        AfxMessageBox("您选择的是连续桩号施工线输入，请先输入起点桩号");
        return;
    }
    if (m_strEndStation.IsEmpty()) {
        AfxMessageBox("您选择的是连续桩号施工线输入，请输入终点桩号");
        return;
    }
    if (!g_pDataView)
        return;
    // Extending to the design line needs a line already entered, so this method goes through the
    // rows of the table, and the two range stakes do not limit it. The other methods start from
    // the sections in the range.
    if (m_nMethod == 2)
        GenerateOverEnteredRows(side);
    else
        GenerateOverRange(side);
}

void CShgxInputDlg::GenerateAtStation(int side)
{
    if (m_strStation.IsEmpty()) {
        AfxMessageBox("您选择的是单桩号施工线输入，请先输入当前桩号");
        return;
    }
    const int i = CSectionFinder(*g_pHdm).Find(StationOfText(m_strStation));
    if (i < 0) {
        AfxMessageBox("你所输入的桩号在已戴帽成功的横断面中没有找到，\r\n请检查该桩号是否位于指定的计算区间内，\r\n以及是否输入有该断面的横断面地面线。");
        return;
    }
    // The entered text goes in by value and is overwritten only after success, so a message leaves
    // both the string and its grid as they were.
    CString& text = side ? m_strLeft : m_strRight;
    CArray<CDataUnit> points;
    const CString message = GenerateSideLine(i, side, &m_dCenterElevation, &points, text);
    if (!message.IsEmpty()) {
        AfxMessageBox(message);
        return;
    }
    FormatSideLine(&g_pHdm->m_arDDmSj[i].m_Zh, m_dCenterElevation, &points, &text, side);
    FillGridFromLine(text, side ? &m_listLeft : &m_listRight);
    // The centre went in by pointer, so the box is refreshed to show the value the line was
    // formatted with.
    m_edCenterElevation->setText(ToQString(FormatDouble(m_dCenterElevation, -8)));
}

void CShgxInputDlg::GenerateOverEnteredRows(int side)
{
    CListEx& table = g_pDataView->m_List;
    const int column = side ? kShgxLeftColumn : kShgxRightColumn;
    // Nothing is generated from an elevation a file kept that does not read whole.
    for (int r = 0; r + 1 < table.GetRowCount(); ++r) {
        // A pass of its own before anything is written, so a bad elevation in a late row cannot
        // leave the earlier rows already changed. Rows are named counting from 1.
        double centre = 0.0;
        if (const CString fault = ReadTextNumber(table.GetCellText(r, kShgxElevationColumn), centre); !fault.IsEmpty()) {
            AfxMessageBox(RowFaultHead(CString(), r + 1, CString(), CString()) + fault);
            return;
        }
    }
    CSectionFinder sections(*g_pHdm);
    for (int r = 0; r + 1 < table.GetRowCount(); ++r) {
        LoadRowAhead(table, r + 2);
        const CString& stake = table.GetCellText(r, kShgxStationColumn);
        const CString& elevation = table.GetCellText(r, kShgxElevationColumn);
        // A row takes part only with a stake, a centre elevation and an entered line on this side;
        // the others stay untouched.
        if (stake.IsEmpty() || elevation.IsEmpty() || table.GetCellText(r, column).IsEmpty())
            continue;
        const int i = sections.Find(StationOfText(stake));
        if (i < 0)
            continue;
        LoadSectionsAhead(*g_pHdm, i, side);
        double centre = TakenNumber(elevation);
        CArray<CDataUnit> points;
        // If this row's line cannot be made, the typed text stays and the run goes on without a
        // message.
        if (!GenerateSideLine(i, side, &centre, &points, table.GetCellText(r, column)).IsEmpty())
            continue;
        CString text;
        FormatSideLine(&g_pHdm->m_arDDmSj[i].m_Zh, centre, &points, &text, side);
        table.SetCellText(r, column, text);
    }
    StoreGeneratedTable();
}

void CShgxInputDlg::GenerateOverRange(int side)
{
    // The stakes must name stations: a range from nowhere would run from the first section or
    // write nothing, with no word why.
    const double start = StationOfText(m_strStartStation);
    // Catches the -1e10 that StationOfText gives for no station; a fixed bound far below real
    // chainages avoids comparing doubles for equality.
    if (start < -1e9) {
        AfxMessageBox("起点桩号不存在，请检查桩号及断链数据");
        return;
    }
    const double end = StationOfText(m_strEndStation);
    if (end < -1e9) {
        AfxMessageBox("终点桩号不存在，请检查桩号及断链数据");
        return;
    }
    CHdm& model = *g_pHdm;
    const double tolerance = g_pPmZdView->m_dStationTolerance;
    const int elevationDecimals = g_pPmZdView->m_nElevationDecimals;
    const int column = side ? kShgxLeftColumn : kShgxRightColumn;
    CListEx& table = g_pDataView->m_List;
    CStakeRowCursor cursor(table, tolerance);
    std::unique_ptr<CEarlierLineRows> earlier;
    if (m_nReference == 2) {
        // The earlier lines' elevations are read whole: one a file kept that does not is named.
        for (int line = 0; line < std::min(model.m_nShgXShown, model.m_arShgX.GetSize()); ++line) {
            const CArray<CHdm::CStrDmx>& rows = model.m_arShgX[line].m_arDmx;
            for (int r = 0; r < rows.GetSize(); ++r) {
                // Within this loop column is the description of the elevation input, hiding the
                // table column of the same name above.
                const CInputColumn& column = cross_section_columns::kConstructionLines[1].column;
                if (const CString fault = KeptTextFault(column, rows[r].m_strCenterElev); !fault.IsEmpty()) {
                    AfxMessageBox(RowFaultHead("第" + FormatInt(line + 1) + "条施工线数据", r + 1, CString(), CString()) +
                                  fault);
                    return;
                }
            }
        }
        earlier = std::make_unique<CEarlierLineRows>(model, model.m_nShgXShown);
    }
    // The test for i >= 0 makes a computation range that starts at -1 run zero times.
    for (int i = model.m_nCalcFirst; i <= model.m_nCalcLast && i >= 0; ++i) {
        const CHdm::CDDmSj& section = model.m_arDDmSj[i];
        const double s = section.m_Zh.station;
        // Sections are in chainage order, so the first one past the end closes the run. The
        // tolerance counts at both ends: with 0.01, a start of 100 still takes a section at
        // 99.995.
        if (s > end + tolerance)
            break;
        LoadSectionsAhead(model, i, side);
        cursor.LoadRowsAhead();
        if (s < start - tolerance || section.m_nCapKind < 0)
            continue;
        double centre = 0.0;
        if (m_nReference == 0) {
            centre = section.m_dDesignElev;
        } else if (m_nReference == 1) {
            centre = section.m_dGroundElev;
        } else {
            // Without an earlier line at the stake, as with an empty elevation there, the section
            // has no centre to start from.
            const CString* text = earlier->Find(s, tolerance / 10.0);
            if (!text || text->IsEmpty())
                continue;
            centre = TakenNumber(*text);
        }
        // A negative constant lies below the reference: 52.30 with -0.80 starts the line at 51.50.
        centre += m_dElevationConstant;
        // Generated before its row is placed: a section that yields nothing leaves the table as
        // it was, with no empty row of its own.
        CArray<CDataUnit> points;
        if (!GenerateSideLine(i, side, &centre, &points, CString()).IsEmpty())
            continue;
        CString text;
        FormatSideLine(&section.m_Zh, centre, &points, &text, side);
        const int r = cursor.Place(s);
        // Written straight after Place, which reads this cell when the next section comes. In a
        // row that was already there the centre is replaced as well, while the other side's text
        // is kept.
        table.SetCellText(r, kShgxStationColumn, StationCellText(s));
        table.SetCellText(r, kShgxElevationColumn, FormatDouble(centre, elevationDecimals));
        table.SetCellText(r, column, text);
    }
    StoreGeneratedTable();
}

// Ends both table runs. g_pDataView must exist, which GenerateSide has checked.
void CShgxInputDlg::StoreGeneratedTable()
{
    CDataView& view = *g_pDataView;
    // The undo step is taken while the document still holds the old lines. StoreGridToDoc then
    // passes the table on, and computing comes after it so that it works from the new lines.
    view.PushUndoAndUpdateButtons();
    view.m_btnUndo.setEnabled(true);
    view.StoreGridToDoc(TRUE);
    view.OnCompute();
    if (g_pDoc)
        g_pDoc->SetModifiedFlag(TRUE);
}
