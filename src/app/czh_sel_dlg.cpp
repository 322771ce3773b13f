/*
 * Lets the user pick four control-point names, each of which may be left blank, and carries them
 * as one joined text. Opening fills the lists, splits m_strSetup into the name fields and only
 * then selects them through DoDataExchange. OK runs the same exchange the other way and joins the
 * names again.
 */
#include "app/czh_sel_dlg.h"

#include "alignment/control_point_row.h"
#include "alignment/pmzd_view.h"
#include "app/dialog_rows.h"
#include "app/process_objects.h"
#include "platform/codepage.h"

#include <QComboBox>
#include <QGridLayout>

CCzhSelDlg::CCzhSelDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("测站设置");
    auto* grid = new QGridLayout(this);
    m_cbStation = AddLabelledField<QComboBox>(this, grid, 0, IDC_STATION, "全站仪测站:");
    m_cbBacksight = AddLabelledField<QComboBox>(this, grid, 1, IDC_BACKSIGHT, "全站仪后视:");
    m_cbLevelStart = AddLabelledField<QComboBox>(this, grid, 2, IDC_LEVEL_START, "水准起点:");
    m_cbLevelEnd = AddLabelledField<QComboBox>(this, grid, 3, IDC_LEVEL_END, "水准终点:");

    grid->addLayout(MakeOkCancelRow(this, m_btnOK, m_btnCancel), 4, 0, 1, 2);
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
    // An empty setup leaves the four name fields as the caller set them. Otherwise missing parts
    // are emptied: "A;B" gives station A and backsight B, then start becomes -1 and both levelling
    // names are cleared.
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
    // Has to follow the filling of the lists, because findText can only select a name that is
    // already an item.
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
    // Four blank names join to ";;;", 3 characters, which is stored as empty; a single one-letter
    // name already makes 4.
    if (m_strSetup.GetLength() < 4)
        m_strSetup.Empty();
    EndDialog(IDOK);
}
