#pragma once
// A library routine that runs 256-bit vector code and returns without clearing the upper halves
// of the vector registers leaves every later SSE instruction of this program depending on them,
// until something clears them; the C library's string functions for AVX-512 processors never do.
// A read of millions of lines after such a routine took twice as long. Clearing costs one
// instruction, so the loops that pass over a file's lines clear them as they go.
inline void ClearVectorUpperHalves()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool avx = (__builtin_cpu_init(), __builtin_cpu_supports("avx"));
    if (avx)
        __asm__ volatile("vzeroupper" ::: "memory");
#endif
}
