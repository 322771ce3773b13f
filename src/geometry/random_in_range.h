#pragma once
// Random numbers for generated inspection values. The generator is the classic C runtime's linear
// congruential one (values 0..32767, seed 1 at start), written out here so that a seeded run gives
// the same values on every platform and tests can repeat it.

inline constexpr int kRandomMax = 32767;

// Restarts the sequence of the calling thread.
void SeedRandom(unsigned int seed);
// The next value of the sequence, 0..kRandomMax.
int NextRandom();
// a + (b - a) * r / 32767; a itself, without drawing, when a and b are equal within 1e-10.
double RandomInRange(double a, double b);
