// The stake-out data of a stretch of the line from one instrument station: each listed station's
// centre stake and, on request, its side stakes, with the azimuth and distance from the station
// and the angle to turn from the backsight; the station, the backsight and a ray to every centre
// stake are drawn into the plan.

#include "alignment/input_columns.h"
#include "alignment/pmzd_view.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/kept_columns.h"
#include "model/model_host.h"
#include "results/result_columns.h"
#include "results/stakes.h"

#include <cmath>

namespace {

const char* const kStakeOutLayer = "极坐标放样";

const CResultColumn kPolarStakeOutColumns[] = {
    {"桩号", "", 1, 4},     {"桩位", "", 1, 4},     {"坐标", "X(m)", 2, 4},    {"", "Y(m)", 1, 4},
    {"放样数据", "方位角", 3, 4}, {"", "角度", 1, 4}, {"", "距离(m)", 1, 4}, {"备注", "", 1, 4},
};

const char* const kStationNotFound =
    "测站点未能在控制点数据中找到，如为新的控制点，可以直接输入其坐标，X与Y间以分号分隔，"
    "如“1000.123;2000.234”";
const char* const kBacksightNotFound =
    "后视点未能在控制点数据中找到，如为新的控制点，可以直接输入其坐标，X与Y间以分号分隔，"
    "如“1000.123;2000.234”，如不需计算放样角度可不输。";

// The whole text, blanks aside, as one number.
bool ReadNumber(CString text, double& value)
{
    text.Trim();
    return !text.IsEmpty() && ReadTextNumber(text, value).IsEmpty();
}

bool IsTypedPoint(const CString& text) { return text.Find(';') > 0; }

// A point typed as "X;Y", or a control point by its name. A text that is neither, "P1;1000;2000"
// or "1000;" among them, is not taken for any point.
bool ReadStakeOutPoint(const CPmZdView& view, const CString& text, double& x, double& y)
{
    if (IsTypedPoint(text)) {
        const int semicolon = text.Find(';');
        return ReadNumber(text.Left(semicolon), x) && ReadNumber(text.Mid(semicolon + 1), y);
    }
    for (const CPmZdView::CKzd& point : view.m_arrKzd) {
        if (point.m_strName == text) {
            x = point.m_dX;
            y = point.m_dY;
            return true;
        }
    }
    return false;
}

// "测站点X=1000.123    Y=2000.234" as typed, or "测站点：K1    X=…    Y=…" of a control point.
CString PointNote(const char* label, const CString& text, double x, double y, int decimals)
{
    if (IsTypedPoint(text)) {
        CString digits = text;
        digits.Replace(";", "    Y=");
        return CString(label) + "X=" + digits;
    }
    return CString(label) + "：" + text + "    X=" + FormatDouble(x, decimals) + "    Y=" +
           FormatDouble(y, decimals);
}

// A station of the title without the zeros its decimals add.
CString TitleStation(CPmZdView& view, double station)
{
    CString text = view.FormatStation(station, 1, -100);
    StripTrailingZeros(text);
    return text;
}

BOOL RefuseJob(CPmZdView& view, const CString& message)
{
    view.ActivateTable("", message);
    return FALSE;
}

} // namespace

BOOL CPmZdView::ShowStakeOutTable(int row)
{
    model_host::StartPlanDrawing();
    model_host::ShowViews("PMZD_DATATABLE");
    if (!m_bWholeLineDone && !ComputeWholeLine())
        return FALSE;
    if (m_arrPmElement.GetSize() == 0)
        return RefuseJob(*this, "请先输入平面数据！");
    if (!m_bControlPointsDone && !CheckControlPoints())
        return RefuseJob(*this, "控制点数据有误！");
    if (row < 0 || row >= m_arrJzbFy.GetSize())
        return RefuseJob(*this, "请选择或输入需要计算的一行数据");
    DrawCenterLine(-1, FALSE);

    const CJzbFy& job = m_arrJzbFy[row];
    // No stretch is staked out from the digits before a bad character of its stations.
    if (const CString faults = UntakenTextFaults<CJzbFy>(job, whole_line_columns::kPolarStakeouts); !faults.IsEmpty())
        return RefuseJob(*this, RowFaultHead("极坐标放样数据", row + 1, "测站点", job.m_strStationPoint) + "\n" + faults);
    double sx = 0.0;
    double sy = 0.0;
    if (job.m_strStationPoint.IsEmpty())
        return RefuseJob(*this, "测站点坐标必须输入");
    if (!ReadStakeOutPoint(*this, job.m_strStationPoint, sx, sy))
        return RefuseJob(*this, kStationNotFound);
    if (job.m_strStartStation.IsEmpty() || job.m_strEndStation.IsEmpty())
        return RefuseJob(*this, "该行数据需放样的起、终点桩号必须输入！");
    const bool backsight = !job.m_strBacksightPoint.IsEmpty();
    double bx = 0.0;
    double by = 0.0;
    if (backsight) {
        if (job.m_strBacksightPoint == job.m_strStationPoint)
            return RefuseJob(*this, "该行数据测站点与后视点不能相同！");
        if (!ReadStakeOutPoint(*this, job.m_strBacksightPoint, bx, by))
            return RefuseJob(*this, kBacksightNotFound);
    }

    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (drawing) {
        drawing->SetLayer(kStakeOutLayer, -1, 1, -1, TRUE);
        drawing->AddStationMark(kStakeOutLayer, sx, sy, "测站", "", 0, kHalfPi, 1, 0.0);
    }
    double orientation = 0.0;
    double backsightDistance = 0.0;
    if (backsight) {
        if (drawing) {
            drawing->AddStationMark(kStakeOutLayer, bx, by, "后视", "", 0, kHalfPi, 1, 0.0);
            drawing->AddLine(kStakeOutLayer, sx, sy, bx, by);
        }
        InverseAzimuth(sx, sy, bx, by, &orientation, &backsightDistance);
    }

    const double start = ParseStation(job.m_strStartStation);
    const double end = ParseStation(job.m_strEndStation);
    if (start < -1e9)
        return RefuseJob(*this, "所输入的起点桩号不存在！");
    if (end < -1e9)
        return RefuseJob(*this, "所输入的终点桩号不存在！");
    if (start > m_arrPmElement[m_arrPmElement.GetSize() - 1].m_dStartMileage)
        return RefuseJob(*this, "所输起点桩号太大！");
    if (start > end)
        return RefuseJob(*this, "终点桩号不应小于起点桩号！");

    // The stations enclosing the stretch: the last at or before its start, the first at or
    // after its end.
    const int n = m_arrZh.GetSize();
    const double tolerance = m_dStationTolerance;
    int first = 0;
    int last = n - 1;
    for (int i = 0; i < n; ++i) {
        if (start >= m_arrZh[i].station - tolerance) {
            first = i;
        } else if (m_arrZh[i].station + tolerance >= end) {
            last = i;
            break;
        }
    }
    if (last < first)
        return FALSE;

    const bool sideStakes = job.m_bShowSideStakes != 0;
    const std::vector<CSideStake> stakes =
        sideStakes ? ShownSideStakes(m_BzhHdm) : std::vector<CSideStake>();
    const int stakeRows = static_cast<int>(stakes.size()) + 1;
    const CString title =
        TitleStation(*this, start) + "－" + TitleStation(*this, end) + "放样数据计算表";
    if (!CreateTable((last - first + 1) * stakeRows, 8, title, TRUE))
        return FALSE;
    const CString stationNote =
        PointNote("测站点", job.m_strStationPoint, sx, sy, m_nCoordDecimals);
    if (backsight)
        SetTitleNotes(2, "备注",
                      stationNote + "  方位角：" +
                          FormatAngle(orientation, AngleStyleBlanks, m_nAngleDecimals, FALSE),
                      PointNote("后视点", job.m_strBacksightPoint, bx, by, m_nCoordDecimals) +
                          "  距离：" + FormatDouble(backsightDistance, m_nDistanceDecimals));
    else
        SetTitleNotes(1, "备注", stationNote, "");
    SetResultColumns(*this, kPolarStakeOutColumns);
    SetPointColumns(1, 2, 3, 4, 0, 0, 0, 0, 0);
    EnableTotalStation(TRUE);

    // Azimuth, angle from the backsight and distance from the station to a stake.
    const auto writeStakeOut = [&](int r, double x, double y) {
        SetCellDouble(r, 3, x, m_nCoordDecimals);
        SetCellDouble(r, 4, y, m_nCoordDecimals);
        double azimuth = 0.0;
        double distance = 0.0;
        InverseAzimuth(sx, sy, x, y, &azimuth, &distance);
        SetCellAngle(r, 5, azimuth, m_nAngleDecimals);
        SetCellDouble(r, 7, distance, m_nDistanceDecimals);
        if (backsight) {
            double angle = 0.0;
            PolarStakeOutValues(sx, sy, orientation, x, y, &distance, &angle);
            SetCellAngle(r, 6, angle, m_nAngleDecimals);
        }
    };
    const int mask = m_nStationTableStations & ~(256 | 512);
    int r = 0;
    for (int i = first; i <= last; ++i) {
        const CZh& zh = m_arrZh[i];
        if ((zh.kind & mask) == 0)
            continue;
        ++r;
        const CString station = FormatStation(zh.station, 1, -100);
        SetCellText(r, 1, station);
        SetCellText(r, 2, "中桩");
        if (zh.doneFlags & CZh::DonePlan) {
            if (drawing) {
                drawing->AddLine(kStakeOutLayer, sx, sy, zh.x, zh.y);
                drawing->AddStationMark(kStakeOutLayer, zh.x, zh.y, "", station, 0, kHalfPi, 1,
                                        0.0);
            }
            writeStakeOut(r, zh.x, zh.y);
            SetCellText(r, 8, zh.text);
        }
        ForEachSideStake(zh, stakes, [&](int, const CSideStake& stake, const CZh::CBk& plate) {
            ++r;
            SetCellText(r, 2, stake.name);
            SetCellText(r, 8, "距中" + FormatDouble(plate.offset, m_nDistanceDecimals));
            writeStakeOut(r, plate.x, plate.y);
        });
    }
    SetRowCount(r);
    return TRUE;
}
