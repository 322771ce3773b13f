#pragma once
// "项目设置": the adjustment scheme in one dialog. Every change of the traverse type, of a method
// switch or of a grade re-evaluates which fields are editable, forces the values a type does not
// allow and applies the grade presets.

#include "app/control_tips.h"
#include "platform/dialog.h"
#include "platform/cfont.h"
#include "tools/ui/ellipsoid_boxes.h"

class CDxModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CFAnSetDlg : public CDialog {
public:
    enum {
        IDD = 139,
        IDC_BY_INCREMENTS = 280,
        IDC_BY_SIDES = 281,
        IDC_BY_TRANSFORM = 282,
        IDC_SHOW_CORRECTED = 283,
        IDC_TYPE = 1001,
        IDC_UNKNOWN_COUNT = 1002,
        IDC_APPROXIMATE = 1003,
        IDC_RIGOROUS = 1004,
        IDC_RECOMPUTE = 1005,
        IDC_CLOSURE_BEFORE = 1006,
        IDC_DISTANCE_A = 1010,
        IDC_DISTANCE_B = 1011,
        IDC_ANGLE_ERROR = 1012,
        IDC_HEIGHT_TYPE = 1013,
        IDC_LEVEL_WEIGHT = 1014,
        IDC_HEIGHT_UNIT = 1015,
        IDC_REFERENCE_HEIGHT = 1017,
        IDC_HELP_BUTTON = 1018,
        IDC_Y_500 = 1041,
        IDC_COORD_SYSTEM = 1042,
        IDC_AXIS_LABEL = 1090,
        IDC_AXIS = 1091,
        IDC_FLATTENING_LABEL = 1092,
        IDC_FLATTENING = 1093,
        IDC_REDUCE_SIDES = 1094,
        IDC_PRELIMINARY = 1095,
        IDC_PROJECTION = 1096,
        IDC_DISTANCE_FORMULA = 1114,
        IDC_PLANE_GRADE = 1115,
        IDC_AZIMUTH_LIMIT = 1116,
        IDC_RELATIVE_LIMIT = 1117,
        IDC_HEIGHT_GRADE = 1118,
        IDC_HEIGHT_LIMIT = 1119,
        IDC_HEIGHT_LIMIT_UNIT = 1120,
        IDC_HELMERT = 1141,
    };

    explicit CFAnSetDlg(QWidget* parent = nullptr);

    // The scheme's values in and out; the count of unknown points is the caller's.
    void CopyFrom(const CDxModel& scheme);
    void CopyTo(CDxModel& scheme) const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // Reads every field, forces what the traverse type does not allow, enables the fields that
    // apply and shows the values again.
    void UpdateControls();
    // The grade's preset into the fields.
    void ApplyPlaneGrade();
    void ApplyHeightGrade();
    void OnTypeChanged();
    void OnHeightTypeChanged();
    void OnLevelWeightChanged();
    void OnDistanceFormulaChanged();
    void OnCoordSystemChanged();
    void OnHelp();

    CControlTips m_tips;
    int m_nRigorous = 0;             // "严密平差"
    BOOL m_bRecomputeFromCoords = 0; // "近似平差反算"
    BOOL m_bClosureBeforeAngleCorrection = 0;
    double m_dDistanceErrorA = 0.0;
    double m_dDistanceErrorB = 0.0;
    double m_dAngleError = 0.0;
    int m_nHeightType = 0;
    int m_nTraverseType = 0;
    int m_nLevellingWeight = 0;
    int m_nUnknownPoints = 0;
    int m_nHeightDistanceUnit = 0;
    BOOL m_bPreliminaryReduction = 0;
    int m_nCoordinateSystem = 0;
    BOOL m_bReduceSidesToHeight = 0;
    double m_dReferenceHeight = 0.0;
    BOOL m_bYIncludes500 = 0;
    int m_nCoordTraverseDistribution = 0;
    BOOL m_bShowCorrectedIncrements = 0;
    BOOL m_bHelmert = 0;
    int m_nPlaneGrade = 0;
    int m_nHeightGrade = 0;
    double m_dAzimuthClosureLimit = 0.0;
    int m_nRelativeClosureLimit = 0;
    int m_nDistanceErrorFormula = 0;
    QComboBox* m_cbDistanceFormula;
    double m_dHeightClosureLimit = 0.0;
    QLabel* m_stHeightLimitUnit;
    BOOL m_bProjectionCorrections = 0;
    QComboBox* m_cbCoordSystem;
    double m_dCustomAxis = 6378137.0;
    double m_dCustomFlattening = 298.257222101;

    QComboBox* m_cbType;
    QLineEdit* m_editUnknownCount;
    QCheckBox* m_chkPreliminary;
    QCheckBox* m_chkY500;
    QLineEdit* m_editAxis;
    QLineEdit* m_editFlattening;
    CEllipsoidBoxes m_ellipsoid;
    QCheckBox* m_chkProjection;
    QCheckBox* m_chkReduceSides;
    QLineEdit* m_editReferenceHeight;
    QComboBox* m_cbPlaneGrade;
    QLineEdit* m_editAzimuthLimit;
    QLineEdit* m_editRelativeLimit;
    QCheckBox* m_chkClosureBefore;
    QRadioButton* m_rbApproximate;
    QCheckBox* m_chkRecompute;
    QCheckBox* m_chkShowCorrected;
    QRadioButton* m_rbRigorous;
    QCheckBox* m_chkHelmert;
    QLineEdit* m_editAngleError;
    QLineEdit* m_editDistanceA;
    QLineEdit* m_editDistanceB;
    QComboBox* m_cbHeightGrade;
    QComboBox* m_cbHeightType;
    QComboBox* m_cbLevelWeight;
    QComboBox* m_cbHeightUnit;
    QLineEdit* m_editHeightLimit;
    QRadioButton* m_rbByIncrements;
    QRadioButton* m_rbBySides;
    QRadioButton* m_rbByTransform;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
    QPushButton* m_btnHelp;

private:
    // The fields read into the members; a field that fails its check is named to the user and
    // the values read before it stay.
    void ReadControls();
    void Enable(std::initializer_list<int> ids, bool enable);

    CFont m_font;
};
