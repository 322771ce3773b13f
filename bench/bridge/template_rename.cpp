// Renaming a structure template called by every pier of 100 and of 1,000 bridges of 50 piers
// each. Ten times the piers should cost at most fifteen times the time ("x_tenfold").

#include "bridge/bridge.h"
#include "geometry/number_text.h"
#include "platform/qt_user_interaction.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

namespace template_rename_bench {

constexpr int kRenamedPiersPerBridge = 50;

// The rename's report is closed without a window.
class CCloseReports : public CQtUserInteraction {
public:
    int MessageBox(QWidget*, const CString&, const CString&, UINT) override { return IDOK; }
};

// The sample templates, template "A" of two parts, and the bridges whose piers call A whole or
// one of its parts, alternately.
void FillBridges(CBridge& model, int bridges)
{
    for (const char* part : {"桩基", "承台"}) {
        CBridge::CQlJg row;
        row.m_strMbName = "A";
        row.m_strPart = part;
        model.m_aJgMb.Add(row);
    }
    model.m_aQl.SetSize(bridges);
    for (int b = 0; b < bridges; ++b) {
        CBridge::CQl& bridge = model.m_aQl[b];
        bridge.m_strName = "桥" + FormatInt(b);
        bridge.m_aDt.SetSize(kRenamedPiersPerBridge);
        for (int p = 0; p < kRenamedPiersPerBridge; ++p) {
            bridge.m_aDt[p].m_strName = FormatInt(p) + "#墩";
            bridge.m_aDt[p].m_strJg = p % 2 == 0 ? "A" : "A-桩基";
        }
    }
}

void BM_RenameTemplate(benchmark::State& state)
{
    CCloseReports reports;
    CUserInteractionScope scope(&reports);
    CBridge model;
    FillBridges(model, static_cast<int>(state.range(0)));
    // Back and forth between two names, so every rename finds every pier calling it.
    const CString names[] = {"A", "B"};
    int from = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        bool renamed = false;
        seconds += SecondsOf([&] { renamed = model.RenameTemplate(names[from], names[1 - from]); });
        if (!renamed) {
            state.SkipWithError("the rename was refused");
            break;
        }
        from = 1 - from;
    }
    state.SetComplexityN(state.range(0) * kRenamedPiersPerBridge);
    figures::GrowthLimit(state, "rename", seconds / static_cast<double>(state.iterations()), 15);
}
BENCHMARK(BM_RenameTemplate)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();
} // namespace template_rename_bench
