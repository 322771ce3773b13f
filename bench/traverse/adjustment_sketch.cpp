// The traverse sketch and the error search of a connecting traverse of 200 and 2,000 new points.
// Ten times the points should cost at most fifteen times the time, and the sketch at most three
// times a loop that adds the same lines and control points to the drawing directly.

#include "bench_drawing.h"
#include "support/figures.h"
#include "traverse/ui/dx_view.h"

#include "geometry/angle_text.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace adjustment_sketch_bench {

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A, B, P1 … Pn, C, D zig-zagging eastwards, with the texts the error search reads and the results
// the sketch draws (every row a plane point, the new ones with their ellipses).
void FillTraverse(CDxView& view, int points)
{
    view.ResetData();
    view.m_nTraverseType = CDxModel::ClosedTraverse;
    const int n = points + 4;
    view.rows.SetSize(n);
    view.knownPoints.SetSize(4);
    view.unknownPoints.SetSize(points);
    for (int i = 0; i < n; ++i) {
        CDxModel::CUnit& unit = view.rows[i];
        unit.x = 1000.0 + (i % 2) * 40.0;
        unit.y = 1000.0 + i * 150.0;
        const bool known = i < 2 || i >= n - 2;
        unit.planeKnown = known ? 1 : 0;
        unit.planeIndex = known ? (i < 2 ? i : i - n + 4) : i - 2;
        if (known) {
            unit.name.Format("K%d", i);
            unit.textX.Format("%.3f", unit.x);
            unit.textY.Format("%.3f", unit.y);
        } else {
            unit.name.Format("P%d", i - 1);
            view.unknownPoints[i - 2].errE = 0.004;
            view.unknownPoints[i - 2].errF = 0.002;
            view.unknownPoints[i - 2].errPhi = 0.3;
        }
    }
    for (int i = 1; i <= n - 2; ++i) {
        const CDxModel::CUnit& back = view.rows[i - 1];
        const CDxModel::CUnit& next = view.rows[i + 1];
        CDxModel::CUnit& unit = view.rows[i];
        double left = std::atan2(next.y - unit.y, next.x - unit.x) - std::atan2(back.y - unit.y, back.x - unit.x);
        if (left < 0.0)
            left += 2.0 * M_PI;
        unit.textAngle = FormatAngle(left, AngleStyleCompact, 1, 0);
        if (i <= n - 3)
            unit.textSide.Format("%.3f", std::hypot(next.x - unit.x, next.y - unit.y));
    }
    view.m_nRigorous = 1;
    view.isComputed = 1;
}

// The sketch's lines and points added straight to the drawing: every leg whole on "角度", every
// side on "边长", every point with its ellipse.
void DrawDirectly(const CDxView& view, CDrawView& drawing)
{
    drawing.NewDrawing(0);
    const int n = view.rows.GetSize();
    for (int i = 0; i < n; ++i) {
        const CDxModel::CUnit& unit = view.rows[i];
        if (i < n - 1) {
            const CDxModel::CUnit& next = view.rows[i + 1];
            drawing.AddLine("角度", unit.x, unit.y, next.x, next.y);
            drawing.AddLine("边长", unit.x, unit.y, next.x, next.y);
        }
        drawing.AddControlPoint(unit.name, unit.planeKnown, unit.x, unit.y, "", 0.004, 0.002, 0.3);
    }
    drawing.Redraw();
}

struct Times {
    double sketch = 0.0;
    double search = 0.0;
    double direct = 0.0;
    Times& operator+=(const Times& other)
    {
        sketch += other.sketch;
        search += other.search;
        direct += other.direct;
        return *this;
    }
};

Times TimeDrawings(int points)
{
    CDrawView& drawing = bench_drawing::MainDrawing();
    auto view = std::make_unique<CDxView>();
    FillTraverse(*view, points);
    Times times;
    auto start = std::chrono::steady_clock::now();
    view->DrawTraverseSketch();
    times.sketch = SecondsSince(start);
    start = std::chrono::steady_clock::now();
    view->SeekTraverseError();
    times.search = SecondsSince(start);
    start = std::chrono::steady_clock::now();
    DrawDirectly(*view, drawing);
    times.direct = SecondsSince(start);
    return times;
}

void BM_AdjustmentSketch(benchmark::State& state)
{
    // Summed over every iteration: one iteration's pair alone moves with the machine.
    Times small;
    Times large;
    for (auto _ : state) {
        const Times smallOnce = TimeDrawings(200);
        const Times largeOnce = TimeDrawings(2000);
        small += smallOnce;
        large += largeOnce;
        state.SetIterationTime(smallOnce.sketch + smallOnce.search + largeOnce.sketch + largeOnce.search);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["sketch_ms_2k"] = 1e3 * large.sketch / iterations;
    state.counters["search_ms_2k"] = 1e3 * large.search / iterations;
    figures::Limit(state, "sketch_2k_vs_200", large.sketch / small.sketch, 15);
    figures::Limit(state, "search_2k_vs_200", large.search / small.search, 15);
    figures::Limit(state, "sketch_vs_direct", large.sketch / large.direct, 3);
}

BENCHMARK(BM_AdjustmentSketch)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace adjustment_sketch_bench
