#pragma once
// Large tables that are read at random cost a page-table walk per read when mapped 4 KB at a time;
// on a virtual machine such a walk costs several misses of its own. Asking for 2 MB pages before
// the table is first touched spares most of them.

#include "platform/carray.h"

#include <sys/mman.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

constexpr size_t kHugePageBytes = 2 * 1024 * 1024;

// Advises huge pages for the 2 MB pages lying wholly within bytes from data, and returns them as
// start and length (length 0 when none does). Advice only: without huge pages nothing changes.
inline std::pair<void*, size_t> AdviseHugePages(const void* data, size_t bytes)
{
    const auto start = reinterpret_cast<uintptr_t>(data);
    const uintptr_t first = (start + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    const uintptr_t end = (start + bytes) & ~(kHugePageBytes - 1);
    if (end <= first)
        return {nullptr, 0};
    void* const interior = reinterpret_cast<void*>(first);
    madvise(interior, end - first, MADV_HUGEPAGE);
    return {interior, end - first};
}

// Room for count elements, advised huge pages before anything is written to it.
template <class T>
void ReserveHugePaged(std::vector<T>& table, size_t count)
{
    table.reserve(count);
    AdviseHugePages(table.data(), count * sizeof(T));
}

template <class T>
void ReserveHugePaged(CArray<T>& table, int count)
{
    table.Reserve(count);
    AdviseHugePages(table.GetData(), static_cast<size_t>(std::max(count, 0)) * sizeof(T));
}

// Room for one more element in a table grown an element at a time: where adding would move it,
// and it spans huge pages, it moves to room twice its size advised them, so that a large table
// grown this way is mapped as one reserved whole would be.
template <class T>
void MakeRoomHugePaged(CArray<T>& table)
{
    const int size = table.GetSize();
    if (size < table.GetRoom() || static_cast<size_t>(size) * sizeof(T) < kHugePageBytes || size > INT_MAX / 2)
        return;
    CArray<T> grown;
    ReserveHugePaged(grown, 2 * size);
    grown.Append(table);
    table = std::move(grown);
}
