#include "app/add_point_dlg.h"

#include "platform/codepage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CAddPointDlg::CAddPointDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("添加点");
    auto* grid = new QGridLayout(this);
    auto addEdit = [this, grid](int row, int id, const char* label) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::number(id));
        grid->addWidget(new QLabel(ToQString(label), this), row, 0);
        grid->addWidget(edit, row, 1);
        return edit;
    };
    m_editName = addEdit(0, IDC_NAME, "点名：");
    m_editX = addEdit(1, IDC_X, "X：");
    m_editY = addEdit(2, IDC_Y, "Y：");
    m_editH = addEdit(3, IDC_H, "H：");

    m_btnOK = new QPushButton(ToQString("确定"), this);
    m_btnOK->setDefault(true);
    m_btnCancel = new QPushButton(ToQString("取消"), this);
    QObject::connect(m_btnOK, &QPushButton::clicked, this, [this] { OnOK(); });
    QObject::connect(m_btnCancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnOK);
    buttons->addWidget(m_btnCancel);
    grid->addLayout(buttons, 4, 0, 1, 2);
}

void CAddPointDlg::DoDataExchange(CDataExchange* pDX)
{
    struct Field {
        QLineEdit* edit;
        CString* value;
    } fields[] = {{m_editName, &m_strName}, {m_editX, &m_strX}, {m_editY, &m_strY}, {m_editH, &m_strH}};
    for (const Field& field : fields) {
        if (pDX->m_bSaveAndValidate)
            *field.value = FromQString(field.edit->text());
        else
            field.edit->setText(ToQString(*field.value));
    }
}
