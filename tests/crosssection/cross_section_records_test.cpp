// Defaults and copying of the cross-section table rows, and the rows kept whole while a list
// shifts them.

#include "crosssection/hdm.h"

#include <gtest/gtest.h>

namespace {

CDataUnit Step(double x, double y, double height = 0.0, int type = 0)
{
    CDataUnit unit;
    unit.x = x;
    unit.y = y;
    unit.dHeight = height;
    unit.nType = type;
    return unit;
}

} // namespace

TEST(CrossSectionRecords, NewRowsHoldUnsetStationsAndUncheckedEndKinds)
{
    const CHdm::CQchBt topsoil;
    EXPECT_EQ(topsoil.m_nEndKindL, -1);
    EXPECT_EQ(topsoil.m_nEndKindR, -1);
    EXPECT_EQ(CHdm::CMbData().m_dStation, -1e10);
    EXPECT_EQ(CHdm::CMbJsg().m_dStation, -1e10);
    EXPECT_EQ(CHdm::CMbJsg().m_dEndStation, -1e10);
    EXPECT_EQ(CHdm::CLcShd().m_dStation, -1e10);
    EXPECT_EQ(CHdm::CTshFlBl().m_dStation, -1e10);
    EXPECT_EQ(CHdm::CZhdJk().m_dStation, -1e10);
}

TEST(CrossSectionRecords, TemplateRowCopiesTakeOnlyXAndYOfThePoints)
{
    CHdm::CMbData row;
    row.m_strName = "一级边坡";
    row.m_strType = "填方边坡";
    row.m_strStation = "K1+000";
    row.m_strDesignLine = "1.5;8;最大10|0%;2|1.5;20";
    row.m_bTransition = 1;
    row.m_strLiningLine = "0;-0.3";
    row.m_dStation = 1000.0;
    row.m_arDesignPts.Add(Step(12.0, 8.0, 10.0, 3));
    row.m_arDesignPts.Add(Step(2.0, 0.0));
    row.m_arDesignPts.Add(Step(30.0, 20.0, 5.0, 4));
    row.m_arLiningPts.Add(Step(0.0, -0.3, 1.0, 1));

    CHdm::CMbData assigned;
    assigned.m_arDesignPts.Add(Step(7.0, 7.0));
    assigned = row;
    for (const CHdm::CMbData& copy : {CHdm::CMbData(row), assigned}) {
        EXPECT_EQ(copy.m_strName, row.m_strName);
        EXPECT_EQ(copy.m_strType, row.m_strType);
        EXPECT_EQ(copy.m_strStation, row.m_strStation);
        EXPECT_EQ(copy.m_strDesignLine, row.m_strDesignLine);
        EXPECT_EQ(copy.m_bTransition, 1);
        EXPECT_EQ(copy.m_strLiningLine, row.m_strLiningLine);
        EXPECT_EQ(copy.m_dStation, 1000.0);
        ASSERT_EQ(copy.m_arDesignPts.GetSize(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(copy.m_arDesignPts[i].x, row.m_arDesignPts[i].x);
            EXPECT_EQ(copy.m_arDesignPts[i].y, row.m_arDesignPts[i].y);
            EXPECT_EQ(copy.m_arDesignPts[i].dHeight, 0.0);
            EXPECT_EQ(copy.m_arDesignPts[i].nType, 0);
        }
        ASSERT_EQ(copy.m_arLiningPts.GetSize(), 1);
        EXPECT_EQ(copy.m_arLiningPts[0].y, -0.3);
        EXPECT_EQ(copy.m_arLiningPts[0].nType, 0);
    }
}

TEST(CrossSectionRecords, DitchRowCopiesLeaveTheTemplateFieldsAtTheirDefaults)
{
    CHdm::CMbJsg ditch;
    ditch.m_strName = "x";
    ditch.m_strType = "截水沟";
    ditch.m_bTransition = 1;
    ditch.m_strStation = "K2+000";
    ditch.m_dStation = 2000.0;
    ditch.m_strEndStation = "K2+300";
    ditch.m_dEndStation = 2300.0;
    ditch.m_dSlopeTopDistance = 5.0;
    ditch.m_strDesignLine = "1;-0.6|1000;0.4|-1;0.6";
    ditch.m_arDesignPts.Add(Step(0.6, -0.6));
    ditch.m_arDesignPts.Add(Step(0.4, 0.0));
    ditch.m_arDesignPts.Add(Step(-0.6, 0.6));
    ditch.m_strLiningLine = "0;-0.3";
    ditch.m_arLiningPts.Add(Step(0.0, -0.3));

    CHdm::CMbJsg assigned;
    assigned.m_strName = "y";
    assigned = ditch;
    for (const CHdm::CMbJsg& copy : {CHdm::CMbJsg(ditch), assigned}) {
        EXPECT_EQ(copy.m_strName, CString());
        EXPECT_EQ(copy.m_strType, CString());
        EXPECT_EQ(copy.m_bTransition, 0);
        EXPECT_EQ(copy.m_strStation, ditch.m_strStation);
        EXPECT_EQ(copy.m_dStation, 2000.0);
        EXPECT_EQ(copy.m_strEndStation, ditch.m_strEndStation);
        EXPECT_EQ(copy.m_dEndStation, 2300.0);
        EXPECT_EQ(copy.m_dSlopeTopDistance, 5.0);
        EXPECT_EQ(copy.m_strDesignLine, ditch.m_strDesignLine);
        EXPECT_EQ(copy.m_strLiningLine, ditch.m_strLiningLine);
        ASSERT_EQ(copy.m_arDesignPts.GetSize(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(copy.m_arDesignPts[i].x, ditch.m_arDesignPts[i].x);
            EXPECT_EQ(copy.m_arDesignPts[i].y, ditch.m_arDesignPts[i].y);
        }
        ASSERT_EQ(copy.m_arLiningPts.GetSize(), 1);
        EXPECT_EQ(copy.m_arLiningPts[0].y, -0.3);
    }
}

// Copying a row drops the control data of its steps; a list that grows or shifts its rows must
// not, or a template table loses its height controls as rows are inserted above.
TEST(CrossSectionRecords, TemplateRowsKeepTheirStepControlsWhileAListShiftsThem)
{
    CArray<CHdm::CMbData> rows;
    rows.SetSize(3);
    for (CHdm::CMbData& row : rows)
        row.m_arDesignPts.Add(Step(12.0, 8.0, 8.0, 3));
    for (int i = 0; i < 1000; ++i)
        rows.InsertAt(0, CHdm::CMbData());
    rows.RemoveAt(0, 10);
    rows.SetSize(rows.GetSize() + 100);
    for (int i = 990; i < 993; ++i) {
        ASSERT_EQ(rows[i].m_arDesignPts.GetSize(), 1) << i;
        EXPECT_EQ(rows[i].m_arDesignPts[0].nType, 3) << i;
        EXPECT_EQ(rows[i].m_arDesignPts[0].dHeight, 8.0) << i;
    }

    CArray<CHdm::CMbJsg> ditches;
    ditches.SetSize(1);
    ditches[0].m_strName = "x";
    ditches[0].m_arDesignPts.Add(Step(1.0, -1.0, 2.0, 1));
    for (int i = 0; i < 1000; ++i)
        ditches.InsertAt(0, CHdm::CMbJsg());
    EXPECT_EQ(ditches[1000].m_strName, CString("x"));
    EXPECT_EQ(ditches[1000].m_arDesignPts[0].nType, 1);
}

TEST(CrossSectionRecords, TroughDepthCopiesOwnTheirDepthLists)
{
    CHdm::CLcShd trough;
    trough.m_strStation = "K0+100";
    trough.m_dStation = 100.0;
    trough.m_arDepthL.Add(0.5);
    trough.m_arDepthL.Add(0.6);
    trough.m_arDepthR.Add(0.7);
    trough.m_bHasDepthL = 1;
    const CHdm::CLcShd copy = trough;
    trough.m_arDepthL[0] = 9.0;
    ASSERT_EQ(copy.m_arDepthL.GetSize(), 2);
    EXPECT_EQ(copy.m_arDepthL[0], 0.5);
    EXPECT_EQ(copy.m_arDepthR[0], 0.7);
    EXPECT_EQ(copy.m_bHasDepthL, 1);
    EXPECT_EQ(copy.m_dStation, 100.0);
}

TEST(CrossSectionRecords, NewFaceWallsAndConstructionLinesTakeTheirSettings)
{
    const CHdm::CHmqMb wall;
    EXPECT_EQ(wall.m_strHeightMode, "顶宽不变");
    for (double number : {wall.m_dHeight, wall.m_dBaseDepth, wall.m_dBaseSlope, wall.m_dTopWidth,
                          wall.m_dBaseWidth, wall.m_dEarSpacing, wall.m_dEarBaseWidth})
        EXPECT_EQ(number, 0.0);
    const CHdm::CShgX line;
    EXPECT_EQ(line.m_nOffsetType, 0);
    EXPECT_EQ(line.m_nHeightType, 2);
    EXPECT_EQ(line.m_dSetting1, 1.5);
    EXPECT_EQ(line.m_dSetting2, 1.0);
    EXPECT_EQ(CHdm::CHmqSet().m_nFurtherWall, -1);
    EXPECT_EQ(CHdm::CStrSjx().m_nSection, -1);
    EXPECT_EQ(CHdm::CDqSet().m_dEndStation, -1e10);
}

TEST(CrossSectionRecords, CopiesOwnTheirLinesAndWallOutlines)
{
    CHdm::CShgX line;
    line.m_arDmx.SetSize(1);
    line.m_arDmx[0].m_strGroundL = "1;-0.2";
    CHdm::CShgX copy = line;
    copy.m_arDmx[0].m_strGroundL = "2;0.5";
    EXPECT_EQ(line.m_arDmx[0].m_strGroundL, "1;-0.2");

    CHdm::CDqSet placed;
    placed.m_StartWall.m_arrOutline.Add(Step(0.5, 6.0));
    CHdm::CDqSet other = placed;
    other.m_StartWall.m_arrOutline[0].x = 9.0;
    EXPECT_EQ(placed.m_StartWall.m_arrOutline[0].x, 0.5);
    EXPECT_EQ(other.m_StartWall.m_arrOutline.GetSize(), 1);
}

TEST(CrossSectionRecords, DroppedResultsLeaveTheInputTables)
{
    CHdm sections;
    sections.m_arDDmSj.SetSize(3);
    sections.m_nCalcFirst = 0;
    sections.m_nCalcLast = 2;
    sections.m_bPrepared = sections.m_bCapped = 1;
    sections.m_arDmx.SetSize(3);
    sections.m_arXgHdm.SetSize(1);
    sections.m_arHdmDdFy.SetSize(2);
    sections.ResetResults();
    EXPECT_EQ(sections.m_arDDmSj.GetSize(), 0);
    EXPECT_EQ(sections.m_nCalcFirst, -1);
    EXPECT_EQ(sections.m_nCalcLast, -1);
    EXPECT_EQ(sections.m_bPrepared + sections.m_bCapped, 0);
    EXPECT_EQ(sections.m_arDmx.GetSize(), 3);
    EXPECT_EQ(sections.m_arXgHdm.GetSize(), 1);
    EXPECT_EQ(sections.m_arHdmDdFy.GetSize(), 2);

    // A new project empties the tables and starts with the construction lines "一期" and "二期".
    sections.m_nShgXInputMode = 1;
    sections.SetDefaults();
    EXPECT_EQ(sections.m_arDmx.GetSize() + sections.m_arXgHdm.GetSize() + sections.m_arHdmDdFy.GetSize(), 0);
    EXPECT_EQ(sections.m_nShgXInputMode, 0);
    ASSERT_EQ(sections.m_arShgX.GetSize(), 2);
    EXPECT_EQ(sections.m_arShgX[1].m_strName, "二期");
}
