/*
 * Defines the shared pointers, all null until start-up sets them.
 */
#include "document/project_objects.h"

CVazaDoc* g_pDoc = nullptr;
CPmZdView* g_pPmZdView = nullptr;

CHdm* g_pHdm = nullptr;
CSuiDao* g_pSuiDao = nullptr;
CBridge* g_pBridge = nullptr;
CBase64* g_pCodec = nullptr;
