// The check of all cross-section tables with 1,000 and 10,000 rows in every table, and the
// retaining wall found at 5,000 and 50,000 section chainages over wall rows that cover a tenth of
// the line, each beside a plain reference over the same rows (the station texts parsed; a binary
// search of the row ends), whose ratio is reported. Ten times the data may cost at most twelve
// times the time ("x_tenfold").

#include "bench_line.h"

#include "crosssection/hdm.h"
#include "document/project_objects.h"
#include "geometry/number_text.h"
#include "platform/codepage.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace wall_lookup_bench {

constexpr double kRowSpacing = 10.0;
constexpr double kSectionSpacing = 10.0;

double ElapsedMs(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

CString Station(double metres)
{
    return FormatDouble(bench_line::kStart + metres, -3);
}

// A line of the length whose stations read as their chainages; the cross-section model of a new
// project on it.
struct LineSetup {
    CPmZdView& line = bench_line::View("bench_wall_lookup");
    CHdm sections;
    explicit LineSetup(double length)
    {
        g_pPmZdView = &line;
        const double built = bench_line::BuildCurveLine(line, static_cast<int>(length / 500.0) + 2);
        bench_line::PrepareForSections(line, built);
        sections.SetDefaults();
    }
};

// Every table that the check of all tables reads holds rows of the new project's templates and
// walls, one every 10 m.
struct TablesSetup : LineSetup {
    explicit TablesSetup(int rows) : LineSetup(rows * kRowSpacing)
    {
        const CHdm::CDqMb wall = sections.m_arDqMb[0];
        const CHdm::CHmqMb faceWall = sections.m_arHmqMb[0];
        sections.m_arDqMb.SetSize(rows);
        sections.m_arHmqMb.SetSize(rows);
        for (int i = 0; i < rows; ++i) {
            sections.m_arDqMb[i] = wall;
            sections.m_arDqMb[i].m_strName = "W" + FormatInt(i);
            sections.m_arHmqMb[i] = faceWall;
            sections.m_arHmqMb[i].m_strName = "F" + FormatInt(i);
        }
        for (int t = 0; t < 12; ++t) {
            const CHdm::CMbData row = sections.m_arMb[t][0];
            sections.m_arMb[t].SetSize(rows);
            for (int i = 0; i < rows; ++i) {
                sections.m_arMb[t][i] = row;
                sections.m_arMb[t][i].m_strStation = Station(i * kRowSpacing);
            }
        }
        for (int i = 0; i < rows; ++i) {
            const CString start = Station(i * kRowSpacing);
            const CString end = Station(i * kRowSpacing + kRowSpacing / 2);
            for (int side = 0; side < 2; ++side) {
                CHdm::CMbJsg ditch;
                ditch.Set(start, end, 2.0, sections.m_arMb[4][0].m_strDesignLine, "");
                sections.m_arJsg[side].Add(ditch);
                CHdm::CPsgLp slope;
                slope.m_strStartStation = start;
                slope.m_strEndStation = end;
                sections.m_arPsgLp[side].Add(slope);
                CHdm::CDqSet walls;
                walls.m_strStartStation = start;
                walls.m_strEndStation = end;
                walls.m_strStartWall = walls.m_strEndWall = "W" + FormatInt(i);
                sections.m_arDqSet[side].Add(walls);
                CHdm::CHmqSet faceWalls;
                faceWalls.m_strStartStation = start;
                faceWalls.m_strEndStation = end;
                faceWalls.m_strWalls = "F" + FormatInt(i) + ";-";
                sections.m_arHmqSet[side].Add(faceWalls);
                CHdm::CChaoTian overfill;
                overfill.m_strStation = start;
                sections.m_arChaoTian[side].Add(overfill);
            }
            CHdm::CZhdJk widening;
            widening.m_strStation = start;
            sections.m_arZhdJk.Add(widening);
            CHdm::CQchBt topsoil;
            topsoil.m_strStartStation = start;
            topsoil.m_strEndStation = end;
            sections.m_arQchBt.Add(topsoil);
        }
        sections.m_arZhdJk.RemoveAt(0);
    }
};

// Reference: every station text of the tables read once; milliseconds.
double ParseStationTexts(TablesSetup& setup)
{
    const auto start = std::chrono::steady_clock::now();
    CHdm& s = setup.sections;
    double sum = 0.0;
    for (int i = 0; i < s.m_arQchBt.GetSize(); ++i) {
        // 12 template tables, 2 ditches, 2 slopes, 4 wall and 4 face-wall stations, 2 over-fills,
        // widening and 2 topsoil stations.
        for (int k = 0; k < 29; ++k)
            sum += setup.line.ParseStation(k % 2 ? s.m_arQchBt[i].m_strEndStation : s.m_arQchBt[i].m_strStartStation);
    }
    benchmark::DoNotOptimize(sum);
    return ElapsedMs(start);
}

void BM_CheckAllTables(benchmark::State& state)
{
    TablesSetup setup(static_cast<int>(state.range(0)));
    int sound = 0;
    double elapsed = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        setup.sections.m_bWallLibChecked = 0;
        sound = setup.sections.CheckAllTables();
        elapsed += ElapsedMs(start);
    }
    if (!sound)
        state.SkipWithError("a table failed its check");
    state.counters["reference_ms"] = ParseStationTexts(setup);
    state.counters["ratio_to_reference"] = elapsed / state.iterations() / state.counters["reference_ms"];
    figures::GrowthLimit(state, "check", elapsed / state.iterations(), 12);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CheckAllTables)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Wall rows of 10 m every 100 m on the left, the end wall lower than the start wall, so that
// the walls between are blended; sections every 10 m.
struct WallsSetup : LineSetup {
    std::vector<double> chainages;
    explicit WallsSetup(int count) : LineSetup(count * kSectionSpacing)
    {
        CHdm::CDqMb start = sections.m_arDqMb[0];
        start.m_strType = "路堤墙";
        start.m_strFillHeight = "3";
        start.m_strExposedHeight.Empty();
        if (!start.Check().IsEmpty())
            std::abort();
        CHdm::CDqMb end = start;
        end.m_strFillHeight = "2";
        end.UpdateDerived();
        const int rows = count / 10;
        sections.m_arDqSet[0].SetSize(rows);
        for (int i = 0; i < rows; ++i) {
            CHdm::CDqSet& row = sections.m_arDqSet[0][i];
            row.m_dStartStation = bench_line::kStart + 100.0 * i + 33.0;
            row.m_dEndStation = row.m_dStartStation + 10.0;
            row.m_StartWall = start;
            row.m_EndWall = end;
        }
        for (int i = 0; i < count; ++i)
            chainages.push_back(bench_line::kStart + kSectionSpacing * i + 5.0);
    }
};

void BM_GetWallAt(benchmark::State& state)
{
    WallsSetup setup(static_cast<int>(state.range(0)));
    int found = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        found = 0;
        seconds += SecondsOf([&] {
            for (double chainage : setup.chainages) {
                CHdm::CDqMb* wall = nullptr;
                std::unique_ptr<CHdm::CDqMb> made;
                found += setup.sections.GetWallAt(chainage, 1, FALSE, wall, made) != 0;
                benchmark::DoNotOptimize(wall);
            }
        });
    }
    if (found != static_cast<int>(setup.chainages.size()) / 10)
        state.SkipWithError("a wall was missed");
    figures::GrowthLimit(state, "lookup", seconds / static_cast<double>(state.iterations()), 12);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GetWallAt)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Reference: the row of each chainage found by a binary search of the row ends.
void BM_RowEndSearch(benchmark::State& state)
{
    WallsSetup setup(static_cast<int>(state.range(0)));
    std::vector<double> ends;
    for (const CHdm::CDqSet& row : setup.sections.m_arDqSet[0])
        ends.push_back(row.m_dEndStation);
    for (auto _ : state)
        for (double chainage : setup.chainages)
            benchmark::DoNotOptimize(std::lower_bound(ends.begin(), ends.end(), chainage));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RowEndSearch)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace wall_lookup_bench
