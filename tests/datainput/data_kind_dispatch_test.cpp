// Showing a data kind: the key picks its layout and arguments in table order, the reset leaves
// nothing of the previous kind, the tail sets the row-change mode and "排序", and the help text
// of the kind lands where its row says.

#include "data_view_fixture.h"

#include "datainput/data_kind_help.h"
#include "datainput/data_kind_table.h"
#include "platform/codepage.h"

#include <string>

namespace {

// A data-input view that records how its layouts were called and counts its computes. Its
// layouts run only when asked; else, with a station column, it lays out what the tail's "排序"
// rule looks at.
class RecordingDataView : public CDataView {
public:
    struct Call {
        std::string layout;
        int argument;
        int number;
        CString tableHint;   // the result view's hint when the layout ran
    };

    void OnCompute() override
    {
        ++m_computes;
        CDataView::OnCompute();
    }

    std::vector<Call> m_calls;
    int m_computes = 0;
    bool m_runLayouts = false;
    bool m_layOutStationColumn = false;

protected:
    void RunLayout(const CDataKindLayout& layout, int argument, int number) override
    {
        m_calls.push_back({layout.name, argument, number, g_pPmZdView->m_strHintText});
        if (m_runLayouts)
            CDataView::RunLayout(layout, argument, number);
        else if (m_layOutStationColumn)
            m_List.InsertColumn(1, "起点桩号", LVCFMT_LEFT, 60, 1);
    }
};

class DataKindDispatch : public DataViewFixture {
protected:
    void SetUp() override
    {
        DataViewFixture::SetUp();
        m_drawing.show();
        m_recorder.resize(800, 300);
        m_recorder.show();
    }

    const RecordingDataView::Call& Show(const char* key)
    {
        m_recorder.m_calls.clear();
        m_recorder.ShowDataType(key);
        EXPECT_EQ(m_recorder.m_calls.size(), 1u) << key;
        static const RecordingDataView::Call none{"", -1, -1, ""};
        return m_recorder.m_calls.empty() ? none : m_recorder.m_calls.back();
    }

    RecordingDataView m_recorder;
};

TEST_F(DataKindDispatch, KeysPickTheirLayoutAndArguments)
{
    m_sections.m_nShgXInputMode = 1;
    m_line.m_nPlanDataType = 1;
    struct Case {
        const char* key;
        const char* layout;
        int argument;
        int number;
    };
    const Case cases[] = {
        {"PMZD_DLBXL12", "ShowEdgeLines", 1, 12},
        {"PMZD_DLBXL", "ShowEdgeLines", 1, 0},
        {"PMZD_DLBXR 3", "ShowEdgeLines", 0, 3},     // blanks before the number
        {"PMZD_DLBXL-1", "ShowEdgeLines", 1, -1},
        {"PMZD_DLBXLABC", "ShowEdgeLines", 1, 0},    // a longer key takes the prefix row
        {"PMZD_BRIDGE7", "ShowBridgeData", 0, 7},
        {"SD_LXCLDM3", "ShowTunnelMeasuredPoints", 0, 3},
        {"SD_LXCLDM12", "ShowTunnelMeasuredPoints", 0, 2},   // only the last character counts
        {"SD_LXDMPYZB", "ShowTunnelBlastHoles", 0, 0},
        {"HDM_FQSHGX4", "ShowConstructionLinePoints", 0, 4},
        {"PMZD_PM", "ShowElementTable", 0, 0},
        {"TIN_PT_2", "ShowDtmPoints", 1, 0},
        {"LJFC_KD_JL", "ShowLayerWidthCheck", 1, 0},
        {"HDM_DQFY_L", "ShowWallStakeout", 1, 0},
        {"HDM_RJSG", "ShowSlopeDitchTemplates", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const RecordingDataView::Call& call = Show(c.key);
        EXPECT_EQ(call.layout, c.layout);
        EXPECT_EQ(call.argument, c.argument);
        EXPECT_EQ(call.number, c.number);
        EXPECT_EQ(m_recorder.m_strDataType, c.key);
    }

    // The other settings pick the other layouts; the construction line shown is kept.
    m_sections.m_nShgXInputMode = 0;
    m_line.m_nPlanDataType = 0;
    EXPECT_EQ(Show("HDM_FQSHGX").layout, "ShowConstructionLineTable");
    EXPECT_EQ(m_sections.m_nShgXShown, 0);
    EXPECT_EQ(Show("PMZD_PM").layout, "ShowPiTable");
}

TEST_F(DataKindDispatch, RowChangeModeAndSortButton)
{
    const std::pair<const char*, int> modes[] = {
        {"HDM_DZHFY_LX", 1}, {"LJFC_HP", 1}, {"HDM_DMX", 2}, {"PMZD_JZBFY", 1},
        {"PMZD_HP", 0},      {"DLFY_SHQX", 1}, {"SD_DDMPYZB", 1}, {"HDM_LC", 2},
    };
    for (const auto& [key, mode] : modes) {
        Show(key);
        EXPECT_EQ(m_recorder.m_nRowChangeCompute, mode) << key;
    }

    // Every kind whose first column is a station offers sorting, but the chain breaks and the
    // local setting-out kinds.
    m_recorder.m_layOutStationColumn = true;
    for (int i = 0; i < DataKindCount(); ++i) {
        const CString key = DataKindAt(i).key;
        Show(key);
        const bool sorts = key != "PMZD_DUANLIAN" && key.Find("DLFY_") < 0;
        EXPECT_EQ(m_recorder.m_btnSort.isVisibleTo(&m_recorder), sorts) << key.str();
    }
    // Without a station column only the measured tunnel points show it, before their layout.
    m_recorder.m_layOutStationColumn = false;
    Show("SD_LXCLDM3");
    EXPECT_TRUE(m_recorder.m_btnSort.isVisibleTo(&m_recorder));
    Show("SD_LXDDCHX3");
    EXPECT_FALSE(m_recorder.m_btnSort.isVisibleTo(&m_recorder));
}

TEST_F(DataKindDispatch, UnknownKeyShowsOnlyTheNumberColumn)
{
    m_recorder.ShowDataType("ABC");
    EXPECT_TRUE(m_recorder.m_calls.empty());
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"未知的数据类型!ABC"});
    EXPECT_EQ(m_recorder.m_strDataType, "ABC");
    EXPECT_EQ(m_recorder.m_List.GetColumnCount(), 1);
    EXPECT_EQ(m_recorder.m_List.GetColumnTitle(0), "序号");
    EXPECT_FALSE(m_recorder.IsLaidOut());
}

TEST_F(DataKindDispatch, SameKeyWithDataOnlyComputes)
{
    RecordingDataView& view = m_recorder;
    view.m_runLayouts = true;
    m_line.m_arrJchk.SetSize(1);
    m_line.m_arrJchk[0].m_strName = "A";
    view.ShowDataType("PMZD_JCHK");
    ASSERT_EQ(view.m_List.GetRowCount(), 2);
    EXPECT_EQ(view.m_computes, 1);
    view.m_List.SetCellText(0, 1, "B");
    view.PushUndoAndUpdateButtons();
    m_drawing.SetHintText("kept");

    view.ShowDataType("PMZD_JCHK");
    EXPECT_EQ(view.m_calls.size(), 1u);
    EXPECT_EQ(view.m_computes, 2);
    EXPECT_EQ(view.m_List.GetCellText(0, 1), "B");
    EXPECT_EQ(m_drawing.m_strHintText, "kept");
    EXPECT_TRUE(view.m_btnUndo.isEnabled());
    EXPECT_EQ(m_line.m_arrJchk[0].m_strName, "B");   // the compute stored the grid

    // The empty key in between rebuilds, as does the same key over an empty table.
    view.ShowDataType("");
    EXPECT_EQ(view.m_List.GetColumnCount(), 1);
    EXPECT_EQ(view.m_computes, 2);
    view.ShowDataType("PMZD_JCHK");
    EXPECT_EQ(view.m_calls.size(), 2u);
    EXPECT_FALSE(view.m_btnUndo.isEnabled());
    view.ShowDataType("PMZD_KZD");
    view.ShowDataType("PMZD_KZD");
    EXPECT_EQ(view.m_calls.size(), 4u);
    EXPECT_EQ(view.m_computes, 3);
}

TEST_F(DataKindDispatch, EverySwitchResetsTheOptionalButtons)
{
    m_line.m_arrDlBxLeft.SetSize(1);
    m_view.ShowDataType("PMZD_HP");
    EXPECT_TRUE(m_view.m_btnAssist.isVisibleTo(&m_view));
    m_view.m_btnConvert.setText(ToQString("转线元"));
    m_view.m_btnConvert.show();
    m_view.m_btnTotalStation.setEnabled(true);

    m_view.ShowDataType("PMZD_DLBXL0");
    EXPECT_TRUE(m_view.m_btnCadImport.isEnabled());
    EXPECT_FALSE(m_view.m_btnTotalStation.isEnabled());
    EXPECT_FALSE(m_view.m_btnAssist.isVisibleTo(&m_view));
    EXPECT_FALSE(m_view.m_btnConvert.isVisibleTo(&m_view));
    EXPECT_EQ(FromQString(m_view.m_btnConvert.text()), "转换");
    EXPECT_TRUE(m_view.m_btnSort.isVisibleTo(&m_view));   // "变化点桩号" first
    EXPECT_EQ(m_view.m_arrAssist.GetSize(), 0);

    m_view.ShowDataType("PMZD_DUANLIAN");
    EXPECT_FALSE(m_view.m_btnCadImport.isEnabled());
    EXPECT_FALSE(m_view.m_btnSort.isVisibleTo(&m_view));
}

TEST_F(DataKindDispatch, ManyRowsWithTheDrawingShownWaitForCompute)
{
    // An edge line of 99,999 rows fills 100,000 grid rows with the blank row.
    m_line.m_arrDlBxLeft.SetSize(1);
    CString text;
    for (int r = 0; r < 99999; ++r)
        text += r ? "|1" : "1";
    const CString notice = "本图数据量较大，如需显示图形，请手工点“计算”命令。";
    RecordingDataView& view = m_recorder;
    view.m_runLayouts = true;
    auto showRows = [&](const CString& rows) {
        m_line.m_arrDlBxLeft[0].m_strInput = rows;
        view.m_computes = 0;
        m_drawing.SetNoticeText("");
        view.ShowDataType("");
        view.ShowDataType("PMZD_DLBXL0");
        return view.m_List.GetRowCount();
    };

    EXPECT_EQ(showRows(text), 100000);
    EXPECT_EQ(view.m_computes, 1);
    EXPECT_EQ(m_drawing.m_strNoticeText, "");

    EXPECT_EQ(showRows(text + "|2"), 100001);
    EXPECT_EQ(view.m_computes, 0);
    EXPECT_EQ(m_drawing.m_strHintText, notice);
    EXPECT_EQ(m_drawing.m_strNoticeText, notice);

    // With the drawing view hidden the size does not matter.
    m_drawing.hide();
    EXPECT_EQ(showRows(text + "|2"), 100001);
    EXPECT_EQ(view.m_computes, 1);
    EXPECT_EQ(m_drawing.m_strNoticeText, "");
}

TEST_F(DataKindDispatch, HelpTextsGoWhereTheirRowSays)
{
    m_view.ShowDataType("PMZD_DUANLIAN");
    EXPECT_EQ(m_drawing.m_strHintText,
              "　　一、本软件支持任意多级断链，断链可以在任意位置。\r\n\r\n"
              "　　二、桩号均输入实数形式，如1500.208表示K1+500.208。\r\n"
              "　　三、断链通常表示为K12+500.568 = K12+488.235这种形式，则来向桩号输入12500.568，去向桩号输入12488.235。\r\n\r\n"
              "　　四、各断链区间前如需冠号，请在“项目设置”中更改设置，这样成果输出时可以自动按断链区间冠号，或自由指定冠号。\r\n\r\n");
    const std::string h4 = DataKindHelpText(DataKindHelp::H4);
    EXPECT_EQ(h4.substr(h4.size() - 14), "\r\n\r\n\t\t\t\t\t\t\t\t  ");
    m_recorder.ShowDataType("HDM_RPSGLP");
    EXPECT_EQ(m_drawing.m_strHintText, "　　当需要指定排水沟沟底高程时输入。");

    // Texts chosen by the riro type and the plan method.
    auto drawingHintOf = [&](const char* key) {
        m_recorder.ShowDataType("");
        m_recorder.ShowDataType(key);
        return m_drawing.m_strHintText;
    };
    EXPECT_EQ(drawingHintOf("PMZD_LK"), DataKindHelpText(DataKindHelp::H5b));
    EXPECT_EQ(drawingHintOf("PMZD_HP"), DataKindHelpText(DataKindHelp::H6b));
    EXPECT_EQ(drawingHintOf("PMZD_PM"), DataKindHelpText(DataKindHelp::H2a));
    m_line.m_BzhHdm.m_nRiroType = 6;
    m_line.m_nPlanDataType = 1;
    EXPECT_EQ(drawingHintOf("PMZD_LK"), DataKindHelpText(DataKindHelp::H5a));
    EXPECT_EQ(drawingHintOf("PMZD_HP"), DataKindHelpText(DataKindHelp::H6a));
    EXPECT_EQ(drawingHintOf("PMZD_PM"), DataKindHelpText(DataKindHelp::H2b));
    EXPECT_EQ(CString(DataKindHelpText(DataKindHelp::H6a)).Find("　　二、"), -1);

    // Result-table texts leave the drawing's hint empty; some are placed before the layout.
    EXPECT_EQ(drawingHintOf("PMZD_ZBCHX"), "");
    EXPECT_EQ(m_line.m_strHintText, DataKindHelpText(DataKindHelp::H10));
    EXPECT_EQ(m_recorder.m_calls.back().tableHint, "");
    EXPECT_EQ(drawingHintOf("PMZD_DZHFY_D"), "");
    EXPECT_EQ(m_recorder.m_calls.back().tableHint, DataKindHelpText(DataKindHelp::H11));
    EXPECT_EQ(drawingHintOf("PMZD_JCHK"), "");
}

} // namespace
