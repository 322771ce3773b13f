// The one way every result table of the whole line is shown: the view is reset, and the table id
// picks a table builder, or a plan drawing with the centre line under what the id's table draws.

#include "alignment/pmzd_view.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "model/pending_entry_points.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"

namespace {

// Tables that need no plan drawing, in the order the ids are tried.
struct CTableBuilder {
    const char* id;
    BOOL (*build)(CPmZdView& view, int currentRow);
};

const CTableBuilder kTableBuilders[] = {
    {"ZHQZHJ", [](CPmZdView& v, int) { return v.ShowJdCurveTable(); }},
    {"PMELEMENT", [](CPmZdView& v, int) { return v.ShowElementListTable(); }},
    {"ZDMELEMENT", [](CPmZdView& v, int) { return v.ShowGradeTable(); }},
    {"JSHZDM", [](CPmZdView& v, int) { return v.ShowProfileElevationTable(); }},
    {"LJSHJ", [](CPmZdView& v, int) { return v.ShowSubgradeTable(); }},
    {"ZHXZHZHZB1", [](CPmZdView& v, int) { return v.ShowStationCoordTable(1); }},
    {"ZHXZHZHZB2", [](CPmZdView& v, int) { return v.ShowStationCoordTable(2); }},
    {"ZHBZHZB1", [](CPmZdView& v, int) { return v.ShowSideStakeTable(1); }},
    {"ZHBZHZB2", [](CPmZdView& v, int) { return v.ShowSideStakeTable(0); }},
    {"PMZD_JZBFY", [](CPmZdView& v, int row) { return v.ShowStakeOutTable(row); }},
    {"PMZD_DZHFY_D", [](CPmZdView& v, int) { return v.ActivateCodedTable1(); }},
    {"PMZD_DZHFY_LX",
     [](CPmZdView& v, int row) {
         model_host::ShowViews("PMZD_DATATABLE");
         v.ActivateCodedTable2(row);
         return BOOL(TRUE);
     }},
};

// Tables drawn over the plan's centre line. The plate query, the culvert bodies, the structure
// coordinates and the point stake-out have no table of their own here: the plan drawing with
// the centre line is what they show.
const CTableBuilder kPlanTableBuilders[] = {
    {"PMZD_ZHCHX", [](CPmZdView& v, int) { return v.ActivateCodedTable1(); }},
    {"PMZD_ZBCHX", [](CPmZdView& v, int) { return v.ShowPointQueryTable(); }},
    {"PMZD_ZHXQJ1", [](CPmZdView& v, int) { return v.ShowLineIntersectionTable(); }},
    {"PMZD_ZHXQJ2", [](CPmZdView& v, int) { return v.ShowLineIntersectionStakeOutTable(); }},
    {"PMZD_QH_BODY", [](CPmZdView&, int) { return BOOL(TRUE); }},
    {"PMZD_DZHFY_FZ", [](CPmZdView& v, int row) { return v.ActivateCodedTable2(row); }},
    {"PMZD_JGWZB", [](CPmZdView&, int) { return BOOL(TRUE); }},
    {"PMZD_DDFY", [](CPmZdView&, int) { return BOOL(TRUE); }},
};

template <std::size_t N>
const CTableBuilder* FindBuilder(const CTableBuilder (&builders)[N], const CString& id)
{
    for (const CTableBuilder& builder : builders)
        if (id == builder.id)
            return &builder;
    return nullptr;
}

// A new plan drawing of the centre line alone, fitted into the view.
void ShowCentreLinePlan(CPmZdView& plan)
{
    model_host::StartPlanDrawing();
    plan.DrawCenterLine(-1, FALSE);
    if (CDrawingBuilder* drawing = model_host::MainDrawing())
        drawing->ZoomAll();
}

// The tables that are built nowhere (the culvert bodies' is, by ShowCulvertBodyTable): their
// calls are recorded (model/pending_entry_points.h).
bool IsUnbuiltTable(const CString& id)
{
    return id == "PMZD_BKCHX" || id == "PMZD_JGWZB" || id == "PMZD_DDFY";
}

} // namespace

BOOL CPmZdView::ShowCalcTable(CString id, int currentRow)
{
    EnableTotalStation(FALSE);
    m_strCurrentTable = id;
    m_nCurrentRow = currentRow;
    // The table shown goes first: scrolled home, it would be measured and laid out to be thrown away.
    CreateTable(0, 0, "", TRUE);
    OnHScroll(SB_TOP, 0);
    OnVScroll(SB_TOP, 0);
    SetPointColumns(0, 0, 0, 0, 0, 0, 0, 0, 0);
    ActivateTable("", "");
    // Every return below takes the cursor down with the scope.
    CWaitCursor wait;
    repaint();
    if (id.IsEmpty())
        return FALSE;
    if (IsUnbuiltTable(id))
        pending_entry_points::Called("CPmZdView::ShowCalcTable", id, {currentRow});

    if (const CTableBuilder* builder = FindBuilder(kTableBuilders, id))
        return builder->build(*this, currentRow);

    model_host::ShowViews("PMZD_DATATABLE");
    model_host::StartPlanDrawing();
    if (GetPlanElementCount() == 0) {
        if (id == "PMZD_ZHCHX" && m_arrBpd.GetSize() > 0)
            ActivateTable("", "请先输入平面数据！如果仅需查询加桩的纵断面设计高程，您仍然可以输入在“加桩”中，"
                              "然后在“纵断面高程计算表”中查看。”");
        else
            ActivateTable("", "请先输入平面数据！");
        return FALSE;
    }
    if (id == "PMZD_BKCHX")
        return TRUE;
    DrawCenterLine(-1, FALSE);
    if (const CTableBuilder* builder = FindBuilder(kPlanTableBuilders, id))
        return builder->build(*this, currentRow);
    AfxMessageBox("未知的道路全线测设计算类型", MB_OK);
    return TRUE;
}

void CPmZdView::StartNamedPlanDrawing()
{
    ShowCentreLinePlan(*this);
}

void CPmZdView::OpenControlPointDrawing()
{
    pending_entry_points::Called("CPmZdView::OpenControlPointDrawing");
    ShowCentreLinePlan(*this);
}
