#pragma once
// The process-wide objects: the frame, the document, the ten views and the model objects that live
// from start-up to exit. Code reaches them only through these pointers, never through the active
// view. The frame sets them once at start-up; a test sets the ones it needs and leaves the rest
// null, so a model can run without any window.

class CMainFrame;
class CVazaDoc;
class CLeftView;
class CDxView;
class CDrawView;
class CDataView;
class CPmZdView;
class CDlFyView;
class CAuxView;
class CHelpView;
class CJcView;
class CHdm;
class CSuiDao;
class CBridge;
class CPortDlg;
class CBase64;

extern CMainFrame* g_pMainFrame;
extern CVazaDoc* g_pDoc;

extern CLeftView* g_pLeftView;    // window id 1001
extern CDxView* g_pDxView;        // 1002
extern CDrawView* g_pDrawView;    // 1003
extern CDrawView* g_pDrawView2;   // 1004
extern CDataView* g_pDataView;    // 1005
extern CPmZdView* g_pPmZdView;    // 1006
extern CDlFyView* g_pDlFyView;    // 1007
extern CAuxView* g_pAuxView;      // 1008
extern CHelpView* g_pHelpView;    // 1009
extern CJcView* g_pJcView;        // 1010

extern CHdm* g_pHdm;
extern CSuiDao* g_pSuiDao;
extern CBridge* g_pBridge;
extern CPortDlg* g_pPortDlg;
extern CBase64* g_pCodec;
