#pragma once
// The floor under a terrain-model query: a query reads at least one place of its model that no
// cache holds, and a read at a random place of a table as large as the model costs what it costs
// whatever the query does. Measured as a chain of reads, each at a random line of an array of the
// model's bytes and at an address the read before gave, so that no two overlap.

#include "crosssection/tin/tin.h"
#include "platform/huge_pages.h"
#include "process_memory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

// An elevation query waits on two reads at random over the model, one after the other: the
// locator's cell, then the triangles the cell lists, which are read together. On a model too large
// for the caches a query costs at least those two reads of the floor, whatever the model's size;
// set against the same queries on a model that fits in them, it costs what the memory costs. The
// figure of a query on a large model is its time against those two reads, at most 1.5 times.
constexpr double kQueryFloorReads = 2.0;
constexpr double kQueryFloorLimit = 1.5 * kQueryFloorReads;

// The model's vertices and triangles, and the location index the first query built, which took
// indexKilobytes of resident memory.
inline size_t QueriedBytes(const CTin& tin, long indexKilobytes)
{
    return sizeof(CVertex) * static_cast<size_t>(tin.GetPointCount())
           + sizeof(CTin::CNode) * static_cast<size_t>(tin.GetNodeCount())
           + 1024 * static_cast<size_t>(std::max(indexKilobytes, 0L));
}

// Nanoseconds of processor time per read of a chain over bytes; the array is advised huge pages
// as the location index is.
inline double ChainedReadNanoseconds(size_t bytes, int reads)
{
    constexpr size_t kLine = 64 / sizeof(uint64_t);
    const size_t lines = std::max<size_t>(bytes / 64, 2);
    std::vector<uint64_t> words;
    ReserveHugePaged(words, lines * kLine);
    words.resize(lines * kLine);
    // One cycle through every line in random order.
    std::vector<uint64_t> order(lines);
    std::iota(order.begin(), order.end(), uint64_t{0});
    std::shuffle(order.begin(), order.end(), std::mt19937_64(7));
    for (size_t i = 0; i < lines; ++i)
        words[order[i] * kLine] = order[(i + 1) % lines] * kLine;
    uint64_t at = 0;
    const double start = ThreadCpuSeconds();
    for (int i = 0; i < reads; ++i)
        at = words[at];
    const double seconds = ThreadCpuSeconds() - start;
    benchmark::DoNotOptimize(at);
    return 1e9 * seconds / reads;
}
