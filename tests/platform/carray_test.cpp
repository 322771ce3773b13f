// CArray as the system's code relies on it: int indexes, growth on SetSize, SetAtGrow and InsertAt
// past the end, a throw for a bad index, and element-wise copies.

#include "platform/cstringarray.h"
#include "platform/geometry_types.h"

#include <gtest/gtest.h>

// Exercises the array template with numbers and strings, then the integer rectangle, point and
// size types. Each test builds its own small objects and changes them step by step, so a later
// expectation depends on the calls before it.
TEST(CArray, GrowsAndShrinks)
{
    CArray<double> a;
    EXPECT_TRUE(a.IsEmpty());
    a.SetSize(3);
    EXPECT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a[2], 0.0);
    EXPECT_EQ(a.Add(5.0), 3);
    a.SetAtGrow(6, 7.0);
    EXPECT_EQ(a.GetCount(), 7);
    EXPECT_EQ(a.GetUpperBound(), 6);
    EXPECT_EQ(a[5], 0.0);
    // The array holds indexes 0 to 6, so inserting at 9 first fills 7 and 8 and the size becomes
    // 10.
    a.InsertAt(9, 1.0);
    EXPECT_EQ(a.GetSize(), 10);
    EXPECT_EQ(a[9], 1.0);
    a.InsertAt(0, 2.0, 2);
    EXPECT_EQ(a[1], 2.0);
    EXPECT_EQ(a[2], 0.0);
    a.RemoveAt(0, 2);
    EXPECT_EQ(a.GetSize(), 10);
    a.SetSize(1);
    EXPECT_EQ(a.GetSize(), 1);
    a.RemoveAll();
    EXPECT_EQ(a.GetSize(), 0);
}

TEST(CArray, BadIndexesThrow)
{
    CArray<int> a;
    a.Add(1);
    EXPECT_THROW(a.GetAt(1), std::invalid_argument);
    EXPECT_THROW(a[-1], std::invalid_argument);
    EXPECT_THROW(a.SetAt(3, 0), std::invalid_argument);
    // Index 0 is valid, but a count of two runs past the single element.
    EXPECT_THROW(a.RemoveAt(0, 2), std::invalid_argument);
    EXPECT_THROW(a.SetSize(-1), std::invalid_argument);
}

TEST(CArray, CopiesAreIndependent)
{
    CStringArray names;
    names.Add("左车道");
    names.Add("右车道");
    CStringArray copy = names;
    copy[0] = "中分带";
    EXPECT_EQ(names[0], CString("左车道"));

    CStringArray other;
    other.Copy(names);
    other.ElementAt(1) += "外侧";
    EXPECT_EQ(names[1], CString("右车道"));
    // Source and target are one array: the result is the old size, 2, and just the two original
    // elements are doubled.
    EXPECT_EQ(other.Append(other), 2);
    EXPECT_EQ(other.GetSize(), 4);
    EXPECT_EQ(other[3], CString("右车道外侧"));

    CArray<CString> inserted;
    inserted.Add("a");
    inserted.InsertAt(0, names);
    EXPECT_EQ(inserted.GetSize(), 3);
    EXPECT_EQ(inserted[2], CString("a"));
}

TEST(GeometryTypes, RectangleEdges)
{
    CRect r(10, 20, 0, 5);
    r.NormalizeRect();
    EXPECT_EQ(r, CRect(0, 5, 10, 20));
    EXPECT_EQ(r.Width(), 10);
    EXPECT_TRUE(r.PtInRect(CPoint(0, 5)));
    // Right and bottom lie outside, so x = 10 misses although y fits.
    EXPECT_FALSE(r.PtInRect(CPoint(10, 5)));
    r.InflateRect(1, 2);
    EXPECT_EQ(r, CRect(-1, 3, 11, 22));
    EXPECT_EQ(CPoint(3, 4) - CPoint(1, 1), CSize(2, 3));
}
