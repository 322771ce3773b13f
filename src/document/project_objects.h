#pragma once
// The process-wide document and the models and codec it works with; app/process_objects.h names
// the frame and the views beside them. Set once at start-up; a test sets the ones it needs.

class CVazaDoc;
class CPmZdView;
class CHdm;
class CSuiDao;
class CBridge;
class CBase64;

extern CVazaDoc* g_pDoc;
extern CPmZdView* g_pPmZdView;    // window id 1006

extern CHdm* g_pHdm;
extern CSuiDao* g_pSuiDao;
extern CBridge* g_pBridge;
extern CBase64* g_pCodec;
