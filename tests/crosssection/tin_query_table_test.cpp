// The typed points looked up on both terrain models: elevations and fill or cut against the
// planes the models were built on, points off a model, incomplete rows, and models that cannot
// be built.

#include "section_table_fixture.h"
#include "scripted_interaction.h"
#include "tin_models.h"

namespace {

double NaturalGround(double x, double y)
{
    return 100.0 + 0.02 * x - 0.01 * y;
}

class TinQueryTableTest : public SectionTableTest {
protected:
    void SetUp() override
    {
        SectionTableTest::SetUp();
        // The design surface lies 0.2 m below the natural ground and covers less of it.
        tin_models::BuildGrid(m_model.m_tin[0], 10, 10, 10.0, 0.0, 0.0, NaturalGround);
        tin_models::BuildGrid(m_model.m_tin[1], 5, 5, 10.0, 0.0, 0.0,
                              [](double x, double y) { return NaturalGround(x, y) - 0.2; });
        m_model.m_bTinBuilt[0] = m_model.m_bTinBuilt[1] = 1;
        View().m_nElevationDecimals = 3;
        View().CreateTable(1, 1, "上一表", TRUE);
    }

    void AddQuery(const char* name, const char* x, const char* y, const char* h = "")
    {
        CHdm::CTinPt point;
        point.m_strName = name;
        point.m_strX = x;
        point.m_strY = y;
        point.m_strH = h;
        m_model.m_arTinQuery12.Add(point);
    }
};

TEST_F(TinQueryTableTest, ElevationsOfBothModelsAndTheirDifference)
{
    AddQuery("A", "12.5", "33", "7");
    AddQuery("B", "75", "20", "88.8");
    AddQuery("C", "40", "", "5");
    AddQuery("D", "30abc", "10");
    m_model.ShowTinQueryTable();

    EXPECT_EQ(View().m_strTitle, CString("数字模型高程查询表"));
    ASSERT_EQ(View().GetRowCount(), 4);
    ASSERT_EQ(View().GetColCount(), 7);
    const char* const headings[][2] = {{"点号", ""},      {"坐标", "X"},      {"", "Y"},      {"自然高程", "(m)"},
                                       {"设计高程", "(m)"}, {"填挖", "(m)"}, {"备注", ""}};
    for (int col = 1; col <= 7; ++col) {
        EXPECT_EQ(View().m_arrColumns[col].m_strHeading, CString(headings[col - 1][0]));
        EXPECT_EQ(View().m_arrColumns[col].m_strLine2, CString(headings[col - 1][1]));
    }
    EXPECT_EQ(View().m_arrColumns[2].m_nSpan, 2);
    EXPECT_EQ(Cells(1, 1, 7), (Texts{"A", "12.5", "33", FormatDouble(NaturalGround(12.5, 33.0), 3),
                                     FormatDouble(NaturalGround(12.5, 33.0) - 0.2, 3), "-0.200", ""}));
    // Off the design surface: the natural elevation alone.
    EXPECT_EQ(Cells(2, 1, 7), (Texts{"B", "75", "20", FormatDouble(NaturalGround(75.0, 20.0), 3), "", "", ""}));
    EXPECT_EQ(Cells(3, 1, 7), (Texts{"C", "40", "", "5", "", "", "坐标不完整"}));
    // A number followed by letters is no coordinate: the row says so, and no elevation is taken
    // from the digits before the letters.
    EXPECT_EQ(Cells(4, 4, 7), (Texts{"", "", "", "“30abc”不是有效的数值"}));

    const std::vector<const CDrawView::CDlZh*> marks = Marks("数模查询");
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0]->m_strText1, CString("A"));
    EXPECT_NEAR(marks[0]->m_pt.x, 12.5, 1e-12);
    EXPECT_NEAR(marks[0]->m_pt.y, 33.0, 1e-12);
    EXPECT_EQ(marks[0]->m_nStyle, 0);
    EXPECT_EQ(marks[1]->m_strText1, CString("B"));
}

TEST_F(TinQueryTableTest, NoTableWithoutRowsOrWithoutAModel)
{
    m_model.ShowTinQueryTable();
    EXPECT_EQ(View().m_strTitle, CString("上一表"));
    EXPECT_TRUE(Error().IsEmpty());

    // A model without points cannot be built: its message stands in place of the table, the
    // natural model's first, and the reason, naming the model, in place of the drawing. The
    // table is recomputed after every cell typed, so no message box may take the next keys.
    AddQuery("A", "12.5", "33");
    const struct {
        int model;
        const char* message;
        const char* reason;
    } cases[] = {{1, "尚未生成设计地形数模", "设计地形数模：三维点少于3个或全部位于一条直线上，无法生成数模。"},
                 {0, "尚未生成自然地形数模", "自然地形数模：三维点少于3个或全部位于一条直线上，无法生成数模。"}};
    for (const auto& c : cases) {
        m_model.m_bTinBuilt[c.model] = 0;
        m_model.m_arTinPt[c.model].RemoveAll();
        m_model.ShowTinQueryTable();
        EXPECT_EQ(Error(), CString(c.message));
        EXPECT_EQ(Reported(), CString(c.reason));
        EXPECT_EQ(View().m_strTitle, CString("上一表"));
    }
    EXPECT_TRUE(Responder().Messages().empty());
}

} // namespace
