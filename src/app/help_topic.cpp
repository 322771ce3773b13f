#include "app/main_frame.h"

BOOL CMainFrame::ShowHelpTopic(int nPage, CString strBookmark, QWidget* /*pParent*/)
{
    m_nShownHelpPage = nPage;
    m_strShownHelpBookmark = strBookmark;
    return TRUE;
}
