#pragma once
// The process-wide model and service objects and the application object, in the order they are
// built before start-up and destroyed after the message loop: the cross-section model, the tunnel
// model, the total-station dialog, the text codec, the bridge model, the application. None of
// their constructors uses another of them, a window or the profile. The program keeps one
// instance in static storage; an end-to-end test makes its own. The shared data-view font,
// built last, is the plain global g_Font (data_view_font.h): it holds no system resource.

#include "app/vaza_app.h"
#include "bridge/bridge.h"
#include "crosssection/hdm.h"
#include "document/base64.h"
#include "instrument/ui/port_dlg.h"
#include "tunnel/sui_dao.h"

class CProcessObjects {
public:
    // Points the process-wide pointers at the objects; the destructor clears them.
    CProcessObjects();
    ~CProcessObjects();
    CProcessObjects(const CProcessObjects&) = delete;
    CProcessObjects& operator=(const CProcessObjects&) = delete;

    CHdm m_Hdm;
    CSuiDao m_SuiDao;
    CPortDlg m_PortDlg;
    CBase64 m_Codec;
    CBridge m_Bridge;
    CVazaApp theApp;
};
