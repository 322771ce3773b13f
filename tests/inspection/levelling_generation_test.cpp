// Staff readings generated for a levelling line: the set-ups and turning points a surveyor would
// have needed, checked by reducing the booked readings back to the elevations they came from.

#include "inspection/jc_model.h"

#include "geometry/number_text.h"
#include "geometry/random_in_range.h"
#include "platform/c_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

CJcPt KnownPoint(const char* name, double elevation, double measured = NAN)
{
    CJcPt point;
    point.name = name;
    point.m_knownElevText = FormatDouble(elevation, 3);
    point.z = elevation;
    point.m_measZ = std::isnan(measured) ? elevation : measured;
    return point;
}

// A check point of a structure line: its design elevation typed in the position cell.
CJcPt CheckPoint(const char* name, double design, double measured, double station = -1e20, bool inverted = false)
{
    CJcPt point;
    point.name = name;
    point.m_levelPosition = FormatDouble(design, 3);
    point.z = design;
    point.m_measZ = measured;
    point.m_station = station;
    point.m_inverted = inverted;
    return point;
}

std::vector<CStringArray> BookedCells(const CStringArray& rows)
{
    std::vector<CStringArray> cells(rows.GetSize());
    for (int i = 0; i < rows.GetSize(); ++i) {
        SplitString(rows[i], cells[i], ';');
        cells[i].SetSize(7);
    }
    return cells;
}

class LevellingGeneration : public ::testing::Test {
protected:
    CString Generate(const std::vector<CJcPt>& points, CStringArray& rows, unsigned seed = 7)
    {
        CArray<CJcPt> list;
        for (const CJcPt& point : points)
            list.Add(point);
        SeedRandom(seed);
        return m_records.GenerateLevellingReadings(list, rows);
    }
    // The rows booked, reduced again: every point's reduced elevation, the closures aside.
    CArray<CJcPt> Reduce(const CStringArray& rows)
    {
        CString text;
        for (int i = 0; i < rows.GetSize(); ++i)
            text += (i ? "|" : "") + rows[i];
        CArray<CJcPt> points;
        std::vector<CJcModel::CLevellingClosure> closures;
        EXPECT_EQ(m_records.ValidateLevellingData(-1, text, points), "");
        EXPECT_EQ(CJcModel::ReduceLevelling(points, closures), "") << text;
        return points;
    }

    CJcModel m_records;   // staff readings 0.3 to 4.7 m
};

TEST_F(LevellingGeneration, ARiseBeyondTheStaffIsClimbedInEqualSetUps)
{
    CStringArray rows;
    ASSERT_EQ(Generate({KnownPoint("BM1", 100.0), CheckPoint("P1", 110.0, 110.0)}, rows), "");
    const auto cells = BookedCells(rows);
    ASSERT_EQ(cells.size(), 4u) << "two turning points, three set-ups";
    EXPECT_EQ(cells[1][0], "ZD");
    EXPECT_EQ(cells[2][0], "ZD");
    // The first two set-ups rise a third of 10 m give or take the 0.1 m drawn at each; the last reads
    // the point.
    for (int k = 0; k < 2; ++k)
        EXPECT_NEAR(atof_c(cells[k][2]) - atof_c(cells[k + 1][4]), 10.0 / 3, 0.2 + 0.001) << k;
    const CArray<CJcPt> reduced = Reduce(rows);
    EXPECT_NEAR(reduced[3].m_measZ, 110.0, 0.0005);
}

TEST_F(LevellingGeneration, ATurningPointComesWhereTheStaffOrTheSightRunsOut)
{
    // P2, at P1's station, lies 4 m below it: beyond the staff from P1's set-up.
    CStringArray rows;
    ASSERT_EQ(Generate({KnownPoint("BM1", 100.0), CheckPoint("P1", 99.0, 99.0, 100.0), CheckPoint("P2", 95.0, 95.0, 100.0)},
                       rows),
              "");
    auto cells = BookedCells(rows);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[2][0], "ZD");
    EXPECT_EQ(cells[3][0], "P2");
    EXPECT_NEAR(Reduce(rows)[3].m_measZ, 95.0, 0.0005);

    // P2 150 m on from P1, the first point read from the set-up, at the same level: the turning
    // point's foresight lies within 0.1 of what P2 would have read.
    ASSERT_EQ(Generate({KnownPoint("BM1", 100.0), CheckPoint("P1", 100.0, 100.0, 0.0), CheckPoint("P2", 100.0, 100.0, 150.0)},
                       rows),
              "");
    cells = BookedCells(rows);
    ASSERT_EQ(cells.size(), 4u);
    ASSERT_EQ(cells[2][0], "ZD");
    const double sightHeight = 100.0 + atof_c(cells[0][2]);
    EXPECT_NEAR(atof_c(cells[2][4]), sightHeight - 100.0, 0.1 + 0.0005);
    // Within the sight limit no turning point is needed.
    ASSERT_EQ(Generate({KnownPoint("BM1", 100.0), CheckPoint("P1", 100.0, 100.0, 0.0), CheckPoint("P2", 100.0, 100.0, 140.0)},
                       rows),
              "");
    EXPECT_EQ(rows.GetSize(), 3);
}

TEST_F(LevellingGeneration, AnInvertedStaffIsBookedNegativeAndOnlyOnCheckPoints)
{
    // 102.4 stands about 1.2 m above the line of sight of a set-up on 100.000.
    CStringArray rows;
    ASSERT_EQ(Generate({KnownPoint("BM1", 100.0), CheckPoint("P1", 102.4, 102.4, -1e20, true)}, rows), "");
    const auto cells = BookedCells(rows);
    ASSERT_EQ(cells.size(), 2u);
    const double sightHeight = 100.0 + atof_c(cells[0][2]);
    EXPECT_EQ(cells[1][3], FormatDouble(sightHeight - 102.4, 3));
    EXPECT_NEAR(atof_c(cells[1][3]), -1.2, 0.1 + 1e-9);
    EXPECT_EQ(cells[1][6], "是");
    EXPECT_NEAR(Reduce(rows)[1].m_measZ, 102.4, 0.0005);

    CJcPt turning;
    turning.m_inverted = 1;
    const CString before = rows[0];
    CJcPt known = KnownPoint("BM2", 100.0);
    known.m_inverted = 1;
    EXPECT_EQ(Generate({KnownPoint("BM1", 100.0), CheckPoint("P1", 100.0, 100.0), known}, rows),
              "检测数据中第3行是已知点，不可使用倒尺。");
    EXPECT_EQ(Generate({KnownPoint("BM1", 100.0), turning, CheckPoint("P1", 100.0, 100.0)}, rows),
              "检测数据中第2行是转点，不可使用倒尺。");
    EXPECT_EQ(rows[0], before) << "a refused line leaves the rows as they were";
}

TEST_F(LevellingGeneration, KnownPointsCloseTheirSetUpsAndTheLastOnlyCloses)
{
    CStringArray rows;
    ASSERT_EQ(Generate({KnownPoint("BM1", 100.0), CheckPoint("P1", 100.5, 100.5), KnownPoint("BM2", 101.0, 101.002),
                        CheckPoint("P2", 100.0, 100.0), KnownPoint("BM3", 100.0, 99.998)},
                       rows),
              "");
    const auto cells = BookedCells(rows);
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[2][0], "BM2");
    EXPECT_FALSE(cells[2][2].IsEmpty());
    EXPECT_FALSE(cells[2][4].IsEmpty());
    EXPECT_EQ(cells[4][0], "BM3");
    EXPECT_TRUE(cells[4][2].IsEmpty());
    EXPECT_FALSE(cells[4][4].IsEmpty());
    const CArray<CJcPt> reduced = Reduce(rows);
    // Each known point is read at its measured elevation, so the closures come out as generated.
    EXPECT_NEAR(reduced[2].m_measZ, 101.002, 0.0005);
    EXPECT_NEAR(reduced[4].m_measZ, 99.998, 0.0005);

    // 2,000 m down to the next point cannot be planned.
    EXPECT_EQ(Generate({KnownPoint("BM1", 100.0), CheckPoint("P1", -1900.0, -1900.0)}, rows),
              "检测数据中第1行与下一行高差过大。");
}

} // namespace
