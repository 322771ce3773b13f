#pragma once
// "仪器及串口通讯参数设置" (template 317): the serial line's settings. The port is a number
// from 1 to 100 (COM1 ... COM100) or a device path; the list offers the devices the system reports
// before the numbers.

#include "app/control_tips.h"
#include "platform/cfont.h"
#include "platform/cstring.h"
#include "platform/dialog.h"

class QComboBox;

class CPortSetDlg : public CDialog {
public:
    enum { IDD = 317, IDC_PORT = 1042, IDC_STOP_BITS = 1043, IDC_BAUD = 1044, IDC_DATA_BITS = 1045,
           IDC_PARITY = 1046, IDC_FLOW_CONTROL = 1047 };

    explicit CPortSetDlg(QWidget* parent = nullptr);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    CControlTips m_tooltip;
    CString m_strBaud;
    // Indexes of the lists: data bits − 5, and the stop-bits, parity and flow-control codes.
    int m_nDataBits = 0;
    int m_nStopBits = 0;
    int m_nParity = 0;
    int m_nFlowControl = 0;
    CString m_strPort = "1";

    QComboBox* m_cbPort;
    QComboBox* m_cbBaud;
    QComboBox* m_cbDataBits;
    QComboBox* m_cbStopBits;
    QComboBox* m_cbParity;
    QComboBox* m_cbFlowControl;

private:
    CFont m_font;
};
