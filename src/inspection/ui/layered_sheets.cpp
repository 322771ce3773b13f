// The inspection sheets of a fill layer: the frame they share (the input row, its layer and
// stations, the items, the drawings of every section checked) and the width and the elevation and
// cross-slope sheets built on it.

#include "inspection/ui/jc_view.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "graphics/draw_view.h"
#include "inspection/sheet_checks.h"
#include "model/kept_columns.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Opens the messages about one item; a number counted from 1 and "行" follow, as in "检测数据中第3行".
const char* const kItemPrefix = "检测数据中第";
// Stands in where the input row names no positions and the sheet's kind allows defaults.
const char* const kStandardPositions = "左路基;左内侧;右内侧;右路基";
const char* const kFirstStationMissing = "首行桩号必须输入，其他行不输则默认同上一行桩号。";

CString SheetStationText(double station)
{
    return g_pPmZdView ? g_pPmZdView->FormatStation(station, 1, -100) : FormatDouble(station, 3);
}

// Without a plan view the result is -1e20, which callers testing for less than -1e9 report as a
// station that does not exist.
double SheetStation(const CString& text)
{
    return g_pPmZdView ? g_pPmZdView->ParseStation(text) : -1e20;
}

// An item's cells, brought to the count the sheet reads, into the array of the item before: its
// texts keep their room.
void ReadItemFields(const CString& item, int count, CStringArray& fields)
{
    // Padding lets the caller index up to count - 1: "100;3.5" read with a count of 3 gives an
    // empty fields[2]. Cells beyond count are kept.
    SplitString(item, fields, ';');
    if (fields.GetSize() < count)
        fields.SetSize(count);
}

// The remark of a count: "检测数:3  合格数:2  合格率:66.7%", or its labels alone.
CString CountLine(const char* label, int measured, int passed)
{
    if (measured <= 0)
        return CString(label) + ":  合格数:  合格率:";
    return CString(label) + ":" + FormatInt(measured) + "  合格数:" + FormatInt(passed) +
           "  合格率:" + FormatPassRate(passed, measured) + "%";
}

// The placeholders of a count, where anything was counted.
void AddCountTexts(CStringPairArray& texts, const char* prefix, int measured, int passed)
{
    // With nothing counted no pair is added, so a rate is never formed from a count of zero.
    if (measured <= 0)
        return;
    // With the prefix "高程", 3 measured and 2 passed give "[高程检测数]" the text 3 and "[高程合格数]" the
    // text 2. The width sheet passes an empty prefix and gets "[检测数]".
    texts.Add("[" + CString(prefix) + "检测数]", FormatInt(measured));
    texts.Add("[" + CString(prefix) + "合格数]", FormatInt(passed));
    texts.Add("[" + CString(prefix) + "合格率]", FormatPassRate(passed, measured) + "%");
}

// The refusal of the first item whose offset, its second field, does not read whole.
CString ItemOffsetFault(const CStringArray& items)
{
    CStringArray fields;
    // Stops at the first fault, so one message is shown however many offsets are bad.
    for (int n = 0; n < items.GetSize(); ++n) {
        ReadItemFields(items[n], 2, fields);
        if (const CString fault = CJcModel::PositionTextFault(fields[1]); !fault.IsEmpty())
            return kItemPrefix + FormatInt(n + 1) + "行发现错误：" + fault;
    }
    return CString();
}

double Millimetres(double measured, double design)
{
    return (measured - design) * 1000.0;
}

} // namespace

// The station is shown as it was typed, so the user can find it again in the data.
CString CJcView::MissingStationText(const char* prefix, int item, const CString& station)
{
    return CString(prefix) + FormatInt(item) + "行(桩号" + station + ")不存在";
}

// Resolves an input row into a run: layer index, section range, check positions, title and items.
// The steps build on each other: the layer name is looked up only once the layering exists, and
// rows are collected only once the range and the positions are known. After FALSE the run may be
// half filled, and the table builders drop it.
BOOL CJcView::StartLayeredSheet(const CLayeredSheetKind& sheet, bool spotCheck, int row, CLayeredSheetRun& run)
{
    m_pageTexts.RemoveAll();
    NoteSheetTemplate(true, sheet.kind, spotCheck);
    // The layering is built on demand and reused while m_layeringReady holds.
    if (!m_layeringReady && !BuildLayering())
        return FALSE;
    CArray<CFcJc>& rows = LayerRows(sheet.kind, spotCheck);
    // A negative row means the first one. With an empty list, 0 >= 0 still leads to the message.
    row = std::max(row, 0);
    if (row >= rows.GetSize()) {
        ShowError("请先选择需计算的一行数据。");
        return FALSE;
    }
    // Points into the row array itself, so the run must not outlive a change in that array's size.
    run.input = &rows[row];
    const CFcJc& input = *run.input;
    run.layer = LayerIndexFromName(input.m_layerName);
    if (run.layer < 0 || run.layer >= m_builtLayerCount) {
        ShowError("层名不存在。");
        return FALSE;
    }
    // An empty text means success, with run.first and run.last set; anything else is the message
    // to show.
    const CString range = SectionRangeFromStations(run.layer, input.m_startStation, input.m_endStation, run.first, run.last);
    if (!range.IsEmpty()) {
        ShowError(range);
        return FALSE;
    }
    SetLayerReportFields(run.layer, run.first, run.last, input.m_date);
    // The row's own positions win over the standard four. For a sheet without positions, such as
    // the width sheet, the list is not filled at all.
    const CString positions =
        input.m_positions.IsEmpty() && sheet.defaultPositions ? CString(kStandardPositions) : input.m_positions;
    if (sheet.positions && !positions.IsEmpty())
        SplitString(positions, run.positions, ';');
    // No check point is placed from the digits before a bad character.
    if (const CString fault = PositionListFault(run.positions); !fault.IsEmpty()) {
        ShowError(fault);
        return FALSE;
    }
    // A table name typed in the row is used as it stands; the spot-check suffix is added only to
    // the sheet's standard title.
    run.title = input.m_tableName;
    if (run.title.IsEmpty())
        run.title = spotCheck ? CString(sheet.title) + "(监理抽检)" : CString(sheet.title);
    // Typed data takes the place of collected rows. Items are parted by "|" and their cells by
    // ";", so "100;5.2;99.8|;-5.2;99.7" holds two items, the second with an empty station cell
    // that the elevation sheets read as 100 again.
    if (!input.m_data.IsEmpty()) {
        SplitString(input.m_data, run.items, '|');
        // A levelling item's offset is judged as its readings are read.
        const CString fault = sheet.positions && sheet.kind != LayerLevelling ? ItemOffsetFault(run.items) : CString();
        if (!fault.IsEmpty())
            ShowError(fault);
        return fault.IsEmpty();
    }
    // A negative collection marks a kind with nothing to collect: the sheet starts without items,
    // and that is no error.
    if (sheet.collection < 0)
        return TRUE;
    const CString collected = CollectLayerRows(run.layer, sheet.collection, run.first, run.last,
                                               sheet.positions ? &run.positions : nullptr, run.items);
    if (!collected.IsEmpty()) {
        ShowError(collected);
        return FALSE;
    }
    return TRUE;
}

// Has to run before the item loop, whose section lines and check marks go into the drawings begun
// here. Each view may be absent and is then passed over.
void CJcView::StartSheetDrawings(bool withControlPoints)
{
    if (g_pDrawView) {
        g_pDrawView->SetNoDrawingText("");
        g_pDrawView->NewDrawing(10);
    }
    if (g_pDrawView2) {
        g_pDrawView2->SetNoDrawingText("");
        g_pDrawView2->NewDrawing(18);
    }
    if (g_pPmZdView) {
        g_pPmZdView->DrawCenterLine(-1, 0);
        if (withControlPoints)
            g_pPmZdView->DrawControlPoints();
    }
}

// Moves the run's offset on before using it, so that successive sections do not overlap. With an
// offset of 0, a spacing of 50 and a design elevation of 100, x0 is -150; a point at elevation
// 101.2 then lies at x = -48.8, which is 1.2 from the section's base at -50. Callers need the
// returned x0 to place their marks.
double CJcView::DrawSheetSection(CLayeredSheetRun& run, int section)
{
    run.drawingOffset -= g_pHdm ? g_pHdm->m_dDrawSpacing : 50.0;
    const double x0 = run.drawingOffset - m_sections[section].m_section->m_dDesignElev;
    // Check data run along the line: the next section is the one a sheet draws next.
    PrefetchDrawnSection(section + 1);
    DrawSectionLayers(run, section, x0);
    return x0;
}

void CJcView::DrawSectionLayers(const CLayeredSheetRun& run, int section, double x0)
{
    DrawPlanLayerLines(section, run.layer, g_pDrawView);
    DrawLayeredSection(section, x0, 0.0, g_pDrawView2);
    DrawSectionLayerLine(section, run.layer, x0, 0.0, g_pDrawView2);
    DrawSectionLayerLine(section, run.layer + 1, x0, 0.0, g_pDrawView2);
}

// Goes from the section's centre point along the perpendicular to the line; the sign of the offset
// chooses the side.
void CJcView::MarkCheckPoint(int section, double offset, const CString& text1, const CString& text2)
{
    if (!g_pDrawView)
        return;
    const CZh& zh = m_sections[section].m_section->m_Zh;
    const double across = zh.azimuth + std::numbers::pi / 2;
    double x = 0.0, y = 0.0;
    PolarPoint(zh.x, zh.y, across, offset, &x, &y);
    g_pDrawView->AddStationMark("检测点", x, y, text1, text2, 4, across, 1, 0.0);
}

// In the section drawing x is the elevation plus the section's x0 and y is the offset across the
// line, so callers must add x0 themselves.
void CJcView::MarkSectionPoint(double x, double y, const CString& text)
{
    if (g_pDrawView2)
        g_pDrawView2->AddStationMark("检测点", x, y, text, "", 1, std::numbers::pi / 2, 1, 0.0);
}

// Compares typed widths with the layer's design width, an item holding station, left width and
// right width. Returns 1 for a finished table and 0 once a step has failed; rows written before a
// bad item are then left without totals or a final row count.
int CJcView::MakeWidthTable(bool spotCheck, int row)
{
    static const CLayeredSheetKind kWidth = {LayerWidth, "路基宽度检测表", 3, false, false};
    CLayeredSheetRun run;
    if (!StartLayeredSheet(kWidth, spotCheck, row, run))
        return 0;
    StartSheetDrawings(false);
    // Room for one row per item; items passed over below are taken off again by SetRowCount.
    if (!CreateTable(run.items.GetSize(), 8, run.title, 1))
        return 0;
    // The number after the two headings is how many columns the upper one covers: "左幅宽度" spans
    // columns 2 to 4, so columns 3 and 4 leave theirs empty.
    SetColumn(1, "桩号", "", 1, 4);
    SetColumn(2, "左幅宽度", "设计值(m)", 3, 4);
    SetColumn(3, "", "实测值(m)", 1, 4);
    SetColumn(4, "", "偏差(mm)", 1, 4);
    SetColumn(5, "右幅宽度", "设计值(m)", 3, 4);
    SetColumn(6, "", "实测值(m)", 1, 4);
    SetColumn(7, "", "偏差(mm)", 1, 4);
    SetColumn(8, "备注", "", 1, 4);
    const CSheetDecimals decimals;
    int measured = 0, passed = 0;
    CStringArray fields;
    for (int i = 0; i < run.items.GetSize(); ++i) {
        ReadItemFields(run.items[i], 3, fields);
        // Every item needs its own station here; an empty cell does not repeat the one above as it
        // does in the elevation sheets.
        if (fields[0].IsEmpty()) {
            ShowError("桩号必须输入。");
            return 0;
        }
        const double station = SheetStation(fields[0]);
        // The failure value of SheetStation is caught first, so that it is never looked up as a
        // station.
        const int section = station < -1e9 ? -1 : SectionFromStation(station);
        if (section < 0) {
            ShowError(MissingStationText(kItemPrefix, i + 1, fields[0]));
            return 0;
        }
        const CFcDm& layered = m_sections[section];
        // Neither side of this section reaches the layer, so the item gets no row, drawing or
        // count. From here on the table row can be smaller than the item number used in messages.
        if (run.layer >= layered.m_leftLayers.GetSize() && run.layer >= layered.m_rightLayers.GetSize())
            continue;
        const int r = ++run.rows;
        DrawSheetSection(run, section);
        SetCellText(r, 1, SheetStationText(station));
        for (const bool left : {true, false}) {
            const CFcx* line = layered.Layer(left, run.layer);
            // One side may lack the layer while the other has it; its three cells stay empty.
            if (!line)
                continue;
            const int col = left ? 2 : 5;
            // The design width is written even where nothing was measured; only a typed width is
            // counted.
            SetCellDouble(r, col, line->m_width, decimals.distance);
            const CString& typed = fields[left ? 1 : 2];
            if (typed.IsEmpty())
                continue;
            // The whole text is checked before TakenNumber reads it, so a half-readable number
            // cannot enter the counts.
            if (const CString fault = ItemNumbersFault(kItemPrefix, i + 1, {&typed}); !fault.IsEmpty()) {
                ShowError(fault);
                return 0;
            }
            const double width = TakenNumber(typed);
            // A width of 12.48 against 12.50 gives -20 and fails; 12.53 gives 30 and passes.
            const double deviation = Millimetres(width, line->m_width);
            ++measured;
            // Narrower than the design fails; any width beyond it passes.
            passed += PassesTolerance(deviation, 0.0, kNoUpperBound);
            SetCellDouble(r, col + 1, width, decimals.distance);
            // Takes the same bounds as the count above, so that the cell and the pass rate agree.
            SetCellText(r, col + 2, FormatDeviation(deviation, 0, true, 0.0, kNoUpperBound));
        }
    }
    SetRowCount(run.rows);
    AddCountTexts(m_pageTexts, "", measured, passed);
    SetTitleNotes(1, "备注", CountLine("检测数", measured, passed), "");
    return 1;
}

// Styles 0 and 1 write while reading, from each point and the one before it. The other styles
// gather a whole section before writing, so they have a builder of their own.
int CJcView::MakeElevationSlopeTable(bool spotCheck, int row)
{
    static const CLayeredSheetKind kElevationSlope = {LayerCrossSlope, "纵断高程与横坡检测表", 0, true, true};
    CLayeredSheetRun run;
    if (!StartLayeredSheet(kElevationSlope, spotCheck, row, run))
        return 0;
    StartSheetDrawings(false);
    if (m_crossSlopeStyle == 0 || m_crossSlopeStyle == 1)
        return MakeElevationSlopeByPoint(run, m_crossSlopeStyle);
    return MakeElevationSlopeBySection(run, m_crossSlopeStyle);
}

namespace {

// The counts of an elevation and cross-slope sheet and the remarks they give.
struct CElevationSlopeCounts {
    int elevations = 0, elevationsPassed = 0;
    int slopes = 0, slopesPassed = 0;

    // To be called once after the last item, since the remarks are formed from the totals of that
    // moment. Either half falls back to bare labels when its own count is zero.
    void Finish(CTableView& table, CStringPairArray& texts) const
    {
        AddCountTexts(texts, "高程", elevations, elevationsPassed);
        AddCountTexts(texts, "横坡", slopes, slopesPassed);
        table.SetTitleNotes(2, "备注", CountLine("高程检测数", elevations, elevationsPassed) + "  ",
                            CountLine("横坡检测数", slopes, slopesPassed));
    }
};

} // namespace

// Walks the items in order and forms a cross slope from each point and the point before it in the
// same section. Layout 0 writes a row per point, layout 1 a row per pair. The order of the items
// matters: on the left the outer point comes before the inner one, on the right the inner before
// the outer.
int CJcView::MakeElevationSlopeByPoint(CLayeredSheetRun& run, int layout)
{
    const bool oneColumn = layout == 0 && m_showStationOffsetOneColumn;
    // The column of the design elevation; the later columns count from it. Joining station and
    // offset in one cell moves them all left by one, giving 8 columns instead of 9.
    const int b = oneColumn ? 2 : 3;
    if (!CreateTable(run.items.GetSize(), layout == 0 ? b + 6 : 14, run.title, 1))
        return 0;
    if (layout == 0) {
        if (oneColumn) {
            SetColumn(1, "桩号及位置", "", 1, 4);
        } else {
            SetColumn(1, "桩号", "", 1, 4);
            SetColumn(2, "横向位置", "", 1, 4);
        }
        SetColumn(b, "纵断高程", "设计(m)", 3, 4);
        SetColumn(b + 1, "", "实测(m)", 1, 4);
        SetColumn(b + 2, "", "偏差(mm)", 1, 4);
        SetColumn(b + 3, "两点距离", "(m)", 1, 4);
        SetColumn(b + 4, "横坡(%)", "设计", 3, 4);
        SetColumn(b + 5, "", "实测", 1, 4);
        SetColumn(b + 6, "", "偏差", 1, 4);
    } else {
        SetColumn(1, "桩号", "", 1, 4);
        SetColumn(2, "幅别", "", 1, 4);
        for (const int first : {3, 7}) {
            SetColumn(first, first == 3 ? "内侧(m)" : "外侧(m)", "偏距", 4, 4);
            SetColumn(first + 1, "", "设计高程", 1, 4);
            SetColumn(first + 2, "", "实测高程", 1, 4);
            SetColumn(first + 3, "", "偏差(mm)", 1, 4);
        }
        SetColumn(11, "两点距离", "(m)", 1, 4);
        SetColumn(12, "横坡(%)", "设计", 3, 4);
        SetColumn(13, "", "实测", 1, 4);
        SetColumn(14, "", "偏差", 1, 4);
    }
    const CSheetDecimals decimals;
    const double low = m_tolElevLow, high = m_tolElevHigh;
    CElevationSlopeCounts counts;
    // Design points carry their design elevation in z, measured ones their measured elevation.
    CCheckPt design, previousDesign, measuredPoint, previousMeasured;
    // The station lives outside the loop, so an item with an empty station cell goes on with the
    // last one typed.
    double station = -1e20, x0 = 0.0;
    int section = -1, previousRow = 0;
    CString stationText;
    // NaN differs from every number, so the first item is sure to format its station text.
    double textStation = std::numeric_limits<double>::quiet_NaN();
    CStringArray fields;
    for (int n = 1; n <= run.items.GetSize(); ++n) {
        ReadItemFields(run.items[n - 1], 3, fields);
        // Without this an item with no reading would keep the elevation of the item before. The
        // tests below take a NaN elevation as not measured.
        measuredPoint.Reset();
        if (fields[0].IsEmpty()) {
            if (n == 1) {
                ShowError(kFirstStationMissing);
                return 0;
            }
        } else {
            station = SheetStation(fields[0]);
            if (station < -1e9) {
                ShowError(MissingStationText(kItemPrefix, n, fields[0]));
                return 0;
            }
        }
        // The negated comparison also holds for NaN, so a point that was reset counts as absent
        // whichever way its station is marked. Stations within 0.001 of each other belong to one
        // section: 100.0004 after 100 starts no new one.
        if (!(previousDesign.m_station > -1e9) || std::fabs(station - previousDesign.m_station) > 0.001) {
            section = SectionFromStation(station);
            if (section < 0) {
                ShowError(MissingStationText(kItemPrefix, n, fields[0]));
                return 0;
            }
            x0 = DrawSheetSection(run, section);
            // Both halves of the previous point are dropped, or the first point here would be
            // paired with the last one of another section.
            previousDesign.Reset();
            previousMeasured.Reset();
            previousDesign.m_offset = -1e10;
        }
        // The points of a section share its text.
        if (station != textStation) {
            stationText = SheetStationText(station);
            textStation = station;
        }
        if (fields[1].IsEmpty()) {
            ShowError(CString(kItemPrefix) + FormatInt(n) + "行偏距必须输入，可以选择板块名。");
            return 0;
        }
        design.Reset();
        // A point off the layer gets no row and no count. The previous point is kept, so the next
        // one on the layer is paired across the gap.
        if (!PointOnLayer(section, run.layer, fields[1], design))
            continue;
        // This station is what later marks the copy in previousDesign as a real point.
        design.m_station = station;
        const double offset = design.m_offset;
        MarkCheckPoint(section, offset, FormatDouble(offset, -decimals.distance), FormatDouble(design.z, -decimals.elevation));
        const bool measured = !fields[2].IsEmpty();
        double deviation = 0.0;
        if (measured) {
            if (const CString fault = ItemNumbersFault(kItemPrefix, n, {&fields[2]}); !fault.IsEmpty()) {
                ShowError(fault);
                return 0;
            }
            measuredPoint.z = TakenNumber(fields[2]);
            deviation = Millimetres(measuredPoint.z, design.z);
            ++counts.elevations;
            // Judged on the unrounded deviation: 100.012 against 100.000 is 12 mm and fails an
            // upper bound of 10.
            counts.elevationsPassed += PassesTolerance(deviation, low, high);
        }
        // The first point of a section has no partner.
        const CSlopePair pair = previousDesign.m_station > -1e9 ? SlopePairOf(previousDesign, design) : CSlopePair();
        const bool slope = pair.HasSlope();
        const double designSlope = slope ? CrossSlope(pair.outer->z, pair.inner->z, pair.distance) : 0.0;
        // A measured slope needs a reading at both points, whereas the design slope needs only the
        // pair.
        const bool measuredSlope = slope && measured && !std::isnan(previousMeasured.z);
        double slopeMeasured = 0.0, slopeDeviation = 0.0;
        if (measuredSlope) {
            // On the left the walk goes inwards, so the previous point is the outer one; on the
            // right it goes outwards and the roles change over. Mixing them up would turn the sign
            // of the slope.
            const double outer = pair.side == CSlopePair::Left ? previousMeasured.z : measuredPoint.z;
            const double inner = pair.side == CSlopePair::Left ? measuredPoint.z : previousMeasured.z;
            slopeMeasured = CrossSlope(outer, inner, pair.distance);
            // The difference of two slopes in percent, held against a limit that is the same in
            // both directions.
            slopeDeviation = slopeMeasured - designSlope;
            ++counts.slopes;
            counts.slopesPassed += PassesTolerance(slopeDeviation, -m_tolCrossSlope, m_tolCrossSlope);
        }
        auto slopeDeviationText = [&] {
            return FormatDeviation(slopeDeviation, decimals.slope, layout == 0, -m_tolCrossSlope, m_tolCrossSlope);
        };

        if (layout == 0) {
            const int r = ++run.rows;
            // The mark carries the table row's number, which ties the drawing to the sheet.
            MarkSectionPoint(design.z + x0, offset, FormatInt(r));
            if (oneColumn) {
                SetCellText(r, 1, StationAndOffsetText(stationText, offset, decimals.distance));
            } else {
                SetCellText(r, 1, stationText);
                SetCellDouble(r, 2, offset, decimals.distance);
            }
            SetCellDouble(r, b, design.z, decimals.elevation);
            // The slope belongs to the outer point's row. With the left outer point in row 4 and
            // the inner one in row 5, it goes back into row 4; with the right inner point in row 6
            // and the outer one in row 7, it goes into row 7.
            const int outerRow = pair.side == CSlopePair::Left ? previousRow : r;
            if (slope) {
                SetCellDouble(outerRow, b + 3, pair.distance, decimals.distance);
                SetCellDouble(outerRow, b + 4, designSlope, decimals.slope);
            }
            if (measured) {
                SetCellDouble(r, b + 1, measuredPoint.z, decimals.elevation);
                SetCellText(r, b + 2, FormatDeviation(deviation, decimals.deviation, true, low, high));
            }
            if (measuredSlope) {
                SetCellDouble(outerRow, b + 5, slopeMeasured, decimals.slope, TRUE);
                SetCellText(outerRow, b + 6, slopeDeviationText());
            }
            previousRow = r;
        } else {
            MarkSectionPoint(design.z + x0, offset, "");
            // A point without a partner is marked in the drawings but has no row in this layout.
            if (slope) {
                const int r = ++run.rows;
                SetCellText(r, 1, stationText);
                SetCellText(r, 2, pair.side == CSlopePair::Left ? "左" : "右");
                // Both arrays run inner, then outer, to match the column groups at 3 and 7. On the
                // left the inner point is the current one, on the right the previous one.
                const CCheckPt* measuredOf[2] = {pair.side == CSlopePair::Left ? &measuredPoint : &previousMeasured,
                                                 pair.side == CSlopePair::Left ? &previousMeasured : &measuredPoint};
                const CCheckPt* designOf[2] = {pair.inner, pair.outer};
                for (int k = 0; k < 2; ++k) {
                    const int col = k ? 7 : 3;
                    SetCellDouble(r, col, designOf[k]->m_offset, decimals.distance);
                    SetCellDouble(r, col + 1, designOf[k]->z, decimals.elevation);
                    // A point not measured still shows its offset and design elevation; its
                    // reading and deviation stay empty.
                    if (std::isnan(measuredOf[k]->z))
                        continue;
                    SetCellDouble(r, col + 2, measuredOf[k]->z, decimals.elevation);
                    SetCellText(r, col + 3,
                                FormatDeviation(Millimetres(measuredOf[k]->z, designOf[k]->z), decimals.deviation,
                                                true, low, high));
                }
                SetCellDouble(r, 11, pair.distance, decimals.distance);
                SetCellDouble(r, 12, designSlope, decimals.slope);
                if (measuredSlope) {
                    SetCellDouble(r, 13, slopeMeasured, decimals.slope);
                    SetCellText(r, 14, slopeDeviationText());
                }
            }
        }
        // Moved on only after the row is written, because the pair and measuredOf still refer to
        // the previous point until then.
        previousDesign = design;
        previousMeasured = measuredPoint;
    }
    SetRowCount(run.rows);
    counts.Finish(*this, m_pageTexts);
    return 1;
}

// Gathers the points of a section in positions and writes them when the next station begins.
// Layouts 2 and 3 give a row per section; layout 4 sets seven sections side by side in blocks of
// 16 rows. Other layouts draw and count but leave the table without rows. The items of one section
// must stand together, since a return to an earlier station starts a new section.
int CJcView::MakeElevationSlopeBySection(CLayeredSheetRun& run, int layout)
{
    const int lines = run.items.GetSize();
    const bool byRow = layout == 2 || layout == 3;
    const int cols = layout == 2 ? 15 : layout == 3 ? 18 : 10;
    // Sized as if every item were a section of its own. The division rounds up to whole blocks: 7
    // items give 13 / 7 = 1 block of 16 rows, 8 give 14 / 7 = 2 blocks and 32 rows.
    if (!CreateTable(byRow ? lines : (lines + 6) / 7 * 16, cols, run.title, 1))
        return 0;
    if (layout == 2) {
        SetColumn(1, "桩号", "", 1, 4);
        for (const int first : {2, 9}) {
            SetColumn(first, first == 2 ? "左幅实测值(m)" : "右幅实测值(m)", "内侧高程", 4, 4);
            SetColumn(first + 1, "", "外侧高程", 1, 4);
            SetColumn(first + 2, "", "高差", 1, 4);
            SetColumn(first + 3, "", "宽度", 1, 4);
            SetColumn(first + 4, first == 2 ? "左幅横坡(%)" : "右幅横坡(%)", "设计", 3, 4);
            SetColumn(first + 5, "", "实测", 1, 4);
            SetColumn(first + 6, "", "偏差", 1, 4);
        }
    } else if (layout == 3) {
        SetColumn(1, "桩号", "", 1, 4);
        const char* groups[] = {"实测高程(m)", "设计高程(m)", "高程差(mm)"};
        for (int g = 0; g < 3; ++g) {
            SetColumn(2 + 3 * g, groups[g], "左", 3, 4);
            SetColumn(3 + 3 * g, "", "中", 1, 4);
            SetColumn(4 + 3 * g, "", "右", 1, 4);
        }
        SetColumn(11, "水平距离(m)", "左", 2, 4);
        SetColumn(12, "", "右", 1, 4);
        for (const int first : {13, 16}) {
            SetColumn(first, first == 13 ? "左幅横坡(%)" : "右幅横坡(%)", "实测值", 3, 4);
            SetColumn(first + 1, "", "设计值", 1, 4);
            SetColumn(first + 2, "", "偏差值", 1, 4);
        }
    } else {
        SetColumn(1, "类别", "", 1, 4);
        SetColumn(2, "项目", "", 1, 4);
        SetColumn(3, "位置", "", 1, 4);
        for (int k = 1; k <= 7; ++k)
            SetColumn(k + 3, "断面" + FormatInt(k), "", 1, 4);
    }
    const bool writes = layout >= 2 && layout <= 4;
    const CSheetDecimals decimals;
    const double low = m_tolElevLow, high = m_tolElevHigh;
    CElevationSlopeCounts counts;
    CSectionCheckPositions positions;
    // Starts one block before the table, so that adding 16 at the first section gives row 1 and
    // the next block begins at row 17.
    int section = -1, inBlock = 0, blockRow = 1 - 16;
    double station = -1e20, x0 = 0.0;
    CString stationText;

    // A cell of the section: its row and column by layout, for layout 4 its row in the block.
    auto cell = [&](int r, int place, int blockPlace) -> std::pair<int, int> {
        // In layout 4 the third section of the second block with a blockPlace of 4 lands in row 17
        // + 4 = 21, column 3 + 3 = 6; r and place are not used there. The row layouts ignore
        // blockPlace instead.
        if (layout == 4)
            return {blockRow + blockPlace, inBlock + 3};
        return {r, place};
    };
    auto setDouble = [&](int r, int place, int blockPlace, double value, int decimalCount) {
        const auto [row, col] = cell(r, place, blockPlace);
        SetCellDouble(row, col, value, decimalCount);
    };
    // Fills the three label columns of a block. Its first row holds the stations, rows 1 to 9
    // after it the measured, design and deviation elevations at left, centre and right, and rows
    // 10 to 15 the design, measured and deviation slopes at left and right.
    auto writeLabels = [&] {
        const char* places[] = {"左", "中", "右"};
        for (int k = 0; k < 9; ++k)
            SetCellText(blockRow + 1 + k, 3, places[k % 3]);
        for (int k = 0; k < 6; ++k)
            SetCellText(blockRow + 10 + k, 3, places[k % 2 ? 2 : 0]);
        const std::pair<int, const char*> items[] = {{2, "实测"}, {5, "设计"}, {8, "偏差"}, {10, "设计"}, {12, "实测"}, {14, "偏差"}};
        for (const auto& [r, text] : items)
            SetCellText(blockRow + r, 2, text);
        // The heading runs down the joined cells one character to a row, as the slope heading does
        // below.
        const char* kinds[] = {"纵", "断", "高", "程", "(m)"};
        for (int k = 0; k < 5; ++k)
            SetCellText(blockRow + 3 + k, 1, kinds[k]);
        const char* slopes[] = {"横", "坡", "度", "(%)"};
        for (int k = 0; k < 4; ++k)
            SetCellText(blockRow + 11 + k, 1, slopes[k]);
        // Row 10 is left out so that the first column forms two groups, 1 to 9 for the elevations
        // and 10 to 15 for the slopes.
        for (int r = 2; r <= 15; ++r)
            if (r != 10)
                SetCellJoined(blockRow + r, 1, TRUE);
        // The rows not listed, 1, 4, 7, 10, 12 and 14, each begin a group: three rows for an
        // elevation item, two for a slope item.
        for (const int r : {2, 3, 5, 6, 8, 9, 11, 13, 15})
            SetCellJoined(blockRow + r, 2, TRUE);
    };

    // Draws, counts and writes the section gathered so far. It works on the captured section, x0,
    // stationText and positions, so it must run before the loop sets these for the next station.
    auto writeSection = [&] {
        // Runs from 1 to 7 and back to 1; the return to 1 is what opens a new block.
        inBlock = inBlock < 7 ? inBlock + 1 : 1;
        if (layout == 4 && inBlock == 1)
            blockRow += 16;
        const CZh& zh = m_sections[section].m_section->m_Zh;
        int number = 0;
        for (int p = 0; p < CSectionCheckPositions::Count; ++p) {
            CCheckPt& point = positions.point[p];
            if (!positions.Holds(p))
                continue;
            PolarPoint(zh.x, zh.y, zh.azimuth + std::numbers::pi / 2, point.m_offset, &point.x, &point.y);
            // One point in two positions (the centre, or a side's only point) is checked once.
            if (p > 0 && positions.Holds(p - 1) && point.m_offset == positions.point[p - 1].m_offset)
                continue;
            // A point without a design elevation counts as measured but never as passed.
            ++counts.elevations;
            if (positions.HasDesign(p))
                counts.elevationsPassed += PassesTolerance(Millimetres(point.z, point.m_designZ), low, high);
            // Numbers only the distinct points, starting again at 1 in each section.
            ++number;
            MarkCheckPoint(section, point.m_offset, FormatDouble(point.m_offset, -decimals.distance),
                           FormatDouble(point.z, -decimals.elevation));
            MarkSectionPoint(point.z + x0, point.m_offset, FormatInt(number));
        }
        // Must come before the slopes and widths are read. A slope that could not be formed is
        // NaN, so each side is tested on its own.
        positions.ComputeSlopes();
        const bool left = !std::isnan(positions.measuredLeft), right = !std::isnan(positions.measuredRight);
        // Only a side with both slopes can be judged, so a side lacking either one is left out of
        // the slope count.
        const bool leftBoth = left && !std::isnan(positions.designLeft);
        const bool rightBoth = right && !std::isnan(positions.designRight);
        if (leftBoth) {
            ++counts.slopes;
            counts.slopesPassed += PassesTolerance(positions.measuredLeft - positions.designLeft, -m_tolCrossSlope, m_tolCrossSlope);
        }
        if (rightBoth) {
            ++counts.slopes;
            counts.slopesPassed += PassesTolerance(positions.measuredRight - positions.designRight, -m_tolCrossSlope, m_tolCrossSlope);
        }
        // Drawing and counting are done by now, so layouts without a table still give their
        // totals.
        if (!writes)
            return;
        auto slopeDeviationText = [&](double deviation) {
            return FormatDeviation(deviation, decimals.slope, false, -m_tolCrossSlope, m_tolCrossSlope);
        };
        const CCheckPt* pt = positions.point;
        // Layout 4 finds its rows through blockRow, so run.rows stays untouched and r is only a
        // filler.
        const int r = layout == 4 ? 0 : ++run.rows;
        if (layout == 4) {
            writeLabels();
            SetCellText(blockRow, inBlock + 3, stationText);
        } else {
            SetCellText(r, 1, stationText);
        }
        if (layout == 2) {
            const std::pair<int, int> measuredCols[] = {{CSectionCheckPositions::LeftInner, 2}, {CSectionCheckPositions::LeftOuter, 3},
                                                        {CSectionCheckPositions::RightInner, 9}, {CSectionCheckPositions::RightOuter, 10}};
            for (const auto& [p, col] : measuredCols)
                if (positions.Holds(p))
                    SetCellDouble(r, col, pt[p].z, decimals.elevation);
            if (left) {
                SetCellDouble(r, 4, pt[0].z - pt[1].z, decimals.elevation);
                SetCellDouble(r, 5, positions.widthLeft, decimals.distance);
                SetCellDouble(r, 7, positions.measuredLeft, decimals.slope);
            }
            if (!std::isnan(positions.designLeft))
                SetCellDouble(r, 6, positions.designLeft, decimals.slope);
            if (leftBoth)
                SetCellText(r, 8, slopeDeviationText(positions.measuredLeft - positions.designLeft));
            if (right) {
                // The indexes mirror those of the left side, 3 minus 2 against 0 minus 1.
                SetCellDouble(r, 11, pt[3].z - pt[2].z, decimals.elevation);
                SetCellDouble(r, 12, positions.widthRight, decimals.distance);
                SetCellDouble(r, 14, positions.measuredRight, decimals.slope);
            }
            if (!std::isnan(positions.designRight))
                SetCellDouble(r, 13, positions.designRight, decimals.slope);
            if (rightBoth)
                SetCellText(r, 15, slopeDeviationText(positions.measuredRight - positions.designRight));
            return;
        }
        // Layouts 3 and 4: the left, centre and right values, then the slopes; block rows of
        // layout 4 in brackets.
        const int centreMeasured = positions.CentrePosition(false);
        const int centreDesign = positions.CentrePosition(true);
        const int sides[3] = {CSectionCheckPositions::LeftOuter, -1, CSectionCheckPositions::RightOuter};
        for (int k = 0; k < 3; ++k) {
            const int measuredAt = k == 1 ? centreMeasured : sides[k];
            const int designAt = k == 1 ? centreDesign : sides[k];
            const bool measured = measuredAt >= 0 && positions.Holds(measuredAt);
            const bool designed = designAt >= 0 && positions.HasDesign(designAt);
            // For the left reading, k = 0, this is column 2 in layout 3 and row blockRow + 1 in
            // layout 4; for the right design, k = 2, it is column 7 and row blockRow + 6.
            if (measured)
                setDouble(r, 2 + k, 1 + k, pt[measuredAt].z, decimals.elevation);
            if (designed)
                setDouble(r, 5 + k, 4 + k, pt[designAt].m_designZ, decimals.elevation);
            // From the values, as the count takes them: the rounded cells could read as a pass.
            if (measured && designed) {
                const auto [row, col] = cell(r, 8 + k, 7 + k);
                SetCellText(row, col, FormatDeviation(Millimetres(pt[measuredAt].z, pt[designAt].m_designZ),
                                                      decimals.deviation, false, low, high));
            }
        }
        if (left) {
            // The block of layout 4 has no row for the width, so only layout 3 writes it.
            if (layout == 3)
                SetCellDouble(r, 11, positions.widthLeft, decimals.distance);
            setDouble(r, 13, 12, positions.measuredLeft, decimals.slope);
        }
        // Layout 3 puts the measured slope before the design one, in columns 13 and 14, while the
        // block puts the design first, in rows 10 and 11, then the measured in 12 and 13. So the
        // two places do not rise together.
        if (!std::isnan(positions.designLeft))
            setDouble(r, 14, 10, positions.designLeft, decimals.slope);
        if (leftBoth) {
            const auto [row, col] = cell(r, 15, 14);
            SetCellText(row, col, slopeDeviationText(positions.measuredLeft - positions.designLeft));
        }
        if (right) {
            if (layout == 3)
                SetCellDouble(r, 12, positions.widthRight, decimals.distance);
            setDouble(r, 16, 13, positions.measuredRight, decimals.slope);
        }
        if (!std::isnan(positions.designRight))
            setDouble(r, 17, 11, positions.designRight, decimals.slope);
        if (rightBoth) {
            const auto [row, col] = cell(r, 18, 15);
            SetCellText(row, col, slopeDeviationText(positions.measuredRight - positions.designRight));
        }
    };

    CStringArray fields;
    for (int n = 1; n <= lines; ++n) {
        ReadItemFields(run.items[n - 1], 3, fields);
        // An empty station cell repeats the station of the item before.
        double lineStation = station;
        if (fields[0].IsEmpty()) {
            if (n == 1) {
                ShowError(kFirstStationMissing);
                return 0;
            }
        } else {
            lineStation = SheetStation(fields[0]);
            if (lineStation < -1e9) {
                ShowError(MissingStationText(kItemPrefix, n, fields[0]));
                return 0;
            }
        }
        if (n == 1 || std::fabs(lineStation - station) > 0.001) {
            // The finished section goes out before positions, section, x0 and the station text are
            // replaced. The first item has nothing before it to write.
            if (n > 1)
                writeSection();
            positions.Reset();
            section = SectionFromStation(lineStation);
            if (section < 0) {
                ShowError(MissingStationText(kItemPrefix, n, fields[0]));
                return 0;
            }
            x0 = DrawSheetSection(run, section);
            stationText = SheetStationText(lineStation);
        }
        station = lineStation;
        if (fields[1].IsEmpty()) {
            ShowError(CString(kItemPrefix) + FormatInt(n) + "行偏距必须输入，可以选择板块名。");
            return 0;
        }
        // A reading is required here, unlike in the layouts by point, where an item without one
        // still shows its design values.
        if (fields[2].IsEmpty()) {
            ShowError(CString(kItemPrefix) + FormatInt(n) + "行高程必须输入。");
            return 0;
        }
        CCheckPt design;
        // A point off the layer is passed over before its reading is checked, so a bad number in
        // such an item gives no message.
        if (!PointOnLayer(section, run.layer, fields[1], design))
            continue;
        if (const CString fault = ItemNumbersFault(kItemPrefix, n, {&fields[2]}); !fault.IsEmpty()) {
            ShowError(fault);
            return 0;
        }
        // Nothing is written yet: the point waits in positions until its section is complete.
        positions.Take(station, design.m_offset, design.z, TakenNumber(fields[2]));
    }
    // The loop writes a section only when another begins, so the last one is still open here. With
    // no items section is still -1 and there is nothing to write.
    if (section >= 0)
        writeSection();
    // The last block ends 15 rows after its first: one block gives 1 + 15 = 16 and two give 17 +
    // 15 = 32. With no items it is -15 + 15 = 0.
    SetRowCount(!writes ? 0 : layout == 4 ? blockRow + 15 : run.rows);
    counts.Finish(*this, m_pageTexts);
    return 1;
}
