/*
 * Asks for the real offset and elevation of a base point that the caller has already picked. The
 * caller sets m_dPickedX and m_dPickedY before DoModal and, after IDOK, reads the two values and
 * m_nResult, which tells the two closing buttons apart.
 */
#include "graphics/cad/ui/cad_dm_jzh_dlg.h"

#include "app/dialog_rows.h"
#include "graphics/cad/ui/label_dialog_controls.h"
#include "geometry/number_text.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CCadDmJzhDlg::CCadDmJzhDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("CAD断面图校准");
    m_stInfo = MakeIdControl<QLabel>(this, IDC_INFO, "");
    m_stInfo->setWordWrap(true);
    auto* fields = new QGridLayout;
    m_edOffset = AddLabelledField<QLineEdit>(this, fields, 0, IDC_OFFSET, "校准点偏距：");
    m_edElevation = AddLabelledField<QLineEdit>(this, fields, 1, IDC_ELEVATION, "校准点高程：");
    m_btnCalibrate = MakeIdControl<QPushButton>(this, IDC_CALIBRATE, "校准");
    m_btnCalibrateAndLabel = MakeIdControl<QPushButton>(this, IDOK, "校准后标注");
    // As the default button it also answers the Enter key, so Enter calibrates and then labels.
    m_btnCalibrateAndLabel->setDefault(true);
    m_btnCancel = MakeIdControl<QPushButton>(this, IDCANCEL, "取消");
    connect(m_btnCalibrate, &QPushButton::clicked, this, [this] { OnCalibrate(); });
    connect(m_btnCalibrateAndLabel, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { OnCancel(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnCalibrate);
    buttons->addWidget(m_btnCalibrateAndLabel);
    buttons->addWidget(m_btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_stInfo);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

void CCadDmJzhDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_edOffset, m_dOffset);
    DDX_Text(pDX, m_edElevation, m_dElevation);
}

// The text is built once from the picked coordinates, so a later change to them would not show.
BOOL CCadDmJzhDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_strInfo = "当前在CAD中拾取的基准点坐标为X=" + FormatDouble(m_dPickedX, -4) + "，Y=" +
                FormatDouble(m_dPickedY, -4) +
                "\r\n请输入该点对应的实际偏距和高程值，然后点击“校准”或“校准后标注”按钮。\r\n"
                "每个断面在标注前均应进行校准。";
    // The label gets a copy without the carriage returns, while m_strInfo keeps them for
    // GetInfoText.
    CString shown = m_strInfo;
    shown.Remove('\r');
    m_stInfo->setText(ToQString(shown));
    return TRUE;
}

void CCadDmJzhDlg::OnCalibrate()
{
    // Set before the base call closes the dialog, because the caller reads it as soon as DoModal
    // returns.
    m_nResult = 0;
    CDialog::OnOK();
}

void CCadDmJzhDlg::OnOK()
{
    m_nResult = 1;
    CDialog::OnOK();
}
