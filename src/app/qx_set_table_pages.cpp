#include "app/qx_set_table_pages.h"

#include "platform/data_exchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

CQxSetZhqbDlg::CQxSetZhqbDlg() : CQxSetPage(IDD)
{
    BeginGroup("直曲表类型");
    AddRadio(IDC_CURVE_TABLE_FIRST, "不带坐标(单行显示)");
    AddRadio(IDC_CURVE_TABLE_FIRST + 1, "不带坐标(双行显示)");
    AddRadio(IDC_CURVE_TABLE_FIRST + 2, "带坐标(分三行显示)");
    EndGroup();
    BeginGroup("线元表类型");
    AddRadio(IDC_ELEMENT_TABLE_FIRST, "按线型单元");
    AddRadio(IDC_ELEMENT_TABLE_FIRST + 1, "按线型主点");
    EndGroup();
}

void CQxSetZhqbDlg::DoDataExchange(CDataExchange* pDX)
{
    const int c = IDC_CURVE_TABLE_FIRST;
    DDX_Radio(pDX, {Item<QRadioButton>(c), Item<QRadioButton>(c + 1), Item<QRadioButton>(c + 2)}, m_nCurveTableType);
    const int e = IDC_ELEMENT_TABLE_FIRST;
    DDX_Radio(pDX, {Item<QRadioButton>(e), Item<QRadioButton>(e + 1)}, m_nElementTableType);
}

CQxSetLjbDlg::CQxSetLjbDlg() : CQxSetPage(IDD)
{
    BeginGroup("计算以下桩的数据");
    for (int k = 0; k < 8; ++k)
        AddCheck(IDC_FIRST_KIND + k, g_szQxStationKinds[k]);
    EndGroup();
    BeginGroup("表格样式");
    AddRadio(IDC_STYLE_FIRST, "显示路基宽度及与设计高之差");
    AddRadio(IDC_STYLE_FIRST + 1, "显示各板块宽度及与设计高之差");
    AddRadio(IDC_STYLE_FIRST + 2, "显示各板块宽度及横坡");
    EndGroup();
}

BOOL CQxSetLjbDlg::OnInitDialog()
{
    CQxSetPage::OnInitDialog();
    CreateTips();
    return TRUE;
}

void CQxSetLjbDlg::DoDataExchange(CDataExchange* pDX)
{
    for (int k = 0; k < 8; ++k)
        DDX_Check(pDX, Item<QCheckBox>(IDC_FIRST_KIND + k), m_bKinds[k]);
    const int s = IDC_STYLE_FIRST;
    DDX_Radio(pDX, {Item<QRadioButton>(s), Item<QRadioButton>(s + 1), Item<QRadioButton>(s + 2)}, m_nTableStyle);
}

CQxSetZhzhZbDlg::CQxSetZhzhZbDlg() : CQxSetPage(IDD)
{
    BeginGroup("计算以下桩的数据");
    for (int k = 0; k < 9; ++k)
        AddCheck(IDC_FIRST_KIND + k, g_szQxStationKinds[k]);
    EndGroup();
    AddCheck(IDC_HUNDRED_ONLY, "平面图形中桩号仅标注至百米桩");
    AddEdit(IDC_COLUMNS, "中线逐桩表显示列数：");
    AddCheck(IDC_FULL_STATION, "平面图标注完整桩号");
    AddCombo(IDC_LABEL_DIRECTION, "平面图桩号标注字头朝向：", {"小里程", "大里程"});
    AddText("说明：中边线逐桩坐标表中显示哪些板块的坐标、高程及平面图形中显示哪些板块的图形，请在“道路板块设置”中设定。");
}

BOOL CQxSetZhzhZbDlg::OnInitDialog()
{
    CQxSetPage::OnInitDialog();
    CreateTips();
    AddTip(IDC_FULL_STATION, "平面图绘制完整桩号，不按公里桩、百米桩方式绘制");
    return TRUE;
}

void CQxSetZhzhZbDlg::DoDataExchange(CDataExchange* pDX)
{
    for (int k = 0; k < 9; ++k)
        DDX_Check(pDX, Item<QCheckBox>(IDC_FIRST_KIND + k), m_bKinds[k]);
    DDX_Check(pDX, Item<QCheckBox>(IDC_HUNDRED_ONLY), m_bHundredOnly);
    DDX_Text(pDX, Item<QLineEdit>(IDC_COLUMNS), m_nCentreColumns);
    DDV_MinMaxInt(pDX, m_nCentreColumns, 1, 20);
    DDX_Check(pDX, Item<QCheckBox>(IDC_FULL_STATION), m_bFullStation);
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_LABEL_DIRECTION), m_nLabelDirection);
}

CQxSetXshQwDlg::CQxSetXshQwDlg() : CQxSetPage(IDD)
{
    BeginGroup("表格数据字体高度");
    BeginRow();
    AddEdit(IDC_DISPLAY_HEIGHT, "显示高度");
    AddEdit(IDC_PRINT_HEIGHT, "打印字高(mm)");
    EndRow();
    EndGroup();
    AddCombo(IDC_HEADER_ROWS, "表格上方显示行数:", {"0", "1", "2", "3"});
    AddCombo(IDC_FOOTER_ROWS, "表格下方显示行数:", {"0", "1"});
    BeginGroup("小数取位(小数点后保留的位数)");
    const char* const decimals[] = {"角度(\")", "距离(m)", "高差(m)", "高程(m)",
                                    "坐标(m)", "桩号(m)", "坡度(%)", "经纬度(\")"};
    for (int k = 0; k < 8; k += 2) {
        BeginRow();
        AddEdit(IDC_FIRST_DECIMALS + k, decimals[k]);
        AddEdit(IDC_FIRST_DECIMALS + k + 1, decimals[k + 1]);
        EndRow();
    }
    BeginRow();
    AddEdit(IDC_EARTHWORK_DECIMALS, "土石方量");
    AddEdit(IDC_AREA_DECIMALS, "横断面积");
    EndRow();
    EndGroup();
    AddCombo(IDC_ANGLE_UNIT, "成果表格中角度单位：",
             {"度.分秒", "度 分 秒", "度°分'秒\"", "度:分:秒", "度", "弧度"});
    BeginRow();
    AddEdit(IDC_FIRST_MARGIN + 2, "左距(mm)左：");
    AddEdit(IDC_FIRST_MARGIN + 3, "右：");
    AddEdit(IDC_FIRST_MARGIN, "上：");
    AddEdit(IDC_FIRST_MARGIN + 1, "下：");
    EndRow();
    AddCheck(IDC_FIT_WIDTH, "打印表格宽度适应纸宽");
    AddCheck(IDC_FILL_HEIGHT, "打印表格添加空行适应纸高");
    AddCheck(IDC_STRIP_ZEROS, "桩号去除小数末尾的“0”");
}

void CQxSetXshQwDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, Item<QLineEdit>(IDC_DISPLAY_HEIGHT), m_nDisplayHeight);
    DDV_MinMaxInt(pDX, m_nDisplayHeight, 9, 30);
    DDX_Text(pDX, Item<QLineEdit>(IDC_PRINT_HEIGHT), m_dPrintHeight);
    DDV_MinMaxDouble(pDX, m_dPrintHeight, 1, 10);
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_HEADER_ROWS), m_nHeaderRows);
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_FOOTER_ROWS), m_nFooterRows);
    for (int k = 0; k < 8; ++k) {
        DDX_Text(pDX, Item<QLineEdit>(IDC_FIRST_DECIMALS + k), m_nDecimals[k]);
        DDV_MinMaxInt(pDX, m_nDecimals[k], 0, 6);
    }
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_ANGLE_UNIT), m_nAngleUnit);
    for (int k = 0; k < 4; ++k) {
        DDX_Text(pDX, Item<QLineEdit>(IDC_FIRST_MARGIN + k), m_nMargins[k]);
        DDV_MinMaxInt(pDX, m_nMargins[k], 0, 50);
    }
    DDX_Text(pDX, Item<QLineEdit>(IDC_EARTHWORK_DECIMALS), m_nEarthworkDecimals);
    DDV_MinMaxInt(pDX, m_nEarthworkDecimals, 0, 6);
    DDX_Check(pDX, Item<QCheckBox>(IDC_FIT_WIDTH), m_bFitWidth);
    DDX_Check(pDX, Item<QCheckBox>(IDC_FILL_HEIGHT), m_bFillHeight);
    DDX_Text(pDX, Item<QLineEdit>(IDC_AREA_DECIMALS), m_nAreaDecimals);
    DDV_MinMaxInt(pDX, m_nAreaDecimals, 0, 6);
    DDX_Check(pDX, Item<QCheckBox>(IDC_STRIP_ZEROS), m_bStripZeros);
}
