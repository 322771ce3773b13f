/*
 * Builds a dialog of check boxes, a name box and a note, and moves their states to and from the
 * public fields. The label table, the boxes and m_bContents share one index, so a box, its label
 * and its flag belong together.
 */
#include "table/cus_table_set_dlg.h"

#include "app/dialog_rows.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Moving a label here changes which flag of m_bContents the caller gets for it.
const char* const kCustomTableContents[CCusTableSetDlg::ContentCount] = {
    "坐标XY", "坐标中误差", "误差椭圆参数", "高程", "高程中误差", "备注", "观测角度",
    "角度改正数", "角度平差值", "至点", "相邻点位误差", "方位角", "方位角中误差", "观测边长",
    "边长改正数", "边长平差值", "边长中误差", "边长相对误差", "观测高差", "高差改正数",
    "高差平差值"};

} // namespace

CCusTableSetDlg::CCusTableSetDlg() : CDialog(IDD)
{
    setWindowTitle(ToQString("自定义表格设置"));
    auto* group = new QGroupBox(ToQString("表格内容"), this);
    auto* grid = new QGridLayout(group);
    for (int i = 0; i < ContentCount; ++i) {
        m_chkContents[i] = new QCheckBox(ToQString(kCustomTableContents[i]), this);
        m_chkContents[i]->setObjectName(QString::number(IDC_FIRST_CHECK + i));
        // Three boxes to a row: box 7 goes to row 2, column 1.
        grid->addWidget(m_chkContents[i], i / 3, i % 3);
    }
    m_editName = new QLineEdit(this);
    m_editName->setObjectName(QString::number(IDC_NAME));
    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel(ToQString("表格名称"), this));
    name->addWidget(m_editName, 1);
    auto* note = new QLabel(ToQString("说明：如果不勾选“至点”，则其后的各列自动向下错开"), this);
    note->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(name);
    layout->addWidget(note);
    layout->addLayout(MakeOkCancelRow(this, m_btnOK, m_btnCancel));
}

BOOL CCusTableSetDlg::OnInitDialog()
{
    // A placeholder is not part of the edit's text, so a box left empty does not turn the numbered
    // title into m_strName.
    m_editName->setPlaceholderText(ToQString(m_strNumberedTitle));
    return CDialog::OnInitDialog();
}

void CCusTableSetDlg::DoDataExchange(CDataExchange* pDX)
{
    for (int i = 0; i < ContentCount; ++i)
        DDX_Check(pDX, m_chkContents[i], m_bContents[i]);
    DDX_Text(pDX, m_editName, m_strName);
}
