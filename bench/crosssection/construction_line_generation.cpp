// Construction lines generated over a range of 1,000 and 10,000 capped sections by the dialog's
// "生成左侧", as the user runs it: by crossfall into an empty table and into one already holding
// every stake, and carried from the lines entered in every row to the design line. Ten times the
// sections may cost at most twelve times the processor time ("x_tenfold"): the row cursor only
// moves forward and no stake is looked up from the first row. Each run is set beside evaluating
// the plan at the same stakes in the same process; capping is done by hand before the timing.

#include "bench_drawing.h"
#include "bench_line.h"
#include "support/data_view_bench.h"
#include "support/figures.h"
#include "support/process_memory.h"

#include "app/process_objects.h"
#include "crosssection/ui/shgx_input_dlg.h"
#include "geometry/number_text.h"
#include "platform/codepage.h"
#include "platform/qt_user_interaction.h"
#include "platform/user_interaction.h"

#include <QComboBox>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace construction_line_generation_bench {

// A thousand sections take well under a millisecond: over two seconds instead of the default half,
// a burst of other load on the machine moves the small run's figure less.
constexpr double kLeastSeconds = 2.0;
constexpr double kSpacing = 10.0;
constexpr int kMostSections = 10000;
constexpr int kByCrossfall = 0;
constexpr int kToDesignLine = 2;

// Keeps the first message a run shows instead of showing it: any means a section failed.
class FirstMessage : public CQtUserInteraction {
public:
    int MessageBox(QWidget*, const CString& text, const CString&, UINT) override
    {
        if (first.IsEmpty())
            first = text;
        return IDOK;
    }
    CString first;
};

double StationOf(int i)
{
    return bench_line::kStart + kSpacing * i;
}

// Section i capped on level ground 3 m below its design: a riro edge at 7.5 m and a 1:1.5 fill
// slope down to the ground, so that every line meets the slope.
void CapSection(CHdm::CDDmSj& section, int i)
{
    const double design = 100.0 + 2.0 * std::sin(0.01 * i);
    const double ground = design - 3.0;
    section = CHdm::CDDmSj();
    section.m_Zh.station = StationOf(i);
    section.m_dDesignElev = design;
    section.m_dGroundElev = ground;
    for (int side : {0, 1}) {
        section.Surface(side).Add(CDataUnit{0.0, design});
        section.Surface(side).Add(CDataUnit{7.5, design - 0.15});
        section.SideLine(side).Add(CDataUnit{7.5 + 1.5 * 2.85, ground});
        section.Ground(side).Add(CDataUnit{0.0, ground});
        section.Ground(side).Add(CDataUnit{40.0, ground});
        section.Clear(side).Copy(section.Ground(side));
    }
}

// The sections, the construction line's rows and the dialog, made once per run of a size.
struct GenerationSetup {
    GenerationSetup(int count, bool holdEveryStake, bool entered)
        : models(BenchModels()), view(models.view), model(models.sections)
    {
        KeepFreedMemory();
        // The dialog writes into the process's data-input view.
        g_pDataView = &view;
        bench_drawing::MainDrawing();
        CPmZdView& line = models.line;
        static bool laidOut = false;
        if (!laidOut) {
            const int curves = static_cast<int>(kMostSections * kSpacing / 500.0) + 1;
            const double length = bench_line::BuildCurveLine(line, curves);
            bench_line::PrepareForSections(line, length);
            laidOut = true;
        }
        model.SetDefaults();
        model.m_arDDmSj.SetSize(count);
        for (int i = 0; i < count; ++i)
            CapSection(model.m_arDDmSj[i], i);
        model.m_nCalcFirst = 0;
        model.m_nCalcLast = count - 1;
        model.m_arShgX.SetSize(1);
        model.m_arShgX[0].m_nOffsetType = 0;
        model.m_arShgX[0].m_nHeightType = 2;
        model.m_nShgXShown = 0;
        if (holdEveryStake) {
            rows.SetSize(count);
            for (int i = 0; i < count; ++i) {
                const double centre = model.m_arDDmSj[i].m_dDesignElev - 1.0;
                rows[i].m_strStation = FormatDouble(StationOf(i), -8);
                rows[i].m_strCenterElev = FormatDouble(centre, 3);
                if (entered)
                    rows[i].m_strGroundL = "20;" + FormatDouble(centre - 0.6, 3);
                rows[i].m_strGroundR = "8;" + FormatDouble(centre - 0.2, 3);
            }
        }
        Restore();
        dialog.OnInitDialog();
        dialog.m_rbModes[CShgxInputDlg::ModeStationRange]->setChecked(true);
        dialog.m_rbMethods[entered ? kToDesignLine : kByCrossfall]->setChecked(true);
        dialog.m_cbStartStation->setEditText(ToQString(FormatDouble(StationOf(0), -8)));
        dialog.m_cbEndStation->setEditText(ToQString(FormatDouble(StationOf(count - 1), -8)));
        dialog.UpdateControlStates();
    }

    ~GenerationSetup() { g_pDataView = nullptr; }

    // The table as it stood before the run, over sections that count as capped.
    void Restore()
    {
        view.ShowDataType("");
        model.m_arShgX[0].m_arDmx.Copy(rows);
        model.m_bCapped = 1;
        view.ShowDataType("HDM_FQSHGX0");
    }

    DataViewModels& models;
    CDataView& view;
    CHdm& model;
    CArray<CHdm::CStrDmx> rows;
    CShgxInputDlg dialog;
};

// The plan evaluated at every section's stake, the reference; processor milliseconds.
double EvaluateEveryStake(const CHdm& model)
{
    const double start = ThreadCpuSeconds();
    double sum = 0.0;
    for (int i = 0; i < model.m_arDDmSj.GetSize(); ++i) {
        CZh stake;
        stake.station = model.m_arDDmSj[i].m_Zh.station;
        BenchModels().line.EvaluatePlan(stake, true);
        sum += stake.x;
    }
    benchmark::DoNotOptimize(sum);
    return 1000.0 * (ThreadCpuSeconds() - start);
}

void GenerateLeftLines(benchmark::State& state, bool holdEveryStake, bool entered)
{
    const int count = static_cast<int>(state.range(0));
    GenerationSetup setup(count, holdEveryStake, entered);
    FirstMessage messages;
    CUserInteractionScope scope(&messages);
    double cpu = 0.0;
    for (auto _ : state) {
        const double start = ThreadCpuSeconds();
        setup.dialog.OnGenerateLeft();
        cpu += 1000.0 * (ThreadCpuSeconds() - start);
        state.PauseTiming();
        const CArray<CHdm::CStrDmx>& stored = setup.model.m_arShgX[0].m_arDmx;
        if (!messages.first.IsEmpty()) {
            state.SkipWithError(messages.first.GetString());
            break;
        }
        if (stored.GetSize() != count || stored[count - 1].m_strGroundL.IsEmpty()) {
            state.SkipWithError("not every section was given its line");
            break;
        }
        setup.Restore();
        state.ResumeTiming();
    }
    const double each = cpu / static_cast<double>(state.iterations());
    const double reference = EvaluateEveryStake(setup.model);
    state.counters["cpu_ms"] = each;
    state.counters["cpu_us_per_section"] = 1000.0 * each / count;
    state.counters["evaluate_plan_cpu_ms"] = reference;
    state.counters["ratio_to_evaluate_plan"] = reference > 0.0 ? each / reference : 0.0;
    figures::GrowthLimit(state, std::to_string(holdEveryStake) + std::to_string(entered), each, 12);
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_ByCrossfallIntoAnEmptyTable(benchmark::State& state)
{
    GenerateLeftLines(state, false, false);
}
BENCHMARK(BM_ByCrossfallIntoAnEmptyTable)->Arg(1000)->Arg(10000)->MinTime(kLeastSeconds)->Unit(benchmark::kMillisecond);

void BM_ByCrossfallIntoEveryStakesRow(benchmark::State& state)
{
    GenerateLeftLines(state, true, false);
}
BENCHMARK(BM_ByCrossfallIntoEveryStakesRow)->Arg(1000)->Arg(10000)->MinTime(kLeastSeconds)->Unit(benchmark::kMillisecond);

void BM_EnteredLinesToTheDesignLine(benchmark::State& state)
{
    GenerateLeftLines(state, true, true);
}
BENCHMARK(BM_EnteredLinesToTheDesignLine)->Arg(1000)->Arg(10000)->MinTime(kLeastSeconds)->Unit(benchmark::kMillisecond);
} // namespace construction_line_generation_bench
