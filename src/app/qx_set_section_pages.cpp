/*
 * Lays out three settings pages, for ground lines and section drawings, earthwork volumes and
 * tunnel sections, and moves their values between controls and members. The constructors build the
 * controls and DoDataExchange finds them again by id, so both must use the same ids. The exchange
 * works in both directions, filling the controls at initialisation and reading them back at OK.
 * Apart from the area gap, combo and radio choices are stored as positions, which makes the order
 * of entries and buttons part of the data.
 */
#include "app/qx_set_section_pages.h"

#include "platform/data_exchange.h"
#include "tunnel/tunnel_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

CHdmSetDlg1::CHdmSetDlg1() : CQxSetPage(IDD)
{
    BeginGroup("地面线");
    // The position is what gets stored: 由坐标反算 gives 2. Inserting or reordering entries would
    // change the meaning of values already held.
    AddCombo(IDC_OFFSET_TYPE, "平距类型:", {"相对中桩", "相对前点", "由坐标反算"});
    AddCombo(IDC_HEIGHT_TYPE, "高差类型", {"相对中桩", "相对前点", "绝对高程"});
    AddCombo(IDC_EXTENSION, "延伸不足:", {"不延伸", "坡度不变", "水平延伸"});
    BeginRow();
    AddCheck(IDC_TRUNCATE, "自动截断 宽度");
    AddEdit(IDC_TRUNCATE_WIDTH, nullptr, "米");
    EndRow();
    AddCheck(IDC_LABEL_GROUND, "地面线标注平距高程");
    AddText("注：三维坐标平距类型选“由坐标反算”，高差类型选“绝对高程”");
    EndGroup();
    BeginGroup("水沟及沟外边坡处理");
    AddEdit(IDC_DITCH_TOLERANCE, "沟外侧允许高差");
    AddCheck(IDC_DITCH_AS_FILL, "排水沟拉坡段作填方处理");
    AddCheck(IDC_FILL_OUTSIDE_DITCH, "挖方边沟及挡墙外为填方时按沟外填边坡戴帽");
    EndGroup();
    BeginGroup("横断面图");
    BeginRow();
    AddCheck(IDC_COLUMNS_FIXED, "分页图每页排放列数：");
    AddEdit(IDC_COLUMNS);
    EndRow();
    AddEdit(IDC_VERTICAL_SPACING, "断面图形纵向间距：");
    BeginRow();
    AddCheck(IDC_SPLIT_BY_KM, "按公里分列横向间距：");
    AddEdit(IDC_KM_SPACING);
    EndRow();
    AddEdit(IDC_HORIZONTAL_ADJUST, "分页图水平调整：");
    AddCombo(IDC_NUMBER_LABELS, "标注编号:", {"不标注", "标注边坡", "标注挡墙"});
    // The entries count up from 0, so the stored index is the spacing itself: choosing 5 stores 5,
    // and 0 means no grid.
    AddCombo(IDC_GRID, "网格间距：", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    AddCombo(IDC_PLATE_LABELS, "标注板块平距高程：", {"仅路基边缘", "路基边缘与车道", "全部板块"});
    AddCheck(IDC_LABEL_SLOPES, "边坡标注平距高程");
    AddCheck(IDC_ELEVATIONS_ONLY, "板块只标高程");
    EndGroup();
    AddText("注：横断面超欠挖检测的符号、单位及是否显示点名与隧道断面分析中的设置一致");
    // Qt emits clicked for the user's action and not for setChecked, so filling the check box
    // during initialisation does not run this handler.
    connect(Item<QCheckBox>(IDC_COLUMNS_FIXED), &QCheckBox::clicked, this, [this] { OnClickedColumnsFixed(); });
    connect(Item<QCheckBox>(IDC_TRUNCATE), &QCheckBox::clicked, this, [this] { OnClickedTruncate(); });
}

BOOL CHdmSetDlg1::OnInitDialog()
{
    CQxSetPage::OnInitDialog();
    CreateTips();
    AddTip(IDC_TRUNCATE, "地面线过宽时软件截断");
    AddTip(IDC_TRUNCATE_WIDTH, "指定地面线截断的宽度，软件会至少保留到占地界外1米。");
    AddTip(IDC_EXTENSION, "当地面线不足时，软件按何种方式延伸");
    AddTip(IDC_DITCH_TOLERANCE, "水沟戴帽后，如与地面高差小于该值则自动按水沟延伸开截断");
    AddTip(IDC_VERTICAL_SPACING, "横断面图在图纸上的绘制间隔，不是桩号间隔");
    AddTip(IDC_HORIZONTAL_ADJUST, "如果横断面左右宽度不均衡，可以指定一个偏移值以使图形居中绘制，特别是只有半幅施工的情况");
    AddTip(IDC_COLUMNS_FIXED, "横断面分页图每页排放列数是否指定，不指定则由软件自动确定");
    AddTip(IDC_COLUMNS, "横断面分页图每页排放列数。");
    AddTip(IDC_GRID, "横断面网络间距，0则不绘制网络。");
    AddTip(IDC_NUMBER_LABELS, "选择是否绘制边坡或挡墙的编号。");
    // The base initialisation has put m_bColumnsFixed into the check box by now, so the columns
    // box starts enabled or grey to match.
    OnClickedColumnsFixed();
    return TRUE;
}

void CHdmSetDlg1::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_OFFSET_TYPE), m_nOffsetType);
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_HEIGHT_TYPE), m_nHeightType);
    DDX_Text(pDX, Item<QLineEdit>(IDC_DITCH_TOLERANCE), m_dDitchTolerance);
    // A range check directly follows the exchange of its own field because, as in MFC, a failure
    // is pinned to the control exchanged last. Moved elsewhere, it would send the focus to the
    // wrong box.
    DDV_MinMaxDouble(pDX, m_dDitchTolerance, 0, 100);
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_EXTENSION), m_nExtension);
    DDX_Check(pDX, Item<QCheckBox>(IDC_COLUMNS_FIXED), m_bColumnsFixed);
    DDX_Text(pDX, Item<QLineEdit>(IDC_COLUMNS), m_nColumns);
    // The range holds even while the box is greyed out, so a value left there must still lie
    // between 0 and 100.
    DDV_MinMaxInt(pDX, m_nColumns, 0, 100);
    DDX_Check(pDX, Item<QCheckBox>(IDC_TRUNCATE), m_bTruncate);
    DDX_Text(pDX, Item<QLineEdit>(IDC_TRUNCATE_WIDTH), m_dTruncateWidth);
    DDV_MinMaxDouble(pDX, m_dTruncateWidth, 0, 500);
    DDX_Check(pDX, Item<QCheckBox>(IDC_LABEL_GROUND), m_bLabelGround);
    DDX_Text(pDX, Item<QLineEdit>(IDC_VERTICAL_SPACING), m_dVerticalSpacing);
    DDV_MinMaxDouble(pDX, m_dVerticalSpacing, 10, 200);
    DDX_Text(pDX, Item<QLineEdit>(IDC_KM_SPACING), m_dKmSpacing);
    DDV_MinMaxDouble(pDX, m_dKmSpacing, 50, 1000);
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_NUMBER_LABELS), m_nNumberLabels);
    DDX_Check(pDX, Item<QCheckBox>(IDC_DITCH_AS_FILL), m_bDitchAsFill);
    DDX_Text(pDX, Item<QLineEdit>(IDC_HORIZONTAL_ADJUST), m_nHorizontalAdjust);
    DDX_Check(pDX, Item<QCheckBox>(IDC_SPLIT_BY_KM), m_bSplitByKm);
    DDX_Check(pDX, Item<QCheckBox>(IDC_FILL_OUTSIDE_DITCH), m_bFillOutsideDitch);
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_GRID), m_nGrid);
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_PLATE_LABELS), m_nPlateLabels);
    DDX_Check(pDX, Item<QCheckBox>(IDC_LABEL_SLOPES), m_bLabelSlopes);
    DDX_Check(pDX, Item<QCheckBox>(IDC_ELEVATIONS_ONLY), m_bElevationsOnly);
}

void CHdmSetDlg1::OnClickedColumnsFixed()
{
    // Reads the check box itself rather than m_bColumnsFixed, which a click alone does not update.
    EnableItems({IDC_COLUMNS}, Item<QCheckBox>(IDC_COLUMNS_FIXED)->isChecked());
}

CHdmSetDlg2::CHdmSetDlg2() : CQxSetPage(IDD)
{
    BeginGroup("土石松实系数");
    BeginRow();
    const char* const classes[] = {"Ⅰ类土", "Ⅱ类土", "Ⅲ类土", "石"};
    // The four boxes take consecutive ids from IDC_FIRST_SWELL, so the three ids after it must
    // stay free. 石 is k = 3 and ends up in m_dSwell[3].
    for (int k = 0; k < 4; ++k)
        AddEdit(IDC_FIRST_SWELL + k, classes[k]);
    EndRow();
    AddCheck(IDC_ROCK_FIRST, "优先填石");
    EndGroup();
    BeginGroup("体积计算方法");
    AddRadio(IDC_AVERAGE_AREA, "平均断面法");
    AddRadio(IDC_PRISMOID, "棱台法");
    EndGroup();
    AddCombo(IDC_TOPSOIL, "清表方式:", {"不清表", "填方清表", "填挖全清表按地面线戴帽", "填挖全清表按清表线戴帽"});
    AddCheck(IDC_OVERFILL, "分期方量计入超填");
    AddCheck(IDC_FILL_TROUGH, "填方路槽延伸至边坡");
    AddCheck(IDC_CUT_WALLS, "挖方挡墙不计入方量");
    AddCheck(IDC_FILL_WALLS, "填方挡墙不计入埋地方量");
    AddCheck(IDC_WALLS_ABOVE, "挖方挡墙允许高出地面");
    AddCheck(IDC_CUT_TROUGH, "挖方路槽延伸");
    AddCheck(IDC_BENCHING, "挖台阶处理");
    AddEdit(IDC_BENCH_SLOPE, "挖台阶最小地面线坡度1:");
    BeginRow();
    AddEdit(IDC_BENCH_CROSSFALL, "平台坡度(%)：");
    AddEdit(IDC_BENCH_WIDTH, "平台宽度：");
    EndRow();
    AddCombo(IDC_WALL_LENGTH, "挡墙长度计算方式:", {"按桩号", "按实际"});
}

void CHdmSetDlg2::DoDataExchange(CDataExchange* pDX)
{
    for (int k = 0; k < 4; ++k) {
        // The same offset picks the box and the array element, so this loop has to match the one
        // that built the boxes. Each factor must lie between 0.1 and 10, which rules out zero.
        DDX_Text(pDX, Item<QLineEdit>(IDC_FIRST_SWELL + k), m_dSwell[k]);
        DDV_MinMaxDouble(pDX, m_dSwell[k], 0.1, 10);
    }
    DDX_Check(pDX, Item<QCheckBox>(IDC_ROCK_FIRST), m_bRockFirst);
    // The order of this list sets the number: average area is 0, prismoid is 1.
    DDX_Radio(pDX, {Item<QRadioButton>(IDC_AVERAGE_AREA), Item<QRadioButton>(IDC_PRISMOID)}, m_nVolumeMethod);
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_TOPSOIL), m_nTopsoil);
    DDX_Check(pDX, Item<QCheckBox>(IDC_OVERFILL), m_bOverfill);
    DDX_Check(pDX, Item<QCheckBox>(IDC_FILL_TROUGH), m_bFillTrough);
    DDX_Check(pDX, Item<QCheckBox>(IDC_CUT_WALLS), m_bCutWallsExcluded);
    DDX_Check(pDX, Item<QCheckBox>(IDC_BENCHING), m_bBenching);
    DDX_Check(pDX, Item<QCheckBox>(IDC_FILL_WALLS), m_bFillWallsExcluded);
    DDX_Text(pDX, Item<QLineEdit>(IDC_BENCH_SLOPE), m_dBenchSlope);
    // The number is the n of a slope 1:n, so the range runs from 1:1, the steepest, to 1:10.
    DDV_MinMaxDouble(pDX, m_dBenchSlope, 1, 10);
    DDX_Text(pDX, Item<QLineEdit>(IDC_BENCH_CROSSFALL), m_dBenchCrossfall);
    DDX_Text(pDX, Item<QLineEdit>(IDC_BENCH_WIDTH), m_dBenchWidth);
    DDV_MinMaxDouble(pDX, m_dBenchWidth, 0.5, 10);
    DDX_Check(pDX, Item<QCheckBox>(IDC_WALLS_ABOVE), m_bWallsAboveGround);
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_WALL_LENGTH), m_nWallLength);
    DDX_Check(pDX, Item<QCheckBox>(IDC_CUT_TROUGH), m_bCutTrough);
}

CQxSetSdDlg::CQxSetSdDlg() : CQxSetPage(IDD)
{
    BeginGroup("连续实测数据分解断面方式");
    AddRadio(IDC_SPLIT_AUTO, "自动区分(距断面第一点的里程差在允许范围内为同一断面)");
    BeginRow();
    // A row layout is not a parent widget, so the button in this row still belongs to the group
    // box and excludes the other two.
    AddRadio(IDC_SPLIT_CODE, "按编码区分（在实测点的编码中输入有");
    AddEdit(IDC_CODE, nullptr, "时为新断面开始点");
    EndRow();
    AddRadio(IDC_SPLIT_STATION, "按指定桩号区分(断面的各测量点或至少第一个点输入有桩号）");
    AddEdit(IDC_TOLERANCE, "隧道同一断面各测量点允许里程差：", "米");
    AddCheck(IDC_CLOCKWISE, "同一隧道断面内各测量点自动顺时针排序");
    EndGroup();
    AddEdit(IDC_SPACING, "隧道分析图显示间距：");
    AddCheck(IDC_POINT_NAMES, "断面图显示点名");
    AddCheck(IDC_REMOVE_DIFFERENCE, "消除里程差影响");
    AddEdit(IDC_VERTICAL_ADJUST, "分页图位置垂直调整：");
    AddEdit(IDC_COLUMNS, "分页图指定列数：");
    AddCombo(IDC_DATUM, "隧道中心高程基准：", {"线路中桩", "纵断设计高程", "路面高程"});
    AddCombo(IDC_SIGN, "超欠挖表示方法：", {"文字表示", "超正欠负", "超负欠正"});
    AddCombo(IDC_UNIT, "超欠挖单位：", {"米", "厘米", "毫米"});
    AddCombo(IDC_AREA_METHOD, "面积计算方式：", {"折线", "拟合"});
    BeginRow();
    m_chkLocalArea = AddCheck(IDC_LOCAL_AREA, "计算局部面积，当点间距大于");
    AddCombo(IDC_AREA_GAP, nullptr, {"1", "2", "3", "4", "5", "6"}, true);
    AddText("米时面积断开不计");
    EndRow();
    AddCheck(IDC_SHOW_EXCAVATION, "断面图显示超欠挖");
    for (int id : {IDC_SPLIT_AUTO, IDC_SPLIT_CODE, IDC_SPLIT_STATION})
        connect(Item<QRadioButton>(id), &QRadioButton::clicked, this, [this] { ApplyRules(); });
    connect(m_chkLocalArea, &QCheckBox::clicked, this, [this] { ApplyRules(); });
}

BOOL CQxSetSdDlg::OnInitDialog()
{
    CQxSetPage::OnInitDialog();
    CreateTips();
    AddTip(IDC_DATUM, "隧道中心高程确定方式。路面高程指隧道中心偏离线路中线时按横坡计算该处路面高程作为隧道是心高程");
    AddTip(IDC_VERTICAL_ADJUST, "调整隧道分页图中图形的垂直位置，输入正值，图形上移，否则下移");
    AddTip(IDC_COLUMNS, "每页纸绘制隧道图的列数。输入0则由软件自动确定");
    AddTip(IDC_SPACING, "隧道分析图的间距，以避免图形间距过大或产生重叠。");
    AddTip(IDC_TOLERANCE, "隧道各测量点应位于中线的法线方向上，在此输入允许偏差，超出该偏差则视为不同的断面。");
    // Must come after the base initialisation: ApplyRules reads the controls into the members, and
    // with controls not yet filled it would overwrite the values the opener set.
    ApplyRules();
    return TRUE;
}

void CQxSetSdDlg::DoDataExchange(CDataExchange* pDX)
{
    // The positions are 0 automatic, 1 by code and 2 by station. ApplyRules and the settings
    // dialog's OK both test for 1, so the order must hold.
    DDX_Radio(pDX, {Item<QRadioButton>(IDC_SPLIT_AUTO), Item<QRadioButton>(IDC_SPLIT_CODE),
                    Item<QRadioButton>(IDC_SPLIT_STATION)}, m_nSplitMode);
    // The ranges are those the tunnel section's reader holds a file's values to.
    const auto range = [](const char* key) { return *FindTunnelSetting(key); };
    DDX_Text(pDX, Item<QLineEdit>(IDC_TOLERANCE), m_dTolerance);
    DDV_MinMaxDouble(pDX, m_dTolerance, range("连续断面分解偏差").min, range("连续断面分解偏差").max);
    DDX_Text(pDX, Item<QLineEdit>(IDC_CODE), m_strCode);
    DDX_Check(pDX, Item<QCheckBox>(IDC_CLOCKWISE), m_bClockwise);
    DDX_Text(pDX, Item<QLineEdit>(IDC_SPACING), m_dSpacing);
    DDV_MinMaxDouble(pDX, m_dSpacing, range("隧道图形间距").min, range("隧道图形间距").max);
    DDX_Check(pDX, Item<QCheckBox>(IDC_POINT_NAMES), m_bPointNames);
    DDX_Check(pDX, Item<QCheckBox>(IDC_REMOVE_DIFFERENCE), m_bRemoveDifference);
    DDX_Text(pDX, Item<QLineEdit>(IDC_VERTICAL_ADJUST), m_nVerticalAdjust);
    DDX_Text(pDX, Item<QLineEdit>(IDC_COLUMNS), m_nColumns);
    DDV_MinMaxInt(pDX, m_nColumns, static_cast<int>(range("分页图页数").min),
                  static_cast<int>(range("分页图页数").max));
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_DATUM), m_nDatum);
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_SIGN), m_nSign);
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_UNIT), m_nUnit);
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_AREA_METHOD), m_nAreaMethod);
    // Takes the text and not the index, so a typed gap works too: picking the first entry, 1,
    // stores 1 where an index would store 0.
    DDX_Text(pDX, Item<QComboBox>(IDC_AREA_GAP), m_dAreaGap);
    DDX_Check(pDX, m_chkLocalArea, m_bLocalArea);
    DDX_Check(pDX, Item<QCheckBox>(IDC_SHOW_EXCAVATION), m_bShowExcavation);
}

void CQxSetSdDlg::ApplyRules()
{
    // Brings m_nSplitMode and m_bLocalArea in line with the click before they decide what is
    // enabled. It reads the whole page, so the range checks run here too.
    UpdateData(TRUE);
    EnableItems({IDC_CODE}, m_nSplitMode == 1);
    EnableItems({IDC_AREA_GAP}, m_bLocalArea != 0);
}
