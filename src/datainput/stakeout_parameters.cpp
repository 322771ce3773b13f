// The seven setting-out values of the current row (method, station and backsight points, side-stake
// angle, left and right offsets, extra stakes), which live in the row's record and not in the grid:
// the navigation panel's property list shows and edits them.

#include "app/left_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "setout/dlfy_kind_columns.h"
#include "setout/ui/dlfy_view.h"
#include "table/property_list.h"

namespace {

constexpr int kParameterRows = 7;
constexpr int kMethodRow = 0;

struct ParameterAttributes {
    int type;
    const char* hint;
};

constexpr ParameterAttributes kNotUsed{12, "当前计算不可用"};
constexpr ParameterAttributes kExtraStakes{8, "加桩，多个桩号间以分号分隔"};

// By row: the vertical curve, the cone slope, every other kind.
constexpr ParameterAttributes kVerticalCurveRows[kParameterRows] = {
    kNotUsed, kNotUsed, kNotUsed, kNotUsed, kNotUsed, kNotUsed, kExtraStakes,
};
constexpr ParameterAttributes kConeSlopeRows[kParameterRows] = {
    {10, "选择放样方式，锥坡放样仅支持“极坐标法”"},
    {9, "请选择放样时的测站点。如为其它点，请直接输入坐标，X、Y中间以半角分号分隔。"},
    {9, "请选择放样时的后视点。如为其它点，请直接输入坐标，X、Y中间以半角分号分隔。"},
    kNotUsed, kNotUsed, kNotUsed, kNotUsed,
};
constexpr ParameterAttributes kCurveRows[kParameterRows] = {
    {10, "选择放样方式，默认为“极坐标法”"},
    {9, "采用极坐标法时请选择放样时的测站点，任意直线支距法时为直线起点(坐标原点)。如为其它点，请直接输入坐标，X、Y中间以半角分号分隔。仅对极坐标法及任意直线支距法有效。"},
    {9, "采用极坐标法时请选择放样时的后视点，任意直线支距法时为直线终点(X轴方向)。如为其它点，请直接输入坐标，X、Y中间以半角分号分隔。仅对极坐标法及任意直线支距法有效。"},
    {7, "边桩与道路切线的夹角，左负右正，不输则默认为90度。"},
    {8, "需计算左边桩时输入。多个边桩以分号分隔"},
    {8, "需计算右边桩时输入。多个边桩以分号分隔"},
    kExtraStakes,
};

} // namespace

void CDataView::ShowStakeoutParameters()
{
    if (m_strDataType.Find("DLFY_") < 0)
        return;
    CPropertyList* list = g_pLeftView ? g_pLeftView->m_pPropertyList : nullptr;
    if (!list || list->m_arrItem.GetSize() < kParameterRows)
        return;
    const int r = m_List.GetCurRow();
    const ParameterAttributes* rows = m_strDataType == "DLFY_SHQX"    ? kVerticalCurveRows
                                      : m_strDataType == "DLFY_ZHPFY" ? kConeSlopeRows
                                                                      : kCurveRows;
    for (int i = 0; i < kParameterRows; ++i) {
        list->m_arrItem[i].m_nType = rows[i].type;
        list->m_arrItem[i].m_strTip = rows[i].hint;
    }
    list->Invalidate();
    for (int i = 0; i < kParameterRows; ++i)
        list->SetItemText(i, 1, "");
    if (r < 0)
        return;

    // The kinds that keep the values in their records; the others show the default method only.
    const int kind = CDlFyView::FindKind(m_strDataType);
    const DlfyKindColumns* columns = kind >= 0 ? &DlfyKindColumnsOf(kind) : nullptr;
    if (columns && columns->common != DlfyCommonValues::None && g_pDlFyView) {
        // The trailing blank row has no record and shows nothing, not even the default method.
        if (r >= g_pDlFyView->GetRowCount(m_strDataType))
            return;
        int k = 0;
        CDlFyView::ForEachKindList(*g_pDlFyView, [&](const auto& records) {
            if (k++ != kind)
                return;
            for (int i = 0; i < kParameterRows; ++i)
                if (columns->commonFields[i] >= 0)
                    list->SetItemText(i, 1, records[r].m_str[columns->commonFields[i]]);
        });
    }
    if (m_strDataType != "DLFY_SHQX") {
        const CString method = list->GetItemText(kMethodRow, 1);
        if (method.IsEmpty() || method == "显示图形")
            list->SetItemText(kMethodRow, 1, "极坐标法");
    }
}
