// The sample project of samples/ is what the program writes today: typed afresh it gives the
// committed file. Opened, it shows the whole-line plan computed, and every node of every working
// mode shows its work from it; saved again it reads back unchanged.
//
// After a change that alters what the program writes, write the sample anew with
//   TESSELIN_WRITE_SAMPLE=1 build/tests/app_tests --gtest_filter='SampleProjectTest.*Committed*'

#include "navigation_tree_helpers.h"
#include "readme_unbuilt_work.h"
#include "sample_project.h"
#include "started_program_fixture.h"

#include "scripted_interaction.h"
#include "test_support.h"

#include "alignment/pmzd_view.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "document/vaza_doc.h"
#include "graphics/draw_view.h"
#include "inspection/ui/jc_view.h"
#include "model/pending_entry_points.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "setout/ui/dlfy_view.h"
#include "table/list_ex.h"
#include "tools/ui/aux_view.h"
#include "traverse/ui/dx_view.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The lines of a project file; the third holds a random number that no reader looks at.
std::vector<std::string> ProjectLines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    if (lines.size() > 2)
        lines[2].clear();
    return lines;
}

// The first line where two project files differ, empty when they are the same.
std::string FirstDifference(const std::string& expected, const std::string& actual)
{
    const std::vector<std::string> a = ProjectLines(expected);
    const std::vector<std::string> b = ProjectLines(actual);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string left = i < a.size() ? a[i] : "(none)";
        const std::string right = i < b.size() ? b[i] : "(none)";
        if (left != right)
            return "line " + std::to_string(i + 1) + ": expected \"" + GbkToUtf8(left) + "\", got \"" +
                   GbkToUtf8(right) + "\"";
    }
    return {};
}

std::string Joined(const std::vector<CString>& messages)
{
    std::string text;
    for (const CString& message : messages)
        text += "\n  " + GbkToUtf8(message.str());
    return text;
}

// The texts of both drawing views that hold a control character (a line end a text kept, which
// a CAD file shows as a blank): how many, and the first three with the character's code.
std::string TextsWithControlCharacters()
{
    std::string found;
    int count = 0;
    for (const CDrawView* view : {g_pDrawView, g_pDrawView2})
        for (int i = 0; i < view->m_arrTexts.GetSize(); ++i) {
            const std::string_view text = view->m_arrTexts[i].m_strText.view();
            const auto control = std::find_if(text.begin(), text.end(),
                                              [](char c) { return static_cast<unsigned char>(c) < 0x20; });
            if (control != text.end() && ++count <= 3)
                found += "\n    \"" + GbkToUtf8(std::string(text)) + "\" (" +
                         std::to_string(static_cast<int>(*control)) + ")";
        }
    return count == 0 ? found : " " + std::to_string(count) + found;
}

class SampleProjectTest : public StartedProgramTest {
protected:
    // The sample typed into a new project and saved where asked.
    void TypeAndSave(const std::string& path)
    {
        ASSERT_TRUE(StartAndRefresh());
        const std::vector<CString> said = TypeSampleProject();
        EXPECT_TRUE(said.empty()) << "The program refused or remarked on the sample's data:" << Joined(said);
        ASSERT_TRUE(g_pDoc->SaveToFile(path.c_str(), FALSE));
    }

    DataHomeScope m_dataHome;
    QTemporaryDir m_folder;
};

TEST_F(SampleProjectTest, TypedAfreshTheSampleIsTheCommittedFile)
{
    ASSERT_TRUE(m_folder.isValid());
    const std::string typed = m_folder.filePath("typed.kvf").toStdString();
    TypeAndSave(typed);
    if (std::getenv("TESSELIN_WRITE_SAMPLE")) {
        QFile::remove(QString::fromStdString(SampleProjectPath()));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(typed), QString::fromStdString(SampleProjectPath())));
    }
    EXPECT_EQ(FirstDifference(SampleProjectPath(), typed), "")
        << "samples/ holds a sample the program no longer writes: write it anew (see this test's header)";
}

// Every cell and note of a table.
std::string TableText(const CTableView& table)
{
    std::string text;
    for (int r = 1; r <= table.GetRowCount(); ++r)
        for (int c = 1; c <= table.GetColCount(); ++c)
            text += table.GetCellText(r, c).str() + "\t";
    for (const CString& note : table.m_strNotes)
        text += note.str() + "\n";
    return text;
}

// A table with a cell of text in one of its rows: a typed row or a result.
bool HasText(const CTableView& table)
{
    for (int r = 1; r <= table.GetRowCount(); ++r)
        for (int c = 1; c <= table.GetColCount(); ++c)
            if (!table.GetCellText(r, c).IsEmpty())
                return true;
    return false;
}

// A drawing with anything drawn in it.
bool HasEntities(const CDrawView& drawing)
{
    return drawing.m_arrLines.GetSize() + drawing.m_arrPolyLines.GetSize() + drawing.m_arrTexts.GetSize() +
               drawing.m_arrArcs.GetSize() + drawing.m_arrCircles.GetSize() + drawing.m_arrEllipses.GetSize() +
               drawing.m_arrControlPoints.GetSize() + drawing.m_arrStationMarks.GetSize() +
               drawing.m_arrDetailPoints.GetSize() + drawing.m_arrDimensions.GetSize() > 0;
}

// Whether a node left something to see in the view it shows: a table with text, or a drawing.
bool ShowsWork(const CString& view)
{
    const bool drawn = HasEntities(*g_pDrawView) || HasEntities(*g_pDrawView2);
    if (view == "PMZD_TABLE")
        return HasText(*g_pPmZdView);
    if (view == "JC_TABLE" || view == "JC_DATATABLE")
        return HasText(*g_pJcView);
    if (view == "PMZD_DATATABLE")
        return HasText(*g_pPmZdView) || drawn;
    // A kind of input data shows its rows in the grid, its drawing below.
    if (view == "PMZD_DATADRAW" || view == "DLFY_DATADRAW") {
        CListEx& grid = g_pDataView->m_List;
        for (int r = 0; r < grid.GetRowCount(); ++r)
            for (int c = 1; c < grid.GetColumnCount(); ++c)
                if (!grid.GetCellText(r, c).IsEmpty())
                    return true;
        return drawn;
    }
    if (view == "DLFY_DATATABLE")
        return HasText(*g_pDlFyView);
    if (view == "DX")
        return HasText(*g_pDxView);
    if (view == "AUX")
        return HasText(*g_pAuxView);
    return drawn;
}

// Whether the node's work opened a window of its own (a dialog, a file or printer choice, a
// window beside the frame): what it does is there, not in a table or drawing. A window left open
// is closed.
bool OpenedAWindow()
{
    using Kind = CScriptedInteraction::Kind;
    bool opened = false;
    for (const CScriptedInteraction::Event& event : Responder().Events())
        if (event.kind != Kind::MessageBox && event.kind != Kind::MessageDlg && event.kind != Kind::Beep)
            opened = true;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window != g_pMainFrame) {
            window->hide();
            opened = true;
        }
    return opened;
}

// Nodes whose whole result on the sample is a statement in the drawing's place.
bool SaysItsResult(const CString& caption)
{
    static const std::pair<const char*, const char*> kStatements[] = {
        {"查找错误横断面", "戴帽成功，未发现错误横断面"},
        {"单实测断面", "单断面超欠挖分析已完成"},
    };
    for (const auto& [node, statement] : kStatements)
        if (caption == node && g_pDrawView->GetShownText().Find(statement) >= 0)
            return true;
    return false;
}

TEST_F(SampleProjectTest, OpenedItShowsThePlanAndEveryNodeItsWorkAndItIsSavedUnchanged)
{
    ASSERT_TRUE(m_folder.isValid());
    const QString copy = m_folder.filePath(QStringLiteral(u"示例公路.kvf"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(SampleProjectPath()), copy));
    ASSERT_TRUE(Start({copy}));
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(g_pPmZdView->m_bPlanDone) << "the whole-line plan is not computed on opening";
    EXPECT_EQ(Frame()->m_strCurrentView, "PMZD_DATADRAW");
    EXPECT_GT(g_pDrawView->m_arrPolyLines.GetSize(), 0) << "the plan is not drawn on opening";
    EXPECT_TRUE(Responder().Messages().empty()) << Joined(Responder().Messages());
    const std::string opened = m_folder.filePath("opened.kvf").toStdString();
    ASSERT_TRUE(g_pDoc->SaveToFile(opened.c_str(), FALSE));
    EXPECT_EQ(FirstDifference(SampleProjectPath(), opened), "") << "the sample is not written back as it was read";

    Responder().SetCancelUnanswered(true);
    const std::set<std::string> unbuilt = CaptionsOfTheUnbuiltWork();
    ASSERT_FALSE(unbuilt.empty());
    std::string faults;
    for (int mode = 0; mode < CLeftView::ModeHelp; ++mode) {
        g_pLeftView->SelectMode(mode);
        CTree& tree = *g_pLeftView->GetTree(mode);
        for (const CWalkedNode& walked : NodesOf(tree)) {
            if (g_pLeftView->GetMode() != mode)
                g_pLeftView->SelectMode(mode);
            g_pDataView->ShowDataType("");
            HTREEITEM node = NodeAt(tree, walked.path);
            ASSERT_TRUE(node && GbkToUtf8(tree.GetItemText(node).str()) == walked.caption)
                << "The tree changed under the walk at " << walked.caption;
            const DWORD_PTR code = tree.GetItemData(node);
            if (code == 0 || tree.GetChildItem(node))
                continue;
            // What an earlier node left must not count for this one.
            g_pDrawView->ClearDrawing();
            g_pDrawView2->ClearDrawing();
            for (CTableView* view : {static_cast<CTableView*>(g_pPmZdView), static_cast<CTableView*>(g_pJcView),
                                     static_cast<CTableView*>(g_pDlFyView)})
                view->ResetTable();
            pending_entry_points::Clear();
            Responder().ClearEvents();
            tree.SelectItem(nullptr);
            g_pLeftView->SelectTreeNode(node);
            const bool dispatchedLast =
                g_pLeftView->m_nDispatchedTree == mode && g_pLeftView->m_nDispatchedCode == code;
            if (dispatchedLast && !g_pDataView->m_strDataType.IsEmpty()) {
                g_pDataView->m_List.SetCurCell(0, 1);
                g_pDataView->OnCompute();
            }
            // A tool's table computes by its own "计算", and shows its results in it.
            std::string computed;
            if (mode == CLeftView::ModeTools && Frame()->m_strCurrentView == "AUX") {
                const std::string typed = TableText(*g_pAuxView);
                g_pAuxView->OnCommand(CTableView::IDC_COMPUTE);
                computed = TableText(*g_pAuxView) == typed ? "" : "computed";
            }
            const std::string where = "\n  mode " + std::to_string(mode) + " \"" + walked.caption + "\"";
            const std::string unclean = TextsWithControlCharacters();
            if (!unclean.empty())
                faults += where + " draws texts holding a control character:" + unclean;
            if (!pending_entry_points::Log().IsEmpty() || unbuilt.count(walked.caption))
                continue;
            if (!Responder().Messages().empty())
                faults += where + " says:" + Joined(Responder().Messages());
            else if (mode == CLeftView::ModeTools && computed.empty())
                faults += where + " computes nothing";
            else if (!OpenedAWindow() && !ShowsWork(Frame()->m_strCurrentView) && !SaysItsResult(tree.GetItemText(node)))
                faults += where + " shows nothing (" + GbkToUtf8(Frame()->m_strCurrentView.str()) + ") " +
                          GbkToUtf8((g_pDrawView->GetShownText() + g_pPmZdView->m_strErrorText +
                                     g_pDlFyView->m_strErrorText + g_pJcView->m_strErrorText).str());
        }
    }
    EXPECT_EQ(faults, "");

    // What the walk computed is saved, and read back it is saved the same.
    const std::string saved = m_folder.filePath("saved.kvf").toStdString();
    ASSERT_TRUE(g_pDoc->SaveToFile(saved.c_str(), FALSE));
    App().ExitInstance();
    m_objects.reset();
    ASSERT_TRUE(Start({QString::fromStdString(saved)}));
    const std::string again = m_folder.filePath("again.kvf").toStdString();
    ASSERT_TRUE(g_pDoc->SaveToFile(again.c_str(), FALSE));
    EXPECT_EQ(FirstDifference(saved, again), "");
}

} // namespace
