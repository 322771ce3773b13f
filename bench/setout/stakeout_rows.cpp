// Stake-out rows per second: the polar table of a symmetric curve (spiral, two arcs, spiral) of
// 20 km with two side stakes, of a composite curve whose spirals run from and to finite radii,
// and of an S curve reversing between two such curves, at 200,000 interval stakes (600,000 rows)
// and at 20,000. Next to it the same cells
// written through the table's setters from values computed beforehand: the walk along the chain
// should cost little more than the cells it writes, and ten times the stakes about ten times the
// time. A counting allocator shows that the walk allocates nothing per stake
// beyond those cells.

#include "alignment/station_text.h"
#include "geometry/plane_geometry.h"
#include "setout/ui/dlfy_view.h"
#include "support/setout_chain.h"
#include "support/widget_benchmarks.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

// Every allocation of the program is counted, so that the walk's can be told from the cells'.
std::atomic<long long> g_allocations{0};

void* operator new(std::size_t size)
{
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace stakeout_rows_bench {

using Element = CDlFyModel::CElement;

// What one walk may allocate whatever its length: the texts it formats once, its polylines.
constexpr long long kAllocationsPerWalk = 64;

constexpr double kSpiral = 1000.0;
constexpr double kRadius = 8000.0;
constexpr double kArcHalf = 9000.0;
constexpr double kCurveLength = 2 * kSpiral + 2 * kArcHalf;
// The composite curve's spirals start and end on these radii.
constexpr double kOuterRadius1 = 20000.0;
constexpr double kOuterRadius2 = 30000.0;

// A stake's point and the polar values of it and of its side stakes, as the table shows them.
struct StakeValues {
    CString name;
    double station;
    double x[3], y[3];
    double azimuth;
    double bearing[3], angle[3], distance[3];
};

// The symmetric curve, a composite one whose spirals run from and to finite radii, and an S curve.
enum Curve { Symmetric, Composite, SCurve, CurveCount };

struct Setup {
    std::unique_ptr<CDlFyView> views[CurveCount] = {std::make_unique<CDlFyView>(), std::make_unique<CDlFyView>(),
                                                    std::make_unique<CDlFyView>()};
    std::vector<StakeValues> stakes[CurveCount][2];    // at 0.1 m and at 1 m
};

constexpr double kIntervals[2] = {0.1, 1.0};

void Prepare(CDlFyView& view, double interval)
{
    view.m_dStakeInterval = interval;
    view.m_bCoordinates = 1;
    view.m_dStationX = 3512000.0;
    view.m_dStationY = 512000.0;
    view.m_dRefAzimuth = 0.5;
    view.SetSideStakes("", "5", "5");
}

int RowEstimate(const CDlFyView& view, double interval)
{
    return 3 * (view.m_arElements.GetSize() + static_cast<int>(kCurveLength / interval));
}

// The stakes of the walk with their values, computed apart from it.
std::vector<StakeValues> ExpectedStakes(CDlFyView& view, double interval)
{
    std::vector<StakeValues> stakes;
    Prepare(view, interval);
    const CArray<Element>& chain = view.m_arElements;
    const auto add = [&](const CString& name, double station) {
        StakeValues v;
        v.name = name;
        v.station = station;
        view.EvaluateStation(station, &v.x[0], &v.y[0], &v.azimuth);
        PolarPoint(v.x[0], v.y[0], v.azimuth + view.m_dSideAngle + kPi, 5.0, &v.x[1], &v.y[1]);
        PolarPoint(v.x[0], v.y[0], v.azimuth + view.m_dSideAngle, 5.0, &v.x[2], &v.y[2]);
        for (int p = 0; p < 3; ++p) {
            InverseAzimuth(view.m_dStationX, view.m_dStationY, v.x[p], v.y[p], &v.bearing[p], &v.distance[p]);
            PolarStakeOutValues(view.m_dStationX, view.m_dStationY, view.m_dRefAzimuth, v.x[p], v.y[p],
                                &v.distance[p], &v.angle[p]);
        }
        stakes.push_back(v);
    };
    for (int i = 0; i < chain.GetSize(); ++i) {
        CString name = chain[i].m_strName;
        if (name.IsEmpty()) {
            name += i == 0 ? 'Z' : chain[i - 1].m_cType;
            name += chain[i].m_cType;
        }
        add(name, chain[i].m_dStation);
        if (i + 1 == chain.GetSize())
            break;
        const double start = chain[i].m_dStation;
        for (double d = interval * (std::floor(start / interval) + 1.0) - start;
             d < chain[i].m_dLength - view.m_dStationTolerance; d += interval)
            add(CString(), start + d);
    }
    return stakes;
}

Setup& TheSetup()
{
    static Setup* setup = [] {
        auto* s = new Setup;
        ReleaseBeforeExit([s] {
            for (auto& view : s->views)
                view.reset();
        });
        // ZH, HY, QZ, YH and the closing element at HZ.
        BuildSetoutChain(s->views[Symmetric]->m_arElements,
                         {{'H', "", kSpiral, 0.0, kRadius, 1}, {'Y', "", kArcHalf, kRadius, kRadius, 1},
                          {'Y', "QZ", kArcHalf, kRadius, kRadius, 1}, {'H', "", kSpiral, kRadius, 0.0, 1}},
                         0.3);
        BuildSetoutChain(s->views[Composite]->m_arElements,
                         {{'H', "", kSpiral, kOuterRadius1, kRadius, 1}, {'Y', "", kArcHalf, kRadius, kRadius, 1},
                          {'Y', "QZ", kArcHalf, kRadius, kRadius, 1}, {'H', "", kSpiral, kRadius, kOuterRadius2, 1}},
                         0.3);
        // Half the length turning right, half left, reversing at HH.
        BuildSetoutChain(s->views[SCurve]->m_arElements,
                         {{'H', "", kSpiral / 2.0, 0.0, kRadius, 1}, {'Y', "", kArcHalf, kRadius, kRadius, 1},
                          {'H', "", kSpiral / 2.0, kRadius, 0.0, 1}, {'H', "", kSpiral / 2.0, 0.0, kRadius, -1},
                          {'Y', "", kArcHalf, kRadius, kRadius, -1}, {'H', "", kSpiral / 2.0, kRadius, 0.0, -1}},
                         0.3);
        for (int curve = 0; curve < CurveCount; ++curve) {
            CDlFyView& view = *s->views[curve];
            for (int k = 0; k < 2; ++k)
                s->stakes[curve][k] = ExpectedStakes(view, kIntervals[k]);
            // One walk untimed, so that the table's memory is the process's before either side is
            // measured, as in a program that has shown a table before.
            Prepare(view, kIntervals[0]);
            view.SetupStakeoutTable("极坐标法", "", RowEstimate(view, kIntervals[0]));
            int row = 0;
            view.BuildStakeoutRows("极坐标法", 0, view.m_arElements.GetSize() - 1, &row);
        }
        return s;
    }();
    return *setup;
}

// The table of the chain; the rows written.
int WalkTheChain(CDlFyView& view, int k)
{
    view.SetupStakeoutTable("极坐标法", "曲线极坐标法放样", RowEstimate(view, kIntervals[k]));
    int row = 0;
    view.BuildStakeoutRows("极坐标法", 0, view.m_arElements.GetSize() - 1, &row);
    view.SetRowCount(row);
    return row;
}

// The same cells from the values computed beforehand.
void WriteTheCells(CDlFyView& view, const std::vector<StakeValues>& stakes, int k)
{
    const int coord = view.m_nCoordDecimals;
    const int angle = view.m_nAngleDecimals;
    const char* const labels[3] = {"", "左5.000m", "右5.000m"};
    view.SetupStakeoutTable("极坐标法", "曲线极坐标法放样", RowEstimate(view, kIntervals[k]));
    int row = 0;
    for (const StakeValues& v : stakes) {
        ++row;
        if (v.name.IsEmpty())
            view.SetCellInt(row, 1, row / 3 + 1, 0);
        else
            view.SetCellText(row, 1, v.name);
        view.SetCellText(row, 2, FormatStationK(v.station, view.m_nStationDecimals));
        for (int p = 0; p < 3; ++p) {
            if (p > 0)
                view.SetCellText(++row, 2, labels[p]);
            view.SetCellDouble(row, 3, v.x[p], coord);
            view.SetCellDouble(row, 4, v.y[p], coord);
            if (p == 0)
                view.SetCellAngle(row, 5, v.azimuth, angle);
            view.SetCellAngle(row, 6, v.bearing[p], angle);
            view.SetCellDouble(row, 8, v.distance[p], coord);
            view.SetCellAngle(row, 7, v.angle[p], angle);
            view.SetCellDouble(row, 8, v.distance[p], coord);
        }
    }
    view.SetRowCount(row);
}

// Arguments: the interval (0.1 m, 1 m) and the curve.
void BM_StakeoutRowsOfTheChain(benchmark::State& state)
{
    Setup& s = TheSetup();
    const int k = static_cast<int>(state.range(0));
    const int curve = static_cast<int>(state.range(1));
    CDlFyView& view = *s.views[curve];
    const std::vector<StakeValues>& stakes = s.stakes[curve][k];
    Prepare(view, kIntervals[k]);
    for (auto _ : state) {
        if (WalkTheChain(view, k) != 3 * static_cast<int>(stakes.size()))
            state.SkipWithError("the walk wrote another number of rows");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(stakes.size()));
}
BENCHMARK(BM_StakeoutRowsOfTheChain)->ArgsProduct({{0, 1}, {Symmetric, Composite, SCurve}})->Unit(benchmark::kMillisecond);

void BM_SameCellsFromComputedValues(benchmark::State& state)
{
    Setup& s = TheSetup();
    const int k = static_cast<int>(state.range(0));
    const int curve = static_cast<int>(state.range(1));
    CDlFyView& view = *s.views[curve];
    const std::vector<StakeValues>& stakes = s.stakes[curve][k];
    Prepare(view, kIntervals[k]);
    for (auto _ : state)
        WriteTheCells(view, stakes, k);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(stakes.size()));
}
BENCHMARK(BM_SameCellsFromComputedValues)->ArgsProduct({{0, 1}, {Symmetric, Composite, SCurve}})->Unit(benchmark::kMillisecond);

// The walk sets the scratch spiral up once per element: beyond the cells it writes, it allocates
// nothing that grows with the stakes.
void BM_AllocationsBeyondTheCells(benchmark::State& state)
{
    Setup& s = TheSetup();
    CDlFyView& view = *s.views[Symmetric];
    Prepare(view, kIntervals[1]);
    long long walk = 0;
    long long cells = 0;
    for (auto _ : state) {
        const long long before = g_allocations;
        WalkTheChain(view, 1);
        const long long between = g_allocations;
        WriteTheCells(view, s.stakes[Symmetric][1], 1);
        walk = between - before;
        cells = g_allocations - between;
    }
    state.counters["walk"] = static_cast<double>(walk);
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["stakes"] = static_cast<double>(s.stakes[Symmetric][1].size());
    if (walk - cells > kAllocationsPerWalk)
        state.SkipWithError("the walk allocates for each stake");
}
BENCHMARK(BM_AllocationsBeyondTheCells)->Iterations(1);

} // namespace stakeout_rows_bench
