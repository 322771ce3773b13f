#pragma once
// The total-station communication dialog, one process-wide object. It has no window until it is
// shown; its serial port, point lists and commands join it later. Every table view registers
// itself here when it is made, so the dialog knows the last table view built.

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

    // The dialog's window; made only when it is shown, since the object outlives every window.
    class CWindow : public CDialog {
    public:
        explicit CWindow(QWidget* parent) : CDialog(IDD, parent) {}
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

    CTableView* m_pTableView = nullptr;
    // First 1 and last 0: the whole table.
    int m_nFirstRow = 1;
    int m_nLastRow = 0;

private:
    int m_nStartMode = StartBatchUpload;
    QPointer<CWindow> m_pWindow;
};
