// Filling the centre elevations of 5,000 and 50,000 ground-line stakes (20 points a side, half
// of them found on the profile's ground line, half interpolated), against parsing the same
// lines into points; and removing the tenth of a terrain model's 100,000 and 1,000,000 points
// that lies in a rectangle, against copying the remaining points in a plain loop.

#include "bench_line.h"

#include "crosssection/centre_elevations.h"
#include "crosssection/hdm.h"
#include "crosssection/section_strings.h"
#include "support/ground_line_text.h"
#include "geometry/number_text.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace centre_elevations_bench {

constexpr double kStakeSpacing = 10.0;

// The grid's rows with every centre empty: what the fill writes is kept apart, so that every
// run fills them all again.
class CBenchRows : public CCentreElevationRows {
public:
    explicit CBenchRows(int stakes) : m_cells(static_cast<size_t>(stakes) * 5), m_written(stakes)
    {
        for (int i = 0; i < stakes; ++i) {
            m_cells[i * 5 + ColStation] = FormatDouble(bench_line::kStart + i * kStakeSpacing, -3);
            m_cells[i * 5 + ColLeft] = GroundLineText(2 * i);
            m_cells[i * 5 + ColRight] = GroundLineText(2 * i + 1);
        }
    }
    int GetRowCount() const override { return static_cast<int>(m_written.size()); }
    const CString& GetCellText(int row, int col) const override { return m_cells[row * 5 + col]; }
    void SetCellText(int row, int, const CString& text) override { m_written[row] = text; }

private:
    std::vector<CString> m_cells;
    std::vector<CString> m_written;
};

CPmZdView& Line()
{
    return bench_line::View("bench_centre_elevations");
}

// The model needs the application object first.
struct CentreSetup {
    CPmZdView& line = Line();
    CHdm sections;
    CBenchRows rows;
    explicit CentreSetup(int stakes) : rows(stakes)
    {
        sections.m_nGroundOffsetType = 0;
        sections.m_nGroundHeightType = 2;
        const double length = bench_line::BuildCurveLine(line, static_cast<int>(stakes * kStakeSpacing / 500.0) + 1);
        // One chain of stations along the whole line, so that station texts read as chainages.
        line.m_arrDlQj.SetSize(1);
        line.m_arrDlQj[0].m_dStartStation = line.m_arrDlQj[0].m_dStartMileage = bench_line::kStart;
        line.m_arrDlQj[0].m_dEndStation = line.m_arrDlQj[0].m_dEndMileage = bench_line::kStart + length;
        line.m_bChainBreaksDone = 1;
        // A profile point at every other stake.
        line.m_arrZdmDmx.RemoveAll();
        for (int i = 0; i < stakes; i += 2) {
            CPmZdView::CZdmDmx point;
            point.m_dMileage = bench_line::kStart + i * kStakeSpacing;
            point.m_strStation = FormatDouble(point.m_dMileage, -3);
            point.m_strElevation = "1234.5";
            line.m_arrZdmDmx.Add(point);
        }
        line.m_bGroundLineDone = 1;
    }
};

void BM_FillCentreElevations(benchmark::State& state)
{
    CentreSetup setup(static_cast<int>(state.range(0)));
    int filled = 0;
    for (auto _ : state)
        filled = FillCentreElevations(setup.sections, setup.line, "HDM_DMX", setup.rows).filled;
    if (filled != state.range(0))
        state.SkipWithError("not every stake was filled");
    state.counters["filled"] = filled;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FillCentreElevations)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Reference: both lines of every stake parsed into points.
void BM_ParseGroundLines(benchmark::State& state)
{
    CentreSetup setup(static_cast<int>(state.range(0)));
    CArray<CDataUnit> points;
    for (auto _ : state) {
        for (int r = 0; r < setup.rows.GetRowCount(); ++r) {
            for (int col : {CCentreElevationRows::ColLeft, CCentreElevationRows::ColRight}) {
                ParseGroundLinePoints(setup.rows.GetCellText(r, col), points, 0, 2, 1234.5, 0.0, 0.0);
                benchmark::DoNotOptimize(points.GetData());
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseGroundLines)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Points on a grid 1,000 wide; x below 100 is the tenth in the rectangle.
CArray<CHdm::CTinPt> GridPoints(int count)
{
    CArray<CHdm::CTinPt> points;
    points.SetSize(count);
    for (int i = 0; i < count; ++i) {
        CHdm::CTinPt& point = points[i];
        point.m_dX = i % 1000;
        point.m_dY = i / 1000;
        point.m_dH = 100.0 + i % 17;
        point.m_strName = FormatInt(i);
        point.m_strX = FormatDouble(point.m_dX, -3);
        point.m_strY = FormatDouble(point.m_dY, -3);
        point.m_strH = FormatDouble(point.m_dH, -3);
    }
    return points;
}

void BM_RemoveTinPointsInRect(benchmark::State& state)
{
    const CArray<CHdm::CTinPt> all = GridPoints(static_cast<int>(state.range(0)));
    Line();
    CHdm sections;
    CArray<int> removed;
    for (auto _ : state) {
        state.PauseTiming();
        sections.m_arTinPt[0] = all;
        state.ResumeTiming();
        sections.RemoveTinPointsInRect(0, 99.5, -1.0, -0.5, 1e9, removed);
        benchmark::DoNotOptimize(sections.m_arTinPt[0].GetData());
    }
    state.counters["removed"] = removed.GetSize();
}
BENCHMARK(BM_RemoveTinPointsInRect)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Reference: the points outside the rectangle copied into a new table.
void BM_CopyRemainingPoints(benchmark::State& state)
{
    const CArray<CHdm::CTinPt> all = GridPoints(static_cast<int>(state.range(0)));
    CArray<CHdm::CTinPt> kept;
    for (auto _ : state) {
        kept.RemoveAll();
        for (int i = 0; i < all.GetSize(); ++i)
            if (all[i].m_dX > 99.5)
                kept.Add(all[i]);
        benchmark::DoNotOptimize(kept.GetData());
    }
}
BENCHMARK(BM_CopyRemainingPoints)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace centre_elevations_bench
