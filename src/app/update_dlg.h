#pragma once
// The online update ("软件在线升级"): asks the update server whether a newer version exists, shows
// its answer, downloads the installer into a private folder of the user, checks its size, digest
// and signature, and, once the user agrees, starts it and closes the program. A modeless window
// owned by the frame. The network work runs on worker threads that touch no control: they hand
// their results to the GUI thread, which alone changes the window and the members.

#include "platform/cstring.h"
#include "platform/dialog.h"

#include <QPointer>

#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QThread;

class CUpdateDlg : public CDialog {
public:
    enum { IDD = 353, IDC_CHECK = 1007, IDC_INFO = 1115, IDC_PROGRESS = 1127,
           IDC_CURRENT_VERSION = 1128, IDC_LATEST_VERSION = 1129, IDC_UPDATE_DATE = 1130,
           IDC_FILE_SIZE = 1131, IDC_AUTO_PROMPT = 1215 };

    explicit CUpdateDlg(QWidget* parent = nullptr);
    ~CUpdateDlg() override;

    // Mode 1 posts the encoded request, mode 0 fetches a fixed address; sets the addresses.
    void SetServerMode(int mode);
    // Creates the window hidden and initialises it, unless it exists.
    void Create();
    bool IsCreated() const { return m_bCreated; }

    BOOL OnInitDialog() override;
    void OnCheckUpdate();
    void OnDownload();
    void OnExit();
    void OnAutoPrompt();
    void OnDownloadProgress(const CString& text, int percent);
    void LockExit();
    // Shows the window normally, centred on the frame (on the screen while the frame is hidden).
    void ShowCentred();
    void Install();

    // The server's decoded answer, read and decided on the GUI thread; refused, when not empty,
    // says why an answer too long was not taken.
    void OnCheckAnswer(CString answer, const CString& refused = CString());
    // The download's outcome: empty, else the transfer's message; verified tells whether the
    // file passed the size, digest and signature check.
    void OnDownloadDone(CString result, bool verified);

    // The update server's address: the build's, unless the profile names another.
    static CString ServerAddress();

    int m_nMode = 1;
    CString m_strTempDir;
    CString m_strInstallerPath;
    CString m_strCheckUrl;
    CString m_strRequestUrl;
    CString m_strLatestVersion;
    CString m_strLevel;
    QPointer<QThread> m_hDownloadThread;
    QPointer<QThread> m_hCheckThread;
    int m_bNoExit = 0;
    CString m_strFileSize;
    CString m_strUpdateDate;
    CString m_strNotes;
    CString m_strDownloadUrl;
    CString m_strSha256;
    CString m_strSignature;
    int m_nCurrentVersion = 13500;
    int m_bAutoPrompt = 1;

    QProgressBar* m_progress;
    QPlainTextEdit* m_editInfo;
    QLabel* m_stCurrentVersion;
    QLabel* m_stLatestVersion;
    QLabel* m_stUpdateDate;
    QLabel* m_stFileSize;
    QCheckBox* m_chkAutoPrompt;
    QPushButton* m_btnCheck;
    QPushButton* m_btnDownload;
    QPushButton* m_btnExit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetBarText(const CString& text);
    void SetInfo(const CString& text);
    // Asks the worker to stop and waits until it has; its late results are dropped.
    void StopWorker(QPointer<QThread>& worker);
    // Ends the transfers at once; a download's half-written file goes.
    void CancelTransfers();
    // Runs work on a new thread held in slot, after stopping the one slot held.
    void StartWorker(QPointer<QThread>& slot, std::function<void()> work);
    // Called on the worker: result runs on the GUI thread while the worker is still slot's.
    void PostResult(const QPointer<QThread>& slot, std::function<void()> result);
    CString DownloadTarget() const { return m_strInstallerPath + ".upg"; }

    bool m_bCreated = false;
    // A download was started in this window; Ctrl+D starts one only once.
    bool m_bDownloadStarted = false;
};
