// Any name a Linux file can have is chosen, saved, listed among the recent files, shown with the
// system's separator and opened again, also after a restart.

#include "started_program_fixture.h"

#include "app/command_ids.h"
#include "app/process_objects.h"
#include "platform/file_paths.h"
#include "platform/recent_file_list.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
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

} // namespace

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
