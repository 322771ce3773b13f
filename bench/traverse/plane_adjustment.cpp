// The whole compute of a plane network with Helmert weighting and accuracy, for 200 and 2,000
// unknown points: a chain of connecting traverses (a known point every 50 new ones) with a cross
// tie every ten points, typed in line order so that the factor's band stays narrow. Ten times the
// points should cost at most fifteen times the time, and what is built around the engine (forming,
// Helmert weights, accuracy) at most twice the engine's own solutions.

#include "geometry/angle_text.h"
#include "support/figures.h"
#include "traverse/dx_model.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace plane_adjustment_bench {

struct BenchPoint {
    CString name;
    double x;
    double y;
    bool known;
};

// The line's points: A and B, then the new points with a known one after every 50, and C, D.
std::vector<BenchPoint> LinePoints(int unknowns)
{
    std::vector<BenchPoint> points;
    points.push_back({"A", 0.0, 0.0, true});
    points.push_back({"B", 300.0, 40.0, true});
    double x = 300.0;
    double y = 40.0;
    for (int p = 1; p <= unknowns; ++p) {
        x += 280.0 + 40.0 * std::sin(0.7 * p);
        y += 90.0 * std::cos(0.45 * p);
        CString name;
        name.Format("P%d", p);
        points.push_back({name, x, y, false});
        if (p % 50 == 0 && p < unknowns) {
            x += 250.0;
            y += 30.0 * std::sin(0.3 * p);
            name.Format("K%d", p / 50);
            points.push_back({name, x, y, true});
        }
    }
    points.push_back({"C", x + 300.0, y + 20.0, true});
    points.push_back({"D", x + 600.0, y - 30.0, true});
    return points;
}

void FillNetwork(CDxModel& model, int unknowns)
{
    model.ResetData();
    model.m_nTraverseType = CDxModel::Network;
    model.m_nHelmert = 1;
    model.m_dAngleError = 2.5;
    model.m_nDistanceErrorFormula = 0;
    model.m_dDistanceErrorA = 3.0;
    model.m_dDistanceErrorB = 2.0;
    const std::vector<BenchPoint> line = LinePoints(unknowns);
    // Rows in line order; every tenth new point steps back two points and returns (a cross tie).
    std::vector<int> order;
    for (int k = 0; k < static_cast<int>(line.size()); ++k) {
        order.push_back(k);
        if (k >= 4 && !line[k].known && !line[k - 2].known && !line[k - 1].known && k % 10 == 0 &&
            k + 3 < static_cast<int>(line.size())) {
            order.push_back(k - 2);
            order.push_back(k);
        }
    }
    std::mt19937 random(7);
    std::normal_distribution<double> angleNoise(0.0, 2.5);
    std::normal_distribution<double> sideNoise(0.0, 3.0);
    const int n = static_cast<int>(order.size());
    auto azimuth = [](const BenchPoint& a, const BenchPoint& b) { return std::atan2(b.y - a.y, b.x - a.x); };
    model.rows.SetSize(n);
    for (int i = 0; i < n; ++i) {
        const BenchPoint& p = line[order[i]];
        CDxModel::CUnit& unit = model.rows[i];
        unit.name = p.name;
        if (p.known) {
            unit.textX.Format("%.4f", p.x);
            unit.textY.Format("%.4f", p.y);
        }
        if (i + 1 >= n)
            continue;
        const BenchPoint& next = line[order[i + 1]];
        // The far end of a tie turns back: neither an angle nor the return leg is observed there.
        const bool turning = i > 0 && order[i - 1] == order[i + 1];
        if (i > 0 && !turning && !(p.known && line[order[i - 1]].known && next.known)) {
            const BenchPoint& back = line[order[i - 1]];
            double angle = azimuth(p, next) - azimuth(p, back) + angleNoise(random) / 206264.806247096;
            angle = std::fmod(angle + 8.0 * M_PI, 2.0 * M_PI);
            unit.textAngle = FormatAngle(angle, AngleStyleCompact, 2, 0);
        }
        if (!turning && !(p.known && next.known))
            unit.textSide.Format("%.4f", std::hypot(next.x - p.x, next.y - p.y) + sideNoise(random) / 1000.0);
    }
}

struct RunTimes {
    double run = -1.0;      // s, the whole compute
    double engine = 0.0;    // s, its engine solutions
};

RunTimes TimeRun(int unknowns)
{
    CDxModel model;
    FillNetwork(model, unknowns);
    RunTimes times;
    const int before = model.planeEngine.adjustCount;
    const auto start = std::chrono::steady_clock::now();
    const int ok = model.RunAdjustment();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!ok)
        return times;
    times.run = seconds;
    // Every solution of the run has the same equations' pattern: the last one, solved again, costs
    // what each did.
    const int solutions = model.planeEngine.adjustCount - before;
    const auto again = std::chrono::steady_clock::now();
    const int repeats = 3;
    for (int k = 0; k < repeats; ++k)
        model.planeEngine.Adjust();
    const double each = std::chrono::duration<double>(std::chrono::steady_clock::now() - again).count() / repeats;
    times.engine = each * solutions;
    return times;
}

void BM_PlaneNetworkAdjustment(benchmark::State& state)
{
    RunTimes small;
    RunTimes large;
    for (auto _ : state) {
        small = TimeRun(200);
        large = TimeRun(2000);
        state.SetIterationTime(small.run + large.run);
    }
    state.counters["ms_200"] = 1e3 * small.run;
    state.counters["ms_2000"] = 1e3 * large.run;
    figures::Limit(state, "2000_vs_200", large.run / small.run, 15);
    state.counters["ms_2000_engine"] = 1e3 * large.engine;
    figures::Limit(state, "2000_vs_engine", large.run / large.engine, 3);
}

BENCHMARK(BM_PlaneNetworkAdjustment)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace plane_adjustment_bench
