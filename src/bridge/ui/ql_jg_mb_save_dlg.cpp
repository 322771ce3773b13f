/*
 * Picks the name under which structures are to be saved and warns when that name is already taken.
 * Radio clicks, typing and OK end in CheckName, which pulls the controls into the members, settles
 * m_strSaveName and looks the name up in the model. ShowNameCheck displays its answer, while OnOK
 * turns it into a question. The dialog reads the bridge model through a constant reference, so the
 * model must outlive it.
 */
#include "bridge/ui/ql_jg_mb_save_dlg.h"

#include "app/dialog_units.h"
#include "bridge/bridge.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/user_interaction.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

CQlJgMbSaveDlg::CQlJgMbSaveDlg(const CBridge& bridges, QWidget* parent) : CDialog(IDD, parent), m_bridges(bridges)
{
    SetWindowText("保存桥梁结构模板");
    SetTemplateFont(this, m_font);
    const CDialogUnits units(this);
    m_radioExisting = units.AddRadio(IDC_SAVE_TO_EXISTING, "保存到原模板", 7, 7, 80);
    units.AddLabel("原模板名称：", 19, 22, 50, 10);
    m_editOldName = new QLineEdit(this);
    m_editOldName->setObjectName(QString::number(IDC_OLD_NAME));
    m_editOldName->setReadOnly(true);
    units.Place(m_editOldName, 70, 20, 130, 13);
    m_radioNew = units.AddRadio(IDC_NEW_TEMPLATE, "新建模板", 7, 40, 80);
    units.AddLabel("新模板名称：", 19, 55, 50, 10);
    m_cbNewName = units.AddCombo(IDC_NEW_NAME, true, 70, 53, 130, 13);
    for (const char* name : {"XX桥0#台", "XX桥1#墩", "XX桥1~8墩", "XX桥通用墩"})
        m_cbNewName->addItem(ToQString(name));
    m_editCheck = new QPlainTextEdit(this);
    m_editCheck->setObjectName(QString::number(IDC_CHECK_RESULT));
    m_editCheck->setReadOnly(true);
    units.Place(m_editCheck, 7, 73, 193, 50);
    QPushButton* ok = units.AddButton(IDOK, "确定", 95, 130, 50, 14);
    ok->setDefault(true);
    QPushButton* cancel = units.AddButton(IDCANCEL, "取消", 150, 130, 50, 14);
    units.ResizeDialog(207, 151);

    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_radioExisting, &QRadioButton::clicked, this, [this] { OnSaveToExisting(); });
    connect(m_radioNew, &QRadioButton::clicked, this, [this] { OnNewTemplate(); });
    // Typing only: a name picked from the list is checked at OK.
    connect(m_cbNewName->lineEdit(), &QLineEdit::textEdited, this, [this] { OnEditChangeName(); });
}

BOOL CQlJgMbSaveDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_radioExisting->setEnabled(!m_strOldName.IsEmpty());
    // The clicked signal is not sent at the start, so the handler is called here. It has to follow
    // the base call, since CheckName reads the controls back into the members.
    if (m_nSaveTarget == SaveToExisting)
        OnSaveToExisting();
    else
        OnNewTemplate();
    return TRUE;
}

void CQlJgMbSaveDlg::DoDataExchange(CDataExchange* pDX)
{
    // The order of the buttons gives the value: index 0 is SaveToExisting and 1 is NewTemplate.
    DDX_Radio(pDX, {m_radioExisting, m_radioNew}, m_nSaveTarget);
    DDX_Text(pDX, m_editOldName, m_strOldName);
    DDX_CBString(pDX, m_cbNewName, m_strNewName);
}

void CQlJgMbSaveDlg::OnSaveToExisting()
{
    m_cbNewName->setEnabled(false);
    ShowNameCheck();
}

void CQlJgMbSaveDlg::OnNewTemplate()
{
    m_cbNewName->setEnabled(true);
    ShowNameCheck();
}

CString CQlJgMbSaveDlg::CheckName()
{
    UpdateData(TRUE);
    CString key;
    // Saving a whole template back leaves key empty, so the lookup is not made on its own name.
    // With a part given, the key is name and part for both targets.
    if (m_nSaveTarget == SaveToExisting) {
        m_strSaveName = m_strOldName;
    } else {
        // A template name is read back out of pier cells and rows: it may hold no separator.
        m_strSaveName = m_strNewName;
        m_strSaveName.Trim();
        // With a new name " A-1;" and part "P", the save name becomes "A1" and the key "A1-P".
        for (char removed : {' ', '-', ';', ',', '|', '\r', '\n'})
            m_strSaveName.Remove(removed);
        key = m_strSaveName;
    }
    if (!m_strSavePart.IsEmpty())
        key = m_strSaveName + "-" + m_strSavePart;
    CArray<CBridge::CQlJg> overwritten;
    if (m_bridges.ParseStructureText(key, overwritten) == 0)
        return CString();
    CString warning = "该模板名称已存在，";
    CString uses = m_bridges.DescribeTemplateUse(m_strSaveName, m_strSavePart);
    if (!uses.IsEmpty()) {
        // The uses come as one text split by ";"; each gets its own line in the box.
        uses.Replace(";", "\r\n");
        warning += "并且已在以下桥梁数据中调用：\r\n";
        warning += uses;
    }
    warning += "\r\n继续保存将覆盖原有模板。";
    return warning;
}

void CQlJgMbSaveDlg::ShowNameCheck()
{
    const CString warning = CheckName();
    m_editCheck->setPlainText(ToQString(warning.IsEmpty() ? CString("该模板名称无重复。") : warning));
}

void CQlJgMbSaveDlg::OnOK()
{
    // Called for its side effect too: m_strSaveName is what the test below and the caller use.
    const CString warning = CheckName();
    // Rows saved under no name would read as rows of the template above them in the template table.
    if (m_strSaveName.IsEmpty()) {
        AfxMessageBox("模板名称不能为空，请输入模板名称。", MB_OK);
        return;
    }
    if (!warning.IsEmpty() && AfxMessageBox(warning + "\n是否继续？", MB_YESNO) != IDYES)
        return;
    CDialog::OnOK();
}
