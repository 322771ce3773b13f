// The quantities of staged construction: the works between a start line and an end line of the
// construction lines (the ground and the design line standing for the first and the last), either
// within the capped sections or between the two surveyed lines alone.

#include "crosssection/hdm.h"

#include "alignment/pmzd_view.h"
#include "crosssection/deduction_marks.h"
#include "crosssection/input_columns.h"
#include "crosssection/section_lines.h"
#include "crosssection/section_strings.h"
#include "geometry/number_text.h"
#include "model/model_host.h"
#include "platform/user_interaction.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using Line = CArray<CDataUnit>;

constexpr char kEndNotAfterStart[] = "计量结束线应在计量开始线的期数之后。";
constexpr char kNoSuchLine[] = "计量开始线或计量结束线不存在。";
constexpr char kIndependentFromGround[] =
    "您选择的是两期断面独立工计量，计量开始线不可选择地面线，如实际计算的是地面线，您可以用某期施工线来输入地面线。";
constexpr char kIndependentToDesign[] =
    "您选择的是独立进行施工计量，计量结束线不可选择设计线，如实际计算的是设计线，您可以用某期施工线来输入设计线。";

// Offsets closer than this are one break of the integration.
constexpr double kSameOffset = 1e-9;

// The elevations of a line at both ends of a stretch [a, b] that holds none of its vertices
// inside: on the segment spanning the stretch, level before the first point. FALSE where the
// stretch lies beyond the line's last point.
bool SpanValues(const Line& line, double a, double b, double& va, double& vb)
{
    const int n = line.GetSize();
    if (n == 0 || a >= line[n - 1].x - kSameOffset)
        return false;
    if (b <= line[0].x + kSameOffset) {
        va = vb = line[0].y;
        return true;
    }
    const double middle = (a + b) / 2.0;
    for (int k = 0; k + 1 < n; ++k) {
        const CDataUnit& p = line[k];
        const CDataUnit& q = line[k + 1];
        if (p.x < middle && middle < q.x) {
            const double rise = (q.y - p.y) / (q.x - p.x);
            va = p.y + (a - p.x) * rise;
            vb = p.y + (b - p.x) * rise;
            return true;
        }
    }
    // A line running back on itself spans no stretch beyond its turn; it stands level there.
    va = vb = line[n - 1].y;
    return true;
}

// The fill and cut contributions at one offset from the values of the lines there.
using Integrand = std::pair<double, double> (*)(const double* values);

// ∫ over [a, b] of an integrand of count lines, each linear over the stretch from lo to hi:
// split where any two lines cross, so that the integrand is linear on every piece.
void IntegrateSpan(double a, double b, const double* lo, const double* hi, int count, Integrand integrand,
                   double& fill, double& cut)
{
    std::vector<double> breaks{0.0, 1.0};
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            const double d0 = lo[i] - lo[j];
            const double d1 = hi[i] - hi[j];
            if (d0 * d1 < 0.0)
                breaks.push_back(d0 / (d0 - d1));
        }
    }
    std::sort(breaks.begin(), breaks.end());
    const auto at = [&](double t) {
        double values[4];
        for (int i = 0; i < count; ++i)
            values[i] = lo[i] + (hi[i] - lo[i]) * t;
        return integrand(values);
    };
    for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
        const auto [f0, c0] = at(breaks[k]);
        const auto [f1, c1] = at(breaks[k + 1]);
        const double width = (breaks[k + 1] - breaks[k]) * (b - a);
        fill += (f0 + f1) / 2.0 * width;
        cut += (c0 + c1) / 2.0 * width;
    }
}

// Every vertex offset of the lines within [from, to], and both ends, in order.
std::vector<double> Breaks(std::initializer_list<const Line*> lines, double from, double to)
{
    std::vector<double> breaks{from, to};
    for (const Line* line : lines) {
        for (int k = 0; k < line->GetSize(); ++k) {
            const double x = (*line)[k].x;
            if (x > from && x < to)
                breaks.push_back(x);
        }
    }
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end(), [](double p, double q) { return q - p < kSameOffset; }),
                 breaks.end());
    return breaks;
}

double Clamp(double v, double low, double high)
{
    return std::min(std::max(v, low), high);
}

// Values ground, design, start, end: the works of the stage inside the capped section's fill
// (design above ground) and cut (design below ground).
std::pair<double, double> CappedStageIntegrand(const double* v)
{
    const double g = v[0];
    const double d = v[1];
    const double s = v[2];
    const double e = v[3];
    if (d > g)
        return {std::max(0.0, Clamp(e, g, d) - Clamp(s, g, d)), 0.0};
    if (d < g)
        return {0.0, std::max(0.0, Clamp(s, d, g) - Clamp(e, d, g))};
    return {0.0, 0.0};
}

// Values start, end: the end line above the start is fill, below it cut.
std::pair<double, double> SurveyedStageIntegrand(const double* v)
{
    return {std::max(0.0, v[1] - v[0]), std::max(0.0, v[0] - v[1])};
}

// The stage's fill and cut within a capped side over the design line's extent from `from`:
// the start line follows the ground beyond its last point, and the end line the start line.
void IntegrateCappedSide(const Line& ground, const Line& design, const Line& start, const Line& end, double from,
                         double& fill, double& cut)
{
    if (design.GetSize() < 2 || ground.IsEmpty())
        return;
    const double to = design[design.GetSize() - 1].x;
    const std::vector<double> breaks = Breaks({&ground, &design, &start, &end}, std::max(from, design[0].x), to);
    for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
        const double a = breaks[k];
        const double b = breaks[k + 1];
        double lo[4];
        double hi[4];
        if (!SpanValues(ground, a, b, lo[0], hi[0]))
            lo[0] = hi[0] = ground[ground.GetSize() - 1].y;
        SpanValues(design, a, b, lo[1], hi[1]);
        if (!SpanValues(start, a, b, lo[2], hi[2])) {
            lo[2] = lo[0];
            hi[2] = hi[0];
        }
        if (!SpanValues(end, a, b, lo[3], hi[3])) {
            lo[3] = lo[2];
            hi[3] = hi[2];
        }
        IntegrateSpan(a, b, lo, hi, 4, CappedStageIntegrand, fill, cut);
    }
}

// The fill and cut between two surveyed lines over [0, to], the start line level beyond its end.
void IntegrateSurveyedSide(const Line& start, const Line& end, double to, double& fill, double& cut)
{
    const std::vector<double> breaks = Breaks({&start, &end}, 0.0, to);
    for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
        const double a = breaks[k];
        const double b = breaks[k + 1];
        double lo[2];
        double hi[2];
        if (!SpanValues(start, a, b, lo[0], hi[0]))
            lo[0] = hi[0] = start[start.GetSize() - 1].y;
        if (!SpanValues(end, a, b, lo[1], hi[1]))
            lo[1] = hi[1] = end[end.GetSize() - 1].y;
        IntegrateSpan(a, b, lo, hi, 2, SurveyedStageIntegrand, fill, cut);
    }
}

// The elevation of a line at an offset, level beyond its ends; at a vertical step the lower
// offset's segment decides.
double ElevationAt(const Line& line, double x)
{
    const int n = line.GetSize();
    if (x <= line[0].x)
        return line[0].y;
    for (int k = 0; k + 1 < n; ++k) {
        const CDataUnit& p = line[k];
        const CDataUnit& q = line[k + 1];
        if (p.x <= x && x <= q.x && q.x > p.x)
            return p.y + (x - p.x) * (q.y - p.y) / (q.x - p.x);
    }
    return line[n - 1].y;
}

// Continues the end line from its last point at a slope of 1:run (falling where it stands above
// the start line, rising where below) until it meets the start line, which stays level beyond
// its last point. A run of 0 is a vertical face, which adds nothing.
void CloseBySlope(const Line& start, Line& end, double fillRun, double cutRun)
{
    const CDataUnit last = end[end.GetSize() - 1];
    const double gap = last.y - ElevationAt(start, last.x);
    const double run = gap > 0.0 ? fillRun : cutRun;
    if (std::fabs(gap) < kSameOffset || run <= 0.0)
        return;
    // How far the slope stands from the start line at an offset; it shrinks to 0 where they meet.
    const double towards = gap > 0.0 ? -1.0 / run : 1.0 / run;
    const auto apart = [&](double x) { return last.y + (x - last.x) * towards - ElevationAt(start, x); };
    double a = last.x;
    for (int k = 0; k < start.GetSize(); ++k) {
        const double b = start[k].x;
        if (b <= a)
            continue;
        if (apart(a) * apart(b) <= 0.0) {
            const double x = a + (b - a) * apart(a) / (apart(a) - apart(b));
            end.Add(CDataUnit{x, ElevationAt(start, x), 0.0, 0});
            return;
        }
        a = b;
    }
    // Beyond the start line's end, where it is level, the slope closes the gap at 1:run.
    const double x = a + std::fabs(apart(a)) * run;
    end.Add(CDataUnit{x, ElevationAt(start, x), 0.0, 0});
}

// A construction line's rows keyed by their continuous station, for the lookup of the row of a
// stake.
struct CLineRows {
    std::vector<std::pair<double, int>> byStation;

    // The row within the tolerance of a chainage, -1 none.
    int Find(double chainage, double tolerance) const
    {
        const auto it = std::lower_bound(byStation.begin(), byStation.end(), std::make_pair(chainage - tolerance, -1));
        return it != byStation.end() && it->first <= chainage + tolerance ? it->second : -1;
    }
};

class CStagedComputation {
public:
    explicit CStagedComputation(CHdm& model) : m_model(model) {}

    int Run();

private:
    // A construction line's rows by station; FALSE after showing the first row whose stake is
    // not on the line.
    bool IndexRows(int line, CLineRows& rows);
    // One side's line of a construction line's row at a stake; FALSE after showing why it cannot
    // be read.
    bool ReadSide(int line, int row, int side, const CZh& stake, Line& points);
    bool ShowRowFault(int line, int row, const CString& reason);
    int MeasureCapped();
    int MeasureSurveyed();

    CHdm& m_model;
    int m_nStart = -1;
    int m_nEnd = 0;
    CLineRows m_start;
    CLineRows m_end;
};

bool CStagedComputation::ShowRowFault(int line, int row, const CString& reason)
{
    AfxMessageBox(m_model.m_arShgX[line].m_strName + "第" + FormatInt(row + 1) + "行：" + reason);
    return false;
}

bool CStagedComputation::IndexRows(int line, CLineRows& rows)
{
    rows.byStation.clear();
    if (line < 0 || line >= m_model.m_arShgX.GetSize())
        return true;
    const CArray<CHdm::CStrDmx>& lineRows = m_model.m_arShgX[line].m_arDmx;
    for (int r = 0; r < lineRows.GetSize(); ++r) {
        const CHdm::CStrDmx& row = lineRows[r];
        // A blank row names no stake and holds nothing.
        if (row.m_strStation.IsEmpty() && row.m_strGroundL.IsEmpty() && row.m_strGroundR.IsEmpty())
            continue;
        const double chainage = model_host::ParseStation(row.m_strStation);
        if (chainage < -1e9)
            return ShowRowFault(line, r, "桩号不存在。");
        if (row.m_strCenterElev.IsEmpty())
            return ShowRowFault(line, r, "中桩高程未输入。");
        rows.byStation.emplace_back(chainage, r);
    }
    std::sort(rows.byStation.begin(), rows.byStation.end());
    return true;
}

bool CStagedComputation::ReadSide(int line, int row, int side, const CZh& stake, Line& points)
{
    const CHdm::CShgX& shgx = m_model.m_arShgX[line];
    const CHdm::CStrDmx& text = shgx.m_arDmx[row];
    // Coordinates are measured from the stake, which must then lie on the plan.
    if (shgx.m_nOffsetType == 2 && !(stake.doneFlags & CZh::DonePlan))
        return ShowRowFault(line, row, "桩号不在平面设计范围内，无法由坐标反算平距。");
    const CInputColumn& centre = cross_section_columns::kConstructionLines[1].column;
    double centreElevation = 0.0;
    if (!ReadKeptNumber(centre, text.m_strCenterElev, centreElevation))
        return ShowRowFault(line, row, "中桩高程" + KeptTextFault(centre, text.m_strCenterElev));
    const CString fault = ParseGroundLinePoints(side ? text.m_strGroundL : text.m_strGroundR, points,
                                                shgx.m_nOffsetType, shgx.m_nHeightType, centreElevation, stake.x,
                                                stake.y);
    if (!fault.IsEmpty())
        return ShowRowFault(line, row, CString(side ? "左施工线" : "右施工线") + fault);
    return true;
}

int CStagedComputation::Run()
{
    const int count = m_model.m_arShgX.GetSize();
    m_nStart = m_model.m_nMeasureStartLine;
    m_nEnd = m_model.m_nMeasureEndLine;
    if (m_nEnd <= m_nStart) {
        AfxMessageBox(kEndNotAfterStart);
        return 0;
    }
    // Indices read from a project file may name lines that are not there.
    if (m_nStart < -1 || m_nEnd > count) {
        AfxMessageBox(kNoSuchLine);
        return 0;
    }
    const bool capped = m_model.m_nStagedMeasure != 0;
    if (!capped && m_nStart == -1) {
        AfxMessageBox(kIndependentFromGround);
        return 0;
    }
    if (!capped && m_nEnd == count) {
        AfxMessageBox(kIndependentToDesign);
        return 0;
    }
    if (!IndexRows(m_nStart, m_start) || !IndexRows(m_nEnd, m_end))
        return 0;
    return capped ? MeasureCapped() : MeasureSurveyed();
}

int CStagedComputation::MeasureCapped()
{
    CHdm& model = m_model;
    if (!model.m_bCapped && !model.CapSections(-1, FALSE))
        return 0;
    const int first = model.m_nCalcFirst;
    const int last = model.m_nCalcLast;
    const bool toDesign = m_nEnd == model.m_arShgX.GetSize();
    const double tolerance = model_host::StationTolerance();
    for (int i = first; i <= last && i >= 0; ++i) {
        CHdm::CDDmSj& section = model.m_arDDmSj[i];
        section.m_dStagedCutArea = section.m_dStagedFillArea = section.m_dStagedOverfillArea = 0.0;
        for (int side : {1, 0}) {
            (side ? section.m_arStage1L : section.m_arStage1R).RemoveAll();
            (side ? section.m_arStage2L : section.m_arStage2R).RemoveAll();
        }
        if (section.m_nCapKind < 0 || !section.m_strCapError.IsEmpty())
            continue;
        const double chainage = section.m_Zh.station;
        const int startRow = m_start.Find(chainage, tolerance);
        const int endRow = m_end.Find(chainage, tolerance);
        if (!toDesign && endRow < 0)
            continue;
        const bool widening = section.m_OldEdgeL.x > 0.0 || section.m_OldEdgeR.x > 0.0;
        bool reached = false;
        for (int side : {1, 0}) {
            const Line& ground = section.Clear(side);
            if (section.Ground(side).IsEmpty())
                continue;
            Line design;
            model.GetSideDesignLine(i, side, design);
            if (!section.IsCut(side))
                design.Append(section.Outer(side));
            Line start;
            Line end;
            if (startRow >= 0 && !ReadSide(m_nStart, startRow, side, section.m_Zh, start))
                return 0;
            if (start.IsEmpty())
                start.Copy(ground);
            if (toDesign)
                end.Copy(design);
            else if (!ReadSide(m_nEnd, endRow, side, section.m_Zh, end))
                return 0;
            if (end.IsEmpty())
                continue;
            // Widening an old riro counts only from its old edge outward, as the capped areas do.
            const double from = widening ? section.OldEdge(side).x : 0.0;
            double fill = 0.0;
            double cut = 0.0;
            IntegrateCappedSide(ground, design, start, end, from, fill, cut);
            // The intercepting ditch of a cut side lies apart on the ground, measured alone.
            const Line& ditch = section.Outer(side);
            if (section.IsCut(side) && !ditch.IsEmpty())
                IntegrateCappedSide(ground, ditch, start, toDesign ? ditch : end, 0.0, fill, cut);
            section.m_dStagedFillArea += fill;
            section.m_dStagedCutArea += cut;
            (side ? section.m_arStage1L : section.m_arStage1R).Copy(start);
            (side ? section.m_arStage2L : section.m_arStage2R).Copy(end);
            reached = true;
        }
        if (reached && toDesign && model.m_bCountOverfill) {
            section.m_dStagedOverfillArea = section.m_dOverfillArea;
            section.m_dStagedFillArea += section.m_dOverfillArea;
        }
    }
    model.m_nStagedFirst = first;
    model.m_nStagedLast = last;
    model.m_bStagedDone = 1;
    return 1;
}

int CStagedComputation::MeasureSurveyed()
{
    CHdm& model = m_model;
    CPmZdView* wholeLine = model_host::WholeLineModel();
    if (!model.CheckDeductionRanges())
        return 0;
    const double tolerance = model_host::StationTolerance();
    // The stakes of both lines, one record where the two lines survey one stake.
    std::vector<double> stakes;
    for (const CLineRows* rows : {&m_start, &m_end}) {
        for (const auto& entry : rows->byStation)
            stakes.push_back(entry.first);
    }
    std::sort(stakes.begin(), stakes.end());
    stakes.erase(std::unique(stakes.begin(), stakes.end(), [&](double p, double q) { return q - p <= tolerance; }),
                 stakes.end());

    const CHdm::CShgX& endLine = model.m_arShgX[m_nEnd];
    CArray<CHdm::CDDmSj> sections;
    sections.SetSize(static_cast<int>(stakes.size()));
    for (int i = 0; i < sections.GetSize(); ++i) {
        CHdm::CDDmSj& section = sections[i];
        section.m_Zh.station = stakes[static_cast<std::size_t>(i)];
        if (wholeLine)
            wholeLine->EvaluatePlan(section.m_Zh, true);
        const int startRow = m_start.Find(section.m_Zh.station, tolerance);
        const int endRow = m_end.Find(section.m_Zh.station, tolerance);
        // A centre elevation that does not read whole is refused by ReadSide below.
        const CInputColumn& centre = cross_section_columns::kConstructionLines[1].column;
        if (startRow >= 0)
            ReadKeptNumber(centre, model.m_arShgX[m_nStart].m_arDmx[startRow].m_strCenterElev, section.m_dGroundElev);
        if (endRow >= 0)
            ReadKeptNumber(centre, endLine.m_arDmx[endRow].m_strCenterElev, section.m_dDesignElev);
        for (int side : {1, 0}) {
            Line start;
            Line end;
            if (startRow >= 0 && !ReadSide(m_nStart, startRow, side, section.m_Zh, start))
                return 0;
            if (endRow >= 0 && !ReadSide(m_nEnd, endRow, side, section.m_Zh, end))
                return 0;
            const double outer = std::max(start.IsEmpty() ? 0.0 : start[start.GetSize() - 1].x,
                                          end.IsEmpty() ? 0.0 : end[end.GetSize() - 1].x);
            (side ? section.m_dLandL : section.m_dLandR) = outer;
            // Works are measured only from a surveyed start.
            if (start.IsEmpty() || end.IsEmpty())
                continue;
            const double startEnd = start[start.GetSize() - 1].x;
            const double endEnd = end[end.GetSize() - 1].x;
            double to = std::min(startEnd, endEnd);
            if (model.m_nShgXCloseMode == 1) {
                Line& shorter = startEnd < endEnd ? start : end;
                const Line& longer = startEnd < endEnd ? end : start;
                shorter.Add(longer[longer.GetSize() - 1]);
                to = std::max(startEnd, endEnd);
            } else if (model.m_nShgXCloseMode == 2) {
                CloseBySlope(start, end, endLine.m_dSetting1, endLine.m_dSetting2);
                to = end[end.GetSize() - 1].x;
            }
            double fill = 0.0;
            double cut = 0.0;
            IntegrateSurveyedSide(start, end, to, fill, cut);
            section.m_dStagedFillArea += fill;
            section.m_dStagedCutArea += cut;
            (side ? section.m_arStage1L : section.m_arStage1R).Copy(start);
            (side ? section.m_arStage2L : section.m_arStage2R).Copy(end);
        }
    }

    model.m_arDDmSj.Copy(sections);
    const int last = model.m_arDDmSj.GetSize() - 1;
    model.m_nCalcFirst = last >= 0 ? 0 : -1;
    model.m_nCalcLast = last;
    if (last >= 0)
        MarkDeductionStakes(model, model.m_arDDmSj[0].m_Zh.station, model.m_arDDmSj[last].m_Zh.station);
    // The records no longer hold the ground-line stakes: the next capping prepares them anew.
    model.m_bPrepared = model.m_bCapped = 0;
    model.m_nStagedFirst = model.m_nCalcFirst;
    model.m_nStagedLast = model.m_nCalcLast;
    model.m_bStagedDone = 1;
    return 1;
}

} // namespace

int CHdm::ComputeStagedQuantities()
{
    return CStagedComputation(*this).Run();
}
