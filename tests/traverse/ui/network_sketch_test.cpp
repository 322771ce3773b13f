// The traverse sketch and the point plot drawn into a drawing view from results written into the
// model (the plane computations are not built yet).

#include "graphics/draw_view.h"
#include "traverse/dx_model.h"

#include "../traverse_rows.h"
#include "drawn_entities.h"

#include <gtest/gtest.h>

using namespace traverse_test;

namespace {

// A closed traverse A, B, P1, P2, B, P1 on a square: angles at every point but the orientation
// points, sides from B round to B; P1 and P2 unknown with their ellipses.
CDxModel ClosedSquare()
{
    CDxModel model;
    SetRows(model, {{"A", "", "", "", "", ""}, {"B", "", "", "5", "90", "100"}, {"P1", "", "", "", "90", "100"},
                    {"P2", "", "", "", "90", "100"}, {"B", "", "", "", "90", ""}, {"P1"}});
    const double xy[6][2] = {{-100, 0}, {0, 0}, {0, 100}, {100, 100}, {0, 0}, {0, 100}};
    const int index[6] = {0, 1, 0, 1, 1, 0};
    const int known[6] = {1, 1, 0, 0, 1, 0};
    for (int i = 0; i < 6; ++i) {
        model.rows[i].x = xy[i][0];
        model.rows[i].y = xy[i][1];
        model.rows[i].planeIndex = index[i];
        model.rows[i].planeKnown = known[i];
    }
    model.rows[1].heightIndex = 0;
    model.rows[1].h = 5.0;
    for (int k = 0; k < 2; ++k) {
        CDxModel::CPd point;
        point.errE = 3.0 + k;
        point.errF = 1.0;
        point.errPhi = 0.5;
        model.unknownPoints.Add(point);
    }
    return model;
}

} // namespace

TEST(NetworkSketch, AnglesAndSidesOnTheirLayersWithEllipses)
{
    for (int rigorous : {1, 0}) {
        CDxModel model = ClosedSquare();
        model.m_nRigorous = rigorous;
        CDrawView view;
        view.NewDrawing(0);
        model.DrawNetworkSketch(view);
        const DrawnEntities drawn(view);
        // B-P1, P1-P2, P2-B whole; B's back leg to A and the last leg B-P1 in halves.
        EXPECT_EQ(drawn.Lines("角度").size(), 3u + 2u + 2u);
        EXPECT_EQ(drawn.Lines("边长").size(), 3u);
        ASSERT_EQ(view.m_arrControlPoints.GetSize(), 6);
        const CDrawView::CKzd& p1 = view.m_arrControlPoints[2];
        EXPECT_EQ(p1.m_nKind, 0);
        EXPECT_EQ(p1.m_dEllipseA, rigorous ? 3.0 : -1.0);
        EXPECT_EQ(p1.m_dEllipseAngle, rigorous ? 0.5 : -1.0);
        EXPECT_EQ(view.m_arrControlPoints[1].m_nKind, 1);
        EXPECT_EQ(view.m_arrControlPoints[1].m_dEllipseA, -1.0);
    }
}

TEST(NetworkSketch, PointPlotLabelsHeights)
{
    CDxModel model = ClosedSquare();
    model.rows[3].planeIndex = -1;
    CDrawView view;
    view.NewDrawing(1);
    model.DrawPointPlot(view, 3);
    ASSERT_EQ(view.m_arrControlPoints.GetSize(), 5);
    EXPECT_EQ(view.m_arrControlPoints[1].m_strLabel, CString("5.000"));
    EXPECT_EQ(view.m_arrControlPoints[0].m_strLabel, CString("0.000"));
    EXPECT_EQ(view.m_arrControlPoints[0].m_dEllipseA, -1.0);
}
