/*
 * Collects the settings of a fill-down and checks them; the filling itself is left to whoever
 * reads the fields. The constructor builds the controls, DoDataExchange ties them to the public
 * fields, and OnOK reads them back and closes the dialog once the checks pass. The caller sets its
 * fields before OnInitDialog runs, which greys the interval and the insert choice according to
 * them.
 */
#include "table/data_fill_dlg.h"

#include "app/dialog_rows.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

QLineEdit* MakeEdit(QWidget* parent, int id, bool readOnly)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    edit->setReadOnly(readOnly);
    return edit;
}

QRadioButton* MakeRadio(QWidget* parent, int id, const char* label, QButtonGroup* group)
{
    auto* button = new QRadioButton(ToQString(label), parent);
    button->setObjectName(QString::number(id));
    group->addButton(button);
    return button;
}

} // namespace

CDataFillDlg::CDataFillDlg() : CDialog(IDD)
{
    setWindowTitle(ToQString("数据自动填充"));
    m_editColumn = MakeEdit(this, IDC_COLUMN, true);
    m_editCurRow = MakeEdit(this, IDC_CUR_ROW, true);
    m_editValue = MakeEdit(this, IDC_VALUE, false);
    m_editRows = MakeEdit(this, IDC_ROWS, false);
    m_editRows->setAlignment(Qt::AlignCenter);

    auto* fillModes = new QButtonGroup(this);
    m_btnIncrement = MakeRadio(this, IDC_INCREMENT, "递增  间隔：", fillModes);
    m_btnCopy = MakeRadio(this, IDC_COPY, "复制", fillModes);
    m_cbInterval = new QComboBox(this);
    m_cbInterval->setObjectName(QString::number(IDC_INTERVAL));
    m_cbInterval->setEditable(true);
    // Without NoInsert, Enter in the box would add the typed interval to the list of choices.
    m_cbInterval->setInsertPolicy(QComboBox::NoInsert);
    m_cbInterval->addItems({"1", "2", "3", "4", "5", "10", "15", "20"});
    // The four radio buttons share a parent, so without two groups Qt would make them all
    // exclusive and choosing a write mode would undo the fill mode.
    auto* writeModes = new QButtonGroup(this);
    m_btnOverwrite = MakeRadio(this, IDC_OVERWRITE, "覆盖已有的数据", writeModes);
    m_btnInsert = MakeRadio(this, IDC_INSERT, "插入新行", writeModes);
    m_chkCopyOthers = new QCheckBox(ToQString("复制填充其他列(不选则不改变其他列数据)"), this);
    m_chkCopyOthers->setObjectName(QString::number(IDC_COPY_OTHERS));
    // Qt emits clicked for a click but not for setChecked, so the opening state of the interval
    // box is set apart from this, in OnInitDialog.
    QObject::connect(m_btnCopy, &QRadioButton::clicked, this, [this] { OnCopyMode(); });
    QObject::connect(m_btnIncrement, &QRadioButton::clicked, this, [this] { OnIncrementMode(); });

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(ToQString("当前列："), this), 0, 0);
    fields->addWidget(m_editColumn, 0, 1);
    fields->addWidget(new QLabel(ToQString("当前行："), this), 0, 2);
    fields->addWidget(m_editCurRow, 0, 3);
    fields->addWidget(new QLabel(ToQString("当前值："), this), 1, 0);
    fields->addWidget(m_editValue, 1, 1);
    fields->addWidget(new QLabel(ToQString("填充行数："), this), 1, 2);
    fields->addWidget(m_editRows, 1, 3);

    auto* group = new QGroupBox(ToQString("填充方式："), this);
    auto* modes = new QGridLayout(group);
    modes->addWidget(m_btnCopy, 0, 0);
    modes->addWidget(m_btnIncrement, 0, 1);
    modes->addWidget(m_cbInterval, 0, 2);
    modes->addWidget(m_btnOverwrite, 1, 0);
    modes->addWidget(m_btnInsert, 1, 1);

    auto* note = new QLabel(ToQString("说明：选择递增则从当前值按间隔填充数据，常用于桩号、编号、间距等递增；"
                                      "选择复制则将当前值向下复制一定的行数。\n"
                                      "其他列的数据与当前行相同时可选择复制填充。"),
                            this);
    note->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(group);
    layout->addWidget(m_chkCopyOthers);
    layout->addWidget(note);
    layout->addLayout(MakeOkCancelRow(this, m_btnOK, m_btnCancel));
    resize(440, 330);
}

BOOL CDataFillDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_nFillMode == 1)
        m_cbInterval->setEnabled(false);
    // This only greys the choice; m_nWriteMode keeps the value the caller gave it.
    if (m_bNoInsert)
        m_btnInsert->setEnabled(false);
    return TRUE;
}

void CDataFillDlg::DoDataExchange(CDataExchange* pDX)
{
    // The order of the buttons gives the number stored: increment is 0 and copy is 1, as
    // OnInitDialog and OnOK test it.
    DDX_Radio(pDX, {m_btnIncrement, m_btnCopy}, m_nFillMode);
    DDX_Text(pDX, m_cbInterval, m_dInterval);
    DDX_Text(pDX, m_editCurRow, m_nCurRow);
    DDX_Text(pDX, m_editValue, m_strValue);
    DDX_Radio(pDX, {m_btnOverwrite, m_btnInsert}, m_nWriteMode);
    DDX_Text(pDX, m_editRows, m_nRows);
    DDX_Text(pDX, m_editColumn, m_strColumn);
    DDX_Check(pDX, m_chkCopyOthers, m_bCopyOtherColumns);
}

void CDataFillDlg::OnOK()
{
    // The checks below look at the fields, so the controls are read into them first; if that
    // fails, the dialog stays open.
    if (!UpdateData(TRUE))
        return;
    if (m_strValue.IsEmpty()) {
        MessageBox("当前值必须输入");
        return;
    }
    // A negative interval fills downward with falling values.
    if (m_nFillMode == 0 && std::fabs(m_dInterval) < 0.1) {
        // An interval of -5 passes, while 0.05 and -0.05 end here. In copy mode the size of the
        // interval is not tested.
        MessageBox("递增间隔不可小于0.1");
        return;
    }
    // One row passes: this test and the next keep the range 1 to 10000, both ends included.
    if (m_nRows < 1) {
        MessageBox("填充行数要大于1");
        return;
    }
    if (m_nRows > 10000) {
        MessageBox("填充行数不可大于1万");
        return;
    }
    EndDialog(IDOK);
}

void CDataFillDlg::OnCopyMode()
{
    // Greying keeps the text, so going back to increment offers the same interval again.
    m_cbInterval->setEnabled(false);
}

void CDataFillDlg::OnIncrementMode()
{
    m_cbInterval->setEnabled(true);
}
