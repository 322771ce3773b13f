// The navigation panel in the started program: its first refresh, the modes that switch views,
// the routes of the project folder (the saved file's after Save As), new routes written beside
// the project's file and never over another, and the error mark of a check on an opened project.

#include "navigation_tree_helpers.h"
#include "started_program_fixture.h"

#include "alignment/pmzd_view.h"
#include "alignment/profile_records.h"
#include "app/add_riro_dlg.h"
#include "app/command_ids.h"
#include "app/help_view.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"
#include "test_support.h"
#include "tools/ui/aux_view.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>


namespace {

class NavigationRoutesTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(StartAndRefresh());
    }

    CString PathOf(const char* name) const { return FullPath(FromQtPath(m_dir.path()) + "\\" + name); }

    // The route entries and the one selected ("" for none).
    std::vector<CString> Routes() const
    {
        std::vector<CString> routes;
        for (int i = 0; i < g_pLeftView->m_cbRoute->count(); ++i)
            routes.push_back(FromQString(g_pLeftView->m_cbRoute->itemText(i)));
        return routes;
    }
    CString SelectedRoute() const { return FromQString(g_pLeftView->m_cbRoute->currentText()); }

    // Routes a.kvf and b.kvf, with b open.
    void OpenSecondOfTwoRoutes()
    {
        ASSERT_TRUE(g_pDoc->SaveToFile(PathOf("a.kvf"), FALSE));
        ASSERT_TRUE(g_pDoc->SaveToFile(PathOf("b.kvf"), FALSE));
        ASSERT_TRUE(App().OpenDocumentFile(PathOf("b.kvf")));
    }

    // b saved as into another folder, which holds a route x.kvf and a route 左线.kvf of its own.
    CString SaveSecondAsIntoAnotherFolder()
    {
        OpenSecondOfTwoRoutes();
        const CString other = FullPath(FromQtPath(m_other.path()));
        for (const char* route : {"x", "左线"}) {
            g_pPmZdView->m_strProjectName = route;
            EXPECT_TRUE(g_pDoc->SaveToFile(other + "\\" + route + ".kvf", FALSE));
        }
        g_pPmZdView->m_strProjectName = "b";
        Responder().AnswerFileDialog(other + "\\b.kvf");
        Responder().AnswerMessageBox(IDYES, "文件已锁定");
        EXPECT_TRUE(Frame()->RunCommand(ID_FILE_SAVE_AS));
        Responder().VerifyAllAnswersUsed();
        return other;
    }

    // Saves make backups in the user's data folder: a private one.
    DataHomeScope m_dataHome;
    QTemporaryDir m_dir;
    QTemporaryDir m_other;
};

using Texts = std::vector<CString>;

} // namespace

TEST_F(NavigationRoutesTest, FirstPaintShowsThePlanDataOfTheWholeLine)
{
    EXPECT_EQ(g_pLeftView->GetMode(), CLeftView::ModeWholeLine);
    EXPECT_EQ(g_pLeftView->m_nDispatchedTree, CLeftView::ModeWholeLine);
    EXPECT_EQ(g_pLeftView->m_nDispatchedCode, 20u);
    EXPECT_FALSE(g_pLeftView->m_bRefreshPending);
    EXPECT_TRUE(Routes().empty());
}

TEST_F(NavigationRoutesTest, ToolsAndHelpModesShowTheirViewsAndHelpPage)
{
    Frame()->SetHelpPage(184);
    g_pLeftView->SelectMode(CLeftView::ModeTools);
    EXPECT_EQ(Frame()->GetRightPaneWindow(), g_pAuxView);
    EXPECT_EQ(Frame()->m_nHelpPage, 179);
    EXPECT_TRUE(g_pLeftView->GetTree(CLeftView::ModeTools)->isVisible());

    Frame()->SetHelpPage(184);
    g_pLeftView->SelectMode(CLeftView::ModeHelp);
    EXPECT_EQ(Frame()->GetRightPaneWindow(), g_pHelpView);
    EXPECT_EQ(Frame()->m_nHelpPage, 179);
}

TEST_F(NavigationRoutesTest, RoutesOfTheFolderAreListedAndTheOpenOneSelected)
{
    OpenSecondOfTwoRoutes();
    EXPECT_EQ(Routes(), (Texts{"a", "b"}));
    EXPECT_EQ(SelectedRoute(), CString("b"));

    // Choosing the other route opens it.
    g_pLeftView->m_cbRoute->setCurrentIndex(0);
    g_pLeftView->OnRouteSelChange();
    EXPECT_EQ(g_pDoc->GetPathName(), PathOf("a.kvf"));
    EXPECT_EQ(SelectedRoute(), CString("a"));
}

TEST_F(NavigationRoutesTest, DeletingARouteOpensItsNeighbourThenRemovesItsFile)
{
    OpenSecondOfTwoRoutes();
    Responder().AnswerMessageBox(IDNO, "删除线路文件后不可恢复，\n是否确认删除？");
    g_pLeftView->OnDeleteRoute();
    EXPECT_EQ(g_pDoc->GetPathName(), PathOf("b.kvf"));
    EXPECT_TRUE(PathFileExists(PathOf("b.kvf")));
    EXPECT_EQ(Routes(), (Texts{"a", "b"}));

    Responder().AnswerMessageBox(IDYES, "删除线路文件后不可恢复");
    g_pLeftView->OnDeleteRoute();
    EXPECT_EQ(g_pDoc->GetPathName(), PathOf("a.kvf"));
    EXPECT_FALSE(PathFileExists(PathOf("b.kvf")));
    EXPECT_EQ(Routes(), (Texts{"a"}));
    EXPECT_EQ(SelectedRoute(), CString("a"));
    Responder().VerifyAllAnswersUsed();
}

TEST_F(NavigationRoutesTest, DeletingARouteWhoseNeighbourIsGoneLeavesANewProject)
{
    OpenSecondOfTwoRoutes();
    // The neighbour disappears behind the list's back.
    ASSERT_TRUE(DeleteFile(PathOf("a.kvf")));
    Responder().AnswerMessageBox(IDYES, "删除线路文件后不可恢复");
    g_pLeftView->OnDeleteRoute();
    EXPECT_FALSE(PathFileExists(PathOf("b.kvf")));
    EXPECT_TRUE(g_pDoc->GetPathName().IsEmpty());
    EXPECT_EQ(g_pDoc->GetTitle(), CString("无标题"));
    EXPECT_FALSE(g_pDoc->IsModified());
    EXPECT_TRUE(Routes().empty());
}

TEST_F(NavigationRoutesTest, NewRouteIsSavedBesideTheOpenOne)
{
    OpenSecondOfTwoRoutes();
    Responder().AnswerDialog<CAddRiroDlg>(
        IDOK, [](CAddRiroDlg& dialog) { dialog.m_cbRiroName->setEditText(QStringLiteral("c")); });
    g_pLeftView->OnNewRoute();
    EXPECT_EQ(g_pDoc->GetPathName(), PathOf("c.kvf"));
    EXPECT_TRUE(PathFileExists(PathOf("c.kvf")));
    EXPECT_EQ(Routes(), (Texts{"a", "b", "c"}));
    EXPECT_EQ(SelectedRoute(), CString("c"));
}

TEST_F(NavigationRoutesTest, AfterSaveAsIntoAnotherFolderItsRoutesAreTheProjectsOwn)
{
    const CString other = SaveSecondAsIntoAnotherFolder();
    EXPECT_EQ(g_pDoc->m_strFolder, other);
    EXPECT_EQ(Routes(), (Texts{"b", "x", "左线"}));
    EXPECT_EQ(SelectedRoute(), CString("b"));

    // The combined drawings read the routes beside the saved file.
    std::vector<CString> drawn;
    ASSERT_EQ(g_pDoc->ReadRouteFiles([&](const CString& label) { drawn.push_back(label); }), 1);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (Texts{"b", "x", "左线"}));

    // Deleting the route deletes the saved file and opens its neighbour there.
    Responder().AnswerMessageBox(IDYES, "删除线路文件后不可恢复");
    g_pLeftView->OnDeleteRoute();
    EXPECT_FALSE(PathFileExists(other + "\\b.kvf"));
    EXPECT_TRUE(PathFileExists(PathOf("b.kvf")));
    EXPECT_EQ(g_pDoc->GetPathName(), other + "\\x.kvf");
    EXPECT_EQ(Routes(), (Texts{"x", "左线"}));
    Responder().VerifyAllAnswersUsed();
}

TEST_F(NavigationRoutesTest, ANewRouteIsWrittenBesideTheProjectsFileAndNeverOverAnother)
{
    const CString other = SaveSecondAsIntoAnotherFolder();
    const std::string leftLine = ReadFileBytes(other + "\\左线.kvf");
    const std::string saved = ReadFileBytes(other + "\\b.kvf");
    // A route of the folder, and the open route's own name.
    for (const char* taken : {"左线", "b"}) {
        SCOPED_TRACE(taken);
        Responder().ClearEvents();
        Responder().AnswerDialog<CAddRiroDlg>(IDCANCEL, [taken](CAddRiroDlg& dialog) {
            dialog.m_cbRiroName->setEditText(ToQString(taken));
            dialog.m_btnOK->click();
        });
        g_pLeftView->OnNewRoute();
        EXPECT_EQ(Responder().Messages(), (Texts{"已存在同名线路，请重新输入线路名称"}));
        EXPECT_EQ(g_pDoc->GetPathName(), other + "\\b.kvf");
    }
    EXPECT_TRUE(ReadFileBytes(other + "\\左线.kvf") == leftLine);
    EXPECT_TRUE(ReadFileBytes(other + "\\b.kvf") == saved);

    // A name the folder does not hold is created there, not in the folder of the file first opened.
    Responder().AnswerDialog<CAddRiroDlg>(
        IDOK, [](CAddRiroDlg& dialog) { dialog.m_cbRiroName->setEditText(ToQString("右线")); });
    g_pLeftView->OnNewRoute();
    EXPECT_EQ(g_pDoc->GetPathName(), other + "\\右线.kvf");
    EXPECT_TRUE(PathFileExists(other + "\\右线.kvf"));
    EXPECT_FALSE(PathFileExists(PathOf("右线.kvf")));
    EXPECT_EQ(Routes(), (Texts{"b", "x", "右线", "左线"}));
    Responder().VerifyAllAnswersUsed();
}

TEST_F(NavigationRoutesTest, ClickOnTheRouteBoxOfAProjectWithoutFileOpensAProject)
{
    ASSERT_TRUE(g_pDoc->SaveToFile(PathOf("a.kvf"), FALSE));
    ASSERT_TRUE(g_pDoc->GetPathName().IsEmpty());
    Responder().AnswerFileDialog(PathOf("a.kvf"));
    QComboBox* box = g_pLeftView->m_cbRoute;
    const QPointF at(box->width() / 2.0, box->height() / 2.0);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, box->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(box, &event);
    }
    EXPECT_EQ(g_pDoc->GetPathName(), PathOf("a.kvf"));
    EXPECT_EQ(Routes(), (Texts{"a"}));
    Responder().VerifyAllAnswersUsed();
}

TEST_F(NavigationRoutesTest, ProfileCheckOfAnOpenedProjectMarksAndClearsItsNode)
{
    CPmZdView::CZdmShj point;
    point.m_strStation = "K0+000";
    point.m_strElevation = "100";
    g_pPmZdView->m_arrZdmShj.Add(point);
    ASSERT_TRUE(g_pDoc->SaveToFile(PathOf("profile.kvf"), FALSE));
    g_pPmZdView->m_arrZdmShj.RemoveAll();
    ASSERT_TRUE(App().OpenDocumentFile(PathOf("profile.kvf")));
    ASSERT_EQ(g_pPmZdView->m_arrZdmShj.GetSize(), 1);

    CTree& tree = *g_pLeftView->GetTree(CLeftView::ModeWholeLine);
    HTREEITEM profile = g_pLeftView->m_wholeLineNodes.hProfile;
    // The profile's data put the whole line first.
    EXPECT_EQ(g_pLeftView->GetMode(), CLeftView::ModeWholeLine);
    EXPECT_EQ(g_pPmZdView->CheckProfileDesign(), 0);
    EXPECT_EQ(NodeImages(tree, profile), std::make_pair(3, 3));
    EXPECT_EQ(tree.GetSelectedItem(), profile);
    EXPECT_EQ(g_pLeftView->m_nDispatchedCode, 31u);

    point.m_strStation = "K1+000";
    point.m_strElevation = "110";
    g_pPmZdView->m_arrZdmShj.Add(point);
    EXPECT_EQ(g_pPmZdView->CheckProfileDesign(), 1);
    EXPECT_EQ(NodeImages(tree, profile), std::make_pair(0, 2));
}
