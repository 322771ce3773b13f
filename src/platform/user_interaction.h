#pragma once
// Everything that asks the user something goes through one replaceable interface, so that every
// command can run in a headless test: the program installs the Qt implementation, tests install a
// scripted responder. All texts cross this boundary as GBK CStrings.

#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/geometry_types.h"
#include "platform/types.h"

#include <array>
#include <functional>
#include <vector>

class QPrinter;
class QWidget;
class CDialog;
class CMenu;

// Message box button sets, icons and default buttons (combined with |).
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr UINT MB_YESNOCANCEL = 0x0003;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_RETRYCANCEL = 0x0005;
inline constexpr UINT MB_TYPEMASK = 0x000F;

inline constexpr UINT MB_ICONHAND = 0x0010;
inline constexpr UINT MB_ICONSTOP = MB_ICONHAND;
inline constexpr UINT MB_ICONERROR = MB_ICONHAND;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
inline constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr UINT MB_ICONASTERISK = 0x0040;
inline constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr UINT MB_ICONMASK = 0x00F0;

inline constexpr UINT MB_DEFBUTTON1 = 0x0000;
inline constexpr UINT MB_DEFBUTTON2 = 0x0100;
inline constexpr UINT MB_DEFBUTTON3 = 0x0200;
inline constexpr UINT MB_DEFBUTTON4 = 0x0300;
inline constexpr UINT MB_DEFMASK = 0x0F00;

// Results of message boxes and modal dialogs; IDOK and IDCANCEL are also the ids of a dialog's
// OK and Cancel buttons.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// The caption of the application's own message boxes.
inline constexpr const char* kApplicationTitle = "Tesselin";

// The buttons a message box of this type offers, in their order, and the answer that stands for
// closing it without a choice.
std::vector<int> MessageBoxButtons(UINT type);
int MessageBoxCloseAnswer(UINT type);

// What a file chooser is asked for. Paths use "\\" as the folder separator, as the system's own
// path handling expects; the filter is in the "描述|*.a;*.b|描述|*.c||" form.
struct CFileChoice {
    BOOL open = TRUE;
    CString title;
    CString defaultExtension;
    CString fileName;
    CString initialFolder;
    CString filter;
    DWORD flags = 0;
    QWidget* owner = nullptr;
};

class CUserInteraction {
public:
    virtual ~CUserInteraction() = default;

    // A message box with the type's buttons and icon; returns the id of the pressed button.
    // May be called from any thread.
    virtual int MessageBox(QWidget* owner, const CString& text, const CString& caption, UINT type) = 0;
    // The message dialog with up to four caller-labelled buttons; returns the pressed button's
    // index 0 to 3, 0 when it is closed otherwise.
    virtual int ShowMessageDlg(const CString& caption, const CString& text,
                               const std::array<CString, 4>& labels) = 0;
    // Runs a dialog modally and returns its end code.
    virtual int RunModalDialog(CDialog& dialog) = 0;
    // IDOK with the chosen paths (several only when OFN_ALLOWMULTISELECT is set), or IDCANCEL.
    virtual int ChooseFiles(const CFileChoice& choice, CStringArray& paths) = 0;
    virtual BOOL ChooseFolder(QWidget* owner, const CString& title, const CString& initialFolder,
                              CString& folder) = 0;
    // FALSE when the clipboard cannot be read or holds no text.
    virtual BOOL GetClipboardText(CString& text) = 0;
    virtual BOOL SetClipboardText(const CString& text) = 0;
    virtual BOOL IsClipboardTextAvailable() = 0;
    // The simple beep of a refused key or click; type is the MessageBeep sound.
    virtual void MessageBeep(UINT type) = 0;
    // Sets printer up for a print job: asks the user when showDialog is set, else takes the
    // default printer. FALSE when the user cancels.
    virtual BOOL ChoosePrinter(QPrinter& printer, BOOL showDialog, QWidget* owner) = 0;
    // Shows the print preview of a job; paint prints the whole job onto the printer it is given.
    virtual void ShowPrintPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint,
                                  QWidget* owner) = 0;
    // Puts one file on the clipboard, for pasting into a file manager or a chat window as a copy
    // (copy TRUE) or a move. FALSE when the clipboard cannot be opened.
    virtual BOOL SetClipboardFile(const CString& path, BOOL copy) = 0;
    // Shows the file selected in the desktop's file manager.
    virtual void ShowFileInFolder(const CString& path) = 0;
    // Shows a pop-up menu at a screen point; the chosen item's id, 0 when none was chosen.
    virtual UINT TrackPopupMenu(const CMenu& menu, QWidget* owner, CPoint screenPoint) = 0;
    // The page set-up of a printer (paper, orientation, margins); TRUE when the user accepted it.
    virtual BOOL SetUpPage(QWidget* owner, QPrinter& printer) = 0;
    // Opens a web address in the desktop's browser.
    virtual void OpenUrl(const CString& url) = 0;
    // Starts a program detached from this one, its arguments passed as they are (no shell);
    // FALSE when it could not be started.
    virtual BOOL StartProgram(const CString& program, const CStringArray& arguments) = 0;
    // Opens a file with the program the desktop associates with its type; FALSE when none could.
    virtual BOOL OpenWithDefaultProgram(const CString& path) = 0;
};

// The installed implementation; with none installed, a Qt one. Returns the previous one.
CUserInteraction* SetUserInteraction(CUserInteraction* interaction);
CUserInteraction& GetUserInteraction();

// Installs an implementation for the scope's lifetime.
class CUserInteractionScope {
public:
    explicit CUserInteractionScope(CUserInteraction* interaction)
        : m_previous(SetUserInteraction(interaction)) {}
    ~CUserInteractionScope() { SetUserInteraction(m_previous); }
    CUserInteractionScope(const CUserInteractionScope&) = delete;
    CUserInteractionScope& operator=(const CUserInteractionScope&) = delete;

private:
    CUserInteraction* m_previous;
};

// The application's standard message box: captioned with the application title, and with the
// warning icon on OK boxes and the question icon on Yes/No boxes when the caller names no icon.
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
// A message box without an owner window; a null caption gives the application title.
int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);

int ShowMessageDlg(CString caption, CString text, CString label0 = CString(),
                   CString label1 = CString(), CString label2 = CString(),
                   CString label3 = CString());

// A folder chooser; on OK the chosen folder is stored in folder and TRUE returned.
BOOL ChooseFolder(CString& folder, LPCTSTR title = nullptr, LPCTSTR initialFolder = nullptr,
                  QWidget* owner = nullptr);

BOOL GetClipboardText(CString& text);
BOOL SetClipboardText(const CString& text);
BOOL IsClipboardTextAvailable();

// 0xFFFFFFFF is the simple beep.
BOOL MessageBeep(UINT type);

BOOL SetClipboardFile(const CString& path, BOOL copy);
void ShowFileInFolder(const CString& path);
void OpenUrl(const CString& url);
BOOL StartProgram(const CString& program, const CStringArray& arguments);
// Opens the file with its program, or tells the user where it is when no program opens it.
void OpenWithDefaultProgram(const CString& path);
