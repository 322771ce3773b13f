// A new project's cross-section data: every setting, the ready-made rows and libraries, and that
// each ready-made text is one the table checks accept.

#include "crosssection/hdm.h"
#include "crosssection/hdm_settings.h"
#include "crosssection/slope_template.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every setting of the section's settings block, in the block's order, with a new project's value.
const std::vector<std::pair<const char*, double>> kBlockDefaults = {
    {"Tin允许边的倍数", 10},      {"Tin允许边角度", 5},         {"Tin三维点显示内容", 2},
    {"方格网间距", 20.0},         {"方格网方量计算公式", 1},     {"方格网允许超数模", 1.0},
    {"地面线平距类型", 0},        {"地面线高差类型", 2},         {"地面线延伸方式", 1},
    {"地面线自动截断", 1},        {"地面线截断宽度", 0.0},       {"地面线标注平距高程", 0},
    {"边坡标注平距高程", 0},      {"板块只标注高程", 0},         {"排水沟外侧允许高差", 0.2},
    {"边沟外为填处理方式", 1},    {"排水沟拉坡段做填方", 1},     {"是否指定分页排放列数", 0},
    {"分页排放列数", 1},          {"分页图水平调整", 0},         {"横断面图间距", 50.0},
    {"横断面图按公里分页", 1},    {"横断面图横向间距", 200.0},   {"绘制横断面网格", 0},
    {"横断面板块标注", 0},        {"标注边坡编号", 0},           {"横断面图比例", 200.0},
    {"横断面模板图比例", 100.0},  {"横断面图字高", 20.0},        {"清表方式", 2},
    {"挖台阶", 0},                {"挖台阶最小坡度", 5.0},       {"挖台阶平台宽度", 2.0},
    {"挖台阶平台坡度", 2.0},      {"松实系数1", 1.23},           {"松实系数2", 1.16},
    {"松实系数3", 1.09},          {"松实系数4", 0.92},           {"优先填石", 0},
    {"体积计算方式", 0},          {"计入超填", 1},               {"填方延伸路槽", 1},
    {"挖方延伸路槽", 1},          {"挖方挡墙允许高出地面", 0},   {"挖方挡墙不计方量", 1},
    {"填方挡墙不计埋地方量", 1},  {"挡墙长度计算方式", 1},       {"计量开始线", -1},
    {"计量结束线", 0},            {"先戴帽再分期计量", 1},       {"施工线闭合方式", 2},
};

// A value of the drawing view reads as its default in a process without one.
double ValueOf(CHdm& model, const HdmSetting& setting)
{
    // Integer settings widen to double without loss, so one table of doubles can hold the expected
    // values of both kinds.
    if (setting.integer)
        return *setting.integer(model);
    // A null from real() is replaced by the setting's declared default, so for a drawing-view
    // setting the comparison still tests that declared default against the table.
    const double* value = setting.real(model);
    return value ? *value : setting.defaultValue;
}

// A model whose every setting and table holds something a new project does not.
void FillWithOtherValues(CHdm& model)
{
    // Neither 77 nor 77.5 occurs in kBlockDefaults, so a setting that SetDefaults() leaves alone
    // shows up as a mismatch. Drawing-view reals are passed over because their accessor may return
    // null, and writing through it would crash.
    for (const HdmSetting& setting : HdmSettings()) {
        if (setting.integer)
            *setting.integer(model) = 77;
        else if (!setting.drawingView)
            *setting.real(model) = 77.5;
    }
    // These fields stand outside the settings block, so the loop above does not reach them. Each
    // value differs from the default tested later: 5 against 200000, 7 against both 2 and 3, 9.0
    // against 200, 0.5 and 0.2.
    model.m_nTinPointLimit = 5;
    model.m_nEarthworkDecimals = model.m_nAreaDecimals = 7;
    model.m_dMaxSectionWidth = 80.0;
    model.m_dTinLineWidth = model.m_dTinLineFilterDist = model.m_dTinLineFilterDz = 9.0;
    // Zero here, since the default of this flag is 1; setting it to 1 like the other flags would
    // prove nothing.
    model.m_bTinLineFilter = 0;
    model.m_nShgXInputMode = 1;
    model.m_bTinBuilt[0] = model.m_bTinBuilt[1] = 1;
    model.m_tin[1].AddPoint(1, 2, 3);
    for (CArray<CHdm::CTinPt>* points : {&model.m_arTinPt[0], &model.m_arTinPt[1], &model.m_arTinQuery[0],
                                         &model.m_arTinQuery[1], &model.m_arTinQuery12, &model.m_arGridBoundary})
        points->SetSize(2);
    // The rows stay blank because the tests look at row counts. Tables that get ready-made rows
    // start with a different count from the one expected: m_arShgX has 4 against 2, m_arZhdJk 3
    // against 1. Rows appended to the old ones, and not put in their place, would be noticed as
    // well.
    model.m_arDmx.SetSize(3);
    model.m_arFlKchQj.SetSize(1);
    model.m_arEditSjx.SetSize(1);
    model.m_arZhdSjx.SetSize(1);
    model.m_arChqwJc.SetSize(1);
    model.m_arShgX.SetSize(4);
    model.m_arXgHdm.SetSize(1);
    model.m_arQchBt.SetSize(1);
    model.m_arLcShd.SetSize(1);
    model.m_arZhdJk.SetSize(3);
    model.m_arTshFlBl.SetSize(3);
    for (CArray<CHdm::CMbData>& table : model.m_arMb)
        table.SetSize(2);
    for (int side = 0; side < 2; ++side) {
        model.m_arChaoTian[side].SetSize(1);
        model.m_arJsg[side].SetSize(1);
        model.m_arPsgLp[side].SetSize(1);
        model.m_arDrainDepth[side].SetSize(1);
        model.m_arDqSet[side].SetSize(1);
        model.m_arDqFyData[side].SetSize(1);
        model.m_arHmqSet[side].SetSize(1);
    }
    model.m_arDqMb.SetSize(1);
    model.m_arHmqMb.SetSize(1);
    // One stray entry here makes 34 if the 33 ready-made templates are merely appended. The wall
    // library would likewise reach 8 and the face walls 4.
    model.m_arMbLib.SetSize(1);
    model.m_arDzhFyD.SetSize(1);
    model.m_arDzhFyLx.SetSize(1);
    model.m_arHdmDdFy.SetSize(1);
    model.m_arHdmDzhFy.SetSize(1);
    // Two sections with the range 0 to 1 and all flags raised look like a computed project, whose
    // results a reset has to drop.
    model.m_arDDmSj.SetSize(2);
    model.m_bPrepared = model.m_bCapped = model.m_bWallLibChecked = 1;
    model.m_nCalcFirst = 0;
    model.m_nCalcLast = 1;
}

// Each test body starts from a model that was filled with foreign values and then reset. The
// expectations therefore test SetDefaults() itself and not what the constructor happened to leave.
class NewProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fill has to come first: after SetDefaults() it would overwrite what the tests read.
        FillWithOtherValues(m_model);
        m_model.SetDefaults();
    }

    CHdm m_model;
};

} // namespace

TEST_F(NewProject, EverySettingTakesItsDefault)
{
    const std::span<const HdmSetting> settings = HdmSettings();
    // An assertion and not an expectation, because the loop indexes kBlockDefaults by the position
    // in settings and would run past its end if the lengths differed.
    ASSERT_EQ(settings.size(), kBlockDefaults.size());
    for (size_t i = 0; i < settings.size(); ++i) {
        // Comparing by position pins the order of the block as well as its keys. CString makes
        // this a comparison of text, where two bare char pointers would be compared by address.
        EXPECT_EQ(CString(settings[i].key), CString(kBlockDefaults[i].first)) << i;
        // The comparison is exact, without tolerance, so a default has to be the same double as
        // the literal in the table, for example 1.23.
        EXPECT_EQ(ValueOf(m_model, settings[i]), kBlockDefaults[i].second) << kBlockDefaults[i].first;
    }
    EXPECT_EQ(m_model.m_nTinPointLimit, 200000);
    EXPECT_EQ(m_model.m_nEarthworkDecimals, 2);
    EXPECT_EQ(m_model.m_nAreaDecimals, 3);
    EXPECT_EQ(m_model.m_dMaxSectionWidth, 0.0);
    EXPECT_EQ(m_model.m_dTinLineWidth, 200.0);
    EXPECT_EQ(m_model.m_bTinLineFilter, 1);
    EXPECT_EQ(m_model.m_dTinLineFilterDist, 0.5);
    EXPECT_EQ(m_model.m_dTinLineFilterDz, 0.2);
    EXPECT_EQ(m_model.m_nShgXInputMode, 0);
    // The fill set both flags to 1, so a flag that was not cleared lifts the sum above 0.
    EXPECT_EQ(m_model.m_bTinBuilt[0] + m_model.m_bTinBuilt[1], 0);
    EXPECT_EQ(m_model.m_tin[1].GetPoints().GetSize(), 0);

    // A model that was never reset already reads as a new project.
    CHdm fresh;
    // Only the constructor has run on this model. Keys and their order were compared above, so
    // values are enough here.
    for (size_t i = 0; i < settings.size(); ++i)
        EXPECT_EQ(ValueOf(fresh, settings[i]), kBlockDefaults[i].second) << kBlockDefaults[i].first;
}

TEST_F(NewProject, TablesAreEmptiedAndTheReadyMadeRowsInstalled)
{
    for (const CArray<CHdm::CTinPt>* points : {&m_model.m_arTinPt[0], &m_model.m_arTinPt[1], &m_model.m_arTinQuery[0],
                                               &m_model.m_arTinQuery[1], &m_model.m_arTinQuery12,
                                               &m_model.m_arGridBoundary})
        EXPECT_EQ(points->GetSize(), 0);
    // Sizes cannot be negative, so a sum of 0 means that each of these tables is empty. On failure
    // the sum tells how many rows are left, not which table holds them.
    EXPECT_EQ(m_model.m_arDmx.GetSize() + m_model.m_arFlKchQj.GetSize() + m_model.m_arEditSjx.GetSize() +
                  m_model.m_arZhdSjx.GetSize() + m_model.m_arChqwJc.GetSize() + m_model.m_arXgHdm.GetSize() +
                  m_model.m_arQchBt.GetSize() + m_model.m_arLcShd.GetSize() + m_model.m_arDzhFyD.GetSize() +
                  m_model.m_arDzhFyLx.GetSize() + m_model.m_arHdmDdFy.GetSize() + m_model.m_arHdmDzhFy.GetSize(),
              0);
    for (int side = 0; side < 2; ++side)
        EXPECT_EQ(m_model.m_arChaoTian[side].GetSize() + m_model.m_arJsg[side].GetSize() +
                      m_model.m_arPsgLp[side].GetSize() + m_model.m_arDrainDepth[side].GetSize() +
                      m_model.m_arDqSet[side].GetSize() + m_model.m_arDqFyData[side].GetSize() +
                      m_model.m_arHmqSet[side].GetSize(),
                  0)
            << side;

    // One row from stake "0" in each template table; only the ditches carry a lining line.
    for (int table = 0; table < 12; ++table) {
        // Row 0 is read next, so a table without rows has to end the test here.
        ASSERT_EQ(m_model.m_arMb[table].GetSize(), 1) << table;
        const CHdm::CMbData& row = m_model.m_arMb[table][0];
        EXPECT_EQ(row.m_strStation, "0");
        // Flipping the lowest bit pairs the tables 0 with 1, 2 with 3, up to 10 with 11, and the
        // two of a pair must share their design line. For table 6 the partner is 7, and for table
        // 7 it is 6.
        EXPECT_EQ(row.m_strDesignLine, m_model.m_arMb[table ^ 1][0].m_strDesignLine) << table;
        // Tables 4 to 7 must have a lining line and the other eight must not: for table 5 both
        // sides are false, for table 8 both are true.
        EXPECT_EQ(row.m_strLiningLine.IsEmpty(), table < 4 || table >= 8) << table;
        // Station tables and the template library use the same row type. A station row leaves name
        // and type blank, while a library entry leaves the station blank.
        EXPECT_TRUE(row.m_strName.IsEmpty() && row.m_strType.IsEmpty());
    }
    // Through the pair rule in the loop, this literal also fixes the design line of table 5.
    // Lining lines are not compared between partners, so the next literal speaks for table 7
    // alone.
    EXPECT_EQ(m_model.m_arMb[4][0].m_strDesignLine, "1;-0.6|0%;0.6|1;0.6");
    EXPECT_EQ(m_model.m_arMb[7][0].m_strLiningLine, "-3%;1.8542|1;-1.1044|0%;1.0828|1;1.1|0%;-0.1414");

    ASSERT_EQ(m_model.m_arZhdJk.GetSize(), 1);
    const CHdm::CZhdJk& widening = m_model.m_arZhdJk[0];
    EXPECT_EQ(widening.m_strStation, "0");
    // The number is not the 0 that the text reads but -1e10, so text and number are tested
    // separately.
    EXPECT_EQ(widening.m_dStation, -1e10);
    EXPECT_EQ(std::vector<double>({widening.m_dCutWidenL, widening.m_dFillWidenL, widening.m_dCutWidenR,
                                   widening.m_dFillWidenR}),
              std::vector<double>(4, 3.0));
    ASSERT_EQ(m_model.m_arTshFlBl.GetSize(), 1);
    EXPECT_EQ(m_model.m_arTshFlBl[0].m_strStation, "0");
    // Comparing whole vectors also tests the length of the array. The six shares add up to 100,
    // with 50 in each half.
    EXPECT_EQ(std::vector<double>(std::begin(m_model.m_arTshFlBl[0].m_dPercent),
                                  std::end(m_model.m_arTshFlBl[0].m_dPercent)),
              std::vector<double>({20, 20, 10, 20, 20, 10}));

    ASSERT_EQ(m_model.m_arShgX.GetSize(), 2);
    for (int i = 0; i < 2; ++i) {
        // The two rows differ in their names alone; the other values tested here are the same for
        // both.
        const CHdm::CShgX& line = m_model.m_arShgX[i];
        EXPECT_EQ(line.m_strName, i == 0 ? "一期" : "二期");
        EXPECT_EQ(line.m_nOffsetType, 0);
        EXPECT_EQ(line.m_nHeightType, 2);
        EXPECT_EQ(line.m_dSetting1, 1.5);
        EXPECT_EQ(line.m_dSetting2, 1.0);
        EXPECT_EQ(line.m_arDmx.GetSize(), 0);
    }

    // No results.
    EXPECT_EQ(m_model.m_arDDmSj.GetSize(), 0);
    EXPECT_EQ(m_model.m_bPrepared + m_model.m_bCapped + m_model.m_bWallLibChecked, 0);
    // Both ends are -1, an index that no section has.
    EXPECT_EQ(m_model.m_nCalcFirst, -1);
    EXPECT_EQ(m_model.m_nCalcLast, -1);
}

TEST_F(NewProject, TheTemplateLibraryHoldsItsThirtyThreeTemplatesByKind)
{
    const CArray<CHdm::CMbData>& library = m_model.m_arMbLib;
    ASSERT_EQ(library.GetSize(), 33);
    EXPECT_EQ(library[0].m_strName, "系统填方边坡6米");
    EXPECT_EQ(library[32].m_strName, "系统沟外挖边坡无平台");
    // Runs of equal kinds in library order, each with its length. A kind that came back after
    // another one would open a second run and fail, which a map of totals would not notice. The
    // expected lengths add up to 33.
    std::vector<std::pair<std::string, int>> kinds;
    for (const CHdm::CMbData& entry : library) {
        const std::string kind = entry.m_strType.GetString();
        // The test for empty comes first, since back() on an empty vector is undefined. A new run
        // opens at 0 and is counted up to 1 just below.
        if (kinds.empty() || kinds.back().first != kind)
            kinds.emplace_back(kind, 0);
        ++kinds.back().second;
        EXPECT_TRUE(entry.m_strStation.IsEmpty());
    }
    const std::vector<std::pair<std::string, int>> expected = {
        {CString("填方边坡").GetString(), 5},   {CString("挖方边坡").GetString(), 5},
        {CString("边沟").GetString(), 7},       {CString("排水沟").GetString(), 6},
        {CString("截水沟").GetString(), 1},     {CString("沟外填边坡").GetString(), 4},
        {CString("沟外挖边坡").GetString(), 5},
    };
    EXPECT_EQ(kinds, expected);
}

TEST_F(NewProject, TheWallAndFaceWallLibraries)
{
    const CArray<CHdm::CDqMb>& walls = m_model.m_arDqMb;
    ASSERT_EQ(walls.GetSize(), 7);
    // The pointers refer to elements of the model's own array, so they hold only while the library
    // is not resized.
    std::map<std::string, const CHdm::CDqMb*> byName;
    for (const CHdm::CDqMb& wall : walls) {
        byName[wall.m_strName.GetString()] = &wall;
        // Only the texts: the outline is parsed when the library is checked.
        EXPECT_EQ(wall.m_arrOutline.GetSize(), 0);
    }
    for (const char* name : {"路肩墙俯斜式06", "路堑墙4", "护脚墙1.5"}) {
        // Looking up a missing name with operator[] would insert a null pointer and the next line
        // would follow it, so the name is asserted first.
        ASSERT_TRUE(byName.count(CString(name).GetString())) << name;
        EXPECT_TRUE(byName[CString(name).GetString()]->m_strFillHeight.IsEmpty()) << name;
    }
    // The text is compared with its spaces, so reformatting the library entry fails here even if
    // it still parses to the same outline.
    EXPECT_EQ(walls[6].m_strOutline, "1000; -0.1 | 0; -1.5 | 1000; 0.875 | -0.25; 1.5 | 1000; -0.4");
    EXPECT_EQ(walls[0].m_strFillHeight, "3");

    const CArray<CHdm::CHmqMb>& faceWalls = m_model.m_arHmqMb;
    ASSERT_EQ(faceWalls.GetSize(), 3);
    EXPECT_EQ(faceWalls[0].m_strName, "顶6");
    EXPECT_EQ(faceWalls[1].m_strHeightMode, "底宽不变");
    // The equal-thickness mode goes with a base width of 0, the same rule the face-wall dialog
    // enforces.
    EXPECT_EQ(faceWalls[2].m_strHeightMode, "等厚");
    EXPECT_EQ(faceWalls[2].m_dTopWidth, 0.5);
    EXPECT_EQ(faceWalls[2].m_dBaseWidth, 0.0);
    for (const CHdm::CHmqMb& wall : faceWalls) {
        EXPECT_EQ(wall.m_dHeight, 6.0);
        EXPECT_EQ(wall.m_dBaseDepth, 1.0);
        EXPECT_EQ(wall.m_dBaseSlope, 5.0);
        EXPECT_EQ(wall.m_dEarSpacing, 3.0);
        EXPECT_EQ(wall.m_dEarBaseWidth, 0.5);
    }
}

// A typo in the ready-made data would only show when a user first computes a new project.
TEST_F(NewProject, EveryReadyMadeTextPassesItsCheck)
{
    // One array serves all calls. An empty text parsed after a filled one must leave no steps, so
    // the parser also has to clear what the previous call put there.
    CArray<CDataUnit> steps;
    auto parses = [&](const CString& text, const CString& where) {
        // The parser returns its complaint as text, and an empty string means that the template
        // was accepted.
        EXPECT_EQ(ParseSlopeTemplate(text, steps), CString()) << where;
        EXPECT_EQ(steps.GetSize() > 0, !text.IsEmpty()) << where;
    };
    // Station rows have no name, so the text itself tells which one failed; library entries below
    // are reported by name.
    for (const CArray<CHdm::CMbData>& table : m_model.m_arMb)
        parses(table[0].m_strDesignLine, table[0].m_strDesignLine);
    for (const CArray<CHdm::CMbData>& table : m_model.m_arMb)
        parses(table[0].m_strLiningLine, table[0].m_strLiningLine);
    for (const CHdm::CMbData& entry : m_model.m_arMbLib) {
        parses(entry.m_strDesignLine, entry.m_strName);
        parses(entry.m_strLiningLine, entry.m_strName);
    }
    for (int i = 0; i < m_model.m_arDqMb.GetSize(); ++i) {
        // The check runs on a copy, so an outline it parses does not end up in the model's
        // library.
        CHdm::CDqMb wall = m_model.m_arDqMb[i];
        EXPECT_EQ(wall.Check(), CString()) << wall.m_strName;
    }
}
