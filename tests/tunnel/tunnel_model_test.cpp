// The tunnel model as a new project holds it, what its reset discards, and the section library
// check.

#include "graphics/draw_view.h"
#include "app/process_objects.h"
#include "tunnel/sui_dao.h"
#include "tunnel/tunnel_settings.h"

#include <gtest/gtest.h>

namespace {

// Checks a tunnel model as its constructor leaves it, then what SetSampleData and Reset throw away
// and keep, the mapping between stage words and indices, and the check of the section library. The
// first four tests work on local models without a drawing view. The library tests share a fixture
// that installs one through g_pDrawView, because CheckSectionLibrary leaves its complaint there as
// the text shown instead of a drawing. A library case therefore goes through Check, which refills
// the library, clears that text and runs the check, and then compares the return value, the flag
// and the text.
TEST(TunnelModel, ANewModelHoldsTheSampleSectionAndTheDefaultSettings)
{
    CSuiDao tunnel;
    ASSERT_EQ(tunnel.m_arShjDmK.GetSize(), 1);
    const CSuiDao::CSdShjDmK& sample = tunnel.m_arShjDmK[0];
    EXPECT_EQ(sample.m_strName, "示例隧道");
    // Stages 0 to 2 come with a design text and the later ones without, so the expected value of
    // IsEmpty is simply stage >= 3.
    for (int stage = 0; stage < CSuiDao::StageCount; ++stage)
        EXPECT_EQ(sample.m_strStage[stage].IsEmpty(), stage >= 3) << stage;
    // Sizes cannot be negative, so a sum of zero proves that all the lists added here are empty.
    EXPECT_EQ(tunnel.m_arShjDmSet.GetSize() + tunnel.m_arDClDm.GetSize() + tunnel.m_arZhx.GetSize() +
                  tunnel.m_arLxClPt[0].GetSize() + tunnel.m_arAlert.GetSize() + tunnel.m_arDgZtZero.GetSize(),
              0);
    EXPECT_EQ(tunnel.m_nCrownHeightMode, 1);
    EXPECT_EQ(tunnel.m_dAreaInterval, 3.0);
    EXPECT_EQ(tunnel.m_nPointOrdering, 1);
    EXPECT_EQ(tunnel.m_dDrawingSpacing, 25.0);
    EXPECT_EQ(tunnel.m_nSplitMode, 0);
    EXPECT_EQ(tunnel.m_dSplitTolerance, 0.4);
    EXPECT_EQ(tunnel.m_strSplitCode, "SEC");
    EXPECT_EQ(tunnel.m_GenSdClData.m_dStationInterval, 5.0);
    EXPECT_EQ(tunnel.m_GenSdClData.m_bRightSide, 1);
    EXPECT_EQ(TunnelSettings().size(), 16u);
}

TEST(TunnelModel, SampleDataEmptiesTheInputAndTheResults)
{
    CSuiDao tunnel;
    // The model is dirtied in its input, a setting, two flags and its results, so that a reset of
    // only one of these groups fails below.
    tunnel.m_arShjDmK.SetSize(3);
    tunnel.m_arLxClPt[4].SetSize(2);
    tunnel.m_arYp.SetSize(1);
    tunnel.m_nPointOrdering = 0;
    tunnel.m_strSplitCode = "X";
    tunnel.m_bLibraryChecked = tunnel.m_bOffsetTableChecked = 1;
    tunnel.m_arDClDmFx.SetSize(2);
    tunnel.m_arLxDmFx[1].SetSize(2);
    tunnel.SetSampleData();
    EXPECT_EQ(tunnel.m_arShjDmK.GetSize(), 1);
    EXPECT_EQ(tunnel.m_arLxClPt[4].GetSize(), 0);
    EXPECT_EQ(tunnel.m_arYp.GetSize(), 0);
    EXPECT_EQ(tunnel.m_nPointOrdering, 1);
    EXPECT_EQ(tunnel.m_strSplitCode, "SEC");
    EXPECT_EQ(tunnel.m_bLibraryChecked + tunnel.m_bOffsetTableChecked, 0);
    EXPECT_EQ(tunnel.m_arDClDmFx.GetSize() + tunnel.m_arLxDmFx[1].GetSize(), 0);
}

// Results refer into the library, so a reset, which every change of the library runs, leaves
// none behind; the input stays.
TEST(TunnelModel, ResetDiscardsEveryResultAndFlag)
{
    CSuiDao tunnel;
    tunnel.m_arDClDm.SetSize(2);
    tunnel.m_arDClDmFx.SetSize(2);
    // The pointer addresses an outline inside an element of m_arShjDmK; refilling that array would
    // leave it dangling, which is why no result may outlive a Reset.
    tunnel.m_arDClDmFx[0].m_pOutline = &tunnel.m_arShjDmK[0].m_Outline[2];
    for (int stage = 0; stage < CSuiDao::StageCount; ++stage) {
        tunnel.m_arLxDmFx[stage].SetSize(1);
        tunnel.m_arLxDmFit[stage].SetSize(1);
        for (int& flag : tunnel.m_bStageResult[stage])
            flag = 1;
    }
    tunnel.m_bLibraryChecked = tunnel.m_bSectionLayoutChecked = tunnel.m_bOffsetTableChecked =
        tunnel.m_bLiftTableChecked = 1;
    tunnel.m_bSingleSectionResult[0] = tunnel.m_bSingleSectionResult[1] = 1;
    tunnel.Reset();
    EXPECT_EQ(tunnel.m_arDClDmFx.GetSize(), 0);
    // The two measured sections are input, unlike the m_arDClDmFx rows computed from such
    // sections, and must still be there.
    EXPECT_EQ(tunnel.m_arDClDm.GetSize(), 2);
    for (int stage = 0; stage < CSuiDao::StageCount; ++stage) {
        EXPECT_EQ(tunnel.m_arLxDmFx[stage].GetSize() + tunnel.m_arLxDmFit[stage].GetSize(), 0);
        for (int flag : tunnel.m_bStageResult[stage])
            EXPECT_EQ(flag, 0);
    }
    EXPECT_EQ(tunnel.m_bLibraryChecked + tunnel.m_bSectionLayoutChecked + tunnel.m_bOffsetTableChecked +
                  tunnel.m_bLiftTableChecked + tunnel.m_bSingleSectionResult[0] + tunnel.m_bSingleSectionResult[1],
              0);
}

TEST(TunnelModel, StageNamesAndIndices)
{
    const struct {
        const char* name;
        int index;
    } cases[] = {{"开挖", 0}, {"初支", 1}, {"支护", 1}, {"二衬", 2}, {"衬砌", 2},
                 {"附一", 3}, {"附二", 4}, {"附加", 0}, {"", 0}};
    // Two words may share an index, as 初支 and 支护 do, and a word without a stage of its own, or an
    // empty one, gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(GetTunnelStageIndex(c.name), c.index) << c.name;
    // The way back holds only from index to name to index; 支护 gives 1, but the name of stage 1
    // need not be 支护.
    for (int stage = 0; stage < CSuiDao::StageCount; ++stage)
        EXPECT_EQ(GetTunnelStageIndex(GetTunnelStageName(stage)), stage);
}

class SectionLibraryCheck : public ::testing::Test {
protected:
    void SetUp() override { g_pDrawView = &m_drawing; }
    void TearDown() override { g_pDrawView = nullptr; }

    // Checks a library of entries named so, each with the sample 二衬 unless a text is given.
    int Check(std::initializer_list<const char*> names, const char* text = nullptr)
    {
        // The lining text is copied before RemoveAll, which destroys the entry it comes from.
        const CString lining = m_tunnel.m_arShjDmK[0].m_strStage[2];
        m_tunnel.m_arShjDmK.RemoveAll();
        for (const char* name : names) {
            CSuiDao::CSdShjDmK entry;
            entry.m_strName = name;
            // A null text means the sample lining, while "" means an entry with no stage text at
            // all; the two must not be merged.
            entry.m_strStage[2] = text ? CString(text) : lining;
            m_tunnel.m_arShjDmK.Add(entry);
        }
        // The previous case's message is cleared, so an empty text afterwards means that this
        // check said nothing.
        m_drawing.SetNoDrawingText("");
        return m_tunnel.CheckSectionLibrary();
    }

    CString Shown() const { return m_drawing.GetShownText(); }

    CDrawView m_drawing;
    CSuiDao m_tunnel;
};

TEST_F(SectionLibraryCheck, NamesTextsAndOutlines)
{
    const CString prefix = "当前图形无法显示：隧道设计断面库数据有误或尚未输入完整：第";
    const CString stageWords =
        "隧道设计断面名称不能以“开挖”、“初支”、“支护”、“二衬”、“衬砌”、“附加”等施工阶段结尾。";
    // An empty shown text marks a case that passes. The number after 第 is the entry's position
    // counted from 1: X, Y, X is reported at 3 as a repeat of 1. Only the end of a name matters,
    // so 断面1 passes and A断面 does not.
    const struct {
        std::initializer_list<const char*> names;
        const char* text;
        CString shown;
    } cases[] = {
        {{"示例隧道", "断面1", "a隧"}, nullptr, ""},
        {{"A断面"}, nullptr, prefix + "1隧道设计断面名称不能以“断面”结尾。"},
        {{"示例", "隧道开挖"}, nullptr, prefix + "2" + stageWords},
        {{"衬砌"}, nullptr, prefix + "1" + stageWords},
        {{"X", "附加"}, nullptr, prefix + "2" + stageWords},
        {{"X", ""}, nullptr, prefix + "2隧道设计断面名称必须输入。"},
        {{"X", "Y", "X"}, nullptr, prefix + "3隧道设计断面名称不应与第1设计断面名称相同"},
        {{"X"}, "", prefix + "1隧道至少输入一个施工阶段的断面设计数据"},
        {{"X"}, "0;8", prefix + "1隧道设计断面隧道二衬断面无法计算面积"},
    };
    for (const auto& c : cases) {
        const bool sound = c.shown.IsEmpty();
        EXPECT_EQ(Check(c.names, c.text), sound ? 1 : 0) << c.shown;
        EXPECT_EQ(m_tunnel.m_bLibraryChecked, sound ? 1 : 0) << c.shown;
        EXPECT_EQ(Shown(), c.shown);
    }
    // An empty library is no library: nothing to say.
    m_tunnel.m_arShjDmK.RemoveAll();
    // The text is cleared again, since the last case of the loop left its message in the view.
    m_drawing.SetNoDrawingText("");
    EXPECT_EQ(m_tunnel.CheckSectionLibrary(), 0);
    EXPECT_EQ(Shown(), "");
}

TEST_F(SectionLibraryCheck, ASoundCheckLeavesEveryEntryWithItsOutlines)
{
    ASSERT_EQ(Check({"A", "B"}), 1);
    // The second entry is looked at, not the first, to show that the check builds outlines beyond
    // the start of the library.
    EXPECT_EQ(m_tunnel.m_arShjDmK[1].m_Outline[2].m_arElement.GetSize(), 8);
    EXPECT_EQ(m_tunnel.m_arShjDmK[1].m_Outline[2].m_strName, "B二衬");
}

} // namespace
