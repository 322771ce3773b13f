// Any name a Linux file can have is chosen, saved, listed among the recent files, shown with the
// system's separator and opened again, also after a restart; every name a user gives or picks
// reaches that file or is refused before anything is written.

#include "started_program_fixture.h"

#include "alignment/pmzd_view.h"
#include "app/add_riro_dlg.h"
#include "app/command_ids.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "platform/file_paths.h"
#include "platform/program_paths.h"
#include "platform/recent_file_list.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The texts of the recent-file items, as the File menu shows them when it opens.
QStringList RecentFileItems(CMainFrame* frame)
{
    QMenu* file = frame->menuBar()->actions().front()->menu();
    emit file->aboutToShow();
    QStringList texts;
    for (UINT i = 0; i < 6; ++i)
        for (const QAction* action : frame->ActionsOf(ID_FILE_MRU_FILE1 + i))
            if (action->isVisible() && action->text().startsWith(u'&'))
                texts << action->text();
    return texts;
}

// Every file and folder under folder, by its path relative to it.
QStringList Listing(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

// A name as the disk holds it may take 255 bytes; a backup folder's adds "_" and 8 hex digits.
QString BackupNameOf(QString name)
{
    while (name.toUtf8().size() > 246)
        name.chop(1);
    return name;
}

class GivenNamesTest : public StartedProgramTest {
protected:
    QString ShownTitle() { return Frame()->windowTitle().remove(QStringLiteral("[*]")); }

    void NewProject()
    {
        if (g_pDoc->IsModified())
            Responder().AnswerMessageBox(IDNO, "是否保存");
        ASSERT_TRUE(Frame()->RunCommand(ID_FILE_NEW));
    }

    DataHomeScope m_dataHome;
};

} // namespace

// One table of names through every way a name enters: the chooser's 打开 and 另存为, 添加's
// route name, the command line, a drop on the frame, and the timer's backup of the project
// opened. After each the folder holds the file meant, or nothing changed and the user was told;
// no character is lost and nothing lands in another folder. A name with a backslash never leaves
// the chooser (its own test); here it comes typed, given and dropped.
TEST_F(GivenNamesTest, EveryNameReachesItsFileOrIsRefusedBeforeAnythingIsWritten)
{
    const char* const illegal = "线路名称含有非法字符";
    const struct {
        QString name;         // the project's file name without ".kvf"
        QString folder;       // the folder it stands in, under the row's own folder
        const char* refusal;  // 添加's refusal of the name, nullptr when it takes it
    } rows[] = {
        {QStringLiteral(u"预算€"), QString(), nullptr},
        {QStringLiteral(u"㘎x"), QString(), nullptr},  // GB18030 ends the character in 0x5C
        {QStringLiteral(u"c\\d"), QString(), illegal},
        {QStringLiteral(u"a:b"), QString(), illegal},
        {QStringLiteral(u"a") + QString(83, u'线'), QString(), nullptr},  // 250 bytes on the disk
        {QStringLiteral(u"-lead"), QString(), nullptr},
        {QStringLiteral(u"K1"), QStringLiteral(u"自动备份资料"), nullptr},
    };
    ASSERT_TRUE(Start());
    const QString backups = ToQtPath(CProgramPaths::UserDataFolder()) + QStringLiteral(u"自动备份");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        const QString folder = row.folder.isEmpty() ? QStringLiteral(".") : row.folder;
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
        const QString fileName = row.name + QStringLiteral(".kvf");
        const QString relative = QDir::cleanPath(folder + u'/' + fileName);
        const QString file = dir.filePath(relative);
        QStringList alone{relative};
        if (!row.folder.isEmpty())
            alone.prepend(row.folder);
        const QString title = QStringLiteral(u"Tesselin13.5 - ") + fileName;
        const bool reachable = HasSystemForm(row.name);
        Responder().ClearEvents();

        if (reachable) {
            CString marker;
            marker.Format("项目%d", static_cast<int>(&row - rows));
            NewProject();
            g_pPmZdView->m_strProjectName = marker;
            Responder().AnswerFileDialog(FromQtPath(file));
            ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE_AS));
            EXPECT_EQ(Listing(dir.path()), alone);
            EXPECT_EQ(ShownTitle(), title);
            EXPECT_EQ(QFileInfo(ToQtPath(g_pDoc->BackupPathOf(1))).fileName(),
                      BackupNameOf(row.name) + QStringLiteral("_1.kvf"));

            NewProject();
            g_pPmZdView->m_strProjectName.Empty();
            Responder().AnswerFileDialog(FromQtPath(file));
            ASSERT_TRUE(Frame()->RunCommand(ID_FILE_OPEN));
            EXPECT_EQ(ToQtPath(g_pDoc->GetPathName()), file);
            EXPECT_EQ(g_pPmZdView->m_strProjectName, marker);
            EXPECT_EQ(ShownTitle(), title);
            EXPECT_EQ(ToQtPath((*GetRecentFileList())[0]), file);

            g_pDoc->SetModifiedFlag(TRUE);
            Frame()->OnTimer(ID_TIMER_AUTO_BACKUP);
            const QFileInfo backup(ToQtPath(g_pDoc->BackupPathOf(2)));
            EXPECT_TRUE(backup.exists());
            EXPECT_EQ(backup.fileName(), BackupNameOf(row.name) + QStringLiteral("_2.kvf"));
            const QString backupFolder = backup.dir().dirName();
            EXPECT_EQ(backupFolder.left(backupFolder.size() - 9), BackupNameOf(row.name));

            // The save question names the file itself.
            NewProject();
            EXPECT_EQ(ToQString(Responder().Messages().back()),
                      QStringLiteral(u"是否保存对 ") + fileName + QStringLiteral(u" 的更改?"));
            EXPECT_EQ(Listing(dir.path()), alone);
        } else {
            QFile given(file);
            ASSERT_TRUE(given.open(QIODevice::WriteOnly));
            given.write("Tesselin\xce\xc4\xbc\xfe\r\n13500\r\n12345\r\n");
        }

        // Dropped on the frame.
        NewProject();
        Responder().ClearEvents();
        Frame()->OnDropFiles({file});
        if (reachable) {
            EXPECT_EQ(ToQtPath(g_pDoc->GetPathName()), file);
            EXPECT_TRUE(Responder().Messages().empty());
        } else {
            EXPECT_TRUE(g_pDoc->GetPathName().IsEmpty());
            ASSERT_EQ(Responder().Messages().size(), 1u);
            EXPECT_NE(Responder().Messages()[0].Find("含有字符“\\”"), -1);
        }

        // Typed as a new route's name beside the project's file.
        QTemporaryDir routes;
        ASSERT_TRUE(QDir(routes.path()).mkpath(folder));
        const QString main = routes.filePath(QDir::cleanPath(folder + QStringLiteral(u"/主线.kvf")));
        NewProject();
        ASSERT_TRUE(g_pDoc->DoSave(FromQtPath(main), TRUE));
        const QStringList before = Listing(routes.path());
        Responder().ClearEvents();
        Responder().AnswerDialog<CAddRiroDlg>(row.refusal ? IDCANCEL : IDOK,
                                              [&](CAddRiroDlg& dialog) {
                                                  dialog.m_cbRiroName->setEditText(row.name);
                                                  if (row.refusal)
                                                      dialog.m_btnOK->click();
                                              });
        g_pLeftView->OnNewRoute();
        const QString route = QFileInfo(main).dir().filePath(fileName);
        if (row.refusal) {
            EXPECT_EQ(Responder().Messages(), std::vector<CString>{CString(row.refusal)});
            EXPECT_EQ(Listing(routes.path()), before);
            EXPECT_EQ(ToQtPath(g_pDoc->GetPathName()), main);
        } else {
            EXPECT_TRUE(Responder().Messages().empty());
            QStringList added = before;
            added << QDir(routes.path()).relativeFilePath(route);
            added.sort();
            EXPECT_EQ(Listing(routes.path()), added);
            EXPECT_EQ(ToQtPath(g_pDoc->GetPathName()), route);
            EXPECT_EQ(ShownTitle(), title);
            EXPECT_NE(g_pLeftView->m_cbRoute->findText(row.name), -1);
            // Opened again as a route of the folder.
            NewProject();
            EXPECT_NE(App().OpenDocumentFile(FromQtPath(route)), nullptr);
        }

        // Given on the command line; a name beginning with '-' as the shell hands it, in its
        // folder.
        Responder().ClearEvents();
        TearDown();
        const QString previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QFileInfo(file).path()));
        const BOOL started = Start({row.name.startsWith(u'-') ? fileName : file});
        QDir::setCurrent(previous);
        if (reachable) {
            ASSERT_TRUE(started);
            EXPECT_EQ(ToQtPath(g_pDoc->GetPathName()), file);
            EXPECT_EQ(ShownTitle(), title);
            EXPECT_TRUE(Responder().Messages().empty());
        } else {
            EXPECT_FALSE(started);
            ASSERT_EQ(Responder().Messages().size(), 1u);
            EXPECT_NE(Responder().Messages()[0].Find("含有字符“\\”"), -1);
            TearDown();
            ASSERT_TRUE(Start());
        }
        EXPECT_EQ(Listing(dir.path()), alone);
    }
    // One folder per project in the backups, each name whole or cut to fit the disk.
    for (const QString& entry : Listing(backups)) {
        EXPECT_FALSE(entry.contains(u'?')) << entry.toStdString();
        for (const QString& part : entry.split(u'/'))
            EXPECT_LE(part.toUtf8().size(), 255) << entry.toStdString();
    }
}

TEST_F(StartedProgramTest, NamesOutsideGbkSaveOpenAndReopen)
{
    DataHomeScope dataHome;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString names[] = {QStringLiteral(u"📐plan.kvf"), QStringLiteral(u"café&1.kvf")};
    ASSERT_TRUE(Start());
    for (const QString& name : names) {
        Responder().AnswerFileDialog(FromQtPath(folder.filePath(name)));
        ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE_AS));
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(name))) << name.toStdString();
    }
    for (const QString& name : names) {
        ASSERT_TRUE(Frame()->RunCommand(ID_FILE_NEW));
        Responder().AnswerFileDialog(FromQtPath(folder.filePath(name)));
        ASSERT_TRUE(Frame()->RunCommand(ID_FILE_OPEN));
        EXPECT_EQ(g_pDoc->GetPathName(), FromQtPath(folder.filePath(name)));
    }
    EXPECT_TRUE(Responder().Messages().empty()) << Responder().Messages()[0];

    App().ExitInstance();
    m_objects.reset();
    ASSERT_TRUE(Start());
    // Newest first; a '&' of a name is shown, not taken for the access key.
    QString cafe = folder.filePath(names[1]);
    cafe.replace(u'&', QStringLiteral("&&"));
    EXPECT_EQ(RecentFileItems(Frame()),
              QStringList({QStringLiteral("&1 ") + cafe,
                           QStringLiteral("&2 ") + folder.filePath(names[0])}));
    EXPECT_TRUE(Frame()->RunCommand(ID_FILE_MRU_FILE1 + 1));
    EXPECT_EQ(g_pDoc->GetPathName(), FromQtPath(folder.filePath(names[0])));
    EXPECT_TRUE(Responder().Messages().empty());
}
