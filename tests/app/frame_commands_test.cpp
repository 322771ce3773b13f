// The frame's own commands in the started program: the mode and help commands, the help dialog,
// printing of the view shown, undo in a text field, the tablet aid, the file commands that only
// answer, the update key and the status text.

#include "navigation_tree_helpers.h"
#include "pdf_pages.h"
#include "started_program_fixture.h"

#include "alignment/pmzd_view.h"
#include "app/command_ids.h"
#include "app/help_view.h"
#include "app/html_help_dlg.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "app/update_dlg.h"
#include "datainput/data_view.h"
#include "graphics/draw_view.h"
#include "platform/file_paths.h"
#include "platform/status_bar.h"
#include "scripted_interaction.h"
#include "traverse/ui/fan_set_dlg.h"
#include "table/flat_splitter_wnd.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>

#include <vector>

namespace {

using Kind = CScriptedInteraction::Kind;

// Drives the frame of a started program as a user would, through command ids, clicks and input
// events, and checks the views, dialogs and item states that result. Questions the program would
// put to the user go to a scripted responder: a test queues the answer first, runs the command,
// then reads the recorded events and messages. Those records pile up until they are cleared, so a
// test that counts them clears them first or counts from the start of the program. Two helpers
// outside the fixture, a recording widget and a simulated tap, show which input gets through to a
// window.
class FrameCommandsTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        // A fatal failure here makes the framework skip the test's body, so the tests can use the
        // frame and the views without checking the start again.
        ASSERT_TRUE(Start());
    }

    // The pointer is dereferenced as it stands, so a test opens the help first, by command or by
    // ShowHelpTopic().
    CHtmlHelpDlg& HelpDialog() { return *Frame()->m_dlgHelp; }
    QUrl HelpSource() { return HelpDialog().m_pBrowser->source(); }

    std::vector<CScriptedInteraction::Event> EventsOf(Kind kind)
    {
        // Copies, so the result stays usable after the responder's record is cleared.
        std::vector<CScriptedInteraction::Event> events;
        for (const auto& event : Responder().Events())
            if (event.kind == kind)
                events.push_back(event);
        return events;
    }
};

// Records what reaches it of the mouse, the context menu and the keyboard.
class InputRecorder : public QWidget {
public:
    struct Press {
        QEvent::Type type;
        Qt::MouseButton button;
        QPoint at;
    };

    // Holds releases as well as presses, in order of arrival, so one full click makes two entries.
    std::vector<Press> presses;
    int contextMenus = 0;
    int keys = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override { Record(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Record(event); }
    void contextMenuEvent(QContextMenuEvent*) override { ++contextMenus; }
    void keyPressEvent(QKeyEvent*) override { ++keys; }

private:
    void Record(QMouseEvent* event)
    {
        // Copies the values out, because the event object lives no longer than its delivery. The
        // position is relative to this widget and rounded to whole pixels.
        presses.push_back({event->type(), event->button(), event->position().toPoint()});
    }
};

void Tap(QWidget* target, QPoint at)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The held buttons are those after the event: the left one during the press, none at the
        // release.
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        // Delivered at once, and through the application's event filters before the widget, which
        // lets a mode of the frame change or swallow the tap.
        QApplication::sendEvent(target, &event);
    }
}

TEST_F(FrameCommandsTest, ModeCommandsShowTheirTreeAndAreCheckedWhileItIsShown)
{
    const struct {
        UINT id;
        int mode;
    } commands[] = {{ID_MODE_TRAVERSE, 0},      {ID_MODE_WHOLE_LINE, 1}, {ID_MODE_CROSS_SECTION, 2},
                    {ID_MODE_TUNNEL, 3},        {ID_MODE_INSPECTION, 4}, {ID_MODE_LOCAL_CURVE, 5},
                    {ID_MODE_TOOLS, 6}};
    // The traverse tree runs its input node, which without rows opens the scheme.
    Responder().AnswerDialog<CFAnSetDlg>(IDCANCEL);
    for (const auto& command : commands) {
        ASSERT_TRUE(Frame()->RunCommand(command.id));
        // After each command the whole table is asked again, so a check mark left on the mode
        // shown before would be found too.
        EXPECT_EQ(g_pLeftView->GetMode(), command.mode);
        for (const auto& other : commands)
            EXPECT_EQ(Frame()->QueryCommandUI(other.id).m_nCheck, other.id == command.id ? 1 : 0)
                << command.id << " shown, item " << other.id;
        EXPECT_EQ(Frame()->QueryCommandUI(ID_HELP_TOPICS).m_nCheck, 0);
    }
    // The help tree is selected directly, because the help command opens the dialog; its check
    // mark still follows the tree shown.
    g_pLeftView->SelectMode(CLeftView::ModeHelp);
    EXPECT_EQ(Frame()->QueryCommandUI(ID_HELP_TOPICS).m_nCheck, 1);
}

TEST_F(FrameCommandsTest, HelpOpensOverTheRightHalfOfTheFrameThenWhereTheUserLeftIt)
{
    // Before the navigation panel has chosen a node, the help is the introduction's.
    ASSERT_TRUE(Frame()->RunCommand(ID_HELP_TOPICS));
    CHtmlHelpDlg& first = HelpDialog();
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(first.windowTitle(), QStringLiteral("Tesselin帮助"));
    EXPECT_EQ(HelpSource(), QUrl("qrc:/help/180"));
    // The dialog begins below the menu bar, and its place is compared in screen coordinates, hence
    // the mapping from the frame.
    const int top = Frame()->menuBar()->height();
    const QPoint middle = Frame()->mapToGlobal(QPoint(Frame()->width() / 2, top));
    EXPECT_EQ(first.geometry().topLeft(), middle);
    // QRect counts its last pixel as inside, so in a frame 1000 wide the dialog runs from x = 500
    // to x = 999.
    EXPECT_EQ(first.geometry().bottomRight(),
              Frame()->mapToGlobal(QPoint(Frame()->width() - 1, Frame()->height() - 1)));
    // The history starts with the start page.
    first.OnBack();
    // Page 179 was never asked for in this test; one step back from the first topic still reaches
    // it.
    EXPECT_EQ(HelpSource(), QUrl("qrc:/help/179"));

    // Stands for the user moving and resizing the window; the next topic, asked for by another
    // caller, has to keep this place.
    const QRect moved(40, 50, 600, 400);
    first.setGeometry(moved);
    CDialog caller;
    ASSERT_TRUE(Frame()->ShowHelpTopic(208, "DQMB", &caller));
    // Fetched again instead of using the earlier reference, so the check holds whether the dialog
    // was kept or made anew.
    EXPECT_EQ(HelpDialog().geometry(), moved);
    EXPECT_EQ(HelpSource(), QUrl("qrc:/help/208#DQMB"));
}

TEST_F(FrameCommandsTest, HelpDialogContactsSupportThroughTheFramesCommand)
{
    Frame()->ShowHelpTopic(180, "", Frame());
    // The untitled project has no path yet: the frame's command answers with its message.
    ASSERT_TRUE(HelpDialog().m_btnContactSupport->isEnabled());
    HelpDialog().m_btnContactSupport->click();
    ASSERT_EQ(Responder().Messages().size(), 1u);
    // Position 0 means the message begins with this text; more may follow it.
    EXPECT_TRUE(Responder().Messages()[0].Find("未打开文件或未输入和保存文件。") == 0);
    EXPECT_TRUE(EventsOf(Kind::Dialog).empty());
}

TEST_F(FrameCommandsTest, HelpDialogShowsPagesByIdAndFollowsItsHistory)
{
    Frame()->ShowHelpTopic(191, "", Frame());
    CHtmlHelpDlg& dialog = HelpDialog();
    dialog.ShowPage(184, "");
    EXPECT_EQ(HelpSource().toString(), QStringLiteral("qrc:/help/184"));
    dialog.ShowPage(191, "CAD_BZH_DM");
    EXPECT_EQ(HelpSource().toString(), QStringLiteral("qrc:/help/191#CAD_BZH_DM"));

    // A link by bare id, then home and back.
    emit dialog.m_pBrowser->anchorClicked(QUrl("190"));
    // The signal is sent directly, so the page shown needs no such link. The bare number is
    // completed to the address of a help page.
    EXPECT_EQ(HelpSource(), QUrl("qrc:/help/190"));
    dialog.m_btnHome->click();
    EXPECT_EQ(HelpSource(), QUrl("qrc:/help/179"));
    dialog.m_btnBack->click();
    // The history now ends with 190 and 179, so back gives 190 and forward returns to 179.
    EXPECT_EQ(HelpSource(), QUrl("qrc:/help/190"));
    dialog.m_btnForward->click();
    EXPECT_EQ(HelpSource(), QUrl("qrc:/help/179"));

    // The maker's page opens in the desktop's browser.
    emit dialog.m_pBrowser->anchorClicked(QUrl("https://www.orvane.example/tesselin"));
    ASSERT_EQ(EventsOf(Kind::OpenUrl).size(), 1u);
    EXPECT_EQ(EventsOf(Kind::OpenUrl)[0].text, CString("https://www.orvane.example/tesselin"));
    // The outside link leaves the help on the page it showed.
    EXPECT_EQ(HelpSource(), QUrl("qrc:/help/179"));
}

TEST_F(FrameCommandsTest, StartPageGroupsOpenAndCloseThroughTheirLinks)
{
    Frame()->ShowHelpTopic(179, "", Frame());
    CHelpBrowser& browser = *HelpDialog().m_pBrowser;
    const QString page = QStringLiteral("三、交点法平面数据输入");
    // While its group is closed, the page's title is missing from the text itself, so a plain text
    // search tells the two states apart.
    EXPECT_FALSE(browser.toPlainText().contains(page));
    emit browser.anchorClicked(QUrl("#group3"));
    EXPECT_TRUE(browser.toPlainText().contains(page));
    // The link changes the text of the start page but is not followed as an address; the same link
    // closes the group again.
    EXPECT_EQ(HelpSource(), QUrl("qrc:/help/179"));
    emit browser.anchorClicked(QUrl("#group3"));
    EXPECT_FALSE(browser.toPlainText().contains(page));
}

TEST_F(FrameCommandsTest, DoubleClickInTheHelpViewTogglesTheAutoHiddenPanel)
{
    g_pLeftView->SelectMode(CLeftView::ModeHelp);
    ASSERT_FALSE(g_pLeftView->GetAutoHide());
    // A text browser gets its mouse events through its viewport, so the double click is sent there
    // and not to the view itself.
    QWidget* page = g_pHelpView->viewport();
    const QPointF at(10, 10);
    // The first double click turns hiding on and the second turns it off, which needs the panel to
    // start with it off, as asserted above.
    for (BOOL expected : {TRUE, FALSE}) {
        QMouseEvent click(QEvent::MouseButtonDblClick, at, page->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(page, &click);
        EXPECT_EQ(g_pLeftView->GetAutoHide(), expected);
    }
}

TEST_F(FrameCommandsTest, ExportToTheMobileVersionAnswersThenShowsItsHelpTopic)
{
    ASSERT_TRUE(Frame()->RunCommand(ID_EXPORT_ANDROID));
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_GE(Responder().Messages()[0].Find("五、内外业全面解决方案"), 0);
    EXPECT_EQ(g_pLeftView->GetMode(), CLeftView::ModeHelp);
    CTree& tree = *g_pLeftView->GetTree(CLeftView::ModeHelp);
    // The tree item carries the number of its help page, the same 216 that the view's address ends
    // in below.
    EXPECT_EQ(tree.GetItemData(tree.GetSelectedItem()), 216u);
    EXPECT_EQ(Frame()->GetRightPaneWindow(), g_pHelpView);
    EXPECT_EQ(g_pHelpView->source(), QUrl("qrc:/help/216"));
}

TEST_F(FrameCommandsTest, FileAndHelpCommandsOfNoViewAnswerOrStayGreyed)
{
    // Their texts are kept encoded and shown decoded.
    const struct {
        UINT id;
        const char* message;
    } answers[] = {
        {ID_EXPORT_RTK, "本程序不直接导出RTK手簿程序的线路文件。\n请把逐桩坐标表导出为文本或EXCEL文件，再导入手簿程序。"},
        {ID_IMPORT_LINE_PARAMETERS, "本程序不读取其他软件的线路参数文件。\n请在数据输入表格中输入或粘贴交点或线元数据。"},
    };
    for (const auto& answer : answers) {
        Responder().ClearEvents();
        ASSERT_TRUE(Frame()->RunCommand(answer.id));
        // Comparing whole lists also proves that the command gave one message and no more.
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{answer.message}) << answer.id;
    }
    Responder().ClearEvents();
    // Three commands run before one common count: together they open one address and one page
    // setup, and none shows a message.
    EXPECT_TRUE(Frame()->RunCommand(ID_CLOUD_UPLOAD));
    EXPECT_TRUE(Frame()->RunCommand(ID_VISIT_WEB_SITE));
    EXPECT_TRUE(Frame()->RunCommand(ID_FILE_PRINT_SETUP));
    ASSERT_EQ(EventsOf(Kind::OpenUrl).size(), 1u);
    EXPECT_EQ(EventsOf(Kind::OpenUrl)[0].text, CString("https://www.orvane.example/tesselin"));
    EXPECT_EQ(EventsOf(Kind::PageSetup).size(), 1u);
    EXPECT_TRUE(Responder().Messages().empty());

    for (UINT id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
        EXPECT_FALSE(Frame()->QueryCommandUI(id).m_bEnabled) << id;

    Frame()->SetStatusText("正在导入：第3行");
    EXPECT_EQ(Frame()->m_wndStatusBar->GetPaneText(0), CString("正在导入：第3行"));
}

TEST_F(FrameCommandsTest, PrintingReachesTheViewShownOrTheLowerOfTwo)
{
    // The table below the data asks for its printer with the print dialog.
    Frame()->SwitchView("PMZD_DATATABLE");
    // Forgets whatever the start and the switch of view recorded, so the single event counted
    // below is the print command's.
    Responder().ClearEvents();
    Responder().CancelPrinter();
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_PRINT));
    // An answer left over would mean that the printer was never asked for.
    Responder().VerifyAllAnswersUsed();
    ASSERT_EQ(Responder().Events().size(), 1u);
    EXPECT_EQ(Responder().Events()[0].kind, CScriptedInteraction::Kind::Printer);
    // The type tells how the printer is asked for: 1 with the print dialog, 2 for a preview, and 0
    // for printing at once, as the help view's test shows.
    EXPECT_EQ(Responder().Events()[0].type, 1u);

    // The drawing view shown prints its drawing, and previews it.
    Frame()->SwitchView("DRAW");
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("drawing.pdf"));
    Responder().AnswerPrinter(FromQtPath(pdf));
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_PRINT));
    EXPECT_EQ(g_pDrawView->m_lastPrint.m_nCommand, ID_FILE_PRINT);
    EXPECT_TRUE(QFile::exists(pdf));
    Responder().CancelPrinter();
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_PRINT_PREVIEW));
    // The view keeps the command it was reached by even though the printer was cancelled.
    EXPECT_EQ(g_pDrawView->m_lastPrint.m_nCommand, ID_FILE_PRINT_PREVIEW);
    Responder().VerifyAllAnswersUsed();
    const auto asked = Responder().EventsOf(CScriptedInteraction::Kind::Printer);
    // The record was not cleared since the table's print, so that one is entry 0, the drawing's
    // print entry 1 and its preview entry 2.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[1].type, 1u);
    EXPECT_EQ(asked[2].type, 2u);
}

TEST_F(FrameCommandsTest, HelpViewPrintsThePageShown)
{
    g_pLeftView->SelectMode(CLeftView::ModeHelp);
    ASSERT_EQ(Frame()->GetRightPaneWindow(), g_pHelpView);
    // A page other than the one the help view starts on; its title is its heading too.
    g_pHelpView->LoadFromResource(182);
    // Read from the document so that the same words can be looked for in the printed page.
    const QString title = g_pHelpView->documentTitle();
    ASSERT_EQ(title, QStringLiteral("二、数据输入"));

    // Ctrl+P asks with the print dialog, print at once takes the default printer, the preview
    // prints the page into its window.
    const struct {
        UINT id;
        bool answered;
        UINT asked;
    } cases[] = {{ID_FILE_PRINT, true, 1},
                 {ID_FILE_PRINT, false, 1},
                 {ID_FILE_PRINT_DIRECT, true, 0},
                 {ID_FILE_PRINT_PREVIEW, true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << (c.answered ? " answered" : " cancelled"));
        // A new folder for each case, so a file printed by an earlier case cannot pass for this
        // one's.
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("help.pdf"));
        Responder().ClearEvents();
        if (c.answered)
            Responder().AnswerPrinter(FromQtPath(pdf));
        else
            Responder().CancelPrinter();
        // This id is tested through its key, sent to the view itself; the other two go through the
        // frame's command.
        if (c.id == ID_FILE_PRINT)
            QTest::keyClick(g_pHelpView, Qt::Key_P, Qt::ControlModifier);
        else
            ASSERT_TRUE(Frame()->RunCommand(c.id));
        Responder().VerifyAllAnswersUsed();
        const auto asked = EventsOf(Kind::Printer);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].type, c.asked);
        // A cancelled printer must leave no file behind.
        EXPECT_EQ(QFile::exists(pdf), c.answered);
        if (c.answered) {
            EXPECT_TRUE(PdfText(pdf).contains(title)) << PdfText(pdf).toStdString();
        }
    }
}

TEST_F(FrameCommandsTest, UndoIsGreyedUntilTheFocusedFieldCanUndo)
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    window.show();
    // A field becomes the application's focus widget once its window is active, and the activation
    // arrives as an event. Hence the events are processed below, and the focus is asserted before
    // the undo state is asked for.
    window.activateWindow();
    field->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), field);
    EXPECT_FALSE(Frame()->QueryCommandUI(ID_EDIT_UNDO).m_bEnabled);

    // insert() can be undone, whereas setText() would clear the field's undo history and leave the
    // command greyed.
    field->insert(QStringLiteral("K1+200"));
    EXPECT_TRUE(Frame()->QueryCommandUI(ID_EDIT_UNDO).m_bEnabled);
    ASSERT_TRUE(Frame()->RunCommand(ID_EDIT_UNDO));
    EXPECT_EQ(field->text(), QString());
    EXPECT_FALSE(Frame()->QueryCommandUI(ID_EDIT_UNDO).m_bEnabled);
}

TEST_F(FrameCommandsTest, TabletModeTurnsTheNextTapIntoARightClickOrAMove)
{
    InputRecorder target;
    target.resize(200, 100);
    target.show();
    const QPoint at(30, 40);

    ASSERT_TRUE(Frame()->RunCommand(ID_SIMULATE_RIGHT_CLICK));
    EXPECT_EQ(Frame()->QueryCommandUI(ID_SIMULATE_RIGHT_CLICK).m_nCheck, 1);
    Tap(&target, at);
    // Two entries, both of the right button, show that the left press and release were replaced
    // and not delivered as well.
    ASSERT_EQ(target.presses.size(), 2u);
    EXPECT_EQ(target.presses[0].type, QEvent::MouseButtonPress);
    EXPECT_EQ(target.presses[1].type, QEvent::MouseButtonRelease);
    for (const auto& press : target.presses) {
        EXPECT_EQ(press.button, Qt::RightButton);
        EXPECT_EQ(press.at, at);
    }
    // Events sent this way raise no context menu by themselves, so this one comes from the tablet
    // mode.
    EXPECT_EQ(target.contextMenus, 1);
    // One tap uses the mode up, which is why it is switched on again for the next part.
    EXPECT_EQ(Frame()->m_nTabletMode, 0);

    // Mouse-move mode swallows the tap and clicks nothing.
    target.presses.clear();
    ASSERT_TRUE(Frame()->RunCommand(ID_SIMULATE_MOUSE_MOVE));
    EXPECT_EQ(Frame()->QueryCommandUI(ID_SIMULATE_MOUSE_MOVE).m_nCheck, 1);
    Tap(&target, at);
    EXPECT_TRUE(target.presses.empty());
    // Still the one from the first part, as this counter is not reset between the taps.
    EXPECT_EQ(target.contextMenus, 1);
    EXPECT_EQ(Frame()->m_nTabletMode, 0);

    // With the mode off a tap is a left click again.
    Tap(&target, at);
    ASSERT_EQ(target.presses.size(), 2u);
    EXPECT_EQ(target.presses[0].button, Qt::LeftButton);
}

TEST_F(FrameCommandsTest, TheUpdateKeyIsTakenBeforeAnyWindow)
{
    InputRecorder target;
    for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::AltModifier}) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F3, modifiers);
        QApplication::sendEvent(&target, &key);
    }
    QKeyEvent other(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    QApplication::sendEvent(&target, &other);
    // F4 accounts for the one key that arrived, so F3 was taken both with and without Alt. The
    // widget is never shown, as sent events reach it all the same.
    EXPECT_EQ(target.keys, 1);
    // Alt+F3, the last, asks in direct mode.
    EXPECT_TRUE(Frame()->m_dlgUpdate->isVisible());
    EXPECT_EQ(Frame()->m_dlgUpdate->m_nMode, 0);
}

} // namespace
