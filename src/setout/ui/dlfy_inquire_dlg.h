#pragma once
// "查询": the coordinates, tangent and side stakes of a station, or the station of a point, on the
// setting-out view's last computed curve. Every answer is appended to the result text, so that
// several can be compared and copied; nothing of the view changes.

#include "app/control_tips.h"
#include "platform/dialog.h"
#include "platform/types.h"

class CDlFyModel;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class CDlFyInquireDlg : public CDialog {
public:
    enum {
        IDD = 172,
        IDC_SKEW = 1041,
        IDC_BY_STATION = 1069,
        IDC_STATION = 1070,
        IDC_SKEW_ANGLE = 1071,
        IDC_SKEW_DISTANCE = 1072,
        IDC_BY_POINT = 1073,
        IDC_X = 1074,
        IDC_RESULT = 1076,
        IDC_Y = 1077,
        IDC_COMPUTE = 1078,
        IDC_CLEAR = 1079,
    };
    // The query directions.
    enum { StationToPoint = 0, PointToStation = 1 };

    explicit CDlFyInquireDlg(CDlFyModel& model);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Reads the controls and enables the inputs of the chosen direction.
    void UpdateControls();
    void OnModeChanged();
    void OnBnClickedCompute();
    void OnBnClickedClear();

    // The point and tangent azimuth of a station on the view's curve: non-zero on success, 0 for a
    // station beyond the tolerance before the first or after the last point.
    int EvaluateStation(double station, double& x, double& y, double& azimuth);
    // The station of a point, -1e10 when no element takes it, and where it lies.
    double FindStation(double x, double y, CString& position);

    CDlFyModel& m_model;
    int m_nDirection = StationToPoint;
    double m_dStation = 0.0;       // m
    BOOL m_bSkew = FALSE;          // one skew point instead of the side stakes
    double m_dSkewAngle = 0.0;     // ddd.mmss against the forward tangent, right positive
    double m_dSkewDistance = 0.0;  // m
    double m_dX = 0.0;
    double m_dY = 0.0;
    CString m_strResult;

    QRadioButton* m_radioByStation;
    QRadioButton* m_radioByPoint;
    QLineEdit* m_editStation;
    QCheckBox* m_chkSkew;
    QLineEdit* m_editSkewAngle;
    QLineEdit* m_editSkewDistance;
    QLineEdit* m_editX;
    QLineEdit* m_editY;
    QPlainTextEdit* m_editResult;
    QPushButton* m_btnCompute;
    QPushButton* m_btnClear;
    QPushButton* m_btnExit;
    CControlTips m_tips;

private:
    // The lines of one direction's answer; false after the message that nothing was found.
    bool StationAnswer(CString& lines);
    bool PointAnswer(CString& lines);
};
