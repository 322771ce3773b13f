// For the record, not a figure: the transformations' inverse, which computes the determinant by
// expansion first, against a plain Gauss-Jordan inverse on the same matrices ("x_plain").

#include "tools/matrix.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

namespace matrix_bench {

// Times two inverses on the same generated matrices and reports the cost of one and the ratio of
// the two. The samples are built before the clock runs, each kept both as a flat row-major vector
// and as a CMatrix with equal elements. Each pass then inverts the whole set one way and the
// other, so both totals cover the same work.
constexpr int kMatrixSamples = 50;

std::vector<double> WellConditioned(int n, int sample)
{
    std::vector<double> a(static_cast<size_t>(n) * n);
    // Sines stay within -1 and 1, so adding n makes each diagonal element outweigh the rest of its
    // row: for n = 7, at least 6 against six terms below 1. No sample is singular.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            a[i * n + j] = std::sin(1.0 + i * 7 + j * 3 + sample) + (i == j ? n : 0.0);
    return a;
}

// Gauss-Jordan on [A | I] with partial pivoting.
std::vector<double> PlainInverse(std::vector<double> a, int n)
{
    std::vector<double> inv(static_cast<size_t>(n) * n, 0.0);
    for (int i = 0; i < n; ++i)
        inv[i * n + i] = 1.0;
    for (int k = 0; k < n; ++k) {
        int p = k;
        for (int i = k + 1; i < n; ++i)
            if (std::fabs(a[i * n + k]) > std::fabs(a[p * n + k]))
                p = i;
        for (int j = 0; j < n; ++j) {
            std::swap(a[k * n + j], a[p * n + j]);
            std::swap(inv[k * n + j], inv[p * n + j]);
        }
        // Taken before the loop, which overwrites the pivot with 1 at j = k. The pivot must not be
        // zero.
        const double scale = 1.0 / a[k * n + k];
        for (int j = 0; j < n; ++j) {
            a[k * n + j] *= scale;
            inv[k * n + j] *= scale;
        }
        for (int i = 0; i < n; ++i) {
            if (i == k)
                continue;
            // Saved first because the loop clears this element at j = k.
            const double factor = a[i * n + k];
            for (int j = 0; j < n; ++j) {
                a[i * n + j] -= factor * a[k * n + j];
                inv[i * n + j] -= factor * inv[k * n + j];
            }
        }
    }
    return inv;
}

void BM_InverseAgainstPlainGaussJordan(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<std::vector<double>> samples;
    std::vector<CMatrix> matrices;
    for (int s = 0; s < kMatrixSamples; ++s) {
        samples.push_back(WellConditioned(n, s));
        CMatrix m(n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                m.ElementAt(i, j) = samples.back()[i * n + j];
        matrices.push_back(m);
    }
    double ours = 0.0, plain = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (const CMatrix& m : matrices)
            benchmark::DoNotOptimize(CMatrix::Inverse(m).ElementAt(0, 0));
        const double oursNow =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        start = std::chrono::steady_clock::now();
        // PlainInverse takes its matrix by value, so this time includes a copy.
        for (const std::vector<double>& a : samples)
            benchmark::DoNotOptimize(PlainInverse(a, n)[0]);
        plain += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ours += oursNow;
        state.SetIterationTime(oursNow);
    }
    // With 20 iterations the divisor is 1,000 inverses, so 0.002 s in total gives 2 us.
    state.counters["us_per_inverse"] = ours * 1e6 / (kMatrixSamples * state.iterations());
    state.counters["x_plain"] = ours / plain;
}
BENCHMARK(BM_InverseAgainstPlainGaussJordan)
    ->Arg(7)
    ->Arg(8)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);

} // namespace matrix_bench
