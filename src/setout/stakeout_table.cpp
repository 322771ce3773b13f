/*
 * Lays out the stake-out table for the chosen method and fills it from the element chain, drawing
 * the same points when there is a drawing. SetupStakeoutTable has to come first, since a table
 * without columns takes no cells. BuildStakeoutRows walks the elements and passes main points and
 * interval stakes to WriteStakeRows, which adds the side stakes below them. Extra stakes are
 * written last but to the top rows, so the row counter passed in has to start beyond their blocks.
 * Station, backsight and reference azimuth must be resolved beforehand.
 */
#include "alignment/station_text.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "setout/dlfy_element_chain.h"
#include "setout/dlfy_model.h"
#include "setout/stakeout_inputs.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// A heading over several columns is held by the first of them, with span as their number; the
// others follow with an empty heading and span 1.
struct CStakeColumn {
    const char* heading;
    const char* line2;
    int span;
    int width;
};

const CStakeColumn kPolarColumns[] = {
    {"点名", "", 1, 4},           {"桩号", "", 1, 4},         {"坐标", "X( m )", 2, 4},
    {"", "Y( m )", 1, 4},         {"切线方位", "(°' \")", 1, 4}, {"放样数据", "方位角", 3, 4},
    {"", "角度", 1, 4},           {"", "距离(m)", 1, 4},
};

const CStakeColumn kOffsetColumns[] = {
    {"点名", "", 1, 4},         {"桩号", "", 1, 10},       {"放样数据", "X(m)", 2, 10},
    {"", "Y( m )", 1, 10},      {"坐标原点", "及X轴", 1, 10}, {"备注", "", 1, 10},
};

const CStakeColumn kDeflectionColumns[] = {
    {"点名", "", 1, 4},         {"桩号", "", 1, 10},        {"放样数据", "正拨角度", 3, 4},
    {"", "反拨角度", 1, 4},     {"", "弦长(m)", 1, 4},      {"测站点及", "后视点", 1, 10},
};

enum class StakeMethod { Polar, Offsets, Deflection, None };

// The polar method is named exactly; the three offset methods share their ending.
StakeMethod StakeMethodOf(const CString& method)
{
    if (method == kPolarMethod)
        return StakeMethod::Polar;
    if (method.Find("支距法") >= 0)
        return StakeMethod::Offsets;
    if (method.Find("偏角法") >= 0)
        return StakeMethod::Deflection;
    return StakeMethod::None;
}

// Makes the row exist: the computation's row estimate is a guess, and a table that fills up grows
// by half again rather than refuse a cell. False where the method has no table.
bool HasStakeRow(CResultTable& table, int row)
{
    if (table.GetColCount() < 1)
        return false;
    const int rows = table.GetRowCount();
    // A 40-row table asked for row 41 grows to 40 + 20 + 16 = 76; a row beyond that sets the size
    // itself.
    if (row > rows)
        table.SetRowCount(std::max(row, rows + rows / 2 + 16));
    return true;
}

CString SideStakeLabel(const CResultTable& table, const char* side, double offset)
{
    CString label;
    label.Format("%s%.*fm", side, table.GetDecimals(CResultTable::Quantity::Distance), offset);
    return label;
}

// The method's values of one point in its row; the tangent only for a centre stake.
void WriteStakeValues(const CDlFyModel& model, CResultTable& table, StakeMethod kind, int row,
                      double x, double y, const double* tangent)
{
    if (kind == StakeMethod::None || !HasStakeRow(table, row))
        return;
    const int coordDecimals = table.GetDecimals(CResultTable::Quantity::Coordinate);
    const int angleDecimals = table.GetDecimals(CResultTable::Quantity::Angle);
    double distance = 0.0;
    double angle = 0.0;
    switch (kind) {
    case StakeMethod::Polar:
        if (model.m_bCoordinates) {
            table.SetCellDouble(row, 3, x, coordDecimals);
            table.SetCellDouble(row, 4, y, coordDecimals);
            // Side stakes pass null, which leaves their tangent cell unwritten.
            if (tangent) {
                double a = *tangent;
                table.SetCellAngle(row, 5, NormalizeAngle(&a), angleDecimals);
            }
            // The azimuth marker is -1000 without a station and -100 without a backsight: a
            // station alone gives azimuth and distance, while the angle further down needs a true
            // reference direction.
            if (model.m_dRefAzimuth > -800.0) {
                InverseAzimuth(model.m_dStationX, model.m_dStationY, x, y, &angle, &distance);
                table.SetCellAngle(row, 6, angle, angleDecimals);
                table.SetCellDouble(row, 8, distance, coordDecimals);
            }
        }
        if (model.m_dRefAzimuth > -10.0) {
            PolarStakeOutValues(model.m_dStationX, model.m_dStationY, model.m_dRefAzimuth, x, y,
                                &distance, &angle);
            table.SetCellAngle(row, 7, angle, angleDecimals);
            table.SetCellDouble(row, 8, distance, coordDecimals);
        }
        break;
    case StakeMethod::Offsets: {
        double across = 0.0;
        // The station is the origin and the direction to the backsight the X axis, so distance
        // holds the coordinate along that axis here.
        WorldToLocal(model.m_dStationX, model.m_dStationY, model.m_dRefAzimuth, x, y, &distance, &across);
        table.SetCellDouble(row, 3, distance, coordDecimals);
        table.SetCellDouble(row, 4, across, coordDecimals);
        table.SetCellText(row, 5, model.m_strRefText);
        break;
    }
    case StakeMethod::Deflection:
        PolarStakeOutValues(model.m_dStationX, model.m_dStationY, model.m_dRefAzimuth, x, y,
                            &distance, &angle);
        table.SetCellAngle(row, 3, angle, angleDecimals);
        // The same direction turned the other way: 30 degrees against 330.
        table.SetCellAngle(row, 4, kTwoPi - angle, angleDecimals);
        table.SetCellDouble(row, 5, distance, coordDecimals);
        table.SetCellText(row, 6, model.m_strRefText);
        break;
    case StakeMethod::None:
        break;
    }
}

void AddStakeMark(CDrawingBuilder* drawing, const char* layer, double x, double y, const CString& text1,
             const CString& text2)
{
    if (drawing)
        drawing->AddStationMark(layer, x, y, text1, text2, 0, kHalfPi, 1, 0.0);
}

} // namespace

int CDlFyModel::SetupStakeoutTable(CString method, CString title, int rows)
{
    const CStakeColumn* columns = nullptr;
    int count = 0;
    if (method == kPolarMethod) {
        columns = kPolarColumns;
        count = static_cast<int>(std::size(kPolarColumns));
    } else if (method.Find("支距法") >= 0) {
        columns = kOffsetColumns;
        count = static_cast<int>(std::size(kOffsetColumns));
    } else if (method == "偏角法") {
        columns = kDeflectionColumns;
        count = static_cast<int>(std::size(kDeflectionColumns));
    } else {
        // A method without a table counts as success and leaves the table as it was.
        return 1;
    }
    CResultTable& table = StakeTable();
    if (!table.CreateTable(rows, count, title))
        return 0;
    for (int c = 0; c < count; ++c)
        table.SetColumn(c + 1, columns[c].heading, columns[c].line2, columns[c].span, columns[c].width);
    return 1;
}

// row holds the last row used and is advanced before each write. An empty chain returns 1; a point
// that cannot be computed returns 0, with the rows and marks so far left in place.
int CDlFyModel::BuildStakeoutRows(CString method, int first, int last, int* row)
{
    const int n = m_arElements.GetSize();
    if (n < 1)
        return 1;
    CResultTable& table = StakeTable();
    CDrawingBuilder* drawing = model_host::MainDrawing();
    const int stationDecimals = table.GetDecimals(CResultTable::Quantity::Station);
    const int sides = m_nSideCount;
    int centreLine = -1;
    if (drawing) {
        // WriteStakeRows finds a side line by counting on from the centre line, so the lines are
        // added in its order: centre, left offsets, right offsets.
        centreLine = drawing->AddPolyLine("中线");
        for (const double offset : m_arLeftOffsets)
            drawing->AddPolyLine(SideStakeLabel(table, "左", offset));
        for (const double offset : m_arRightOffsets)
            drawing->AddPolyLine(SideStakeLabel(table, "右", offset));
    }
    const double firstStation = m_arElements[first].m_dStation;
    // Whole stations step from station 0, the other mode from the start of the range.
    const double base = m_nIncrementMode == 0 ? 0.0 : firstStation;
    char previousType = first == 0 ? 'Z' : m_arElements[first - 1].m_cType;
    for (int i = first; i <= last; ++i) {
        const CElement& element = m_arElements[i];
        // The skip comes before previousType is updated, so a spiral, an empty arc and a spiral
        // meet as "HH". The last element is kept even without length, to mark the end.
        if (i < last && element.m_dLength < 1e-6)
            continue;
        ++*row;
        CString name = element.m_strName;
        // An unnamed point is called after the types that meet there: 'Z' then 'H' gives "ZH", 'H'
        // then 'Y' gives "HY".
        if (name.IsEmpty()) {
            name += previousType;
            name += element.m_cType;
        }
        previousType = element.m_cType;
        const CString station = FormatStationK(element.m_dStation, stationDecimals);
        AddStakeMark(drawing, "曲线主点", element.m_dX, element.m_dY, name, station);
        if (HasStakeRow(table, *row)) {
            table.SetCellText(*row, 1, name);
            table.SetCellText(*row, 2, station);
        }
        WriteStakeRows(method, row, centreLine, element.m_dX, element.m_dY, element.m_dAzimuth);
        if (i == last)
            break;

        // d is measured from the element's start. With base 0, interval 20 and s = 1234.5 the next
        // step is the 62nd, so d = 1240 - 1234.5 = 5.5; s = -30 gives d = 10. At s = 1240 d is 20,
        // since the main point already stands there.
        const double s = element.m_dStation;
        // floor keeps the first stake of a range that starts below 0 on the first step above it.
        double d = base + m_dStakeInterval * (std::floor((s - base) / m_dStakeInterval) + 1.0) - s;
        PrepareElementSpiral(element, m_Clothoid);
        // Stopping a tolerance short of the end keeps a stake from doubling the next main point.
        for (; d < element.m_dLength - m_dStationTolerance; d += m_dStakeInterval) {
            double x = 0.0;
            double y = 0.0;
            double azimuth = 0.0;
            const CString failure = PointOnElement(element, m_Clothoid, d, &x, &y, &azimuth);
            if (!failure.IsEmpty()) {
                m_Clothoid.Reset();
                ShowError(failure);
                return 0;
            }
            ++*row;
            const CString text = FormatStationK(s + d, stationDecimals);
            // With two side stakes the points of a walk from row 1 stand in rows 1, 4 and 7, and 4
            // / 3 + 1 makes the second one number 2.
            if (HasStakeRow(table, *row)) {
                // Stakes are numbered by their place among all stakes, main points included.
                table.SetCellInt(*row, 1, sides > 0 ? *row / (1 + sides) + 1 : *row, 0);
                table.SetCellText(*row, 2, text);
            }
            AddStakeMark(drawing, "中桩", x, y, CString(), text);
            WriteStakeRows(method, row, centreLine, x, y, azimuth);
        }
        m_Clothoid.Reset();
    }

    // The extra stakes own the top rows of the table, whatever order the walk found them in.
    const double lastStation = m_arElements[last].m_dStation;
    for (int j = 0; j < m_arExtraStakes.GetSize(); ++j) {
        const double station = m_arExtraStakes[j];
        double x = 0.0;
        double y = 0.0;
        double azimuth = 0.0;
        // A stake outside the range, or one that cannot be evaluated, is passed over and its block
        // of rows stays unfilled.
        if (station < firstStation || station > lastStation || !EvaluateStation(station, &x, &y, &azimuth))
            continue;
        // Each extra stake owns 1 + sides rows: with two side stakes the second (j = 1) starts at
        // row 4. This counter is separate, so the caller's row is not moved.
        int extraRow = (1 + sides) * j + 1;
        const CString text = FormatStationK(station, stationDecimals);
        if (HasStakeRow(table, extraRow)) {
            table.SetCellText(extraRow, 1, "JZ");
            table.SetCellText(extraRow, 2, text);
        }
        // -1 keeps extra stakes out of the polylines, where their vertices would come after the
        // end of the curve.
        WriteStakeRows(method, &extraRow, -1, x, y, azimuth);
        AddStakeMark(drawing, "加桩", x, y, "JZ", text);
    }

    if (method == kPolarMethod && drawing) {
        if (m_dRefAzimuth > -800.0)
            AddStakeMark(drawing, "测站", m_dStationX, m_dStationY, "测站", CString());
        if (m_dRefAzimuth > -10.0) {
            AddStakeMark(drawing, "测站", m_dBacksightX, m_dBacksightY, "后视", CString());
            drawing->AddLine("测站", m_dStationX, m_dStationY, m_dBacksightX, m_dBacksightY);
        }
    }
    return 1;
}

// Writes one centre stake in *row and its side stakes in the rows after it, leaving row on the
// last one; the caller has already put the name and station in the first.
void CDlFyModel::WriteStakeRows(CString method, int* row, int polyline, double x, double y,
                                double azimuth)
{
    CDrawingBuilder* drawing = polyline != -1 ? model_host::MainDrawing() : nullptr;
    if (drawing)
        drawing->AddPolyLineVertex(x, y, 0.0, polyline);
    CResultTable& table = StakeTable();
    const StakeMethod kind = StakeMethodOf(method);
    WriteStakeValues(*this, table, kind, *row, x, y, &azimuth);
    int sideLine = polyline + 1;
    const auto writeSide = [&](const CArray<double>& offsets, const char* side, double turn) {
        for (const double offset : offsets) {
            double px = 0.0;
            double py = 0.0;
            // Left and right lie on one line through the stake: with a right angle, left is
            // azimuth + 270 degrees and right azimuth + 90.
            PolarPoint(x, y, azimuth + m_dSideAngle + turn, offset, &px, &py);
            if (drawing)
                drawing->AddPolyLineVertex(px, py, 0.0, sideLine);
            ++sideLine;
            ++*row;
            if (kind != StakeMethod::None && HasStakeRow(table, *row))
                table.SetCellText(*row, 2, SideStakeLabel(table, side, offset));
            WriteStakeValues(*this, table, kind, *row, px, py, nullptr);
        }
    };
    writeSide(m_arLeftOffsets, "左", kPi);
    writeSide(m_arRightOffsets, "右", 0.0);
}
