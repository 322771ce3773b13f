// The commands of the retaining-wall tables: the end station of a wall stretch from its length,
// as a station difference or measured along the wall itself, and the layered-pour checks of a
// wall stake-out row with the wall's change stations offered as stretch limits.

#include "datainput/data_view.h"

#include "alignment/pmzd_view.h"
#include "alignment/station_records.h"
#include "app/get_one_data_dlg.h"
#include "app/list_input_dlg.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "datainput/section_row_fields.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/kept_columns.h"
#include "platform/user_interaction.h"

#include <cmath>
#include <iterator>
#include <vector>

namespace {

constexpr double kWallStationUnset = -1e9;
constexpr double kShortestWall = 0.1;
// The walk along the wall stops when its length is this close to the length asked for.
constexpr double kWallLengthTolerance = 0.0003;
// A step this short makes no progress: the wall line jumps by more than the length still missing.
constexpr double kShortestWallStep = 1e-6;
constexpr int kWallEndPasses = 3;
// An end found this far beyond the row's end no longer meets the row's end wall there.
constexpr double kBeyondRowEnd = 0.0005;
// The decimals of a station text that stands for a found end exactly.
constexpr int kExactStationDecimals = -9;
// Stretch limits of the layered pours closer than this to the stretch's ends or to each other
// are one station.
constexpr double kLayerStationGap = 0.001;

constexpr int kWallEndColumn = 2;
constexpr int kWallStartWallColumn = 3;
constexpr int kWallStakeoutExtraColumn = 3;
constexpr int kWallStakeoutChecksColumn = 4;

constexpr const char* kWallLengthFailed =
    "挡墙由长度计算桩号失败。请检查路幅宽度以及边沟、边坡等模板在该挡墙段内是否设置了不正确的突变。";

bool IsPlacedStation(double mileage)
{
    return mileage > kWallStationUnset;
}

// Where the wall of one side stands along a stretch, station by station. Each answer that fails
// has shown its message.
class WallLine {
public:
    WallLine(CHdm::CDqSet& record, bool left) : m_record(record), m_left(left) {}

    // The station evaluated completely.
    bool Evaluate(double mileage, CZh& station) const
    {
        station.Reset();
        station.station = mileage;
        if (g_pPmZdView->EvaluateStation(station, false, false) == 1)
            return true;
        AfxMessageBox("桩号:" + g_pPmZdView->FormatStation(mileage, 1) + " 不在线路平面或纵断面范围内", MB_OK);
        return false;
    }

    // The wall's insertion point from the centre line at an evaluated station, positive.
    bool InsertionDistance(CZh& station, double& distance) const
    {
        CArray<CDataUnit> point;
        CArray<CDataUnit> unused;
        CString reason = g_pHdm->PlaceRetainingWall(&station, m_left, &m_record, point, unused, TRUE);
        if (reason.IsEmpty() && point.GetSize() == 0)
            reason = "挡墙布置错误";
        if (!reason.IsEmpty()) {
            AfxMessageBox(reason, MB_OK);
            return false;
        }
        distance = point[0].x;
        return true;
    }

    double PlateWidth(const CZh& station) const { return m_left ? station.leftWidth : station.rightWidth; }

    // One pass: the wall walked from the start in chords until their sum is the length; end is
    // where the pass before ended, and afterwards where this one does.
    bool RefineEnd(double start, double length, double& end) const
    {
        CZh station;
        double distance = 0.0;
        if (!Evaluate(end, station) || !InsertionDistance(station, distance))
            return false;
        // Beyond the end found so far the wall keeps its distance from the outer plate edge.
        const double beyondEdge = distance - PlateWidth(station);

        double step = 1.0;
        double walked = 0.0;
        int accepted = 0;
        double mileage = start;
        double previous = start;
        double previousX = 0.0;
        double previousY = 0.0;
        for (;;) {
            if (accepted > 0)
                mileage = previous + step;
            if (!Evaluate(mileage, station))
                return false;
            double offset = 0.0;
            if (mileage <= end) {
                if (!InsertionDistance(station, offset))
                    return false;
            } else {
                offset = PlateWidth(station) + beyondEdge;
            }
            if (m_left)
                offset = -offset;
            double x = 0.0;
            double y = 0.0;
            PolarPoint(station.x, station.y, station.azimuth + kHalfPi, offset, &x, &y);
            if (accepted > 0) {
                const double total = walked + PointDistance(previousX, previousY, x, y);
                if (std::fabs(total - length) < kWallLengthTolerance) {
                    end = mileage + (length - total);
                    return true;
                }
                if (total > length) {
                    step /= 2;
                    if (step < kShortestWallStep)
                        break;
                    continue;
                }
                walked = total;
            }
            previousX = x;
            previousY = y;
            previous = mileage;
            if (++accepted > length + 50)
                break;
        }
        AfxMessageBox(kWallLengthFailed, MB_OK);
        return false;
    }

private:
    CHdm::CDqSet& m_record;
    bool m_left;
};

CListEx::CColAttrib LayerColumn(const char* heading, int type, int width, const char* hint,
                                const CStringArray& choices = CStringArray())
{
    CListEx::CColAttrib column;
    column.m_strTitle = heading;
    column.m_nType = type;
    column.m_nWidth = width;
    column.m_strTip = hint;
    column.m_arrChoices.Copy(choices);
    return column;
}

// Inserts a station into the ascending list unless one within the gap is there.
void InsertLayerStation(std::vector<double>& stations, double mileage)
{
    auto at = stations.begin();
    while (at != stations.end() && *at < mileage)
        ++at;
    if ((at != stations.end() && *at - mileage < kLayerStationGap) ||
        (at != stations.begin() && mileage - *std::prev(at) < kLayerStationGap))
        return;
    stations.insert(at, mileage);
}

// The stations a layer's stretch may start or end at: the stretch's ends, the change stations of
// the side's wall rows and the extra stakes, inside the stretch. Empty without a sound stretch.
std::vector<double> LayerStations(const CString& startText, const CString& endText, const CString& extraStakes,
                                  bool left)
{
    const double start = g_pPmZdView->ParseStation(startText);
    const double end = g_pPmZdView->ParseStation(endText);
    if (!IsPlacedStation(start) || !IsPlacedStation(end) || end <= start)
        return {};
    std::vector<double> stations = {start, end};
    const auto offer = [&](double mileage) {
        if (IsPlacedStation(mileage) && start + kLayerStationGap < mileage && mileage < end - kLayerStationGap)
            InsertLayerStation(stations, mileage);
    };
    for (const CHdm::CDqSet& wall : g_pHdm->m_arDqSet[left ? 0 : 1]) {
        offer(wall.m_dStartStation);
        offer(wall.m_dEndStation);
    }
    CStringArray items;
    SplitString(extraStakes, items, '|');
    for (const CString& item : items) {
        const CString stake = item.Left(item.Find(';') < 0 ? item.GetLength() : item.Find(';'));
        if (!stake.IsEmpty())
            offer(g_pPmZdView->ParseStation(stake));
    }
    return stations;
}

} // namespace

void CDataView::OnWallEndFromLength()
{
    if (!g_pHdm || !g_pPmZdView)
        return;
    const int row = m_List.GetCurRow();
    if (row < 0 || row >= m_List.GetRowCount() - 1) {
        AfxMessageBox("请选择要计算挡墙桩号一行数据。", MB_OK);
        return;
    }
    CHdm::CDqSet record;
    for (int k = 0; k < static_cast<int>(std::size(cross_section_columns::kWallStretches)); ++k)
        record.*cross_section_columns::kWallStretches[k].text = m_List.GetCellText(row, k + 1);
    if (record.m_strStartStation.IsEmpty()) {
        AfxMessageBox("请先输入挡墙起点桩号。", MB_OK);
        return;
    }
    const double start = g_pPmZdView->ParseStation(record.m_strStartStation);
    if (!IsPlacedStation(start)) {
        AfxMessageBox("挡墙起点桩号不存在，请检查该桩号及断链数据。", MB_OK);
        return;
    }
    record.m_dStartStation = start;
    if (m_List.GetCellText(row, kWallStartWallColumn).IsEmpty()) {
        AfxMessageBox("请先选择起点处挡墙。", MB_OK);
        return;
    }
    const bool alongWall = g_pHdm->m_nWallLengthMode != 0;
    CGetOneDataDlg dialog;
    dialog.SetCaption("请输入挡墙长度");
    dialog.SetPrompt(CString("请输入挡墙长度，以便计算该段挡墙终点桩号。当前挡墙长度计算方式为：") +
                     (alongWall ? "按实际" : "按桩号") + "。\n可先在项目设置中选择挡墙长度计算方式。");
    for (const char* choice : {"3", "5", "6", "10", "12", "15"})
        dialog.AddChoice(choice);
    if (dialog.DoModal() != IDOK)
        return;
    double length = 0.0;
    if (!ReadTextNumber(dialog.m_strValue, length).IsEmpty() || !(length >= kShortestWall)) {
        AfxMessageBox("请输入一个合理的挡墙长度", MB_OK);
        return;
    }
    double end = start + length;
    record.m_strEndStation = g_pPmZdView->FormatStation(end, 0);
    if (!alongWall) {
        m_List.SetCellText(row, kWallEndColumn, record.m_strEndStation);
        StoreUndoAndCompute();
        return;
    }
    const bool left = m_strDataType.Find('L') >= 0;
    const CString reason = g_pHdm->CheckWallTransition(&record, left);
    if (!reason.IsEmpty()) {
        AfxMessageBox(reason, MB_OK);
        return;
    }
    // The cell keeps its text until every pass has found its end.
    const WallLine wall(record, left);
    double rowEnd = end;
    for (int pass = 0; pass < kWallEndPasses; ++pass) {
        // Inside a curve the wall is shorter than its stretch, so the end found lies beyond the
        // row: the row is taken up to it, or the next pass would find no wall there.
        if (end > rowEnd + kBeyondRowEnd) {
            rowEnd = end;
            record.m_strEndStation = g_pPmZdView->FormatStation(end, 0, kExactStationDecimals);
            const CString stretched = g_pHdm->CheckWallTransition(&record, left);
            if (!stretched.IsEmpty()) {
                AfxMessageBox(stretched, MB_OK);
                return;
            }
        }
        if (!wall.RefineEnd(start, length, end))
            return;
    }
    m_List.SetCellText(row, kWallEndColumn, g_pPmZdView->FormatStation(end, 0, -g_pPmZdView->m_nStationDecimals));
    StoreUndoAndCompute();
}

void CDataView::OnWallLayerChecks()
{
    const int row = m_List.GetCurRow();
    const int rows = m_List.GetRowCount();
    if (row < 0 || row >= rows) {
        AfxMessageBox("请选择要设置挡墙放样检测的一行数据。", MB_OK);
        return;
    }
    CStringArray numbers;
    for (int k = 1; k <= 10; ++k)
        numbers.Add(FormatInt(k));
    CStringArray levels;
    for (const char* level : {"0", "0.5", "1", "1.1", "1.2"})
        levels.Add(level);
    CStringArray starts;
    CStringArray ends;
    const CString& startText = m_List.GetCellText(row, 1);
    const CString& endText = m_List.GetCellText(row, 2);
    if (g_pHdm && g_pPmZdView && !startText.IsEmpty() && !endText.IsEmpty()) {
        const std::vector<double> stations =
            LayerStations(startText, endText, m_List.GetCellText(row, kWallStakeoutExtraColumn),
                          m_strDataType.Find('L') >= 0);
        for (size_t k = 0; k < stations.size(); ++k) {
            const CString text = g_pPmZdView->FormatStation(stations[k], 0);
            if (k + 1 < stations.size())
                starts.Add(text);
            if (k > 0)
                ends.Add(text);
        }
    }
    CArray<CListEx::CColAttrib> columns;
    columns.Add(LayerColumn("层名", 9, 60, "", numbers));
    columns.Add(LayerColumn("特征点", 9, 60,
                            "输入特征点未输入高差时仅放样该点，同时输入特征点与高差(可以是0)则放样该点加上高差后的分层线。",
                            numbers));
    columns.Add(LayerColumn("高差或高程", 9, 60, "输入有参照特征点时此处为相对特征点的高差，未输入特征点时，此处为高程。",
                            levels));
    columns.Add(LayerColumn("分段起点", 9, 80, "该分层线适用的分段挡墙桩号区间起点，不输默认为全段起点。", starts));
    columns.Add(LayerColumn("分段终点", 9, 80, "该分层线适用的分段挡墙桩号区间终点，不输默认为全段终点。", ends));
    columns.Add(LayerColumn("是否检测", 20, 60, "如选择否，则不在计算表中出现该层数据。"));
    CListInputDlg dialog;
    dialog.m_strTitle = "挡墙放样检测数据";
    dialog.m_pSubCols = &columns;
    dialog.m_strText = m_List.GetCellText(row, kWallStakeoutChecksColumn);
    dialog.m_nHelpPage = 208;
    dialog.m_strHelpBookmark = "DQXT";
    dialog.m_bKeepUsable = 1;
    if (dialog.DoModal() != IDOK)
        return;
    if (m_strDataType.Find("HDM_DQFY_") == 0 && row < m_List.GetRowCount()) {
        m_List.SetCellText(row, kWallStakeoutChecksColumn, dialog.m_strText);
        StoreGridToDoc(TRUE);
        PushUndoAndUpdateButtons();
    }
    OnCompute();
}
