// The form's buttons run by id: their tips and first state, the dialogs they open with what they
// are given, and the ids that do nothing.

#include "data_view_fixture.h"

#include "crosssection/ui/data_out_set_dlg.h"
#include "instrument/ui/port_dlg.h"
#include "model/pending_entry_points.h"

#include <QPointer>
#include <QRadioButton>

namespace {

class DataViewButtons : public DataViewFixture {
protected:
    void SetUp() override
    {
        DataViewFixture::SetUp();
        g_pPortDlg = &m_port;
        pending_entry_points::Clear();
        Responder().ClearEvents();
    }

    void TearDown() override
    {
        g_pPortDlg = nullptr;
        pending_entry_points::Clear();
        DataViewFixture::TearDown();
    }

    CPortDlg m_port;
};

TEST_F(DataViewButtons, FirstDisplayGivesTipsAndDisablesWhatCannotRunYet)
{
    CDataView view;
    const struct {
        int id;
        const char* tip;
    } tips[] = {
        {CDataView::IDC_PROJECT, "项目设置"},
        {CDataView::IDC_IMPORT, "从EXCEL或文本文件中导入数据"},
        {CDataView::IDC_EXPORT, "导出数据到EXCEL或文本文件"},
        {CDataView::IDC_CAD_IMPORT, "从CAD导入数据"},
        {CDataView::IDC_TOTAL_STATION, "从全站仪传输数据"},
        {CDataView::IDC_COMPUTE, "计算当前输入的数据"},
        {CDataView::IDC_FIND_COMPUTE, "对选择的数据 进行查找与公式运算"},
        {CDataView::IDC_INSERT, "在当前选中的行前插入一行"},
        {CDataView::IDC_DELETE, "删除选择的行。按Del清除当前选择的内容、不删行"},
        {CDataView::IDC_MOVE_UP, "将当前行向上移动一行"},
        {CDataView::IDC_MOVE_DOWN, "将当前行向下移动一行"},
        {CDataView::IDC_SORT, "将数据按里程从小到大排序"},
        {CDataView::IDC_CONVERT, "数据格式转换"},
        {CDataView::IDC_UNDO, "撤消一步操作，快捷键Ctrl+Z。切换到其它数据输入表格后将不可撤消"},
        {CDataView::IDC_REDO, "恢复被撤消的操作。快捷键Ctrl+Y"},
        {CDataView::IDC_ASSIST, "辅助功能菜单"},
    };
    for (const auto& tip : tips)
        EXPECT_EQ(view.m_wndToolTip.GetToolText(view.GetButton(tip.id)), tip.tip) << tip.id;
    for (int id : {CDataView::IDC_CAD_IMPORT, CDataView::IDC_UNDO, CDataView::IDC_REDO})
        EXPECT_FALSE(view.GetButton(id)->isEnabled()) << id;
    EXPECT_EQ(view.GetButton(CDataView::IDC_PROJECT)->iconSize(), QSize(16, 16));
    ASSERT_EQ(view.m_List.GetColumnCount(), 1);
    EXPECT_EQ(view.m_List.GetColumnTitle(0), "序号");
    EXPECT_EQ(view.m_List.m_arrColAttrib[0].m_nWidth, 40);
    // A second first display changes nothing.
    view.OnInitialUpdate();
    EXPECT_EQ(view.m_List.GetColumnCount(), 1);
}

TEST_F(DataViewButtons, ExportStartsOnWhatTheKindComputesPerRow)
{
    m_view.ShowDataType("PMZD_JZH");
    EXPECT_TRUE(m_view.OnCommand(CDataView::IDC_EXPORT));
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"无数据导出。"});

    struct Opened {
        CString key;
        int mode = -1;
        bool batch = false;
    };
    auto exportOf = [this](const char* key) {
        Opened opened;
        LayOut(key, {"桩号"}, {{"100"}});
        Responder().AnswerDialog<CDataOutSetDlg>(IDCANCEL, [&](CDataOutSetDlg& dialog) {
            opened = {dialog.m_strKey, dialog.m_nMode, dialog.m_rbBatch->isEnabled()};
        });
        m_view.OnCommand(CDataView::IDC_EXPORT);
        Responder().VerifyAllAnswersUsed();
        return opened;
    };
    const Opened plan = exportOf("PMZD_PM");
    EXPECT_EQ(plan.key, "PMZD_PM");
    EXPECT_EQ(plan.mode, CDataOutSetDlg::ModeInputTable);
    EXPECT_FALSE(plan.batch);
    const Opened polar = exportOf("PMZD_JZBFY");
    EXPECT_EQ(polar.mode, CDataOutSetDlg::ModeResultTables);
    EXPECT_TRUE(polar.batch);
}

TEST_F(DataViewButtons, ProjectOpensTheSettingsOfTheMode)
{
    m_view.ShowDataType("DLFY_YQX");
    Responder().AnswerDialog("CDlFySetDlg", IDCANCEL);
    m_view.OnCommand(CDataView::IDC_PROJECT);
    EXPECT_EQ(Responder().EventsOf(CScriptedInteraction::Kind::Dialog).size(), 1u);
    m_view.ShowDataType("HDM_DMX");
    Responder().AnswerDialog("CQxSetDlg", IDCANCEL);
    m_view.OnCommand(CDataView::IDC_PROJECT);
    Responder().VerifyAllAnswersUsed();
}

TEST_F(DataViewButtons, TotalStationReopensTheDialogModally)
{
    ASSERT_TRUE(m_port.Create(CPortDlg::IDD, &m_view));
    const QPointer<CPortDlg::CWindow> modeless = m_port.GetWindow();
    int modeWhenRun = -1;
    bool windowWhenRun = true;
    Responder().AnswerDialog<CPortDlg::CWindow>(IDCANCEL, [&](CPortDlg::CWindow& window) {
        modeWhenRun = m_port.GetStartMode();
        windowWhenRun = modeless != nullptr;
        EXPECT_EQ(m_port.GetWindow(), &window);
    });
    EXPECT_TRUE(m_view.OnCommand(CDataView::IDC_TOTAL_STATION));
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(modeWhenRun, 20);
    EXPECT_FALSE(windowWhenRun);
}

TEST_F(DataViewButtons, MessageMapIds)
{
    for (UINT id : {UINT(CDataView::IDC_CAD_IMPORT), UINT(CDataView::ID_CONTEXT_CAD_IMPORT)}) {
        Responder().ClearEvents();
        EXPECT_TRUE(m_view.OnCommand(id));
        EXPECT_EQ(Responder().Messages().size(), 1u) << id;
    }
    Responder().ClearEvents();
    EXPECT_TRUE(m_view.OnCommand(CDataView::ID_NO_ACTION));
    EXPECT_TRUE(m_view.OnCommand(CDataView::ID_CONTEXT_NO_ACTION));
    EXPECT_TRUE(Responder().Messages().empty());
    // A range handler takes every id of its range; ids outside stay unhandled.
    std::vector<UINT> ran;
    m_view.SetCommandHandler(CDataView::ID_ASSIST_FIRST, CDataView::ID_ASSIST_LAST,
                             [&](CDataView&, UINT id) { ran.push_back(id); });
    EXPECT_TRUE(m_view.OnCommand(CDataView::ID_ASSIST_FIRST + 3));
    EXPECT_TRUE(m_view.OnCommand(CDataView::ID_ASSIST_LAST));
    EXPECT_FALSE(m_view.OnCommand(CDataView::ID_ASSIST_LAST + 1));
    EXPECT_FALSE(m_view.OnCommand(2500));
    EXPECT_EQ(ran, (std::vector<UINT>{4027, 5024}));
}

} // namespace
