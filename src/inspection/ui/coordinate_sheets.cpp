// The coordinate sheets of a fill layer: the plan position sheet and the total-station stake-out
// record, each listing the layer's check points with their design coordinates from the line and
// the measured ones typed beside them.

#include "inspection/ui/jc_view.h"

#include "alignment/control_point_row.h"
#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "inspection/sheet_checks.h"
#include "model/kept_columns.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Completed by the input row number and the rest of the message, as in "检测数据中第3行偏距必须输入".
const char* const kPlanItemPrefix = "检测数据中第";

} // namespace

// Goes through the input rows of a coordinate sheet, finds section and design point for each and
// lets writeRow fill the sheet row. The one item is reused for all rows, which is how a row with
// an empty station inherits section, drawing shift and station text from the row above. FALSE ends
// the sheet, either after an error shown here or because writeRow refused the row.
BOOL CJcView::WalkCoordinateItems(CLayeredSheetRun& run, int fieldCount, const char* prefix,
                                  const std::function<BOOL(CCoordinateItem&)>& writeRow)
{
    CCoordinateItem item;
    // Three stations are tracked: the one that opened the current section, the one of the current
    // row, and the one whose text is in the item. The last starts as NaN, which is unequal to
    // every number, so the first station is sure to be formatted.
    double opening = -1e10, station = -1e20, textStation = std::numeric_limits<double>::quiet_NaN();
    for (item.n = 1; item.n <= run.items.GetSize(); ++item.n) {
        SplitString(run.items[item.n - 1], item.fields, ';');
        // Short rows are padded so that writeRow can index its fields without testing the size;
        // fieldCount must therefore cover the highest index it uses.
        if (item.fields.GetSize() < fieldCount)
            item.fields.SetSize(fieldCount);
        const CString& stationField = item.fields[0];
        if (stationField.IsEmpty()) {
            if (item.n == 1) {
                ShowError("首行桩号必须输入，其他行不输则默认同上一行桩号。");
                return FALSE;
            }
        } else {
            // If there is no line, the station gets the same far negative value as an unreadable
            // one and the walk ends below, before the line is used for formatting.
            station = g_pPmZdView ? g_pPmZdView->ParseStation(stationField) : -1e20;
            if (station < -1e9) {
                ShowError(MissingStationText(prefix, item.n, stationField));
                return FALSE;
            }
            // Compared with the station that opened the section, not with the row before, so small
            // steps cannot add up unnoticed. Of 100, 100.0008 and 100.0016 the second stays in the
            // section of the first, while the third is 1.6 mm away and opens a new one.
            if (item.n == 1 || std::fabs(station - opening) > 0.001) {
                item.section = SectionFromStation(station);
                if (item.section < 0) {
                    ShowError(MissingStationText(prefix, item.n, stationField));
                    return FALSE;
                }
                opening = station;
                // The section is drawn once, when it opens. The returned shift is kept for its
                // points, which MarkCoordinateItem places in the same drawing.
                item.x0 = DrawSheetSection(run, item.section);
            }
            // The points of a section share its text.
            if (station != textStation) {
                item.stationText = g_pPmZdView->FormatStation(station, 1, -100);
                textStation = station;
            }
        }
        // Checked before the layer is searched, so that a forgotten offset stops the sheet instead
        // of passing for a point off the layer.
        if (item.fields[1].IsEmpty()) {
            ShowError(CString(prefix) + FormatInt(item.n) + "行偏距必须输入，可以选择板块名。");
            return FALSE;
        }
        // The item still holds the design point of the row before.
        item.design.Reset();
        // A point that is not on the layer is left out silently. From here on input row and sheet
        // row can differ: if the second of three is off the layer, the third has n = 3 but row =
        // 2. Messages use n, cells use row.
        if (!PointOnLayer(item.section, run.layer, item.fields[1], item.design))
            continue;
        const CZh& zh = m_sections[item.section].m_section->m_Zh;
        // The offset is laid off at a right angle to the line's azimuth at this section; a
        // negative one falls on the other side of the line.
        PolarPoint(zh.x, zh.y, zh.azimuth + std::numbers::pi / 2, item.design.m_offset, &item.design.x,
                   &item.design.y);
        // Counted only for points that get a row; the sheets cut the table to this number at the
        // end.
        item.row = ++run.rows;
        if (!writeRow(item))
            return FALSE;
    }
    return TRUE;
}

// Common start of both coordinate sheets. The layered start comes first because the station names
// are read from the input it puts into run. The drawings are started last, so a refused station
// leaves them alone, yet before the walk, which draws into them. Station and backsight are handed
// back for the remarks.
BOOL CJcView::StartCoordinateSheet(const CLayeredSheetKind& sheet, bool spotCheck, int row, CLayeredSheetRun& run,
                                   CPmZdView::CKzd& station, CPmZdView::CKzd& backsight)
{
    if (!StartLayeredSheet(sheet, spotCheck, row, run))
        return FALSE;
    const CString error = CheckStationBacksight(run.input->m_stationPoint, run.input->m_backsightPoint, station, backsight);
    if (!error.IsEmpty()) {
        ShowError(error);
        return FALSE;
    }
    StartSheetDrawings(true);
    return TRUE;
}

// s is 1 with a serial number column in front and 0 without. The last column set here is s + 1 or
// s + 2, and both sheets place their first coordinate column right behind it. WriteStationColumns
// has to follow the same layout.
void CJcView::SetStationColumns(int s, bool oneColumn)
{
    if (s)
        SetColumn(1, "序号", "", 1, 4);
    if (oneColumn) {
        SetColumn(s + 1, "桩号及位置", "", 1, 4);
    } else {
        SetColumn(s + 1, "桩号", "", 1, 4);
        SetColumn(s + 2, "横向位置", "", 1, 4);
    }
}

void CJcView::WriteStationColumns(int row, int s, bool oneColumn, const CCoordinateItem& item, int distanceDecimals)
{
    if (oneColumn) {
        SetCellText(row, s + 1, StationAndOffsetText(item.stationText, item.design.m_offset, distanceDecimals));
    } else {
        SetCellText(row, s + 1, item.stationText);
        SetCellDouble(row, s + 2, item.design.m_offset, distanceDecimals);
    }
}

// Marks the point twice, in plan by section and offset and in the section drawing by elevation and
// offset. The elevation is moved by x0, the shift of its section there.
void CJcView::MarkCoordinateItem(const CCoordinateItem& item, const CString& label, const CSheetDecimals& decimals)
{
    MarkCheckPoint(item.section, item.design.m_offset, FormatDouble(item.design.m_offset, -decimals.distance),
                   FormatDouble(item.design.z, -decimals.elevation));
    MarkSectionPoint(item.design.z + item.x0, item.design.m_offset, label);
}

// The input fields are station, offset, measured X, measured Y and label. Returns 1 when the sheet
// is complete and 0 when a check, the creation of the table or a row failed.
int CJcView::MakePlanPositionTable(bool spotCheck, int row)
{
    static const CLayeredSheetKind kPlan = {LayerPlan, "平面位置检测表", 0, true, true};
    CLayeredSheetRun run;
    CPmZdView::CKzd station, backsight;
    if (!StartCoordinateSheet(kPlan, spotCheck, row, run, station, backsight))
        return 0;
    const int s = m_showSerialNumbers ? 1 : 0;
    const bool oneColumn = m_showStationOffsetOneColumn != 0;
    // First column behind the station columns. With serial numbers and two station columns c is 4,
    // and the eight columns from there end at c + 7 = 11.
    const int c = s + (oneColumn ? 2 : 3);
    // Created with a row for each input row; the surplus from points off the layer is cut off
    // after the walk.
    if (!CreateTable(run.items.GetSize(), c + 7, run.title, 1))
        return 0;
    SetPointColumns(1, 0, c, c + 1, 0, 0, 0, 0, 0);
    EnableTotalStation(TRUE);
    SetStationColumns(s, oneColumn);
    SetColumn(c, "设计坐标(m)", "X", 2, 4);
    SetColumn(c + 1, "", "Y", 1, 4);
    SetColumn(c + 2, "实测坐标(m)", "X", 2, 4);
    SetColumn(c + 3, "", "Y", 1, 4);
    SetColumn(c + 4, "偏差(mm)", "△X", 3, 4);
    SetColumn(c + 5, "", "△Y", 1, 4);
    SetColumn(c + 6, "", "偏位", 1, 4);
    SetColumn(c + 7, "备注", "", 1, 4);
    const CSheetDecimals decimals;
    // Measured coordinates are shown to the millimetre or finer. The deviations are in millimetres
    // and so get three decimals fewer: k = 4 leaves one decimal, k = 3 none.
    const int k = std::max(decimals.coordinate, 3);
    int measured = 0, passed = 0;
    const BOOL walked = WalkCoordinateItems(run, 5, kPlanItemPrefix, [&](CCoordinateItem& item) {
        const int r = item.row;
        const CString label = item.fields[4].IsEmpty() ? FormatInt(r) : item.fields[4];
        // Must come before the station columns. Without serial numbers column 1 belongs to the
        // station, which then overwrites the label.
        SetCellText(r, 1, label);
        WriteStationColumns(r, s, oneColumn, item, decimals.distance);
        SetCellDouble(r, c, item.design.x, decimals.coordinate);
        SetCellDouble(r, c + 1, item.design.y, decimals.coordinate);
        // Done before the measured values are looked at, so points not yet measured appear in the
        // drawings too.
        MarkCoordinateItem(item, label, decimals);
        const CString& mx = item.fields[2];
        const CString& my = item.fields[3];
        // A point not yet measured keeps its row with the design values and is not counted as
        // measured.
        if (mx.IsEmpty() && my.IsEmpty())
            return TRUE;
        if (mx.IsEmpty() || my.IsEmpty()) {
            ShowError(CString(kPlanItemPrefix) + FormatInt(item.n) + "行坐标与高程就差完整输入。");
            return FALSE;
        }
        // Both texts have to read as whole numbers before they are taken as values below.
        if (const CString fault = ItemNumbersFault(kPlanItemPrefix, item.n, {&mx, &my}); !fault.IsEmpty()) {
            ShowError(fault);
            return FALSE;
        }
        const CPlanDeviation deviation(item.design.x, item.design.y, TakenNumber(mx), TakenNumber(my));
        ++measured;
        // The result of the test adds 1 or 0. The offset is a length, hence the lower limit of 0.
        passed += PassesTolerance(deviation.offset, 0.0, m_tolPlan);
        SetCellDouble(r, c + 2, deviation.measuredX, k);
        SetCellDouble(r, c + 3, deviation.measuredY, k);
        WriteDeviations(r, c + 4, deviation, k - 3);
        SetCellText(r, c + 6, FormatDeviation(deviation.offset, k - 3, false, 0.0, m_tolPlan));
        return TRUE;
    });
    if (!walked)
        return 0;
    SetRowCount(run.rows);
    WriteSheetRemarks(station, backsight, measured, passed, AngleStyleBlanks);
    return 1;
}

// The input fields are station, offset, measured X, Y and H, and label, one more than on the plan
// sheet. The optional column groups decide the width and the place of nearly everything behind the
// design coordinates. Returns 1 or 0 as the plan sheet does.
int CJcView::MakeStakeoutRecordTable(bool spotCheck, int row)
{
    // With every point shown the layer line's vertices are set out, and no standard position is added.
    const bool allPoints = m_showAllPoints != 0;
    const CLayeredSheetKind stakeout = {LayerStakeout, "全站仪放样记录表", allPoints ? 1 : 0, true, !allPoints};
    CLayeredSheetRun run;
    CPmZdView::CKzd station, backsight;
    if (!StartCoordinateSheet(stakeout, spotCheck, row, run, station, backsight))
        return 0;
    const int s = m_showSerialNumbers ? 1 : 0;
    const bool oneColumn = m_showStationOffsetOneColumn != 0;
    // Kept as 0 or 1 so that they can be used in the column arithmetic as well as in conditions.
    const int e = m_showStakeoutElevation ? 1 : 0, a = m_showAngleDistance ? 1 : 0, d = m_showDisplacement ? 1 : 0;
    const int c = s + (oneColumn ? 2 : 3);
    // Design, measured and deviation pairs take six columns, c to c + 5. Elevation adds one to
    // each group, the angles and distances add five and the displacement one. With c = 4 the width
    // is 9 with all options off and 4 + 5 + 3 + 5 + 1 = 18 with all on.
    if (!CreateTable(run.items.GetSize(), c + 5 + 3 * e + 5 * a + d, run.title, 1))
        return 0;
    SetPointColumns(1, 0, c, c + 1, e ? c + 2 : 0, 0, 0, 0, 0);
    EnableTotalStation(TRUE);
    SetStationColumns(s, oneColumn);
    const CStakeoutColumns columns = SetStakeoutColumns(c, e, a, d);
    const CSheetDecimals decimals;
    const int k = std::max(decimals.coordinate, 3), h = std::max(decimals.elevation, 3);
    // Azimuth and distance need a station with coordinates; without them the columns are there but
    // stay blank.
    const bool fromStation = a && !station.m_strX.IsEmpty();
    const char* const prefix = "放样数据中第";
    int measured = 0, passed = 0;
    const BOOL walked = WalkCoordinateItems(run, 6, prefix, [&](CCoordinateItem& item) {
        const int r = item.row;
        const CString label = item.fields[5].IsEmpty() ? FormatInt(r) : item.fields[5];
        if (s)
            SetCellText(r, 1, label);
        WriteStationColumns(r, s, oneColumn, item, decimals.distance);
        SetCellDouble(r, columns.design, item.design.x, k);
        SetCellDouble(r, columns.design + 1, item.design.y, k);
        if (e)
            SetCellDouble(r, columns.design + 2, item.design.z, h);
        MarkCoordinateItem(item, label, decimals);
        double designDistance = 0.0;
        // Kept until the measured distance is known, for the difference in the last angle column.
        if (fromStation)
            designDistance = WriteAzimuthDistance(r, columns.angles, station, item.design.x, item.design.y,
                                                  decimals.angle, decimals.distance);
        const CString& mx = item.fields[2];
        const CString& my = item.fields[3];
        if (mx.IsEmpty() && my.IsEmpty())
            return TRUE;
        if (mx.IsEmpty() || my.IsEmpty()) {
            ShowError(CString(prefix) + FormatInt(item.n) + "行坐标应完整输入。");
            return FALSE;
        }
        // A height typed while the elevation columns are switched off is ignored: it is neither
        // checked nor shown and has no say in whether the point passes.
        const bool withH = e && !item.fields[4].IsEmpty();
        // The conditional yields a temporary text, which the const reference keeps alive to the
        // end of the lambda, so its address can be passed on.
        const CString& heightText = withH ? item.fields[4] : CString();
        if (const CString fault = ItemNumbersFault(prefix, item.n, {&mx, &my, &heightText}); !fault.IsEmpty()) {
            ShowError(fault);
            return FALSE;
        }
        const CPlanDeviation deviation(item.design.x, item.design.y, TakenNumber(mx), TakenNumber(my));
        // mh and dh are computed in any case but mean something only with a height; their uses
        // below all depend on withH. A measured 10.012 against a design 10.000 gives dh = 12.
        const double mh = TakenNumber(item.fields[4]);
        const double dh = (mh - item.design.z) * 1000.0;
        ++measured;
        SetCellDouble(r, columns.measured, deviation.measuredX, k);
        SetCellDouble(r, columns.measured + 1, deviation.measuredY, k);
        if (withH)
            SetCellDouble(r, columns.measured + 2, mh, h);
        // A point counts once, and passes only if the offset and, where given, the height are both
        // within limits.
        passed += PassesTolerance(deviation.offset, 0.0, m_tolPlan) &&
                  (!withH || PassesTolerance(dh, m_tolElevLow, m_tolElevHigh));
        WriteDeviations(r, columns.deviations, deviation, k - 3);
        if (d)
            SetCellText(r, columns.deviations + 2, FormatDeviation(deviation.offset, k - 3, true, 0.0, m_tolPlan));
        // The displacement, when shown, sits between the plan deviations and the elevation
        // deviation and moves the latter by one column.
        if (withH)
            SetCellText(r, columns.deviations + 2 + d, FormatDeviation(dh, h - 3, true, m_tolElevLow, m_tolElevHigh));
        if (fromStation) {
            const double measuredDistance = WriteAzimuthDistance(r, columns.angles + 1, station, deviation.measuredX,
                                                                 deviation.measuredY, decimals.angle, decimals.distance);
            // Measured minus design distance in millimetres. Two decimals in metres would give -1
            // here, so the count is held at 0. The open bounds mean that no tolerance is applied
            // to this value.
            SetCellText(r, columns.angles + 4,
                        FormatDeviation((measuredDistance - designDistance) * 1000.0, std::max(decimals.distance - 3, 0),
                                        false, -kNoUpperBound, kNoUpperBound));
        }
        return TRUE;
    });
    if (!walked)
        return 0;
    // Drops the rows reserved for points that were not on the layer.
    SetRowCount(run.rows);
    WriteSheetRemarks(station, backsight, measured, passed, decimals.angleUnit);
    return 1;
}
