#pragma once
// The intersection-point grid of "PMZD_PM" as its right-click commands read it. Row i is the point
// numbered i + 1 in every message; its coordinates count as present only when both cells hold
// text, and numbers read whole, an empty cell as 0. A command first refuses a table that holds a
// text a file brought and its column would not take (RefuseUntakenGridRows).

#include "geometry/plane_geometry.h"
#include "datainput/grid_rows.h"
#include "table/list_ex.h"

class CPiRows {
public:
    enum { ColName = 1, ColStation, ColX, ColY, ColLs1, ColRadius, ColLs2, ColStartRadius, ColEndRadius };

    // The curve parameters a row carries; an empty outer radius reads 0, which the curve solvers
    // take as infinite.
    struct CCurve {
        double ls1;
        double ls2;
        double startRadius;
        double endRadius;
    };

    explicit CPiRows(const CListEx& grid) : m_grid(grid) {}

    // The row count, the blank last row included.
    int Count() const { return m_grid.GetRowCount(); }
    const CString& Text(int row, int col) const { return m_grid.GetCellText(row, col); }
    double Value(int row, int col) const { return CellNumber(m_grid, row, col); }
    double X(int row) const { return Value(row, ColX); }
    double Y(int row) const { return Value(row, ColY); }
    BOOL HasPoint(int row) const { return !Text(row, ColX).IsEmpty() && !Text(row, ColY).IsEmpty(); }
    // The first row from first to last without both coordinates; -1 when every one has them.
    int FirstRowWithoutPoint(int first, int last) const
    {
        for (int row = first; row <= last; ++row)
            if (!HasPoint(row))
                return row;
        return -1;
    }
    // The turn at a row from its neighbours, right positive.
    double Turn(int row) const
    {
        return DeflectionAngle(X(row - 1), Y(row - 1), X(row), Y(row), X(row + 1), Y(row + 1));
    }
    double Distance(int a, int b) const { return PointDistance(X(a), Y(a), X(b), Y(b)); }
    // Only the exact text "-1" makes a row the second point of a double-intersection-point curve
    // with the row above.
    BOOL IsSecondOfPair(int row) const { return Text(row, ColRadius) == "-1"; }
    CCurve Curve(int row) const
    {
        return {Value(row, ColLs1), Value(row, ColLs2), Value(row, ColStartRadius), Value(row, ColEndRadius)};
    }

private:
    const CListEx& m_grid;
};

// Turns of opposite direction; a zero turn agrees with either.
inline bool TurnsDisagree(double a, double b)
{
    return (a > 0 && b < 0) || (a < 0 && b > 0);
}
