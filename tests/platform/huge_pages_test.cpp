// A table grown past a huge page moves to huge pages and holds what was put in it.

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
