#include "app/list_input_dlg.h"

#include "app/left_view.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "platform/codepage.h"
#include "platform/window_styles.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

CListInputDlg::CListInputDlg() : CDialog(IDD)
{
    SetWindowText("数据组输入");
    m_wndList.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA,
                     CRect(0, 0, 400, 240), this, IDC_LIST);
    m_btnOK = new QPushButton(ToQString("确定"), this);
    m_btnOK->setDefault(true);
    m_btnCancel = new QPushButton(ToQString("取消"), this);
    m_btnHelp = new QPushButton(ToQString("帮助"), this);
    m_btnHelp->setObjectName(QString::number(IDC_HELP));
    connect(m_btnOK, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_btnHelp, &QPushButton::clicked, this, [this] { OnHelp(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnHelp);
    buttons->addStretch(1);
    buttons->addWidget(m_btnOK);
    buttons->addWidget(m_btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&m_wndList, 1);
    layout->addLayout(buttons);
    resize(360, 260);
}

char CListInputDlg::RowSeparator() const
{
    return m_pSubCols && m_pSubCols->GetSize() == 1 ? ';' : '|';
}

CSize CListInputDlg::GrownSize(CSize size, int totalWeight, CSize screen)
{
    const double r = totalWeight / 260.0;
    if (r <= 1)
        return size;
    return CSize(std::min(screen.cx / 2, static_cast<int>(size.cx * r)),
                 std::min(screen.cy / 2, static_cast<int>(size.cy * (r + 1) / 2)));
}

void CListInputDlg::EnableInputPanes(bool enable)
{
    if (g_pLeftView)
        g_pLeftView->setEnabled(enable);
    if (g_pDataView)
        g_pDataView->setEnabled(enable);
}

int CListInputDlg::DoModal()
{
    const int result = CDialog::DoModal();
    if (m_bKeepUsable)
        EnableInputPanes(true);
    return result;
}

BOOL CListInputDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText("输入 " + m_strTitle);
    m_btnHelp->setVisible(m_nHelpPage != 0);

    m_wndList.Reset();
    m_wndList.InsertColumn(0, "序号", LVCFMT_LEFT, 60, -1);
    int totalWeight = 60;
    if (m_pSubCols) {
        for (int k = 0; k < m_pSubCols->GetSize(); ++k) {
            const CListEx::CColAttrib& column = (*m_pSubCols)[k];
            m_wndList.InsertColumn(k + 1, column.m_strTitle, LVCFMT_LEFT, column.m_nWidth, -1);
            CListEx::CColAttrib& copy = m_wndList.m_arrColAttrib[k + 1];
            copy.m_nType = column.m_nType;
            copy.m_arrChoices.Copy(column.m_arrChoices);
            copy.m_strTip = column.m_strTip;
            copy.m_strHint = column.m_strHint;
            copy.m_nWidth = column.m_nWidth;
            totalWeight += column.m_nWidth;
        }
    }
    if (m_bKeepUsable) {
        // With no owner a window-modal dialog blocks no other window: the frame stays usable,
        // and only the panes whose data the dialog edits are closed to the user.
        setWindowModality(Qt::WindowModal);
        EnableInputPanes(false);
    }
    m_wndList.SetTableText(m_strText, RowSeparator(), ';');
    m_wndList.FitColumnWidths();

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize(1024, 768);
    const CSize grown = GrownSize(CSize(width(), height()), totalWeight,
                                  CSize(screenSize.width(), screenSize.height()));
    if (grown.cx != width() || grown.cy != height()) {
        resize(grown.cx, grown.cy);
        if (screen)
            move(screen->availableGeometry().center() - rect().center());
    }
    return TRUE;
}

void CListInputDlg::OnOK()
{
    m_strText = m_wndList.GetTableText(RowSeparator(), ';');
    EndDialog(IDOK);
}

void CListInputDlg::OnHelp()
{
    if (m_nHelpPage != 0 && g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(m_nHelpPage, m_strHelpBookmark, nullptr);
}
