#pragma once
// The total-station communication dialog, one process-wide object. It has no window until it is
// shown; its serial port, point lists and commands join it later.

class CPortDlg {
public:
    CPortDlg() = default;
    CPortDlg(const CPortDlg&) = delete;
    CPortDlg& operator=(const CPortDlg&) = delete;
};
