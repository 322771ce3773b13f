/*
 * Builds four settings pages that follow one path: the constructor lays out the controls,
 * OnInitDialog adds the tips and greys fields that depend on another choice, and DoDataExchange
 * moves values between controls and members in both directions. The click handlers read the
 * controls rather than the members, since the members catch up only when an exchange runs. Control
 * ids are unique within a page but not across pages: 1028 is the extension field on the first page
 * and the spiral step on the second.
 */
#include "app/qx_set_alignment_pages.h"

#include "platform/data_exchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

CQxSetBaseDlg::CQxSetBaseDlg() : CQxSetPage(IDD)
{
    AddEdit(IDC_INTERVAL, "桩号间隔(m)");
    AddEdit(IDC_TOLERANCE, "桩号允许偏差(mm)");
    BeginRow();
    AddCheck(IDC_PREFIX_ON, "桩号前冠号为：");
    AddEdit(IDC_PREFIX);
    // The exchange stores the index of the chosen entry, not its text, so the entries must keep
    // their order. The same holds for the other combos on these pages.
    AddCombo(IDC_PREFIX_INCREMENT, "桩号断链递增：", {"不递增", "按字母", "按数字", "自由输入"});
    EndRow();
    AddRadio(IDC_RANGE_ALL, "全线(计算输入到软件中的全部数据)");
    BeginRow();
    AddRadio(IDC_RANGE_PART, "指定从起始桩");
    AddEdit(IDC_RANGE_START);
    AddEdit(IDC_RANGE_END, "至终止桩");
    EndRow();
    AddCombo(IDC_NUMBERING, "桩号递增方式", {"整桩号", "起点递增"});
    AddEdit(IDC_EXTENSION, "反算允许延伸里程(m)");
    BeginRow();
    // This row is built and then hidden. DoDataExchange still looks up its edit by id, so the
    // control has to exist even though the user never sees it.
    AddText("纵断桩号允许偏差(mm)")->hide();
    AddEdit(IDC_PROFILE_TOLERANCE)->hide();
    EndRow();
    connect(Item<QCheckBox>(IDC_PREFIX_ON), &QCheckBox::clicked, this, [this] { OnClickedPrefixOn(); });
    for (int id : {IDC_RANGE_ALL, IDC_RANGE_PART})
        connect(Item<QRadioButton>(id), &QRadioButton::clicked, this, [this] { OnClickedRange(); });
}

BOOL CQxSetBaseDlg::OnInitDialog()
{
    CQxSetPage::OnInitDialog();
    CreateTips();
    AddTip(IDC_PREFIX_ON, "在桩号的K前冠上一个字符串，如断链或匝道，仅对计算成果有效，输入数据不需冠号");
    AddTip(IDC_PREFIX, "在桩号的K前需添加的字符串。");
    AddTip(IDC_PREFIX_INCREMENT, "不递增则冠上相同的串，按字母递增，如A变成B，按数字递增，如A1变成A2，自由输入则在断链数据中指定");
    AddTip(IDC_TOLERANCE, "同一个桩在不同的计算或输入中可能略有些差异，在此设置允许值。此值应比桩号的精确度略大，比如桩号输入仅精确至厘米，则此允许值应大于或等于1厘米");
    AddTip(IDC_EXTENSION, "由坐标反算里程里，允许超出线路前或后多少米");
    AddTip(IDC_INTERVAL, "计算逐桩坐标时采用的桩间距");
    AddTip(IDC_RANGE_ALL, "计算所有输入到软件的数据");
    AddTip(IDC_RANGE_PART, "逐桩坐标及图形等仅计算指定桩号区间内的数据，直曲表、线元一览表等仍将计算全线。交点法起点桩号请在“平面设计线”中指定。");
    // Qt emits clicked for a user's action, not when code sets the button. These calls therefore
    // bring the greyed fields into line with the loaded settings; without them the fields would
    // open enabled whatever the choice.
    OnClickedPrefixOn();
    OnClickedRange();
    return TRUE;
}

void CQxSetBaseDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, Item<QLineEdit>(IDC_INTERVAL), m_dInterval);
    // Each range check comes right after the exchange of its own field, so that on saving it
    // judges the value just read. Keep the pairs together when adding fields.
    DDV_MinMaxDouble(pDX, m_dInterval, 0.1, 100000);
    DDX_Text(pDX, Item<QLineEdit>(IDC_TOLERANCE), m_dStationTolerance);
    DDV_MinMaxDouble(pDX, m_dStationTolerance, 0.1, 100);
    DDX_Check(pDX, Item<QCheckBox>(IDC_PREFIX_ON), m_bPrefix);
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_PREFIX_INCREMENT), m_nPrefixIncrement);
    DDX_Text(pDX, Item<QLineEdit>(IDC_PREFIX), m_strPrefix);
    // The position in this list is the stored number: the first button gives 0, the second 1.
    // Swapping them would reverse the meaning of existing settings.
    DDX_Radio(pDX, {Item<QRadioButton>(IDC_RANGE_ALL), Item<QRadioButton>(IDC_RANGE_PART)}, m_nRangeMode);
    DDX_Text(pDX, Item<QLineEdit>(IDC_RANGE_START), m_strRangeStart);
    DDX_Text(pDX, Item<QLineEdit>(IDC_RANGE_END), m_strRangeEnd);
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_NUMBERING), m_nNumberingMode);
    DDX_Text(pDX, Item<QLineEdit>(IDC_EXTENSION), m_dBackCalcExtension);
    DDV_MinMaxDouble(pDX, m_dBackCalcExtension, 0, 1000);
    DDX_Text(pDX, Item<QLineEdit>(IDC_PROFILE_TOLERANCE), m_dProfileTolerance);
    DDV_MinMaxDouble(pDX, m_dProfileTolerance, 0.1, 1000);
}

void CQxSetBaseDlg::OnClickedPrefixOn()
{
    EnableItems({IDC_PREFIX, IDC_PREFIX_INCREMENT}, Item<QCheckBox>(IDC_PREFIX_ON)->isChecked());
}

void CQxSetBaseDlg::OnClickedRange()
{
    EnableItems({IDC_RANGE_START, IDC_RANGE_END}, Item<QRadioButton>(IDC_RANGE_PART)->isChecked());
}

CQxSetPmDlg::CQxSetPmDlg() : CQxSetPage(IDD)
{
    AddEdit(IDC_PRECISION, "回旋线计算精度(mm)");
    AddEdit(IDC_SPIRAL_STEP, "缓和线模拟步长(m)");
    AddEdit(IDC_EDGE_STEP, "道路边线模拟步长(m)");
    AddCheck(IDC_AUTO_STEP, "自动确定模拟步长");
    AddCombo(IDC_CORNER, "道路折线外边线转角处理：", {"保持折线", "圆弧过渡"});
    BeginGroup("平面计算方法");
    AddRadio(IDC_METHOD_JD, "采用交点法");
    AddRadio(IDC_METHOD_ELEMENT, "采用线元法(含坐标法)");
    AddCheck(IDC_MAKE_DEFAULT, "将当前计算方法设为默认");
    EndGroup();
    connect(Item<QCheckBox>(IDC_AUTO_STEP), &QCheckBox::clicked, this, [this] { OnClickedAutoStep(); });
}

BOOL CQxSetPmDlg::OnInitDialog()
{
    CQxSetPage::OnInitDialog();
    CreateTips();
    AddTip(IDC_MAKE_DEFAULT, "选择此项则下次打开软件时将默认为当前选择的平面计算方法");
    AddTip(IDC_PRECISION, "计算回旋线坐标时的精度，软件根据此设置自动确定回旋线计算公式所需的多项式项数，默认为0.1mm");
    AddTip(IDC_SPIRAL_STEP, "指定用于模拟缓和线图形的短直线长度。通常在准备将图形输出到CAD时才指定为较小值，以便在CAD中可以查询坐标、距离等信息");
    AddTip(IDC_AUTO_STEP, "自动确定缓和线及道路边线模拟步长，建议选用。精度要求较高时，在将图形输出到CAD前可考虑取消该选择并指定较小的模拟步长");
    AddTip(IDC_EDGE_STEP, "指定用于模拟道路边线的短直线长度。通常在准备将图形输出到CAD时才指定为较小值，以便在CAD中可以查询坐标、距离等信息");
    OnClickedAutoStep();
    return TRUE;
}

void CQxSetPmDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, Item<QLineEdit>(IDC_PRECISION), m_dClothoidPrecision);
    DDV_MinMaxDouble(pDX, m_dClothoidPrecision, 0.01, 100);
    DDX_Text(pDX, Item<QLineEdit>(IDC_SPIRAL_STEP), m_dSpiralStep);
    DDV_MinMaxDouble(pDX, m_dSpiralStep, 0.2, 10);
    DDX_Check(pDX, Item<QCheckBox>(IDC_AUTO_STEP), m_bAutoStep);
    // The list order again sets the value, so the intersection-point button must stay first to
    // keep its 0.
    DDX_Radio(pDX, {Item<QRadioButton>(IDC_METHOD_JD), Item<QRadioButton>(IDC_METHOD_ELEMENT)}, m_nPlanDataType);
    DDX_Check(pDX, Item<QCheckBox>(IDC_MAKE_DEFAULT), m_bMakeDefault);
    DDX_Text(pDX, Item<QLineEdit>(IDC_EDGE_STEP), m_dEdgeStep);
    DDV_MinMaxDouble(pDX, m_dEdgeStep, 0.2, 10);
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_CORNER), m_nCornerTreatment);
}

void CQxSetPmDlg::OnClickedAutoStep()
{
    // The condition is negated because the steps are typed by hand only while the automatic choice
    // is off. Greying does not exempt them from DoDataExchange, which still exchanges both and
    // checks them against 0.2 to 10.
    EnableItems({IDC_SPIRAL_STEP, IDC_EDGE_STEP}, !Item<QCheckBox>(IDC_AUTO_STEP)->isChecked());
}

CQxSetZdmDlg::CQxSetZdmDlg() : CQxSetPage(IDD)
{
    BeginGroup("计算以下桩的数据");
    // Box k gets the id IDC_FIRST_KIND + k, so the nine kinds take 1041 to 1049. The bands start
    // at 1050, which means a tenth kind would collide with the first band.
    for (int k = 0; k < 9; ++k)
        AddCheck(IDC_FIRST_KIND + k, g_szQxStationKinds[k]);
    EndGroup();
    BeginGroup("纵断面图");
    const char* const bands[] = {"地质概况", "坡度坡长", "设计高程", "地面高程",
                                 "填挖高度", "里程桩号", "平曲线", "超高渐变图"};
    for (int k = 0; k < 8; ++k)
        AddCheck(IDC_FIRST_BAND + k, bands[k]);
    EndGroup();
    AddEdit(IDC_RULER, "标尺精度(m)");
    AddCombo(IDC_CURVE_METHOD, "竖曲线计算：", {"传统算法", "精确算法"});
    AddEdit(IDC_PAVEMENT, "路面结构层厚(m)");
}

BOOL CQxSetZdmDlg::OnInitDialog()
{
    CQxSetPage::OnInitDialog();
    CreateTips();
    AddTip(IDC_RULER, "指标尺上每隔多少米标注一个高程数字。");
    AddTip(IDC_CURVE_METHOD, "传统为近似算法，高等级道路建议采用精确算法。");
    AddTip(IDC_PAVEMENT, "输入0则仅计算一条设计线高程，输入非0值则计算设计路面线、路基线高程。");
    return TRUE;
}

void CQxSetZdmDlg::DoDataExchange(CDataExchange* pDX)
{
    // The same offset ties each box to its array slot: box 1043 belongs to m_bKinds[2]. The loop
    // bounds must match those in the constructor and the array sizes.
    for (int k = 0; k < 9; ++k)
        DDX_Check(pDX, Item<QCheckBox>(IDC_FIRST_KIND + k), m_bKinds[k]);
    DDX_Text(pDX, Item<QLineEdit>(IDC_RULER), m_nRulerInterval);
    DDV_MinMaxInt(pDX, m_nRulerInterval, 1, 10);
    for (int k = 0; k < 8; ++k)
        DDX_Check(pDX, Item<QCheckBox>(IDC_FIRST_BAND + k), m_bBands[k]);
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_CURVE_METHOD), m_nCurveMethod);
    DDX_Text(pDX, Item<QLineEdit>(IDC_PAVEMENT), m_dPavementThickness);
    // Negative thicknesses down to -100 are accepted, not just zero and above.
    DDV_MinMaxDouble(pDX, m_dPavementThickness, -100, 100);
}

CQxSetJkChgDlg::CQxSetJkChgDlg() : CQxSetPage(IDD)
{
    m_cbAxis = AddCombo(IDC_AXIS, "超高旋转轴位置：(高程设计线位置)",
                        {"道路中线", "内侧车道边缘", "外侧车道边缘", "中分带两侧", "平面设计线左侧", "平面设计线右侧"});
    BeginRow();
    // The label's object name is its control id as text, "1062", so it can be found by number.
    AddText("超高旋转轴距中线(m)：")->setObjectName(QString::number(IDC_AXIS_OFFSET_LABEL));
    AddEdit(IDC_AXIS_OFFSET);
    EndRow();
    AddText("说明：\n  1、请先进行道路板块设置；\n  2、高程设计线与超高旋转轴为同一位置。\n  3、当道路设置有中分带时，超高旋转轴位置才能选择“中分带两侧”。铁路轨道工程不必选择。\n  4、平面设计线左侧”与“右侧”选项用于分离式路基超高旋转轴在平面设计线一侧的固定距离处.");
    // Qt emits activated just for a choice made by the user, which is why OnInitDialog calls the
    // handler itself.
    connect(m_cbAxis, &QComboBox::activated, this, [this] { OnSelChangeAxis(); });
}

BOOL CQxSetJkChgDlg::OnInitDialog()
{
    CQxSetPage::OnInitDialog();
    CreateTips();
    AddTip(IDC_AXIS_OFFSET, "超高旋转轴至道路中线的距离");
    OnSelChangeAxis();
    return TRUE;
}

void CQxSetJkChgDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, m_cbAxis, m_nAxis);
    DDX_Text(pDX, Item<QLineEdit>(IDC_AXIS_OFFSET), m_dAxisOffset);
}

void CQxSetJkChgDlg::OnSelChangeAxis()
{
    const int axis = m_cbAxis->currentIndex();
    // The offset can be typed for the lane edges (1 and 2) and for the left or right of the plan
    // line (4 and 5). The centre line (0) and the two sides of the median (3) leave it greyed.
    EnableItems({IDC_AXIS_OFFSET}, axis == 1 || axis == 2 || axis == 4 || axis == 5);
}
