// "获取中桩高程" of the ground-line and construction-line tables, run from the assist menu on the
// data-input grid: which cells it fills and from where, what it refuses before touching a cell,
// and what it reports.

#include "data_view_fixture.h"

#include "alignment/profile_records.h"
#include "crosssection/centre_elevations.h"

#include <vector>

namespace {

class CentreElevationCommand : public DataViewFixture {
protected:
    void SetUp() override
    {
        DataViewFixture::SetUp();
        g_pDataView = &m_view;
        // A straight line northward from (0, 0): stake s lies at (s, 0).
        m_line.m_arrJd.SetSize(2);
        m_line.m_arrJd[0].m_strStation = "0";
        m_line.m_arrJd[0].m_strX = "0";
        m_line.m_arrJd[0].m_strY = "0";
        m_line.m_arrJd[1].m_strX = "3000";
        m_line.m_arrJd[1].m_strY = "0";
        ASSERT_TRUE(m_line.ComputePlan());
        m_sections.m_nGroundOffsetType = 0;
        m_sections.m_nGroundHeightType = 2;
    }

    void TearDown() override
    {
        g_pDataView = nullptr;
        DataViewFixture::TearDown();
    }

    void AddProfile(const char* station, const char* elevation)
    {
        CPmZdView::CZdmDmx row;
        row.m_strStation = station;
        row.m_strElevation = elevation;
        m_line.m_arrZdmDmx.Add(row);
        m_line.m_bGroundLineDone = 0;
    }

    static CHdm::CStrDmx Stake(const char* station, const char* centre, const char* left, const char* right)
    {
        CHdm::CStrDmx row;
        row.m_strStation = station;
        row.m_strCenterElev = centre;
        row.m_strGroundL = left;
        row.m_strGroundR = right;
        return row;
    }

    // Shows the table of the key and runs its assist command from the menu.
    void Run(const char* key)
    {
        m_view.ShowDataType("");
        m_view.ShowDataType(key);
        ASSERT_EQ(m_view.m_arrAssist.GetSize(), 1);
        ASSERT_EQ(m_view.m_arrAssist[0].m_strText, "获取中桩高程");
        Responder().ClearEvents();
        m_doc.SetModifiedFlag(FALSE);
        m_view.OnAssistCommand(CDataView::ID_ASSIST_FIRST);
    }

    std::vector<CString> CentreCells()
    {
        std::vector<CString> cells;
        for (int r = 0; r + 1 < m_view.m_List.GetRowCount(); ++r)
            cells.push_back(m_view.m_List.GetCellText(r, CCentreElevationRows::ColCentre));
        return cells;
    }

    static CString Missed(int count)
    {
        CString text;
        text.Format("\n\n尚存在有%d个桩号未获取高程，可能的原因有：\n1、该桩已输入中桩高程，软件不再计算获取\n"
                    "2、桩号输入不正确\n3、左右侧数据未正确输入",
                    count);
        return text;
    }
};

TEST_F(CentreElevationCommand, FillsEmptyCentresFromTheProfileOrBetweenTheFirstPointsOfBothSides)
{
    AddProfile("1000", "110");
    AddProfile("1500.004", "123.4");  // within the 0.005 deviation of stake 1500
    AddProfile("1600.006", "125");    // beyond it for stake 1600
    AddProfile("2000", "130");
    const struct {
        CHdm::CStrDmx stake;
        const char* expected;
    } cases[] = {
        // The profile's text as typed, not reformatted.
        {Stake("1500", "", "3;101.2|8;100", "2;100.2"), "123.4"},
        // 101.2 + (100.2 - 101.2) * 3 / 5 at three decimals.
        {Stake("1600", "", "3;101.2|8;100", "2;100.2"), "100.600"},
        // A typed centre is never replaced.
        {Stake("1700", "99.9", "3;101.2", "2;100.2"), "99.9"},
        // Both first points at the centre: their mean.
        {Stake("1800", "", "0;101|5;100", "0;100"), "100.500"},
        // Nothing on the right: missed.
        {Stake("1900", "", "3;101.2", ""), ""},
        // An incomplete first group: missed.
        {Stake("1950", "", "3;|8;100", "2;100.2"), ""},
        // A stake the line does not reach: missed.
        {Stake("9000", "", "3;101.2", "2;100.2"), ""},
    };
    std::vector<CString> expected;
    for (const auto& c : cases) {
        m_sections.m_arDmx.Add(c.stake);
        expected.push_back(c.expected);
    }

    Run("HDM_DMX");
    EXPECT_EQ(CentreCells(), expected);
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"已获取到3个桩号的中桩高程" + Missed(3)}));
    // Stored into the model with the modified mark, and one undo step back to the empty cells.
    EXPECT_EQ(m_sections.m_arDmx[1].m_strCenterElev, "100.600");
    EXPECT_TRUE(m_doc.IsModified());
    m_view.m_List.OnUndo();
    EXPECT_TRUE(m_view.m_List.GetCellText(1, CCentreElevationRows::ColCentre).IsEmpty());
}

TEST_F(CentreElevationCommand, CoordinatesGiveDistancesInPlanFromTheStake)
{
    m_sections.m_nGroundOffsetType = 2;
    // Stake 1500 lies at (1500, 0): the left point 5 m away (3-4-5), the right one 5 m away.
    m_sections.m_arDmx.Add(Stake("1500", "", "1497;-4;101|1490;-10;99", "1500;5;99"));
    // Offsets without coordinates do not make a coordinate point.
    m_sections.m_arDmx.Add(Stake("1600", "", "3;101", "2;100"));
    Run("HDM_DMX");
    EXPECT_EQ(CentreCells(), (std::vector<CString>{"100.000", ""}));
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"已获取到1个桩号的中桩高程" + Missed(1)}));
}

TEST_F(CentreElevationCommand, NothingFilledStoresNothing)
{
    m_sections.m_arDmx.Add(Stake("1500", "120", "3;101", "2;100"));
    Run("HDM_DMX");
    EXPECT_EQ(Responder().Messages(),
              (std::vector<CString>{"未计算获取到中桩高程，已输入中桩高程的，软件不再重新计算"}));
    EXPECT_FALSE(m_doc.IsModified());

    m_sections.m_arDmx.Add(Stake("", "", "3;101", "2;100"));
    Run("HDM_DMX");
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{Missed(1)}));
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(CentreElevationCommand, ConstructionLinesUseTheirOwnTypesAndNeverTheProfile)
{
    // Decreasing profile stations would refuse the ground-line table.
    AddProfile("2000", "130");
    AddProfile("1000", "110");
    m_sections.m_arShgX.SetSize(2);
    m_sections.m_nShgXInputMode = 0;
    m_sections.m_nGroundHeightType = 1;
    m_sections.m_arShgX[1].m_nHeightType = 2;
    m_sections.m_arShgX[1].m_arDmx.Add(Stake("1500", "", "3;101.2", "2;100.2"));
    Run("HDM_FQSHGX1");
    EXPECT_EQ(CentreCells(), (std::vector<CString>{"100.600"}));
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"已获取到1个桩号的中桩高程"}));
}

TEST_F(CentreElevationCommand, RefusalsChangeNoCell)
{
    const CString frame = "获取中桩高程功能使用错误:\n错误:高差类型不是“绝对高程”，不能获取中桩高程。";
    m_sections.m_arShgX.SetSize(2);

    // Only the entry row.
    Run("HDM_DMX");
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"请先输入地面线或施工线。"}));

    m_sections.m_arDmx.Add(Stake("1500", "", "3;101.2", "2;100.2"));
    m_sections.m_nGroundHeightType = 1;
    Run("HDM_DMX");
    EXPECT_EQ(Responder().Messages(),
              (std::vector<CString>{"项目设置中地面线高差类型不是“绝对高程”，不能从横断面地面线中获取中桩高程。", frame}));

    m_sections.m_arShgX[0].m_nHeightType = 1;
    m_sections.m_arShgX[0].m_arDmx.Add(Stake("1500", "", "3;101.2", "2;100.2"));
    Run("HDM_FQSHGX0");
    EXPECT_EQ(Responder().Messages(),
              (std::vector<CString>{"该施工线的高差类型不是“绝对高程”，不能从施工线中获取中桩高程。", frame}));
    EXPECT_EQ(CentreCells(), (std::vector<CString>{""}));

    // A profile in error refuses before any row is looked at.
    m_sections.m_nGroundHeightType = 2;
    AddProfile("2000", "130");
    AddProfile("1000", "110");
    Run("HDM_DMX");
    EXPECT_EQ(Responder().Messages().front(), "全线测设纵断面地面线数据有误，请更正后使用本功能。");
    EXPECT_EQ(CentreCells(), (std::vector<CString>{""}));

    // Keys of no such table, whatever the grid shows.
    for (const auto& [key, message] : {std::pair{"HDM_FQSHGX7", "施工线不存在。"},
                                       std::pair{"HDM_FQSHGX-1", "施工线不存在。"},
                                       std::pair{"HDM_LTBP", "数据类型错误。"}}) {
        Responder().ClearEvents();
        EXPECT_TRUE(CHdm::GetCentreElevations(&m_sections, key, 0).IsEmpty());
        EXPECT_EQ(Responder().Messages(), (std::vector<CString>{message})) << key;
    }
    EXPECT_FALSE(m_doc.IsModified());
}

} // namespace
