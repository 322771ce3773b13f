#pragma once
// "交叉口竖向设计": the vertical design of a junction corner, two riro centre lines meeting at O
// with a kerb radius between them, each riro's point, grade, width and crossfall, the contour
// interval and optionally measured centre-line elevations. It edits a row of the setting-out
// junction table: "中心点坐标" holds "X;Y;H" of O, "半径" and "等高距" their numbers, "道路1数据"
// and "道路2数据" "X;Y;纵坡;宽度;横坡" of A or B followed by "|distance;elevation" per
// measured elevation.

#include "platform/cstring.h"
#include "platform/dialog.h"
#include "table/list_ex.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;

class CJchkShxDlg : public CDialog {
public:
    enum {
        IDD = 381,
        IDC_ELEVATIONS_A = 1205,
        IDC_ELEVATIONS_B = 1206,
        IDC_SKETCH = 1254,
        IDC_AX = 1255,
        IDC_AY = 1256,
        IDC_GRADE1 = 1257,
        IDC_WIDTH1 = 1258,
        IDC_CROSSFALL1 = 1259,
        IDC_WIDTH2 = 1260,
        IDC_CROSSFALL2 = 1261,
        IDC_BX = 1262,
        IDC_BY = 1263,
        IDC_GRADE2 = 1264,
        IDC_OX = 1265,
        IDC_OY = 1266,
        IDC_OH = 1267,
        IDC_RADIUS = 1268,
        IDC_GIVE_A = 1269,
        IDC_GIVE_B = 1270,
        IDC_INTERVAL = 1271,
    };

    explicit CJchkShxDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Checks the ranges and composes the row's five texts.
    void OnOK() override;
    void OnBnClickedCheckA();
    void OnBnClickedCheckB();

    double m_dAx = 0.0;
    double m_dAy = 0.0;
    double m_dGrade1 = 0.0;
    double m_dWidth1 = 12.0;
    double m_dCrossfall1 = -2.0;
    double m_dOx = 0.0;
    double m_dOy = 0.0;
    double m_dOh = 0.0;
    double m_dGrade2 = -2.0;
    double m_dBx = 0.0;
    double m_dBy = 0.0;
    double m_dWidth2 = 10.0;
    double m_dCrossfall2 = -2.0;
    double m_dRadius = 20.0;
    BOOL m_bGiveA = FALSE;
    BOOL m_bGiveB = FALSE;
    CListEx m_gridA;
    CListEx m_gridB;
    double m_dInterval = 0.02;

    // The row's cells, read when the dialog opens and composed on OK.
    CString m_strCentre;
    CString m_strRadius;
    CString m_strInterval;
    CString m_strRoad1;
    CString m_strRoad2;

    QLineEdit* m_editAx;
    QLineEdit* m_editAy;
    QLineEdit* m_editGrade1;
    QLineEdit* m_editWidth1;
    QLineEdit* m_editCrossfall1;
    QLineEdit* m_editOx;
    QLineEdit* m_editOy;
    QLineEdit* m_editOh;
    QLineEdit* m_editGrade2;
    QLineEdit* m_editBx;
    QLineEdit* m_editBy;
    QLineEdit* m_editWidth2;
    QLineEdit* m_editCrossfall2;
    QLineEdit* m_editRadius;
    QCheckBox* m_chkGiveA;
    QCheckBox* m_chkGiveB;
    QLineEdit* m_editInterval;
    QWidget* m_pSketch;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

private:
    // The refusal of the first number of the cells that does not read whole, or empty.
    CString ReadCells();
};
