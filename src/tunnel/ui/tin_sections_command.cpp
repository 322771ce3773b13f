// "从点云生成隧道数据": a lining stage's measured points made from the scan loaded as a terrain
// model, at the stations the user asks for, once the line and the tunnel's design are sound.

#include "alignment/pmzd_view.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "document/vaza_doc.h"
#include "platform/user_interaction.h"
#include "tunnel/sui_dao.h"
#include "tunnel/ui/tin_to_sd_dlg.h"

namespace {

// The cross-section tree's node, when the tree is there.
void SelectCrossSectionNode(HTREEITEM node)
{
    if (g_pLeftView && node)
        g_pLeftView->SelectTreeNode(node);
}

} // namespace

// Checks what the generation depends on in order, from the plan to the terrain model, and asks for
// stations only once that holds. The stage's stored points are first touched after the last
// question, so a cancel there leaves them as they were.
void CSuiDao::GenerateSectionsFromTin(int model)
{
    CPmZdView* line = g_pPmZdView;
    CHdm* sections = g_pHdm;
    // The model number indexes the tree nodes, the built flags and the terrain models, which is
    // why it is bounded before any of them is read.
    if (!line || !sections || model < 0 || model > 1)
        return;
    HTREEITEM pointsNode = g_pLeftView ? g_pLeftView->m_crossSectionNodes.hTinPoints[model] : nullptr;
    SelectCrossSectionNode(g_pLeftView ? g_pLeftView->m_crossSectionNodes.hStaged : nullptr);
    // Ends the command early: shows the reason, if there is one, and moves the tree from the
    // staged node back to the model's points. A cancelled dialog passes an empty text and so ends
    // without a message.
    const auto stop = [&](const CString& message) {
        if (!message.IsEmpty())
            AfxMessageBox(message, MB_OK);
        SelectCrossSectionNode(pointsNode);
    };
    if (line->GetPlanElementCount() < 2)
        return stop("必须先输入全线测设中的平面数据");
    // Here and in the checks below, a flag already set skips the work, and the computation or
    // check runs only when it is not.
    if (!line->m_bWholeLineDone && !line->ComputeWholeLine())
        return stop("全线测设中逐桩坐标计算有误！");
    if (!m_bOffsetTableChecked && !CheckOffsetTable())
        return stop("隧道中线偏移数据输入有误！");
    if (!m_bLiftTableChecked && !CheckLiftTable())
        return stop("隧道升降数据输入有误！");
    // Emptiness is tested apart from the check, so a library marked as checked but without entries
    // is still refused.
    if ((!m_bLibraryChecked && !CheckSectionLibrary()) || m_arShjDmK.IsEmpty())
        return stop("必须先输入隧道设计断面数据");
    if ((!m_bSectionLayoutChecked && !CheckSectionLayout()) || m_arShjDmSet.IsEmpty())
        return stop("必须先输入隧道设计断面布置数据");
    if (!sections->m_bTinBuilt[model] && !sections->BuildTerrainModel(model, 0))
        return stop("需要先生成数模");

    CTinToSdDlg dialog;
    if (dialog.DoModal() != IDOK)
        return stop(CString());
    CArray<double> stations;
    const CString fault = CloudSectionStations(dialog.m_bCustomStations, dialog.m_strCustomStations,
                                               dialog.m_strStartStation, dialog.m_strEndStation,
                                               dialog.m_dStationInterval, stations);
    if (!fault.IsEmpty())
        return stop(fault);
    const int stage = dialog.m_nStage;
    CArray<CSdLxClPt> generated;
    CString withoutOutline;
    MeasuredPointsFromCloud(sections->m_tin[model].GetPoints(), stations, stage, generated, withoutOutline);

    CArray<CSdLxClPt>& points = m_arLxClPt[stage];
    if (!points.IsEmpty()) {
        const int answer = AfxMessageBox("已经存在有实测数据，是否清空后再重新生成？\n按“是”将清空已有数据\n按“否”则添加到末尾，"
                                         "注意数据不可重复。",
                                         MB_YESNOCANCEL);
        if (answer == IDCANCEL)
            return;
        // Yes replaces the stage's points. No keeps them and appends the new ones, with no search
        // for stations that occur twice.
        if (answer == IDYES)
            points.RemoveAll();
    }
    for (int i = 0; i < generated.GetSize(); ++i)
        points.Add(std::move(generated[i]));
    // Taken by reference so that the stored flags themselves are reset, and only those of the
    // stage whose points have changed.
    for (int& flag : m_bStageResult[stage])
        flag = 0;
    if (g_pDoc)
        g_pDoc->SetModifiedFlag(TRUE);
    Reset();
    // Told last, because stations without an outline do not stop the others, whose points are
    // stored by now.
    if (!withoutOutline.IsEmpty())
        AfxMessageBox("以下桩号处没有" + GetTunnelStageName(stage) + "设计断面，未生成实测数据：" + withoutOutline, MB_OK);
}
