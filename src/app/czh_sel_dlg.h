#pragma once
// Chooses the total-station set-up (station and backsight) and the levelling start and end among
// the control points of the whole-line design. The choice travels in and out as one text, the
// four names joined by ";".

#include "platform/cstring.h"
#include "platform/dialog.h"

class QComboBox;
class QPushButton;

class CCzhSelDlg : public CDialog {
public:
    enum { IDD = 584, IDC_STATION = 1494, IDC_BACKSIGHT = 1495, IDC_LEVEL_START = 1496,
           IDC_LEVEL_END = 1497 };

    explicit CCzhSelDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    QComboBox* m_cbStation;
    QComboBox* m_cbBacksight;
    QComboBox* m_cbLevelStart;
    QComboBox* m_cbLevelEnd;
    CString m_strStation;
    CString m_strBacksight;
    CString m_strLevelStart;
    CString m_strLevelEnd;
    CString m_strSetup;   // station;backsight;levelling start;levelling end, or empty

    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
};
