// Selecting a survey tool whose row store holds 10,000 and 100,000 rows, then storing it back.
// Figure 1: ten times the rows cost at most 15 times the time ("x_tenfold"). Figure 2: at
// 100,000 rows within 3 times a plain loop that splits the same row texts into the table's cells
// and joins them back ("x_plain").

#include "geometry/number_text.h"
#include "support/figures.h"
#include "support/seconds_of.h"
#include "tools/ui/aux_view.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace tools_view_bench {

constexpr int kFewRows = 10000;
constexpr int kManyRows = 100000;

void FillStore(CAuxView& view, int rows)
{
    CStringArray& store = view.m_arrToolRows[CAuxModel::FindTool("PMZBZHSH")];
    store.SetSize(rows);
    for (int i = 0; i < rows; ++i)
        store[i].Format("P%d,%.3f,%.3f,45.3020,%.3f,Q%d", i, 3500000.0 + i, 500000.0 + i,
                        10.0 + i % 50, i);
}

// Shows the tool, then shows it again, which stores the rows on screen first.
double SelectAndStore(CAuxView& view)
{
    return SecondsOf([&view] {
        view.SelectTool("PMZBZHSH");
        view.SelectTool("PMZBZHSH");
    });
}

// The same row texts through the table's cells and back, without any layout of the tool.
double PlainLoop(CAuxView& view, const CStringArray& store)
{
    return SecondsOf([&view, &store] {
        CStringArray back;
        for (int pass = 0; pass < 2; ++pass) {
            view.CreateTable(store.GetSize() + 1, 8, "平面坐标正算");
            CStringArray fields;
            for (int i = 0; i < store.GetSize(); ++i) {
                SplitString(store[i], fields, ',');
                for (int c = 1; c <= 6; ++c)
                    view.SetCellText(i + 1, c, fields[c - 1]);
            }
            back.SetSize(store.GetSize());
            for (int i = 0; i < store.GetSize(); ++i) {
                CString text;
                for (int c = 1; c <= 6; ++c) {
                    text += view.GetCellText(i + 1, c);
                    if (c < 6)
                        text += ",";
                }
                back[i] = text;
            }
        }
        benchmark::DoNotOptimize(back.GetSize());
    });
}

void BM_SelectAndStoreTool(benchmark::State& state)
{
    CAuxView view;
    view.resize(1600, 900);
    double few = 0.0, many = 0.0, plain = 0.0;
    for (auto _ : state) {
        FillStore(view, kFewRows);
        view.m_strToolKey.Empty();
        few = SelectAndStore(view);
        FillStore(view, kManyRows);
        view.m_strToolKey.Empty();
        many = SelectAndStore(view);
        const CStringArray store = view.m_arrToolRows[CAuxModel::FindTool("PMZBZHSH")];
        plain = PlainLoop(view, store);
        state.SetIterationTime(many);
    }
    state.counters["few_ms"] = few * 1e3;
    state.counters["many_ms"] = many * 1e3;
    figures::Limit(state, "x_tenfold", many / few, 15);
    figures::Limit(state, "x_plain", many / plain, 3);
}
BENCHMARK(BM_SelectAndStoreTool)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace tools_view_bench
