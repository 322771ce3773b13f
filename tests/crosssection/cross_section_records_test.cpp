// Defaults and copying of the cross-section table rows, and the rows kept whole while a list
// shifts them.

#include "crosssection/hdm.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// The height and type are the control data of a step; left at 0 they make a plain point.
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
    // An end kind of -1 means not checked yet, which keeps it apart from a real kind 0.
    const CHdm::CQchBt topsoil;
    EXPECT_EQ(topsoil.m_nEndKindL, -1);
    EXPECT_EQ(topsoil.m_nEndKindR, -1);
    // The clearing check fills a topsoil row's stations, and a ground line's chainage is the
    // model's own working value: both start at 0.
    EXPECT_EQ(topsoil.m_dStartStation, 0.0);
    EXPECT_EQ(topsoil.m_dEndStation, 0.0);
    EXPECT_EQ(CHdm::CStrDmx().m_dStation, 0.0);
    // Chainage 0 is a real station, K0+000, so rows whose station is read from text start at -1e10
    // instead, a value no road reaches.
    EXPECT_EQ(CHdm::CMbData().m_dStation, -1e10);
    EXPECT_EQ(CHdm::CMbJsg().m_dStation, -1e10);
    EXPECT_EQ(CHdm::CMbJsg().m_dEndStation, -1e10);
    EXPECT_EQ(CHdm::CLcShd().m_dStation, -1e10);
    EXPECT_EQ(CHdm::CTshFlBl().m_dStation, -1e10);
    EXPECT_EQ(CHdm::CZhdJk().m_dStation, -1e10);
}

TEST(CrossSectionRecords, TemplateRowCopiesTakeOnlyXAndYOfThePoints)
{
    // The first two points agree with the design text: 1.5;8 is a step 1.5 * 8 = 12.0 wide and 8.0
    // high, and 0%;2 is 2.0 wide and level. The heights and types given to the points are what a
    // copy is expected to drop.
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
    // The target already holds a point, so a size of 3 afterwards shows that assignment replaces
    // the list and does not append to it.
    assigned.m_arDesignPts.Add(Step(7.0, 7.0));
    assigned = row;
    // Runs the same checks on a copy-constructed row and on an assigned one, since both ways must
    // drop the same fields.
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
            // The source had heights 10 and 5 and types 3 and 4 here. Code that needs the controls
            // after copying a row has to set them again.
            EXPECT_EQ(copy.m_arDesignPts[i].dHeight, 0.0);
            EXPECT_EQ(copy.m_arDesignPts[i].nType, 0);
        }
        ASSERT_EQ(copy.m_arLiningPts.GetSize(), 1);
        EXPECT_EQ(copy.m_arLiningPts[0].y, -0.3);
        EXPECT_EQ(copy.m_arLiningPts[0].nType, 0);
    }
}

// A ditch copy keeps stations, slope-top distance, lines and points, but not name, type or
// transition flag. Anyone adding a field to the row must decide which group it belongs to.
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
    // The points follow the text above: 1;-0.6 goes 0.6 out and 0.6 down, and -1;0.6 goes 0.6 back
    // and 0.6 up.
    ditch.m_arDesignPts.Add(Step(0.6, -0.6));
    ditch.m_arDesignPts.Add(Step(0.4, 0.0));
    ditch.m_arDesignPts.Add(Step(-0.6, 0.6));
    ditch.m_strLiningLine = "0;-0.3";
    ditch.m_arLiningPts.Add(Step(0.0, -0.3));

    CHdm::CMbJsg assigned;
    // Gives the target a name of its own: the copy must end up with an empty name, neither this
    // "y" nor the source's "x".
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
    // Type 3 and height 8.0 act as markers: if the list moved its rows by copying them, both would
    // come back as 0.
    for (CHdm::CMbData& row : rows)
        row.m_arDesignPts.Add(Step(12.0, 8.0, 8.0, 3));
    // Each insertion at the front shifts all rows by one, so the three marked rows go from 0..2 to
    // 1000..1002, through every growth of the list on the way.
    for (int i = 0; i < 1000; ++i)
        rows.InsertAt(0, CHdm::CMbData());
    // Removal shifts the other way, which brings the marked rows to 990..992. The SetSize after it
    // adds rows at the end and must leave those indices alone.
    rows.RemoveAt(0, 10);
    rows.SetSize(rows.GetSize() + 100);
    for (int i = 990; i < 993; ++i) {
        ASSERT_EQ(rows[i].m_arDesignPts.GetSize(), 1) << i;
        EXPECT_EQ(rows[i].m_arDesignPts[0].nType, 3) << i;
        EXPECT_EQ(rows[i].m_arDesignPts[0].dHeight, 8.0) << i;
    }

    CArray<CHdm::CMbJsg> ditches;
    ditches.SetSize(1);
    // The name serves as a second marker, because an ordinary copy of a ditch row loses it.
    ditches[0].m_strName = "x";
    ditches[0].m_arDesignPts.Add(Step(1.0, -1.0, 2.0, 1));
    for (int i = 0; i < 1000; ++i)
        ditches.InsertAt(0, CHdm::CMbJsg());
    // One row pushed up by 1000 insertions now stands at index 1000.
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
    // Copied before the source is changed, so a list shared between the two would show 9.0 in the
    // copy. Unlike template and ditch rows, this record is copied whole.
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
    // The height mode is a text setting with a default of its own, while the numbers of a new wall
    // start at 0.
    EXPECT_EQ(wall.m_strHeightMode, "顶宽不变");
    for (double number : {wall.m_dHeight, wall.m_dBaseDepth, wall.m_dBaseSlope, wall.m_dTopWidth,
                          wall.m_dBaseWidth, wall.m_dEarSpacing, wall.m_dEarBaseWidth})
        EXPECT_EQ(number, 0.0);
    const CHdm::CShgX line;
    EXPECT_EQ(line.m_nOffsetType, 0);
    // The two types differ from each other: offsets start at type 0 and heights at type 2, so a
    // record filled with zeros is not the same as a new one.
    EXPECT_EQ(line.m_nHeightType, 2);
    EXPECT_EQ(line.m_dSetting1, 1.5);
    EXPECT_EQ(line.m_dSetting2, 1.0);
    // Starts at -1 and not at 0, as does the section of the record below, so code must not treat a
    // new record's value as an index.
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
    // Here the copy is changed and the original checked, the reverse of the trough depth case. The
    // ground text sits two levels down, in a row inside a list, so the list must copy its rows
    // too.
    copy.m_arDmx[0].m_strGroundL = "2;0.5";
    EXPECT_EQ(line.m_arDmx[0].m_strGroundL, "1;-0.2");

    // The outline belongs to a wall stored inside the placed record, so copying the outer record
    // has to copy the inner list as well.
    CHdm::CDqSet placed;
    placed.m_StartWall.m_arrOutline.Add(Step(0.5, 6.0));
    CHdm::CDqSet other = placed;
    other.m_StartWall.m_arrOutline[0].x = 9.0;
    EXPECT_EQ(placed.m_StartWall.m_arrOutline[0].x, 0.5);
    EXPECT_EQ(other.m_StartWall.m_arrOutline.GetSize(), 1);
}

// Splits the model in two: what is calculated from the tables is dropped, and what the user enters
// or sets is kept. A new member of CHdm belongs to one of the two groups and should get a line
// here.
TEST(CrossSectionRecords, DroppedResultsLeaveTheInputTablesAndSettings)
{
    CHdm sections;
    // Loads the template and wall libraries, whose 33 and 7 rows are counted at the end to show
    // that the reset does not touch them.
    sections.SetDefaults();
    sections.m_arDDmSj.SetSize(3);
    sections.m_nCalcFirst = 0;
    sections.m_nCalcLast = 2;
    // All five indices get valid values first, since -1 is both their expected state afterwards
    // and the sign that nothing is calculated.
    sections.m_nStagedFirst = sections.m_nStagedLast = sections.m_nShgXShown = 1;
    for (int* flag : {&sections.m_bTinPtChecked[0], &sections.m_bTinPtChecked[1], &sections.m_bGridEarthworkDone,
                      &sections.m_bWallLibChecked, &sections.m_bPrepared, &sections.m_bDesignLinesMade,
                      &sections.m_bStakeDataReady, &sections.m_bCapped, &sections.m_bStagedDone,
                      &sections.m_bLcShdChecked})
        *flag = 1;
    // Both lists of this member are filled because the reset treats them differently: m_arHdmFxDm
    // is emptied and m_arClData stays.
    sections.m_HdmFx.m_arClData.SetSize(2);
    sections.m_HdmFx.m_arHdmFxDm.SetSize(2);
    sections.m_GridEarthwork.m_dSpacing = 5.0;
    sections.m_GridEarthwork.m_arPoints.SetSize(4);
    sections.m_GridEarthwork.m_arLinesX.SetSize(3);
    sections.m_arDmx.SetSize(3);
    sections.m_arXgHdm.SetSize(1);
    sections.m_arHdmDdFy.SetSize(2);
    // The built flag and the points of the surface are input and stay, although m_bTinPtChecked,
    // the flag of the check on them, is cleared.
    sections.m_bTinBuilt[0] = 1;
    sections.m_tin[0].AddPoint(1, 2, 3);
    sections.m_nTopsoilMode = 0;
    sections.m_dLooseFactor[2] = 1.5;

    sections.ResetResults();
    EXPECT_EQ(sections.m_arDDmSj.GetSize(), 0);
    for (int index : {sections.m_nCalcFirst, sections.m_nCalcLast, sections.m_nStagedFirst, sections.m_nStagedLast,
                      sections.m_nShgXShown})
        EXPECT_EQ(index, -1);
    EXPECT_EQ(sections.m_bTinPtChecked[0] + sections.m_bTinPtChecked[1] + sections.m_bGridEarthworkDone +
                  sections.m_bWallLibChecked + sections.m_bPrepared + sections.m_bDesignLinesMade +
                  sections.m_bStakeDataReady + sections.m_bCapped + sections.m_bStagedDone +
                  sections.m_bLcShdChecked,
              0);
    EXPECT_EQ(sections.m_HdmFx.m_arHdmFxDm.GetSize(), 0);
    EXPECT_EQ(sections.m_HdmFx.m_arClData.GetSize(), 2);
    // The spacing goes back to its default of 20.0, not to the 5.0 set above, and the points go,
    // but the three rows of m_arLinesX remain.
    EXPECT_EQ(sections.m_GridEarthwork.m_dSpacing, 20.0);
    EXPECT_EQ(sections.m_GridEarthwork.m_arPoints.GetSize(), 0);
    EXPECT_EQ(sections.m_GridEarthwork.m_arLinesX.GetSize(), 3);

    EXPECT_EQ(sections.m_arDmx.GetSize(), 3);
    EXPECT_EQ(sections.m_arXgHdm.GetSize(), 1);
    EXPECT_EQ(sections.m_arHdmDdFy.GetSize(), 2);
    EXPECT_EQ(sections.m_arMbLib.GetSize(), 33);
    EXPECT_EQ(sections.m_arDqMb.GetSize(), 7);
    EXPECT_EQ(sections.m_bTinBuilt[0], 1);
    EXPECT_EQ(sections.m_tin[0].GetPoints().GetSize(), 1);
    EXPECT_EQ(sections.m_nTopsoilMode, 0);
    EXPECT_EQ(sections.m_dLooseFactor[2], 1.5);
}

// Fills the record with values that differ from the reset ones before calling Reset, so a field
// that Reset forgets is noticed. A new field of CDDmSj needs a value above the call and a check
// below it.
TEST(CrossSectionRecords, ASectionRecordResetAfterCappingHoldsNothing)
{
    CHdm::CDDmSj section;
    section.m_strCapReport[0] = "填边坡戴帽至地面线\r\n";
    section.m_strCapReport[1] = "挖边坡戴帽至地面线\r\n";
    section.m_Zh.station = 1200.0;
    section.m_Zh.leftPlates.SetSize(2);
    // Set to a valid row number, as the reset value of these indices is -1 and 0 would name the
    // first row.
    section.m_nEditSjx = section.m_nXgHdm = 3;
    for (double* number : {&section.m_dGroundElev, &section.m_dDesignElev, &section.m_dCutArea, &section.m_dFillArea,
                           &section.m_dStagedCutArea, &section.m_dStagedFillArea, &section.m_dLandL, &section.m_dLandR,
                           &section.m_dOverfillArea, &section.m_dStagedOverfillArea, &section.m_dTopsoilArea,
                           &section.m_dTopsoilDepth,
                           &section.m_dClearWidthL, &section.m_dClearWidthR, &section.m_dBenchArea, &section.m_dLowY,
                           &section.m_dHighY})
        *number = 4.5;
    section.m_strCapError = "左侧挡墙戴帽失败";
    section.m_bCutL = section.m_bCutR = 1;
    section.m_nTopsoil = 2;
    section.m_OuterL = CDataUnit{12.0, 98.0, 1.0, 1};
    section.m_OuterR = CDataUnit{14.0, 97.0, 1.0, 1};
    section.m_nWallKindL = 3;
    section.m_nWallKindR = 4;
    // Pointers let one loop fill the section's own lists; a list of values would fill copies.
    for (CArray<CDataUnit>* line : {&section.m_arWallL, &section.m_arWallR, &section.m_arFaceWallL,
                                    &section.m_arFaceWallR, &section.m_arGroundL, &section.m_arGroundR,
                                    &section.m_arClearL, &section.m_arClearR, &section.m_arSurfaceL,
                                    &section.m_arSurfaceR, &section.m_arRiroL, &section.m_arRiroR, &section.m_arSideL,
                                    &section.m_arSideR, &section.m_arOuterL, &section.m_arOuterR, &section.m_arStage1L,
                                    &section.m_arStage1R, &section.m_arStage2L, &section.m_arStage2R})
        line->Add(Step(1.0, 2.0));
    section.m_arExtraLine.SetSize(2);
    section.m_nCapKind = -2;
    section.m_nSideDitchPtsL = section.m_nSideDitchPtsR = 4;
    section.m_nJoinL = section.m_nJoinR = 2;
    // The old edges get a nonzero type on each side, 3 and -1, because the type must return to 0
    // together with the coordinates.
    section.m_OldEdgeL = CDataUnit{5.0, 99.0, 100.0, 3};
    section.m_OldEdgeR = CDataUnit{5.0, 99.0, 100.0, -1};

    section.Reset();
    // The station returns to the unset -1e10 and not to 0, which would be a real chainage.
    EXPECT_EQ(section.m_Zh.station, -1e10);
    EXPECT_EQ(section.m_Zh.leftPlates.GetSize(), 0);
    EXPECT_TRUE(section.m_strCapReport[0].IsEmpty() && section.m_strCapReport[1].IsEmpty());
    EXPECT_TRUE(section.m_strCapError.IsEmpty());
    EXPECT_EQ(section.m_nEditSjx, -1);
    EXPECT_EQ(section.m_nXgHdm, -1);
    // With -1 here GetTopsoilRow returns null; a reset to 0 would tie an empty section to the
    // first topsoil row.
    EXPECT_EQ(section.m_nTopsoil, -1);
    EXPECT_EQ(section.m_nJoinL, -1);
    EXPECT_EQ(section.m_nJoinR, -1);
    for (double number : {section.m_dGroundElev, section.m_dDesignElev, section.m_dCutArea, section.m_dFillArea,
                          section.m_dStagedCutArea, section.m_dStagedFillArea, section.m_dLandL, section.m_dLandR,
                          section.m_dOverfillArea, section.m_dStagedOverfillArea, section.m_dTopsoilArea,
                          section.m_dTopsoilDepth,
                          section.m_dClearWidthL, section.m_dClearWidthR, section.m_dBenchArea, section.m_dLowY,
                          section.m_dHighY})
        EXPECT_EQ(number, 0.0);
    for (const CDataUnit& unit : {section.m_OuterL, section.m_OuterR, section.m_OldEdgeL, section.m_OldEdgeR}) {
        EXPECT_EQ(unit.x + unit.y + unit.dHeight, 0.0);
        EXPECT_EQ(unit.nType, 0);
    }
    // Unlike the row indices, the wall and cap kinds and the side ditch point counts go back to 0,
    // the value that means none.
    EXPECT_EQ(section.m_bCutL + section.m_bCutR + section.m_nWallKindL + section.m_nWallKindR + section.m_nCapKind +
                  section.m_nSideDitchPtsL + section.m_nSideDitchPtsR,
              0);
    for (const CArray<CDataUnit>* line : {&section.m_arWallL, &section.m_arWallR, &section.m_arFaceWallL,
                                          &section.m_arFaceWallR, &section.m_arGroundL, &section.m_arGroundR,
                                          &section.m_arClearL, &section.m_arClearR, &section.m_arSurfaceL,
                                          &section.m_arSurfaceR, &section.m_arRiroL, &section.m_arRiroR,
                                          &section.m_arSideL, &section.m_arSideR, &section.m_arOuterL,
                                          &section.m_arOuterR, &section.m_arStage1L, &section.m_arStage1R,
                                          &section.m_arStage2L, &section.m_arStage2R})
        EXPECT_EQ(line->GetSize(), 0);
    EXPECT_EQ(section.m_arExtraLine.GetSize(), 0);
}

// A section keeps its topsoil row by index: the table's every stored edit resizes it, which would
// leave a pointer into the old rows.
TEST(CrossSectionRecords, ASectionFindsItsTopsoilRowAfterTheTableGrew)
{
    CHdm sections;
    sections.m_arQchBt.SetSize(2);
    sections.m_arQchBt[1].m_dThickness = 0.3;
    CHdm::CDDmSj section;
    // A new section has index -1, so the lookup gives null even though the table has rows. Callers
    // have to expect that.
    EXPECT_EQ(sections.GetTopsoilRow(section), nullptr);
    section.m_nTopsoil = 1;
    // Growing from 2 to 5000 rows is meant to force the list to move its storage; the index is
    // still good, and the row is found in the new place with its thickness of 0.3.
    sections.m_arQchBt.SetSize(5000);
    ASSERT_NE(sections.GetTopsoilRow(section), nullptr);
    EXPECT_EQ(sections.GetTopsoilRow(section)->m_dThickness, 0.3);
    // The index 1 is now past the end of a table of one row, and the lookup answers null instead
    // of reading beyond it.
    sections.m_arQchBt.SetSize(1);
    EXPECT_EQ(sections.GetTopsoilRow(section), nullptr);
}

// Checked by the compiler, so a member whose move may throw stops the build at once. An implicit
// move constructor is noexcept only if the moves of all bases and members are.
static_assert(std::is_nothrow_move_constructible_v<CHdm::CDDmSj>,
              "section lists move their records when they grow");

// Without plates the edge is the centre, so both sides give the station's elevation of 100.0.
TEST(CrossSectionRecords, SideEdgeElevationOfTheLastPlateOrTheCentre)
{
    CZh station;
    station.elevation = 100.0;
    EXPECT_EQ(station.GetSideEdgeElevation(1), 100.0);
    EXPECT_EQ(station.GetSideEdgeElevation(0), 100.0);
    // Two different levels show that the last plate counts, the outermost one: 99.7 and not 99.9.
    station.leftPlates.SetSize(2);
    station.leftPlates[0].level = 99.9;
    station.leftPlates[1].level = 99.7;
    station.rightPlates.SetSize(1);
    station.rightPlates[0].level = 100.2;
    EXPECT_EQ(station.GetSideEdgeElevation(1), 99.7);
    // Left is accepted as 1 and as -1, while 0 is the right side.
    EXPECT_EQ(station.GetSideEdgeElevation(-1), 99.7);
    EXPECT_EQ(station.GetSideEdgeElevation(0), 100.2);
}
