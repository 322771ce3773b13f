/*
 * Shows the dialog either modally, in a window on the stack, or modelessly, in a heap window
 * tracked by m_pWindow.
 */
#include "instrument/port_dlg.h"

CPortDlg::~CPortDlg()
{
    DestroyWindow();
}

int CPortDlg::DoModal(QWidget* parent)
{
    CWindow window(parent);
    return window.DoModal();
}

BOOL CPortDlg::Create(UINT templateId, QWidget* parent)
{
    if (templateId != IDD)
        return FALSE;
    DestroyWindow();
    m_pWindow = new CWindow(parent);
    // Closing deletes the window, and the QPointer then reads null.
    m_pWindow->setAttribute(Qt::WA_DeleteOnClose);
    m_pWindow->setModal(false);
    m_pWindow->OnInitDialog();
    m_pWindow->show();
    return TRUE;
}

BOOL CPortDlg::DestroyWindow()
{
    if (!m_pWindow)
        return FALSE;
    delete m_pWindow.data();
    return TRUE;
}
