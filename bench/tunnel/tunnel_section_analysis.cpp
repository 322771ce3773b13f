// Single measured tunnel sections on the 20 km test line: 2,000 sections of 50 points each
// (100,000 points, the sample tunnel's 二衬 with up to 5 cm of noise, in survey coordinates),
// checked and analysed, next to the station evaluation of the same 100,000 stations in the same
// run; points per second should reach at least a third of the stations per second
// ("x_station_rate"). One section of 20,000 points measured against the outline's direction
// should keep at least half the per-point rate of those sections, measured beside it
// ("x_sections_rate").

#include "bench_line.h"

#include "document/project_objects.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "geometry/random_in_range.h"
#include "support/figures.h"
#include "support/seconds_of.h"
#include "tunnel/sui_dao.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace tunnel_section_analysis_bench {

constexpr int kSections = 2000;
constexpr int kPointsPerSection = 50;
constexpr int kLargeSection = 20000;
constexpr int kLineCurves = 40;   // 500 m each

CPmZdView& Line()
{
    static CPmZdView& view = [] () -> CPmZdView& {
        CPmZdView& line = bench_line::View("bench_tunnel_section_analysis");
        bench_line::BuildCurveLine(line, kLineCurves);
        return line;
    }();
    return view;
}

double SectionStation(int i)
{
    return bench_line::kStart + 10.0 * i + 5.0;
}

// The sample 二衬 outline, built.
CSuiDao::CSdShjDmX& Lining(CSuiDao& tunnel)
{
    CSuiDao::CSdShjDmK& sample = tunnel.m_arShjDmK[0];
    sample.BuildOutlines();
    return sample.m_Outline[2];
}

// A point of the outline at a parameter, moved along its normal by a distance.
void OutlinePoint(const CSuiDao::CSdShjDmX& outline, double parameter, double shift, double* offset,
                  double* height)
{
    for (const CSuiDao::CSdElement& element : outline.m_arElement) {
        if (parameter > element.m_dStartParameter + element.m_dLength)
            continue;
        const double radial = element.m_dStartDirection - element.m_nTurn * std::numbers::pi / 2 +
                              element.m_nTurn * (parameter - element.m_dStartParameter) / element.m_dRadius;
        PolarPoint(element.m_dCentreHeight, element.m_dCentreOffset, radial, element.m_dRadius + shift, height,
                   offset);
        return;
    }
}

// The tunnel model with the sections typed as rows, in survey coordinates around the line.
CSuiDao& Tunnel()
{
    static CSuiDao tunnel;
    if (tunnel.m_arDClDm.GetSize() > 0)
        return tunnel;
    const CSuiDao::CSdShjDmX& lining = Lining(tunnel);
    SeedRandom(104);
    tunnel.m_arDClDm.SetSize(kSections);
    CZh zh;
    for (int i = 0; i < kSections; ++i) {
        zh.station = SectionStation(i);
        Line().EvaluatePlan(zh, false);
        CSuiDao::CSdDClDm& row = tunnel.m_arDClDm[i];
        row.m_strStage = "二衬";
        row.m_strStation = FormatDouble(zh.station, 3);
        row.m_strCentreX = FormatDouble(zh.x, 4);
        row.m_strCentreY = FormatDouble(zh.y, 4);
        row.m_strCentreH = "100";
        const double degrees = zh.azimuth * 180.0 / std::numbers::pi;
        const int whole = static_cast<int>(degrees);
        const int minutes = static_cast<int>((degrees - whole) * 60.0);
        row.m_strAzimuth = FormatInt(whole) + " " + FormatInt(minutes) + " " +
                           FormatDouble((degrees - whole - minutes / 60.0) * 3600.0, 6);
        row.m_strDesignSection = "示例隧道";
        CString& points = row.m_strMeasuredPoints;
        for (int k = 0; k < kPointsPerSection; ++k) {
            double offset = 0.0, height = 0.0, x = 0.0, y = 0.0;
            OutlinePoint(lining, lining.m_dPerimeter * (k + 0.5) / kPointsPerSection, RandomInRange(-0.05, 0.05),
                         &offset, &height);
            PolarPoint(zh.x, zh.y, zh.azimuth + std::numbers::pi / 2, offset, &x, &y);
            if (k > 0)
                points += "|";
            points += FormatInt(k + 1) + ";" + FormatDouble(x, 4) + ";" + FormatDouble(y, 4) + ";" +
                      FormatDouble(100.0 + height, 4);
        }
    }
    return tunnel;
}

// The sections checked and analysed; the number analysed, 0 when the check refused them.
int CheckAndAnalyse(CSuiDao& tunnel)
{
    // The check places the sections on the whole line: this source's line, whatever ran before.
    g_pPmZdView = &Line();
    tunnel.Reset();
    if (!tunnel.CheckSingleSections())
        return 0;
    int analysed = 0;
    for (CSuiDao::CSdDmFx& section : tunnel.m_arDClDmFx)
        analysed += section.Compute(tunnel.m_nPointOrdering);
    return analysed;
}

// Reference: the station evaluation of as many stations as there are points.
void EvaluateStations()
{
    CPmZdView& line = Line();
    const int count = kSections * kPointsPerSection;
    const double step = (SectionStation(kSections) - bench_line::kStart) / count;
    CZh zh;
    for (int i = 0; i < count; ++i) {
        zh.station = bench_line::kStart + i * step;
        benchmark::DoNotOptimize(line.EvaluateStation(zh, false, false));
    }
}

void BM_CheckAndAnalyseSections(benchmark::State& state)
{
    CSuiDao& tunnel = Tunnel();
    int analysed = 0;
    double analysis = 0.0;
    double evaluation = 0.0;
    for (auto _ : state) {
        analysis += SecondsOf([&] { analysed = CheckAndAnalyse(tunnel); });
        if (analysed == 0)
            state.SkipWithError("the sections did not pass their check");
        evaluation += ReferenceSecondsOf(state, EvaluateStations);
    }
    state.SetItemsProcessed(state.iterations() * kSections * kPointsPerSection);
    state.counters["sections"] = analysed;
    // As many points as stations: the rates stand as the times the other way round.
    figures::Floor(state, "x_station_rate", evaluation / analysis, 1.0 / 3.0);
}
BENCHMARK(BM_CheckAndAnalyseSections)->Unit(benchmark::kMillisecond);

// One large section whose points run against the outline: the ordering must not grow with the
// square of the points.
void BM_AnalyseLargeReversedSection(benchmark::State& state)
{
    static CSuiDao tunnel;
    CSuiDao::CSdShjDmX& lining = Lining(tunnel);
    SeedRandom(105);
    CArray<CSuiDao::CSdClPt> measured;
    measured.SetSize(kLargeSection);
    for (int k = 0; k < kLargeSection; ++k)
        OutlinePoint(lining, lining.m_dPerimeter * (kLargeSection - k - 0.5) / kLargeSection,
                     RandomInRange(-0.05, 0.05), &measured[k].m_dOffset, &measured[k].m_dHeight);
    CSuiDao::CSdDmFx section;
    section.m_pOutline = &lining;
    section.m_bOutlineValid = 1;
    double large = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        section.m_arPoint = measured;
        state.ResumeTiming();
        large += SecondsOf([&] { section.Compute(1); });
    }
    CSuiDao& sections = Tunnel();
    const double small = FastestOf(3, [&] { return SecondsOf([&] { CheckAndAnalyse(sections); }); });
    state.SetItemsProcessed(state.iterations() * kLargeSection);
    state.counters["ordered"] = section.m_arPoint[0].m_dParameter <= section.m_arPoint[1].m_dParameter;
    const double largeRate = static_cast<double>(state.iterations()) * kLargeSection / large;
    figures::Floor(state, "x_sections_rate", largeRate / (kSections * kPointsPerSection / small), 0.5);
}
BENCHMARK(BM_AnalyseLargeReversedSection)->Unit(benchmark::kMillisecond);

} // namespace tunnel_section_analysis_bench
