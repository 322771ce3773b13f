// The coordinate sheets: the plan position sheet and the total-station stake-out record of a
// structure's typed points, the remark block every coordinate sheet ends with, and the measured
// point's deviations they share.

#include "inspection/ui/jc_view.h"

#include "alignment/control_point_row.h"
#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "graphics/draw_view.h"
#include "inspection/sheet_checks.h"
#include "platform/c_locale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Opening parenthesis, degree sign, apostrophe, blank, double quote, closing parenthesis.
const char* const kAngleUnitLine = "(°' \")";


} // namespace

// Builds the remark block in two lines: station and backsight, then the counts, pass rate and
// backsight orientation. The same values go into m_pageTexts under bracketed names. For the
// structure sheets StartStructureSheet empties that list, so this must run after it, once the rows
// have been counted.
void CJcView::WriteSheetRemarks(const CPmZdView::CKzd& station, const CPmZdView::CKzd& backsight, int measuredCount,
                                int passCount, int noteAngleStyle)
{
    CString line1 = "测站:";
    if (!station.m_strX.IsEmpty())
        line1 += station.m_strName + "  X=" + station.m_strX + "  Y=" + station.m_strY;
    line1 += "  后视:";
    CString orientation;
    if (!backsight.m_strX.IsEmpty()) {
        line1 += backsight.m_strName + "  X=" + backsight.m_strX + "  Y=" + backsight.m_strY;
        double azimuth = 0.0, distance = 0.0;
        InverseAzimuth(station.m_dX, station.m_dY, backsight.m_dX, backsight.m_dY, &azimuth, &distance);
        const CSheetDecimals decimals;
        const std::pair<const char*, CString> pairs[] = {
            {"[测站点名]", station.m_strName},   {"[测站X]", station.m_strX},   {"[测站Y]", station.m_strY},
            {"[测站H]", station.m_strH},         {"[后视点名]", backsight.m_strName}, {"[后视X]", backsight.m_strX},
            {"[后视Y]", backsight.m_strY},       {"[后视H]", backsight.m_strH},
            {"[后视方位]", FormatAngle(azimuth, decimals.angleUnit, decimals.angle, 0)},
            {"[后视距离]", FormatDouble(distance, decimals.distance)},
        };
        for (const auto& [name, value] : pairs)
            m_pageTexts.Add(name, value);
        // The remark shows the azimuth in the caller's angle style, while the page text [后视方位]
        // above uses the unit from the sheet decimals; both come from the same InverseAzimuth
        // result.
        orientation = "  后视方位=" + FormatAngle(azimuth, noteAngleStyle, decimals.angle, 0) + "  距离=" +
                      FormatDouble(distance, decimals.distance);
    }
    CString line2 = "放样点数:  合格点数:  合格率:";
    const CString rate = measuredCount > 0 ? FormatPassRate(passCount, measuredCount) + "%" : CString();
    if (measuredCount > 0)
        line2 = "放样点数:" + FormatInt(measuredCount) + "  合格点数:" + FormatInt(passCount) + "  合格率:" + rate;
    SetTitleNotes(2, "备注", line1, line2 + orientation);
    if (measuredCount > 0) {
        m_pageTexts.Add("[检测数]", FormatInt(measuredCount));
        m_pageTexts.Add("[合格数]", FormatInt(passCount));
        m_pageTexts.Add("[合格率]", rate);
    }
}

// Does the checks and preparation both structure sheets share and fills run with the input row,
// points, station, backsight and title. At the first failing check it shows a message and returns
// FALSE, and the callers then return 0 before a table is created.
BOOL CJcView::StartStructureSheet(const char* key, const char* title, const char* noData, bool spotCheck, int row,
                                  CStructureSheetRun& run)
{
    m_pageTexts.RemoveAll();
    NoteSheetTemplate(false, CString(key) == "JGWJC_QZHY" ? StructureStakeout : StructurePlan, spotCheck);
    const CString rowsKey = spotCheck ? CString(key) + "_JL" : CString(key);
    // A negative row counts as row 0. The parse below uses the same key and the same clamp, so the
    // points and the input come from one row.
    run.input = GetStructureRow(rowsKey, std::max(row, 0));
    if (!run.input) {
        ShowError("请先选择需计算的一行数据。");
        return FALSE;
    }
    if (run.input->m_tolerance.IsEmpty()) {
        ShowError("请先输入或选择限差。");
        return FALSE;
    }
    // A tolerance text that parses with a fault stops here, which is why the callers can build
    // CStakeoutTolerance again and use its bounds without looking at fault.
    if (const CString fault = CStakeoutTolerance(run.input->m_tolerance).fault; !fault.IsEmpty()) {
        ShowError("限差" + fault);
        return FALSE;
    }
    if (run.input->m_data.IsEmpty()) {
        ShowError(noData);
        return FALSE;
    }
    CString error = ParseStructureData(rowsKey, std::max(row, 0), run.points);
    if (error.IsEmpty())
        error = CheckStationBacksight(run.input->m_stationPoint, run.input->m_backsightPoint, run.station, run.backsight);
    if (!error.IsEmpty()) {
        ShowError(error);
        return FALSE;
    }
    SetHeaderPartAndDate(run.input->m_workElement, run.input->m_date);
    run.title = run.input->m_tableName;
    if (run.title.IsEmpty())
        run.title = spotCheck ? CString(title) + "(监理抽检)" : CString(title);
    StartSheetDrawings(true);
    // The flag doubles as a column offset in the callers, so a nonzero value becomes 1. A 2 would
    // put the point name in column 3 and leave column 2 without a heading.
    if (m_showSerialNumbers)
        m_showSerialNumbers = 1;
    return TRUE;
}

void CJcView::MarkStructurePoint(const CJcPt& point)
{
    if (g_pDrawView)
        g_pDrawView->AddStationMark("检测点", point.x, point.y, point.name, "", 0, std::numbers::pi / 2, 1, 0.0);
}

// Returns 1 with the table filled, 0 when the preparation or the table creation fails. A point
// without both measured coordinates keeps its row, name and design values but counts neither as
// measured nor as passed.
int CJcView::MakeStructurePlanTable(bool spotCheck, int row)
{
    CStructureSheetRun run;
    if (!StartStructureSheet("JGWJC_PM", "平面位置检测表", "检测数据必须输入。", spotCheck, row, run))
        return 0;
    const double tolerance = CStakeoutTolerance(run.input->m_tolerance).plan;
    const int s = m_showSerialNumbers;
    const int points = run.points.GetSize();
    SetPointColumns(s + 1, 0, s + 2, s + 3, 0, 0, 0, 0, 0);
    EnableTotalStation(TRUE);
    if (!CreateTable(points, 9 + s, run.title, 1))
        return 0;
    if (s)
        SetColumn(1, "序号", "", 1, 4);
    SetColumn(s + 1, "点名", "", 1, 4);
    SetColumn(s + 2, "设计坐标(m)", "X", 2, 4);
    SetColumn(s + 3, "", "Y", 1, 4);
    SetColumn(s + 4, "实测坐标(m)", "X", 2, 4);
    SetColumn(s + 5, "", "Y", 1, 4);
    SetColumn(s + 6, "偏差(mm)", "△X", 3, 4);
    SetColumn(s + 7, "", "△Y", 1, 4);
    SetColumn(s + 8, "", "偏位", 1, 4);
    SetColumn(s + 9, "备注", "", 1, 4);
    // At least three decimals of a metre are kept so that d - 3, the decimals of a deviation in
    // millimetres, cannot go negative: a setting of 4 gives tenths of a millimetre, a setting of 2
    // is raised to 3 and gives whole millimetres.
    const int d = std::max(CSheetDecimals().coordinate, 3);
    int measured = 0, passed = 0;
    for (int i = 0; i < points; ++i) {
        const CJcPt& point = run.points[i];
        const int r = i + 1;
        if (s)
            SetCellText(r, 1, FormatInt(r));
        SetCellText(r, s + 1, point.name);
        // For structure points these two text fields carry the design X and Y as shown; the
        // deviations use the numbers point.x and point.y.
        SetCellText(r, s + 2, point.m_backsightText);
        SetCellText(r, s + 3, point.m_intermediateText);
        MarkStructurePoint(point);
        if (std::isnan(point.m_measX) || std::isnan(point.m_measY))
            continue;
        ++measured;
        const CPlanDeviation deviation(point.x, point.y, point.m_measX, point.m_measY);
        // Only the offset decides, within 0 to the plan tolerance; △X and △Y are shown without
        // being judged.
        const bool passes = PassesTolerance(deviation.offset, 0.0, tolerance);
        passed += passes;
        SetCellDouble(r, s + 4, point.m_measX, d);
        SetCellDouble(r, s + 5, point.m_measY, d);
        WriteDeviations(r, s + 6, deviation, d - 3);
        SetCellText(r, s + 8, FormatDeviation(deviation.offset, d - 3, false, 0.0, tolerance));
    }
    SetRowCount(points);
    WriteSheetRemarks(run.station, run.backsight, measured, passed, AngleStyleBlanks);
    return 1;
}

// ΔX and ΔY with their signs; neither has a bound of its own.
void CJcView::WriteDeviations(int row, int col, const CPlanDeviation& deviation, int decimals)
{
    SetCellText(row, col, FormatDeviation(deviation.dx, decimals, true, -kNoUpperBound, kNoUpperBound));
    SetCellText(row, col + 1, FormatDeviation(deviation.dy, decimals, true, -kNoUpperBound, kNoUpperBound));
}

// Shares its preparation and closing steps with the plan sheet, but the elevation, the azimuth and
// distance, and the displacement columns are optional, so the column positions come from
// SetStakeoutColumns instead of fixed offsets.
int CJcView::MakeStructureStakeoutTable(bool spotCheck, int row)
{
    CStructureSheetRun run;
    if (!StartStructureSheet("JGWJC_QZHY", "全站仪放样记录表", "放样数据必须输入。", spotCheck, row, run))
        return 0;
    const CStakeoutTolerance tolerance(run.input->m_tolerance);
    const int s = m_showSerialNumbers;
    const int h = m_showStakeoutElevation ? 1 : 0, a = m_showAngleDistance ? 1 : 0, p = m_showDisplacement ? 1 : 0;
    const int points = run.points.GetSize();
    SetPointColumns(s + 1, 0, s + 2, s + 3, h ? s + 4 : 0, 0, 0, 0, 0);
    EnableTotalStation(TRUE);
    // The name, two design, two measured and two deviation columns make 7. Elevation adds one to
    // each of the three groups, azimuth and distance add 5, displacement 1: everything on with
    // serial numbers gives 7 + 1 + 3 + 5 + 1 = 17. SetStakeoutColumns must lay out the same
    // number.
    if (!CreateTable(points, 7 + s + 3 * h + 5 * a + p, run.title, 1))
        return 0;
    if (s)
        SetColumn(1, "序号", "", 1, 4);
    SetColumn(s + 1, "点名", "", 1, 4);
    const CStakeoutColumns columns = SetStakeoutColumns(s + 2, h, a, p);
    const CSheetDecimals decimals;
    const int d = std::max(decimals.coordinate, 3);
    const bool fromStation = a && !run.station.m_strX.IsEmpty();
    int measured = 0, passed = 0;
    for (int i = 0; i < points; ++i) {
        const CJcPt& point = run.points[i];
        const int r = i + 1;
        if (s)
            SetCellText(r, 1, FormatInt(r));
        SetCellText(r, s + 1, point.name);
        SetCellText(r, columns.design, point.m_backsightText);
        SetCellText(r, columns.design + 1, point.m_intermediateText);
        if (h)
            SetCellText(r, columns.design + 2, point.m_foresightText);
        MarkStructurePoint(point);
        double designDistance = 0.0;
        if (fromStation)
            designDistance = WriteAzimuthDistance(r, columns.angles, run.station, point.x, point.y, decimals.angle,
                                                  decimals.distance);
        if (std::isnan(point.m_measX) || std::isnan(point.m_measY))
            continue;
        ++measured;
        // An elevation that is NaN or at least 1e9 in size counts as not measured; the point is
        // then judged on its plan position alone.
        const bool measuredH = h && !std::isnan(point.m_measZ) && std::fabs(point.m_measZ) < 1e9;
        SetCellDouble(r, columns.measured, point.m_measX, d);
        SetCellDouble(r, columns.measured + 1, point.m_measY, d);
        if (measuredH)
            SetCellDouble(r, columns.measured + 2, point.m_measZ, d);
        const CPlanDeviation deviation(point.x, point.y, point.m_measX, point.m_measY);
        bool passes = PassesTolerance(deviation.offset, 0.0, tolerance.plan);
        WriteDeviations(r, columns.deviations, deviation, d - 3);
        if (p)
            SetCellText(r, columns.deviations + 2, FormatDeviation(deviation.offset, d - 3, true, 0.0, tolerance.plan));
        // A measured elevation can only take a pass away. Design 100.000 and measured 100.012 give
        // a dh of 12 mm, which fails a range of -10 to 10 even when the plan offset passes.
        if (measuredH) {
            // Without a design elevation the point cannot pass; its ΔH cell stays empty.
            const double dh = (point.m_measZ - point.z) * 1000.0;
            passes = passes && !std::isnan(dh) && PassesTolerance(dh, tolerance.low, tolerance.high);
            if (!std::isnan(dh))
                SetCellText(r, columns.deviations + 2 + p, FormatDeviation(dh, d - 3, true, tolerance.low, tolerance.high));
        }
        passed += passes;
        if (fromStation) {
            const double measuredDistance = WriteAzimuthDistance(r, columns.angles + 1, run.station, point.m_measX,
                                                                 point.m_measY, decimals.angle, decimals.distance);
            // Both distances come back rounded, so the deviation is the difference of the rounded
            // values: at three decimals 50.0004 and 50.0016 become 50.000 and 50.002, giving 2 mm
            // rather than 1.2.
            SetCellText(r, columns.angles + 4,
                        FormatDeviation((measuredDistance - designDistance) * 1000.0, d - 3, false, -kNoUpperBound,
                                        kNoUpperBound));
        }
    }
    SetRowCount(points);
    WriteSheetRemarks(run.station, run.backsight, measured, passed, AngleStyleBlanks);
    return 1;
}

// The azimuth from the station to the point into the column, its distance, rounded to the view's
// own distance decimals, two columns further; the rounded distance.
double CJcView::WriteAzimuthDistance(int row, int col, const CPmZdView::CKzd& station, double x, double y,
                                     int angleDecimals, int distanceDecimals)
{
    double azimuth = 0.0, distance = 0.0;
    InverseAzimuth(station.m_dX, station.m_dY, x, y, &azimuth, &distance);
    distance = RoundToDecimals(distance, m_nDistanceDecimals);
    SetCellAngle(row, col, azimuth, angleDecimals);
    // The column in between is left for the other point's azimuth: the design point writes to
    // angles and angles + 2, the measured one to angles + 1 and angles + 3.
    SetCellDouble(row, col + 2, distance, distanceDecimals);
    return distance;
}

// The design, measured, azimuth and distance, and deviation groups from the first column on:
// where each begins.
CJcView::CStakeoutColumns CJcView::SetStakeoutColumns(int first, int h, int a, int p)
{
    // With first 3 and all three switches 1, design begins at 3, measured at 6, angles at 9 and
    // deviations at 14, the last column being 17. When a is 0 the angles member is not assigned
    // here, so callers may use it only with a set.
    CStakeoutColumns columns;
    int c = first;
    for (const char* heading : {"设计坐标(m)", "实测坐标(m)"}) {
        (c == first ? columns.design : columns.measured) = c;
        // The first column of a group carries the heading and the group's width, 2 or 3 here; the
        // columns after it pass an empty heading and 1.
        SetColumn(c++, heading, "X", 2 + h, 4);
        SetColumn(c++, "", "Y", 1, 4);
        if (h)
            SetColumn(c++, "", "H", 1, 4);
    }
    if (a) {
        columns.angles = c;
        SetColumn(c++, "计算方位角", kAngleUnitLine, 1, 4);
        SetColumn(c++, "实测方位角", kAngleUnitLine, 1, 4);
        SetColumn(c++, "计算距离", "(m)", 1, 4);
        SetColumn(c++, "实测距离", "(m)", 1, 4);
        SetColumn(c++, "距离偏差", "(mm)", 1, 4);
    }
    columns.deviations = c;
    SetColumn(c++, "坐标偏差(mm)", "△X", 2 + p + h, 4);
    SetColumn(c++, "", "△Y", 1, 4);
    if (p)
        SetColumn(c++, "", h ? "偏位" : "位移", 1, 4);
    if (h)
        SetColumn(c++, "", "△H", 1, 4);
    return columns;
}
