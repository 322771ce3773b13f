#include "app/input_pt_dlg.h"

#include "app/dialog_rows.h"
#include "platform/codepage.h"
#include "platform/window_styles.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

CInputPtDlg::CInputPtDlg(QWidget* parent) : CDialog(IDD, parent)
{
    m_wndList.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA,
                     CRect(0, 0, 400, 240), this, IDC_LIST);
    m_editNote = new QPlainTextEdit(this);
    m_editNote->setObjectName(QString::number(IDC_NOTE));
    m_editNote->setReadOnly(true);
    m_editNote->setMaximumHeight(60);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&m_wndList, 1);
    layout->addWidget(m_editNote);
    layout->addLayout(MakeOkCancelRow(this, m_btnOK, m_btnCancel));
    resize(420, 340);
}

BOOL CInputPtDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    m_editNote->setPlainText(ToQString(m_strNote));

    m_wndList.Reset();
    m_wndList.InsertColumn(0, "序号", LVCFMT_LEFT, 50, -1);
    int col = 1;
    if (m_nNameMode > 0) {
        m_wndList.InsertColumn(col, "点名", LVCFMT_LEFT, 90, -1);
        CListEx::CColAttrib& names = m_wndList.m_arrColAttrib[col];
        names.m_arrChoices.Copy(m_arrNames);
        names.m_nType = m_nNameMode == 2 ? 10 : 9;
        ++col;
    }
    for (const char* axis : {"X", "Y", "H"}) {
        m_wndList.InsertColumn(col, axis, LVCFMT_LEFT, 90, -1);
        m_wndList.m_arrColAttrib[col].m_nType = 4;
        ++col;
    }
    CString text = m_strText;
    text.Remove(' ');
    m_wndList.SetTableText(text, '|', ';');
    m_wndList.FitColumnWidths();
    return TRUE;
}

void CInputPtDlg::OnOK()
{
    if (StorePoints())
        CDialog::OnOK();
}

int CInputPtDlg::StorePoints()
{
    m_wndList.KeepOneBlankRow();
    const int rows = m_wndList.GetRowCount() - 1;
    const int columns = m_wndList.GetColumnCount();
    CString text;
    for (int row = 0; row < rows; ++row) {
        for (int col = 1; col < columns; ++col) {
            const CString cell = m_wndList.GetCellText(row, col);
            if (cell.IsEmpty()) {
                CString message;
                message.Format("第%d行数据 输入不完整", row + 1);
                AfxMessageBox(message);
                return 0;
            }
            text += cell;
            if (col < columns - 1)
                text += ';';
        }
        if (row < rows - 1)
            text += '|';
        if (m_nNameMode > 0) {
            const CString name = m_wndList.GetCellText(row, 1);
            for (int earlier = 0; earlier < row; ++earlier) {
                if (m_wndList.GetCellText(earlier, 1) == name) {
                    CString message;
                    message.Format("数据中的第%d行点名不应与第%d行点名相同", row + 1, earlier + 1);
                    AfxMessageBox(message);
                    return 0;
                }
            }
        }
    }
    m_strText = text;
    return 1;
}
