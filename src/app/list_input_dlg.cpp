#include "app/list_input_dlg.h"

#include "app/dialog_rows.h"
#include "geometry/number_text.h"
#include "platform/codepage.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

CListInputDlg::CListInputDlg() : CDialog(IDD)
{
    m_stColumns = new QLabel(this);
    m_editRows = new QPlainTextEdit(this);
    m_editRows->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_stColumns);
    layout->addWidget(m_editRows, 1);
    layout->addLayout(MakeOkCancelRow(this, m_btnOK, m_btnCancel));
    resize(420, 320);
}

char CListInputDlg::RowSeparator() const
{
    return m_pSubCols && m_pSubCols->GetSize() == 1 ? ';' : '|';
}

BOOL CListInputDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    return TRUE;
}

void CListInputDlg::DoDataExchange(CDataExchange* pDX)
{
    const char separator = RowSeparator();
    if (pDX->m_bSaveAndValidate) {
        CStringArray lines;
        SplitString(FromQString(m_editRows->toPlainText()), lines, '\n');
        CString text;
        for (const CString& line : lines) {
            if (line.IsEmpty())
                continue;
            if (!text.IsEmpty())
                text += separator;
            text += line;
        }
        m_strText = text;
        return;
    }
    QStringList headings;
    if (m_pSubCols)
        for (const CListEx::CColAttrib& column : *m_pSubCols)
            headings << ToQString(column.m_strTitle);
    m_stColumns->setText(headings.join(QStringLiteral(";")));
    CStringArray rows;
    SplitString(m_strText, rows, separator);
    QStringList lines;
    for (const CString& row : rows)
        lines << ToQString(row);
    m_editRows->setPlainText(lines.join(QLatin1Char('\n')));
}
