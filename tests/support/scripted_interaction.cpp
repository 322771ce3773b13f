/*
 * Answers message boxes, dialogs, choosers, menus and clipboard requests in place of a user, and
 * logs events that tests can inspect. Most kinds of answer share one queue read only at its front,
 * while dialog answers have a list of their own, searched by class name or title. An unanswered
 * box, dialog, file, folder or printer question is closed or cancelled and fails the test unless
 * m_cancelUnanswered is set or, for messages, a default exists; menus and page set-up merely count
 * as cancelled. After InstallResponders, a listener gives each test a fresh responder and reports
 * answers left over at its end.
 */
#include "scripted_interaction.h"

#include "platform/codepage.h"
#include "platform/file_dialog.h"
#include "platform/file_paths.h"

#include <QPrinter>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace {

using Kind = CScriptedInteraction::Kind;

// Texts are held as GBK and converted for the failure messages.
std::string Utf8(const CString& text)
{
    return GbkToUtf8(text.str());
}

// Without a default label, compilers that check enum switches can point out a Kind that has no
// name here. The last return serves values outside the list.
const char* KindName(Kind kind)
{
    switch (kind) {
    case Kind::MessageBox:
        return "message box";
    case Kind::MessageDlg:
        return "message dialog";
    case Kind::Dialog:
        return "dialog";
    case Kind::FileDialog:
        return "file dialog";
    case Kind::FolderDialog:
        return "folder dialog";
    case Kind::Beep:
        return "beep";
    case Kind::Printer:
        return "printer";
    case Kind::ClipboardFile:
        return "clipboard file";
    case Kind::ShowFile:
        return "shown file";
    case Kind::Menu:
        return "menu";
    case Kind::PageSetup:
        return "page set-up";
    case Kind::OpenUrl:
        return "web address";
    case Kind::StartProgram:
        return "started program";
    case Kind::OpenedFile:
        return "opened file";
    }
    return "interaction";
}

} // namespace

// A null fragment accepts whatever the box asks. The separate flag records that, because the
// stored string alone could not tell null from empty. Whether the box has the button is checked
// when it appears.
void CScriptedInteraction::AnswerMessageBox(int id, const char* expectedFragment)
{
    std::lock_guard lock(m_mutex);
    m_answers.push_back(
        {Kind::MessageBox, id, CString(expectedFragment), expectedFragment != nullptr, {}});
}

// The index counts the labels passed to ShowMessageDlg: 1 to 3 need a label that is not empty, and
// 0 is accepted without one.
void CScriptedInteraction::AnswerMessageDlg(int index, const char* expectedFragment)
{
    std::lock_guard lock(m_mutex);
    m_answers.push_back(
        {Kind::MessageDlg, index, CString(expectedFragment), expectedFragment != nullptr, {}});
}

// Takes no lock itself, since the overload it calls does.
void CScriptedInteraction::AnswerFileDialog(const CString& path)
{
    CStringArray paths;
    paths.Add(path);
    AnswerFileDialog(paths);
}

// More than one path is accepted only by a dialog opened with OFN_ALLOWMULTISELECT.
void CScriptedInteraction::AnswerFileDialog(const CStringArray& paths)
{
    std::lock_guard lock(m_mutex);
    m_answers.push_back({Kind::FileDialog, IDOK, CString(), false, paths});
}

void CScriptedInteraction::CancelFileDialog()
{
    std::lock_guard lock(m_mutex);
    m_answers.push_back({Kind::FileDialog, IDCANCEL, CString(), false, {}});
}

void CScriptedInteraction::AnswerFolderDialog(const CString& folder)
{
    CStringArray paths;
    paths.Add(folder);
    std::lock_guard lock(m_mutex);
    m_answers.push_back({Kind::FolderDialog, IDOK, CString(), false, paths});
}

void CScriptedInteraction::CancelFolderDialog()
{
    std::lock_guard lock(m_mutex);
    m_answers.push_back({Kind::FolderDialog, IDCANCEL, CString(), false, {}});
}

// Serves both ChoosePrinter and ShowPrintPreview, which then print into this PDF file.
void CScriptedInteraction::AnswerPrinter(const CString& pdfPath)
{
    CStringArray paths;
    paths.Add(pdfPath);
    std::lock_guard lock(m_mutex);
    m_answers.push_back({Kind::Printer, IDOK, CString(), false, paths});
}

// The empty path list makes ChoosePrinter accept the printer with its output settings untouched. A
// preview given this answer paints nothing.
void CScriptedInteraction::AnswerPrinterAsSetUp()
{
    std::lock_guard lock(m_mutex);
    m_answers.push_back({Kind::Printer, IDOK, CString(), false, {}});
}

void CScriptedInteraction::CancelPrinter()
{
    std::lock_guard lock(m_mutex);
    m_answers.push_back({Kind::Printer, IDCANCEL, CString(), false, {}});
}

// The orientation travels as the answer's value, 1 for landscape and 0 for portrait. A cancelled
// set-up is scripted by queueing nothing.
void CScriptedInteraction::AnswerPageSetup(bool landscape)
{
    std::lock_guard lock(m_mutex);
    m_answers.push_back({Kind::PageSetup, landscape ? 1 : 0, CString(), false, {}});
}

// An id of 0 stands for closing the menu without a choice; other ids must belong to an enabled
// item when the menu opens.
void CScriptedInteraction::AnswerMenu(UINT id)
{
    std::lock_guard lock(m_mutex);
    m_answers.push_back({Kind::Menu, static_cast<int>(id), CString(), false, {}});
}

// Searches from the newest event back. The result is empty both when no menu was shown and when
// the last one had no items.
std::vector<CMenu::Item> CScriptedInteraction::LastMenu() const
{
    std::lock_guard lock(m_mutex);
    for (auto event = m_events.rbegin(); event != m_events.rend(); ++event)
        if (event->kind == Kind::Menu)
            return event->menu;
    return {};
}

// The key has to equal the dialog's class name or its title in full. The filler runs on the open
// dialog before the button for result is pressed.
void CScriptedInteraction::AnswerDialog(const CString& classOrTitle, int result, DialogFiller filler)
{
    std::lock_guard lock(m_mutex);
    m_dialogAnswers.push_back({classOrTitle, result, std::move(filler)});
}

std::vector<CString> CScriptedInteraction::Messages() const
{
    std::lock_guard lock(m_mutex);
    std::vector<CString> texts;
    for (const Event& event : m_events)
        if (event.kind == Kind::MessageBox || event.kind == Kind::MessageDlg)
            texts.push_back(event.text);
    return texts;
}

int CScriptedInteraction::BeepCount() const
{
    return static_cast<int>(EventsOf(Kind::Beep).size());
}

// Returns copies, so the result stays valid while further events are logged or cleared.
std::vector<CScriptedInteraction::Event> CScriptedInteraction::EventsOf(Kind kind) const
{
    std::lock_guard lock(m_mutex);
    std::vector<Event> events;
    for (const Event& event : m_events)
        if (event.kind == kind)
            events.push_back(event);
    return events;
}

// Clears only the log; queued answers remain and still count at the end of the test. Do not call
// it while a dialog is running, because RunModalDialog holds an index into m_events.
void CScriptedInteraction::ClearEvents()
{
    std::lock_guard lock(m_mutex);
    m_events.clear();
}

// Both queues are emptied after reporting, so a second call does not report the same answers
// again.
void CScriptedInteraction::VerifyAllAnswersUsed()
{
    std::lock_guard lock(m_mutex);
    for (const Answer& answer : m_answers)
        ADD_FAILURE() << "An answer queued for a " << KindName(answer.kind)
                      << " was never asked for (answer " << answer.value << ")";
    for (const DialogAnswer& answer : m_dialogAnswers)
        ADD_FAILURE() << "An answer queued for the dialog \"" << Utf8(answer.key)
                      << "\" was never asked for";
    m_answers.clear();
    m_dialogAnswers.clear();
}

bool CScriptedInteraction::TakeAnswer(Kind kind, const CString& question, Answer& answer)
{
    std::lock_guard lock(m_mutex);
    // Only the front counts. If a file dialog answer is first, a message box finds nothing, and
    // the file answer stays for its own question.
    if (m_answers.empty() || m_answers.front().kind != kind)
        return false;
    answer = m_answers.front();
    m_answers.pop_front();
    // A wrong question fails the test, yet the answer is still given, so the code under test runs
    // on.
    if (answer.hasFragment && question.Find(answer.fragment) < 0)
        ADD_FAILURE() << "The " << KindName(kind) << " answered with " << answer.value
                      << " was expected to ask about \"" << Utf8(answer.fragment)
                      << "\" but asked \"" << Utf8(question) << "\"";
    return true;
}

void CScriptedInteraction::Record(Event event)
{
    std::lock_guard lock(m_mutex);
    m_events.push_back(std::move(event));
}

int CScriptedInteraction::MessageBox(QWidget*, const CString& text, const CString& caption,
                                     UINT type)
{
    // Called without the lock and before the queue is read, so the hook may itself queue the
    // answer to this box.
    if (m_whileMessageShown)
        m_whileMessageShown();
    const std::vector<int> buttons = MessageBoxButtons(type);
    int result = IDOK;
    // A box with a single button is no question: it returns IDOK and leaves the queue alone, so an
    // answer queued for it remains for a later box.
    if (buttons.size() > 1) {
        Answer answer;
        if (TakeAnswer(Kind::MessageBox, text, answer)) {
            result = answer.value;
        } else if (m_defaultMessageBox != 0) {
            result = m_defaultMessageBox;
        } else {
            if (!m_cancelUnanswered)
                ADD_FAILURE() << "A message box asked with no answer queued: \"" << Utf8(text) << "\"";
            result = MessageBoxCloseAnswer(type);
        }
        // Checks queued and default answers alike. IDOK for a box with only Yes and No, for
        // example, fails the test and is replaced by the closing answer.
        if (std::find(buttons.begin(), buttons.end(), result) == buttons.end()) {
            ADD_FAILURE() << "The answer " << result << " is not a button of the message box \""
                          << Utf8(text) << "\" (type " << type << ")";
            result = MessageBoxCloseAnswer(type);
        }
    }
    Event event{Kind::MessageBox, text, caption, type, {}, {}, result, {}};
    Record(std::move(event));
    return result;
}

int CScriptedInteraction::ShowMessageDlg(const CString& caption, const CString& text,
                                         const std::array<CString, 4>& labels)
{
    if (m_whileMessageShown)
        m_whileMessageShown();
    // The first label does not make a choice. Labels "Close", "", "", "" ask nothing and give 0,
    // while a text in one of the other three needs an answer.
    bool choice = false;
    for (int i = 1; i < 4; ++i)
        choice = choice || !labels[i].IsEmpty();
    int result = 0;
    if (choice) {
        Answer answer;
        if (TakeAnswer(Kind::MessageDlg, text, answer)) {
            result = answer.value;
        } else if (m_defaultMessageDlg >= 0) {
            result = m_defaultMessageDlg;
        } else {
            if (!m_cancelUnanswered)
                ADD_FAILURE() << "A message dialog asked with no answer queued: \"" << Utf8(text)
                              << "\"";
            result = 0;
        }
        // The range is tested first, so labels is not read out of bounds. With labels "Close",
        // "Save", "", "", the answer 1 passes, and 2 fails the test and becomes 0.
        if (result < 0 || result > 3 || (result > 0 && labels[result].IsEmpty())) {
            ADD_FAILURE() << "The message dialog \"" << Utf8(text) << "\" has no button " << result;
            result = 0;
        }
    }
    Event event{Kind::MessageDlg, text, caption, 0, {}, {}, result, {}};
    for (const CString& label : labels)
        event.labels.Add(label);
    Record(std::move(event));
    return result;
}

// Logs the dialog, finds its answer, lets the filler work on it and then presses the button. Every
// path leaves through finish, which writes the final result into the event logged at the start.
int CScriptedInteraction::RunModalDialog(CDialog& dialog)
{
    dialog.BeginModalSession();
    // Read after the session has begun, so a title set during initialisation is the one logged and
    // matched.
    const CString className = dialog.GetDialogClassName();
    const CString title = dialog.GetWindowText();
    std::size_t eventIndex = 0;
    {
        std::lock_guard lock(m_mutex);
        // The event is logged before the dialog does its work, so message boxes it opens later
        // come after it in the log. An index is kept, not a reference, because those later events
        // can make the vector reallocate.
        eventIndex = m_events.size();
        m_events.push_back({Kind::Dialog, className, title, 0, {}, {}, 0, {}});
    }
    const auto finish = [&] {
        std::lock_guard lock(m_mutex);
        m_events[eventIndex].answer = dialog.GetModalResult();
        return dialog.GetModalResult();
    };
    // A dialog that ends in its initialisation is never shown and asks nothing.
    if (dialog.IsModalSessionEnded())
        return finish();

    // The answer is moved out of the list under the lock and used after the lock is released,
    // since the filler and the button handlers may open further boxes that need the same mutex.
    std::unique_ptr<DialogAnswer> answer;
    {
        std::lock_guard lock(m_mutex);
        const auto matches = [&](const DialogAnswer& candidate) {
            return candidate.key == className || candidate.key == title;
        };
        // The whole list is searched, so answers for different dialogs may be queued in any order;
        // several for one dialog are used in the order queued.
        const auto found = std::find_if(m_dialogAnswers.begin(), m_dialogAnswers.end(), matches);
        if (found != m_dialogAnswers.end()) {
            answer = std::make_unique<DialogAnswer>(std::move(*found));
            m_dialogAnswers.erase(found);
        }
    }
    if (!answer) {
        if (m_cancelUnanswered)
            dialog.OnCancel();
        else
            ADD_FAILURE() << "The dialog " << Utf8(className) << " \"" << Utf8(title)
                          << "\" opened with no answer queued";
        // OnCancel may leave the dialog open, so the session is ended here if it still runs.
        if (!dialog.IsModalSessionEnded())
            dialog.EndDialog(IDCANCEL);
        return finish();
    }
    if (answer->filler)
        answer->filler(dialog);
    // The filler may have closed the dialog itself; its result then stands and the queued one is
    // ignored.
    if (!dialog.IsModalSessionEnded()) {
        // OK and Cancel go through the dialog's handlers, so their checks and data exchange run as
        // for a user. Other results end the dialog directly.
        if (answer->result == IDOK)
            dialog.OnOK();
        else if (answer->result == IDCANCEL)
            dialog.OnCancel();
        else
            dialog.EndDialog(answer->result);
    }
    // Reached when a handler declines to close, as OnOK may on input it rejects. Ending the dialog
    // keeps the test from hanging on it.
    if (!dialog.IsModalSessionEnded()) {
        ADD_FAILURE() << "The dialog " << Utf8(className) << " \"" << Utf8(title)
                      << "\" stayed open when its button " << answer->result << " was pressed";
        dialog.EndDialog(IDCANCEL);
    }
    return finish();
}

int CScriptedInteraction::ChooseFiles(const CFileChoice& choice, CStringArray& paths)
{
    // Cleared first, so a cancelled or refused choice leaves no paths from an earlier call.
    paths.RemoveAll();
    Answer answer;
    int result = IDCANCEL;
    if (!TakeAnswer(Kind::FileDialog, choice.fileName, answer)) {
        if (!m_cancelUnanswered)
            ADD_FAILURE() << "A file dialog \"" << Utf8(choice.title) << "\" with the filter \""
                          << Utf8(choice.filter) << "\" opened with no answer queued";
    } else if (answer.value == IDOK) {
        // Two paths for a dialog without the multi-select flag fail the test, and the dialog
        // counts as cancelled.
        if (answer.paths.GetSize() > 1 && !(choice.flags & OFN_ALLOWMULTISELECT)) {
            ADD_FAILURE() << "Several files chosen in a file dialog that takes one";
        } else {
            paths.Copy(answer.paths);
            result = IDOK;
        }
    }
    Event event{Kind::FileDialog, choice.fileName, choice.title, choice.flags, {}, choice, result, {}};
    // The logged copy drops the owner, because the event can outlive that window.
    event.file.owner = nullptr;
    Record(std::move(event));
    return result;
}

// The folder is written only when one is chosen, so the caller's value survives a cancel. The
// event holds the initial folder as its text and the title as its caption.
BOOL CScriptedInteraction::ChooseFolder(QWidget*, const CString& title,
                                        const CString& initialFolder, CString& folder)
{
    Answer answer;
    BOOL chosen = FALSE;
    if (!TakeAnswer(Kind::FolderDialog, title, answer)) {
        if (!m_cancelUnanswered)
            ADD_FAILURE() << "A folder dialog \"" << Utf8(title) << "\" opened with no answer queued";
    } else if (answer.value == IDOK && !answer.paths.IsEmpty()) {
        folder = answer.paths[0];
        chosen = TRUE;
    }
    Record({Kind::FolderDialog, initialFolder, title, 0, {}, {}, chosen ? IDOK : IDCANCEL, {}});
    return chosen;
}

BOOL CScriptedInteraction::ChoosePrinter(QPrinter& printer, BOOL showDialog, QWidget*)
{
    Answer answer;
    BOOL chosen = FALSE;
    if (!TakeAnswer(Kind::Printer, CString(), answer)) {
        if (!m_cancelUnanswered)
            ADD_FAILURE() << "A printer was asked for with no answer queued";
    } else if (answer.value == IDOK) {
        // A queued path redirects the output to a PDF file; without one the printer keeps the
        // output it came with.
        if (!answer.paths.IsEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(ToQtPath(answer.paths[0]));
        }
        chosen = TRUE;
    }
    // With no queued path the printer's own output file name is logged, and on a cancel the event
    // gets an empty text instead.
    const CString path = answer.paths.IsEmpty() ? FromQtPath(printer.outputFileName()) : answer.paths[0];
    Record({Kind::Printer, chosen ? path : CString(), CString(),
            showDialog ? 1u : 0u, {}, {}, chosen ? IDOK : IDCANCEL, {}});
    return chosen;
}

// Paints straight into the queued PDF file, so a test can examine the pages. Without a path the
// paint function is not called.
void CScriptedInteraction::ShowPrintPreview(QPrinter& printer,
                                            const std::function<void(QPrinter&)>& paint, QWidget*)
{
    Answer answer;
    if (!TakeAnswer(Kind::Printer, CString(), answer)) {
        if (!m_cancelUnanswered)
            ADD_FAILURE() << "A print preview opened with no answer queued";
    } else if (answer.value == IDOK && !answer.paths.IsEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(ToQtPath(answer.paths[0]));
        paint(printer);
        // The hook is taken out before it is called, so it runs once, even if it opens another
        // preview.
        if (m_whilePreviewShown)
            std::exchange(m_whilePreviewShown, {})();
    }
    // The type 2 sets a preview apart from ChoosePrinter, which logs 1 or 0 for its showDialog
    // flag.
    Record({Kind::Printer, answer.paths.IsEmpty() ? CString() : answer.paths[0], CString(), 2, {},
            {}, answer.value, {}});
}

// On FALSE the caller's text is untouched. Whether there is text is a flag of its own, so an empty
// string put on the clipboard still counts as text.
BOOL CScriptedInteraction::GetClipboardText(CString& text)
{
    std::lock_guard lock(m_mutex);
    if (!m_clipboardOpenable || !m_clipboardHasText)
        return FALSE;
    text = m_clipboard;
    return TRUE;
}

BOOL CScriptedInteraction::SetClipboardText(const CString& text)
{
    std::lock_guard lock(m_mutex);
    if (!m_clipboardOpenable)
        return FALSE;
    m_clipboard = text;
    m_clipboardHasText = true;
    // The clipboard holds either text or a file, so setting one drops the other.
    m_clipboardFile.Empty();
    return TRUE;
}

BOOL CScriptedInteraction::IsClipboardTextAvailable()
{
    std::lock_guard lock(m_mutex);
    return m_clipboardOpenable && m_clipboardHasText;
}

void CScriptedInteraction::MessageBeep(UINT type)
{
    Record({Kind::Beep, CString(), CString(), type, {}, {}, 0, {}});
}

BOOL CScriptedInteraction::SetClipboardFile(const CString& path, BOOL copy)
{
    std::lock_guard lock(m_mutex);
    if (!m_clipboardOpenable)
        return FALSE;
    m_clipboardFile = path;
    m_clipboard.Empty();
    m_clipboardHasText = false;
    Record({Kind::ClipboardFile, path, CString(), 0, {}, {}, copy, {}});
    return TRUE;
}

void CScriptedInteraction::ShowFileInFolder(const CString& path)
{
    Record({Kind::ShowFile, path, CString(), 0, {}, {}, 0, {}});
}

// With no answer the orientation stays as it was and the set-up counts as cancelled, without
// failing the test.
BOOL CScriptedInteraction::SetUpPage(QWidget*, QPrinter& printer)
{
    Answer answer;
    const bool answered = TakeAnswer(Kind::PageSetup, CString(), answer);
    if (answered)
        printer.setPageOrientation(answer.value ? QPageLayout::Landscape : QPageLayout::Portrait);
    Record({Kind::PageSetup, CString(), CString(), 0, {}, {}, answered ? IDOK : IDCANCEL, {}});
    return answered ? TRUE : FALSE;
}

void CScriptedInteraction::OpenUrl(const CString& url)
{
    Record({Kind::OpenUrl, url, CString(), 0, {}, {}, 0, {}});
}

// Nothing is started: the call is only logged, with the arguments in the event's labels, and
// reports success.
BOOL CScriptedInteraction::StartProgram(const CString& program, const CStringArray& arguments)
{
    Record({Kind::StartProgram, program, CString(), 0, arguments, {}, TRUE, {}});
    return TRUE;
}

BOOL CScriptedInteraction::OpenWithDefaultProgram(const CString& path)
{
    // m_fileOpenable lets a test play a file that cannot be opened; the attempt is logged either
    // way.
    const BOOL opened = m_fileOpenable ? TRUE : FALSE;
    Record({Kind::OpenedFile, path, CString(), 0, {}, {}, opened, {}});
    return opened;
}

namespace {

// Answers whatever happens outside a test (suite set-up, global objects), so that nothing ever
// reaches a real window.
CScriptedInteraction g_outsideTests;
CScriptedInteraction* g_current = &g_outsideTests;

class ResponderListener : public ::testing::EmptyTestEventListener {
public:
    // GoogleTest calls this before it creates the fixture, so the fixture's constructor and SetUp
    // already meet the new responder.
    void OnTestStart(const ::testing::TestInfo&) override
    {
        m_responder = std::make_unique<CScriptedInteraction>();
        g_current = m_responder.get();
        m_previous = SetUserInteraction(g_current);
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // Runs after the fixture is destroyed, so answers used up in TearDown count as used.
        m_responder->VerifyAllAnswersUsed();
        // Both pointers are moved off the responder before it is destroyed, so later calls cannot
        // reach a dead object.
        SetUserInteraction(m_previous);
        g_current = &g_outsideTests;
        m_responder.reset();
    }

private:
    std::unique_ptr<CScriptedInteraction> m_responder;
    CUserInteraction* m_previous = nullptr;
};

} // namespace

// Inside a test this is that test's own responder. Do not keep the reference beyond the test,
// since the object is destroyed at its end.
CScriptedInteraction& Responder()
{
    return *g_current;
}

// Call once before the tests run. GoogleTest owns the appended listener and deletes it. End events
// go through the listeners in reverse order, so leftover answers are reported before the default
// printer writes the test's result.
void InstallResponders()
{
    SetUserInteraction(&g_outsideTests);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResponderListener);
}

// Without an answer the menu returns 0, as if closed, and the test does not fail.
UINT CScriptedInteraction::TrackPopupMenu(const CMenu& menu, QWidget*, CPoint)
{
    Answer answer;
    UINT chosen = 0;
    if (TakeAnswer(Kind::Menu, CString(), answer)) {
        chosen = static_cast<UINT>(answer.value);
        const auto& items = menu.Items();
        // Separators and disabled items cannot be chosen. Answering 5 when item 5 is disabled
        // fails the test and gives 0.
        const bool offered = std::any_of(items.begin(), items.end(), [chosen](const CMenu::Item& item) {
            return !item.separator && item.id == chosen && item.enabled;
        });
        if (chosen != 0 && !offered) {
            ADD_FAILURE() << "The menu offers no enabled item " << chosen;
            chosen = 0;
        }
    }
    // The items are logged even when nothing was chosen, so LastMenu can show what was offered.
    Event event{Kind::Menu, CString(), CString(), 0, {}, {}, static_cast<int>(chosen), menu.Items()};
    Record(std::move(event));
    return chosen;
}
