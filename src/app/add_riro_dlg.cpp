/*
 * Asks for the name of a new route, offering usual names while accepting free text. OnOK passes
 * the name through a chain of checks, and the first that fails explains itself and leaves the
 * dialog open. Nothing is created here: after IDOK the caller finds the name in m_strRiroName.
 */
#include "app/add_riro_dlg.h"

#include "app/process_objects.h"
#include "document/vaza_doc.h"
#include "platform/codepage.h"
#include "platform/file_name_text.h"
#include "platform/file_paths.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CAddRiroDlg::CAddRiroDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("添加线路");
    m_cbRiroName = new QComboBox(this);
    m_cbRiroName->setObjectName(QString::number(IDC_RIRO_NAME));
    m_cbRiroName->setEditable(true);
    // Without this, pressing Enter on a typed name would add it to the list of suggestions.
    m_cbRiroName->setInsertPolicy(QComboBox::NoInsert);
    static const char* const kNames[] = {"道路主线", "一标段", "二标段", "左线", "右线",
                                         "A匝道", "B匝道", "C匝道", "D匝道", "E匝道",
                                         "F匝道", "G匝道", "H匝道"};
    for (const char* name : kNames)
        m_cbRiroName->addItem(ToQString(name));
    // The first item added to an empty combo box becomes the current one, so its text is cleared
    // to let the user start with an empty field.
    m_cbRiroName->setEditText(QString());

    m_btnOK = new QPushButton(ToQString("添加线路"), this);
    m_btnOK->setDefault(true);
    m_btnCancel = new QPushButton(ToQString("取消"), this);
    QObject::connect(m_btnOK, &QPushButton::clicked, this, [this] { OnOK(); });
    QObject::connect(m_btnCancel, &QPushButton::clicked, this, [this] { OnCancel(); });

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(ToQString("新建线路名称："), this));
    row->addWidget(m_cbRiroName, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnOK);
    buttons->addWidget(m_btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
}

void CAddRiroDlg::DoDataExchange(CDataExchange* pDX)
{
    if (pDX->m_bSaveAndValidate)
        m_strRiroName = FromQString(m_cbRiroName->currentText());
    else
        m_cbRiroName->setEditText(ToQString(m_strRiroName));
}

// Only tells the reason and puts the focus back into the name field; the caller still has to
// return.
void CAddRiroDlg::Refuse(const CString& message)
{
    MessageBox(message);
    m_cbRiroName->setFocus();
}

// The checks on the text come before the one that looks on the disk, and the dialog ends only
// after the last of them.
void CAddRiroDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_strRiroName.IsEmpty()) {
        Refuse("请输入新建线路的名称");
        return;
    }
    // Refuses a dot, a blank, a backslash, a tab and a colon anywhere in the name, so "K1.2" and
    // "A 1" both fail.
    if (m_strRiroName.FindOneOf(". \\\t:") >= 0) {
        Refuse("线路名称含有非法字符");
        return;
    }
    // The name becomes a file name: every path character is refused as well.
    const int bad = FindInvalidFileNameChar(m_strRiroName);
    if (bad >= 0) {
        Refuse(InvalidFileNameMessage("线路名称", m_strRiroName, bad));
        return;
    }
    // Measured in bytes and with the extension, as Linux limits file names: a Chinese character
    // takes three bytes in UTF-8, so ten of them with ".kvf" make 34 bytes, not 14.
    if (LinuxNameBytes(m_strRiroName + ".kvf") > kFileNameBytes) {
        Refuse("线路名称过长，不能用作文件名，请重新输入线路名称");
        return;
    }
    // Looked for where the route will be written.
    if (g_pDoc && !g_pDoc->m_strFolder.IsEmpty() &&
        PathFileExists(g_pDoc->RoutePathOf(m_strRiroName))) {
        Refuse("已存在同名线路，请重新输入线路名称");
        return;
    }
    EndDialog(IDOK);
}
