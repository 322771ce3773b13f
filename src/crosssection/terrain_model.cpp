#include "crosssection/terrain_model.h"

#include "crosssection/hdm.h"
#include "crosssection/tin/delaunay.h"
#include "model/model_host.h"
#include "platform/huge_pages.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"

#include <vector>

namespace {

// Fills the model's vertex list with the points, those within 0.0001 of an earlier one in x and
// in y merged into it; the plan positions of the vertices.
std::vector<CPlanPoint> MergePoints(CTin& tin, const std::vector<CVertex>& points)
{
    tin.Clear(static_cast<int>(points.size()));
    tin.AddPointsUnique(points);
    const CArray<CVertex>& vertices = tin.GetPoints();
    std::vector<CPlanPoint> plan;
    ReserveHugePaged(plan, static_cast<size_t>(vertices.GetSize()));
    plan.resize(static_cast<size_t>(vertices.GetSize()));
    for (int i = 0; i < vertices.GetSize(); ++i)
        plan[i] = {vertices[i].x, vertices[i].y};
    return plan;
}

} // namespace

int CHdm::BuildTerrainModel(int model, int fromImport)
{
    if (model < 0 || model > 1)
        return 0;
    CWaitCursor wait;
    model_host::ShowStatusText("正在生成数模...");
    CTin& tin = m_tin[model];
    m_bTinBuilt[model] = 0;
    std::vector<CVertex> points;
    if (fromImport) {
        const CArray<CVertex>& imported = tin.GetPoints();
        ReserveHugePaged(points, static_cast<size_t>(imported.GetSize()));
        points.assign(imported.GetData(), imported.GetData() + imported.GetSize());
    } else {
        if (!m_bTinPtChecked[model] && !CheckTinPoints(model)) {
            tin.Clear(0);
            model_host::ShowStatusText("就绪");
            return 0;
        }
        const CArray<CTinPt>& rows = m_arTinPt[model];
        ReserveHugePaged(points, static_cast<size_t>(rows.GetSize()));
        for (int i = 0; i < rows.GetSize(); ++i)
            points.emplace_back(rows[i].m_dX, rows[i].m_dY, rows[i].m_dH);
    }
    const std::vector<CPlanPoint> plan = MergePoints(tin, points);
    std::vector<CVertex>().swap(points);
    CTriangleMesh mesh;
    if (!TriangulateDelaunay(plan, mesh)) {
        model_host::ShowStatusText("就绪");
        AfxMessageBox("三维点少于3个或全部位于一条直线上，无法生成数模。");
        return 0;
    }
    FilterEdgeTriangles(plan, m_nTinEdgeFactor, m_nTinEdgeAngle, mesh);
    tin.SetTriangles(mesh);
    m_bTinBuilt[model] = 1;
    model_host::ShowStatusText("就绪");
    if (const int differing = tin.GetMergesWithOtherElevation()) {
        CString message;
        message.Format("有%d个三维点与前面的点平面位置相同（X、Y相差小于0.0001）而高程不同，已采用先出现的点的高程。",
                       differing);
        AfxMessageBox(message);
    }
    return 1;
}
