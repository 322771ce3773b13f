#include "setout/ui/dlfy_inquire_dlg.h"

#include "platform/codepage.h"

#include <QHBoxLayout>
#include <QPushButton>

CDlFyInquireDlg::CDlFyInquireDlg(CDlFyModel& model) : CDialog(IDD), m_model(model)
{
    setWindowTitle(ToQString("查询"));
    m_btnCancel = new QPushButton(ToQString("关闭"), this);
    m_btnCancel->setObjectName(QString::number(IDCANCEL));
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    auto* layout = new QHBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(m_btnCancel);
}
