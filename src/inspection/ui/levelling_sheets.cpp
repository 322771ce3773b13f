// The levelling records: of a fill layer, its check points placed by station and position on the
// layer (or, before anything is measured, the points planned there), and of a structure, named
// points with their design elevations typed. Both reduce the booked staff readings by the height of
// instrument and close the line on its known points against ±k√n.

#include "inspection/ui/jc_view.h"

#include "alignment/control_point_row.h"
#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "inspection/sheet_checks.h"
#include "model/kept_columns.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The project's decimals the levelling sheets write with.
struct CLevellingDecimals {
    // Without an open line the defaults below stand. The height-difference decimals count in
    // metres and the deviation is written in millimetres, so three are taken off: 4 leaves 1,
    // while 2 gives 0 and not -1.
    CLevellingDecimals()
    {
        if (const CPmZdView* line = g_pPmZdView) {
            label = line->m_nElevationDecimals;
            distance = line->m_nDistanceDecimals;
            deviation = std::max(0, line->m_nHeightDiffDecimals - 3);
        }
        // Measured and design elevations keep at least three decimals whatever the label uses: 2
        // is raised to 3, 4 stays 4. It has to follow the block above, which may replace the
        // label's decimals.
        elevation = std::max(3, label);
    }
    int label = 3;       // a known point's elevation in the plan
    int elevation = 3;
    int distance = 3;
    int deviation = 0;   // of millimetres
};

CString LevellingStationText(double station)
{
    // With no line to format the station, it is written as a plain number with three decimals.
    return g_pPmZdView ? g_pPmZdView->FormatStation(station, 1, -100) : FormatDouble(station, 3);
}

// The structure row's bounds and closure factor, "low;high;k" in millimetres: one value alone
// bounds both sides by its magnitude.
// Each value is read whole: empty, else the refusal of the first that does not read.
CString ReadStructureTolerance(const CString& text, double& low, double& high, double& closureFactor)
{
    // These stand for an empty text. The closure factor also stays at 6 when fewer than three
    // values are given, so "5" yields -5, 5 and 6, and "5;8;12" yields -5, 8 and 12.
    low = -10.0;
    high = 10.0;
    closureFactor = 6.0;
    if (text.IsEmpty())
        return CString();
    CStringArray parts;
    SplitString(text, parts, ';');
    // Values after the third are ignored. A value that does not read returns before the bounds are
    // assigned, so the outputs still hold the defaults at that point.
    double values[3] = {};
    for (int i = 0; i < parts.GetSize() && i < 3; ++i)
        if (const CString fault = ReadTextNumber(parts[i], values[i]); !fault.IsEmpty())
            return fault;
    // A positive first value still bounds the low side below zero: otherwise no point under its
    // design elevation could pass.
    low = -std::fabs(values[0]);
    // The mirrored bound applies while no second value is given; a second value is taken with its
    // sign as typed.
    high = std::fabs(low);
    if (parts.GetSize() > 1)
        high = values[1];
    if (parts.GetSize() > 2)
        closureFactor = values[2];
    return CString();
}

} // namespace

// Derives the whole right-hand layout from the backsight column, which the caller must have set.
// With the backsight in 2 and intermediate sights shown, the foresight is in 4, the sight height
// in 5 and the remark in 10; without them these are 3, 4 and 9.
void CJcView::SetLevellingColumns(CLevellingSheet& sheet)
{
    const int b = sheet.backsight;
    // Without a column of its own an intermediate sight goes into the foresight column.
    sheet.intermediate = b + 1;
    sheet.foresight = m_showIntermediateSight ? b + 2 : b + 1;
    sheet.sightHeight = sheet.foresight + 1;
    // The common heading spans the reading columns that follow it, three with intermediate sights
    // and two without, which is why the others carry an empty first caption.
    SetColumn(b, "水准尺读数(m)", "后视", m_showIntermediateSight ? 3 : 2, 4);
    if (m_showIntermediateSight)
        SetColumn(b + 1, "", "中视", 1, 4);
    SetColumn(sheet.foresight, "", "前视", 1, 4);
    const int v = sheet.sightHeight;
    SetColumn(v, "视线高", "(m)", 1, 4);
    // Both writers reach these cells as offsets from the sight height: 1 measured, 2 design, 3
    // deviation, 4 allowed, 5 remark. A column moved or inserted here must be changed there as
    // well.
    SetColumn(v + 1, "实测高程", "(m)", 1, 4);
    SetColumn(v + 2, "设计高程", "(m)", 1, 4);
    SetColumn(v + 3, "偏差值", "(mm)", 1, 4);
    SetColumn(v + 4, "允许偏差", "(mm)", 1, 4);
    SetColumn(v + 5, "备注", "", 1, 4);
}

// Makes the sheet of a fill layer and returns 1, or 0 once something has stopped it. The layout is
// fixed first, because the two writers share it; then an empty data text leads to the planned
// points and any other text to the reduced readings.
int CJcView::MakeLevellingRecordTable(bool spotCheck, int row)
{
    static const CLayeredSheetKind kLevelling = {LayerLevelling, "水准仪高程测量记录表", -1, true, true};
    CLayeredSheetRun run;
    if (!StartLayeredSheet(kLevelling, spotCheck, row, run))
        return 0;
    StartSheetDrawings(true);
    const bool oneColumn = m_showStationOffsetOneColumn;
    CLevellingSheet sheet;
    // The sheet holds a pointer to the local run, so it must not be kept beyond this call.
    sheet.layered = &run;
    // Station and position take one column or two ahead of the backsight. The writers recognise
    // the one-column form by this value being 2, so no other layout of a layered sheet may put the
    // backsight there.
    sheet.backsight = oneColumn ? 2 : 3;
    sheet.low = m_tolElevLow;
    sheet.high = m_tolElevHigh;
    sheet.closureFactor = m_tolClosure;
    // The last five are the columns after the sight height. In the one-column form without
    // intermediate sights this is 2 + 2 + 5 = 9, the remark's column.
    const int columns = sheet.backsight + (m_showIntermediateSight ? 3 : 2) + 5;
    // The hundred rows are provisional; each writer sets the count again from its own points.
    if (!CreateTable(100, columns, run.title, 1))
        return 0;
    if (oneColumn) {
        SetColumn(1, "桩号及位置", "", 1, 4);
    } else {
        SetColumn(1, "桩号", "", 1, 4);
        SetColumn(2, "横向位置", "", 1, 4);
    }
    SetLevellingColumns(sheet);
    if (run.input->m_data.IsEmpty())
        return WriteLevellingPlan(sheet);
    CArray<CJcPt> points;
    const CString error = ValidateLevellingData(run.layer, run.input->m_data, points);
    if (!error.IsEmpty()) {
        ShowError("检测数据有误:" + error);
        return 0;
    }
    return WriteLevellingReadings(sheet, points);
}

// Makes the sheet of a structure from one stored row. It has no plan form: empty data is refused,
// and the rest goes through the same reduction and writer as the layered sheet.
int CJcView::MakeStructureLevellingTable(bool spotCheck, int row)
{
    // Emptied first, because the readings writer adds its known points, closure and statistics to
    // this list and an earlier sheet's entries would otherwise remain among them.
    m_pageTexts.RemoveAll();
    NoteSheetTemplate(false, StructureLevelling, spotCheck);
    const CString key = spotCheck ? "JGWJC_SHZH_JL" : "JGWJC_SHZH";
    // A negative row number falls back to the first stored row.
    const CJgwJc* input = GetStructureRow(key, std::max(row, 0));
    if (!input) {
        ShowError("请先选择需计算的一行数据。");
        return 0;
    }
    // The sheet has no coordinates to send.
    EnableTotalStation(FALSE);
    SetHeaderPartAndDate(input->m_workElement, input->m_date);
    CString title = input->m_tableName;
    if (title.IsEmpty())
        title = spotCheck ? "水准仪高程检测记录表(监理抽检)" : "水准仪高程检测记录表";
    if (input->m_data.IsEmpty()) {
        ShowError("检测数据必须输入。");
        return 0;
    }
    // This split serves the table size and the test for two rows; the points themselves are read
    // from the unsplit text by ValidateLevellingData.
    CStringArray rows;
    SplitString(input->m_data, rows, '|');
    StartSheetDrawings(true);
    CLevellingSheet sheet;
    // The point name alone stands ahead of the readings, so the backsight is in column 2. No
    // layered run is attached to this sheet.
    sheet.backsight = 2;
    const int columns = sheet.backsight + (m_showIntermediateSight ? 3 : 2) + 5;
    if (!CreateTable(rows.GetSize(), columns, title, 1))
        return 0;
    SetColumn(1, "点名", "", 1, 4);
    SetLevellingColumns(sheet);
    if (const CString fault = ReadStructureTolerance(input->m_tolerance, sheet.low, sheet.high, sheet.closureFactor);
        !fault.IsEmpty()) {
        ShowError("限差" + fault);
        return 0;
    }
    if (rows.GetSize() < 2) {
        ShowError("检测数据至少2行");
        return 0;
    }
    CArray<CJcPt> points;
    // A structure has no fill layer, so -1 goes where the layered sheet passes its layer.
    const CString error = ValidateLevellingData(-1, input->m_data, points);
    if (!error.IsEmpty()) {
        ShowError(error);
        return 0;
    }
    return WriteLevellingReadings(sheet, points);
}

// Lists the points planned on the layer, section by section, with their design elevations; the
// reading, measured and deviation cells are left unwritten. Needs a sheet with a layered run,
// which it dereferences at once.
int CJcView::WriteLevellingPlan(CLevellingSheet& sheet)
{
    CLayeredSheetRun& run = *sheet.layered;
    const CLevellingDecimals decimals;
    const bool oneColumn = sheet.backsight == 2;
    const int designColumn = sheet.sightHeight + 2;
    // An upper bound, one row for every section and position: 5 sections with 4 positions make 20.
    // The count is cut to the rows really written at the end.
    SetRowCount((run.last - run.first + 1) * run.positions.GetSize());
    for (int section = run.first; section <= run.last; ++section) {
        const CHdm::CDDmSj& record = *m_sections[section].m_section;
        const CZh& zh = record.m_Zh;
        const CString stationText = LevellingStationText(zh.station);
        if (g_pDrawView)
            g_pDrawView->AddStationMark("中桩", zh.x, zh.y, stationText, "", 0, zh.azimuth - std::numbers::pi / 2, 1, 0.0);
        // Shift from a real elevation to the drawing's: the section's design elevation lands on
        // the drawing offset. With offset 0 and design elevation 100, a point at 99.5 is drawn at
        // -0.5.
        const double x0 = run.drawingOffset - record.m_dDesignElev;
        bool written = false;
        for (int k = 0; k < run.positions.GetSize(); ++k) {
            CCheckPt point;
            // A position the layer does not have at this section gets no row; an offset of -1e10
            // is treated the same way as a refusal.
            if (!PointOnLayer(section, run.layer, run.positions[k], point) || std::fabs(point.m_offset + 1e10) < 1e-5)
                continue;
            written = true;
            // The row number advances with written points, not with positions, so a skipped
            // position leaves no blank row.
            const int r = ++run.rows;
            if (oneColumn) {
                SetCellText(r, 1, StationAndOffsetText(stationText, point.m_offset, decimals.distance));
            } else {
                SetCellText(r, 1, stationText);
                SetCellDouble(r, 2, point.m_offset, decimals.distance);
            }
            SetCellDouble(r, designColumn, point.z, decimals.elevation);
            MarkCheckPoint(section, point.m_offset, FormatDouble(point.m_offset, -decimals.distance),
                           FormatDouble(point.z, -decimals.elevation));
            if (g_pDrawView2)
                g_pDrawView2->AddElevationLabel("检测点", point.z + x0, point.m_offset, point.m_offset, point.z, 1);
        }
        // A section without a single point draws no layers and does not move the offset, so it
        // leaves no gap among the drawn sections.
        if (!written)
            continue;
        DrawSectionLayers(run, section, x0);
        // Moves the next section clear of this one; 50 serves when there is no cross-section model
        // to give the spacing.
        run.drawingOffset -= g_pHdm ? g_pHdm->m_dDrawSpacing : 50.0;
    }
    SetRowCount(run.rows);
    // Nothing has been measured, so the counts and the rate are left blank.
    SetTitleNotes(1, "备注", "检测点数:  合格点数:  合格率:", "");
    return 1;
}

// Writes one row per booked point, treating turning points, known points and check points
// differently. ReduceLevelling has to succeed before the loop, which takes the measured elevations
// from the points.
int CJcView::WriteLevellingReadings(CLevellingSheet& sheet, CArray<CJcPt>& points)
{
    if (points.GetSize() < 2) {
        ShowError("检测数据至少2行");
        return 0;
    }
    SetRowCount(points.GetSize());
    std::vector<CLevellingClosure> closures;
    const CString error = ReduceLevelling(points, closures);
    if (!error.IsEmpty()) {
        ShowError(error);
        return 0;
    }
    const CLevellingDecimals decimals;
    const int v = sheet.sightHeight;
    const double k = sheet.closureFactor;
    // The setups are counted afresh from each known point, while the other counters run through
    // the whole sheet.
    int turningPoints = 0, knownPoints = 0, setups = 0, checks = 0, passes = 0;
    // A station no real point has, so the first check point of a layered sheet finds itself on a
    // new section and has it drawn.
    double sectionStation = -1e10, x0 = 0.0;
    int section = -1;
    CString closureText;
    for (int i = 0; i < points.GetSize(); ++i) {
        CJcPt& point = points[i];
        const int r = i + 1;
        // A turning point has no design elevation to be held against, so it gets a running name,
        // ZD1, ZD2, and enters neither the checks nor the passes.
        if (point.IsTurningPoint()) {
            SetCellText(r, 1, "ZD" + FormatInt(++turningPoints));
            if (m_showTurningPointElevation)
                SetCellDouble(r, v + 1, point.m_measZ, decimals.elevation);
        } else {
            SetCellDouble(r, v + 2, point.z, decimals.elevation);
            // Against the design elevation itself, not as rounded for its cell.
            const double deviation = (point.m_measZ - point.z) * 1000.0;
            // The first row starts the line, so no measured elevation is written for it.
            if (i > 0)
                SetCellDouble(r, v + 1, point.m_measZ, decimals.elevation);
            if (point.IsKnownPoint()) {
                ++knownPoints;
                // The number in the key follows the order along the line, so the starting point
                // fills the entries of 已知点1 and the next known point those of 已知点2.
                m_pageTexts.Add("[已知点" + FormatInt(knownPoints) + "名称]", point.name);
                m_pageTexts.Add("[已知点" + FormatInt(knownPoints) + "高程]", point.m_knownElevText);
                SetCellText(r, 1, point.name);
                if (!sheet.IsStructure() && g_pDrawView && g_pPmZdView) {
                    const int index = g_pPmZdView->FindControlPoint(point.name);
                    const CPmZdView::CKzd* control = index >= 0 ? &g_pPmZdView->m_arrKzd[index] : nullptr;
                    // A control point is drawn when both its coordinates were entered; one known
                    // by elevation alone still serves the levelling but has no place in the plan.
                    if (control && !control->m_strX.IsEmpty() && !control->m_strY.IsEmpty())
                        g_pDrawView->AddControlPoint(point.name, 1, control->m_dX, control->m_dY,
                                                     FormatDouble(point.z, decimals.label), -1.0, -1.0, -1.0);
                }
                if (i > 0) {
                    // The allowance grows with the root of the setups since the last known point:
                    // with k = 6, four setups allow 12 mm and nine allow 18 mm.
                    const double allowed = std::fabs(k * std::sqrt(static_cast<double>(setups)));
                    const CString fh = FormatDeviation(deviation, decimals.deviation, true, -allowed, allowed);
                    const CString f = FormatDouble(allowed, 1);
                    SetCellText(r, v + 3, fh);
                    SetCellText(r, v + 4, f);
                    SetCellText(r, v + 5, "闭合差");
                    // The closure sentence is made for a line with exactly two known points that
                    // ends on the second. With more of them, each closure is shown in its own row
                    // and no sentence is written.
                    if (i == points.GetSize() - 1 && knownPoints == 2) {
                        const double d = std::fabs(deviation);
                        // Equality is tested first and with a margin of 0.001 mm, so that rounding
                        // in the root does not turn a misclosure equal to the allowance into a
                        // failure: 12.0005 against 12 reads as equal.
                        const char* ending = std::fabs(d - allowed) < 0.001 ? "mm  |fh|=|fh容|  符合规范要求"
                                             : d < allowed                 ? "mm  |fh|<|fh容|  符合规范要求"
                                                                           : "mm  |fh|>|fh容|  闭合差超限";
                        closureText = "测站数n=" + FormatInt(setups) + "  fh=" + fh + "mm  fh容=±" +
                                      FormatDouble(k, -1) + "√n=" + f + ending;
                        m_pageTexts.Add("[测站数]", FormatInt(setups));
                        m_pageTexts.Add("[限差]", FormatDouble(k, -2));
                        if (sheet.IsStructure()) {
                            m_pageTexts.Add("[闭合差]", fh);
                            m_pageTexts.Add("[允许闭合差]", "±" + f);
                        } else {
                            m_pageTexts.Add("[允许闭合差]", "±" + f);
                            m_pageTexts.Add("[闭合差]", fh);
                        }
                    }
                }
                // Must come before the backsight is counted below: the known point's own backsight
                // then opens the next stretch as setup 1.
                setups = 0;
            } else {
                const CString deviationText =
                    FormatDeviation(deviation, decimals.deviation, true, sheet.low, sheet.high);
                if (sheet.IsStructure()) {
                    SetCellText(r, 1, point.name);
                    // A reading booked with a minus sign is one on an inverted staff, which the
                    // remark states.
                    if (point.m_intermediateText.Left(1) == "-")
                        SetCellText(r, v + 5, "倒尺");
                } else {
                    CLayeredSheetRun& run = *sheet.layered;
                    // Successive points on one station share a drawn section. The test looks at
                    // the previous check point's station, so coming back to a station after
                    // another draws it again.
                    if (std::fabs(point.m_station - sectionStation) > 0.001) {
                        sectionStation = point.m_station;
                        section = SectionFromStation(point.m_station);
                        if (section >= 0)
                            x0 = DrawSheetSection(run, section);
                    }
                    const CString stationText = LevellingStationText(point.m_station);
                    if (sheet.backsight == 2) {
                        SetCellText(r, 1, StationAndOffsetText(stationText, point.m_offset, decimals.distance));
                    } else {
                        SetCellText(r, 1, stationText);
                        SetCellDouble(r, 2, point.m_offset, decimals.distance);
                    }
                    // With no section at the station the row is still written and the deviation
                    // judged; the marks in the drawings are what is left out.
                    if (section >= 0) {
                        MarkCheckPoint(section, point.m_offset, FormatDouble(point.m_offset, -decimals.distance),
                                       FormatDouble(point.z, -decimals.elevation));
                        if (g_pDrawView2) {
                            const double y = point.m_offset;
                            // The text sits at the lower of the measured and design heights, and
                            // the line below joins the two.
                            g_pDrawView2->AddText("实测点", deviationText,
                                                  std::min(point.m_measZ, point.z) + x0, y, 11, 0.0, 0);
                            g_pDrawView2->AddLine("实测点连线", point.m_measZ + x0, y, point.z + x0, y);
                            g_pDrawView2->AddStationMark("实测点", point.m_measZ + x0, y, "", "", 1,
                                                         std::numbers::pi / 2, 1, 0.0);
                        }
                    }
                }
                // Check points alone reach this, on both kinds of sheet, so the pass rate leaves
                // out the closures on known points.
                ++checks;
                passes += PassesTolerance(deviation, sheet.low, sheet.high);
                SetCellText(r, v + 3, deviationText);
                // A zero left a hair below by the subtraction is still tested against the upper bound.
                const bool above = deviation > -kToleranceSlackMm;
                // Shows the bound on the side the deviation falls: with -20 and 10, a deviation of
                // 5 shows 10 and one of -5 shows -20.
                SetCellText(r, v + 4, FormatDouble(above ? sheet.high : sheet.low, decimals.deviation, TRUE));
            }
        }
        // A backsight opens a setup, and the height of instrument is the reading plus the point's
        // elevation: 1.500 on 100.000 gives 101.500. A known point lends its given elevation, any
        // other the one carried to it by the line.
        if (!point.m_backsightText.IsEmpty()) {
            ++setups;
            SetCellText(r, sheet.backsight, point.m_backsightText);
            SetCellDouble(r, v, point.m_backsightValue + (point.IsKnownPoint() ? point.z : point.m_measZ),
                          decimals.elevation);
        }
        if (!point.m_intermediateText.IsEmpty())
            SetCellText(r, sheet.intermediate, point.m_intermediateText);
        if (!point.m_foresightText.IsEmpty())
            SetCellText(r, sheet.foresight, point.m_foresightText);
    }
    SetRowCount(points.GetSize());

    // The blank form stays when the line has no check points, which also avoids a rate over zero.
    CString statistics = "检测点数:  合格点数:  合格率:";
    if (checks > 0) {
        const CString rate = FormatPassRate(passes, checks) + "%";
        statistics = "检测点数:" + FormatInt(checks) + "  合格点数:" + FormatInt(passes) + "  合格率:" + rate;
        m_pageTexts.Add("[检测数]", FormatInt(checks));
        m_pageTexts.Add("[合格数]", FormatInt(passes));
        m_pageTexts.Add("[合格率]", rate);
    }
    // Closure and statistics take a note line each when both exist. Without check points the
    // closure stands alone rather than above blank counts.
    if (closureText.IsEmpty())
        SetTitleNotes(1, "备注", statistics, "");
    else if (checks > 0)
        SetTitleNotes(2, "备注", closureText, statistics);
    else
        SetTitleNotes(1, "备注", closureText, "");
    return 1;
}
