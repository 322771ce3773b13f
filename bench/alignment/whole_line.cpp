// The whole-line computation of a 100 km and a 1,000 km line at a 20 m station interval: a curve
// every 500 m (spiral, arc, spiral, turning right and left in turn), a grade point every 500 m
// with its vertical curve, a bridge of six spans every kilometre, a tunnel every fifth kilometre,
// a junction on every fifth straight and two extra stations a kilometre, typed from the end back.
// The station list alone and the list with the full evaluation of every station; the counters give
// the list's size and the peak memory of the process. The computation grows with the line: 1,000
// km take at most 15 times 100 km ("x_1000km"). Then the 100 km computation with 500 culvert
// bodies on the line, one in a hundred of them faulty, against the line without them in the same
// run: x_culverts should stay within 1.5.

#include "bench_line.h"

#include "alignment/query_stakeout_records.h"
#include "app/process_objects.h"
#include "support/figures.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace whole_line_bench {

CPmZdView& View()
{
    return bench_line::View("bench_whole_line");
}

CString Station(double metres)
{
    char text[32];
    std::snprintf(text, sizeof text, "K%d+%07.3f", static_cast<int>(metres / 1000.0),
                  metres - 1000.0 * static_cast<int>(metres / 1000.0));
    return CString(text);
}

// A bridge 20+4*25+20 m every kilometre, a 300 m tunnel every fifth kilometre, a junction in
// the middle of every fifth straight, with crossing riros on both sides, and two extra stations
// a kilometre in falling order.
void BuildStructures(CPmZdView& view, int kilometres)
{
    view.m_arrQlSd.RemoveAll();
    view.m_arrJchk.RemoveAll();
    view.m_arrJzh.RemoveAll();
    for (int k = 2 * kilometres - 1; k >= 0; --k) {
        CPmZdView::CJzh extra;
        extra.m_strStation = Station(k * 500.0 + 255.5);
        extra.m_strName.Format("加%d", k + 1);
        view.m_arrJzh.Add(extra);
    }
    for (int km = 0; km < kilometres; ++km) {
        CPmZdView::CQlSdData bridge;
        bridge.m_strStartStation = Station(km * 1000.0 + 200.0);
        bridge.m_strEndStation = Station(km * 1000.0 + 340.0);
        bridge.m_strName.Format("%d号桥", km + 1);
        bridge.m_strSpans = "20m+4*25m+20m";
        view.m_arrQlSd.Add(bridge);
        if (km % 5 == 2) {
            CPmZdView::CQlSdData tunnel;
            tunnel.m_strStartStation = Station(km * 1000.0 + 400.0);
            tunnel.m_strEndStation = Station(km * 1000.0 + 700.0);
            tunnel.m_strName.Format("%d号隧道", km + 1);
            tunnel.m_strType = "隧道";
            view.m_arrQlSd.Add(tunnel);
        }
    }
    const char* side = "1;90;50;15;-10;15;-10;3.5;5;3.5;5";
    for (int k = 0; k < 2 * kilometres; k += 5) {
        CPmZdView::CJchk junction;
        junction.m_strName.Format("J%d", k / 5 + 1);
        junction.m_strStation = Station(k * 500.0 + 95.0);
        junction.m_strData = CString(side) + "|" + side;
        view.m_arrJchk.Add(junction);
    }
    view.m_bJunctionsDone = 0;
}

// The view holding the line of that many kilometres, built when another was held.
CPmZdView& Line(int kilometres)
{
    static int built = 0;
    CPmZdView& view = View();
    if (built != kilometres) {
        view.m_BzhHdm.SetDefaultsForType(1);
        view.m_dStationInterval = 20.0;
        bench_line::BuildCurveLine(view, 2 * kilometres);
        BuildStructures(view, kilometres);
        built = kilometres;
    }
    return view;
}

void ReportCounters(benchmark::State& state, int result)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    CPmZdView& view = View();
    state.SetItemsProcessed(state.iterations() * view.m_arrZh.GetSize());
    state.counters["result"] = result;
    state.counters["stations"] = view.m_arrZh.GetSize();
    state.counters["elements"] = view.m_arrPmElement.GetSize();
    state.counters["structures"] = view.m_arrQlSd.GetSize();
    state.counters["junctions"] = view.m_arrJchk.GetSize();
    state.counters["peak_rss_kb"] = static_cast<double>(usage.ru_maxrss);
}

void BM_BuildStationList(benchmark::State& state)
{
    CPmZdView& view = Line(static_cast<int>(state.range(0)));
    int result = 0;
    for (auto _ : state) {
        result = view.BuildStationList();
        benchmark::DoNotOptimize(view.m_arrZh.GetData());
    }
    ReportCounters(state, result);
}
BENCHMARK(BM_BuildStationList)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ComputeWholeLine(benchmark::State& state)
{
    CPmZdView& view = Line(static_cast<int>(state.range(0)));
    int result = 0;
    for (auto _ : state) {
        result = view.ComputeWholeLine();
        benchmark::DoNotOptimize(view.m_arrZh.GetData());
    }
    ReportCounters(state, result);
}
BENCHMARK(BM_ComputeWholeLine)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A body every 200 m, placed anew in each computation as after an edit; every hundredth has no
// width, so that the station list leaves it out and names it.
void AddCulverts(CPmZdView& view)
{
    view.m_QhData.RemoveAll();
    for (int k = 0; k < 500; ++k) {
        CQhBody body;
        body.m_strCenterStation = Station(k * 200.0 + 110.0);
        body.m_strWidth = k % 100 == 50 ? "" : "6";
        body.m_strLeftLength = "5";
        body.m_strRightLength = "7";
        body.m_strRemark = "盖板涵";
        view.m_QhData.m_arrBody.Add(body);
    }
}

double SecondsOfComputation(CPmZdView& view)
{
    view.m_QhData.ClearComputed();
    const auto start = std::chrono::steady_clock::now();
    view.ComputeWholeLine();
    benchmark::DoNotOptimize(view.m_arrZh.GetData());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The fastest of three computations of a line of that many kilometres, so that a pause of the
// machine is not taken for the work's cost.
double BestSecondsOfComputation(int kilometres)
{
    CPmZdView& view = Line(kilometres);
    double best = 1e30;
    for (int i = 0; i < 3; ++i)
        best = std::min(best, SecondsOfComputation(view));
    return best;
}

// Ten times the line in one run: the time it takes, against the 100 km line's as reference.
void BM_ComputeWholeLineGrowth(benchmark::State& state)
{
    for (auto _ : state) {
        const double reference = BestSecondsOfComputation(100);
        const double large = BestSecondsOfComputation(1000);
        state.SetIterationTime(large);
        figures::Limit(state, "x_1000km", large / reference, 15);
    }
}
BENCHMARK(BM_ComputeWholeLineGrowth)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ComputeWholeLineWithCulverts(benchmark::State& state)
{
    CPmZdView& view = Line(100);
    // Bodies are placed on the registered whole-line model.
    g_pPmZdView = &view;
    // The fastest of the runs, so that a pause of the machine is not taken for the work's cost.
    double without = 1e9;
    double with = 1e9;
    int leftOut = 0;
    for (auto _ : state) {
        view.m_QhData.RemoveAll();
        without = std::min(without, SecondsOfComputation(view));
        AddCulverts(view);
        with = std::min(with, SecondsOfComputation(view));
        leftOut = view.m_QhData.m_arrLeftOut.GetSize();
    }
    view.m_QhData.RemoveAll();
    g_pPmZdView = nullptr;
    state.counters["without_ms"] = without * 1e3;
    state.counters["with_ms"] = with * 1e3;
    figures::Limit(state, "x_culverts", with / without, 1.5);
    state.counters["left_out"] = leftOut;
}
BENCHMARK(BM_ComputeWholeLineWithCulverts)->Unit(benchmark::kMillisecond)->Iterations(15);
} // namespace whole_line_bench
