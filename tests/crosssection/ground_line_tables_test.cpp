// The ground-line tables over stakes on a straight due north (and on a straight, an arc and a
// straight for the coordinates): the rows as typed by every input type, the points converted to
// offsets and elevations, and to coordinates in the three layouts, checked against the points
// laid off here from the line's closed forms.

#include "section_line_fixture.h"
#include "section_table_fixture.h"

#include <cmath>

namespace {

class GroundLineTableTest : public SectionTableTest {
protected:
    void SetUp() override
    {
        SectionTableTest::SetUp();
        StraightPlan(1000.0);
        Profile({"K0+000,100", "K1+000,110"});
    }

    void AddRow(const char* stake, const char* centre, const char* left, const char* right)
    {
        AddGroundLineRow(m_model, stake, centre, left, right);
    }

    void SetTypes(int offsetType, int heightType)
    {
        m_model.m_nGroundOffsetType = offsetType;
        m_model.m_nGroundHeightType = heightType;
    }
};

TEST_F(GroundLineTableTest, SectionsThatCannotBePreparedAreShownInPlaceOfTheTable)
{
    for (const auto build : {&CHdm::ShowGroundLineSurveyTable, &CHdm::ShowGroundLineTable}) {
        View().CreateTable(1, 1, "上一表", TRUE);
        m_model.m_bPrepared = 0;
        (m_model.*build)();
        EXPECT_EQ(Error(), CString("地面线数据存在错误，请先检查"));
        EXPECT_EQ(Reported(), CString("地面线数据存在错误，请先检查"));
        // Counted as prepared, no ground line leaves the view as it was.
        View().CreateTable(1, 1, "上一表", TRUE);
        m_model.m_bPrepared = 1;
        (m_model.*build)();
        EXPECT_EQ(View().m_strTitle, CString("上一表"));
        EXPECT_TRUE(Error().IsEmpty());
    }
}

TEST_F(GroundLineTableTest, TheRawTableShowsTheFieldsAsTypedByTheInputTypes)
{
    const struct Case {
        int offsetType;
        int heightType;
        const char* title;
        int columns;
        const char* heightHeading;
        const char* note;
        Texts firstRow;   // columns 1 to 7
        Texts secondRow;  // columns 4 to 7
        Texts thirdRow;   // columns 4 to 7
    } cases[] = {
        {0, 2, "横断面地面线数据表", 7, "高程(m)", "平距类型：相对中桩  ",
         {"1", "K0+100", "50", "5", "51", "3", "49"}, {"3", "", "", ""}, {"1", "2", "", ""}},
        {1, 1, "横断面地面线数据表", 7, "高差(m)", "平距类型：相对前点  高差类型：相对前点  ",
         {"1", "K0+100", "50", "5", "51", "3", "49"}, {"3", "", "", ""}, {"1", "2", "", ""}},
        {2, 0, "横断面地面线测量数据表", 9, "高差(m)", "高差类型：相对中桩  ",
         {"1", "K0+100", "50", "5", "51", "", "3"}, {"3", "", "", ""}, {"1", "2", "3", ""}},
        {2, 2, "横断面地面线测量数据表", 9, "高程(m)", "", {"1", "K0+100", "50", "5", "51", "", "3"},
         {"3", "", "", ""}, {"1", "2", "3", ""}},
    };
    // Short fields leave cells empty and surplus parts are dropped; a side of separators and
    // blanks still shows its empty fields.
    AddRow("K0+100", "50", "5;51|3|1;2;3;4", "3;49");
    AddRow("K0+200", "52", " | ", "");
    m_model.m_bPrepared = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title + std::to_string(c.offsetType) + std::to_string(c.heightType));
        SetTypes(c.offsetType, c.heightType);
        m_model.ShowGroundLineSurveyTable();
        EXPECT_EQ(View().m_strTitle, CString(c.title));
        ASSERT_EQ(View().GetColCount(), c.columns);
        EXPECT_EQ(View().m_arrColumns[4].m_strHeading, CString("左侧地面点"));
        EXPECT_EQ(View().m_arrColumns[4].m_nSpan, c.columns == 9 ? 3 : 2);
        EXPECT_EQ(View().m_arrColumns[c.columns].m_strLine2, CString(c.heightHeading));
        EXPECT_EQ(View().m_arrColumns[c.columns].m_strHeading, CString(""));
        ASSERT_EQ(View().GetRowCount(), 5);
        EXPECT_EQ(Cells(1, 1, 7), c.firstRow);
        EXPECT_EQ(Cells(2, 4, 7), c.secondRow);
        EXPECT_EQ(Cells(3, 4, 7), c.thirdRow);
        for (int r : {2, 3, 5})
            for (int col : {1, 2, 3})
                EXPECT_TRUE(Joined(r, col)) << r << " " << col;
        EXPECT_EQ(Cells(4, 1, 3), (Texts{"2", "K0+200", "52"}));
        EXPECT_EQ(View().m_nNoteLines, *c.note ? 1 : 0);
        EXPECT_EQ(Notes(), (Texts{*c.note ? "备注" : "", c.note, ""}));
        EXPECT_FALSE(View().IsTotalStationEnabled());
        EXPECT_EQ(PointColumns(), std::vector<int>(9, 0));
    }
}

TEST_F(GroundLineTableTest, OffsetsAndElevationsCountFromTheCentreWhateverTheInputTypes)
{
    const struct Case {
        int offsetType;
        int heightType;
        const char* centre;
        const char* left;
        Texts expected;  // offset and elevation of each left point
    } cases[] = {
        {0, 2, "50", "2;51|5;52", {"2.000", "51.000", "5.000", "52.000"}},
        {0, 0, "50", "2;1|5;-0.5", {"2.000", "51.000", "5.000", "49.500"}},
        {1, 1, "50", "2;1|3;-0.5", {"2.000", "51.000", "5.000", "50.500"}},
        // Within 0.0001 of the point before: left out.
        {0, 2, "50", "2;51|2.00005;51.00005|5;52", {"2.000", "51.000", "5.000", "52.000"}},
        // Measured off the normal: the distance from the centre point, a 3-4-5 triangle here.
        {2, 2, "50", "100;-3;51|104;-3;52", {"3.000", "51.000", "5.000", "52.000"}},
        // A centre typed as X;Y;H: offsets measured from it, heights counted from H.
        {2, 0, "100;-1;50", "100;-3;1", {"2.000", "51.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        m_model.m_arDmx.RemoveAll();
        SetTypes(c.offsetType, c.heightType);
        AddRow("K0+100", c.centre, c.left, "");
        m_model.m_bPrepared = 0;
        m_model.ShowGroundLineTable();
        ASSERT_EQ(m_model.m_bPrepared, 1) << Reported();
        EXPECT_EQ(View().m_strTitle, CString("横断面地面线数据表(平距高程格式)"));
        const int rows = static_cast<int>(c.expected.size()) / 2;
        ASSERT_EQ(View().GetRowCount(), rows);
        for (int r = 1; r <= rows; ++r)
            EXPECT_EQ(Cells(r, 4, 7), (Texts{c.expected[2 * r - 2], c.expected[2 * r - 1], "", ""})) << r;
        EXPECT_EQ(Cells(1, 1, 3), (Texts{"1", "K0+100", c.centre}));
    }
}

TEST_F(GroundLineTableTest, GroundExtendedForCappingIsListedAsTyped)
{
    // The table takes the points the preparation parsed, until capping extends them outward.
    AddRow("K0+100", "50", "2;51|5;52", "3;49");
    m_model.ShowGroundLineXyzTable(1);
    ASSERT_EQ(m_model.m_bPrepared, 1) << Reported();
    std::vector<Texts> typed;
    for (int r = 1; r <= View().GetRowCount(); ++r)
        typed.push_back(Cells(r, 1, 7));
    ASSERT_EQ(typed.size(), 4u);
    m_model.m_nGroundExtendMode = 2;
    m_model.m_nTopsoilMode = 0;
    m_model.PrepareClearingLines(0);
    ASSERT_EQ(m_model.m_arDDmSj[0].m_arGroundL.GetSize(), 4);
    m_model.ShowGroundLineXyzTable(1);
    ASSERT_EQ(View().GetRowCount(), 4);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(Cells(r, 1, 7), typed[static_cast<size_t>(r - 1)]) << r;
}

TEST_F(GroundLineTableTest, StakesThatDoNotEvaluateOrAreFaultyAreLeftOutOfTheConvertedTables)
{
    // The profile starts at K0+050, so K0+000 has no design elevation; the computation range
    // ends at K0+150, so the faulty K0+300 was never checked by the preparation.
    View().m_arrZdmShj.RemoveAll();
    Profile({"K0+050,100", "K1+000,110"});
    View().m_bIntervalOnly = 1;
    View().m_strIntervalStart = "K0+050";
    View().m_strIntervalEnd = "K0+150";
    AddRow("K0+000", "50", "5;51", "5;49");
    AddRow("K0+100", "50", "5;51", "5;49");
    AddRow("K0+300", "50", "5;51|7", "5;49");
    AddRow("K0+400", "50", " | |", "");

    m_model.ShowGroundLineSurveyTable();
    EXPECT_EQ(View().GetRowCount(), 7);

    m_model.ShowGroundLineTable();
    ASSERT_EQ(View().GetRowCount(), 2);
    EXPECT_EQ(Cells(1, 1, 7), (Texts{"2", "K0+100", "50", "5.000", "51.000", "5.000", "49.000"}));
    // A side of separators and blanks has no point.
    EXPECT_EQ(Cells(2, 1, 7), (Texts{"4", "K0+400", "50", "", "", "", ""}));
    EXPECT_EQ(Notes(), (Texts{"备注", "地面线数据有误未列出：K0+300", ""}));

    m_model.ShowGroundLineXyzTable(1);
    ASSERT_EQ(View().GetRowCount(), 4);
    EXPECT_EQ(Cells(4, 1, 3), (Texts{"4", "K0+400", "中桩"}));
    EXPECT_EQ(Notes(), (Texts{"备注", "地面线数据有误未列出：K0+300", ""}));
}

TEST_F(GroundLineTableTest, AnEmptyCentreElevationIsTheProfileGroundAtTheStake)
{
    AddGroundRows({"K0+050,60", "K0+100,61.5"});
    SetTypes(0, 0);
    AddRow("K0+100", "", "5;1.5", "4;-1");
    m_model.ShowGroundLineTable();
    ASSERT_EQ(m_model.m_bPrepared, 1) << Reported();
    EXPECT_EQ(Cells(1, 3, 7), (Texts{"", "5.000", "63.000", "4.000", "60.500"}));

    m_model.ShowGroundLineXyzTable(1);
    EXPECT_EQ(Cells(1, 3, 7), (Texts{"中桩", "0", "100.000", "0.000", "61.500"}));
}

TEST_F(GroundLineTableTest, TheCoordinateTableInItsThreeLayouts)
{
    AddRow("K0+100", "50", "2;51|5;52", "3;49");
    AddRow("K0+200", "60", "", "");
    m_model.m_bPrepared = 1;

    m_model.ShowGroundLineXyzTable(0);
    EXPECT_EQ(View().m_strTitle, CString("横断面地面线数据表(三维坐标格式)"));
    ASSERT_EQ(View().GetColCount(), 11);
    EXPECT_EQ(View().m_arrColumns[8].m_strHeading, CString("右侧地面点"));
    EXPECT_EQ(View().m_arrColumns[8].m_nSpan, 4);
    EXPECT_EQ(PointColumns(), (std::vector<int>{2, 4, 5, 6, 7, 0, 0, 0, 0}));
    ASSERT_EQ(View().GetRowCount(), 3);
    EXPECT_EQ(Cells(1, 1, 11), (Texts{"1", "K0+100", "50", "2.000", "100.000", "-2.000", "51.000", "3.000",
                                       "100.000", "3.000", "49.000"}));
    EXPECT_EQ(Cells(2, 1, 11),
              (Texts{"", "", "", "5.000", "100.000", "-5.000", "52.000", "", "", "", ""}));
    EXPECT_TRUE(Joined(2, 3));
    EXPECT_EQ(Cells(3, 1, 4), (Texts{"2", "K0+200", "60", ""}));

    const Texts centre = {"中桩", "0", "100.000", "0.000", "50"};
    const Texts left2 = {"左", "-2.000", "100.000", "-2.000", "51.000"};
    const Texts left5 = {"", "-5.000", "100.000", "-5.000", "52.000"};
    const Texts right3 = {"右", "3.000", "100.000", "3.000", "49.000"};
    const struct Case {
        int layout;
        std::vector<Texts> rows;  // columns 3 to 7 of the first stake's block
        int joinedPointRow;       // the row whose 点位 joins the side's first
    } cases[] = {
        {1, {centre, left2, left5, right3}, 3},
        {2, {Texts{"左", "-5.000", "100.000", "-5.000", "52.000"},
             Texts{"", "-2.000", "100.000", "-2.000", "51.000"}, centre, right3},
         2},
        // Any other value lays the points out across the section.
        {7, {Texts{"左", "-5.000", "100.000", "-5.000", "52.000"},
             Texts{"", "-2.000", "100.000", "-2.000", "51.000"}, centre, right3},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        m_model.ShowGroundLineXyzTable(c.layout);
        ASSERT_EQ(View().GetColCount(), 7);
        EXPECT_EQ(View().m_arrColumns[5].m_strHeading, CString("坐标"));
        EXPECT_EQ(View().m_arrColumns[5].m_nSpan, 3);
        EXPECT_EQ(PointColumns(), (std::vector<int>{2, 4, 5, 6, 7, 0, 0, 0, 0}));
        ASSERT_EQ(View().GetRowCount(), 5);
        EXPECT_EQ(Cells(1, 1, 2), (Texts{"1", "K0+100"}));
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(Cells(r, 3, 7), c.rows[r - 1]) << r;
            EXPECT_EQ(Joined(r, 1), r > 1) << r;
            EXPECT_EQ(Joined(r, 2), r > 1) << r;
            EXPECT_EQ(Joined(r, 3), r == c.joinedPointRow) << r;
        }
        // Both sides empty: the centre row alone.
        EXPECT_EQ(Cells(5, 1, 7), (Texts{"2", "K0+200", "中桩", "0", "200.000", "0.000", "60"}));
        EXPECT_FALSE(View().IsTotalStationEnabled());
    }
}

TEST_F(GroundLineTableTest, PointsLieOnTheNormalOfAStraightAnArcAndAStraight)
{
    // Replaces the straight: 100 m due north, 100 m of an arc of R 200 turning right, 100 m.
    View().m_arrPmElement.RemoveAll();
    AddElement('Z', 100.0);
    AddElement('Y', 100.0, 200.0, 1);
    AddElement('Z', 100.0);
    ClosePlan();
    View().m_arrZdmShj.RemoveAll();
    Profile({"K0+000,100", "K0+300,103"});
    View().m_nCoordDecimals = 8;
    View().m_nDistanceDecimals = 8;
    const double offsets[] = {1.5, 7.25, 20.0};
    for (const char* stake : {"K0+050", "K0+150", "K0+250"})
        AddRow(stake, "50", "1.5;50|7.25;51|20;52", "1.5;50|7.25;51|20;52");

    // The centre and the forward azimuth at s metres from K0+000, from the closed forms.
    const double radius = 200.0;
    const auto centre = [&](double s, double& x, double& y, double& azimuth) {
        if (s <= 100.0) {
            x = s;
            y = 0.0;
            azimuth = 0.0;
            return;
        }
        const double t = std::min(s, 200.0) - 100.0;
        azimuth = t / radius;
        x = 100.0 + radius * std::sin(azimuth);
        y = radius * (1.0 - std::cos(azimuth));
        x += (s - 100.0 - t) * std::cos(azimuth);
        y += (s - 100.0 - t) * std::sin(azimuth);
    };

    m_model.ShowGroundLineXyzTable(2);
    ASSERT_EQ(m_model.m_bPrepared, 1) << Reported();
    ASSERT_EQ(View().GetRowCount(), 3 * 7);
    for (int k = 0; k < 3; ++k) {
        double x0 = 0.0;
        double y0 = 0.0;
        double azimuth = 0.0;
        centre(50.0 + 100.0 * k, x0, y0, azimuth);
        const int first = 7 * k + 1;
        for (int j = 0; j < 7; ++j) {
            SCOPED_TRACE(std::to_string(k) + " " + std::to_string(j));
            // Left from the outermost point, the centre, then right outward; left is a quarter
            // turn anticlockwise from the azimuth.
            const double offset = j < 3 ? -offsets[2 - j] : j == 3 ? 0.0 : offsets[j - 4];
            EXPECT_NEAR(Number(first + j, 4), offset, 1e-8);
            EXPECT_NEAR(Number(first + j, 5), x0 - offset * std::sin(azimuth), 1e-6);
            EXPECT_NEAR(Number(first + j, 6), y0 + offset * std::cos(azimuth), 1e-6);
        }
    }
}

} // namespace
