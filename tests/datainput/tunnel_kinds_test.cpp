// The tunnel tables shown from the tunnel model: headings and choices that follow the design
// sections as they stand, columns whose order differs from the record's, numbers and flags shown
// back after a store, the lists of one lining stage only, and the instrument offered where points
// are measured.

#include "data_view_fixture.h"

#include "instrument/ui/port_dlg.h"
#include "platform/local_date.h"

#include <functional>

namespace {

using Cells = std::vector<CString>;

// Shows tunnel tables built from m_tunnel and reads back headings, choices and cells. A test fills
// the model and calls Show, or types into the grid and looks at the model. The instrument dialog
// and the date source are globals that the fixture or a test sets, and TearDown takes both back.
class TunnelKinds : public DataViewFixture {
protected:
    void SetUp() override
    {
        DataViewFixture::SetUp();
        // The view reaches the instrument dialog through this global; the tests then read from
        // m_port which view it was handed.
        g_pPortDlg = &m_port;
        // The tables follow the library from empty, not from a new project's sample section.
        m_tunnel.m_arShjDmK.RemoveAll();
    }

    void TearDown() override
    {
        // m_port ends with the fixture, so the global must not outlive it.
        g_pPortDlg = nullptr;
        // A date source set by one test would otherwise still answer in the next.
        SetLocalDateSource(nullptr);
        DataViewFixture::TearDown();
    }

    CListEx& Grid() { return m_view.m_List; }

    void Show(const char* key)
    {
        // Tests change the model and show the same key again; going through the empty key has the
        // table laid out afresh from the model.
        m_view.ShowDataType("");
        m_view.ShowDataType(key);
    }

    // Refers to the layout on show, so it has to be read before the next Show.
    const CListEx::CColAttrib& Column(int c) { return Grid().m_arrColAttrib[c]; }

    Cells Choices(int c)
    {
        const CStringArray& choices = Column(c).m_arrChoices;
        return Cells(choices.begin(), choices.end());
    }

    // Sets nothing but the name and does not look for an equal one, so a test can add the same
    // section twice.
    void AddSection(const char* name)
    {
        CSuiDao::CSdShjDmK section;
        section.m_strName = name;
        m_tunnel.m_arShjDmK.Add(section);
    }

    CPortDlg m_port;
};

TEST_F(TunnelKinds, DesignTablesFollowTheSectionLibrary)
{
    Show("SD_SHJDMK");
    EXPECT_EQ(Headings(), (Cells{"断面名称", "开挖断面", "初支断面", "二衬断面", "附一断面", "附二断面"}));
    // An empty library still gives one row, the blank one for input.
    EXPECT_EQ(Grid().GetRowCount(), 1);
    EXPECT_EQ(Column(4).m_strTip, CString("二衬断面数据，点击由对话框输入"));
    EXPECT_EQ(Column(6).m_arrMenuId[0], CDataView::ID_TUNNEL_SECTION_DIALOG);
    Show("SD_SHJDMSET");
    // The section choices come from the library, which is empty at this point, while the stages in
    // SD_FSDSH are a fixed list.
    EXPECT_TRUE(Choices(3).empty());
    EXPECT_TRUE(Choices(4).empty());
    Show("SD_FSDSH");
    EXPECT_TRUE(Choices(2).empty());
    EXPECT_EQ(Choices(3), (Cells{"开挖", "初支", "二衬", "附一", "附二"}));
    EXPECT_EQ(Column(10).m_strTip, CString("输入实测坐标诸欠挖"));
    EXPECT_EQ(Column(10).m_arrMenuText[0], CString("从对话框输入"));

    AddSection("单心圆");
    // The same name on purpose: the choices list both entries and do not merge them.
    AddSection("单心圆");
    // Stage index 2 is the third of the five stage columns, 二衬断面, and comes fourth in the row
    // after the name.
    m_tunnel.m_arShjDmK[1].m_strStage[2] = "R=5.5";
    Show("SD_SHJDMK");
    ASSERT_EQ(Grid().GetRowCount(), 3);
    EXPECT_EQ(RowTexts(1), (Cells{"单心圆", "", "", "R=5.5", "", ""}));
    Show("SD_SHJDMSET");
    EXPECT_EQ(Choices(3), (Cells{"单心圆", "单心圆"}));
    EXPECT_EQ(Choices(4), Choices(3));
}

TEST_F(TunnelKinds, RecordsShowInTheirColumnOrder)
{
    // The values number the members in the order they are set here, so the row reads as a
    // permutation: 4, 5, 2, 3, 1 puts the stations first and the tunnel name last.
    CSuiDao::CSdShjDmSet range;
    range.m_strTunnelName = "1";
    range.m_strStartSection = "2";
    range.m_strEndSection = "3";
    range.m_strStartStation = "4";
    range.m_strEndStation = "5";
    m_tunnel.m_arShjDmSet.Add(range);
    Show("SD_SHJDMSET");
    EXPECT_EQ(RowTexts(0), (Cells{"4", "5", "2", "3", "1"}));

    // Values that differ from one another, so two swapped columns cannot pass unseen.
    CSuiDao::CSdDClDm section;
    section.m_strStage = "二衬";
    section.m_strStation = "1500";
    section.m_strCentreX = "10";
    section.m_strCentreY = "20";
    section.m_strAzimuth = "90.3";
    section.m_strCentreH = "30";
    section.m_dTunnelOffset = -0.5;
    section.m_strDesignSection = "单心圆";
    section.m_strTunnelName = "隧道1";
    section.m_strMeasuredPoints = "1;2;3";
    m_tunnel.m_arDClDm.Add(section);
    Show("SD_DCLDM");
    // The height 30 comes before the azimuth 90.3, and the stage, set first in the record, is next
    // to last.
    EXPECT_EQ(RowTexts(0), (Cells{"1500", "10", "20", "30", "90.3", "-0.5", "隧道1", "单心圆", "二衬", "1;2;3"}));
    // The tunnel names come from the assignment rows.
    EXPECT_EQ(Choices(7), (Cells{"1"}));

    CSuiDao::CSdFit fit;
    fit.m_strRemark = "拱顶";
    fit.m_strCentreOffset = "0";
    m_tunnel.m_arFit.Add(fit);
    Show("SD_FIT");
    // The remark is set first but shown last; members left empty show as empty cells, not as 0.
    EXPECT_EQ(RowTexts(0), (Cells{"0", "", "", "", "", "拱顶"}));
}

TEST_F(TunnelKinds, OffsetAndLiftAreTwoLists)
{
    Show("SD_ZHX");
    EXPECT_EQ(Headings(), (Cells{"变化点桩号", "偏移值(左-右+)"}));
    // Both tables have the same two-column layout, so a mix-up of their lists would show as this
    // row turning up under SD_UPDOWN.
    TypeCell(Grid(), 0, 1, "100");
    TypeCell(Grid(), 0, 2, "-1.5");
    Show("SD_UPDOWN");
    EXPECT_EQ(Headings(), (Cells{"变化点桩号", "升降值(升+降-)"}));
    // One blank input row: nothing of the typed offset has been carried over.
    EXPECT_EQ(Grid().GetRowCount(), 1);
    EXPECT_TRUE(m_tunnel.m_arUpDown.IsEmpty());
    ASSERT_EQ(m_tunnel.m_arZhx.GetSize(), 1);
    EXPECT_EQ(m_tunnel.m_arZhx[0].m_strValue, CString("-1.5"));
}

// Which layouts offer the instrument and hand it the whole-line view.
TEST_F(TunnelKinds, OnlyMeasuredPointTablesOfferTheInstrument)
{
    const struct {
        const char* key;
        bool offered;
    } cases[] = {
        {"SD_SHJDMK", false}, {"SD_SHJDMSET", false}, {"SD_ZHX", false},    {"SD_UPDOWN", false},
        {"SD_FSDSH", false},  {"SD_ALERT", false},    {"SD_YP", true},      {"SD_DCLDM", false},
        {"SD_DDMPYZB", false}, {"SD_LXCLDM1", true},  {"SD_LXDDCHX1", true}, {"SD_LXDMPYZB1", false},
        {"SD_DGZT_ZERO", false}, {"SD_DGZT_KZH", false}, {"SD_GPZT_KZH", false},
        {"SD_ZHXZBCHX", false}, {"SD_LXJGWFY", false}, {"SD_FIT", true},
    };
    for (const auto& c : cases) {
        // Reset for each key, so a view handed over by the table before cannot count for this one.
        m_port.m_pTableView = nullptr;
        Show(c.key);
        EXPECT_EQ(m_view.m_btnTotalStation.isEnabled(), c.offered) << c.key;
        // Covers both cases: a table that offers the instrument must set the pointer, the others
        // must leave it null.
        EXPECT_EQ(m_port.m_pTableView == &m_line, c.offered) << c.key;
        // Being offered the instrument is not enough for CAD import: of these keys just SD_LXCLDM1
        // enables it.
        EXPECT_EQ(m_view.m_btnCadImport.isEnabled(), CString(c.key) == "SD_LXCLDM1") << c.key;
    }
}

// Numbers and flags of the measured tables after a store and a fresh show.
TEST_F(TunnelKinds, MeasuredCellsReadBackAfterAStore)
{
    // Numbers lose trailing zeros and are rounded to eight decimals, 0.123456789 to 0.12345679. An
    // empty number comes back as "0", but the empty cell of SD_FIT stays empty. What an empty flag
    // becomes depends on the table, 是 or 否.
    const struct {
        const char* key;
        int column;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"SD_DDMPYZB", 2, "", "0"},
        {"SD_DDMPYZB", 2, "1.50", "1.5"},
        {"SD_DDMPYZB", 3, "0.123456789", "0.12345679"},
        {"SD_LXDMPYZB3", 4, "", "是"},
        {"SD_DCLDM", 6, "-0.50", "-0.5"},
        {"SD_LXDDCHX0", 9, "", "否"},
        {"SD_ZHXZBCHX", 5, "", "否"},
        {"SD_LXJGWFY", 8, "是", "是"},
        {"SD_FIT", 3, "", ""},
    };
    for (const auto& c : cases) {
        m_tunnel.SetSampleData();
        Show(c.key);
        // One row for the values and a blank one after it, whatever number of rows the table
        // showed before.
        Grid().SetRowCount(2);
        // Gives the row a first cell, also in the cases that type an empty text.
        Grid().SetCellText(0, 1, "1500");
        Grid().SetCellText(0, c.column, c.typed);
        ASSERT_TRUE(m_view.StoreGridToDoc(TRUE)) << c.key;
        // Built again from the model, so the cell compared below is what was stored and not what
        // was typed.
        Show(c.key);
        EXPECT_EQ(Grid().GetCellText(0, c.column), CString(c.shown)) << c.key << " column " << c.column;
    }
}

TEST_F(TunnelKinds, ContinuousTablesShowTheirStageOnly)
{
    // The array index is the digit that ends the key: SD_LXCLDM2 shows list 2 and SD_LXCLDM0 list
    // 0.
    m_tunnel.m_arLxClPt[2].SetSize(2);
    m_tunnel.m_arLxClPt[2][0].m_strName = "二衬1";
    m_tunnel.m_arLxClPt[2][1].m_strName = "二衬2";
    m_tunnel.m_arLxClPt[0].SetSize(1);
    m_tunnel.m_arLxClPt[0][0].m_strName = "开挖1";
    Show("SD_LXCLDM2");
    EXPECT_EQ(Headings(), (Cells{"点号", "X", "Y", "H", "编码或桩号", "对应桩号"}));
    ASSERT_EQ(Grid().GetRowCount(), 3);
    EXPECT_EQ(Grid().GetCellText(0, 1), CString("二衬1"));
    // The matching station is shown but cannot be typed.
    EXPECT_FALSE(Grid().IsColumnEditable(6));
    for (int c = 1; c <= 6; ++c) {
        // Asserted before the entries are read by index.
        ASSERT_EQ(Column(c).m_arrMenuId.GetSize(), 2);
        EXPECT_EQ(Column(c).m_arrMenuId[0], CDataView::ID_REALTIME_MEASURE);
        EXPECT_EQ(Column(c).m_arrMenuText[1], CString("按里程排序"));
    }
    ASSERT_EQ(m_view.m_arrAssist.GetSize(), 1);
    EXPECT_EQ(m_view.m_arrAssist[0].m_strText, CString("生成示例数据"));
    // The command carries the tunnel model as its context, which is what its callback gets as
    // first argument.
    EXPECT_EQ(m_view.m_arrAssist[0].m_pContext, &m_tunnel);
    EXPECT_TRUE(m_view.m_btnSort.isVisible());

    Show("SD_LXCLDM0");
    ASSERT_EQ(Grid().GetRowCount(), 2);
    EXPECT_EQ(Grid().GetCellText(0, 1), CString("开挖1"));
    // Row 1 is the blank input row, so typing there appends a point to stage 0 at once, without a
    // separate store; stage 2 must stay as it was.
    TypeCell(Grid(), 1, 1, "开挖2");
    EXPECT_EQ(m_tunnel.m_arLxClPt[0].GetSize(), 2);
    EXPECT_EQ(m_tunnel.m_arLxClPt[2].GetSize(), 2);
    EXPECT_EQ(m_tunnel.m_arLxClPt[2][0].m_strName, CString("二衬1"));

    AddSection("马蹄形");
    Show("SD_LXDDCHX4");
    // The automatic match comes before the names taken from the library.
    EXPECT_EQ(Choices(5), (Cells{"自动匹配", "马蹄形"}));
    EXPECT_EQ(Choices(10), (Cells{"", "不校正", "自动校正", "前坡校正", "后坡校正"}));
    EXPECT_EQ(Column(5).m_arrMenuId[0], CDataView::ID_REALTIME_MEASURE);
    // In this table the measuring menu goes by column: column 5 has it and column 6 has none.
    EXPECT_TRUE(Column(6).m_arrMenuId.IsEmpty());
}

TEST_F(TunnelKinds, SampleDataShowsATextAndNoError)
{
    Show("SD_LXCLDM0");
    const CDataView::CAssistCommand& sample = m_view.m_arrAssist[0];
    // Called directly with its own context, as the button would. The returned text is the error,
    // so empty means success; the sample itself goes to the line's report.
    EXPECT_TRUE(sample.m_pfnCallback(sample.m_pContext, "SD_LXCLDM0", 0).IsEmpty());
    EXPECT_NE(m_line.m_strLastReport.Find("编码或桩号"), -1);
    // The sample is there to be read: the measured points are not filled with it.
    EXPECT_TRUE(m_tunnel.m_arLxClPt[0].IsEmpty());
}

TEST_F(TunnelKinds, ShieldTablesOfferTodayAndTheInitialAttitudes)
{
    // A fixed day keeps the list the same on any run, and its single-digit month and day show that
    // both are padded to two digits.
    SetLocalDateSource([] { return CLocalDate{2025, 7, 9}; });
    Show("SD_DGZT_ZERO");
    EXPECT_EQ(Choices(1), (Cells{"A", "B", "C", "1", "2", "3", "2025.07.09", "XX隧道盾构姿态"}));
    EXPECT_EQ(Column(2).m_arrMenuId[0], CDataView::ID_SHIELD_POINTS_DIALOG);
    // The table is shown again under another day, so the choice has to be worked out on each show
    // and not kept from the first.
    SetLocalDateSource([] { return CLocalDate{2025, 7, 10}; });
    Show("SD_DGZT_ZERO");
    // Index 6 is the date, after the three letters and three digits.
    EXPECT_EQ(Choices(1)[6], CString("2025.07.10"));

    // Two initial attitudes of the same name; both are offered, as with the design sections.
    m_tunnel.m_arDgZtZero.SetSize(2);
    m_tunnel.m_arDgZtZero[0].m_strName = "A";
    m_tunnel.m_arDgZtZero[1].m_strName = "A";
    Show("SD_DGZT_KZH");
    EXPECT_EQ(Choices(4), (Cells{"A", "A"}));
    EXPECT_EQ(Column(5).m_arrMenuId[0], CDataView::ID_SHIELD_POINTS_DIALOG);
    Show("SD_GPZT_KZH");
    EXPECT_EQ(Headings(), (Cells{"环号", "圆心偏距", "圆心高差", "标尺高差", "实测X", "实测Y", "实测H"}));
    // No records yet, so just the input row is there.
    EXPECT_EQ(Grid().GetRowCount(), 1);
}

} // namespace
