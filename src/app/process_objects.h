#pragma once
// The process-wide objects: the frame, the document, the ten views and the model objects that live
// from start-up to exit; the document and the models it works with are named in
// document/project_objects.h. Code reaches them only through these pointers, never through the
// active view. The frame sets them once at start-up; a test sets the ones it needs and leaves the
// rest null, so a model can run without any window.

#include "document/project_objects.h"

class CMainFrame;
class CLeftView;
class CDxView;
class CDrawView;
class CDataView;
class CDlFyView;
class CAuxView;
class CHelpView;
class CJcView;
class CPortDlg;

extern CMainFrame* g_pMainFrame;

extern CLeftView* g_pLeftView;    // window id 1001
extern CDxView* g_pDxView;        // 1002
extern CDrawView* g_pDrawView;    // 1003
extern CDrawView* g_pDrawView2;   // 1004
extern CDataView* g_pDataView;    // 1005
extern CDlFyView* g_pDlFyView;    // 1007
extern CAuxView* g_pAuxView;      // 1008
extern CHelpView* g_pHelpView;    // 1009
extern CJcView* g_pJcView;        // 1010

extern CPortDlg* g_pPortDlg;
