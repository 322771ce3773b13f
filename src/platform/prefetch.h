#pragma once
// Asking memory for bytes before they are read, where a walk over a table many times the cache
// knows what a later step reads and would otherwise stall on each line of it.

#include <cstddef>
#include <cstdint>

// Every cache line the bytes touch.
inline void PrefetchBytes(const void* at, size_t bytes)
{
    constexpr uintptr_t kLine = 64;
    const uintptr_t start = reinterpret_cast<uintptr_t>(at);
    for (uintptr_t line = start & ~(kLine - 1); line < start + bytes; line += kLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}
