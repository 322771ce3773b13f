/*
 * Builds the serial settings dialog in code and moves its choices to and from the member
 * variables. The constructor lays out the controls and fills every list, so the items exist before
 * DoDataExchange selects among them. DoDataExchange runs in both directions and does its port
 * checking only when saving.
 */
#include "instrument/ui/port_set_dlg.h"

#include "app/dialog_units.h"
#include "instrument/serial_port.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"

#include <QComboBox>
#include <QPushButton>

#include <initializer_list>

namespace {

void AddItems(QComboBox* combo, std::initializer_list<const char*> items)
{
    for (const char* item : items)
        combo->addItem(ToQString(item));
}

} // namespace

CPortSetDlg::CPortSetDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("仪器及串口通讯参数设置");
    SetTemplateFont(this, m_font);
    const CDialogUnits units(this);
    units.AddLabel("串口COM：", 7, 8, 37, 8);
    m_cbPort = units.AddCombo(IDC_PORT, true, 68, 7, 70, 12);
    units.AddLabel("波特率：", 7, 30, 38, 9);
    m_cbBaud = units.AddCombo(IDC_BAUD, true, 68, 29, 70, 12);
    units.AddLabel("数据位：", 7, 53, 40, 9);
    m_cbDataBits = units.AddCombo(IDC_DATA_BITS, false, 68, 51, 70, 12);
    units.AddLabel("停止位：", 7, 76, 40, 9);
    m_cbStopBits = units.AddCombo(IDC_STOP_BITS, false, 68, 73, 70, 12);
    units.AddLabel("校验位：", 7, 99, 40, 9);
    m_cbParity = units.AddCombo(IDC_PARITY, false, 68, 95, 70, 12);
    units.AddLabel("流控制：", 7, 122, 40, 9);
    m_cbFlowControl = units.AddCombo(IDC_FLOW_CONTROL, false, 68, 117, 70, 12);
    QPushButton* ok = units.AddButton(IDOK, "确定", 33, 147, 42, 13);
    ok->setDefault(true);
    QPushButton* cancel = units.AddButton(IDCANCEL, "取消", 96, 147, 42, 13);
    units.ResizeDialog(157, 167);
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });

    const CStringArray devices = CSerialPort::SystemSerialDevices();
    for (int i = 0; i < devices.GetSize(); ++i)
        m_cbPort->addItem(ToQString(devices[i]));
    // The list stops at 30, while DoDataExchange accepts numbers up to 100.
    for (int port = 1; port <= 30; ++port)
        m_cbPort->addItem(QString::number(port));
    // Exchanged as text, so the order of these items carries no meaning.
    AddItems(m_cbBaud, {"300", "600", "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"});
    // This list and the three below are exchanged by index, so an item's place is its value: index
    // 3 is "8", that is 5 + 3 data bits. Inserting or reordering items would change what a stored
    // index means.
    AddItems(m_cbDataBits, {"5", "6", "7", "8"});
    AddItems(m_cbStopBits, {"1", "1.5", "2"});
    AddItems(m_cbParity, {"None(无)", "Odd(奇)", "Even(偶)", "Mark", "Space"});
    AddItems(m_cbFlowControl, {"None(无)", "Xon/Xoff", "Rts/Cts"});
}

void CPortSetDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBString(pDX, m_cbBaud, m_strBaud);
    DDX_CBIndex(pDX, m_cbDataBits, m_nDataBits);
    DDX_CBIndex(pDX, m_cbStopBits, m_nStopBits);
    DDX_CBIndex(pDX, m_cbParity, m_nParity);
    DDX_CBIndex(pDX, m_cbFlowControl, m_nFlowControl);
    DDX_CBString(pDX, m_cbPort, m_strPort);
    // When loading, m_strPort has just been shown as it stands; the steps below would overwrite
    // it.
    if (!pDX->m_bSaveAndValidate)
        return;
    m_strPort.Trim();
    // A device path is taken as it stands; otherwise a port number.
    if (m_strPort.Left(1) != "/") {
        // An empty text also comes here, as it does not begin with "/". The control is read again
        // as a number, and the checked number replaces the typed text.
        int number = 0;
        DDX_Text(pDX, m_cbPort, number);
        DDV_MinMaxInt(pDX, number, 1, 100);
        m_strPort = CString(std::to_string(number));
    }
}

BOOL CPortSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_tooltip.Create(this);
    m_tooltip.Add(m_cbPort, "选择全站仪与电脑连接使用的串口。");
    return TRUE;
}
