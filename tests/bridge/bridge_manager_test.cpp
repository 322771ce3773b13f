// The bridge manager command in the started program: the lock question, the manager dialog and
// the bridge nodes of the navigation tree.

#include "../app/navigation_tree_helpers.h"
#include "../app/started_program_fixture.h"

#include "app/left_view.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "bridge/ui/ql_mng_dlg.h"
#include "document/document_lock.h"
#include "scripted_interaction.h"

#include <gtest/gtest.h>

namespace {

class BridgeManagerTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(StartAndRefresh());
        g_pLeftView->SelectMode(CLeftView::ModeWholeLine);
    }

    static void AnswerManager(std::vector<const char*> names)
    {
        Responder().AnswerDialog<CQlMngDlg>(IDOK, [names](CQlMngDlg& dialog) {
            dialog.m_bridges.m_aQl.SetSize(static_cast<int>(names.size()));
            for (size_t i = 0; i < names.size(); ++i)
                dialog.m_bridges.m_aQl[static_cast<int>(i)].m_strName = names[i];
        });
    }

    CTree& Tree() { return *g_pLeftView->GetTree(CLeftView::ModeWholeLine); }
    HTREEITEM BridgesNode() { return g_pLeftView->m_wholeLineNodes.hBridges; }
};

TEST_F(BridgeManagerTest, ALockedProjectIsUnlockedOnlyWhenTheUserAgrees)
{
    SetDocumentLocked(true);
    Responder().AnswerMessageBox(IDNO, "文件已锁定，请解锁后再使用本功能。\n是否解锁?");
    EXPECT_EQ(g_pBridge->OnBridgeManager(), 0);
    EXPECT_TRUE(IsDocumentLocked());
    EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::Dialog).empty());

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
    const std::vector<CString> texts = ChildTexts(Tree(), BridgesNode());
    const std::vector<DWORD_PTR> codes = ChildCodes(Tree(), BridgesNode());
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], "1、XX大桥");
    EXPECT_EQ(texts.back(), "2、沙河桥");
    EXPECT_EQ(codes[codes.size() - 2], 5100u);
    EXPECT_EQ(codes.back(), 5101u);
    ASSERT_EQ(g_pLeftView->m_arrBridgeNodes.GetSize(), 2);
    EXPECT_EQ(NodeImages(Tree(), g_pLeftView->m_arrBridgeNodes[0]), std::make_pair(0, 1));
    EXPECT_EQ(Tree().GetSelectedItem(), g_pLeftView->m_arrBridgeNodes[0]);

    // The list is rebuilt, not added to; without bridges the node itself is selected.
    const size_t others = texts.size() - 2;
    AnswerManager({});
    g_pBridge->OnBridgeManager();
    EXPECT_EQ(ChildTexts(Tree(), BridgesNode()).size(), others);
    EXPECT_EQ(Tree().GetSelectedItem(), BridgesNode());
}

} // namespace
