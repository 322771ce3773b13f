/*
 * Samples a terrain model along the route and stores the results as ground lines or as the lines
 * of one construction stage. After checking the plan data and the model, CHdm asks for the
 * settings in a dialog, then either builds new rows from the plan's station table or refills the
 * existing rows at their own stations. Data is emptied only after the user agrees, and a copy is
 * kept for the stop path. A completed run can also copy the centre elevations into the
 * longitudinal profile, then resets the results and selects the matching tree node.
 */
#include "alignment/pmzd_view.h"
#include "alignment/profile_records.h"
#include "alignment/station_records.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "crosssection/construction_line.h"
#include "crosssection/hdm.h"
#include "model/model_host.h"
#include "platform/user_interaction.h"

#include <cmath>
#include <optional>

namespace {

const char* const kNoLineMessage =
    "未生成地面线或施工线，请检查数模三角网是否位于线路两侧。\n如果数模范围没有包涵中桩，或者数模三维点的XY坐标输入反了，会导致无法生成。\n请检查修改数据，并重新生成三角网之后，再生成地面线或施工线。";

void SelectNode(HTREEITEM node)
{
    // A missing tree or node is passed over, so callers need not check the node they pass.
    if (g_pLeftView && node)
        g_pLeftView->SelectTreeNode(node);
}

// Empties the rows, keeping them aside so that a run that stops can put them back.
template <class Row>
void EmptyKeeping(CArray<Row>& rows, std::optional<CArray<Row>>& kept)
{
    // An engaged optional means that the rows were emptied by this run; the restoring code tests
    // that, not whether the copy has any rows.
    kept.emplace();
    kept->Copy(rows);
    rows.RemoveAll();
}

} // namespace

void CHdm::GenerateGroundLinesFromTin(int model)
{
    if (model < 0 || model > 1 || !g_pPmZdView)
        return;
    CPmZdView& plan = *g_pPmZdView;
    // Leaving early moves the tree selection from the staged node, chosen just below, to the
    // points of this model, where its data is entered.
    const auto giveUp = [model] {
        if (g_pLeftView)
            SelectNode(g_pLeftView->m_crossSectionNodes.hTinPoints[model]);
    };
    if (g_pLeftView)
        SelectNode(g_pLeftView->m_crossSectionNodes.hStaged);
    if (plan.GetPlanElementCount() < 2) {
        AfxMessageBox("必须先输入全线测设中的平面数据");
        giveUp();
        return;
    }
    // A model built earlier is reused; otherwise it is built now, and a failed build ends the run
    // before the dialog opens.
    if (!m_bTinBuilt[model] && !BuildTerrainModel(model, 0)) {
        giveUp();
        return;
    }

    CTinToDmxDlg& dialog = m_TinToDmxDlg;
    dialog.m_dWidth = m_dTinLineWidth;
    dialog.m_bFilter = m_bTinLineFilter;
    dialog.m_dFilterDistance = m_dTinLineFilterDist;
    dialog.m_dFilterHeight = m_dTinLineFilterDz;
    CStringArray names;
    for (const CShgX& line : m_arShgX)
        names.Add(line.m_strName);
    if (dialog.DoModal(names) != IDOK) {
        giveUp();
        return;
    }
    // Target 0 stands for the ground lines and target k for m_arShgX[k - 1]. The profile can be
    // filled along with target 0 alone.
    const int target = dialog.m_nTarget;
    const bool profileToo = dialog.m_bProfileGround && target == 0;

    // A run that stops puts back what it emptied, so that it changes nothing.
    std::optional<CArray<CPmZdView::CZdmDmx>> keptProfile;
    std::optional<CArray<CStrDmx>> keptTarget;
    // A reference into the chosen array, so m_arShgX must not be resized while the run lasts.
    CArray<CStrDmx>& rows = target == 0 ? m_arDmx : m_arShgX[target - 1].m_arDmx;
    // Takes null when the user has declined and needs no message. The profile is followed by
    // ComputeWholeLine here because the plan was also recomputed after it was emptied.
    const auto stop = [&](const char* message) {
        if (message)
            AfxMessageBox(message);
        if (keptTarget)
            rows.Copy(*keptTarget);
        if (keptProfile) {
            plan.m_arrZdmDmx.Copy(*keptProfile);
            plan.ComputeWholeLine();
        }
    };

    if (profileToo && !plan.m_arrZdmDmx.IsEmpty()) {
        // A plain return is enough here, since nothing has been emptied yet.
        if (AfxMessageBox("你选择了同时生成纵断面地面线，即将清空纵断面地面线数据，\n是否继续？", MB_YESNO) != IDYES)
            return;
        EmptyKeeping(plan.m_arrZdmDmx, keptProfile);
        plan.ComputeWholeLine();
    }
    m_dTinLineWidth = dialog.m_dWidth;
    m_bTinLineFilter = dialog.m_bFilter;
    m_dTinLineFilterDist = dialog.m_dFilterDistance;
    m_dTinLineFilterDz = dialog.m_dFilterHeight;
    const int offsetType = target == 0 ? m_nGroundOffsetType : m_arShgX[target - 1].m_nOffsetType;
    const int heightType = target == 0 ? m_nGroundHeightType : m_arShgX[target - 1].m_nHeightType;

    if (dialog.m_nStationSource == 0) {
        if (!plan.m_bWholeLineDone && !plan.ComputeWholeLine())
            return stop("全线测设逐桩坐标计算失败，请检查数据");
        const int n = plan.m_arrZh.GetSize();
        if (n < 2)
            return stop("全线测设逐桩坐标无数据");
        if (!rows.IsEmpty()) {
            CString question = "已输入有地面线数据，\n如果按逐桩表重新生成，\n将清空该数据，是否继续？";
            if (target > 0)
                question.Format("已输入有第%d期施工线数据，\n如果按逐桩表重新生成，\n将清空该数据，是否继续？", target);
            if (AfxMessageBox(question, MB_YESNO) != IDYES)
                return stop(nullptr);
            EmptyKeeping(rows, keptTarget);
        }
        // An end left blank in the dialog falls back to the first or last station of the table.
        double start = plan.m_arrZh[0].station, end = plan.m_arrZh[n - 1].station;
        if (dialog.m_bLimitRange) {
            if (!dialog.m_strRangeStart.IsEmpty())
                start = plan.ParseStation(dialog.m_strRangeStart);
            if (!dialog.m_strRangeEnd.IsEmpty())
                end = plan.ParseStation(dialog.m_strRangeEnd);
        }
        if (start >= end || end < -1e9)
            return stop("指定的桩号范围有误");
        for (int i = 0; i < n; ++i) {
            CZh& zh = plan.m_arrZh[i];
            const double s = zh.station;
            // The 1 mm slack keeps a station that rounding has put just outside the range: with a
            // start of 100, 99.9995 is still taken. The break further down relies on the table
            // being in ascending order.
            if (s < start - 0.001)
                continue;
            if (s > end + 0.001)
                break;
            // With whole stations chosen, the first and last table entries pass as well as those
            // with bit 2 in kind. Otherwise one bit shared with the plan's mask is enough: kind 6
            // passes a mask of 4.
            const bool kept = dialog.m_bWholeStationsOnly ? (i == 0 || i == n - 1 || (zh.kind & 2))
                                                          : (zh.kind & plan.m_nStationTableStations) != 0;
            if (!kept)
                continue;
            CStrDmx line;
            line.m_strStation = plan.FormatStation(s);
            line.m_dStation = s;
            if (GroundLineFromTin(model, offsetType, heightType, &zh, &line))
                rows.Add(line);
        }
        if (dialog.m_bAddDeductionStations) {
            if (!CheckDeductionRanges())
                return stop("您选择了添加应该是扣除路段的起终点桩号，但该数据有误，请先检查。");
            const double tolerance = plan.m_dStationTolerance;
            for (const CFlKchQj& range : m_arFlKchQj) {
                for (const double d : {range.m_dStartStation, range.m_dEndStation}) {
                    // Ends that coincide with the limits of the range are left out, as the
                    // comparison is strict.
                    if (!(start < d && d < end))
                        continue;
                    CStrDmx line;
                    line.m_strStation = plan.FormatStation(d);
                    line.m_dStation = d;
                    CZh zh;
                    zh.station = d;
                    zh.doneFlags = 0;
                    if (!GroundLineFromTin(model, offsetType, heightType, &zh, &line))
                        continue;
                    // Keeps the rows in station order: with rows at 100 and 120, a station of 110
                    // goes in at index 1, while one within the tolerance of an existing row is
                    // dropped. The break after the insertion is essential, because the loop would
                    // otherwise meet the shifted row again and insert without end.
                    for (int r = 0; r < rows.GetSize(); ++r) {
                        if (std::fabs(rows[r].m_dStation - d) <= tolerance)
                            break;
                        if (rows[r].m_dStation > d) {
                            rows.InsertAt(r, line);
                            break;
                        }
                    }
                }
            }
        }
    } else {
        CZh zh;
        for (CStrDmx& row : rows) {
            if (row.m_strStation.IsEmpty())
                continue;
            const double s = plan.ParseStation(row.m_strStation);
            if (s < -1e9)
                continue;
            // A row counts as complete when both its left and right sides hold text; one empty
            // side is enough to have it sampled again.
            if (dialog.m_bSkipComplete && !row.m_strGroundL.IsEmpty() && !row.m_strGroundR.IsEmpty())
                continue;
            zh.station = s;
            // One CZh serves all the rows, so the flags set for the previous station must be
            // cleared before the next is evaluated.
            zh.doneFlags = 0;
            GroundLineFromTin(model, offsetType, heightType, &zh, &row);
        }
    }

    if (profileToo && !m_arDmx.IsEmpty()) {
        plan.m_arrZdmDmx.SetSize(m_arDmx.GetSize());
        for (int i = 0; i < m_arDmx.GetSize(); ++i) {
            // Starts from a default record, so no field other than the station and the elevation
            // carries over.
            plan.m_arrZdmDmx[i] = CPmZdView::CZdmDmx();
            plan.m_arrZdmDmx[i].m_strStation = m_arDmx[i].m_strStation;
            plan.m_arrZdmDmx[i].m_strElevation = m_arDmx[i].m_strCenterElev;
        }
        // The profile's ground data has just been replaced, so what was derived from it is marked
        // as not done.
        plan.m_bGroundLineDone = 0;
        plan.m_bProfileStationsDone = 0;
    }
    model_host::SetModified();
    ResetResults();
    if (g_pLeftView) {
        if (target == 0)
            SelectNode(g_pLeftView->m_crossSectionNodes.hGroundLine);
        else if (target - 1 < g_pLeftView->m_arrConstructionLineNodes.GetSize())
            SelectNode(g_pLeftView->m_arrConstructionLineNodes[target - 1]);
    }
    if (rows.IsEmpty())
        AfxMessageBox(kNoLineMessage);
}
