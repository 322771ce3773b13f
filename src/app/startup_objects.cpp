/*
 * Publishes the owned objects in global pointers once all members are built, and nulls these
 * before any member is destroyed.
 */
#include "app/startup_objects.h"

#include "app/process_objects.h"

CProcessObjects::CProcessObjects()
{
    g_pHdm = &m_Hdm;
    g_pSuiDao = &m_SuiDao;
    g_pPortDlg = &m_PortDlg;
    g_pCodec = &m_Codec;
    g_pBridge = &m_Bridge;
}

CProcessObjects::~CProcessObjects()
{
    g_pHdm = nullptr;
    g_pSuiDao = nullptr;
    g_pPortDlg = nullptr;
    g_pCodec = nullptr;
    g_pBridge = nullptr;
}
