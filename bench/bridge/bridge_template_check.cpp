// The structure template check on 200 and on 2,000 template rows: the sample templates repeated
// under new names. Ten times the rows should cost at most fifteen times the time ("x_tenfold").

#include "bridge/bridge.h"
#include "geometry/number_text.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

namespace bridge_template_check_bench {

// The nine sample rows repeated under numbered names until there are rows of them.
void FillTemplates(CBridge& model, int rows)
{
    CBridge samples;
    model.m_aJgMb.RemoveAll();
    for (int i = 0; model.m_aJgMb.GetSize() < rows; ++i) {
        const CBridge::CQlJg& sample = samples.m_aJgMb[i % samples.m_aJgMb.GetSize()];
        CBridge::CQlJg row = sample;
        row.m_strMbName += FormatInt(i / 3);   // every sample template's rows once per name
        model.m_aJgMb.Add(row);
    }
}

void BM_CheckStructureTemplates(benchmark::State& state)
{
    CBridge model;
    FillTemplates(model, static_cast<int>(state.range(0)));
    double seconds = 0.0;
    for (auto _ : state) {
        model.m_bJgMbChecked = 0;
        seconds += SecondsOf([&] { benchmark::DoNotOptimize(model.CheckStructureTemplates()); });
    }
    if (model.m_bJgMbChecked != 1)
        state.SkipWithError("the repeated sample templates failed their check");
    state.SetComplexityN(state.range(0));
    figures::GrowthLimit(state, "check", seconds / static_cast<double>(state.iterations()), 15);
}
BENCHMARK(BM_CheckStructureTemplates)->Arg(200)->Arg(2000)->Complexity();
} // namespace bridge_template_check_bench
