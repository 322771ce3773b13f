/*
 * Builds the project settings dialog in code, holds the adjustment scheme in its own members and
 * keeps the fields consistent with the chosen traverse type. The caller brings values in with
 * CopyFrom and takes them out with CopyTo; in between, DoDataExchange moves them between members
 * and widgets in either direction. A change of type, method or grade leads to UpdateControls,
 * which reads the fields, corrects the members, enables what applies and shows the members again.
 * The grade handlers pass the members through a temporary CDxModel to apply a preset. Because
 * reading overwrites the members, changed members have to be shown before the next read.
 */
#include "traverse/ui/fan_set_dlg.h"

#include "app/dialog_units.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "traverse/dx_model.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <initializer_list>

namespace {

enum { kSchemeDlgHelpPage = 181 };

// The index of an entry is the value kept in m_nTraverseType and compared with the CDxModel type
// constants, so the entries have to stay in the order of those constants. UpdateControls also
// relies on the last two coming after the network entry.
const char* const kSchemeTraverseTypes[] = {"闭附合导线", "无定向导线", "支导线", "特殊导线或网", "坐标导线", "单面单程水准"};
const char* const kSchemeCoordSystems[] = {"自定义", "北京54坐标系", "西安80坐标系", "WGS-84坐标系", "国家2000坐标系"};
// The index goes into m_nPlaneGrade and through CopyTo to the preset, so a grade inserted in the
// middle would shift the meaning of the values after it.
const char* const kSchemePlaneGrades[] = {"三等", "四等", "一级", "二级", "三级", "图根首级", "图根一般", "自定义"};
const char* const kSchemeHeightGrades[] = {"二等", "三等", "四等", "五等", "图根", "自定义"};
// The third formula, index 2, has no B term; the tests for an index below 2 that enable the B
// field depend on this order.
const char* const kSchemeDistanceFormulas[] = {"A+B*D   (测距仪)", "SQRT(A*A+B*B*D*D)   (测距仪)", "A * SQRT(S)　(其它)"};
// Index 1, trigonometric heights, is the value UpdateControls tests for and forces on a coordinate
// traverse.
const char* const kSchemeHeightTypes[] = {"水准", "三角高程"};
// Index 0 weights by distance and goes with the radicand L and an editable distance unit; index 1
// weights by station count and goes with n.
const char* const kSchemeLevelWeights[] = {"距离", "测站数"};
const char* const kSchemeHeightUnits[] = {"米", "公里"};

// N is deduced from the table, so a list's length follows its table, and the combo index of an
// entry equals its table index.
template <size_t N>
QComboBox* AddSchemeList(const CDialogUnits& units, int id, const char* const (&items)[N], int x, int y, int w)
{
    QComboBox* combo = units.AddCombo(id, false, x, y, w, 12);
    for (const char* item : items)
        combo->addItem(ToQString(item));
    return combo;
}

QCheckBox* AddSchemeCheck(QWidget* dialog, const CDialogUnits& units, int id, const char* text, int x, int y, int w)
{
    auto* check = new QCheckBox(ToQString(text), dialog);
    // Enable looks controls up by this name, the id in decimal, for example "1095" for
    // IDC_PRELIMINARY. A control without it would silently keep its state.
    check->setObjectName(QString::number(id));
    units.Place(check, x, y, w, 10);
    return check;
}

QLineEdit* AddSchemeEdit(QWidget* dialog, const CDialogUnits& units, int id, int x, int y, int w)
{
    auto* edit = new QLineEdit(dialog);
    edit->setObjectName(QString::number(id));
    units.Place(edit, x, y, w, 12);
    return edit;
}

// A field that takes digits only.
void AcceptSchemeDigitsOnly(QLineEdit* edit)
{
    // The pattern accepts an empty text and sets no length limit, but it keeps out a minus sign
    // and a decimal point. The field is the validator's Qt parent and deletes it.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
}

// A limit's root after its field: the root sign, then the radicand under a bar, a low line one
// line higher. Returns the radicand.
QLabel* AddSchemeRoot(const CDialogUnits& units, const char* radicand, int x, int y)
{
    // For the call at (212, 99) the root sign stands at 212, the radicand at 220 and the low line
    // at (219, 91), so that the line's stroke, at the bottom of its own cell, falls just above the
    // radicand.
    units.AddLabel("√", x, y, 8, 10);
    QLabel* under = units.AddLabel(radicand, x + 8, y, 8, 10);
    units.AddLabel("＿", x + 7, y - 8, 9, 10);
    return under;
}

QGroupBox* AddSchemeBox(QWidget* dialog, const CDialogUnits& units, const char* title, int x, int y, int w, int h)
{
    auto* box = new QGroupBox(ToQString(title), dialog);
    units.Place(box, x, y, w, h);
    // The box is a sibling of the controls it frames, not their parent, so it goes to the bottom
    // of the stacking order, where it cannot cover them or take their clicks.
    box->lower();
    return box;
}

} // namespace

CFAnSetDlg::CFAnSetDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("项目设置");
    // Dialog units are derived from the dialog's font, so the font has to be set before the
    // converter is made; otherwise positions and sizes would be computed for another font.
    SetTemplateFont(this, m_font);
    const CDialogUnits units(this);

    AddSchemeBox(this, units, "类型", 7, 4, 293, 34);
    units.AddLabel("线路类型", 14, 17, 34, 10);
    m_cbType = AddSchemeList(units, IDC_TYPE, kSchemeTraverseTypes, 50, 15, 70);
    units.AddLabel("未知点数", 128, 17, 34, 10);
    m_editUnknownCount = units.AddCentredEdit(IDC_UNKNOWN_COUNT, 164, 15, 30, 12);
    AcceptSchemeDigitsOnly(m_editUnknownCount);
    units.AddLabel("平面与高程可同时平差或分开平差，由所输数据确定。", 200, 13, 96, 20)->setWordWrap(true);

    // The frame has no title because the check box below sits on its top edge (y 38 against 40)
    // and serves as one. The two method frames do the same with their radio buttons.
    AddSchemeBox(this, units, "", 7, 40, 293, 44);
    m_chkPreliminary = AddSchemeCheck(this, units, IDC_PRELIMINARY, "概算", 14, 38, 30);
    units.AddLabel("坐标系", 14, 53, 26, 10);
    m_cbCoordSystem = AddSchemeList(units, IDC_COORD_SYSTEM, kSchemeCoordSystems, 42, 51, 70);
    m_chkY500 = AddSchemeCheck(this, units, IDC_Y_500, "Y含500公里", 118, 53, 56);
    units.AddLabel("长半轴a", 178, 53, 30, 10)->setObjectName(QString::number(IDC_AXIS_LABEL));
    m_editAxis = AddSchemeEdit(this, units, IDC_AXIS, 210, 51, 84);
    m_chkProjection = AddSchemeCheck(this, units, IDC_PROJECTION, "投影改化", 14, 69, 46);
    m_chkReduceSides = AddSchemeCheck(this, units, IDC_REDUCE_SIDES, "边长归算高程", 62, 69, 62);
    m_editReferenceHeight = AddSchemeEdit(this, units, IDC_REFERENCE_HEIGHT, 126, 67, 48);
    units.AddLabel("扁率分母", 178, 69, 30, 10)->setObjectName(QString::number(IDC_FLATTENING_LABEL));
    m_editFlattening = AddSchemeEdit(this, units, IDC_FLATTENING, 210, 67, 84);

    AddSchemeBox(this, units, "平面计算设置", 7, 86, 293, 130);
    units.AddLabel("等级：", 14, 99, 24, 10);
    m_cbPlaneGrade = AddSchemeList(units, IDC_PLANE_GRADE, kSchemePlaneGrades, 40, 97, 56);
    units.AddLabel("方位角闭合差限差：", 102, 99, 72, 10);
    m_editAzimuthLimit = AddSchemeEdit(this, units, IDC_AZIMUTH_LIMIT, 174, 97, 36);
    AddSchemeRoot(units, "n", 212, 99);
    units.AddLabel("导线全长相对闭合差限差1/", 14, 115, 96, 10);
    m_editRelativeLimit = units.AddCentredEdit(IDC_RELATIVE_LIMIT, 112, 113, 44, 12);
    AcceptSchemeDigitsOnly(m_editRelativeLimit);
    m_chkClosureBefore = AddSchemeCheck(this, units, IDC_CLOSURE_BEFORE, "显示角度改正前的坐标增量闭合差", 160, 115, 136);
    AddSchemeBox(this, units, "", 12, 130, 98, 80);
    m_rbApproximate = units.AddRadio(IDC_APPROXIMATE, "选用近似平差", 18, 128, 60);
    m_chkRecompute = AddSchemeCheck(this, units, IDC_RECOMPUTE, "方位角边长反算", 18, 146, 86);
    m_chkShowCorrected = AddSchemeCheck(this, units, IDC_SHOW_CORRECTED, "显示改正后的坐标增量", 18, 162, 88);
    AddSchemeBox(this, units, "", 114, 130, 182, 80);
    m_rbRigorous = units.AddRadio(IDC_RIGOROUS, "选用严密平差", 120, 128, 60);
    m_chkHelmert = AddSchemeCheck(this, units, IDC_HELMERT, "Helmert验后方差定权", 190, 128, 100);
    units.AddLabel("先验测角中误差(\")", 120, 146, 70, 10);
    m_editAngleError = AddSchemeEdit(this, units, IDC_ANGLE_ERROR, 192, 144, 40);
    units.AddLabel("先验测距中误差：", 120, 162, 64, 10);
    m_cbDistanceFormula = AddSchemeList(units, IDC_DISTANCE_FORMULA, kSchemeDistanceFormulas, 184, 160, 106);
    units.AddLabel("式中A=", 120, 180, 26, 10);
    m_editDistanceA = AddSchemeEdit(this, units, IDC_DISTANCE_A, 148, 178, 30);
    units.AddLabel("mm B=", 180, 180, 24, 10);
    m_editDistanceB = AddSchemeEdit(this, units, IDC_DISTANCE_B, 206, 178, 30);
    units.AddLabel("mm/Km", 238, 180, 30, 10);

    AddSchemeBox(this, units, "高程计算设置", 7, 218, 293, 44);
    units.AddLabel("等级：", 14, 231, 24, 10);
    m_cbHeightGrade = AddSchemeList(units, IDC_HEIGHT_GRADE, kSchemeHeightGrades, 40, 229, 48);
    units.AddLabel("高程路线类型：", 94, 231, 56, 10);
    m_cbHeightType = AddSchemeList(units, IDC_HEIGHT_TYPE, kSchemeHeightTypes, 150, 229, 50);
    units.AddLabel("水准定权", 206, 231, 34, 10);
    m_cbLevelWeight = AddSchemeList(units, IDC_LEVEL_WEIGHT, kSchemeLevelWeights, 242, 229, 50);
    units.AddLabel("距离单位", 14, 247, 34, 10);
    m_cbHeightUnit = AddSchemeList(units, IDC_HEIGHT_UNIT, kSchemeHeightUnits, 50, 245, 40);
    units.AddLabel("限差：", 150, 247, 24, 10);
    m_editHeightLimit = AddSchemeEdit(this, units, IDC_HEIGHT_LIMIT, 176, 245, 40);
    // The radicand's label is kept because UpdateControls switches it between L and n with the
    // levelling weight; the azimuth limit's n is fixed, so its label is not kept.
    m_stHeightLimitUnit = AddSchemeRoot(units, "L", 218, 247);
    m_stHeightLimitUnit->setObjectName(QString::number(IDC_HEIGHT_LIMIT_UNIT));

    AddSchemeBox(this, units, "坐标导线坐标闭合差分配方式", 7, 264, 200, 24);
    m_rbByIncrements = units.AddRadio(IDC_BY_INCREMENTS, "按坐标增量", 14, 274, 60);
    m_rbBySides = units.AddRadio(IDC_BY_SIDES, "按边长", 80, 274, 50);
    m_rbByTransform = units.AddRadio(IDC_BY_TRANSFORM, "坐标转换", 136, 274, 60);

    m_btnOK = units.AddButton(IDOK, "确定", 214, 268, 40, 14);
    m_btnOK->setDefault(true);
    m_btnCancel = units.AddButton(IDCANCEL, "取消", 258, 268, 40, 14);
    m_btnHelp = units.AddButton(IDC_HELP_BUTTON, "帮助", 258, 286, 40, 14);
    // The frames end at 7 + 293 = 300 and the help button at 286 + 14 = 300, which leaves a margin
    // of 7 units at the right and 5 at the bottom.
    units.ResizeDialog(307, 305);

    m_editAxis->setEnabled(false);
    m_editFlattening->setEnabled(false);
    // UpdateControls leaves these two boxes out of its lists; from here on m_ellipsoid looks after
    // them, driven by OnCoordSystemChanged and by the data exchange.
    m_ellipsoid.Attach(m_editAxis, m_editFlattening);
    // Two groups of radios: the method, and how a coordinate traverse distributes its closure.
    auto* method = new QButtonGroup(this);
    // Qt treats radio buttons under one parent as a single exclusive set. Without the explicit
    // groups, choosing a distribution would clear the chosen method.
    method->addButton(m_rbApproximate);
    method->addButton(m_rbRigorous);
    auto* distribution = new QButtonGroup(this);
    for (QRadioButton* radio : {m_rbByIncrements, m_rbBySides, m_rbByTransform})
        distribution->addButton(radio);

    // These are the switches other fields depend on: the method, whether the results are
    // recomputed, and the two that open the reference height.
    const QAbstractButton* const options[] = {m_rbApproximate, m_rbRigorous, m_chkRecompute, m_chkReduceSides,
                                              m_chkPreliminary};
    for (const QAbstractButton* option : options)
        connect(option, &QAbstractButton::clicked, this, [this] { UpdateControls(); });
    // Both clicked and activated come from user action and not from a programmatic change, so the
    // UpdateData(FALSE) inside the handlers does not call them again.
    connect(m_cbType, &QComboBox::activated, this, [this] { OnTypeChanged(); });
    connect(m_cbHeightType, &QComboBox::activated, this, [this] { OnHeightTypeChanged(); });
    connect(m_cbLevelWeight, &QComboBox::activated, this, [this] { OnLevelWeightChanged(); });
    connect(m_cbDistanceFormula, &QComboBox::activated, this, [this] { OnDistanceFormulaChanged(); });
    connect(m_cbPlaneGrade, &QComboBox::activated, this, [this] { ApplyPlaneGrade(); });
    connect(m_cbHeightGrade, &QComboBox::activated, this, [this] { ApplyHeightGrade(); });
    connect(m_cbCoordSystem, &QComboBox::activated, this, [this] { OnCoordSystemChanged(); });
    connect(m_btnHelp, &QPushButton::clicked, this, [this] { OnHelp(); });
    connect(m_btnOK, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { OnCancel(); });
}

// Has to list the same values as CopyTo. The grade handlers copy out to a fresh CDxModel and back,
// so a value present here but absent there would be reset to the model's default whenever a grade
// is chosen. m_nUnknownPoints is in neither, so it survives that round trip untouched.
void CFAnSetDlg::CopyFrom(const CDxModel& s)
{
    m_nRigorous = s.m_nRigorous;
    m_bRecomputeFromCoords = s.m_nRecomputeFromCoords;
    m_bClosureBeforeAngleCorrection = s.m_nClosureBeforeAngleCorrection;
    m_dDistanceErrorA = s.m_dDistanceErrorA;
    m_dDistanceErrorB = s.m_dDistanceErrorB;
    m_dAngleError = s.m_dAngleError;
    m_nHeightType = s.m_nHeightType;
    m_nTraverseType = s.m_nTraverseType;
    m_nLevellingWeight = s.m_nLevellingWeight;
    m_nHeightDistanceUnit = s.m_nHeightDistanceUnit;
    m_bPreliminaryReduction = s.m_nPreliminaryReduction;
    m_nCoordinateSystem = s.m_nCoordinateSystem;
    m_bReduceSidesToHeight = s.m_nReduceSidesToHeight;
    m_dReferenceHeight = s.m_dReferenceHeight;
    m_bYIncludes500 = s.m_nYIncludes500;
    m_nCoordTraverseDistribution = s.m_nCoordTraverseDistribution;
    m_bShowCorrectedIncrements = s.m_nShowCorrectedIncrements;
    m_bHelmert = s.m_nHelmert;
    m_nPlaneGrade = s.m_nPlaneGrade;
    m_nHeightGrade = s.m_nHeightGrade;
    m_dAzimuthClosureLimit = s.m_dAzimuthClosureLimit;
    m_nRelativeClosureLimit = s.m_nRelativeClosureLimit;
    m_nDistanceErrorFormula = s.m_nDistanceErrorFormula;
    m_dHeightClosureLimit = s.m_dHeightClosureLimit;
    m_bProjectionCorrections = s.m_nProjectionCorrections;
    m_dCustomAxis = s.m_dCustomAxis;
    m_dCustomFlattening = s.m_dCustomFlattening;
}

// Writes the members as they stand and does not read the fields, so a caller inside the dialog has
// to run UpdateData(TRUE) or ReadControls first.
void CFAnSetDlg::CopyTo(CDxModel& s) const
{
    s.m_nRigorous = m_nRigorous;
    s.m_nRecomputeFromCoords = m_bRecomputeFromCoords;
    s.m_nClosureBeforeAngleCorrection = m_bClosureBeforeAngleCorrection;
    s.m_dDistanceErrorA = m_dDistanceErrorA;
    s.m_dDistanceErrorB = m_dDistanceErrorB;
    s.m_dAngleError = m_dAngleError;
    s.m_nHeightType = m_nHeightType;
    s.m_nTraverseType = m_nTraverseType;
    s.m_nLevellingWeight = m_nLevellingWeight;
    s.m_nHeightDistanceUnit = m_nHeightDistanceUnit;
    s.m_nPreliminaryReduction = m_bPreliminaryReduction;
    s.m_nCoordinateSystem = m_nCoordinateSystem;
    s.m_nReduceSidesToHeight = m_bReduceSidesToHeight;
    s.m_dReferenceHeight = m_dReferenceHeight;
    s.m_nYIncludes500 = m_bYIncludes500;
    s.m_nCoordTraverseDistribution = m_nCoordTraverseDistribution;
    s.m_nShowCorrectedIncrements = m_bShowCorrectedIncrements;
    s.m_nHelmert = m_bHelmert;
    s.m_nPlaneGrade = m_nPlaneGrade;
    s.m_nHeightGrade = m_nHeightGrade;
    s.m_dAzimuthClosureLimit = m_dAzimuthClosureLimit;
    s.m_nRelativeClosureLimit = m_nRelativeClosureLimit;
    s.m_nDistanceErrorFormula = m_nDistanceErrorFormula;
    s.m_dHeightClosureLimit = m_dHeightClosureLimit;
    s.m_nProjectionCorrections = m_bProjectionCorrections;
    s.m_dCustomAxis = m_dCustomAxis;
    s.m_dCustomFlattening = m_dCustomFlattening;
}

// The base call comes first because it puts the members into the fields. UpdateControls begins by
// reading the fields, and with empty ones it would replace the values that CopyFrom brought in.
BOOL CFAnSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    UpdateControls();
    m_tips.Create(this);
    const struct {
        QWidget* control;
        const char* text;
    } tips[] = {
        {m_cbType, "导线类型。数据输入表格中输入平面数据则进行平面平差，输入了高程数据则进行高程平差，同时输入则同时进行三维平差。"},
        {m_editUnknownCount, "未知点数目，用于确定表格行数。"},
        {m_chkPreliminary, "对方向、边长进行投影改化及边长的高程归化。"},
        {m_chkProjection, "对方向、边长进行高斯投影改化。"},
        {m_chkReduceSides, "对边长进行高程归化。需要填写归算面的高程"},
        {m_editAxis, "自定义椭球长半轴"},
        {m_editFlattening, "自定义椭球扁率分母"},
        {m_rbApproximate, "先进行角度改正，再进行坐标增量闭合差改正。"},
        {m_chkRecompute, "平差后根据坐标再反算方位角、角度、边长以作为最终成果使用，否则方位角、边长等不能作为成果使用。"},
        {m_chkShowCorrected, "近似平差且不反算时，表格中将显示改正后的坐标增量，不选择此项则显示坐标增量改正数。"},
        {m_chkClosureBefore, "在计算表格备注栏中显示角度改正前的坐标增量闭合差。"},
        {m_rbRigorous, "采用最小二乘法进行平差。"},
        {m_cbDistanceFormula, "第一二项适用于测距仪，第三项适用于钢尺等测距。"},
        {m_rbByIncrements, "按坐标增量对坐标导线坐标闭合差进行改正。"},
        {m_rbBySides, "按边长对坐标导线坐标闭合差进行改正。相对其它方式，计算表格中还将增加“边长”一列。"},
        {m_rbByTransform, "按坐标转换法进行平差。"},
        {m_cbHeightType, "选择是水准还是三角高程路线。坐标导线则总是按三角高程计算。"},
        {m_cbPlaneGrade, "选择平面控制等级，用于根据《工程测量规范》自动进行部分设置，不合适的请自行填写。"},
        {m_cbHeightGrade, "选择高程控制等级，用于根据《工程测量规范》自动进行限差设置，不合适请自行填写。"},
        {m_editAzimuthLimit, "方位角闭合差限差，单位秒，n表示测站数。"},
        {m_editRelativeLimit, "导线全长相对闭合差限差。"},
        // The distance formula's tip is registered twice; the second text is the one shown.
        {m_cbDistanceFormula, "先验测距中误差计算公式。其中D单位公里，S单位米，SQRT表示根号。"},
        {m_editHeightLimit, "高程路线闭合差限差，L为路线长度，单位Km，n表示测站数。"},
    };
    for (const auto& tip : tips)
        m_tips.Add(tip.control, tip.text);
    OnCoordSystemChanged();
    return TRUE;
}

// Serves both directions: UpdateData(TRUE) fills the members from the fields and UpdateData(FALSE)
// the fields from the members. A new setting needs a line here as well as in CopyFrom and CopyTo.
void CFAnSetDlg::DoDataExchange(CDataExchange* pDX)
{
    // The position in the list is the stored value: 0 for approximate and 1 for rigorous, which is
    // what the tests of m_nRigorous rely on.
    DDX_Radio(pDX, {m_rbApproximate, m_rbRigorous}, m_nRigorous);
    DDX_Check(pDX, m_chkRecompute, m_bRecomputeFromCoords);
    DDX_Check(pDX, m_chkClosureBefore, m_bClosureBeforeAngleCorrection);
    DDX_Text(pDX, m_editDistanceA, m_dDistanceErrorA);
    DDX_Text(pDX, m_editDistanceB, m_dDistanceErrorB);
    DDX_Text(pDX, m_editAngleError, m_dAngleError);
    DDX_CBIndex(pDX, m_cbHeightType, m_nHeightType);
    DDX_CBIndex(pDX, m_cbLevelWeight, m_nLevellingWeight);
    // The type is read before the count, so a count that fails its check still leaves the newly
    // chosen type in the member for UpdateControls to act on.
    DDX_CBIndex(pDX, m_cbType, m_nTraverseType);
    DDX_Text(pDX, m_editUnknownCount, m_nUnknownPoints);
    // A count beyond this would size the input table to thousands of millions of rows.
    DDV_MinMaxInt(pDX, m_nUnknownPoints, 0, 100000);
    DDX_CBIndex(pDX, m_cbHeightUnit, m_nHeightDistanceUnit);
    DDX_Check(pDX, m_chkPreliminary, m_bPreliminaryReduction);
    DDX_CBIndex(pDX, m_cbCoordSystem, m_nCoordinateSystem);
    DDX_Check(pDX, m_chkReduceSides, m_bReduceSidesToHeight);
    DDX_Text(pDX, m_editReferenceHeight, m_dReferenceHeight);
    DDX_Check(pDX, m_chkY500, m_bYIncludes500);
    DDX_Radio(pDX, {m_rbByIncrements, m_rbBySides, m_rbByTransform}, m_nCoordTraverseDistribution);
    DDX_Check(pDX, m_chkShowCorrected, m_bShowCorrectedIncrements);
    DDX_Check(pDX, m_chkHelmert, m_bHelmert);
    DDX_CBIndex(pDX, m_cbPlaneGrade, m_nPlaneGrade);
    DDX_CBIndex(pDX, m_cbHeightGrade, m_nHeightGrade);
    DDX_Text(pDX, m_editAzimuthLimit, m_dAzimuthClosureLimit);
    // A range check tests the member, so it has to follow the exchange that fills it. The bounds
    // themselves pass.
    DDV_MinMaxDouble(pDX, m_dAzimuthClosureLimit, 0.0, 1000.0);
    DDX_Text(pDX, m_editRelativeLimit, m_nRelativeClosureLimit);
    DDX_CBIndex(pDX, m_cbDistanceFormula, m_nDistanceErrorFormula);
    DDX_Text(pDX, m_editHeightLimit, m_dHeightClosureLimit);
    DDX_Check(pDX, m_chkProjection, m_bProjectionCorrections);
    // m_ellipsoid decides for this exchange whether the two boxes stand for the custom values;
    // when it declines, m_dCustomAxis and m_dCustomFlattening keep what they hold.
    if (m_ellipsoid.Exchanges(pDX)) {
        DDX_Text(pDX, m_editAxis, m_dCustomAxis);
        // The axis is in metres: the default 6378137 passes, while the same axis typed in
        // kilometres, 6378.137, is refused.
        DDV_MinMaxDouble(pDX, m_dCustomAxis, 6.3e6, 7.0e6);
        DDX_Text(pDX, m_editFlattening, m_dCustomFlattening);
        DDV_MinMaxDouble(pDX, m_dCustomFlattening, 200.0, 400.0);
        // After writing, the boxes are set again for the chosen system. The system list was
        // written earlier in this exchange, which matters because OnCoordSystemChanged takes the
        // list's current index and not the member.
        if (!pDX->m_bSaveAndValidate)
            OnCoordSystemChanged();
    }
}

void CFAnSetDlg::ReadControls()
{
    // The result is dropped on purpose of the callers' flow: they go on with the members as they
    // are and write them back to the fields. OnOK calls UpdateData itself because it has to stop
    // on a failure.
    UpdateData(TRUE);
}

void CFAnSetDlg::Enable(std::initializer_list<int> ids, bool enable)
{
    // An id that matches no child is passed over, so a mistyped one has no effect and raises no
    // error.
    for (int id : ids)
        if (QWidget* control = findChild<QWidget*>(QString::number(id)))
            control->setEnabled(enable);
}

// The steps build on each other: a member is corrected before the Enable calls that depend on it,
// and a later Enable overrides an earlier one for the same id. For a network the azimuth limit is
// first enabled with the common fields and then disabled by the closure limit rule near the end.
void CFAnSetDlg::UpdateControls()
{
    ReadControls();
    const int t = m_nTraverseType;
    // Relies on the coordinate traverse and levelling having constants above Network. Clearing the
    // member here also disables the four fields that hang on it, and the reference height, in the
    // calls below.
    if (t > CDxModel::Network)
        m_bPreliminaryReduction = 0;
    Enable({IDC_PRELIMINARY}, t <= CDxModel::Network);
    Enable({IDC_COORD_SYSTEM, IDC_Y_500, IDC_REDUCE_SIDES, IDC_PROJECTION}, m_bPreliminaryReduction);
    Enable({IDC_REFERENCE_HEIGHT}, m_bPreliminaryReduction && m_bReduceSidesToHeight);

    if (t == CDxModel::OpenTraverse || t == CDxModel::CoordinateTraverse || t == CDxModel::Levelling) {
        // A coordinate traverse always takes its heights as trigonometric ones.
        if (t == CDxModel::CoordinateTraverse) {
            m_nHeightType = 1;
            m_nLevellingWeight = 0;
            m_nHeightDistanceUnit = 0;
        }
        // These three types are handled by the approximate method, so a rigorous choice left over
        // from another type is taken back along with disabling both radio buttons.
        m_nRigorous = 0;
        Enable({IDC_APPROXIMATE, IDC_RIGOROUS, IDC_RECOMPUTE, IDC_SHOW_CORRECTED, IDC_CLOSURE_BEFORE, IDC_DISTANCE_A,
                IDC_DISTANCE_B, IDC_ANGLE_ERROR, IDC_PLANE_GRADE, IDC_AZIMUTH_LIMIT, IDC_RELATIVE_LIMIT,
                IDC_DISTANCE_FORMULA, IDC_HEIGHT_GRADE, IDC_HEIGHT_LIMIT, IDC_HEIGHT_TYPE, IDC_LEVEL_WEIGHT,
                IDC_HEIGHT_UNIT},
               false);
        Enable({IDC_UNKNOWN_COUNT}, t == CDxModel::CoordinateTraverse);
    } else {
        Enable({IDC_PLANE_GRADE, IDC_AZIMUTH_LIMIT, IDC_RELATIVE_LIMIT, IDC_HEIGHT_GRADE, IDC_HEIGHT_LIMIT, IDC_RIGOROUS,
                IDC_HEIGHT_TYPE},
               true);
        // Trigonometric heights are weighted by distance. This comes before the radicand and the
        // unit are set, so a station weight of 1 left from levelling becomes 0, the label shows L
        // and the distance unit stays editable.
        if (m_nHeightType == 1)
            m_nLevellingWeight = 0;
        Enable({IDC_LEVEL_WEIGHT}, m_nHeightType != 1);
        m_stHeightLimitUnit->setText(m_nLevellingWeight == 0 ? "L" : "n");
        // A network is adjusted by least squares only, and its rows follow no count.
        if (t == CDxModel::Network)
            m_nRigorous = 1;
        Enable({IDC_UNKNOWN_COUNT, IDC_APPROXIMATE}, t != CDxModel::Network);
        if (m_nRigorous == 1) {
            Enable({IDC_RECOMPUTE, IDC_SHOW_CORRECTED}, false);
            Enable({IDC_DISTANCE_A, IDC_ANGLE_ERROR, IDC_DISTANCE_FORMULA}, true);
            // Has to agree with OnDistanceFormulaChanged, which applies the same test without a
            // full update.
            Enable({IDC_DISTANCE_B}, m_nDistanceErrorFormula < 2);
        } else {
            Enable({IDC_RECOMPUTE, IDC_CLOSURE_BEFORE}, true);
            // Corrected increments can be shown only when the results are not recomputed from the
            // coordinates, so ticking one option closes the other.
            Enable({IDC_SHOW_CORRECTED}, !m_bRecomputeFromCoords);
            Enable({IDC_DISTANCE_A, IDC_DISTANCE_B, IDC_ANGLE_ERROR, IDC_DISTANCE_FORMULA}, false);
        }
        Enable({IDC_HEIGHT_UNIT}, m_nLevellingWeight == 0);
    }
    Enable({IDC_BY_INCREMENTS, IDC_BY_SIDES, IDC_BY_TRANSFORM}, t == CDxModel::CoordinateTraverse);
    // Clears the option as well as disabling it; a disabled but ticked box would still reach the
    // scheme through CopyTo.
    if (t != CDxModel::ClosedTraverse && t != CDxModel::Network)
        m_bHelmert = 0;
    Enable({IDC_HELMERT}, t == CDxModel::ClosedTraverse || t == CDxModel::Network);

    // The closure limits that the type's computation checks.
    Enable({IDC_AZIMUTH_LIMIT, IDC_CLOSURE_BEFORE}, t == CDxModel::ClosedTraverse);
    Enable({IDC_RELATIVE_LIMIT, IDC_HEIGHT_LIMIT},
           t == CDxModel::ClosedTraverse || t == CDxModel::NonOrientedTraverse);
    // Shows the corrected members. Without this the fields would keep the refused values, and the
    // next read would bring them back.
    UpdateData(FALSE);
}

// The preset works on a CDxModel, so the current fields travel through a temporary one. That gives
// it the type and the other settings to choose by, and values it leaves alone come back unchanged.
void CFAnSetDlg::ApplyPlaneGrade()
{
    ReadControls();
    CDxModel scheme;
    CopyTo(scheme);
    scheme.ApplyPlanePreset();
    CopyFrom(scheme);
    // Has to come before UpdateControls, which starts by reading the fields: without it the old
    // texts would overwrite the preset that was just copied in.
    UpdateData(FALSE);
    UpdateControls();
}

void CFAnSetDlg::ApplyHeightGrade()
{
    ReadControls();
    CDxModel scheme;
    CopyTo(scheme);
    scheme.ApplyHeightPreset();
    CopyFrom(scheme);
    UpdateData(FALSE);
    UpdateControls();
}

void CFAnSetDlg::OnTypeChanged()
{
    // Runs first so that the values the new type forces are in the members and fields before the
    // presets are chosen from them.
    UpdateControls();
    ApplyPlaneGrade();
    ApplyHeightGrade();
}

void CFAnSetDlg::OnHeightTypeChanged()
{
    UpdateControls();
    ApplyHeightGrade();
}

void CFAnSetDlg::OnLevelWeightChanged()
{
    ApplyHeightGrade();
    UpdateControls();
}

void CFAnSetDlg::OnDistanceFormulaChanged()
{
    // Takes the index straight from the list instead of running a full exchange, so a half-typed
    // number elsewhere raises no message. m_nDistanceErrorFormula follows at the next read.
    m_editDistanceB->setEnabled(m_cbDistanceFormula->currentIndex() < 2);
}

void CFAnSetDlg::OnCoordSystemChanged()
{
    m_ellipsoid.Show(m_cbCoordSystem->currentIndex(), true);
}

void CFAnSetDlg::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(kSchemeDlgHelpPage, CString(), this);
}

// Leaves the dialog open on a failure. A field that cannot be read stops it at once, while the
// checks after that are collected, so a closed traverse with no unknown points and a zero angle
// error gets both lines in one message.
void CFAnSetDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    CString problems;
    const int t = m_nTraverseType;
    // These are the types for which UpdateControls leaves the count editable; the others are not
    // asked for one.
    if ((t == CDxModel::ClosedTraverse || t == CDxModel::NonOrientedTraverse || t == CDxModel::CoordinateTraverse) &&
        m_nUnknownPoints < 1)
        problems = "至少一个未知点\r\n";
    CDxModel scheme;
    // The members go into a temporary model because the distance error test belongs to CDxModel.
    // The caller's own scheme changes when the caller uses CopyTo.
    CopyTo(scheme);
    if (m_dAngleError <= 1e-10)
        problems += "测角中误差应大于0\r\n";
    if (!scheme.HasDistanceError())
        problems += "测距中误差应大于0\r\n";
    if (!problems.IsEmpty()) {
        MessageBox(problems);
        return;
    }
    EndDialog(IDOK);
}
