#include "app/czh_sel_dlg.h"

#include "alignment/control_point_row.h"
#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "platform/codepage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

CCzhSelDlg::CCzhSelDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("测站设置");
    auto* grid = new QGridLayout(this);
    auto addCombo = [this, grid](int row, int id, const char* label) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::number(id));
        grid->addWidget(new QLabel(ToQString(label), this), row, 0);
        grid->addWidget(combo, row, 1);
        return combo;
    };
    m_cbStation = addCombo(0, IDC_STATION, "全站仪测站:");
    m_cbBacksight = addCombo(1, IDC_BACKSIGHT, "全站仪后视:");
    m_cbLevelStart = addCombo(2, IDC_LEVEL_START, "水准起点:");
    m_cbLevelEnd = addCombo(3, IDC_LEVEL_END, "水准终点:");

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

BOOL CCzhSelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (QComboBox* combo : {m_cbStation, m_cbBacksight, m_cbLevelStart, m_cbLevelEnd}) {
        combo->clear();
        combo->addItem(QString());
        if (g_pPmZdView)
            for (int i = 0; i < g_pPmZdView->m_arrKzd.GetSize(); ++i)
                combo->addItem(ToQString(g_pPmZdView->m_arrKzd[i].m_strName));
    }
    if (!m_strSetup.IsEmpty()) {
        CString* parts[] = {&m_strStation, &m_strBacksight, &m_strLevelStart, &m_strLevelEnd};
        int start = 0;
        for (CString* part : parts) {
            if (start < 0) {
                part->Empty();
                continue;
            }
            const int semicolon = m_strSetup.Find(';', start);
            *part = semicolon < 0 ? m_strSetup.Mid(start) : m_strSetup.Mid(start, semicolon - start);
            start = semicolon < 0 ? -1 : semicolon + 1;
        }
    }
    UpdateData(FALSE);
    return TRUE;
}

void CCzhSelDlg::DoDataExchange(CDataExchange* pDX)
{
    struct Field {
        QComboBox* combo;
        CString* value;
    } fields[] = {{m_cbStation, &m_strStation},
                  {m_cbBacksight, &m_strBacksight},
                  {m_cbLevelStart, &m_strLevelStart},
                  {m_cbLevelEnd, &m_strLevelEnd}};
    for (const Field& field : fields) {
        if (pDX->m_bSaveAndValidate)
            *field.value = FromQString(field.combo->currentText());
        else
            field.combo->setCurrentIndex(field.combo->findText(ToQString(*field.value),
                                                               Qt::MatchFixedString | Qt::MatchCaseSensitive));
    }
}

void CCzhSelDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_strSetup = m_strStation + ";" + m_strBacksight + ";" + m_strLevelStart + ";" + m_strLevelEnd;
    if (m_strSetup.GetLength() < 4)
        m_strSetup.Empty();
    EndDialog(IDOK);
}
