// The work not built yet, as a user meets it: every node of every working mode's tree, on a road
// line and again on a rail track, is selected in the started program, and the data kind it shows
// is computed. A node that reaches a pending entry point (model/pending_entry_points.h) must be
// named by its caption in the README's list of what the program does not do, and every pending
// entry point of the sources must be reached by some node.

#include "navigation_tree_helpers.h"
#include "readme_unbuilt_work.h"
#include "started_program_fixture.h"
#include "straight_line.h"

#include "accepting_stores.h"
#include "scripted_interaction.h"

#include "alignment/pmzd_view.h"
#include "app/left_view.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "inspection/ui/jc_view.h"
#include "model/pending_entry_points.h"
#include "platform/codepage.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const int kRailTrackRiroType = 6;

// The names the sources give their pending calls.
std::set<std::string> PendingNamesInTheSources()
{
    const std::string call = "pending_entry_points::Called(\"";
    std::set<std::string> names;
    const std::filesystem::path src = std::filesystem::path(TESSELIN_SOURCE_DIR) / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        const std::string text = ReadFile(entry.path());
        for (std::size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
            const std::size_t name = at + call.size();
            names.insert(text.substr(name, text.find('"', name) - name));
        }
    }
    return names;
}

// A logged call is "name(arguments)".
std::string NameOfCall(const CString& call)
{
    const std::string text = GbkToUtf8(call.str());
    return text.substr(0, text.find('('));
}

class UnbuiltWorkTest : public StartedProgramTest {
protected:
    using ModeAndCaption = std::pair<int, std::string>;

    // Selects every node of a mode's tree afresh, computes the kind it shows, and keeps the
    // names of the pending calls it reached.
    void WalkTree(int mode)
    {
        VisitEveryNode(mode, [&](CTree& tree, HTREEITEM node, const CWalkedNode& walked) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " node " + walked.caption);
            // The kind the node before showed must not be computed again for this node.
            g_pDataView->ShowDataType("");
            pending_entry_points::Clear();
            // Read first: the project settings build the trees anew.
            const DWORD_PTR code = tree.GetItemData(node);
            tree.SelectItem(nullptr);
            g_pLeftView->SelectTreeNode(node);
            // A node that went on to select another leaves that node's kind, computed in its turn.
            const bool dispatchedLast =
                g_pLeftView->m_nDispatchedTree == mode && g_pLeftView->m_nDispatchedCode == code;
            const CString kind = g_pDataView->m_strDataType;
            if (dispatchedLast && !kind.IsEmpty()) {
                m_stores.Accept(kind);
                g_pDataView->OnCompute();
            }
            std::set<std::string>& names = m_reached[{mode, walked.caption}];
            for (const CString& call : pending_entry_points::Log())
                names.insert(NameOfCall(call));
            if (!names.empty())
                ExpectAnEmptyTableToSayItIsNotBuilt(walked.caption);
        });
    }

    // Pending work that leaves a table without rows in view says in its place that the node's
    // work is not built, rather than that the table is empty or not computed.
    static void ExpectAnEmptyTableToSayItIsNotBuilt(const std::string& caption)
    {
        const CString& layout = g_pMainFrame->m_strCurrentView;
        const CTableView* table = nullptr;
        if (layout.Find("PMZD_") == 0 && layout.Find("TABLE") > 0)
            table = g_pPmZdView;
        else if (layout.Find("JC_") == 0)
            table = g_pJcView;
        if (!table || table->GetRowCount() > 0 || !table->m_strErrorText.IsEmpty())
            return;
        EXPECT_GE(table->m_strHintText.Find("“" + CString(Utf8ToGbk(caption).c_str()) + "”尚未实现。"), 0)
            << GbkToUtf8(table->m_strHintText.str());
    }

    CAcceptingStores m_stores;
    std::map<ModeAndCaption, std::set<std::string>> m_reached;
};

TEST_F(UnbuiltWorkTest, EveryNodeThatReachesPendingWorkIsListedInTheReadmeAndEveryPendingCallIsReached)
{
    ASSERT_TRUE(StartAndRefresh());
    Responder().SetCancelUnanswered(true);
    // A line to work on, so that the commands get past their check of the plan.
    LayStraightLine();
    for (int mode = 0; mode < CLeftView::ModeCount; ++mode)
        WalkTree(mode);
    g_pPmZdView->m_BzhHdm.m_nRiroType = kRailTrackRiroType;
    g_pLeftView->BuildTrees(CLeftView::ModeWholeLine);
    WalkTree(CLeftView::ModeWholeLine);

    const std::set<std::string> listed = CaptionsOfTheUnbuiltWork();
    ASSERT_FALSE(listed.empty()) << "README.md has no captions under \"## What it does not do\"";
    std::set<std::string> reached;
    std::string unlisted;
    for (const auto& [node, names] : m_reached) {
        reached.insert(names.begin(), names.end());
        if (names.empty() || listed.count(node.second))
            continue;
        unlisted += "\n  mode " + std::to_string(node.first) + " \"" + node.second + "\":";
        for (const std::string& name : names)
            unlisted += " " + name;
    }
    if (!unlisted.empty())
        ADD_FAILURE() << "Nodes that reach pending work are missing from README.md's list:" << unlisted;

    std::string unreached;
    for (const std::string& name : PendingNamesInTheSources())
        if (!reached.count(name))
            unreached += "\n  " + name;
    if (!unreached.empty())
        ADD_FAILURE() << "Pending entry points that no node reaches:" << unreached;
}

} // namespace
