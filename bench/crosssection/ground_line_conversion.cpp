// Ground-line rows of ten points a side, offsets from the previous point, converted into plane
// coordinates on the bench line: 1,000 and 10,000 rows spread over a 200 km line. The 10,000 rows
// should take at most 12 times the 1,000 ("x_tenfold"), and stay within three times a plain loop
// that places each row's station once and writes the same points, run beside it ("x_plain"): no
// search of the plan from its start for every row, no text that is copied again for every point.

#include "bench_line.h"
#include "alignment/station_records.h"
#include "crosssection/ground_line_conversion.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "platform/c_locale.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

#include <numbers>
#include <string>
#include <vector>

namespace ground_line_conversion_bench {

constexpr int kPoints = 10;
constexpr int kCurves = 400;

struct GroundRow {
    CString station;
    CString centre;
    CString left;
    CString right;
};

CPmZdView& Line()
{
    static CPmZdView& view = [&]() -> CPmZdView& {
        CPmZdView& line = bench_line::View("bench_ground_line_conversion");
        bench_line::BuildPlan(line, {kCurves, 190.0, 800.0, 10.0, 0.0});
        return line;
    }();
    return view;
}

std::vector<GroundRow> Rows(int count)
{
    const double length = 500.0 * kCurves;
    std::vector<GroundRow> rows(count);
    for (int k = 0; k < count; ++k) {
        GroundRow& row = rows[k];
        // Typed stations count from the line's start, which the mileage origin puts at kStart.
        row.station = FormatDouble(length * (k + 0.5) / count, 3);
        row.centre = FormatDouble(100.0 + (k % 13) * 0.1, 3);
        for (int p = 0; p < kPoints; ++p) {
            const CString point = FormatDouble(1.5 + p * 0.25, 3) + ";" + FormatDouble(0.1 * (p % 3), 3);
            row.left += (p > 0 ? "|" : "") + point;
            row.right += (p > 0 ? "|" : "") + point;
        }
    }
    return rows;
}

// The reference: each station placed once and its points written across the line by hand; false
// when a station is off the line.
bool PlacePointsPlainly(CPmZdView& line, const std::vector<double>& stations)
{
    for (const double station : stations) {
        CZh point;
        point.station = station;
        if (!line.EvaluatePlan(point, true))
            return false;
        for (const double turn : {-std::numbers::pi / 2, std::numbers::pi / 2}) {
            std::string text;
            double offset = 0.0;
            for (int p = 0; p < kPoints; ++p) {
                offset += 1.5 + p * 0.25;
                double x = 0.0;
                double y = 0.0;
                PolarPoint(point.x, point.y, point.azimuth + turn, offset, &x, &y);
                text += FormatDouble(x, 3).view();
                text += ';';
                text += FormatDouble(y, 3).view();
                text += ';';
                text += FormatDouble(0.1 * (p % 3), 3).view();
                text += '|';
            }
            benchmark::DoNotOptimize(text.data());
        }
    }
    return true;
}

void BM_ConvertGroundLineRows(benchmark::State& state)
{
    CPmZdView& line = Line();
    const std::vector<GroundRow> rows = Rows(static_cast<int>(state.range(0)));
    const CGroundLineConverter converter(&line, {1, 2}, {2, 2});
    std::vector<double> stations;
    for (const GroundRow& row : rows)
        stations.push_back(bench_line::kStart + atof_c(row.station));
    double conversion = 0.0;
    double plain = 0.0;
    for (auto _ : state) {
        bool converted = true;
        conversion += SecondsOf([&] {
            for (const GroundRow& row : rows) {
                CString left = row.left;
                CString right = row.right;
                converted = converter.ConvertRow(1, row.station, row.centre, left, right).IsEmpty();
                if (!converted)
                    break;
                benchmark::DoNotOptimize(left.GetString());
                benchmark::DoNotOptimize(right.GetString());
            }
        });
        if (!converted) {
            state.SkipWithError("a row of the line did not convert");
            return;
        }
        plain += ReferenceSecondsOf(state, [&] {
            if (!PlacePointsPlainly(line, stations))
                state.SkipWithError("a station of the line was not placed");
        });
    }
    state.SetItemsProcessed(state.iterations() * rows.size());
    figures::Limit(state, "x_plain", conversion / plain, 3);
    figures::GrowthLimit(state, "conversion", conversion / static_cast<double>(state.iterations()), 12);
}
BENCHMARK(BM_ConvertGroundLineRows)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
} // namespace ground_line_conversion_bench
