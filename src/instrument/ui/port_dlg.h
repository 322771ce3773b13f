#pragma once
// The total-station communication dialog: one process-wide object holding the serial port, the
// port and instrument settings and the transfer log for the whole run, and a window (template
// 315) made anew for every opening, modal or modeless and unshown. Every table view registers
// itself here when it is made, so the dialog knows the last table view built; the openers then
// name the table and the rows it works on.

#include "app/control_tips.h"
#include "instrument/serial_port.h"
#include "platform/cfont.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "table/list_ex.h"

#include <QPointer>

#include <memory>
#include <string>

class CTableView;
class CTextProgressCtrl;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QWidget;

class CPortDlg : public CSerialPortOwner {
public:
    enum { IDD = 315 };
    // Start modes: 11 uploads the rows as a batch, 12 stakes out the current row, 20 downloads
    // into the data-input grid, 22 measures into the data-input grid as the points come.
    enum { StartBatchUpload = 11, StartStakeOut = 12, StartDataView = 20, StartRealTimeMeasure = 22 };
    // Where a transfer stands: nothing under way, an upload under way, records received, a
    // stake-out under way, a measurement asked for.
    enum { TransferIdle = 0, TransferUploading = 1, TransferReceived = 2, TransferStakeOut = 3, TransferMeasuring = 4 };
    enum {
        IDC_UPLOAD = 3,
        IDC_DOWNLOAD = 53,
        IDC_SAVE_AS = 54,
        IDC_STOP = 55,
        IDC_MEASURE = 56,
        IDC_PORT_SETTINGS = 57,
        IDC_INSTRUMENT_SETTINGS = 58,
        IDC_STAKE_OUT = 59,
        IDC_MAKE_UPLOAD_DATA = 60,
        IDC_NAME_RULE = 1007,
        IDC_PROGRESS = 1010,
        IDC_GRID = 1011,
        IDC_FIRST_ROW = 1120,
        IDC_LAST_ROW = 1121,
        IDC_RESULT_TEXT = 1208,
        IDC_RECORD_COMPUTE = 1209,
        IDC_STATUS = 1316,
    };
    // The timers of the window: the port's state every second, and the start action.
    enum { TimerStatus = 2433, TimerStartAction = 2429 };
    // Grid columns of a point.
    enum { ColName = 1, ColX = 2, ColY = 3, ColH = 4, ColAttribute = 5, GridColumns = 7 };

    // The dialog's window: the controls, their tips and the timers; the commands are the
    // object's, so that what the window shows outlives it.
    class CWindow : public CDialog {
    public:
        CWindow(CPortDlg& owner, QWidget* parent);
        // However the window goes (replaced, its table closed, the program ended), a stake-out it
        // runs is stopped first.
        ~CWindow() override;
        BOOL OnInitDialog() override;
        void DoDataExchange(CDataExchange* pDX) override;
        // Escape, the close box and "退出" all ask the object to exit.
        void OnCancel() override;
        void OnOK() override {}
        void ShowResultText(bool show);
        void StopTimers();

        CPortDlg& m_owner;
        CControlTips m_tooltip;
        QPushButton* m_btnInstrument;
        QPushButton* m_btnPortSettings;
        QLabel* m_status;
        CTextProgressCtrl* m_progress;
        QComboBox* m_cbNameRule;
        QLineEdit* m_editFirstRow;
        QLineEdit* m_editLastRow;
        QPushButton* m_btnMakeUploadData;
        CListEx m_grid;
        QPlainTextEdit* m_editResult;
        QPushButton* m_btnUpload;
        QPushButton* m_btnStakeOut;
        QPushButton* m_btnStop;
        QPushButton* m_btnSaveAs;
        QPushButton* m_btnDownload;
        QPushButton* m_btnMeasure;
        QPushButton* m_btnRecordCompute;
        QPushButton* m_btnExit;
        QTimer* m_statusTimer;
        QTimer* m_startTimer;
        // The next record of a batch upload, the second text of a measurement, the wait for a
        // reply.
        QTimer* m_uploadTimer;
        QTimer* m_secondTextTimer;
        QTimer* m_replyTimer;
        // Exit has ended the window: it has stopped its transfer and may outlive its owner.
        bool m_bEnded = false;

    private:
        CFont m_font;
    };

    CPortDlg() = default;
    ~CPortDlg() override;
    CPortDlg(const CPortDlg&) = delete;
    CPortDlg& operator=(const CPortDlg&) = delete;

    void SetStartMode(int mode) { m_nStartMode = mode; }
    int GetStartMode() const { return m_nStartMode; }

    // Runs the window modally and shown, owned by parent.
    int DoModal(QWidget* parent);
    // Makes the window modeless, a child of parent, without showing it: its start action runs by
    // itself.
    BOOL Create(UINT templateId, QWidget* parent);
    BOOL DestroyWindow();
    // The window, null while there is none.
    CWindow* GetWindow() const { return m_pWindow; }

    // The port and instrument settings kept in the profile between runs; out-of-range values
    // read as the defaults.
    void LoadSettings();
    void SaveSettings() const;

    // The commands of the window's buttons.
    void OnPortSettings();
    void OnInstrumentSettings();
    void OnMakeUploadData();
    void OnBatchUpload();
    void OnBatchDownload();
    void OnSaveAs();
    void OnMeasure();
    void OnStakeOut();
    void LeicaStakeOutStep();
    void OnRecordCompute();
    void OnStopTransfer();
    void OnExit();
    // F1: the transfer log into a file for the support, as digits.
    void OnSaveLogForSupport();

    // Writes the text to the instrument and enters it in the transfer log; FALSE, logged as not
    // sent, when the port did not take it.
    BOOL SendCommand(const CString& text);
    // The port's state as the status shows it.
    CString StatusText() const;
    // The last row of the table after a real-time measurement, as text.
    CString ResultText() const;
    // The digit form of the log: byte b, taken signed, becomes the three digits of 100 + 3(b + 128).
    static CString EncodeLog(const CString& text);

    void OnPortReceive(const char* data, int length) override;
    void OnPortClosed() override;
    void OnPortWriteFailed() override;
    // Whether a stake-out runs in the window the table opened.
    BOOL IsStakingOutFrom(const QWidget* table) const;

    CSerialPort* GetPort() const { return m_pPort.get(); }
    BOOL IsPortOpen() const { return m_pPort && m_pPort->IsOpen(); }

    CTableView* m_pTableView = nullptr;
    // "点名转换：" 0 "不转换", 1 "使用序号", 2 "桩号仅去K、+", 3 "桩号去K、+、取整".
    int m_nPointNameConversion = 1;
    // First 1 and last 0: the whole table.
    int m_nFirstRow = 1;
    int m_nLastRow = 0;
    int m_nStakeOutRow = 0;
    int m_nRecordCount = 0;
    int m_nLineDelay = 500;
    // The instrument's latest reply, its line end included.
    CString m_strReply;
    // The port: "1" to "100" for COM1 to COM100, or a device path.
    CString m_strPort = "1";
    int m_nBaud = 9600;
    int m_nDataBits = 8;
    int m_nStopBits = 0;
    int m_nParity = 0;
    int m_nFlowControl = 1;
    int m_nSeries = 0;
    CString m_strBrand = "徕卡";
    int m_nTransferState = TransferIdle;
    int m_nStakeOutStep = 0;
    CString m_strLog;
    // How long a measurement or a stake-out step waits for the instrument.
    int m_nReplyTimeoutMs = 10000;

private:
    CWindow* MakeWindow(QWidget* parent);
    void OnWindowGone();
    // Ends the window as Cancel: a modal run returns, a modeless window goes.
    void EndWindow();
    void UpdateStatus();
    void OnStartAction();
    // The upload list; the station rules' check only when the names are converted on the way.
    void BuildUploadList(bool namesConverted);
    void SendNextUploadRecord();
    void ShowUploadProgress(const char* state);
    // The link failed during an upload: it stops, and the user is told once.
    void BreakOffUpload();
    // What was received and not yet read goes, so that the next reply starts afresh.
    void DiscardReceived();
    // A new link: nothing of the last one's lines is pending.
    void ResetReceiving();
    // A line longer than any reply is said once and dropped up to its end, a request between.
    void RefuseLongReply();
    // Appends to the transfer log, which keeps the latest of a long session only.
    template <class... Pieces>
    void Log(const Pieces&... pieces)
    {
        // Piece by piece: a stream of lines makes no temporary texts.
        ((m_strLog += pieces), ...);
        BoundLog();
    }
    void BoundLog();
    // The damaged lines of a download, once for each download.
    void ReportUnreadLines();
    // "已接收N个点", with the lines that were not records.
    CString DownloadCount() const;
    void SendSecondMeasureText();
    // Sends a text the instrument answers, and waits for that answer, saying so on the bar.
    void SendAwaited(const CString& text);
    // The reply came or will not: the bar no longer says it waits.
    void EndReplyWait();
    // A stake-out the instrument refused to start ends with the refusal.
    void EndRefusedStakeOut(const char* refusal);
    void OnReplyTimeout();
    void OnReplyLine(const CString& line);
    void TakeMeasuredPoint(const CString& line);
    // The grid's points as "name,X,Y,H,code" lines.
    CStringArray GridPointLines() const;
    // Opens the port through its settings when it is closed; FALSE when it stays closed.
    BOOL EnsurePortOpen();

    int m_nStartMode = 0;
    std::unique_ptr<CSerialPort> m_pPort;
    QPointer<CWindow> m_pWindow;
    bool m_bModal = false;
    // The received bytes after the last line end.
    std::string m_received;
    // The last line ended with the chunk at a CR: an LF opening the next chunk is its end too.
    bool m_bReceivedEndsWithCr = false;
    // A line found longer than any reply, whose rest is dropped as it comes.
    bool m_bSkippingLongLine = false;
    // Counts the discards: a line whose handling dropped what was received ends the gathering.
    unsigned m_nDiscards = 0;
    // Records of the upload handed to the port, and those the line has taken.
    int m_nUploadNext = 0;
    int m_nUploadTaken = 0;
    // A download takes the lines that come until it is stopped.
    bool m_bDownloading = false;
    // A download's lines that were not records, and the first of them.
    int m_nUnreadLines = 0;
    CString m_strFirstUnreadLine;
    bool m_bUnreadReported = false;
    CString m_strSecondText;
};
