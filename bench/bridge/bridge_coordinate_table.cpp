// One bridge of 300 piers of three rows each (the sample templates, every point at its own deck
// level less 2 m) along the benchmark line. The placement of every unit point against a plain
// loop making the same design-level lookups for the same points ("x_design_levels"), and the
// coordinate table, of that bridge and of one of 3,000 piers, against a plain loop writing the same
// numbers into the same cells ("x_cells"), each in the same run: each within 2x. The table of 3,000
// piers within 15 times the table of 300, in one run ("x_tenfold"), the first, cold build reported
// apart ("cold_ms").

#include "bench_line.h"

#include "bridge/bridge.h"
#include "document/project_objects.h"
#include "geometry/number_text.h"
#include "model/model_host.h"
#include "platform/c_locale.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace bridge_coordinate_table_bench {

constexpr double kLength = 20000.0;
constexpr int kFewPiers = 300;
constexpr int kManyPiers = 3000;

struct LevelledPoint {
    double x;
    double y;
    double z;
    double hint;
};

CPmZdView& Line()
{
    static CPmZdView& view = []() -> CPmZdView& {
        CPmZdView& line = bench_line::View("bench_bridge_coordinate_table");
        bench_line::BuildCurveLine(line, static_cast<int>(kLength / 500.0));
        bench_line::PrepareForSections(line, kLength);
        line.m_bGroundLineDone = line.m_bJunctionsDone = 1;
        return line;
    }();
    return view;
}

class BridgeBench {
public:
    explicit BridgeBench(int piers)
    {
        CPmZdView& view = Line();
        CBridge::CQl bridge;
        bridge.m_strName = "基准桥";
        const char* const structures[] = {"示例公路桥墩-桩基", "示例公路桥墩-承台", "示例铁路桥墩"};
        for (int p = 0; p < piers; ++p)
            for (const char* structure : structures) {
                CBridge::CQlDt row;
                row.m_strName = FormatInt(p) + "#墩";
                row.m_strStation = view.FormatStation(bench_line::kStart + (p + 0.5) * kLength / piers, 1, -100);
                row.m_strJg = structure;
                row.m_strElev = "C-2";
                bridge.m_aDt.Add(row);
            }
        m_model.m_aQl.Add(bridge);
        m_view = &view;
    }

    // Places the bridge anew; "" when every row was placed.
    CString Place()
    {
        m_model.m_aQl[0].m_bComputed = 0;
        return m_model.m_aQl[0].CheckAndCompute();
    }

    // Every point the placement levels, with the station it looks it up from.
    std::vector<LevelledPoint> Points() const
    {
        std::vector<LevelledPoint> points;
        for (const CBridge::CQlDt& pier : m_model.m_aQl[0].m_aDt)
            for (const CBridge::CQlJg& component : pier.m_aJg)
                for (const CBridge::CQlJgUnit& unit : component.m_aUnit) {
                    points.push_back({unit.m_ptCenter.x, unit.m_ptCenter.y, unit.m_ptCenter.z, pier.m_zh.station});
                    const auto add = [&](const CArray<CCadPt>& list) {
                        for (const CCadPt& point : list)
                            points.push_back({point.x, point.y, point.z, pier.m_zh.station});
                    };
                    add(unit.m_aCorner);
                    add(unit.m_aCross);
                }
        return points;
    }

    CBridge m_model;
    CPmZdView* m_view = nullptr;
};

// The bridge of that many piers, the one the line's models work on.
BridgeBench& Bench(int piers)
{
    static std::map<int, BridgeBench> benches;
    BridgeBench& bench = benches.try_emplace(piers, piers).first->second;
    g_pPmZdView = bench.m_view;
    g_pBridge = &bench.m_model;
    return bench;
}

// The same lookups for the same points, and nothing else.
void DesignLevelsAlone(BridgeBench& bench, const std::vector<LevelledPoint>& points)
{
    double sum = 0.0;
    for (const LevelledPoint& point : points) {
        double level = 0.0;
        bench.m_view->GetDesignLevelAtPoint(point.x, point.y, point.hint, &level, "按车道", 3);
        sum += level;
    }
    benchmark::DoNotOptimize(sum);
}

void BM_PlaceBridge(benchmark::State& state)
{
    BridgeBench& bench = Bench(kFewPiers);
    std::vector<LevelledPoint> points;   // of the bridge as placed
    double placement = 0.0;
    double lookups = 0.0;
    for (auto _ : state) {
        placement += SecondsOf([&] {
            if (!bench.Place().IsEmpty())
                state.SkipWithError("the benchmark bridge was not placed");
        });
        if (points.empty())
            points = bench.Points();
        lookups += ReferenceSecondsOf(state, [&] { DesignLevelsAlone(bench, points); });
    }
    state.counters["points"] = static_cast<double>(points.size());
    figures::Limit(state, "x_design_levels", placement / lookups, 2);
}
BENCHMARK(BM_PlaceBridge);

// The table of each bridge built in turn, three rounds, each timed build right after an untimed
// one of the same bridge, so that it runs warm and replaces a table of its own size as a build
// again does: both sizes meet the same speed of the core, and the fastest of each is taken, so
// that a pause of the machine is not taken for the growth of the work.
void BM_CoordinateTableGrowth(benchmark::State& state)
{
    const auto build = [&state](int piers) {
        BridgeBench& bench = Bench(piers);
        return SecondsOf([&] {
            if (!bench.m_model.MakeCoordinateTable(0))
                state.SkipWithError("the coordinate table was not built");
        });
    };
    double cold = 0.0, few = 0.0, many = 0.0;
    for (auto _ : state) {
        Bench(kManyPiers).Place();
        cold = build(kManyPiers);
        Bench(kFewPiers).Place();
        few = many = std::numeric_limits<double>::infinity();
        for (int round = 0; round < 3; ++round) {
            build(kFewPiers);
            few = std::min(few, build(kFewPiers));
            build(kManyPiers);
            many = std::min(many, build(kManyPiers));
        }
        state.SetIterationTime(many);
    }
    state.counters["cold_ms"] = 1e3 * cold;
    state.counters["ms_300"] = 1e3 * few;
    state.counters["ms_3000"] = 1e3 * many;
    figures::Limit(state, "x_tenfold", many / few, 15);
}
BENCHMARK(BM_CoordinateTableGrowth)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

struct Cell {
    int row;
    int col;
    CString text;
    double value;
};

// The cells of the coordinate table as built.
std::vector<Cell> TableCells(CPmZdView& table)
{
    std::vector<Cell> cells;
    for (int r = 1; r <= table.GetRowCount(); ++r)
        for (int c = 1; c <= 9; ++c) {
            const CString text = table.GetCellText(r, c);
            if (!text.IsEmpty())
                cells.push_back({r, c, text, atof_c(text)});
        }
    return cells;
}

// The cells of the coordinate table written again into a table of its size: its texts as they
// stand, its coordinates and elevations formatted from their numbers.
void CellsAlone(CPmZdView& table, int rows, const std::vector<Cell>& cells)
{
    table.CreateTable(rows, 9, "基准表", TRUE);
    for (const Cell& cell : cells)
        table.SetCellText(cell.row, cell.col, cell.col >= 6 && cell.col <= 8 ? FormatDouble(cell.value, 3) : cell.text);
}

void BM_CoordinateTable(benchmark::State& state)
{
    BridgeBench& bench = Bench(static_cast<int>(state.range(0)));
    bench.Place();
    int rows = 0;
    std::vector<Cell> cells;   // of the table as first built
    double table = 0.0;
    double plain = 0.0;
    for (auto _ : state) {
        table += SecondsOf([&] {
            if (!bench.m_model.MakeCoordinateTable(0))
                state.SkipWithError("the coordinate table was not built");
        });
        if (cells.empty()) {
            rows = bench.m_view->GetRowCount();
            cells = TableCells(*bench.m_view);
        }
        plain += ReferenceSecondsOf(state, [&] { CellsAlone(*bench.m_view, rows, cells); });
    }
    state.counters["rows"] = rows;
    state.counters["cells"] = static_cast<double>(cells.size());
    figures::Limit(state, "x_cells", table / plain, 2);
}
BENCHMARK(BM_CoordinateTable)->Arg(kFewPiers)->Arg(kManyPiers)->Unit(benchmark::kMillisecond);
} // namespace bridge_coordinate_table_bench
