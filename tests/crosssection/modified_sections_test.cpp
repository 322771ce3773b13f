// Sections modified by hand: a sound table's values go into their sections, a faulty one changes
// no section at all.

#include "section_line_fixture.h"

#include <vector>

namespace {

class ModifiedSections : public SectionLineTest {
protected:
    void SetUp() override
    {
        SectionLineTest::SetUp();
        LayLine("0", "1000", 1000.0);
        // Prepared sections at K0+100, K0+120 and K0+140, the middle one inside a deduction.
        m_model.m_arDDmSj.SetSize(3);
        for (int i = 0; i < 3; ++i) {
            CHdm::CDDmSj& section = m_model.m_arDDmSj[i];
            section.m_Zh.station = Chainage("K0+100") + 20.0 * i;
            section.m_dCutArea = 1.0;
            section.m_strCapError = "old";
            section.m_arSideL.Add(CDataUnit{9.0, 90.0});
            section.m_arSideL.Add(CDataUnit{10.0, 91.0});
            section.m_arOuterR.Add(CDataUnit{11.0, 92.0});
        }
        m_model.m_arDDmSj[1].m_nCapKind = -1;
        m_model.m_nCalcFirst = 0;
        m_model.m_nCalcLast = 2;
        m_model.m_bPrepared = 1;
    }

    void AddModifiedRow(const char* stake, const char* cut = "3.5", const char* fill = "12.25")
    {
        CHdm::CXgHdm row;
        row.m_strStation = stake;
        row.m_strCutArea = cut;
        row.m_strFillArea = fill;
        row.m_strToeOffsetL = "15.5";
        row.m_strToeElevL = "98.25";
        row.m_strToeOffsetR = "16";
        row.m_strToeElevR = "97.5";
        row.m_strLandWidthL = "18.5";
        row.m_strLandWidthR = "19";
        m_model.m_arXgHdm.Add(row);
    }

    void ExpectUntouched(int i)
    {
        const CHdm::CDDmSj& section = m_model.m_arDDmSj[i];
        EXPECT_EQ(section.m_nXgHdm, -1) << i;
        EXPECT_EQ(section.m_dCutArea, 1.0) << i;
        EXPECT_EQ(section.m_strCapError, "old") << i;
        EXPECT_EQ(section.m_arSideL.GetSize(), 2) << i;
    }
};

TEST_F(ModifiedSections, ASoundTableWritesEveryRowIntoItsSection)
{
    AddModifiedRow("K0+140", "4", "5");
    AddModifiedRow("K0+100");
    // Beyond the last section: nothing to write, nothing to say.
    AddModifiedRow("K0+400");
    ASSERT_EQ(m_model.CheckModifiedSections(), 1) << Reported();
    EXPECT_TRUE(Reported().IsEmpty());

    const CHdm::CDDmSj& section = m_model.m_arDDmSj[0];
    EXPECT_EQ(section.m_nXgHdm, 1);
    EXPECT_TRUE(section.m_strCapError.IsEmpty());
    EXPECT_EQ(section.m_dCutArea, 3.5);
    EXPECT_EQ(section.m_dFillArea, 12.25);
    ASSERT_EQ(section.m_arSideL.GetSize(), 1);
    EXPECT_EQ(section.m_arSideL[0].x, 15.5);
    EXPECT_EQ(section.m_arSideL[0].y, 98.25);
    ASSERT_EQ(section.m_arSideR.GetSize(), 1);
    EXPECT_EQ(section.m_arSideR[0].x, 16.0);
    EXPECT_EQ(section.m_arSideR[0].y, 97.5);
    EXPECT_EQ(section.m_OuterL.x, 15.5);
    EXPECT_EQ(section.m_OuterR.y, 97.5);
    EXPECT_EQ(section.m_dLandL, 18.5);
    EXPECT_EQ(section.m_dLandR, 19.0);
    EXPECT_TRUE(section.m_arOuterR.IsEmpty());
    EXPECT_EQ(m_model.m_arDDmSj[2].m_nXgHdm, 0);
    EXPECT_EQ(m_model.m_arDDmSj[2].m_dFillArea, 5.0);
    ExpectUntouched(1);
}

TEST_F(ModifiedSections, AFaultyTableChangesNoSection)
{
    // Two rows without a section around a sound one: the later is named, and the sound one waits.
    AddModifiedRow("K0+110");
    AddModifiedRow("K0+100");
    AddModifiedRow("K0+120");
    EXPECT_EQ(m_model.CheckModifiedSections(), 0);
    EXPECT_EQ(Reported(), "第3行横断面不存在，也可能位于桥梁隧道段内。");
    for (int i = 0; i < 3; ++i)
        ExpectUntouched(i);

    // A fault of a row's own texts ends the check there.
    m_model.m_arXgHdm[2].m_strStation = "K0+140";
    m_model.m_arXgHdm[1].m_strCutArea.Empty();
    EXPECT_EQ(m_model.CheckModifiedSections(), 0);
    EXPECT_EQ(Reported(), "第2行修改横断面数据发现错误：挖方面积必须输入");
    for (int i = 0; i < 3; ++i)
        ExpectUntouched(i);

    // A number that does not read whole is no number: the row is named, not read from its digits.
    m_model.m_arXgHdm[1].m_strCutArea = "3.5";
    m_model.m_arXgHdm[1].m_strToeElevR = "97.5O";
    EXPECT_EQ(m_model.CheckModifiedSections(), 0);
    EXPECT_EQ(Reported(), "第2行修改横断面数据发现错误：“97.5O”不是有效的数值");
    for (int i = 0; i < 3; ++i)
        ExpectUntouched(i);
}

} // namespace
