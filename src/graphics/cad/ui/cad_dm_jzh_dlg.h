#pragma once
// "CAD断面图校准": shows the base point picked in CAD and takes its known offset and elevation.
// "校准" ends with the result flag 0, "校准后标注" with 1 (annotate at once); both end with IDOK
// only when the two fields hold numbers.

#include "platform/cstring.h"
#include "platform/dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class CCadDmJzhDlg : public CDialog {
public:
    enum { IDD = 641, IDC_OFFSET = 1071, IDC_CALIBRATE = 1203, IDC_ELEVATION = 1337, IDC_INFO = 1462 };

    explicit CCadDmJzhDlg(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCalibrate();
    void OnOK() override;

    // The info text as set, its lines ended by CR LF.
    CString GetInfoText() const { return m_strInfo; }

    double m_dOffset = 0.0;
    double m_dElevation = 0.0;
    double m_dPickedX = 0.0;
    double m_dPickedY = 0.0;
    int m_nResult = 0;
    QLabel* m_stInfo;
    QLineEdit* m_edOffset;
    QLineEdit* m_edElevation;
    QPushButton* m_btnCalibrate;
    QPushButton* m_btnCalibrateAndLabel;
    QPushButton* m_btnCancel;

private:
    CString m_strInfo;
};
