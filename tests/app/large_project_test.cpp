// A large project given on the command line shows the window first, and the status bar tells how
// far reading has come.

#include "started_program_fixture.h"

#include "alignment/pmzd_view.h"
#include "alignment/profile_records.h"
#include "app/command_ids.h"
#include "app/process_objects.h"
#include "platform/file_paths.h"
#include "platform/status_bar.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include <QLabel>
#include <QTemporaryDir>

namespace {

// Records each status-bar text painted while reading, and whether its window was shown then.
class ProgressWatcher : public QObject {
public:
    // A filter on the application sees the events of widgets created later, which is needed
    // because the status bar does not exist yet when the watcher is made.
    ProgressWatcher() { qApp->installEventFilter(this); }
    ~ProgressWatcher() override { qApp->removeEventFilter(this); }

    QStringList m_texts;
    // One text painted in a hidden window turns this false for good. It also stays true when
    // nothing was painted, so it means something only together with the number of texts.
    bool m_windowShown = true;

protected:
    // Each text counts once however often it is repainted. Returning false lets every event go on
    // to its widget.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* label = qobject_cast<QLabel*>(watched);
        if (event->type() == QEvent::Paint && label && dynamic_cast<CStatusBar*>(label->parent()) &&
            label->text().contains(u'%') && !m_texts.contains(label->text())) {
            m_texts << label->text();
            m_windowShown = m_windowShown && label->window()->isVisible();
        }
        return false;
    }
};

} // namespace

TEST_F(StartedProgramTest, LargeProjectReportsHowFarItIsRead)
{
    DataHomeScope dataHome;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString native = folder.filePath(QStringLiteral(u"大项目.kvf"));
    ASSERT_TRUE(Start());
    // Stations run from 0.5 to 199999.5, enough rows for reading to pass through many percentages.
    for (int i = 0; i < 200000; ++i) {
        CPmZdView::CZdmDmx row;
        row.m_strStation.Format("%d.5", i);
        row.m_strElevation = "102.375";
        g_pPmZdView->m_arrZdmDmx.Add(row);
    }
    Responder().AnswerFileDialog(FromQtPath(native));
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE_AS));
    // The first run is shut down and its objects dropped, so the rows counted later can only come
    // from the file.
    App().ExitInstance();
    m_objects.reset();

    // The file is read within Start, so the watcher must be in place before it.
    ProgressWatcher watcher;
    ASSERT_TRUE(Start({native}));
    EXPECT_EQ(g_pPmZdView->m_arrZdmDmx.GetSize(), 200000);
    EXPECT_GE(watcher.m_texts.size(), 10) << watcher.m_texts.join(u' ').toStdString();
    EXPECT_TRUE(watcher.m_windowShown);
    EXPECT_EQ(Frame()->m_wndStatusBar->GetPaneText(0), CString("就绪"));
    EXPECT_TRUE(Responder().Messages().empty());
}
