// Where straight lines cross the route: lines typed by their points or azimuth, and lines measured
// from an instrument station, which also get the angle and distance to stake the crossing out
// from there. Both tables hand their crossings to the total station, and draw every line, point
// and crossing on one layer over the centre line.

#include "alignment/input_columns.h"
#include "alignment/pmzd_view.h"
#include "geometry/angle_text.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "results/result_columns.h"

namespace {

// Both tables follow one course: check a row's texts, reduce the line to a start point and an
// azimuth, and pass these to WriteCrossing, which finds the crossing, draws it and fills the
// cells. The first table takes the azimuth from an end point or a typed angle. The second places
// two points by angle and distance from the instrument station and ends with the stake-out values.
// A faulty row ends the whole table, while a line without a crossing ends only its own row.
const char* const kIntersectionLayer = "直线求交";

// The crossing fills columns 5 to 8 and the remark is column 9; the calls of SetPointColumns and
// WriteCrossing repeat these numbers and must change with the list.
const CResultColumn kIntersectionColumns[] = {
    {"序号", "", 1, 4},   {"直线", "起点X", 3, 4}, {"", "起点Y", 1, 4},
    {"", "方位角", 1, 4}, {"交点", "桩号", 4, 4},  {"", "X(m)", 1, 4},
    {"", "Y(m)", 1, 4},   {"", "方位角", 1, 4},    {"备注", "", 1, 4},
};

// Here the crossing fills columns 2 to 5, the angle and distance follow in 6 and 7, and the remark
// is column 8.
const CResultColumn kStakeOutColumns[] = {
    {"序号", "", 1, 4},   {"相交点", "桩号", 4, 4}, {"", "X(m)", 1, 4}, {"", "Y(m)", 1, 4},
    {"", "方位角", 1, 4}, {"放样", "角度", 2, 4},   {"", "距离", 1, 4}, {"备注", "", 1, 4},
};

// The lines and marks of both tables; without a drawing view nothing is drawn.
class CIntersectionDrawing {
public:
    CIntersectionDrawing() : m_drawing(model_host::MainDrawing())
    {
        // The layer is set once here, so the object has to exist before the first line or mark is
        // drawn.
        if (m_drawing)
            m_drawing->SetLayer(kIntersectionLayer, -1, 1, -1, TRUE);
    }

    void Line(double x1, double y1, double x2, double y2)
    {
        if (m_drawing)
            m_drawing->AddLine(kIntersectionLayer, x1, y1, x2, y2);
    }

    void Mark(double x, double y, const CString& text1, const CString& text2)
    {
        if (m_drawing)
            m_drawing->AddStationMark(kIntersectionLayer, x, y, text1, text2, 0, kHalfPi, 1, 0.0);
    }

private:
    // Not owned, and null when there is no main drawing, which is why each method tests it.
    CDrawingBuilder* m_drawing;
};

// A faulty row replaces the table by its message; what earlier rows drew stays.
BOOL ShowRowError(CPmZdView& view, const char* format, int row)
{
    // The format must hold exactly one %d, for the row counted from 1. The result is FALSE in
    // every case, so a caller can return it directly.
    CString text;
    text.Format(format, row);
    view.ActivateTable("", text);
    return FALSE;
}

// A row holding a text typing cannot give is refused whole: no point is placed from part of it.
template <class T, size_t N>
bool RefusesUntakenTexts(CPmZdView& view, const T& line, const CKeptColumn<T> (&columns)[N], const char* table,
                         int row)
{
    // True means that the row is refused and its message is already shown, so the caller only has
    // to return.
    const CString untaken = UntakenTextFaults<T>(line, columns);
    if (!untaken.IsEmpty())
        view.ActivateTable("", RowFaultHead(table, row, "备注", line.m_strRemark) + "\n" + untaken);
    return !untaken.IsEmpty();
}

// Where the line from (x1, y1) along the azimuth crosses the route: drawn from the line's start
// and marked, its station, X, Y and the route's azimuth written from the station column on. A
// line that never crosses gets "无交点" in the remark column instead, and false.
bool WriteCrossing(CPmZdView& view, CIntersectionDrawing& drawing, double x1, double y1,
                   double azimuth, int row, int stationColumn, int remarkColumn,
                   double* crossX = nullptr, double* crossY = nullptr)
{
    double station = 0.0;
    double x = 0.0;
    double y = 0.0;
    double routeAzimuth = 0.0;
    if (!view.IntersectLineWithRoute(x1, y1, azimuth, &station, &x, &y, &routeAzimuth)) {
        // Replaces whatever the cell holds. Both callers write the row's own remark before the
        // call, or it would cover this text.
        view.SetCellText(row, remarkColumn, "无交点");
        return false;
    }
    // The same text goes to the mark and to the cell, so drawing and table agree.
    const CString stationText = view.FormatStation(station, 1, -100);
    drawing.Line(x1, y1, x, y);
    drawing.Mark(x, y, "相交点", stationText);
    // The four values take adjacent columns: a station column of 5 puts X in 6, Y in 7 and the
    // route's azimuth in 8.
    view.SetCellText(row, stationColumn, stationText);
    view.SetCellDouble(row, stationColumn + 1, x, view.m_nCoordDecimals);
    view.SetCellDouble(row, stationColumn + 2, y, view.m_nCoordDecimals);
    view.SetCellAngle(row, stationColumn + 3, routeAzimuth, view.m_nAngleDecimals, FALSE);
    // The outputs are optional and are written only when there is a crossing, so the caller must
    // look at the result before using them.
    if (crossX)
        *crossX = x;
    if (crossY)
        *crossY = y;
    return true;
}

} // namespace

BOOL CPmZdView::ShowLineIntersectionTable()
{
    const int n = m_arrZhxQj.GetSize();
    // An empty list returns before any table is created.
    if (n < 1 || !CreateTable(n, 9, "直线与路线交点计算表", TRUE))
        return FALSE;
    SetResultColumns(*this, kIntersectionColumns);
    // Names the columns of the station, X and Y, the same ones that WriteCrossing fills below.
    SetPointColumns(5, -1, 6, 7, 0, 0, 0, 0, 0);
    EnableTotalStation(TRUE);
    CIntersectionDrawing drawing;

    for (int i = 0; i < n; ++i) {
        const CZhxQj& line = m_arrZhxQj[i];
        const int row = i + 1;
        SetCellInt(row, 1, row, 0);
        SetItemRow(i, row);
        // Comes before the numbers are read, so that no coordinate is taken from a refused text.
        if (RefusesUntakenTexts(*this, line, whole_line_columns::kCrossingLines, "直线求交1数据", row))
            return FALSE;
        if (line.m_strStartX.IsEmpty() || line.m_strStartY.IsEmpty())
            return ShowRowError(*this, "第%d行起点坐标应输入完整", row);
        // Reads a field through the same column list that the check above used, so both judge a
        // text by the same rules.
        const auto number = [&line](CString CZhxQj::*text) {
            return TakenNumber(line, text, whole_line_columns::kCrossingLines);
        };
        const double x1 = number(&CZhxQj::m_strStartX);
        const double y1 = number(&CZhxQj::m_strStartY);
        drawing.Mark(x1, y1, line.m_strRemark, "");

        double azimuth = 0.0;
        const bool endX = !line.m_strEndX.IsEmpty();
        const bool endY = !line.m_strEndY.IsEmpty();
        // One end coordinate without the other is refused; past this test endX stands for both.
        if (endX != endY)
            return ShowRowError(*this, "第%d行终点坐标应输入完整", row);
        if (endX) {
            // The end point already fixes the direction, so a typed azimuth beside it is refused
            // instead of one of the two being silently preferred.
            if (!line.m_strAzimuth.IsEmpty())
                return ShowRowError(*this, "第%d行终点坐标已输入完整，不应输入直线方位角", row);
            const double x2 = number(&CZhxQj::m_strEndX);
            const double y2 = number(&CZhxQj::m_strEndY);
            azimuth = AzimuthOf(x1, y1, x2, y2);
            SetCellAngle(row, 4, azimuth, m_nAngleDecimals, FALSE);
            drawing.Line(x1, y1, x2, y2);
            drawing.Mark(x2, y2, "", "");
        } else {
            if (line.m_strAzimuth.IsEmpty())
                return ShowRowError(*this, "第%d行终点坐标未输入，此时应该输入直线方位角", row);
            azimuth = ParseAngleText(line.m_strAzimuth);
            // A typed azimuth is shown as typed, while one computed from the end point is
            // formatted with the view's decimals.
            SetCellText(row, 4, line.m_strAzimuth);
        }
        SetCellText(row, 2, line.m_strStartX);
        SetCellText(row, 3, line.m_strStartY);
        SetCellText(row, 9, line.m_strRemark);

        // The result is not needed: without a crossing the row keeps its line data and the loop
        // goes on.
        WriteCrossing(*this, drawing, x1, y1, azimuth, row, 5, 9);
    }
    return TRUE;
}

BOOL CPmZdView::ShowLineIntersectionStakeOutTable()
{
    // Without plan elements there is no route to cross, so no table is created.
    if (GetPlanElementCount() == 0)
        return FALSE;
    const int n = m_arrZhxQjFy.GetSize();
    if (n < 1 || !CreateTable(n, 8, "直线与路线交点放样", TRUE))
        return FALSE;
    CIntersectionDrawing drawing;
    SetResultColumns(*this, kStakeOutColumns);
    SetPointColumns(2, -1, 3, 4, 0, 0, 0, 0, 0);
    EnableTotalStation(TRUE);

    for (int i = 0; i < n; ++i) {
        const CZhxQjFy& line = m_arrZhxQjFy[i];
        const int row = i + 1;
        SetItemRow(i, row);
        SetCellInt(row, 1, row, 0);
        if (RefusesUntakenTexts(*this, line, whole_line_columns::kObservedCrossingLines, "直线求交2数据", row))
            return FALSE;
        // All four coordinates are needed, because the backsight gives the direction from which
        // the observed angles count.
        if (line.m_strStationX.IsEmpty() || line.m_strStationY.IsEmpty() ||
            line.m_strBacksightX.IsEmpty() || line.m_strBacksightY.IsEmpty())
            return ShowRowError(*this, "第%d行测站点及后视坐标应输入完整", row);
        if (line.m_strStartAngle.IsEmpty() || line.m_strStartDistance.IsEmpty() ||
            line.m_strEndAngle.IsEmpty() || line.m_strEndDistance.IsEmpty())
            return ShowRowError(*this, "第%d行直线起、终点的观测数据应输入完整", row);
        SetCellText(row, 8, line.m_strRemark);

        const auto number = [&line](CString CZhxQjFy::*text) {
            return TakenNumber(line, text, whole_line_columns::kObservedCrossingLines);
        };
        const double sx = number(&CZhxQjFy::m_strStationX);
        const double sy = number(&CZhxQjFy::m_strStationY);
        const double bx = number(&CZhxQjFy::m_strBacksightX);
        const double by = number(&CZhxQjFy::m_strBacksightY);
        // The azimuth from the station to the backsight is the zero direction of the observations:
        // with 30 degrees here, an observed angle of 45 degrees points along azimuth 75 degrees.
        const double orientation = AzimuthOf(sx, sy, bx, by);
        drawing.Line(sx, sy, bx, by);
        drawing.Mark(sx, sy, "测站", "");
        drawing.Mark(bx, by, "后视", "");
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        // Start and end of the line are each placed from the station by angle and distance; the
        // line's azimuth is then taken between these two points.
        PolarPoint(sx, sy, orientation + ParseAngleText(line.m_strStartAngle),
                   number(&CZhxQjFy::m_strStartDistance), &x1, &y1);
        PolarPoint(sx, sy, orientation + ParseAngleText(line.m_strEndAngle),
                   number(&CZhxQjFy::m_strEndDistance), &x2, &y2);
        // Draws the two sights and the line between their ends, so the observations can be seen
        // beside the crossing.
        drawing.Line(sx, sy, x1, y1);
        drawing.Line(sx, sy, x2, y2);
        drawing.Line(x1, y1, x2, y2);
        drawing.Mark(x1, y1, line.m_strRemark, "");

        double x = 0.0;
        double y = 0.0;
        // Without a crossing x and y would still be 0, so the angle and distance cells are left
        // empty and the next row follows.
        if (!WriteCrossing(*this, drawing, x1, y1, AzimuthOf(x1, y1, x2, y2), row, 2, 8, &x, &y))
            continue;
        double distance = 0.0;
        double angle = 0.0;
        // Uses the same station and orientation as the observations, so the crossing can be set
        // out with the instrument as it stands.
        PolarStakeOutValues(sx, sy, orientation, x, y, &distance, &angle);
        SetCellAngle(row, 6, angle, m_nAngleDecimals, FALSE);
        SetCellDouble(row, 7, distance, m_nDistanceDecimals);
    }
    return TRUE;
}
