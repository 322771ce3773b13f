#pragma once
// The total-station communication dialog, one process-wide object. It has no window until it is
// shown; its serial port, point lists and commands join it later. Every table view registers
// itself here when it is made, so the dialog knows the last table view built.

class CTableView;

class CPortDlg {
public:
    enum { IDD = 315 };
    // Start modes: 11 uploads the rows as a batch, 12 stakes out the current row.
    enum { StartBatchUpload = 11, StartStakeOut = 12 };

    CPortDlg() = default;
    CPortDlg(const CPortDlg&) = delete;
    CPortDlg& operator=(const CPortDlg&) = delete;

    void SetStartMode(int mode) { m_nStartMode = mode; }
    int GetStartMode() const { return m_nStartMode; }

    CTableView* m_pTableView = nullptr;
    // First 1 and last 0: the whole table.
    int m_nFirstRow = 1;
    int m_nLastRow = 0;

private:
    int m_nStartMode = StartBatchUpload;
};
