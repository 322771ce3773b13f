#pragma once
// The total-station communication dialog, one process-wide object. It has no window until it is
// shown; its serial port, point lists and commands join it later. Every table view registers
// itself here when it is made, so the dialog knows the last table view built.

#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/dialog.h"

#include <QPointer>

class CTableView;
class QWidget;

class CPortDlg {
public:
    enum { IDD = 315 };
    // Start modes: 11 uploads the rows as a batch, 12 stakes out the current row, 20 downloads
    // into the data-input grid, 22 measures into the data-input grid as the points come.
    enum { StartBatchUpload = 11, StartStakeOut = 12, StartDataView = 20, StartRealTimeMeasure = 22 };

    // Where a transfer stands: nothing under way, records received, a measurement asked for.
    enum { TransferIdle = 0, TransferReceived = 2, TransferMeasuring = 4 };

    // The dialog's window; made only when it is shown, since the object outlives every window.
    class CWindow : public CDialog {
    public:
        explicit CWindow(QWidget* parent) : CDialog(IDD, parent) {}
    };

    // A point as the instrument sent it: name, coordinates and its code or remark.
    class CReceivedPoint {
    public:
        CString m_strName;
        CString m_strX;
        CString m_strY;
        CString m_strH;
        CString m_strCode;
    };

    CPortDlg() = default;
    ~CPortDlg();
    CPortDlg(const CPortDlg&) = delete;
    CPortDlg& operator=(const CPortDlg&) = delete;

    void SetStartMode(int mode) { m_nStartMode = mode; }
    int GetStartMode() const { return m_nStartMode; }

    // Runs the window modally, owned by parent.
    int DoModal(QWidget* parent);
    // Makes the window modeless from the template, a child of parent, and shows it.
    BOOL Create(UINT templateId, QWidget* parent);
    BOOL DestroyWindow();
    // The modeless window, null while there is none.
    CWindow* GetWindow() const { return m_pWindow; }

    // Asks the instrument for one point; what it sends back is received as a measured point.
    void MeasureOnePoint();
    // A point from the instrument: the answer to a measurement, or a record of a download.
    void ReceivePoint(const CReceivedPoint& point);
    int GetTransferState() const { return m_nTransferState; }
    // "记录计算": the received points become rows of the data-input grid before its blank row,
    // which is stored and computed; a measurement for the grid, or a download, then ends the
    // dialog.
    void OnRecordCompute();

    CTableView* m_pTableView = nullptr;
    // "点名转换：" 0 "不转换", 1 "使用序号", 2 "桩号仅去K、+", 3 "桩号去K、+、取整".
    int m_nPointNameConversion = 0;
    // First 1 and last 0: the whole table.
    int m_nFirstRow = 1;
    int m_nLastRow = 0;

private:
    int m_nStartMode = StartBatchUpload;
    int m_nTransferState = TransferIdle;
    CArray<CReceivedPoint> m_arReceived;
    QPointer<CWindow> m_pWindow;
};
