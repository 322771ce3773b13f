/*
 * Forwards the program's message boxes, folder choices, clipboard access and desktop actions to
 * one installed implementation, looked up afresh at each call through GetUserInteraction. The
 * pointer to it is the only shared state and carries no ownership, so an installed object has to
 * outlive its installation. While the pointer is null, calls go to a Qt implementation instead.
 * The two button tables stand apart from this and depend on the type alone.
 */
#include "platform/user_interaction.h"

#include "platform/file_paths.h"
#include "platform/qt_user_interaction.h"

#include <atomic>

namespace {

std::atomic<CUserInteraction*> g_interaction{nullptr};

} // namespace

std::vector<int> MessageBoxButtons(UINT type)
{
    // The mask drops the icon and default-button bits: 0x0124 is tested as 0x0004 and gives Yes
    // and No. MB_OK and unlisted values share the default, so the list is never empty.
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

// The answer must be one of the buttons MessageBoxButtons lists for the same type, so a change to
// one switch needs the same change in the other.
int MessageBoxCloseAnswer(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    default:
        return IDOK;
    }
}

CUserInteraction* SetUserInteraction(CUserInteraction* interaction)
{
    // Swap and read are one atomic step. CUserInteractionScope stores the returned pointer to put
    // it back, which lets scopes nest.
    return g_interaction.exchange(interaction);
}

CUserInteraction& GetUserInteraction()
{
    if (CUserInteraction* installed = g_interaction.load())
        return *installed;
    // Constructed by the first call that finds nothing installed; the language makes that
    // initialisation happen once even with several threads.
    static CQtUserInteraction fallback;
    return fallback;
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT /*helpId*/)
{
    // An icon named by the caller is kept. Otherwise MB_YESNO, 0x0004, becomes 0x0024, while the
    // retry types go on without an icon.
    if ((type & MB_ICONMASK) == 0) {
        switch (type & MB_TYPEMASK) {
        case MB_OK:
        case MB_OKCANCEL:
            type |= MB_ICONEXCLAMATION;
            break;
        case MB_YESNO:
        case MB_YESNOCANCEL:
            type |= MB_ICONQUESTION;
            break;
        default:
            break;
        }
    }
    return GetUserInteraction().MessageBox(nullptr, CString(text), CString(kApplicationTitle), type);
}

int MessageBox(LPCTSTR text, LPCTSTR caption, UINT type)
{
    return GetUserInteraction().MessageBox(nullptr, CString(text),
                                           CString(caption ? caption : kApplicationTitle), type);
}

int ShowMessageDlg(CString caption, CString text, CString label0, CString label1, CString label2,
                   CString label3)
{
    // Labels the caller left out travel as empty strings, so the array has four entries whatever
    // the number of buttons.
    return GetUserInteraction().ShowMessageDlg(caption, text, {label0, label1, label2, label3});
}

BOOL ChooseFolder(CString& folder, LPCTSTR title, LPCTSTR initialFolder, QWidget* owner)
{
    return GetUserInteraction().ChooseFolder(owner, CString(title), CString(initialFolder), folder);
}

BOOL GetClipboardText(CString& text)
{
    return GetUserInteraction().GetClipboardText(text);
}

BOOL SetClipboardText(const CString& text)
{
    return GetUserInteraction().SetClipboardText(text);
}

BOOL IsClipboardTextAvailable()
{
    return GetUserInteraction().IsClipboardTextAvailable();
}

BOOL MessageBeep(UINT type)
{
    GetUserInteraction().MessageBeep(type);
    return TRUE;
}

BOOL SetClipboardFile(const CString& path, BOOL copy)
{
    return GetUserInteraction().SetClipboardFile(path, copy);
}

void ShowFileInFolder(const CString& path)
{
    GetUserInteraction().ShowFileInFolder(path);
}

void OpenUrl(const CString& url)
{
    GetUserInteraction().OpenUrl(url);
}

BOOL StartProgram(const CString& program, const CStringArray& arguments)
{
    return GetUserInteraction().StartProgram(program, arguments);
}

// The notice names its own icon, which keeps AfxMessageBox from adding the exclamation mark.
void OpenWithDefaultProgram(const CString& path)
{
    // Without a program for the type the file is still there: say where.
    if (!GetUserInteraction().OpenWithDefaultProgram(path))
        AfxMessageBox("没有可以打开此类文件的程序，文件已保存在：\n" + DisplayPath(path), MB_OK | MB_ICONINFORMATION);
}
