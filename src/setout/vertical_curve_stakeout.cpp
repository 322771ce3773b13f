/*
 * Computes the elevations along a parabolic vertical curve and writes them as a stake table, with
 * a profile when there is a drawing. CalcVerticalCurve checks the input row, has
 * SolveVerticalCurve complete radius, tangent length and external distance from the typed one, and
 * opens the table only after the extra stakes and the row estimate are accepted.
 * CVerticalCurveTable then keeps the current row and the profile polyline while the points are
 * written: extra stakes first, then the curve from start to end.
 */
#include "setout/vertical_curve_stakeout.h"

#include "alignment/station_text.h"
#include "geometry/plane_geometry.h"
#include "geometry/vertical_curve_formulas.h"
#include "model/drawing_builder.h"
#include "model/kept_columns.h"
#include "model/model_host.h"
#include "setout/curve_frame.h"
#include "setout/dlfy_model.h"

#include <cmath>

namespace {

// A profile is drawn with its elevations ten times exaggerated across the stations.
constexpr double kProfileExaggeration = 10.0;

// The rows, columns and drawing of the elevation table, written one row after another.
class CVerticalCurveTable {
public:
    CVerticalCurveTable(CResultTable& table, int elevationDecimals, CDrawingBuilder* drawing)
        : m_table(table), m_drawing(drawing), m_stationDecimals(table.GetDecimals(CResultTable::Quantity::Station)),
          m_elevationDecimals(elevationDecimals)
    {
    }

    int Row() const { return m_row; }

    void Write(const CString& name, double station, double elevation)
    {
        // The row is advanced before writing, so data starts in row 1. Write touches the table
        // alone; a point that belongs on the profile also needs Vertex and Mark.
        NextRow();
        m_table.SetCellText(m_row, 1, name);
        m_table.SetCellText(m_row, 2, StationText(station));
        m_table.SetCellDouble(m_row, 3, elevation, m_elevationDecimals);
    }

    void WriteNotFound(const CString& name, double station)
    {
        NextRow();
        m_table.SetCellText(m_row, 1, name);
        m_table.SetCellText(m_row, 2, StationText(station));
        m_table.SetCellText(m_row, 4, "未找到");
    }

    // An interval stake, named by its row, on the profile.
    void WriteStake(double station, double elevation)
    {
        NextRow();
        // The name is the table row, not a count of interval stakes: after two extra stakes and
        // SZY the first one is named 4.
        m_table.SetCellInt(m_row, 1, m_row, 0);
        const CString text = StationText(station);
        m_table.SetCellText(m_row, 2, text);
        m_table.SetCellDouble(m_row, 3, elevation, m_elevationDecimals);
        // Vertices are joined in the order they are added, so stakes have to be written by rising
        // station.
        Vertex(station, elevation);
        Mark(CString(), station, elevation);
    }

    // A point of the profile, its name and station beside it.
    void Mark(const CString& name, double station, double elevation)
    {
        if (m_drawing)
            m_drawing->AddStationMark("桩", kProfileExaggeration * elevation, station, name, StationText(station), 0,
                                  kHalfPi, 1, 0.0);
    }

    void StartProfile(double station, double elevation)
    {
        if (!m_drawing)
            return;
        // Vertex adds to this polyline, so StartProfile has to run before the first WriteStake.
        m_profile = m_drawing->AddPolyLine("竖曲线");
        Vertex(station, elevation);
    }

    void Vertex(double station, double elevation)
    {
        // The exaggerated elevation is the first coordinate and the station the second: elevation
        // 12.5 at station 1000 is drawn at (125, 1000).
        if (m_drawing)
            m_drawing->AddPolyLineVertex(kProfileExaggeration * elevation, station, 0.0, m_profile);
    }

    void GradeLine(double station1, double elevation1, double station2, double elevation2)
    {
        if (m_drawing)
            m_drawing->AddLine("变坡线", kProfileExaggeration * elevation1, station1,
                               kProfileExaggeration * elevation2, station2);
    }

private:
    CString StationText(double station) const { return FormatStationK(station, m_stationDecimals); }

    // The estimate is a bound, but a table that fills up grows rather than refuse a cell.
    void NextRow()
    {
        ++m_row;
        if (m_row > m_table.GetRowCount())
            m_table.SetRowCount(m_row + 16);
    }

    CResultTable& m_table;
    CDrawingBuilder* m_drawing;
    int m_stationDecimals;
    int m_elevationDecimals;
    int m_row = 0;
    int m_profile = -1;
};

} // namespace

int CDlFyModel::CheckVerticalCurveInput(int row)
{
    const CString* f = m_arShqx[row].m_str;
    CString messages;
    if (f[0].IsEmpty())
        messages += "请输入变坡点桩号\r\n";
    if (f[1].IsEmpty())
        messages += "请输入变坡点高程\r\n";
    // Each negated test counts as 0 or 1, so the sum is the number of fields filled in. None and
    // two or more are both refused.
    if (!f[4].IsEmpty() + !f[5].IsEmpty() + !f[6].IsEmpty() != 1)
        messages += "圆曲线半径R、切线长T、外距E必须且仅需输入一个\r\n";
    ShowError(messages);
    return messages.IsEmpty() ? 1 : 0;
}

CString SolveVerticalCurve(const CDlFyModel::CShqx& row, CVerticalCurve* curve)
{
    const CString* f = row.m_str;
    CVerticalCurve& c = *curve;
    c.station = TakenNumber(f[0]);
    c.elevation = TakenNumber(f[1]);
    // Grades are typed in percent: 2 becomes 0.02.
    c.gradeIn = TakenNumber(f[2]) / 100.0;
    c.gradeOut = TakenNumber(f[3]) / 100.0;
    c.radius = TakenNumber(f[4]);
    c.tangent = TakenNumber(f[5]);
    c.external = TakenNumber(f[6]);
    const double w = std::fabs(c.gradeOut - c.gradeIn);
    // Equal grades make no curve of a given length: only a radius places its points, all at the
    // grade point.
    const char* const equalGrades = "前后纵坡相同时不能由切线长T或外距E计算竖曲线，请输入半径R";
    // The first filled field decides, which relies on the input check having let exactly one
    // through.
    if (!f[4].IsEmpty()) {
        if (c.radius < 1e-6)
            return "半径R应输入大于0的数";
        VerticalCurveElements(c.gradeOut - c.gradeIn, c.radius, &c.tangent, &c.external);
    } else if (!f[5].IsEmpty()) {
        if (c.tangent < 1e-6)
            return "切线长T应输入大于0的数";
        if (w == 0.0)
            return equalGrades;
        // Grades of 2 and -3 percent give w = 0.05. T = 50 then gives R = 2 * 50 / 0.05 = 2000 and
        // E = 50 * 0.05 / 4 = 0.625.
        c.radius = 2.0 * c.tangent / w;
        c.external = c.tangent * w / 4.0;
    } else {
        if (c.external < 1e-6)
            return "外距E应输入大于0的数";
        if (w == 0.0)
            return equalGrades;
        // The same relations reversed: E = 0.625 and w = 0.05 give T = 50, from which R = 2000
        // follows.
        c.tangent = 4.0 * c.external / w;
        c.radius = 2.0 * c.tangent / w;
    }
    return CString();
}

int CDlFyModel::CalcVerticalCurve(int row)
{
    if (!CheckVerticalCurveInput(row))
        return 0;
    CVerticalCurve c;
    const CString failure = SolveVerticalCurve(m_arShqx[row], &c);
    if (!failure.IsEmpty()) {
        ShowError(failure);
        return 0;
    }
    const double t = c.tangent;
    const double r = c.radius;
    // A crest curve falls below its grades, a sag curve rises above them.
    const double side = c.gradeOut - c.gradeIn < 0.0 ? -1.0 : 1.0;
    // With the grade point at station 1000 and elevation 100, grades of 2 and -3 percent and T =
    // 50, the curve runs from 950 at 99.0 to 1050 at 98.5. Its middle lies at 100 - 2500 / 4000 =
    // 99.375.
    const double startStation = c.station - t;
    const double endStation = c.station + t;
    const double startElevation = c.elevation - t * c.gradeIn;
    const double endElevation = c.elevation + t * c.gradeOut;
    const double middleElevation = c.elevation + side * t * t / (2.0 * r);

    const int extras = SetExtraStakes(m_arShqx[row].m_str[7]);
    if (extras < 0)
        return 0;
    const int rows = StakeTableRows(*this, 5 + extras, 2.0 * t, 1);
    if (rows < 0)
        return 0;
    CResultTable& table = StakeTable();
    if (!table.CreateTable(rows, 4, "竖曲线高程计算表", TRUE))
        return 0;
    table.SetColumn(1, "点名", "", 1, 10);
    table.SetColumn(2, "桩号", "", 1, 10);
    table.SetColumn(3, "高程", "( m )", 1, 10);
    table.SetColumn(4, "备注", "", 1, 10);

    CDrawingBuilder* drawing = model_host::MainDrawing();
    CVerticalCurveTable out(table, ElevationDecimals(), drawing);
    for (const double station : m_arExtraStakes) {
        // Extra stakes are measured from the curve's start, and both ends count as on the curve.
        // One outside still gets a row, marked as not found.
        const double x = station - startStation;
        if (x >= 0.0 && x <= 2.0 * t)
            out.Write("JZ", station, VerticalCurveElevation(c.elevation, c.gradeIn, c.gradeOut, t, r, x));
        else
            out.WriteNotFound("JZ", station);
    }
    out.Write("SZY", startStation, startElevation);
    if (drawing)
        drawing->SetLayer("竖曲线", -1, 1, 16, 1);
    out.Mark("SZY", startStation, startElevation);
    out.Mark("SJD", c.station, c.elevation);
    out.GradeLine(startStation, startElevation, c.station, c.elevation);
    out.StartProfile(startStation, startElevation);

    // The steps below divide by the interval and advance by it, so it has to be above 0.
    const double interval = m_dStakeInterval;
    // Whole stations step from station 0, the other mode from the curve's start; floor keeps a
    // start below 0 on the first step above it.
    const double base = m_nIncrementMode == 0 ? 0.0 : startStation;
    // Returns the distance from "from" to the next step strictly beyond it. With base 0 and
    // interval 20, 1013 gives 1020 - 1013 = 7, and 1000 gives 20, not 0, so a named point is not
    // staked twice.
    const auto firstStep = [&](double from) {
        return base + interval * (std::floor((from - base) / interval) + 1.0) - from;
    };
    // The offset from the incoming grade grows with the square of the distance from the start. In
    // the example x = 20 gives 100 - 30 * 0.02 - 400 / 4000 = 99.3. A stake within the tolerance
    // of the middle is left to SQZ.
    for (double x = firstStep(startStation); x < t - m_dStationTolerance; x += interval)
        out.WriteStake(startStation + x, c.elevation - (t - x) * c.gradeIn + side * x * x / (2.0 * r));
    out.Write("SQZ", c.station, middleElevation);
    out.Vertex(c.station, middleElevation);
    out.Mark("SQZ", c.station, middleElevation);
    // Here x runs from the grade point and the offset is taken from the curve's end, so it shrinks
    // to zero at SYZ. With base 950 and interval 20 the first x is 10, which carries on the steps
    // of the first half.
    for (double x = firstStep(c.station); x < t - m_dStationTolerance; x += interval)
        out.WriteStake(c.station + x, c.elevation + x * c.gradeOut + side * (t - x) * (t - x) / (2.0 * r));
    out.Write("SYZ", endStation, endElevation);
    out.Vertex(endStation, endElevation);
    out.Mark("SYZ", endStation, endElevation);
    out.GradeLine(endStation, endElevation, c.station, c.elevation);
    // Cuts the table from the estimated size to the rows written.
    table.SetRowCount(out.Row());

    CString line1;
    CString line2;
    line1.Format("R = %.*f  T = %.*f", 4, r, 4, t);
    line2.Format("L = %.*f  E = %.*f", 4, 2.0 * t, 4, c.external);
    table.SetTitleNotes(2, "备注", line1, line2);
    return 1;
}
