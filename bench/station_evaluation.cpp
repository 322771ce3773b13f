// Stations per second evaluated along a 100 km line at 1 m spacing: 200 curves (spiral, arc,
// spiral, turning right and left in turn) and a grade point every 500 m with a vertical curve.
// The whole evaluation (plan, elevation, plate widths and levels of the default cross-section)
// and the plan step alone; the counters give the chain's size and the memory of the process.

#include "alignment/pm_element.h"
#include "alignment/pmzd_view.h"
#include "alignment/profile_records.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

namespace {

constexpr double kStart = 1000000.0;
constexpr double kLength = 100000.0;
constexpr double kSpacing = 1.0;

// The model is a widget: it needs the application object, which needs no screen offscreen.
CPmZdView& View()
{
    static std::unique_ptr<QApplication> app;
    static std::unique_ptr<CPmZdView> view;
    if (!view) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_station_evaluation";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        view = std::make_unique<CPmZdView>();
    }
    return *view;
}

void Append(CArray<CPmZdView::CPmElement>& chain, char type, int turn, double length, double r1,
            double r2)
{
    double x = 3512345.678, y = 512345.678, azimuth = 0.7, station = kStart;
    if (chain.GetSize() > 0) {
        const CPmZdView::CPmElement& last = chain[chain.GetSize() - 1];
        x = last.m_dEndX;
        y = last.m_dEndY;
        azimuth = last.m_dEndAzimuth;
        station = last.m_dStartMileage + last.m_dLength;
    }
    CPmZdView::CPmElement element;
    element.SetElement(type, turn, station, x, y, azimuth, length, r1, r2);
    chain.Add(element);
}

// 200 pieces of 500 m: a straight of 190 m and a curve of 80 + 150 + 80 m; 100 km with a last
// straight that runs past the end so every evaluated station lies on the line.
void BuildPlan(CPmZdView& view)
{
    CArray<CPmZdView::CPmElement>& chain = view.m_arrPmElement;
    chain.RemoveAll();
    for (int k = 0; k < 200; ++k) {
        const int turn = k % 2 ? -1 : 1;
        Append(chain, 'Z', 1, 190.0, 0.0, 0.0);
        Append(chain, 'H', turn, 80.0, 0.0, 800.0);
        Append(chain, 'Y', turn, 150.0, 800.0, 800.0);
        Append(chain, 'H', turn, 80.0, 800.0, 0.0);
    }
    Append(chain, 'Z', 1, 10.0, 0.0, 0.0);
    Append(chain, ' ', 1, 0.0, 0.0, 0.0);
    view.m_bPlanDone = 1;
}

// Grade points every 500 m, 4 m up and down in turn, R 15000 at the inner ones (T = 120 m).
void BuildProfile(CPmZdView& view)
{
    const int n = static_cast<int>(kLength / 500.0) + 1;
    CArray<CPmZdView::CBpd>& points = view.m_arrBpd;
    points.SetSize(n);
    for (int k = 0; k < n; ++k) {
        points[k].m_dMileage = kStart + 500.0 * k;
        points[k].m_dElevation = 100.0 + (k % 2 ? 4.0 : 0.0);
        points[k].m_dRadius = (k > 0 && k < n - 1) ? 15000.0 : 0.0;
    }
    for (int k = 0; k < n; ++k) {
        CPmZdView::CBpd& point = points[k];
        point.m_dGradeIn = k > 0 ? points[k - 1].m_dGradeOut : 0.0;
        point.m_dGradeOut = k < n - 1 ? (points[k + 1].m_dElevation - point.m_dElevation) / 500.0
                                      : point.m_dGradeIn;
        if (k == 0)
            point.m_dGradeIn = point.m_dGradeOut;
        if (k > 0 && k < n - 1) {
            view.ComputeVerticalCurve(point);
        } else {
            point.m_dCenterMileage = point.m_dMileage;
            point.m_dCenterElevation = point.m_dElevation;
        }
    }
    view.m_bProfileDesignDone = 1;
}

CPmZdView& Line()
{
    static bool built = false;
    CPmZdView& view = View();
    if (!built) {
        BuildPlan(view);
        BuildProfile(view);
        built = true;
    }
    return view;
}

void ReportCounters(benchmark::State& state, long long stations, int complete)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.SetItemsProcessed(stations);
    state.counters["elements"] = Line().m_arrPmElement.GetSize();
    state.counters["complete"] = complete;
    state.counters["peak_rss_kb"] = static_cast<double>(usage.ru_maxrss);
    state.counters["record_bytes"] =
        sizeof(CZh) + (View().m_BzhHdm.m_nLeftCount + View().m_BzhHdm.m_nRightCount) *
                          sizeof(CZh::CBk);
}

void BM_EvaluateStation(benchmark::State& state)
{
    CPmZdView& view = Line();
    const int count = static_cast<int>(kLength / kSpacing) + 1;
    CZh zh;
    int complete = 0;
    for (auto _ : state) {
        complete = 0;
        for (int i = 0; i < count; ++i) {
            zh.station = kStart + i * kSpacing;
            complete += view.EvaluateStation(zh, false, false);
        }
        benchmark::DoNotOptimize(zh.elevation);
    }
    ReportCounters(state, state.iterations() * count, complete);
}
BENCHMARK(BM_EvaluateStation)->Unit(benchmark::kMillisecond);

void BM_EvaluatePlan(benchmark::State& state)
{
    CPmZdView& view = Line();
    const int count = static_cast<int>(kLength / kSpacing) + 1;
    CZh zh;
    int placed = 0;
    for (auto _ : state) {
        placed = 0;
        for (int i = 0; i < count; ++i) {
            zh.station = kStart + i * kSpacing;
            placed += view.EvaluatePlan(zh, false);
        }
        benchmark::DoNotOptimize(zh.x);
    }
    ReportCounters(state, state.iterations() * count, placed);
}
BENCHMARK(BM_EvaluatePlan)->Unit(benchmark::kMillisecond);

} // namespace
