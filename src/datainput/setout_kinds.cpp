// The grids of the local setting-out kinds. A row is one curve, element, vertical curve, cone slope
// or circle check, shown exactly as the setting-out view keeps its texts; the settings of a row as
// a whole (method, station and backsight points, side stakes, extra stations) are edited in the
// navigation panel's property list, which gets the kind's methods and main points to choose from.

#include "datainput/setout_kinds.h"

#include "app/left_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"
#include "instrument/ui/port_dlg.h"
#include "setout/dlfy_kind_columns.h"
#include "setout/ui/dlfy_view.h"
#include "table/property_list.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The navigation panel makes its entries when it is first shown, so a switch before that (at
// start-up, or without the panel) finds fewer than the three that take choices.
void AppendPropertyChoices(const SetoutKindLayout& kind)
{
    CPropertyList* list = g_pLeftView ? g_pLeftView->m_pPropertyList : nullptr;
    if (!list)
        return;
    const std::vector<const char*>* choices[] = {&kind.methods, &kind.stationPoints, &kind.backsightPoints};
    const int entries = std::min(list->m_arrItem.GetSize(), 3);
    for (int i = 0; i < entries; ++i)
        for (const char* text : *choices[i])
            list->m_arrItem[i].m_arrChoices.Add(text);
}

void LayOutSetoutKind(CListEx& grid, const char* key)
{
    const SetoutKindLayout& kind = *FindSetoutKindLayout(key);
    const int kindIndex = CDlFyView::FindKind(key);
    const std::vector<int>& fields = DlfyKindColumnsOf(kindIndex).columnFields;

    grid.m_arrColAttrib.SetSize(static_cast<int>(kind.columns.size()) + 1);
    std::vector<CGridColumn> columns;
    for (const SetoutColumn& column : kind.columns) {
        CGridColumn made = GridColumn(column.heading, column.width, column.type, column.hint);
        made.choices = column.choices;
        if (column.pointDialog)
            made.menu = {{CDataView::ID_INPUT_COORDINATES_DIALOG, "由对话框输入"}};
        if (column.spiral)
            made.menu.emplace_back(CDataView::ID_SPIRAL_FROM_PARAMETER, "由回旋参数计算");
        columns.push_back(made);
    }
    AddGridColumns(grid, columns);
    AppendPropertyChoices(kind);

    if (!g_pDlFyView) {
        SizeGridRows(grid, 0);
        return;
    }
    int i = 0;
    CDlFyView::ForEachKindList(*g_pDlFyView, [&](const auto& records) {
        if (i++ != kindIndex)
            return;
        grid.SetRows(records.GetSize(), [&](int r, CStringArray& texts) {
            for (std::size_t c = 0; c < fields.size(); ++c)
                texts[static_cast<int>(c) + 1] = records[r].m_str[fields[c]];
        });
    });
}

} // namespace

BOOL FindSpiralRadiusColumns(const CString& key, int column, SpiralRadiusColumns& radii)
{
    const SetoutKindLayout* kind = FindSetoutKindLayout(key);
    if (!kind || column < 1 || column > static_cast<int>(kind->columns.size()))
        return FALSE;
    const std::optional<SpiralRadiusColumns>& spiral = kind->columns[column - 1].spiral;
    if (!spiral)
        return FALSE;
    radii = *spiral;
    return TRUE;
}

void CDataView::ShowSimplePiCurve() { LayOutSetoutKind(m_List, "DLFY_YQX"); }
void CDataView::ShowSymmetricBasicCurve() { LayOutSetoutKind(m_List, "DLFY_DCHJBX"); }
void CDataView::ShowCompositeCurve() { LayOutSetoutKind(m_List, "DLFY_ZHQX"); }
void CDataView::ShowConvexCurve() { LayOutSetoutKind(m_List, "DLFY_TXQX"); }
void CDataView::ShowTangentBaseCurve() { LayOutSetoutKind(m_List, "DLFY_QJXQX"); }
void CDataView::ShowVirtualPiCurve() { LayOutSetoutKind(m_List, "DLFY_XJDQX"); }
void CDataView::ShowSOrCCurve() { LayOutSetoutKind(m_List, "DLFY_SXQX"); }
void CDataView::ShowOuterBaseCompoundCurve() { LayOutSetoutKind(m_List, "DLFY_YWFQX"); }
void CDataView::ShowOvalCurve() { LayOutSetoutKind(m_List, "DLFY_YWLXX"); }
void CDataView::ShowLocalLineStakeout() { LayOutSetoutKind(m_List, "DLFY_ZHXFY"); }
void CDataView::ShowLocalArcStakeout() { LayOutSetoutKind(m_List, "DLFY_YQXFY"); }
void CDataView::ShowLocalClothoidStakeout() { LayOutSetoutKind(m_List, "DLFY_HXXFY"); }
void CDataView::ShowLocalVerticalCurve() { LayOutSetoutKind(m_List, "DLFY_SHQX"); }
void CDataView::ShowLocalConeSlopeStakeout() { LayOutSetoutKind(m_List, "DLFY_ZHPFY"); }

void CDataView::ShowPlaneCircleFit()
{
    // The measured points of the circle come from the instrument through the setting-out view's
    // table; the data kind's entry enables "全站仪" once the layout has run.
    if (g_pPortDlg)
        g_pPortDlg->m_pTableView = g_pDlFyView;
    LayOutSetoutKind(m_List, "DLFY_YXNH");
}
