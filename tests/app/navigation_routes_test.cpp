// The navigation panel in the started program: its first refresh, the modes that switch views,
// the routes of the project folder (the saved file's after Save As), new routes written beside
// the project's file and never over another, a route kept when its file stays or its save fails,
// the combined plan that fails giving the project back, and the error mark of a check on an
// opened project.

#include "../document/password_answer.h"
#include "navigation_tree_helpers.h"
#include "sample_project.h"
#include "started_program_fixture.h"

#include "alignment/jd_row.h"
#include "alignment/pmzd_view.h"
#include "alignment/profile_records.h"
#include "app/add_riro_dlg.h"
#include "app/command_ids.h"
#include "app/frame_document_views.h"
#include "app/help_view.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "platform/cfile.h"
#include "platform/file_faults.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"
#include "test_support.h"
#include "tools/ui/aux_view.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <new>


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

    // A route of two plan elements, so that the combined plan labels it.
    void SaveSmallRoute(const char* name)
    {
        const char* const xs[] = {"97000.375", "97300.375", "97500.375"};
        const char* const ys[] = {"2000", "2400", "3100"};
        for (int i = 0; i < 3; ++i) {
            CPmZdView::CJd jd;
            jd.m_strName.Format("JD%d", i);
            jd.m_strStation = i == 0 ? "K0+000" : "";
            jd.m_strX = xs[i];
            jd.m_strY = ys[i];
            jd.m_strRadius = i == 1 ? "500" : "";
            g_pPmZdView->m_arrJd.Add(jd);
        }
        ASSERT_TRUE(g_pDoc->SaveToFile(PathOf(name), FALSE));
    }

    // The sample project at path, opened (with password, when given, as it is enciphered then),
    // with an edit not yet saved.
    void OpenSampleEdited(const CString& path, const char* password = "")
    {
        g_pDoc->SetModifiedFlag(FALSE);
        ASSERT_TRUE(App().OpenDocumentFile(nullptr));
        WriteFileBytes(path, ReadFileBytes(SampleProjectPath().c_str()));
        ASSERT_TRUE(App().OpenDocumentFile(path));
        if (*password) {
            g_pDoc->m_strPassword = password;
            ASSERT_TRUE(g_pDoc->SaveToFile(path, FALSE));
        }
        ASSERT_TRUE(g_pDoc->m_bLocked);
        g_pPmZdView->m_strProjectName = "主线改过";
        g_pDoc->SetModifiedFlag(TRUE);
        Responder().ClearEvents();
    }

    static void DrawCombinedPlan()
    {
        CTree& tree = *g_pLeftView->GetTree(CLeftView::ModeWholeLine);
        tree.SelectItem(FindNode(tree, {"项目综合线路图", "中线综合平面图"}));
    }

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

// The frame's views, but labelling the route of one name runs out of memory: the models then hold
// that route, read and drawn.
class RouteShortOfMemory : public CFrameDocumentViews {
public:
    explicit RouteShortOfMemory(const char* route) : m_route(route), m_frameViews(SetDocumentViews(this)) {}
    ~RouteShortOfMemory() { SetDocumentViews(m_frameViews); }
    RouteShortOfMemory(const RouteShortOfMemory&) = delete;
    RouteShortOfMemory& operator=(const RouteShortOfMemory&) = delete;

    void AddRouteName(const CString& name, double x, double y, double azimuth, bool atStart) override
    {
        if (name == m_route)
            throw std::bad_alloc();
        CFrameDocumentViews::AddRouteName(name, x, y, azimuth, atStart);
    }

private:
    CString m_route;
    CDocumentViews* m_frameViews;
};

// A shortage that lasts: reading the project back after the routes fails too, at its first section.
class LastingShortageOfMemory : public RouteShortOfMemory {
public:
    using RouteShortOfMemory::RouteShortOfMemory;

    bool ReadTraverseSection(CCryptFile&, CSectionReadStatus&) override { throw std::bad_alloc(); }
};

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

// A route whose file stays is said with the cause, and the user stays on it with the edit. As
// root no permission keeps a file, so a folder takes the file's place, which no removal of a file
// takes. A file gone already is what the user asked for.
TEST_F(NavigationRoutesTest, DeletingARouteWhoseFileStaysSaysWhyAndStaysOnTheRoute)
{
    OpenSecondOfTwoRoutes();
    g_pPmZdView->m_strProjectName = "改过";
    g_pDoc->SetModifiedFlag(TRUE);
    const CString doomed = PathOf("b.kvf");
    ASSERT_TRUE(DeleteFile(doomed));
    ASSERT_TRUE(CreateFolder(doomed));
    Responder().ClearEvents();
    Responder().AnswerMessageBox(IDYES, "删除线路文件后不可恢复");
    g_pLeftView->OnDeleteRoute();
    const CString cause = CFileException(CFileException::accessDenied, EISDIR, doomed).GetErrorMessage();
    EXPECT_EQ(Responder().Messages(), (Texts{"删除线路文件后不可恢复，\n是否确认删除？", "删除失败：" + cause}));
    EXPECT_EQ(g_pDoc->GetPathName(), doomed);
    EXPECT_TRUE(g_pDoc->IsModified());
    EXPECT_EQ(g_pPmZdView->m_strProjectName, CString("改过"));
    EXPECT_EQ(SelectedRoute(), CString("b"));

    ASSERT_TRUE(QDir().rmdir(ToQtPath(doomed)));
    Responder().ClearEvents();
    Responder().AnswerMessageBox(IDYES, "删除线路文件后不可恢复");
    g_pLeftView->OnDeleteRoute();
    EXPECT_EQ(Responder().Messages().size(), 1u);
    EXPECT_EQ(g_pDoc->GetPathName(), PathOf("a.kvf"));
    EXPECT_EQ(Routes(), (Texts{"a"}));
    Responder().VerifyAllAnswersUsed();
}

// 添加 while the route's save fails on a full disk: the save says why and 添加 stops there, before
// its dialog, the edit kept in the route.
TEST_F(NavigationRoutesTest, NewRouteStopsWhenTheOpenRoutesSaveFails)
{
    OpenSecondOfTwoRoutes();
    const std::string saved = ReadFileBytes(PathOf("b.kvf"));
    g_pPmZdView->m_strProjectName = "改过";
    g_pDoc->SetModifiedFlag(TRUE);
    Responder().ClearEvents();
    Responder().AnswerMessageBox(IDYES, "文件已锁定");
    SetFileFaultHook([](FileStep step, const CString& path) {
        return step == FileStep::write && path.Find(".b.kvf.") >= 0 ? ENOSPC : 0;
    });
    g_pLeftView->OnNewRoute();
    SetFileFaultHook({});
    Responder().VerifyAllAnswersUsed();
    const std::vector<CString> said = Responder().Messages();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[1], CFileException(CFileException::diskFull, ENOSPC, PathOf("b.kvf")).GetErrorMessage());
    EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::Dialog).empty());
    EXPECT_EQ(g_pDoc->GetPathName(), PathOf("b.kvf"));
    EXPECT_TRUE(g_pDoc->IsModified());
    EXPECT_EQ(g_pPmZdView->m_strProjectName, CString("改过"));
    EXPECT_TRUE(ReadFileBytes(PathOf("b.kvf")) == saved);
    EXPECT_EQ(Routes(), (Texts{"a", "b"}));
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

// 中线综合平面图 that runs out of memory at another route: the project is back, its unsaved edit
// and its lock kept, before the failure is told and the edit backed up; 保存 then writes what it
// writes after the same drawing without the fault.
TEST_F(NavigationRoutesTest, CombinedPlanShortOfMemoryAtAnotherRouteGivesTheProjectBack)
{
    SaveSmallRoute("乙线.kvf");
    const CString project = PathOf("主线.kvf");
    const auto openEdited = [&] { OpenSampleEdited(project); };

    openEdited();
    DrawCombinedPlan();
    ASSERT_TRUE(Responder().Messages().empty());
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    // Kept as no route of the folder.
    const CString unfaulted = PathOf("无故障.txt");
    WriteFileBytes(unfaulted, ReadFileBytes(project));

    openEdited();
    QFile::remove(ToQtPath(g_pDoc->BackupPathOf(2)));
    {
        RouteShortOfMemory shortage("乙线");
        DrawCombinedPlan();
    }
    EXPECT_EQ(Responder().Messages(), Texts{"命令“中线综合平面图”未能完成：内存不足。"});
    EXPECT_EQ(g_pDoc->GetPathName(), project);
    EXPECT_EQ(g_pPmZdView->m_strProjectName, CString("主线改过"));
    EXPECT_TRUE(g_pDoc->IsModified());
    EXPECT_TRUE(g_pDoc->m_bLocked);
    EXPECT_FALSE(g_pDoc->m_bQuietLoad);
    const std::string failureBackup = ReadFileBytes(g_pDoc->BackupPathOf(2));
    EXPECT_NE(failureBackup.find(CString("工程名称:主线改过").str()), std::string::npos);
    EXPECT_EQ(failureBackup.find("97300.375"), std::string::npos) << "the other route's data";

    Responder().ClearEvents();
    Responder().AnswerMessageBox(IDYES, "文件已锁定");
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(FirstProjectDifference(ToLinuxPath(unfaulted), ToLinuxPath(project)), "");
    EXPECT_NE(ReadFileBytes(g_pDoc->BackupPathOf(1)).find(CString("工程名称:主线改过").str()), std::string::npos);
}

// 中线综合平面图 after which the project cannot be read back, under a lasting shortage of memory or
// with its password cancelled at the read-back: the user is told, by the file's name, that the
// project was not read back and that its changes are in that file, which holds the edit.
TEST_F(NavigationRoutesTest, CombinedPlanThatCannotReadTheProjectBackSaysItsFileHoldsTheChanges)
{
    SaveSmallRoute("乙线.kvf");
    const CString project = PathOf("主线.kvf");
    const CString notReadBack = "项目文件“" + DisplayPath(project) +
                                "”未能重新打开。\n项目的更改都已保存在该文件中，可以再次打开该文件继续工作。";
    const struct {
        const char* what;
        const char* password;
        Texts said;
    } cases[] = {
        {"short of memory at every large allocation", "", {notReadBack, "命令“中线综合平面图”未能完成：内存不足。"}},
        {"the password cancelled", "abc", {notReadBack}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenSampleEdited(project, c.password);
        if (*c.password) {
            AnswerPassword(c.password, IDCANCEL);
            DrawCombinedPlan();
        } else {
            LastingShortageOfMemory shortage("乙线");
            DrawCombinedPlan();
        }
        EXPECT_EQ(Responder().Messages(), c.said);
        EXPECT_TRUE(g_pDoc->GetPathName().IsEmpty());
        EXPECT_EQ(g_pDoc->GetTitle(), "无标题");
        EXPECT_TRUE(g_pPmZdView->m_strProjectName.IsEmpty());
        EXPECT_FALSE(g_pDoc->IsModified());

        if (*c.password)
            AnswerPassword(c.password);
        ASSERT_TRUE(App().OpenDocumentFile(project));
        EXPECT_EQ(g_pPmZdView->m_strProjectName, CString("主线改过"));
        Responder().VerifyAllAnswersUsed();
    }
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
