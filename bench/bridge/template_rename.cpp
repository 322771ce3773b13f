// Renaming a structure template called by every pier of 100 and of 1,000 bridges of 50 piers
// each. Ten times the piers should cost at most fifteen times the time ("x_tenfold").

#include "bridge/bridge.h"
#include "geometry/number_text.h"
#include "platform/qt_user_interaction.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace template_rename_bench {

constexpr int kRenamedPiersPerBridge = 50;
constexpr int kFewBridges = 100;
constexpr int kManyBridges = 1000;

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

// Back and forth between two names, so every rename finds every pier calling it.
class CRenames {
public:
    explicit CRenames(int bridges) { FillBridges(m_model, bridges); }
    bool Next()
    {
        const bool renamed = m_model.RenameTemplate(kNames[m_from], kNames[1 - m_from]);
        m_from = 1 - m_from;
        return renamed;
    }

private:
    static constexpr const char* kNames[] = {"A", "B"};
    CBridge m_model;
    int m_from = 0;
};

// At 1,000 bridges the 100 bridges are renamed in turn, for the growth, so that both meet the
// same speed of the core.
void BM_RenameTemplate(benchmark::State& state)
{
    CCloseReports reports;
    CUserInteractionScope scope(&reports);
    const int bridges = static_cast<int>(state.range(0));
    CRenames renames(bridges);
    std::optional<CRenames> fewer;
    if (bridges == kManyBridges)
        fewer.emplace(kFewBridges);
    double seconds = 0.0, fewerSeconds = 0.0;
    bool renamed = true;
    for (auto _ : state) {
        seconds += SecondsOf([&] { renamed = renames.Next(); });
        if (renamed && fewer)
            fewerSeconds += WarmReferenceSecondsOf(state, [&] { renamed = fewer->Next(); });
        if (!renamed) {
            state.SkipWithError("the rename was refused");
            break;
        }
    }
    state.SetComplexityN(state.range(0) * kRenamedPiersPerBridge);
    if (fewer)
        figures::Limit(state, "x_tenfold", seconds / fewerSeconds, 15);
}
BENCHMARK(BM_RenameTemplate)->Arg(kFewBridges)->Arg(kManyBridges)->Unit(benchmark::kMillisecond)->Complexity();
} // namespace template_rename_bench
