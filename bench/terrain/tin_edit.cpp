// Editing a terrain model in its drawing on models of 10,000 and 1,000,000 points: flips of
// diagonals picked near their middles and deletes of boundary triangles picked on their outer
// edges, each command with its undo record, then every edit undone. An edit costs the same on the
// larger model within 2 x: the pick goes through the edge grid, which edits keep, and an edit
// drops the query indexes without walking the model. The edge grid is built by a first pick
// before the clock runs, as the query indexes are in the query benchmark. Times are the thread's
// processor time.

#include "../tests/crosssection/tin_models.h"
#include "support/figures.h"
#include "support/process_memory.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace tin_edit_bench {

constexpr double kX0 = 3512000.0, kY0 = 498000.0, kSize = 10.0;

struct EditTimes {
    double flipSeconds = 0, deleteSeconds = 0, undoSeconds = 0;
    int flips = 0, deletes = 0;
};

EditTimes TimeEdits(int squaresPerSide, int edits)
{
    CTin tin;
    tin_models::BuildGrid(tin, squaresPerSide, squaresPerSide, kSize, kX0, kY0,
                          [](double x, double y) { return 100 + 0.01 * (x - kX0) + 0.02 * (y - kY0); });
    tin.FindEdgeNear(kX0, kY0, 0.1);
    std::mt19937_64 random(squaresPerSide);
    std::uniform_int_distribution<int> square(1, squaresPerSide - 2);
    EditTimes times;
    // Each square's diagonal runs from (i + 1, j) to (i, j + 1): its middle is the square's.
    double start = ThreadCpuSeconds();
    for (int k = 0; k < edits; ++k) {
        const double x = kX0 + (square(random) + 0.5) * kSize, y = kY0 + (square(random) + 0.5) * kSize;
        times.flips += CTin::CmdFlipEdge(&tin, 0, x + 0.1, y, 0.5, CString()).IsEmpty();
    }
    times.flipSeconds = ThreadCpuSeconds() - start;
    // Boundary triangles along the first row, each picked on its outer edge.
    start = ThreadCpuSeconds();
    for (int k = 0; k < edits && k < squaresPerSide; ++k) {
        const double x = kX0 + (k + 0.5) * kSize;
        times.deletes += CTin::CmdDeleteTriangle(&tin, 0, x, kY0 + 0.1, 0.5, CString()).IsEmpty();
    }
    times.deleteSeconds = ThreadCpuSeconds() - start;
    start = ThreadCpuSeconds();
    while (tin.GetUndoCount() > 0)
        CTin::CmdUndo(&tin, 0, 0, 0, 0, CString());
    times.undoSeconds = ThreadCpuSeconds() - start;
    return times;
}

void BM_Edits(benchmark::State& state)
{
    constexpr int kEdits = 5000;
    EditTimes small, large;
    for (auto _ : state) {
        small = TimeEdits(99, kEdits);      // 10,000 points
        large = TimeEdits(999, kEdits);     // 1,000,000 points
        state.SetIterationTime(small.flipSeconds + small.deleteSeconds + large.flipSeconds + large.deleteSeconds);
    }
    const auto perEdit = [](double seconds, int count) { return count > 0 ? 1e6 * seconds / count : 0.0; };
    state.counters["us_per_flip_10k"] = perEdit(small.flipSeconds, small.flips);
    state.counters["us_per_flip_1M"] = perEdit(large.flipSeconds, large.flips);
    state.counters["us_per_delete_10k"] = perEdit(small.deleteSeconds, small.deletes);
    state.counters["us_per_delete_1M"] = perEdit(large.deleteSeconds, large.deletes);
    state.counters["us_per_undo_10k"] = perEdit(small.undoSeconds, small.flips + small.deletes);
    state.counters["us_per_undo_1M"] = perEdit(large.undoSeconds, large.flips + large.deletes);
    figures::Limit(state, "flip_1M_vs_10k",
                   perEdit(large.flipSeconds, large.flips) / perEdit(small.flipSeconds, small.flips), 2);
    figures::Limit(state, "delete_1M_vs_10k",
                   perEdit(large.deleteSeconds, large.deletes) / perEdit(small.deleteSeconds, small.deletes), 2);
}
BENCHMARK(BM_Edits)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace tin_edit_bench
