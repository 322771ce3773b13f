#pragma once
// A modeless progress window: a status text, a bar that shows its percentage, and the buttons
// "开始" and "完成", which report to the owner window with message 2024 (2025 start, 2026 finish
// or cancel). The table view keeps one and writes its export progress into it.

#include "platform/dialog.h"
#include "platform/window_message.h"

class QPlainTextEdit;
class QProgressBar;
class QPushButton;

class CProgressDlg : public CDialog {
public:
    enum { IDD = 577, IDC_STATUS = 1467, IDC_PROGRESS = 1504, IDC_FINISH = 1505, IDC_START = 1506 };
    enum : UINT { WM_PROGRESS_NOTIFY = WM_USER + 1000 };
    enum : WPARAM { PROGRESS_START = 2025, PROGRESS_FINISH = 2026 };

    CProgressDlg();

    // Makes the window, owned by owner (null for none), and shows it.
    BOOL Create(QWidget* owner);
    BOOL DestroyWindow();
    bool HasWindow() const { return m_bHasWindow; }

    void SetPos(int position);
    void SetText(CString text);

    BOOL OnInitDialog() override;
    void OnStart();
    void OnFinish();
    void OnCancel() override;

    QWidget* m_pOwner = nullptr;
    CString m_strTitle = "进度";
    CString m_strMessage;
    QPlainTextEdit* m_editStatus;
    QProgressBar* m_progress;
    QPushButton* m_btnStart;
    QPushButton* m_btnFinish;

private:
    void Notify(WPARAM code);

    bool m_bHasWindow = false;
};
