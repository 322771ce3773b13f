#include "graphics/aci_color_dlg.h"

#include "app/dialog_rows.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CAciColorDlg::CAciColorDlg() : CDialog(IDD)
{
    setWindowTitle(ToQString("选择颜色"));
    m_editColor = new QLineEdit(this);
    m_editColor->setObjectName(QString::number(IDC_COLOR_INDEX));
    auto* fields = new QFormLayout;
    fields->addRow(ToQString("颜色索引："), m_editColor);
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(MakeOkCancelRow(this, ok, cancel));
}

void CAciColorDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_editColor, m_nColor);
    DDV_MinMaxInt(pDX, m_nColor, 1, 255);
}
