#pragma once
// A tool's calculate command on the rows of the tool view: 100,000 rows against 10,000
// ("x_tenfold", at most 15 times), each size timed as the fastest of several runs, and against the
// source's plain loop over the same rows ("x_plain", at most 3 times), the first, cold run
// reported apart ("cold_ms").

#include "bench_drawing.h"
#include "support/figures.h"
#include "support/seconds_of.h"
#include "tools/ui/aux_view.h"

#include <benchmark/benchmark.h>

namespace tool_calculation {

constexpr int kFewRows = 10000;
constexpr int kManyRows = 100000;

// showRows(view, rows) lays the tool's rows out; plainLoop(view) times the plain loop over them.
template <class ShowRows, class PlainLoop>
void TimeCalculate(benchmark::State& state, ShowRows showRows, PlainLoop plainLoop)
{
    bench_drawing::MainDrawing();
    CAuxView view;
    view.resize(1600, 900);
    const auto calculate = [&view, &showRows](int rows, int runs) {
        return FastestOf(runs, [&] {
            showRows(view, rows);
            return SecondsOf([&view] { view.OnCalculate(); });
        });
    };
    double cold = 0.0, few = 0.0, many = 0.0, plain = 0.0;
    for (auto _ : state) {
        // The first run touches the drawing's fresh memory; the figures are taken warm.
        cold = calculate(kManyRows, 1);
        few = calculate(kFewRows, 5);
        many = calculate(kManyRows, 3);
        plain = plainLoop(view);
        state.SetIterationTime(many);
    }
    state.counters["cold_ms"] = cold * 1e3;
    state.counters["few_ms"] = few * 1e3;
    state.counters["many_ms"] = many * 1e3;
    figures::Limit(state, "x_tenfold", many / few, 15);
    figures::Limit(state, "x_plain", many / plain, 3);
}

} // namespace tool_calculation
