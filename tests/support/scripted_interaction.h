#pragma once
// The user of a test: records every message, question and dialog in order and answers from a
// script the test queued beforehand. A question with no answer queued fails the test at once
// (unless the test lets such questions be cancelled) and gets the answer that cancels, so a test
// never waits on a window. The shared test main installs a fresh one for every test; reach it
// with Responder().

#include "platform/cstringarray.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/user_interaction.h"

#include <deque>
#include <functional>
#include <mutex>
#include <typeinfo>
#include <vector>

class CScriptedInteraction : public CUserInteraction {
public:
    enum class Kind { MessageBox, MessageDlg, Dialog, FileDialog, FolderDialog, Beep, Printer,
                      ClipboardFile, ShowFile, Menu, PageSetup, OpenUrl, StartProgram,
                      OpenedFile };

    // One interaction as it happened. Message box: text, caption, type and the answer id.
    // Message dialog: text, caption, the four labels and the answer index. Dialog: text is its
    // class name, caption its title, answer its end code. File dialog: the request in file,
    // answer IDOK or IDCANCEL. Folder dialog: caption the title, text the initial folder.
    // Beep: type the sound. Printer: type 0 the default printer, 1 the print dialog,
    // 2 a print preview; text the PDF path. Clipboard file: text the path, answer the copy
    // flag. Shown file: text the path. Menu: its items, answer the chosen id (0 none). Page
    // set-up: answer IDOK with the orientation queued, else IDCANCEL, the user leaving the page
    // as it was. Opened web address: text.
    // Started program: text the program, labels its arguments, answer TRUE (started).
    // File opened with its program: text the path, answer whether a program opened it.
    struct Event {
        Kind kind;
        CString text;
        CString caption;
        UINT type = 0;
        CStringArray labels;
        CFileChoice file;
        int answer = 0;
        std::vector<CMenu::Item> menu;
    };

    using DialogFiller = std::function<void(CDialog&)>;

    // Answers, taken in the order the questions come. A message box with only an OK button and a
    // message dialog with one button need none. expectedFragment, when given, must occur in the
    // question's text.
    void AnswerMessageBox(int id, const char* expectedFragment = nullptr);
    void AnswerMessageDlg(int index, const char* expectedFragment = nullptr);
    void AnswerFileDialog(const CString& path);
    void AnswerFileDialog(const CStringArray& paths);
    void CancelFileDialog();
    void AnswerFolderDialog(const CString& folder);
    void CancelFolderDialog();
    // A printer question (the print dialog, the default printer or a preview) is answered with a
    // PDF file the job is written to.
    void AnswerPrinter(const CString& pdfPath);
    // The printer question is answered with the printer as the job set it up.
    void AnswerPrinterAsSetUp();
    void CancelPrinter();
    // Runs while the next print preview is up, after its pages were painted.
    void WhilePreviewShown(std::function<void()> action) { m_whilePreviewShown = std::move(action); }
    // Runs while each message box or message dialog is up, before it is answered, until replaced
    // by an empty action: what the program's timers do meanwhile.
    void WhileMessageShown(std::function<void()> action) { m_whileMessageShown = std::move(action); }
    // The page set-up is answered by turning the paper to landscape or portrait.
    void AnswerPageSetup(bool landscape);
    // The item a pop-up menu is answered with; a menu with no answer queued is closed unchosen.
    void AnswerMenu(UINT id);

    // Answers for questions that find no answer of their kind queued.
    void SetDefaultMessageBoxAnswer(int id) { m_defaultMessageBox = id; }
    void SetDefaultMessageDlgAnswer(int index) { m_defaultMessageDlg = index; }
    // A question left without an answer, with no default of its kind, gets the answer that
    // cancels instead of failing the test: for a walk through commands whose questions it does
    // not care about.
    void SetCancelUnanswered(bool cancel) { m_cancelUnanswered = cancel; }

    // A modal dialog is answered by its class name or its title (after its initialisation), once
    // per queued answer. The filler runs on the initialised dialog and may set its fields or press
    // its buttons; unless it ended the dialog, the button with the result's id is pressed next
    // (IDOK runs OnOK, IDCANCEL OnCancel, any other id ends the dialog with that id).
    void AnswerDialog(const CString& classOrTitle, int result, DialogFiller filler = {});
    template <class D>
    void AnswerDialog(int result, std::function<void(D&)> filler = {});

    const std::vector<Event>& Events() const { return m_events; }
    // The texts of every message box and message dialog, in order.
    std::vector<CString> Messages() const;
    int BeepCount() const;
    // The events of one kind, in order.
    std::vector<Event> EventsOf(Kind kind) const;
    void ClearEvents();

    // The items of the last pop-up menu shown; empty when none was.
    std::vector<CMenu::Item> LastMenu() const;

    // The clipboard is this object's own; SetClipboardOpenable(false) makes it refuse access.
    void SetClipboardOpenable(bool openable) { m_clipboardOpenable = openable; }
    // SetFileOpenable(false): the desktop has no program for the files opened.
    void SetFileOpenable(bool openable) { m_fileOpenable = openable; }
    CString ClipboardText() const { return m_clipboard; }
    bool ClipboardHasText() const { return m_clipboardHasText; }
    // The file last put on the clipboard; empty while the clipboard holds text or nothing.
    CString ClipboardFile() const { return m_clipboardFile; }

    // Fails the test for every answer left unused, then forgets them.
    void VerifyAllAnswersUsed();

    int MessageBox(QWidget* owner, const CString& text, const CString& caption, UINT type) override;
    int ShowMessageDlg(const CString& caption, const CString& text,
                       const std::array<CString, 4>& labels) override;
    int RunModalDialog(CDialog& dialog) override;
    int ChooseFiles(const CFileChoice& choice, CStringArray& paths) override;
    BOOL ChooseFolder(QWidget* owner, const CString& title, const CString& initialFolder,
                      CString& folder) override;
    BOOL GetClipboardText(CString& text) override;
    BOOL SetClipboardText(const CString& text) override;
    BOOL IsClipboardTextAvailable() override;
    void MessageBeep(UINT type) override;
    BOOL ChoosePrinter(QPrinter& printer, BOOL showDialog, QWidget* owner) override;
    void ShowPrintPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint,
                          QWidget* owner) override;
    BOOL SetClipboardFile(const CString& path, BOOL copy) override;
    void ShowFileInFolder(const CString& path) override;
    UINT TrackPopupMenu(const CMenu& menu, QWidget* owner, CPoint screenPoint) override;
    BOOL SetUpPage(QWidget* owner, QPrinter& printer) override;
    void OpenUrl(const CString& url) override;
    BOOL StartProgram(const CString& program, const CStringArray& arguments) override;
    BOOL OpenWithDefaultProgram(const CString& path) override;

private:
    struct Answer {
        Kind kind;
        int value = 0;
        CString fragment;
        bool hasFragment = false;
        CStringArray paths;
    };
    struct DialogAnswer {
        CString key;
        int result;
        DialogFiller filler;
    };

    bool TakeAnswer(Kind kind, const CString& question, Answer& answer);
    void Record(Event event);

    mutable std::recursive_mutex m_mutex;
    std::deque<Answer> m_answers;
    std::vector<DialogAnswer> m_dialogAnswers;
    std::vector<Event> m_events;
    int m_defaultMessageBox = 0;
    int m_defaultMessageDlg = -1;
    bool m_cancelUnanswered = false;
    CString m_clipboard;
    bool m_clipboardHasText = false;
    CString m_clipboardFile;
    bool m_clipboardOpenable = true;
    bool m_fileOpenable = true;
    std::function<void()> m_whilePreviewShown;
    std::function<void()> m_whileMessageShown;
};

template <class D>
void CScriptedInteraction::AnswerDialog(int result, std::function<void(D&)> filler)
{
    DialogFiller erased;
    if (filler)
        erased = [filler](CDialog& dialog) { filler(dynamic_cast<D&>(dialog)); };
    AnswerDialog(ClassNameOf(typeid(D)), result, std::move(erased));
}

// The responder of the running test.
CScriptedInteraction& Responder();

// Called once by the test main: a responder for every test, and one for anything outside tests.
void InstallResponders();
