#include "geometry/random_in_range.h"

#include <cmath>
#include <cstdint>

namespace {

// Each thread has its own sequence, as the runtime kept one per thread.
thread_local std::uint32_t g_randomState = 1;

} // namespace

void SeedRandom(unsigned int seed)
{
    g_randomState = seed;
}

int NextRandom()
{
    g_randomState = g_randomState * 214013u + 2531011u;
    return static_cast<int>((g_randomState >> 16) & 0x7FFFu);
}

double RandomInRange(double a, double b)
{
    if (std::fabs(a - b) < 1e-10)
        return a;
    return a + (b - a) * NextRandom() / static_cast<double>(kRandomMax);
}
