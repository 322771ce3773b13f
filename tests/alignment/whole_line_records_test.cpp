// The input and result records of the whole-line model: their initial state, and the copies that
// must leave check-owned state behind.

#include "alignment/pmzd_view.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The initial state of the calculated fields of an intersection point, shared by the checks after
// construction, ResetComputed and Clear. Unset stations are -1e10 and unset element indexes -1,
// because 0 is a usable index; lengths, angles, coordinates and counts start at zero.
void ExpectInitialDerivedValues(const CPmZdView::CJd& jd)
{
    EXPECT_EQ(jd.m_dStation, -1e10);
    EXPECT_EQ(jd.m_dRs1, -1e10);
    EXPECT_EQ(jd.m_dRe2, -1e10);
    for (int index : {jd.m_nFirstElement, jd.m_nLastElement, jd.m_nFirstSpiralElement,
                      jd.m_nArcElement, jd.m_nLastSpiralElement, jd.m_nStraightElement})
        EXPECT_EQ(index, -1);
    for (double value : {jd.m_dX, jd.m_dY, jd.m_dDeflection, jd.m_dLegAzimuth, jd.m_dLegLength,
                         jd.m_dT1, jd.m_dT2, jd.m_dSpecialLength, jd.m_dLs1, jd.m_dLs2,
                         jd.m_dFirstRadius, jd.m_dLastRadius})
        EXPECT_EQ(value, 0.0);
    EXPECT_EQ(jd.m_nDoubleJd, 0);
    EXPECT_EQ(jd.m_nArcCount, 0);
}

// Three ways lead to the same calculated state: construction, ResetComputed and Clear. They differ
// in the typed texts, which ResetComputed keeps and Clear empties.
TEST(IntersectionPointRowTest, NewResetAndClearedRowsHoldTheInitialState)
{
    CPmZdView::CJd jd;
    ExpectInitialDerivedValues(jd);
    EXPECT_TRUE(jd.m_strName.IsEmpty() && jd.m_strRadius.IsEmpty());

    jd.m_strName = "JD1";
    jd.m_strRadius = "300";
    jd.m_dStation = 1000123.0;
    // Zero is a value different from the unset -1e10, so the reset has to overwrite it too.
    jd.m_dRs1 = 0.0;
    jd.m_nArcElement = 4;
    jd.m_nArcCount = 1;
    jd.m_dT1 = 55.0;
    jd.m_nDoubleJd = 1;
    jd.ResetComputed();
    ExpectInitialDerivedValues(jd);
    EXPECT_EQ(jd.m_strName, CString("JD1"));
    EXPECT_EQ(jd.m_strRadius, CString("300"));

    // One calculated field is changed again; otherwise Clear would start from fields that
    // ResetComputed had just restored.
    jd.m_dT2 = 3.0;
    jd.Clear();
    ExpectInitialDerivedValues(jd);
    EXPECT_TRUE(jd.m_strName.IsEmpty() && jd.m_strRadius.IsEmpty());
}

// A semicolon in the radius cell is what marks a special curve. The content is not judged: ";"
// alone and "abc;def" count as special, while an empty cell and "-1" do not.
TEST(IntersectionPointRowTest, RadiusCellFormsAreTold)
{
    struct Case {
        const char* radius;
        bool special;
    };
    const Case cases[] = {
        {"300", false},
        {"-1", false},
        {"", false},
        {"T;120.5;98.2|缓;60;|圆;40;500|缓;60;", true},
        {";", true},
        {"abc;def", true},
    };
    for (const Case& c : cases) {
        CPmZdView::CJd jd;
        jd.m_strRadius = c.radius;
        EXPECT_EQ(jd.IsSpecialCurve(), c.special) << c.radius;
    }
}

// Covers the records whose defaults are not all zero. The marker for an unset value differs
// between types, so code that tests for it must use the one belonging to the record at hand.
TEST(WholeLineRecordsTest, NewRecordsHoldTheirStatedDefaults)
{
    const CPmZdView::CDlQj segment;
    EXPECT_EQ(segment.m_dStartStation + segment.m_dEndStation + segment.m_dStartMileage +
                  segment.m_dEndMileage + segment.m_dOffset,
              0.0);
    EXPECT_TRUE(segment.m_strPrefix.IsEmpty());

    const CPmZdView::CJm jm;
    // This record uses -1e20 and not the -1e10 of the intersection and control points.
    EXPECT_EQ(jm.m_dStation, -1e20);
    EXPECT_EQ(jm.m_dAzimuth, -1e20);
    EXPECT_EQ(jm.m_nTurn, 1);

    const CPmZdView::CKzd kzd;
    EXPECT_EQ(kzd.m_dStation, -1e10);
    // Unset coordinates are NaN, which compares unequal even to itself, so they need std::isnan
    // and cannot be tested with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(kzd.m_dX) && std::isnan(kzd.m_dY) && std::isnan(kzd.m_dH));

    const CPmZdView::CQlSdData structure;
    EXPECT_EQ(structure.m_strType, CString("桥梁"));

    const CPmZdView::CJchk junction;
    EXPECT_EQ(junction.m_dStation, -1.0);
    // A later corner and its second tangent are read, so initialising just the first entries of
    // the nested arrays would be noticed.
    EXPECT_EQ(junction.m_Corners[3].m_dTangent[1], -1.0);
    EXPECT_EQ(junction.m_Corners[0].m_dGamma, 0.0);

    const CPmZdView::CZhpFy cone;
    EXPECT_EQ(cone.m_bShow, 1);
    EXPECT_EQ(cone.m_dPointSpacing, 1.0);
    EXPECT_EQ(CPmZdView::CZhpChqw().m_strBSlopeDirection, CString("垂直A轴"));
    EXPECT_EQ(CPmZdView::CJzbFy().m_bShowSideStakes, 1);
    EXPECT_EQ(CPmZdView::CJgwZb().m_bShow, 1);

    const CDlBx::CDlBxElement element;
    EXPECT_EQ(element.m_dStation, -1e10);
    EXPECT_EQ(element.m_nTurn, 1);
    EXPECT_EQ(element.m_nPlanElement, -2);
}

// Copying a row leaves out m_nTransitionType, which the check derives from the typed text. A copy
// made from a row with type 1 starts at 0, and an assignment target that had 2 keeps its 2. The
// plate entries are copied whole, including their row links.
TEST(WholeLineRecordsTest, WidthRowCopiesLeaveTheTransitionTypeToTheCheck)
{
    CPmZdView::CLkHpData row;
    row.m_dStation = 1000100.0;
    row.m_strStation = "100";
    row.m_strTransition = "三次抛物线";
    row.m_nTransitionType = 1;
    row.m_arrLeft.SetSize(2);
    row.m_arrLeft[1].m_strText = "3.5";
    row.m_arrLeft[1].m_nNextRow = 4;

    const CPmZdView::CLkHpData copy(row);
    EXPECT_EQ(copy.m_nTransitionType, 0);
    EXPECT_EQ(copy.m_strTransition, CString("三次抛物线"));
    EXPECT_EQ(copy.m_arrLeft[1].m_nNextRow, 4);

    CPmZdView::CLkHpData assigned;
    assigned.m_nTransitionType = 2;
    assigned = row;
    EXPECT_EQ(assigned.m_nTransitionType, 2);
    EXPECT_EQ(assigned.m_dStation, 1000100.0);

    // A list that grows moves its rows and must not lose what the check set.
    CArray<CPmZdView::CLkHpData> rows;
    rows.Add(row);
    EXPECT_EQ(rows[0].m_nTransitionType, 0);
    // The type is set after Add, since adding goes through a copy and drops it.
    rows[0].m_nTransitionType = 1;
    for (int i = 0; i < 100; ++i)
        rows.Add(CPmZdView::CLkHpData());
    EXPECT_EQ(rows[0].m_nTransitionType, 1);
}

// A copy takes over the input text, the elements, the side and the plate number, but not the built
// flag or the plate name. A new copy has an empty name, while an assignment target keeps the name
// it already had.
TEST(WholeLineRecordsTest, EdgeLineCopiesAreNotBuiltAndKeepTheirOwnPlateName)
{
    CDlBx line;
    // Two rows separated by a bar, each with comma-separated fields; the two elements below are
    // sized by hand to match.
    line.m_strInput = "100,3.5,,,线性,|200,4,,,线性,";
    line.m_arrElements.SetSize(2);
    line.m_bBuilt = 1;
    line.m_nSide = 1;
    line.m_nPlate = 2;
    line.m_strPlateName = "左硬路肩";

    const CDlBx copy(line);
    EXPECT_EQ(copy.m_strInput, line.m_strInput);
    EXPECT_EQ(copy.m_arrElements.GetSize(), 2);
    EXPECT_EQ(copy.m_nSide, 1);
    EXPECT_EQ(copy.m_nPlate, 2);
    EXPECT_EQ(copy.m_bBuilt, 0);
    EXPECT_TRUE(copy.m_strPlateName.IsEmpty());

    CDlBx target;
    target.m_strPlateName = "右土路肩";
    target.m_bBuilt = 0;
    target = line;
    EXPECT_EQ(target.m_strPlateName, CString("右土路肩"));
    EXPECT_EQ(target.m_bBuilt, 0);
    EXPECT_EQ(target.m_nPlate, 2);

    CArray<CDlBx> lines;
    lines.Add(CDlBx());
    lines[0].m_strPlateName = "左行车道";
    lines[0].m_bBuilt = 1;
    // Growing from 1 to 50 lines moves the first one. Were it moved through the copy constructor,
    // its name and built flag would be lost.
    lines.SetSize(50);
    EXPECT_EQ(lines[0].m_strPlateName, CString("左行车道"));
    EXPECT_EQ(lines[0].m_bBuilt, 1);

    // Reset drops what was built from the line and leaves the typed text.
    line.Reset();
    EXPECT_EQ(line.m_arrElements.GetSize(), 0);
    EXPECT_EQ(line.m_bBuilt, 0);
    EXPECT_EQ(line.m_strInput.IsEmpty(), false);
}

}  // namespace
