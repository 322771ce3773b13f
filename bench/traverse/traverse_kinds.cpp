// The whole compute of connecting traverses of 1,000 and 10,000 rows (approximate adjustment,
// blunder location, heights), and the input check alone on the same rows: ten times the rows
// should cost at most fifteen times the time, and the compute at most five times its check,
// which parses every text the computation then uses. Levelling books of the same sizes are timed
// for information.

#include "geometry/angle_text.h"
#include "support/figures.h"
#include "traverse/dx_model.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace traverse_kinds_bench {

// A, B, P1 … Pm, C, D along a gently winding line, every observation 1″ or 1 mm off.
void FillConnecting(CDxModel& model, int rowCount)
{
    model.ResetData();
    model.m_nTraverseType = CDxModel::ClosedTraverse;
    model.m_nRigorous = 0;
    const int n = rowCount;
    std::vector<double> xs(n);
    std::vector<double> ys(n);
    std::vector<double> hs(n);
    for (int i = 0; i < n; ++i) {
        xs[i] = 250.0 * i;
        ys[i] = 40.0 * std::sin(0.3 * i);
        hs[i] = 100.0 + 5.0 * std::cos(0.2 * i);
    }
    model.rows.SetSize(n);
    for (int i = 0; i < n; ++i) {
        CDxModel::CUnit& unit = model.rows[i];
        if (i < 2 || i >= n - 2) {
            unit.name.Format("K%d", i);
            unit.textX.Format("%.4f", xs[i]);
            unit.textY.Format("%.4f", ys[i]);
            if (i == 1 || i == n - 2)
                unit.textH.Format("%.4f", hs[i]);
        } else {
            unit.name.Format("P%d", i);
        }
        if (i >= 1 && i <= n - 2) {
            const double back = std::atan2(ys[i - 1] - ys[i], xs[i - 1] - xs[i]);
            const double forward = std::atan2(ys[i + 1] - ys[i], xs[i + 1] - xs[i]);
            const double angle = std::fmod(forward - back + (i % 2 ? 1.0 : -1.0) / 206264.806247096 + 8 * M_PI, 2 * M_PI);
            unit.textAngle = FormatAngle(angle, AngleStyleCompact, 2, 0);
        }
        if (i >= 1 && i <= n - 3) {
            unit.textSide.Format("%.4f", std::hypot(xs[i + 1] - xs[i], ys[i + 1] - ys[i]) + 0.001);
            unit.textHeightDiff.Format("%.4f", hs[i + 1] - hs[i] + 0.001);
            unit.textWeight = "0.25";
        }
    }
}

void FillBook(CDxModel& model, int rowCount)
{
    model.ResetData();
    model.m_nTraverseType = CDxModel::Levelling;
    model.rows.SetSize(rowCount);
    for (int i = 0; i < rowCount; ++i) {
        CDxModel::CUnit& unit = model.rows[i];
        unit.name.Format("L%d", i);
        if (i % 100 == 0 || i == rowCount - 1)
            unit.textH.Format("%.4f", 100.0 + 0.0002 * i);
        if (i > 0)
            unit.textForesight = "1.2000";
        if (i < rowCount - 1)
            unit.textBacksight = "1.2002";
    }
}

template <class Step>
double Seconds(Step step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double TimeCompute(int rowCount)
{
    CDxModel model;
    FillConnecting(model, rowCount);
    int ok = 0;
    const double seconds = Seconds([&] { ok = model.RunAdjustment(); });
    return ok ? seconds : -1.0;
}

double TimeCheck(int rowCount)
{
    CDxModel model;
    FillConnecting(model, rowCount);
    return Seconds([&] { model.CheckInput(); });
}

double TimeBook(int rowCount)
{
    CDxModel model;
    FillBook(model, rowCount);
    int ok = 0;
    const double seconds = Seconds([&] { ok = model.RunAdjustment(); });
    return ok ? seconds : -1.0;
}

void BM_TraverseKinds(benchmark::State& state)
{
    double small = 0.0;
    double large = 0.0;
    double check = 0.0;
    for (auto _ : state) {
        small = TimeCompute(1000);
        large = TimeCompute(10000);
        check = TimeCheck(10000);
        state.SetIterationTime(small + large);
    }
    state.counters["ms_1k"] = 1e3 * small;
    state.counters["ms_10k"] = 1e3 * large;
    figures::Limit(state, "10k_vs_1k", large / small, 15);
    state.counters["ms_10k_check"] = 1e3 * check;
    figures::Limit(state, "10k_vs_check", large / check, 5);
    state.counters["ms_book_1k"] = 1e3 * TimeBook(1000);
    state.counters["ms_book_10k"] = 1e3 * TimeBook(10000);
}

BENCHMARK(BM_TraverseKinds)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace traverse_kinds_bench
