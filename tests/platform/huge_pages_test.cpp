// Tables kept in huge pages where they are large: grown or allocated past a huge page, they hold
// what was put in them.

#include "platform/huge_pages.h"

#include <gtest/gtest.h>

TEST(HugePages, ATableGrownAnElementAtATimeKeepsItsElementsAndDoublesItsRoom)
{
    CArray<int> table;
    int moves = 0;
    for (int i = 0; i < 3'000'000; ++i) {
        const int room = table.GetRoom();
        MakeRoomHugePaged(table);
        if (table.GetRoom() != room) {
            ++moves;
            EXPECT_EQ(table.GetRoom(), 2 * i) << i;
        }
        table.Add(i);
    }
    // From 524,288 elements (2 MB) on: 2^19, 2^20, 2^21.
    EXPECT_EQ(moves, 3);
    for (int i = 0; i < table.GetSize(); ++i)
        ASSERT_EQ(table[i], i);
}

TEST(HugePages, TheAllocatorServesSmallAndLargeTables)
{
    std::vector<double, HugePagedAllocator<double>> table;
    for (int i = 0; i < 1'000'000; ++i)
        table.push_back(0.5 * i);   // through the heap up to 2 MB, then mapped
    std::vector<double, HugePagedAllocator<double>> copy(table);
    table.clear();
    table.shrink_to_fit();
    ASSERT_EQ(copy.size(), 1'000'000u);
    for (size_t i = 0; i < copy.size(); ++i)
        ASSERT_EQ(copy[i], 0.5 * static_cast<double>(i));
}
