#include "app/process_objects.h"

CMainFrame* g_pMainFrame = nullptr;
CVazaDoc* g_pDoc = nullptr;

CLeftView* g_pLeftView = nullptr;
CDxView* g_pDxView = nullptr;
CDrawView* g_pDrawView = nullptr;
CDrawView* g_pDrawView2 = nullptr;
CDataView* g_pDataView = nullptr;
CPmZdView* g_pPmZdView = nullptr;
CDlFyView* g_pDlFyView = nullptr;
CAuxView* g_pAuxView = nullptr;
CHelpView* g_pHelpView = nullptr;
CJcView* g_pJcView = nullptr;

CHdm* g_pHdm = nullptr;
CSuiDao* g_pSuiDao = nullptr;
CBridge* g_pBridge = nullptr;
CPortDlg* g_pPortDlg = nullptr;
CBase64* g_pCodec = nullptr;
