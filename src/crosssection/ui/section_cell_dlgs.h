#pragma once
// The cross-section dialogs that edit cells of the data-input grid: measured point lists and
// construction lines.

#include "app/cell_text_dlg.h"
#include "crosssection/ui/get_zb_data_dlg.h"
#include "platform/cstring.h"
#include "platform/dialog.h"

// "施工线输入" (template 376): the construction lines of one stake, or of a range of stakes that
// the dialog generates itself.
class CShgxInputDlg : public CDialog {
public:
    enum { IDD = 376 };
    enum { ModeSingleStation = 0, ModeStationRange = 1 };

    explicit CShgxInputDlg(QWidget* parent = nullptr) : CDialog(IDD, parent) {}

    int m_nMode = ModeSingleStation;
    CString m_strStation;
    double m_dCenterElevation = 0.0;
    CString m_strLeft;
    CString m_strRight;
};
