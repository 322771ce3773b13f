#include "crosssection/terrain_model.h"

#include "crosssection/hdm.h"
#include "crosssection/tin/delaunay.h"
#include "model/model_host.h"
#include "platform/huge_pages.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"

#include <utility>
#include <vector>

namespace {

// Merges the model's vertices, those within 0.0001 of an earlier one in x and in y into it; the
// plan positions of the vertices kept.
std::vector<CPlanPoint> MergePoints(CTin& tin)
{
    tin.KeepUniquePoints();
    const CArray<CVertex>& vertices = tin.GetPoints();
    std::vector<CPlanPoint> plan;
    ReserveHugePaged(plan, static_cast<size_t>(vertices.GetSize()));
    plan.resize(static_cast<size_t>(vertices.GetSize()));
    for (int i = 0; i < vertices.GetSize(); ++i)
        plan[i] = {vertices[i].x, vertices[i].y};
    return plan;
}

// The triangles over the model's vertices, repeats merged first, the long and thin ones at the
// boundary taken away; false when the vertices give none. The plan positions go before the
// model's records take their room.
bool TriangulateVertices(CTin& tin, double maxEdgeFactor, double minAngleDegrees, CTriangleMesh& mesh)
{
    const std::vector<CPlanPoint> plan = MergePoints(tin);
    tin.ReserveTriangles(static_cast<int>(plan.size()));
    if (!TriangulateDelaunay(plan, mesh))
        return false;
    FilterEdgeTriangles(plan, maxEdgeFactor, minAngleDegrees, mesh);
    return true;
}

} // namespace

int CHdm::BuildTerrainModel(int model, int fromImport, CString* failure)
{
    if (model < 0 || model > 1)
        return 0;
    CWaitCursor wait;
    model_host::ShowStatusText("正在生成数模...");
    CTin& tin = m_tin[model];
    m_bTinBuilt[model] = 0;
    if (!fromImport) {
        if (!m_bTinPtChecked[model] && !CheckTinPoints(model)) {
            tin.Clear(0);
            model_host::ShowStatusText("就绪");
            return 0;
        }
        const CArray<CTinPt>& rows = m_arTinPt[model];
        tin.Clear(rows.GetSize());
        for (int i = 0; i < rows.GetSize(); ++i)
            tin.AddPoint(rows[i].m_dX, rows[i].m_dY, rows[i].m_dH);
    }
    CTriangleMesh mesh;
    if (!TriangulateVertices(tin, m_nTinEdgeFactor, m_nTinEdgeAngle, mesh)) {
        model_host::ShowStatusText("就绪");
        // Two models are built for one query: say which one failed.
        const char* const names[2] = {"自然地形数模", "设计地形数模"};
        const CString message = CString(names[model]) + "：三维点少于3个或全部位于一条直线上，无法生成数模。";
        if (failure)
            *failure = message;
        else
            AfxMessageBox(message);
        return 0;
    }
    tin.SetTriangles(std::move(mesh));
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
