// The error search of a closed or connecting traverse: the traverse computed from its typed
// observations forward from the known points at its start and backward from those at its end.
// With one blunder the two traces agree up to it from either side, so the drawing shows where it is.

#include "traverse/dx_model.h"

#include "geometry/angle_text.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "traverse/input_columns.h"

namespace {

const char* const kForwardLayer = "往测";
const char* const kBackwardLayer = "返测";

bool HasBothCoordinates(const CDxModel::CUnit& unit)
{
    return !unit.textX.IsEmpty() && !unit.textY.IsEmpty();
}

bool HasNoCoordinates(const CDxModel::CUnit& unit)
{
    return unit.textX.IsEmpty() && unit.textY.IsEmpty();
}

struct TracePoint {
    double x = 0.0;
    double y = 0.0;
};

// A number of a row whose every text was found to read whole.
double RowNumber(const CDxModel::CUnit& unit, traverse_columns::RowText text)
{
    const CKeptColumn<CDxModel::CUnit>& kept = traverse_columns::kRowTexts[text];
    return TakenNumber(kept.column, unit.*kept.text);
}

TracePoint TypedPoint(const CDxModel::CUnit& unit)
{
    return {RowNumber(unit, traverse_columns::X), RowNumber(unit, traverse_columns::Y)};
}

// A vertex of the trace and the point's mark beside it.
void AddTracePoint(CDrawingBuilder& drawing, const CString& name, int kind, const TracePoint& p)
{
    drawing.AddPolyLineVertex(p.x, p.y, 0.0, -1);
    drawing.AddControlPoint(name, kind, p.x, p.y, "", -1.0, -1.0, -1.0);
}

TracePoint Advance(const TracePoint& from, double azimuth, double distance)
{
    TracePoint to;
    PolarPoint(from.x, from.y, azimuth, distance, &to.x, &to.y);
    return to;
}

} // namespace

int CDxModel::DrawErrorSearch(CDrawingBuilder& drawing) const
{
    drawing.NewDrawing(0);
    const int n = rows.GetSize();
    if (m_nTraverseType != ClosedTraverse) {
        drawing.SetNoDrawingText("仅适应于闭附合导线!");
        return 0;
    }
    if (n < 5) {
        drawing.SetNoDrawingText("数据输入太少!");
        return 0;
    }
    // No point is placed from the digits before a bad character.
    if (const CString fault = FirstRowFault(); !fault.IsEmpty()) {
        drawing.SetNoDrawingText(fault);
        return 0;
    }
    drawing.SetLayer(kBackwardLayer, -1, 1, 1, TRUE);
    drawing.AddPolyLine(kForwardLayer);

    if (!HasBothCoordinates(rows[0])) {
        drawing.SetNoDrawingText("第一点应输入坐标!");
        return 0;
    }
    const TracePoint p0 = TypedPoint(rows[0]);
    AddTracePoint(drawing, rows[0].name, 1, p0);
    if (!HasBothCoordinates(rows[1])) {
        drawing.SetNoDrawingText("第二点应输入坐标!");
        return 0;
    }
    const TracePoint p1 = TypedPoint(rows[1]);
    AddTracePoint(drawing, rows[1].name, 1, p1);
    double azimuth = 0.0;
    double d01 = 0.0;
    InverseAzimuth(p0.x, p0.y, p1.x, p1.y, &azimuth, &d01);

    // A closed traverse ends on its start station (or orientation point) without typing it again.
    const CUnit& endRow = rows[n - 2];
    TracePoint end;
    if (HasNoCoordinates(endRow)) {
        if (endRow.name == rows[1].name)
            end = p1;
        else if (endRow.name == rows[0].name)
            end = p0;
        else {
            drawing.SetNoDrawingText("导线终点(倒数第二点)应输入坐标!");
            return 0;
        }
    } else if (!HasBothCoordinates(endRow)) {
        drawing.SetNoDrawingText("导线终点(倒数第二点)坐标应输入完整!");
        return 0;
    } else {
        end = TypedPoint(endRow);
    }

    // Its last orientation may be the first new point, placed from the start's first observations.
    const CUnit& lastRow = rows[n - 1];
    TracePoint last;
    int lastKind = 1;
    if (HasNoCoordinates(lastRow)) {
        if (lastRow.name == rows[1].name)
            last = p1;
        else if (lastRow.name == rows[0].name)
            last = p0;
        else if (lastRow.name == rows[2].name) {
            last = Advance(p1, azimuth + ParseAngleText(rows[1].textAngle) - kPi, RowNumber(rows[1], traverse_columns::Side));
            lastKind = 0;
        } else {
            drawing.SetNoDrawingText("最后一点应输入坐标!");
            return 0;
        }
    } else if (!HasBothCoordinates(lastRow)) {
        drawing.SetNoDrawingText("最后一点坐标应输入完整!");
        return 0;
    } else {
        last = TypedPoint(lastRow);
    }
    double endAzimuth = 0.0;
    double endDistance = 0.0;
    InverseAzimuth(end.x, end.y, last.x, last.y, &endAzimuth, &endDistance);

    TracePoint p = p1;
    for (int i = 1; i <= n - 2; ++i) {
        const CUnit& unit = rows[i];
        if (unit.textAngle.IsEmpty()) {
            drawing.SetNoDrawingText(unit.name + "点处角度没有输入!");
            return 0;
        }
        double distance = endDistance;
        if (i < n - 2) {
            if (unit.textSide.IsEmpty()) {
                drawing.SetNoDrawingText(unit.name + "-" + rows[i + 1].name + "边长没有输入!");
                return 0;
            }
            distance = RowNumber(unit, traverse_columns::Side);
        }
        azimuth += ParseAngleText(unit.textAngle) - kPi;
        p = Advance(p, azimuth, distance);
        AddTracePoint(drawing, rows[i + 1].name + "'", 0, p);
    }

    drawing.AddPolyLine(kBackwardLayer);
    AddTracePoint(drawing, lastRow.name, lastKind, last);
    AddTracePoint(drawing, endRow.name, 1, end);
    azimuth = endAzimuth + kPi;
    p = end;
    for (int j = n - 2; j >= 1; --j) {
        const double distance = j > 1 ? RowNumber(rows[j - 1], traverse_columns::Side) : d01;
        azimuth -= ParseAngleText(rows[j].textAngle) + kPi;
        p = Advance(p, azimuth, distance);
        AddTracePoint(drawing, rows[j - 1].name + "\"", 0, p);
    }
    return 1;
}
