/*
 * Builds the settings dialog of the calculation tools, opens the inputs the chosen tool uses and
 * moves values between the boxes and m_settings. The caller fills m_settings and m_nToolGroup
 * before DoModal and takes the settings back only after IDOK, so cancelling drops every edit. All
 * controls are created grey in the constructor; OnInitDialog then enables those of the group.
 * DoDataExchange serves both directions, and OnOK closes the dialog only when the values pass. The
 * four and seven parameters can also be filled by the solvers of the view, which write straight
 * into m_settings.
 */
#include "tools/ui/aux_set_dlg.h"

#include "app/dialog_rows.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "tools/ui/aux_view.h"
#include "tools/ui/zb_zhh_csh_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

namespace {

constexpr int kToolsHelpPage = 194;

// Creates an input as a child of the dialog, which deletes it, and names it with its decimal
// control id, so IDC_Y500KM is found as "1041".
template <class Control>
Control* NewControl(CDialog* dialog, int id)
{
    auto* control = new Control(dialog);
    control->setObjectName(QString::number(id));
    // Every input starts grey; the tool's group opens those it uses.
    control->setEnabled(false);
    return control;
}

// The settings store the index of the chosen item, so the order of the items is part of the stored
// data: insert or reorder one and existing settings mean something else.
QComboBox* NewChoiceList(CDialog* dialog, int id, std::initializer_list<const char*> items)
{
    auto* combo = NewControl<QComboBox>(dialog, id);
    for (const char* item : items)
        combo->addItem(ToQString(item));
    return combo;
}

// Labels without an id get no object name and cannot be looked up by one.
QLabel* NewLabel(CDialog* dialog, const char* text, int id = -1)
{
    auto* label = new QLabel(ToQString(text), dialog);
    if (id >= 0)
        label->setObjectName(QString::number(id));
    return label;
}

// A labelled control at a row and column pair of a grid.
void Place(QGridLayout* grid, QLabel* label, QWidget* control, int row, int pair)
{
    // Each pair takes two grid columns: pair 0 uses 0 and 1, pair 2 uses 4 and 5.
    grid->addWidget(label, row, 2 * pair);
    grid->addWidget(control, row, 2 * pair + 1);
}

// A box whose stored value lies outside its range would fail while grey and could never be
// corrected: it is opened for the user before the range is told.
void CheckRange(CDataExchange* pDX, QLineEdit* edit, double value, double low, double high)
{
    // The negated test also catches a value that is not a number. It applies only when saving;
    // showing a stored value never opens a box.
    if (pDX->m_bSaveAndValidate && !(value >= low && value <= high))
        edit->setEnabled(true);
    DDV_MinMaxDouble(pDX, value, low, high);
}

} // namespace

// Lays out every group for every tool, so DoDataExchange can always reach all controls; which of
// them are usable is settled later in OnInitDialog.
CAuxSetDlg::CAuxSetDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("设置（先选择要计算的功能，再进行设置）");

    auto* coords = new QGroupBox(ToQString("坐标系与中央子午线经度"), this);
    auto* coordGrid = new QGridLayout(coords);
    m_cbCoordSystem = NewChoiceList(this, IDC_COORD_SYSTEM,
                                    {"自定义", "北京54坐标系", "西安80坐标系", "WGS-84坐标系", "国家2000坐标系"});
    m_edCustomA = NewControl<QLineEdit>(this, IDC_CUSTOM_A);
    m_edCustomInvF = NewControl<QLineEdit>(this, IDC_CUSTOM_INV_F);
    // The helper takes over the two custom ellipsoid boxes, so they must exist by now. It is also
    // what Show and Exchanges act through later.
    m_ellipsoid.Attach(m_edCustomA, m_edCustomInvF);
    Place(coordGrid, NewLabel(this, "坐标系"), m_cbCoordSystem, 0, 0);
    Place(coordGrid, NewLabel(this, "长半轴a(m)", 1090), m_edCustomA, 0, 1);
    Place(coordGrid, NewLabel(this, "扁率分母1/", 1092), m_edCustomInvF, 0, 2);
    m_chkY500km = NewControl<QCheckBox>(this, IDC_Y500KM);
    m_chkY500km->setText(ToQString("Y坐标含500KM"));
    m_cbExpansion = NewChoiceList(this, IDC_EXPANSION,
                                  {"da=dH", "da=dH/W", "da=dH/(1-2αB/π)", "dN=dH", "dRm=dH(默认)"});
    m_edLatitude = NewControl<QLineEdit>(this, IDC_LATITUDE);
    coordGrid->addWidget(m_chkY500km, 1, 0, 1, 2);
    Place(coordGrid, NewLabel(this, "椭球膨胀方式"), m_cbExpansion, 1, 1);
    Place(coordGrid, NewLabel(this, "测区纬度", 1094), m_edLatitude, 1, 2);
    m_stMeridian = NewLabel(this, "中央子午线经度(DMS)", IDC_MERIDIAN_LABEL);
    m_edMeridian = NewControl<QLineEdit>(this, IDC_MERIDIAN);
    m_edProjectionHeight = NewControl<QLineEdit>(this, IDC_PROJECTION_HEIGHT);
    Place(coordGrid, m_stMeridian, m_edMeridian, 2, 0);
    Place(coordGrid, NewLabel(this, "投影面大地高(m)", 1082), m_edProjectionHeight, 2, 1);
    m_edMeridianAfter = NewControl<QLineEdit>(this, IDC_MERIDIAN_AFTER);
    m_edProjectionHeightAfter = NewControl<QLineEdit>(this, IDC_PROJECTION_HEIGHT_AFTER);
    Place(coordGrid, NewLabel(this, "换带后：中央子午线经度(DMS)"), m_edMeridianAfter, 3, 0);
    Place(coordGrid, NewLabel(this, "投影面大地高(m)", 1088), m_edProjectionHeightAfter, 3, 1);

    auto* reduction = new QGroupBox(ToQString("方向边长改化"), this);
    auto* reductionGrid = new QGridLayout(reduction);
    m_edReductionHeight = NewControl<QLineEdit>(this, IDC_REDUCTION_HEIGHT);
    Place(reductionGrid, NewLabel(this, "归化高程面(m)"), m_edReductionHeight, 0, 0);
    auto* levelling = new QGroupBox(ToQString("三角高程"), this);
    auto* levellingGrid = new QGridLayout(levelling);
    // ComputeTrigLevelling tests this index directly: 0 slope, 1 horizontal, and anything else is
    // taken as stadia.
    m_cbDistanceType = NewChoiceList(this, IDC_DISTANCE_TYPE, {"斜距", "平距", "视距"});
    m_edRefraction = NewControl<QLineEdit>(this, IDC_REFRACTION);
    Place(levellingGrid, NewLabel(this, "距离类型"), m_cbDistanceType, 0, 0);
    Place(levellingGrid, NewLabel(this, "大气折光系数"), m_edRefraction, 0, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(reduction);
    middle->addWidget(levelling);

    auto* four = new QGroupBox(ToQString("四参数平面坐标转换参数"), this);
    auto* fourGrid = new QGridLayout(four);
    // In the order of dFourParams: X shift, Y shift, rotation, scale. DoDataExchange and the
    // solver use the same indexes, while the places on the grid are chosen separately below.
    const int fourIds[4] = {IDC_FOUR_DX, IDC_FOUR_DY, IDC_FOUR_ROTATION, IDC_FOUR_SCALE};
    for (int i = 0; i < 4; ++i)
        m_edFourParams[i] = NewControl<QLineEdit>(this, fourIds[i]);
    Place(fourGrid, NewLabel(this, "X平移(m)："), m_edFourParams[0], 0, 0);
    Place(fourGrid, NewLabel(this, "旋转角度(DMS)"), m_edFourParams[2], 0, 1);
    Place(fourGrid, NewLabel(this, "Y平移(m)："), m_edFourParams[1], 1, 0);
    Place(fourGrid, NewLabel(this, "尺度："), m_edFourParams[3], 1, 1);
    m_btnSolveFour = NewControl<QPushButton>(this, IDC_SOLVE_FOUR);
    m_btnSolveFour->setText(ToQString("由公共点解算"));
    // Column 4 lies just right of the two label and box pairs, and the button spans both rows.
    fourGrid->addWidget(m_btnSolveFour, 0, 4, 2, 1);

    auto* seven = new QGroupBox(ToQString("七参数空间坐标转换参数"), this);
    auto* sevenGrid = new QGridLayout(seven);
    // In the order of dSevenParams: three shifts, the scale, then the rotations. The ids do not
    // run in this order, so the array cannot be replaced by counting up from the first one.
    const int sevenIds[7] = {IDC_SEVEN_DX, IDC_SEVEN_DY, IDC_SEVEN_DZ, IDC_SEVEN_SCALE,
                             IDC_SEVEN_RX, IDC_SEVEN_RY, IDC_SEVEN_RZ};
    for (int i = 0; i < 7; ++i)
        m_edSevenParams[i] = NewControl<QLineEdit>(this, sevenIds[i]);
    Place(sevenGrid, NewLabel(this, "X平移(m)"), m_edSevenParams[0], 0, 0);
    Place(sevenGrid, NewLabel(this, "X轴旋转(\")"), m_edSevenParams[4], 0, 1);
    Place(sevenGrid, NewLabel(this, "尺度："), m_edSevenParams[3], 0, 2);
    Place(sevenGrid, NewLabel(this, "Y平移(m)"), m_edSevenParams[1], 1, 0);
    Place(sevenGrid, NewLabel(this, "Y轴旋转(\")"), m_edSevenParams[5], 1, 1);
    Place(sevenGrid, NewLabel(this, "Z平移(m)"), m_edSevenParams[2], 2, 0);
    Place(sevenGrid, NewLabel(this, "Z轴旋转(\")"), m_edSevenParams[6], 2, 1);
    m_btnSolveSeven = NewControl<QPushButton>(this, IDC_SOLVE_SEVEN);
    m_btnSolveSeven->setText(ToQString("由公共点解算"));
    sevenGrid->addWidget(m_btnSolveSeven, 1, 4, 2, 1);

    m_btnHelp = new QPushButton(ToQString("帮助"), this);
    m_btnHelp->setObjectName(QString::number(IDC_HELP));
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QHBoxLayout* buttons = MakeOkCancelRow(this, ok, cancel);
    buttons->insertWidget(0, m_btnHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(coords);
    layout->addLayout(middle);
    layout->addWidget(four);
    layout->addWidget(seven);
    layout->addLayout(buttons);

    connect(m_btnSolveFour, &QPushButton::clicked, this, [this] { OnSolveFourParameters(); });
    connect(m_btnSolveSeven, &QPushButton::clicked, this, [this] { OnSolveSevenParameters(); });
    connect(m_btnHelp, &QPushButton::clicked, this, [this] { OnHelp(); });
    // Qt sends activated only for a choice made by the user, not when code sets the index. That is
    // why OnInitDialog and DoDataExchange call the handler themselves.
    connect(m_cbCoordSystem, qOverload<int>(&QComboBox::activated), this, [this] { OnSelchangeCoordSystem(); });
}

// Collects the inputs of the tool group and enables them in one pass. The two custom ellipsoid
// boxes are not in any list, because they depend on the chosen coordinate system as well as on the
// group.
BOOL CAuxSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const int group = m_nToolGroup;
    std::vector<QWidget*> enabled;
    if (group <= 12) {
        enabled.push_back(m_cbCoordSystem);
        // The groups build on each other: 11 adds the central meridian and the 500 km choice to
        // the ellipsoid inputs of 10, and 12 adds the meridian and height after the zone change.
        if (group >= 11)
            enabled.insert(enabled.end(), {m_chkY500km, m_edMeridian});
        enabled.insert(enabled.end(), {m_edLatitude, m_edProjectionHeight, m_cbExpansion});
        if (group == 12) {
            // Two meridians are open in this group, so the first label is changed to say that it
            // is the one before the change.
            m_stMeridian->setText(ToQString("换带前：中央子午线经度(DMS)"));
            enabled.insert(enabled.end(), {m_edMeridianAfter, m_edProjectionHeightAfter});
        }
    } else if (group == 13) {
        enabled = {m_cbCoordSystem, m_chkY500km, m_edLatitude, m_edProjectionHeight, m_cbExpansion,
                   m_edReductionHeight};
    } else if (group == 14) {
        enabled = {m_cbDistanceType, m_edRefraction};
    } else if (group == 15) {
        enabled.assign(std::begin(m_edFourParams), std::end(m_edFourParams));
        enabled.push_back(m_btnSolveFour);
    } else if (group == 16) {
        enabled.assign(std::begin(m_edSevenParams), std::end(m_edSevenParams));
        enabled.push_back(m_btnSolveSeven);
    }
    for (QWidget* control : enabled)
        control->setEnabled(true);

    m_tips.Create(this);
    m_tips.Add(m_cbCoordSystem, "选择坐标系，可以自定义椭球");
    m_tips.Add(m_cbExpansion, "当投影面大地高不为0时，选择椭球膨胀方式。");
    m_tips.Add(m_edLatitude, "当投影面大地高不为0时，输入测区中心纬度，在度后加小数点表示，如12.34567表示12度34分56.7秒");
    m_tips.Add(m_edProjectionHeight, "当投影面不采用参考椭球面时，输入投影面大地高，等于正常高+高程异常");
    m_tips.Add(m_edMeridian, "中央子午线经度。在度后加小数点表示，如12.34567表示12度34分56.7秒");
    m_tips.Add(m_edMeridianAfter, "换带后中央子午线经度。在度后加小数点表示，如12.34567表示12度34分56.7秒");
    m_tips.Add(m_edProjectionHeightAfter, "当换带后投影面不采用参考椭球面时，输入投影面大地高，等于正常高+高程异常");

    // Has to follow the enabling loop, because the handler passes on whether the combo is enabled;
    // called earlier, it would see the combo still grey.
    OnSelchangeCoordSystem();
    return TRUE;
}

// Hands the current choice and the state of the combo to the helper, which sets the custom
// ellipsoid boxes accordingly.
void CAuxSetDlg::OnSelchangeCoordSystem()
{
    m_ellipsoid.Show(m_cbCoordSystem->currentIndex(), m_cbCoordSystem->isEnabled());
}

// Runs once to show the settings and again to read them. Reading writes into m_settings field by
// field, so after a refused value the earlier fields are already changed; that stays harmless
// because the caller copies the struct only after IDOK.
void CAuxSetDlg::DoDataExchange(CDataExchange* pDX)
{
    CAuxModel::CSettings& s = m_settings;
    DDX_CBIndex(pDX, m_cbCoordSystem, s.nCoordSystem);
    DDX_Check(pDX, m_chkY500km, s.bY500km);
    DDX_Text(pDX, m_edMeridian, s.dMeridianBefore);
    DDX_Text(pDX, m_edMeridianAfter, s.dMeridianAfter);
    DDX_Text(pDX, m_edReductionHeight, s.dReductionHeight);
    DDX_CBIndex(pDX, m_cbDistanceType, s.nDistanceType);
    DDX_Text(pDX, m_edRefraction, s.dRefraction);
    if (m_ellipsoid.Exchanges(pDX)) {
        DDX_Text(pDX, m_edCustomA, s.dCustomA);
        // The limits are metres and fit earth-sized ellipsoids: WGS-84, with 6378137 and 298.257,
        // lies inside both ranges.
        CheckRange(pDX, m_edCustomA, s.dCustomA, 6.3e6, 7.0e6);
        DDX_Text(pDX, m_edCustomInvF, s.dCustomInvF);
        CheckRange(pDX, m_edCustomInvF, s.dCustomInvF, 200, 400);
        // When showing, the combo has just received its index without an activated signal, so the
        // ellipsoid boxes are brought in line here.
        if (!pDX->m_bSaveAndValidate)
            OnSelchangeCoordSystem();
    }
    DDX_Text(pDX, m_edLatitude, s.dAreaLatitude);
    // The latitude is typed with degrees before the point, then minutes and seconds, so the limits
    // hold for this form as they stand.
    CheckRange(pDX, m_edLatitude, s.dAreaLatitude, -90, 90);
    DDX_CBIndex(pDX, m_cbExpansion, s.nExpansionMethod);
    DDX_Text(pDX, m_edProjectionHeight, s.dProjectionHeight);
    DDX_Text(pDX, m_edProjectionHeightAfter, s.dProjectionHeightAfter);
    for (int i = 0; i < 4; ++i)
        DDX_Text(pDX, m_edFourParams[i], s.dFourParams[i]);
    for (int i = 0; i < 7; ++i)
        DDX_Text(pDX, m_edSevenParams[i], s.dSevenParams[i]);
}

// Reads all boxes first; a refused value keeps the dialog open. The scale is checked only for the
// four-parameter group, so an unset scale does not stop the settings of other tools. A scale of
// 1.00002 passes, 0 or 0.05 is refused.
void CAuxSetDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const double scale = std::fabs(m_settings.dFourParams[3]);
    if (m_nToolGroup == 15 && (scale < 0.1 || scale > 10)) {
        MessageBox("四参数中的尺度输入不当。可直接输入，也可以由公共点解算。");
        return;
    }
    // The values were already read above, so the dialog is closed directly.
    EndDialog(IDOK);
}

// The solver runs on the view in g_pAuxView, which must exist, and reads the common points held
// there, not anything in m_settings. Both solvers write their results only once they have
// succeeded, so after a failure the parameters here are unchanged.
void CAuxSetDlg::SolveFromCommonPoints(int mode, int (CAuxModel::*solve)(double*) const, double* fields)
{
    CZbZhhCshDlg points(this);
    // The modes used here are 1 for the four-parameter points and 2 for the seven-parameter ones;
    // set before DoModal so the dialog opens on the right kind.
    points.m_nMode = mode;
    // Cancelled, or solved: the fields are shown, whatever was typed here since.
    if (points.DoModal() != IDOK || (g_pAuxView->*solve)(fields))
        UpdateData(FALSE);
}

void CAuxSetDlg::OnSolveFourParameters()
{
    SolveFromCommonPoints(1, &CAuxModel::SolveFourParameters, m_settings.dFourParams);
}

void CAuxSetDlg::OnSolveSevenParameters()
{
    SolveFromCommonPoints(2, &CAuxModel::SolveSevenParameters, m_settings.dSevenParams);
}

// Without a main frame the button does nothing.
void CAuxSetDlg::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(kToolsHelpPage, CString(), this);
}
