// The project folder: its route files, their labels, and the reading of every route for the
// combined drawings, after which the current project is back as it was saved, unlocked.

#include "project_document_fixture.h"

#include "document/save_crypt_dialog.h"

#include <QDir>
#include <QLineEdit>

#include <new>
#include <utility>

// Lists the project files beside the open one, then loads each in turn into the one document and
// view, calling back with the route's label while its data is there. Loading a route replaces the
// open project's data, so pending changes are written first and the project is reopened from its
// file at the end. The tests follow this path through a normal run, a failed reopening and a
// damaged route. Files go into the fixture's folder first, and a project there must be opened
// before its neighbours can be found.
TEST_F(ProjectDocumentTest, ProjectFilesOfTheFolderAndTheirLabels)
{
    CStringArray files;
    files.Add("stale");
    EXPECT_EQ(Doc().ListProjectFiles(files), 0);
    EXPECT_EQ(files.GetSize(), 0);

    // notes.txt and the file in sub must stay out of the list. K0.5.kvf has a second dot, so a
    // label cut at the first one would come out as K0.
    for (const char* name : {"右线.kvf", "A匝道.kvf", "notes.txt", "K0.5.kvf"})
        Put(PathOf(name), "x");
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("sub")));
    Put(PathOf("sub\\hidden.kvf"), "x");
    ASSERT_TRUE(Doc().SaveToFile(PathOf("主线.kvf"), FALSE));
    ASSERT_TRUE(Doc().OnOpenDocument(PathOf("主线.kvf")));

    // The result is a success flag, not a count: it is 1 here although four files are listed.
    ASSERT_EQ(Doc().ListProjectFiles(files), 1);
    std::vector<CString> labels;
    for (int i = 0; i < files.GetSize(); ++i) {
        EXPECT_EQ(files[i].Left(Doc().m_strFolder.GetLength() + 1), Doc().m_strFolder + "\\");
        labels.push_back(CVazaDoc::RouteLabelOf(files[i]));
    }
    std::sort(labels.begin(), labels.end());
    std::vector<CString> expected{"A匝道", "K0.5", "主线", "右线"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(labels, expected);

    // Both kinds of slash end the folder part, even mixed in one path. Only a lower-case .kvf is
    // removed, so 路线.KVF keeps its ending.
    const std::pair<const char*, const char*> cases[] = {
        {"D:\\工程\\fork.kvf", "fork"},
        {"/home/user/K1.kvf", "K1"},
        {"C:\\a/b\\路线.KVF", "路线.KVF"},
        {"plain", "plain"},
    };
    for (const auto& [path, label] : cases)
        EXPECT_EQ(CVazaDoc::RouteLabelOf(path), label) << path;
}

TEST_F(ProjectDocumentTest, CombinedDrawingsReadEveryRouteThenReloadTheProject)
{
    for (const char* name : {"甲线", "乙线"}) {
        Restart();
        View().m_strProjectName = name;
        FillWholeLine(View());
        View().m_strProjectName = name;
        ASSERT_TRUE(Doc().SaveToFile(PathOf((std::string(CString(name).str()) + ".kvf").c_str()), FALSE));
    }
    Put(PathOf("坏线.kvf"), "not a project\r\n");

    Restart();
    View().m_strProjectName = "主线";
    const CString current = PathOf("主线.kvf");
    const std::string graphics = CString("--------图形--------\r\n0,7,CONTINUOUS\r\n"
                                         "----------------------------\r\n").str();
    Put(current, CString("Tesselin文件\r\n13500\r\n10001\r\n").str() + graphics);
    ASSERT_TRUE(Doc().OnOpenDocument(current));
    // This change exists only in memory. It must reach the file before the first route is loaded,
    // otherwise the callback for 主线 and the final reopening would both miss it.
    View().m_strProjectName = "主线改过";
    Doc().SetModifiedFlag(TRUE);

    std::vector<std::pair<CString, CString>> drawn;
    ASSERT_EQ(Doc().ReadRouteFiles([&](const CString& label) {
        EXPECT_TRUE(Doc().m_bQuietLoad);
        drawn.emplace_back(label, View().m_strProjectName);
    }), 1);

    // Files in the order of the folder listing; the unreadable one is left out.
    std::vector<std::pair<CString, CString>> expected{
        {"主线", "主线改过"}, {"乙线", "乙线"}, {"甲线", "甲线"}};
    std::sort(drawn.begin(), drawn.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(drawn, expected);

    EXPECT_FALSE(Doc().m_bQuietLoad);
    EXPECT_FALSE(Doc().m_bLocked);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().GetPathName(), FullPath(current));
    EXPECT_EQ(View().m_strProjectName, "主线改过");
    // The reload keeps the drawing settings it did not read again.
    EXPECT_EQ(Doc().GetKeptSection(SectionGraphics).GetLineCount(), 1);
    EXPECT_TRUE(Responder().Messages().empty());

    // A project that has never been saved: nothing happens.
    Restart();
    int calls = 0;
    EXPECT_EQ(Doc().ReadRouteFiles([&](const CString&) { ++calls; }), 0);
    EXPECT_EQ(calls, 0);
}

// The project cannot be read back after the routes: its password prompt is cancelled, or it runs
// out of memory after a drawing that ran out at another route. An empty project takes the route's
// place, not bound to the project's file, and the user learns that the file holds the project.
TEST_F(ProjectDocumentTest, ProjectThatCannotBeReopenedIsNotLeftHoldingAnotherRoute)
{
    const struct {
        const char* what;
        bool shortOfMemory;
    } cases[] = {{"password cancelled", false}, {"drawing and reopen short of memory", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        View().m_strProjectName = "乙线";
        ASSERT_TRUE(Doc().SaveToFile(PathOf("乙线.kvf"), FALSE));

        Restart();
        View().m_strProjectName = "甲线";
        Doc().m_strPassword = "abc";
        const CString current = PathOf("甲线.kvf");
        ASSERT_TRUE(Doc().SaveToFile(current, FALSE));
        Responder().AnswerDialog<CSaveCryptDlg>(IDOK, [](CSaveCryptDlg& dlg) {
            dlg.m_editPassword->setText(QStringLiteral("abc"));
            dlg.m_editPassword2->setText(QStringLiteral("abc"));
        });
        ASSERT_TRUE(Doc().OnOpenDocument(current));
        const std::string onDisk = Bytes(current);
        Responder().ClearEvents();

        if (c.shortOfMemory) {
            // Thrown inside the password prompt, this makes the reopening fail after the callback
            // has already thrown at 乙线. The first exception must not skip the reopening, and a
            // bad_alloc still reaches the caller.
            Responder().AnswerDialog<CSaveCryptDlg>(IDOK, [](CSaveCryptDlg&) { throw std::bad_alloc(); });
            EXPECT_THROW(Doc().ReadRouteFiles([](const CString& label) {
                if (label == "乙线")
                    throw std::bad_alloc();
            }),
                         std::bad_alloc);
        } else {
            Responder().AnswerDialog<CSaveCryptDlg>(IDCANCEL);
            int routes = 0;
            // One cancelled prompt is queued and both routes are still counted, so it belongs to
            // the reopening after the walk. The result stays 1 even though that reopening fails.
            EXPECT_EQ(Doc().ReadRouteFiles([&](const CString&) { ++routes; }), 1);
            EXPECT_EQ(routes, 2);
        }
        EXPECT_TRUE(Doc().GetPathName().IsEmpty());
        EXPECT_TRUE(View().m_strProjectName.IsEmpty());
        EXPECT_FALSE(Doc().IsModified());
        EXPECT_FALSE(Doc().m_bQuietLoad);
        // Only line counts are compared, so a save during the walk may write different bytes as
        // long as no lines are lost.
        EXPECT_EQ(Lines(Bytes(current)).size(), Lines(onDisk).size());
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{"项目文件“" + DisplayPath(FullPath(current)) +
                                                               "”未能重新打开。\n项目的更改都已保存在该文件中，"
                                                               "可以再次打开该文件继续工作。"});
        Responder().VerifyAllAnswersUsed();
    }
}

TEST_F(ProjectDocumentTest, DamagedRoutesAreDrawnAsReadAndNamedOnce)
{
    FillWholeLine(View());
    ASSERT_TRUE(Doc().SaveToFile(PathOf("乙线.kvf"), FALSE));
    std::string cut = Bytes(PathOf("乙线.kvf"));
    // Cuts the file just before the end marker of the intersection points, leaving their rows.
    // Were the marker absent, find would give npos and resize would throw, so an undamaged file
    // cannot slip through.
    cut.resize(cut.find(CString("[交点数据结束]").str()));
    Put(PathOf("乙线.kvf"), cut);

    Restart();
    const CString current = PathOf("甲线.kvf");
    ASSERT_TRUE(Doc().SaveToFile(current, FALSE));
    ASSERT_TRUE(Doc().OnOpenDocument(current));
    std::vector<int> rows;
    EXPECT_EQ(Doc().ReadRouteFiles([&](const CString&) { rows.push_back(View().m_arrJd.GetSize()); }),
              1);
    std::sort(rows.begin(), rows.end());
    // The current project was saved empty and gives 0 rows; the cut route still gives the 3 that
    // precede the break.
    EXPECT_EQ(rows, (std::vector<int>{0, 3}));
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"文件不完整或已损坏：\n乙线：全线测设（缺少结束行）"});
    // Reading a damaged route must not write the shortened data back over its file.
    EXPECT_EQ(Bytes(PathOf("乙线.kvf")), cut);
}
