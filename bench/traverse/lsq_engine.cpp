// One adjustment of a 2,000-unknown plane net (1,000 new points on a 25 × 40 grid, four known
// points beyond its corners, an angle at every point, distances along the grid lines): forming,
// factorising, solving and reading the cofactors of every point block and observed pair, against
// Eigen's dense Cholesky factorisation and solve of the same normal matrix. The sparse engine
// should cost at most 1.5 times the dense factorisation (in practice far less).

#include "support/figures.h"
#include "traverse/least_squares_engine.h"

#include <Eigen/Dense>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace lsq_engine_bench {

constexpr double kRho = 206264.806247096;
constexpr int kCols = 25;
constexpr int kRows = 40;

// unknown is the column of the point's x, with y in the next column; -1 marks a known point, which
// gets no columns.
struct Point { double x, y; int unknown; };
// columns and coefficients run in parallel, one entry per unknown. group 1 is an angle and group 2
// a distance, which later picks the engine's row set.
struct Equation { std::vector<int> columns; std::vector<double> coefficients; double constant; int group; };

// Lays out the points, then appends the four corner ties and, row by row, each grid point's
// distances and its angle: 1,939 distances and 1,000 angles for 2,000 unknowns. unknowns is purely
// an output and is reset here.
std::vector<Equation> GridEquations(int& unknowns)
{
    // The order matters: known point k lies beyond corner[k], and the angles below use 0 and 3 by
    // index.
    std::vector<Point> points = {{-100, -100, -1}, {-100, kCols * 100.0, -1}, {kRows * 100.0, -100, -1},
                                 {kRows * 100.0, kCols * 100.0, -1}};
    unknowns = 0;
    // The four known points come first, so grid point (1, 0) has index 4 + 25 = 29 and, at two
    // unknowns per point, starts at column 50.
    auto id = [](int r, int c) { return 4 + r * kCols + c; };
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            points.push_back({r * 100.0 + 0.3, c * 100.0 - 0.2, unknowns});
            unknowns += 2;
        }
    std::vector<Equation> equations;
    // The coefficients are the unit vector from a to b, negative at a and positive at b. A tie to
    // a known point keeps two terms, a grid line four. The two points must differ, since s is a
    // divisor.
    auto distance = [&](int a, int b) {
        const double dx = points[b].x - points[a].x;
        const double dy = points[b].y - points[a].y;
        const double s = std::hypot(dx, dy);
        Equation e{{}, {}, 1.5, 2};
        for (auto [p, sign] : {std::pair{a, -1.0}, std::pair{b, 1.0}})
            if (points[p].unknown >= 0) {
                e.columns.insert(e.columns.end(), {points[p].unknown, points[p].unknown + 1});
                e.coefficients.insert(e.coefficients.end(), {sign * dx / s, sign * dy / s});
            }
        equations.push_back(e);
    };
    // An angle is the forward azimuth minus the back azimuth, hence the signs 1 and -1. Within one
    // azimuth the target's derivatives are the station's negated, which f supplies.
    auto angle = [&](int back, int station, int forward) {
        Equation e{{}, {}, 2.0, 1};
        for (auto [p, q, sign] : {std::tuple{station, forward, 1.0}, std::tuple{station, back, -1.0}}) {
            const double dx = points[q].x - points[p].x;
            const double dy = points[q].y - points[p].y;
            const double s2 = dx * dx + dy * dy;
            const double ax = kRho * dy / s2 / 1000.0;
            const double ay = -kRho * dx / s2 / 1000.0;
            for (auto [o, f] : {std::pair{p, 1.0}, std::pair{q, -1.0}})
                if (points[o].unknown >= 0)
                    for (auto [column, value] : {std::pair{points[o].unknown, sign * f * ax},
                                                 std::pair{points[o].unknown + 1, sign * f * ay}}) {
                        // The station stands in both azimuths: one term per unknown.
                        auto at = std::find(e.columns.begin(), e.columns.end(), column);
                        // With neighbours 100 to either side along y, each azimuth gives the
                        // station's x about 2.06. They merge into 4.13, balanced by -2.06 at each
                        // neighbour.
                        if (at != e.columns.end())
                            e.coefficients[static_cast<size_t>(at - e.columns.begin())] += value;
                        else {
                            e.columns.push_back(column);
                            e.coefficients.push_back(value);
                        }
                    }
        }
        equations.push_back(e);
    };
    const int corner[4] = {id(0, 0), id(0, kCols - 1), id(kRows - 1, 0), id(kRows - 1, kCols - 1)};
    for (int k = 0; k < 4; ++k)
        distance(k, corner[k]);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            if (c + 1 < kCols)
                distance(id(r, c), id(r, c + 1));
            if (r + 1 < kRows)
                distance(id(r, c), id(r + 1, c));
            // Row ends turn along the column instead: (5, 0) looks back to (4, 0), and (5, 24)
            // forward to (6, 24). Only the first and last grid points need a known point, 0 and 3,
            // so back and forward never coincide.
            const int back = c > 0 ? id(r, c - 1) : (r > 0 ? id(r - 1, c) : 0);
            const int forward = c + 1 < kCols ? id(r, c + 1) : (r + 1 < kRows ? id(r + 1, c) : 3);
            angle(back, id(r, c), forward);
        }
    return equations;
}

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PlaneNetAdjust(benchmark::State& state)
{
    int unknowns = 0;
    const std::vector<Equation> equations = GridEquations(unknowns);
    int n1 = 0;
    int n2 = 0;
    // Init takes the number of rows per group, so these counts must match the rows filled below.
    for (const Equation& e : equations)
        (e.group == 1 ? n1 : n2)++;
    CWchFch engine;
    double engineSeconds = 0.0;
    double denseSeconds = 0.0;
    double sink = 0.0;
    for (auto _ : state) {
        // Engine time includes setting up the rows and reading the cofactors, while the dense time
        // further down covers only factorisation and solve.
        const auto start = std::chrono::steady_clock::now();
        engine.Init(unknowns, n1, n2);
        int k1 = 0;
        int k2 = 0;
        for (const Equation& e : equations) {
            const bool first = e.group == 1;
            // Rows are numbered separately within each group, so angles and distances may come
            // interleaved.
            const int k = first ? k1++ : k2++;
            engine.AddTerms(first ? engine.rows1 : engine.rows2, k, e.columns.data(), e.coefficients.data(),
                            static_cast<int>(e.columns.size()));
            (first ? engine.weights1 : engine.weights2)[k] = first ? 1.0 / 6.25 : 0.25;
            (first ? engine.constants1 : engine.constants2)[k] = e.constant;
        }
        sink += engine.Adjust();
        for (int i = 0; i < unknowns; i += 2)
            sink += engine.cofactor.GetAt(i, i) + engine.cofactor.GetAt(i, i + 1) + engine.cofactor.GetAt(i + 1, i + 1);
        // Every pair of unknowns sharing an equation is read, up to 36 reads for an angle with six
        // unknowns.
        for (const Equation& e : equations)
            for (int a : e.columns)
                for (int b : e.columns)
                    sink += engine.cofactor.GetAt(a, b);
        // Taken before the dense copy is built, so that copying counts for neither side.
        engineSeconds = Seconds(start);

        Eigen::MatrixXd dense = Eigen::MatrixXd::Zero(unknowns, unknowns);
        Eigen::VectorXd rhs(unknowns);
        for (int i = 0; i < unknowns; ++i) {
            rhs[i] = engine.rhs[i];
            // The two groups' normal matrices add up to the full one. Off-diagonal entries are
            // mirrored, which relies on each pair being stored once; a pair stored both ways would
            // be doubled.
            for (const CSparseSymMatrix* normal : {&engine.normal1, &engine.normal2})
                for (const CSparseSymMatrix::Entry& e : normal->Row(i)) {
                    dense(i, e.column) += e.value;
                    if (e.column != i)
                        dense(e.column, i) += e.value;
                }
        }
        const auto denseStart = std::chrono::steady_clock::now();
        Eigen::LLT<Eigen::MatrixXd> llt(dense);
        // The minus sign makes x solve normal * x + rhs = 0.
        const Eigen::VectorXd x = llt.solve(-rhs);
        denseSeconds = Seconds(denseStart);
        sink += x[0];
        state.SetIterationTime(engineSeconds);
    }
    // Keeps the summed results observable, so the compiler can't drop the cofactor reads as
    // unused.
    benchmark::DoNotOptimize(sink);
    // Both times are overwritten on each pass, so the counters and the ratio describe the last
    // iteration, not a mean.
    state.counters["engine_ms"] = 1e3 * engineSeconds;
    state.counters["dense_llt_ms"] = 1e3 * denseSeconds;
    figures::Limit(state, "engine_vs_dense_llt", engineSeconds / denseSeconds, 1.5);
}

BENCHMARK(BM_PlaneNetAdjust)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace lsq_engine_bench
