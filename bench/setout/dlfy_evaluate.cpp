// Stations per second evaluated on the setting-out view's chain of a solved curve: nine elements
// (straights, spirals and arcs of two curves) and the closing one, 1,000,000 stations spread
// over the chain. Next to it the same points from the element evaluations themselves, each
// station's element and distance known beforehand and every spiral set up once, in the same run:
// the chain's search and set-up should cost less than the evaluations again ("x_evaluations", at
// most 2).

#include "geometry/clothoid.h"
#include "geometry/plane_geometry.h"
#include "setout/dlfy_element_chain.h"
#include "setout/ui/dlfy_view.h"
#include "support/figures.h"
#include "support/seconds_of.h"
#include "support/setout_chain.h"
#include "support/widget_benchmarks.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace dlfy_evaluate_bench {

constexpr int kStations = 1000000;

using Element = CDlFyModel::CElement;

struct Setup {
    std::unique_ptr<CDlFyView> view = std::make_unique<CDlFyView>();
    std::vector<double> stations;
    std::vector<int> elements;        // the element of each station
    std::vector<double> distances;    // and the distance into it
    std::vector<CClothoid> spirals;   // each element's, set up once
};

Setup& TheSetup()
{
    static Setup* setup = [] {
        auto* s = new Setup;
        ReleaseBeforeExit([s] { s->view.reset(); });
        CArray<Element>& chain = s->view->m_arElements;
        // Straights, spirals and arcs of two curves, one turning each way.
        BuildSetoutChain(chain,
                         {{'Z', "", 120.0, 0.0, 0.0, 1}, {'H', "", 70.0, 0.0, 400.0, 1},
                          {'Y', "", 150.0, 400.0, 400.0, 1}, {'H', "", 70.0, 400.0, 0.0, 1},
                          {'Z', "", 90.0, 0.0, 0.0, 1}, {'H', "", 50.0, 0.0, 250.0, -1},
                          {'Y', "", 110.0, 250.0, 250.0, -1}, {'H', "", 50.0, 250.0, 0.0, -1},
                          {'Z', "", 80.0, 0.0, 0.0, 1}},
                         0.7);
        const int n = chain.GetSize();
        const double first = chain[0].m_dStation;
        const double length = chain[n - 1].m_dStation - first;
        s->spirals.resize(n);
        for (int i = 0; i < n; ++i)
            PrepareElementSpiral(chain[i], s->spirals[i]);
        for (int k = 0; k < kStations; ++k) {
            // Strictly inside the chain, so that every station lies on a real element.
            const double station = first + length * (k + 0.5) / kStations;
            int i = 0;
            while (chain[i + 1].m_dStation <= station)
                ++i;
            s->stations.push_back(station);
            s->elements.push_back(i);
            s->distances.push_back(station - chain[i].m_dStation);
        }
        return s;
    }();
    return *setup;
}

// The same points from the element evaluations alone.
void EvaluateElementsAlone(Setup& s)
{
    const CArray<Element>& chain = s.view->m_arElements;
    double x = 0.0;
    double y = 0.0;
    double azimuth = 0.0;
    for (int k = 0; k < kStations; ++k) {
        const Element& e = chain[s.elements[k]];
        const double d = s.distances[k];
        if (e.m_cType == 'Z') {
            PolarPoint(e.m_dX, e.m_dY, e.m_dAzimuth, d, &x, &y);
            azimuth = e.m_dAzimuth;
        } else if (e.m_cType == 'Y') {
            PointOnArc(e.m_dX, e.m_dY, e.m_dAzimuth, e.m_dRadius1, d, e.m_nTurn, &x, &y, &azimuth);
        } else {
            benchmark::DoNotOptimize(s.spirals[s.elements[k]].GetPointAt(d, &x, &y, &azimuth).IsEmpty());
        }
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
}

void BM_EvaluateStationOnChain(benchmark::State& state)
{
    Setup& s = TheSetup();
    double x = 0.0;
    double y = 0.0;
    double azimuth = 0.0;
    double chain = 0.0;
    double elements = 0.0;
    for (auto _ : state) {
        int found = 0;
        chain += SecondsOf([&] {
            for (const double station : s.stations)
                found += s.view->EvaluateStation(station, &x, &y, &azimuth);
        });
        if (found != kStations)
            state.SkipWithError("a station on the chain was not found");
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
        elements += ReferenceSecondsOf(state, [&] { EvaluateElementsAlone(s); });
    }
    state.SetItemsProcessed(state.iterations() * kStations);
    figures::Limit(state, "x_evaluations", chain / elements, 2);
}
BENCHMARK(BM_EvaluateStationOnChain)->Unit(benchmark::kMillisecond);

} // namespace dlfy_evaluate_bench
