#pragma once
// "设置（先选择要计算的功能，再进行设置）": the settings of the survey calculation tools. Its tool
// group (10-16, -1 for none) says which settings the chosen tool uses; the others stay grey. The
// transformation parameters can be solved from common points typed in their own dialog.

#include "app/control_tips.h"
#include "platform/dialog.h"
#include "tools/aux_model.h"
#include "tools/ui/ellipsoid_boxes.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CAuxSetDlg : public CDialog {
public:
    enum {
        IDD = 174,
        IDC_HELP = 1018,
        IDC_Y500KM = 1041, IDC_COORD_SYSTEM = 1042, IDC_DISTANCE_TYPE = 1043, IDC_EXPANSION = 1044,
        IDC_MERIDIAN_LABEL = 1081, IDC_MERIDIAN = 1083, IDC_MERIDIAN_AFTER = 1084,
        IDC_REDUCTION_HEIGHT = 1085, IDC_REFRACTION = 1086, IDC_PROJECTION_HEIGHT = 1087,
        IDC_PROJECTION_HEIGHT_AFTER = 1089, IDC_CUSTOM_A = 1091, IDC_CUSTOM_INV_F = 1093,
        IDC_LATITUDE = 1095,
        IDC_FOUR_DX = 1096, IDC_FOUR_DY = 1098, IDC_FOUR_ROTATION = 1099, IDC_FOUR_SCALE = 1100,
        IDC_SEVEN_DX = 1101, IDC_SEVEN_DY = 1102, IDC_SEVEN_RX = 1103, IDC_SEVEN_SCALE = 1104,
        IDC_SEVEN_DZ = 1105, IDC_SEVEN_RY = 1106, IDC_SEVEN_RZ = 1107,
        IDC_SOLVE_FOUR = 1203, IDC_SOLVE_SEVEN = 1204,
    };

    explicit CAuxSetDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    // "由公共点解算": the common points of the transformation, then its parameters solved from
    // them into this dialog's fields.
    void OnSolveFourParameters();
    void OnSolveSevenParameters();
    // The custom ellipsoid's boxes follow the coordinate system while its combo is enabled.
    void OnSelchangeCoordSystem();
    void OnHelp();

    // The dialog's fields: a copy of the tools' settings, copied back by the caller after OK.
    CAuxModel::CSettings m_settings;
    int m_nToolGroup = -1;

    CControlTips m_tips;
    QComboBox* m_cbCoordSystem;
    QLineEdit* m_edCustomA;
    QLineEdit* m_edCustomInvF;
    CEllipsoidBoxes m_ellipsoid;
    QCheckBox* m_chkY500km;
    QComboBox* m_cbExpansion;
    QLineEdit* m_edLatitude;
    QLabel* m_stMeridian;
    QLineEdit* m_edMeridian;
    QLineEdit* m_edProjectionHeight;
    QLineEdit* m_edMeridianAfter;
    QLineEdit* m_edProjectionHeightAfter;
    QLineEdit* m_edReductionHeight;
    QComboBox* m_cbDistanceType;
    QLineEdit* m_edRefraction;
    QLineEdit* m_edFourParams[4];    // X, Y shift, rotation, scale
    QLineEdit* m_edSevenParams[7];   // X, Y, Z shift, scale, rotations about X, Y, Z
    QPushButton* m_btnSolveFour;
    QPushButton* m_btnSolveSeven;
    QPushButton* m_btnHelp;

private:
    // Runs the common-point dialog of the mode, then the solver into the fields.
    void SolveFromCommonPoints(int mode, int (CAuxModel::*solve)(double*) const, double* fields);
};
