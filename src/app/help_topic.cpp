// The frame's help: the help dialog beside the calling window, and the help of the context.

#include "app/html_help_dlg.h"
#include "app/main_frame.h"

#include <QMenuBar>

BOOL CMainFrame::ShowHelpTopic(int nPage, CString strBookmark, QWidget* pParent)
{
    QRect place;
    if (m_dlgHelp) {
        place = m_dlgHelp->geometry();
    } else {
        // The right half of the client area below the menu, on the screen.
        const int top = menuBar() ? menuBar()->height() : 0;
        const QRect client(0, top, width(), height() - top);
        place = QRect(mapToGlobal(QPoint(client.width() / 2, client.top())),
                      mapToGlobal(client.bottomRight()));
    }
    m_dlgHelp = std::make_unique<CHtmlHelpDlg>();
    m_dlgHelp->Create(pParent ? pParent : this);
    m_dlgHelp->show();
    m_dlgHelp->setGeometry(place);
    m_dlgHelp->ShowPage(nPage, strBookmark);
    return TRUE;
}

void CMainFrame::OnHelpTopics()
{
    ShowHelpTopic(m_nHelpPage, CString(), this);
}
