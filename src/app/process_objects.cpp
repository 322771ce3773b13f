/*
 * Defines the shared window pointers, each starting as null, so code can test whether one has been
 * set.
 */
#include "app/process_objects.h"

CMainFrame* g_pMainFrame = nullptr;

CLeftView* g_pLeftView = nullptr;
CDxView* g_pDxView = nullptr;
CDrawView* g_pDrawView = nullptr;
CDrawView* g_pDrawView2 = nullptr;
CDataView* g_pDataView = nullptr;
CDlFyView* g_pDlFyView = nullptr;
CAuxView* g_pAuxView = nullptr;
CHelpView* g_pHelpView = nullptr;
CJcView* g_pJcView = nullptr;

CPortDlg* g_pPortDlg = nullptr;
