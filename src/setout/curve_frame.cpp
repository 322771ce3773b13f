/*
 * Turns a solved curve into a filled stake-out table and its drawing. StakeOutSolvedCurve stores
 * the chain in the model, then asks for the curve's description. StakeOutCurve picks the method,
 * sets the side and extra stakes, sizes the table and writes the rows, in one pass or section by
 * section. The steps share the model's elements, station point, backsight and reference azimuth,
 * so their order matters. A refusal returns 0 and leaves what was set in the model until then.
 */
#include "setout/curve_frame.h"

#include "geometry/clothoid.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "model/result_table.h"

#include <algorithm>
#include <cmath>

namespace {

// A table this long is no stake-out anyone walks; it is a mistyped interval or curve.
constexpr double kMaxStakeRows = 1000000.0;

// The method the row's text names, or null.
const CStakeMethod* ChosenMethod(const CCurveStakeout& curve, const CString& method)
{
    const auto found = std::find_if(curve.methods.begin(), curve.methods.end(),
                                    [&](const CStakeMethod& m) { return method == m.method; });
    // The pointer leads into curve.methods, so it holds only as long as the curve description
    // lives.
    return found == curve.methods.end() ? nullptr : &*found;
}

// Searches the selectable points first, so a name held in both lists gives the one from points.
// Names used by the polygon, the intersections and the sections must stand in one of the two
// lists, because there is no result for an unknown name.
const CNamedPoint& NamedPoint(const CCurveStakeout& curve, const char* name)
{
    const auto named = [&](const CNamedPoint& p) { return CString(p.name) == name; };
    const auto found = std::find_if(curve.points.begin(), curve.points.end(), named);
    if (found != curve.points.end())
        return *found;
    return *std::find_if(curve.sectionPoints.begin(), curve.sectionPoints.end(), named);
}

void DrawTangentPolygon(const CCurveStakeout& curve)
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    // Without a main drawing only the polygon is left out; the table is still made.
    if (!drawing)
        return;
    const int line = drawing->AddPolyLine("交点线");
    for (const char* name : curve.tangentPolygon) {
        const CNamedPoint& p = NamedPoint(curve, name);
        drawing->AddPolyLineVertex(p.x, p.y, 0.0, line);
    }
    for (const char* name : curve.intersections) {
        const CNamedPoint& p = NamedPoint(curve, name);
        drawing->AddStationMark("交点", p.x, p.y, name, CString(), 0, kHalfPi, 1, 0.0);
    }
}

} // namespace

// With 6 fixed rows, a length of 205, an interval of 20 and 3 rows a stake, the estimate is (6 +
// 10) * 3 = 48.
int StakeTableRows(CDlFyModel& model, double fixedRows, double length, int rowsPerStake)
{
    // A project file can hold any interval; 0 would never step on, and a tiny one never end.
    const double interval = model.m_dStakeInterval;
    // Written as a negated range so that a NaN interval, which fails both comparisons, is refused
    // as well.
    if (!(interval >= 0.1 && interval <= 1000.0)) {
        model.ShowError("桩号间隔（" + FormatDouble(interval, -6) + "米）应在0.1米至1000米之间，请在方案设置中重新输入。");
        return -1;
    }
    const double estimate = (fixedRows + std::trunc(length / interval)) * rowsPerStake;
    if (RefuseOversizedTable(model, estimate, "桩号间隔"))
        return -1;
    // The cast cannot overflow, because estimates above kMaxStakeRows have been refused while
    // still a double.
    return static_cast<int>(estimate);
}

bool RefuseOversizedTable(CDlFyModel& model, double estimate, const char* spacing)
{
    // Exactly 1000000 rows still pass. NaN compares false and falls through to the refusal.
    if (estimate <= kMaxStakeRows)
        return false;
    CString text;
    text.Format("放样表行数过多（%.0f行），请加大%s。", estimate, spacing);
    model.ShowError(text);
    return true;
}

int StakeOutCurve(CDlFyModel& model, const CCurveStakeout& curve, const CCurveStakeoutTexts& texts)
{
    const CStakeMethod* chosen = ChosenMethod(curve, texts.method);
    if (!chosen) {
        model.ShowError(MethodRefusal(texts.method));
        return 0;
    }
    const CStakeMethod& method = *chosen;
    model.SetSideStakes(texts.sideAngle, texts.leftOffsets, texts.rightOffsets);
    const int extras = model.SetExtraStakes(texts.extraStakes);
    // A negative count ends the run without a message from here.
    if (extras < 0)
        return 0;
    // One row for the stake on the axis and one for each side stake.
    const int rowsPerStake = 1 + model.m_nSideCount;
    const int estimate = StakeTableRows(model, curve.mainPoints + extras, curve.length, rowsPerStake);
    if (estimate < 0)
        return 0;

    if (curve.drawing == TangentDrawing::BeforeTable)
        DrawTangentPolygon(curve);
    const CString title = CString(curve.titleStem) + method.tableMethod + "放样";
    if (!model.SetupStakeoutTable(method.tableMethod, title, estimate))
        return 0;
    if (curve.drawing == TangentDrawing::AfterTable)
        DrawTangentPolygon(curve);

    // The counter starts behind the rows of the extra stakes: 9 for three extra stakes with two
    // side stakes each. The same counter goes through each call below, so the sections follow one
    // another in the table.
    int row = rowsPerStake * extras;
    if (method.sections.empty()) {
        if (!model.ResolveStationAndBacksight(texts.station, texts.backsight, curve.points))
            return 0;
        if (CString(method.tableMethod) == kPolarMethod && !texts.jdX.IsEmpty())
            model.m_bCoordinates = 1;
        if (!model.BuildStakeoutRows(method.rowMethod, 0, model.m_arElements.GetSize() - 1, &row))
            return 0;
    }
    // Does nothing for a method without sections, whose rows the single pass above has written.
    for (const CStakeSection& section : method.sections) {
        const CNamedPoint& origin = NamedPoint(curve, section.origin);
        const CNamedPoint& backsight = NamedPoint(curve, section.backsight);
        model.m_dStationX = origin.x;
        model.m_dStationY = origin.y;
        model.m_dBacksightX = backsight.x;
        model.m_dBacksightY = backsight.y;
        model.m_dRefAzimuth = AzimuthOf(origin.x, origin.y, backsight.x, backsight.y);
        model.m_strRefText = CString(section.origin) + "->" + section.backsight;
        if (!model.BuildStakeoutRows(method.rowMethod, section.first, section.last, &row))
            return 0;
    }
    // The table was set up with the estimate; the counter gives its final row count.
    model.StakeTable().SetRowCount(row);
    return 1;
}

int StakeOutSolvedCurve(CDlFyModel& model, const CString& failure, const CArray<CDlFyModel::CElement>& chain,
                        const std::function<CCurveStakeout()>& describe, const CCurveStakeoutTexts& texts,
                        const std::function<void(int decimals, CString* line1, CString* line2)>& parameterLines)
{
    if (!failure.IsEmpty()) {
        model.ShowError(failure);
        return 0;
    }
    model.m_arElements = chain;
    // The description is built only now, after the chain is in the model, so describe may read the
    // elements from there.
    if (!StakeOutCurve(model, describe(), texts))
        return 0;
    CString line1;
    CString line2;
    parameterLines(ParameterLineDecimals(model.StakeTable()), &line1, &line2);
    model.StakeTable().SetTitleNotes(2, "备注", line1, line2);
    return 1;
}

int ParameterLineDecimals(const CResultTable& table)
{
    // The limit lies just above 0.0001, so a precision of 0.0001 itself, even with rounding noise,
    // keeps the finer format.
    if (g_dSpiralLimit > 0.00010001)
        return 3;
    return std::max(4, table.GetDecimals(CResultTable::Quantity::Coordinate));
}
