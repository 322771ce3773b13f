// The store step: the key table picks the store and what an edit throws away, unknown and
// unusable keys store nothing, and cells are brought into their file row's safe form first.

#include "data_view_fixture.h"

#include "alignment/edge_line.h"

#include "platform/file_paths.h"
#include "test_support.h"

#include <QTemporaryDir>

#include <map>

namespace {

// Every flag the store step can clear, by a name for the table of cases.
std::map<std::string, int*> Flags(CPmZdView& line, CHdm& sections, CSuiDao& tunnel, CBridge& bridges)
{
    std::map<std::string, int*> flags = {
        {"whole-line", &line.m_bWholeLineDone},     {"plan", &line.m_bPlanDone},
        {"profile-station", &line.m_bProfileStationsDone},
        {"ground-line", &line.m_bGroundLineDone},   {"profile", &line.m_bProfileDesignDone},
        {"widths", &line.m_bWidthsDone},            {"crossfalls", &line.m_bCrossfallsDone},
        {"control-points", &line.m_bControlPointsDone},
        {"junctions", &line.m_bJunctionsDone},
        {"bridge-templates", &bridges.m_bJgMbChecked},
        {"var-section", &bridges.m_bBjmMbChecked},
        {"tin1", &sections.m_bTinPtChecked[0]},     {"tin2", &sections.m_bTinPtChecked[1]},
        {"hdm-prepared", &sections.m_bPrepared},    {"design-lines", &sections.m_bDesignLinesMade},
        {"base-data", &sections.m_bStakeDataReady}, {"capped", &sections.m_bCapped},
        {"staged", &sections.m_bStagedDone},        {"trough", &sections.m_bLcShdChecked},
        {"wall-library", &sections.m_bWallLibChecked},
        {"tunnel-single", &tunnel.m_bSingleSectionResult[1]},
    };
    for (int stage = 0; stage < CSuiDao::StageCount; ++stage)
        flags["tunnel-stage" + std::to_string(stage)] = &tunnel.m_bStageResult[stage][2];
    for (int i = 0; i < bridges.m_aQl.GetSize(); ++i)
        flags["bridge" + std::to_string(i)] = &bridges.m_aQl[i].m_bComputed;
    for (int i = 0; i < line.m_arrDlBxRight.GetSize(); ++i) {
        flags["right-edge" + std::to_string(i)] = &line.m_arrDlBxRight[i].m_bBuilt;
        flags["left-edge" + std::to_string(i)] = &line.m_arrDlBxLeft[i].m_bBuilt;
    }
    return flags;
}

class GridStore : public DataViewFixture {
protected:
    void SetUp() override
    {
        DataViewFixture::SetUp();
        m_bridges.m_aQl.SetSize(3);
        m_line.m_arrDlBxLeft.SetSize(4);
        m_line.m_arrDlBxRight.SetSize(4);
        m_flags = Flags(m_line, m_sections, m_tunnel, m_bridges);
        for (auto& [name, flag] : m_flags)
            *flag = 1;
    }

    void TearDown() override
    {
        // Newest first: a key recorded twice gets back its own store, not the first recorder.
        for (auto it = m_recorded.rbegin(); it != m_recorded.rend(); ++it)
            CDataView::SetStoreFunction(it->first.c_str(), it->second);
        DataViewFixture::TearDown();
    }

    // A store of the key that records the number it was handed and accepts the rows, in place
    // of the key's own store until the end of the test.
    void Record(const char* key)
    {
        m_recorded.emplace_back(key, CDataView::GetStoreFunction(key));
        ASSERT_TRUE(CDataView::SetStoreFunction(key, [this](CDataView&, int number) {
            m_numbers.push_back(number);
            return 1;
        }));
    }

    std::set<std::string> Cleared() const
    {
        std::set<std::string> cleared;
        for (const auto& [name, flag] : m_flags)
            if (*flag == 0)
                cleared.insert(name);
        return cleared;
    }

    std::map<std::string, int*> m_flags;
    std::vector<std::pair<std::string, CDataView::StoreFunction>> m_recorded;
    std::vector<int> m_numbers;
};

TEST_F(GridStore, AnEditClearsWhatTheKindFeeds)
{
    const std::set<std::string> sectionFour = {"design-lines", "base-data", "capped", "staged"};
    const std::set<std::string> sectionAll = {"tin1", "tin2", "hdm-prepared", "design-lines",
                                              "base-data", "capped", "staged", "trough",
                                              "wall-library"};
    const std::set<std::string> tunnelAll = {"tunnel-single", "tunnel-stage0", "tunnel-stage1",
                                             "tunnel-stage2", "tunnel-stage3", "tunnel-stage4"};
    auto join = [](std::initializer_list<std::set<std::string>> parts) {
        std::set<std::string> all;
        for (const auto& part : parts)
            all.insert(part.begin(), part.end());
        return all;
    };
    const std::set<std::string> widths =
        join({{"widths", "whole-line", "junctions", "bridge-templates", "var-section", "bridge0",
               "bridge1", "bridge2"},
              sectionAll, tunnelAll});
    struct Case {
        const char* key;
        int number;   // handed to the store
        std::set<std::string> cleared;
    };
    const Case cases[] = {
        {"PMZD_KZD", 0, {"control-points"}},
        {"PMZD_ZDMSHJ", 0,
         join({{"profile", "profile-station", "whole-line", "bridge-templates", "var-section",
                "bridge0", "bridge1", "bridge2"},
               sectionAll, tunnelAll})},
        {"HDM_LC", 0, join({{"trough"}, sectionFour})},
        {"TIN_PT_2", 1, {"tin2"}},
        {"PMZD_BRIDGE2", 2, {"bridge2"}},
        {"PMZD_DLBXR3", 3, join({widths, {"right-edge3"}})},
        {"PMZD_DLBXL3", 3, join({widths, {"left-edge3"}})},
        {"SD_LXCLDM2", 2, {"tunnel-stage2"}},
        {"PMZD_SBXJGW", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        for (auto& [name, flag] : m_flags)
            *flag = 1;
        m_numbers.clear();
        CString family(c.key);
        for (const char* prefix : {"PMZD_BRIDGE", "PMZD_DLBXR", "PMZD_DLBXL", "SD_LXCLDM"})
            if (family.Find(prefix) == 0)
                family = prefix;
        Record(family.GetString());
        LayOut(c.key, {"a"}, {{"1"}});
        EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 1);
        EXPECT_EQ(Cleared(), c.cleared);
        EXPECT_EQ(m_numbers, std::vector<int>{c.number});
    }
}

TEST_F(GridStore, StoringWithoutAnEditClearsNothing)
{
    LayOut("PMZD_PM", {"交点名"});
    EXPECT_NE(m_view.StoreGridToDoc(FALSE), 0);
    EXPECT_TRUE(Cleared().empty());
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(GridStore, NumbersThatNameNothingStoreNothing)
{
    // Four right edge lines (0 to 3), lining stages 0 to 4.
    for (const char* key : {"PMZD_DLBXR9", "PMZD_DLBXRx", "PMZD_BRIDGE3", "SD_LXCLDM7"}) {
        SCOPED_TRACE(key);
        for (const char* family : {"PMZD_DLBXR", "PMZD_BRIDGE", "SD_LXCLDM"})
            Record(family);
        LayOut(key, {"a"}, {{"1"}});
        EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 0);
        EXPECT_TRUE(Cleared().empty());
        EXPECT_TRUE(m_numbers.empty());
        EXPECT_TRUE(Responder().Messages().empty());
    }
    // A stage key without its digit reads stage 0.
    LayOut("SD_LXCLDM", {"a"}, {{"1"}});
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_numbers, std::vector<int>{0});
}

TEST_F(GridStore, KeysWithoutAStore)
{
    // An unknown key, and a known one whose store is not hooked.
    m_recorded.emplace_back("PMZD_SBXJGW", CDataView::GetStoreFunction("PMZD_SBXJGW"));
    ASSERT_TRUE(CDataView::SetStoreFunction("PMZD_SBXJGW", CDataView::StoreFunction()));
    for (const char* key : {"ABC", "PMZD_SBXJGW"}) {
        LayOut(key, {"a"}, {{"1"}});
        Responder().ClearEvents();
        EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 0);
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{CString("未知的数据类型：") + key});
    }
    EXPECT_TRUE(Cleared().empty());

    // The empty key stores nothing, but an edit still marks the project.
    Responder().ClearEvents();
    m_view.ShowDataType("");
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 0);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_TRUE(Responder().Messages().empty());

    // A setting-out key discards the setting-out results, also without an edit, silently.
    m_setOut.Calculate("DLFY_YQX", 0);
    LayOut("DLFY_ABC", {"a"}, {{"1"}});
    Responder().ClearEvents();   // showing the unknown key said so
    EXPECT_EQ(m_view.StoreGridToDoc(FALSE), 0);
    EXPECT_EQ(m_setOut.m_strCalcKey, "");
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(GridStore, AKindNotLaidOutKeepsItsOwnersList)
{
    m_tunnel.m_arFit.SetSize(2);
    // Every kind has its layout now: the grid of a kind whose layout did not run is made by hand.
    m_view.ShowDataType("");
    m_view.m_strDataType = "SD_FIT";
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 0);
    EXPECT_EQ(m_tunnel.m_arFit.GetSize(), 2);
}

TEST_F(GridStore, CellsTakeTheirFileRowsSafeForm)
{
    LayOut("PMZD_PM", {"交点名", "桩号", "坐标X(m)", "坐标Y(m)"},
           {{"QD", "0", "0", "0"}, {"JD,1", "", "500", "100"}, {"ZD", "", "1000\n", "0"}});
    m_view.StoreGridToDoc(TRUE);
    EXPECT_EQ(m_view.m_List.GetCellText(1, 1), "JD，1");
    EXPECT_EQ(m_line.m_arrJd[1].m_strName, "JD，1");
    EXPECT_EQ(m_line.m_arrJd[2].m_strX, "1000 ");   // blanks stay as typed
    const std::vector<CString> messages = Responder().Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], "以下单元格的文字含有数据分隔符（逗号、竖线）或换行，已分别替换为全角“，”“｜”或空格：\r\n"
                           "第2行“交点名”\r\n第3行“坐标X(m)”\r\n");

    // Blocks that close on "结束]" keep it out; characters whose second byte is "|" or "K" stay.
    Record("PMZD_ZHCHX");
    Responder().ClearEvents();
    LayOut("PMZD_ZHCHX", {"桩号", "备注"}, {{"100", "a结束]"}, {"亅並", "x|y"}});
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_view.m_List.GetCellText(0, 2), "a结束］");
    EXPECT_EQ(m_view.m_List.GetCellText(1, 1), "亅並");
    EXPECT_EQ(m_view.m_List.GetCellText(1, 2), "x|y");   // this block joins with "," only
    EXPECT_EQ(Responder().Messages().size(), 1u);
}

// Rows stored into any owner reach the file in its section, so the save has nothing to name; a
// section whose owner does not read it here is written as read.
TEST_F(GridStore, StoredRowsAreSavedWithoutANotice)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString opened = FromQtPath(folder.filePath("kept.kvf"));
    const std::string tools = CString("--------常用工具--------\r\n[工具]\r\nA,1\r\n"
                                      "----------------------------\r\n").str();
    WriteFileBytes(opened, CString("Tesselin文件\r\n13500\r\n12001\r\n").str() + tools);
    ASSERT_TRUE(m_doc.OnOpenDocument(opened));
    m_doc.m_bLocked = FALSE;
    m_bridges.m_aQl.SetSize(3);   // the open started from a new project's bridges
    m_inspection.m_layeringReady = 1;   // the layer inspection lays out without a message

    for (const char* key : {"SD_ALERT", "LJFC_PM", "PMZD_BRIDGE"})
        Record(key);
    const auto store = [this](const char* key, BOOL modified) {
        LayOut(key, {"a"}, {{"1"}});
        m_view.StoreGridToDoc(modified);
    };
    store("SD_ALERT", TRUE);
    store("PMZD_BRIDGE1", TRUE);
    store("LJFC_PM", FALSE);
    store("PMZD_ZHXQJ1", TRUE);
    Responder().ClearEvents();
    const CString saved = FromQtPath(folder.filePath("saved.kvf"));
    ASSERT_TRUE(m_doc.OnSaveDocument(saved));
    EXPECT_TRUE(Responder().Messages().empty());
    const std::string bytes = ReadFileBytes(saved);
    EXPECT_NE(bytes.find(tools), std::string::npos);   // written as read
    EXPECT_NE(bytes.find(CString("--------桥梁--------\r\n").str()), std::string::npos);
}

TEST_F(GridStore, ListedCellsStopAtTwenty)
{
    std::vector<std::vector<const char*>> rows(25, {"a,b"});
    Record("PMZD_ZBCHX");
    LayOut("PMZD_ZBCHX", {"起点坐标X"}, rows);
    m_view.StoreGridToDoc(TRUE);
    const CString message = Responder().Messages().at(0);
    EXPECT_GE(message.Find("第20行“起点坐标X”"), 0);
    EXPECT_LT(message.Find("第21行"), 0);
    EXPECT_GE(message.Find("……"), 0);
}

} // namespace
