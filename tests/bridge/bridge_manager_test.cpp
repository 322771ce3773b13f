// The bridge manager command in the started program: the lock question, the manager dialog and
// the bridge nodes of the navigation tree; a bridge added there and typed into its pier table is
// saved with the project and opened again.

#include "../app/navigation_tree_helpers.h"
#include "../app/started_program_fixture.h"
#include "../datainput/grid_typing.h"

#include "app/command_ids.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "bridge/ui/ql_mng_dlg.h"
#include "datainput/data_view.h"
#include "document/document_lock.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the manager command with prepared answers, then follows its effect on the model, the
// navigation tree and the project file.
class BridgeManagerTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(StartAndRefresh());
        // The bridge nodes belong to the whole-line tree, the one Tree() returns.
        g_pLeftView->SelectMode(CLeftView::ModeWholeLine);
    }

    // The manager answered with exactly these bridges in its grid, then 确定.
    static void AnswerManager(std::vector<const char*> names)
    {
        // Only prepares the answer, so it has to be called before the command that opens the
        // dialog. The names are captured by value because the handler runs after this function has
        // returned; the texts themselves must be literals or live as long.
        Responder().AnswerDialog<CQlMngDlg>(IDOK, [names](CQlMngDlg& dialog) {
            dialog.m_grid.SetRowCount(static_cast<int>(names.size()));
            for (size_t i = 0; i < names.size(); ++i)
                dialog.m_grid.SetCellText(static_cast<int>(i), CQlMngDlg::ColName, names[i]);
        });
    }

    CTree& Tree() { return *g_pLeftView->GetTree(CLeftView::ModeWholeLine); }
    HTREEITEM BridgesNode() { return g_pLeftView->m_wholeLineNodes.hBridges; }
};

TEST_F(BridgeManagerTest, ALockedProjectIsUnlockedOnlyWhenTheUserAgrees)
{
    SetDocumentLocked(true);
    // Answering no leaves the lock in place, returns 0 and never opens the manager.
    Responder().AnswerMessageBox(IDNO, "文件已锁定，请解锁后再使用本功能。\n是否解锁?");
    EXPECT_EQ(g_pBridge->OnBridgeManager(), 0);
    EXPECT_TRUE(IsDocumentLocked());
    EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::Dialog).empty());

    // The document is still locked, so the same question comes again; this time the lock is
    // removed before the dialog opens.
    Responder().AnswerMessageBox(IDYES);
    AnswerManager({"XX大桥", "沙河桥"});
    EXPECT_EQ(g_pBridge->OnBridgeManager(), 1);
    EXPECT_FALSE(IsDocumentLocked());
    EXPECT_EQ(Responder().EventsOf(CScriptedInteraction::Kind::Dialog).size(), 1u);
}

TEST_F(BridgeManagerTest, TheBridgesAreListedUnderTheBridgeNode)
{
    AnswerManager({"XX大桥", "沙河桥"});
    g_pBridge->OnBridgeManager();
    // The node may have other children ahead of the bridges, so the bridges are looked for at the
    // end of the list.
    const std::vector<CString> texts = ChildTexts(Tree(), BridgesNode());
    const std::vector<DWORD_PTR> codes = ChildCodes(Tree(), BridgesNode());
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], "1、XX大桥");
    EXPECT_EQ(texts.back(), "2、沙河桥");
    // A bridge node's code is 5100 plus the bridge's index: 5100 for the first, 5101 for the
    // second.
    EXPECT_EQ(codes[codes.size() - 2], 5100u);
    EXPECT_EQ(codes.back(), 5101u);
    ASSERT_EQ(g_pLeftView->m_arrBridgeNodes.GetSize(), 2);
    EXPECT_EQ(NodeImages(Tree(), g_pLeftView->m_arrBridgeNodes[0]), std::make_pair(0, 1));
    // The first bridge is selected once the manager has been closed with OK.
    EXPECT_EQ(Tree().GetSelectedItem(), g_pLeftView->m_arrBridgeNodes[0]);

    // The list is rebuilt, not added to; without bridges the node itself is selected.
    const size_t others = texts.size() - 2;
    AnswerManager({});
    g_pBridge->OnBridgeManager();
    EXPECT_EQ(ChildTexts(Tree(), BridgesNode()).size(), others);
    EXPECT_EQ(Tree().GetSelectedItem(), BridgesNode());
}

TEST_F(BridgeManagerTest, AnAddedBridgeWithATypedPierIsSavedAndOpenedAgain)
{
    // The folder and the saved project in it are removed when the test ends.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = FromQString(folder.filePath("bridges.kvf"));
    // Adds the row as the button does, then fills in its cells; the remark reaches the bridge when
    // the dialog is closed with OK.
    Responder().AnswerDialog<CQlMngDlg>(IDOK, [](CQlMngDlg& dialog) {
        dialog.OnAdd();
        dialog.m_grid.SetCellText(0, CQlMngDlg::ColName, "沙河大桥");
        dialog.m_grid.SetCellText(0, CQlMngDlg::ColRemark, "跨河");
    });
    g_pBridge->OnBridgeManager();
    ASSERT_EQ(g_pBridge->m_aQl.GetSize(), 1);

    Frame()->SwitchView("DATA");
    CDataView& view = *g_pDataView;
    view.ShowDataType("PMZD_BRIDGE0");
    // In the order of the table's columns and of the saved line. The centre is left empty to see
    // that a gap survives saving.
    const char* const pier[] = {"1#墩", "K0+100", "", "示例公路桥墩", "D-2", "主墩"};
    // Column 0 holds the row numbers, so field c goes into column c + 1.
    for (int c = 0; c < 6; ++c)
        if (*pier[c])
            TypeCell(view.m_List, 0, c + 1, pier[c]);
    // Typing creates the pier in the model at once, without a computation or a separate
    // confirmation.
    ASSERT_EQ(g_pBridge->m_aQl[0].m_aDt.GetSize(), 1);

    Responder().ClearEvents();
    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    EXPECT_TRUE(Responder().Messages().empty()) << "nothing of the bridges is left unsaved";
    // The block as it stands in the file: a line with name and remark, then one line per pier. The
    // two commas after K0+100 keep the place of the empty centre.
    const std::string block =
        CString("[桥梁墩台数据]\r\n沙河大桥,跨河\r\n1#墩,K0+100,,示例公路桥墩,D-2,主墩\r\n[桥梁墩台数据结束]").str();
    EXPECT_NE(ReadFileBytes(path).find(block), std::string::npos);

    // Opening without a path gives a project without bridges, so what is found afterwards must
    // have been read from the file.
    ASSERT_TRUE(App().OpenDocumentFile(nullptr));
    EXPECT_EQ(g_pBridge->m_aQl.GetSize(), 0);
    ASSERT_TRUE(App().OpenDocumentFile(path));
    ASSERT_EQ(g_pBridge->m_aQl.GetSize(), 1);
    const CBridge::CQl& bridge = g_pBridge->m_aQl[0];
    EXPECT_EQ(bridge.m_strName, "沙河大桥");
    EXPECT_EQ(bridge.m_strRemark, "跨河");
    ASSERT_EQ(bridge.m_aDt.GetSize(), 1);
    const CBridge::CQlDt& read = bridge.m_aDt[0];
    // Listed in the order of pier[], so each field is compared with the text typed for it.
    const CString fields[] = {read.m_strName, read.m_strStation, read.m_strCenter,
                              read.m_strJg,   read.m_strElev,    read.m_strRemark};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(fields[c], pier[c]) << c;
    EXPECT_EQ(g_pBridge->m_aJgMb.GetSize(), 9);

    // The templates are offered for input and their node shows their table.
    const HTREEITEM templates = g_pLeftView->m_wholeLineNodes.hBridgeTemplates;
    ASSERT_NE(templates, nullptr);
    EXPECT_EQ(Tree().GetItemText(templates), "桥梁结构模板");
    // Selecting the node switches the data view to the template table, whose first row is the
    // sample railway pier.
    g_pLeftView->SelectTreeNode(templates);
    EXPECT_EQ(view.m_strDataType, "PMZD_QLDTMB");
    EXPECT_EQ(view.m_List.GetCellText(0, 1), "示例铁路桥墩");
}

} // namespace
