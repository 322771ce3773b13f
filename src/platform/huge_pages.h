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
#include <memory>
#include <new>
#include <utility>
#include <vector>

constexpr size_t kHugePageBytes = 2 * 1024 * 1024;

// Advises huge pages for the 2 MB pages lying wholly within bytes from data, and returns them as
// start and length (length 0 when none does). Advice only: without huge pages nothing changes.
inline std::pair<void*, size_t> AdviseHugePages(const void* data, size_t bytes)
{
    constexpr uintptr_t kHugePage = kHugePageBytes;
    const auto start = reinterpret_cast<uintptr_t>(data);
    const uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const uintptr_t end = (start + bytes) & ~(kHugePage - 1);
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

// Memory of its own for a table of a huge page or more, mapped from the system and advised huge
// pages. Memory the heap hands out again was touched 4 KB at a time, and a huge page is made only
// of untouched memory; smaller tables come from the heap.
template <class T>
struct HugePagedAllocator {
    using value_type = T;

    HugePagedAllocator() = default;
    template <class U>
    HugePagedAllocator(const HugePagedAllocator<U>&) noexcept
    {
    }

    T* allocate(size_t count)
    {
        if (count * sizeof(T) < kHugePageBytes)
            return std::allocator<T>().allocate(count);
        void* const mapped =
            mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            throw std::bad_alloc();
        AdviseHugePages(mapped, count * sizeof(T));
        return static_cast<T*>(mapped);
    }
    void deallocate(T* data, size_t count) noexcept
    {
        if (count * sizeof(T) < kHugePageBytes)
            std::allocator<T>().deallocate(data, count);
        else
            munmap(data, count * sizeof(T));
    }
    template <class U>
    bool operator==(const HugePagedAllocator<U>&) const noexcept
    {
        return true;
    }
};
