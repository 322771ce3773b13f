/*
 * Shows a form of four text fields and hands their contents back as text. The coordinates are
 * tested for being numbers but stay strings, so converting them is left to the caller.
 */
#include "app/add_point_dlg.h"

#include "app/dialog_rows.h"
#include "model/kept_columns.h"
#include "platform/codepage.h"
#include "platform/user_interaction.h"

#include <QGridLayout>
#include <QLineEdit>

CAddPointDlg::CAddPointDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("添加点");
    auto* grid = new QGridLayout(this);
    m_editName = AddLabelledField<QLineEdit>(this, grid, 0, IDC_NAME, "点名：");
    m_editX = AddLabelledField<QLineEdit>(this, grid, 1, IDC_X, "X：");
    m_editY = AddLabelledField<QLineEdit>(this, grid, 2, IDC_Y, "Y：");
    m_editH = AddLabelledField<QLineEdit>(this, grid, 3, IDC_H, "H：");

    grid->addLayout(MakeOkCancelRow(this, m_btnOK, m_btnCancel), 4, 0, 1, 2);
}

// Runs both ways over one table of field and member pairs. On saving, the fields are stored in
// order, so when one is refused its member and those before it already hold the new text.
void CAddPointDlg::DoDataExchange(CDataExchange* pDX)
{
    struct Field {
        QLineEdit* edit;
        CString* value;
    } fields[] = {{m_editName, &m_strName}, {m_editX, &m_strX}, {m_editY, &m_strY}, {m_editH, &m_strH}};
    for (const Field& field : fields) {
        if (!pDX->m_bSaveAndValidate) {
            field.edit->setText(ToQString(*field.value));
            continue;
        }
        *field.value = FromQString(field.edit->text()).Trim();
        // The coordinates are read whole, as a number field reads them; an empty one is 0.
        double number = 0.0;
        // The name is told apart by the address of its member and may be any text. A non-empty
        // result of ReadTextNumber means a fault; the number itself is not used.
        if (field.value != &m_strName && !ReadTextNumber(*field.value, number).IsEmpty()) {
            AfxMessageBox("请输入一个数字。", MB_OK | MB_ICONEXCLAMATION);
            field.edit->setFocus();
            pDX->Fail();
        }
    }
}
