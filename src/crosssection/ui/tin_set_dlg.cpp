/*
 * Lays out the terrain-model settings page in its constructor and moves the values between
 * controls and fields in one exchange, where the numeric ones are range-checked.
 */
#include "crosssection/ui/tin_set_dlg.h"

#include "platform/data_exchange.h"

#include <QComboBox>
#include <QLineEdit>

CTinSetDlg::CTinSetDlg() : CQxSetPage(IDD)
{
    BeginGroup("数字地面模型 过滤条件：");
    BeginRow();
    AddCombo(IDC_EDGE_MULTIPLE, "数模三角形最大边长", {"2", "5", "10", "20", "50", "100", "1000"}, true);
    AddText("倍平均边长");
    EndRow();
    BeginRow();
    AddCombo(IDC_MIN_ANGLE, "数模三角形最小角度", {"0", "5", "10", "15", "30"}, true);
    AddText("度");
    EndRow();
    AddText("数模中超出以上条件的边缘三角形将被自动过滤删除。");
    EndGroup();
    BeginGroup("方格网土石方");
    AddEdit(IDC_GRID_SPACING, "方格间距：", "米");
    AddCombo(IDC_FORMULA, "方量计算公式：", {"平均高度法", "四角棱柱法", "四方棱柱法"});
    AddEdit(IDC_EXTENT, "计算范围允许超出数模：", "米");
    EndGroup();
    AddCombo(IDC_POINT_LABEL, "数模三维点图形显示：", {"高程", "点名", "点名与高程"});
}

void CTinSetDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, Item<QComboBox>(IDC_EDGE_MULTIPLE), m_nEdgeMultiple);
    // The limits are wider than the listed choices: the angle list ends at 30, but values up to 40
    // pass.
    DDV_MinMaxInt(pDX, m_nEdgeMultiple, 2, 1000);
    DDX_Text(pDX, Item<QComboBox>(IDC_MIN_ANGLE), m_nMinAngle);
    DDV_MinMaxInt(pDX, m_nMinAngle, 0, 40);
    DDX_Text(pDX, Item<QLineEdit>(IDC_GRID_SPACING), m_dGridSpacing);
    DDV_MinMaxDouble(pDX, m_dGridSpacing, 1.0, 500.0);
    // Formula and point label are stored as list positions, so reordering the constructor's items
    // would change what a saved number means; 1 is 四角棱柱法 here.
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_FORMULA), m_nFormula);
    DDX_Text(pDX, Item<QLineEdit>(IDC_EXTENT), m_dExtent);
    DDV_MinMaxDouble(pDX, m_dExtent, 0.0, 50.0);
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_POINT_LABEL), m_nPointLabel);
}
