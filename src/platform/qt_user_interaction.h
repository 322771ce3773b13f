#pragma once
// The program's user interaction: Qt message boxes, file dialogs, the system clipboard and the
// desktop's file manager.
// Calls from a worker thread are carried out on the GUI thread, the caller waiting for the answer.

#include "platform/user_interaction.h"

class CQtUserInteraction : public CUserInteraction {
public:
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
};
