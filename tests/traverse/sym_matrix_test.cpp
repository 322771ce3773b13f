/*
 * Checks CSymMatrix through its packed upper triangle: where an element lands, inversion in place
 * with complete pivoting, the lower limit for a pivot, and access outside the order. Refusals are
 * read back from Responder(), which collects the messages. The pivot cases clear it before each
 * run, because they count what one inversion reports.
 */
#include "traverse/sym_matrix.h"

#include "scripted_interaction.h"

#include <gtest/gtest.h>

// The packed position of every pair of an order-4 matrix, counted by hand from the upper triangle
// laid out row by row: (0,0..3) 0..3, (1,1..3) 4..6, (2,2..3) 7..8, (3,3) 9.
TEST(SymMatrix, PacksTheUpperTriangleRowByRow)
{
    const int expected[4][4] = {{0, 1, 2, 3}, {1, 4, 5, 6}, {2, 5, 7, 8}, {3, 6, 8, 9}};
    CSymMatrix m(4);
    EXPECT_EQ(m.Packed().GetSize(), 10);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(m.PackedIndex(i, j), expected[i][j]) << i << "," << j;
    // Written below the diagonal and read above it: (3,1) and (1,3) share packed position 6, the
    // start of row 1 at 4 plus 2.
    m.SetAt(3, 1, 7.5);
    EXPECT_EQ(m.GetAt(1, 3), 7.5);
    EXPECT_EQ(m.Packed()[6], 7.5);
}

TEST(SymMatrix, InvertsWithCompletePivotingFirstLargestInRowMajorOrder)
{
    // Two equal largest values, (0,1) and (1,0) of 4: row-major order meets (0,1) first.
    CSymMatrix m(3);
    m.SetAt(0, 0, 1.0);
    m.SetAt(0, 1, 4.0);
    m.SetAt(1, 1, 2.0);
    m.SetAt(2, 2, 3.0);
    m.SetAt(0, 2, 0.5);
    // Invert replaces the values in place, so the product below needs a copy of the input.
    const CSymMatrix original = m;
    CArray<int> pivotRows;
    CArray<int> pivotColumns;
    ASSERT_TRUE(m.Invert(&pivotRows, &pivotColumns));
    EXPECT_EQ(pivotRows[0], 0);
    EXPECT_EQ(pivotColumns[0], 1);
    // The inverse times the matrix is the identity.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k)
                sum += original.GetAt(i, k) * m.GetAt(k, j);
            EXPECT_NEAR(sum, i == j ? 1.0 : 0.0, 1e-13);
        }
}

TEST(SymMatrix, RefusesAPivotBelowOneTenBillionthAndKeepsTheMatrix)
{
    struct Case { double last; bool inverts; };
    // Nothing is set off the diagonal, so 2.0 is the first pivot and c.last the second; 1e-10
    // itself is accepted. The refusal therefore comes after one usable pivot, and the packed
    // values must still equal the copy taken before.
    for (const Case& c : {Case{5e-11, false}, Case{1e-10, true}}) {
        Responder().ClearEvents();
        CSymMatrix m(2);
        m.SetAt(0, 0, 2.0);
        m.SetAt(1, 1, c.last);
        const CArray<double> before = m.Packed();
        EXPECT_EQ(m.Invert() != FALSE, c.inverts) << c.last;
        if (c.inverts) {
            EXPECT_TRUE(Responder().Messages().empty());
            EXPECT_DOUBLE_EQ(m.GetAt(1, 1), 1.0 / c.last);
        } else {
            ASSERT_EQ(Responder().Messages().size(), 1u);
            EXPECT_EQ(Responder().Messages()[0], CString(kSingularMatrixMessage));
            for (int k = 0; k < before.GetSize(); ++k)
                EXPECT_EQ(m.Packed()[k], before[k]);
        }
    }
}

TEST(SymMatrix, AccessOutsideTheMatrixIsToldAndChangesNothing)
{
    CSymMatrix m(2);
    CSymMatrix empty;
    EXPECT_EQ(m.GetAt(2, 0), 0.0);
    EXPECT_FALSE(m.AddAt(0, -1, 1.0));
    EXPECT_FALSE(m.SetAt(5, 5, 1.0));
    EXPECT_FALSE(empty.AddAt(0, 0, 1.0));
    // One get message, then three set messages: AddAt reports with the same text as SetAt, and in
    // an empty matrix even (0,0) is outside.
    const std::vector<CString> expected = {kMatrixGetMessage, kMatrixSetMessage, kMatrixSetMessage,
                                           kMatrixSetMessage};
    EXPECT_EQ(Responder().Messages(), expected);
}
