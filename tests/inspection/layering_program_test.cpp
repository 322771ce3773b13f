// "分层断面图" from the navigation tree in the running program: a project's sections capped by
// hand, the layering built on demand and drawn into the second drawing view.

#include "../app/started_program_fixture.h"
#include "../crosssection/prepared_line_capped.h"

#include "app/left_view.h"
#include "app/process_objects.h"
#include "crosssection/section_record.h"
#include "graphics/draw_view.h"
#include "inspection/ui/jc_view.h"

namespace {

class LayeringProgram : public StartedProgramTest {
protected:
    static int PolylinesOn(const CDrawView& view, const char* layer)
    {
        int count = 0;
        for (const CDrawView::CPolyLine& polyline : view.m_arrPolyLines)
            count += view.m_arrLayers[polyline.m_nLayer].m_strName == layer;
        return count;
    }
};

TEST_F(LayeringProgram, TheTreesLayeredSectionsDrawEveryLayerOfEverySection)
{
    ASSERT_TRUE(StartAndRefresh());
    OpenPreparedLineCapped(*Frame(), true);
    if (HasFatalFailure())
        return;
    // The fixture's inspection section is empty, which leaves no layering rows: a new project's.
    ASSERT_EQ(g_pJcView->m_layerPresets.GetSize(), 0);
    for (const char* row : {"4,0.2,96,按车道,不变", "1,0.2,94,按车道,不变", "2,0.25,94,按车道,不变", "1,0.3,93,按车道,不变"})
        g_pJcView->m_layerPresets.Add(row);
    CHdm::CDDmSj& first = g_pHdm->m_arDDmSj[g_pHdm->m_nCalcFirst];
    CHdm::CHdmx named;
    named.m_strName = "边沟沟底线";
    named.m_arPts.Add(CDataUnit{8.0, 99.0});
    named.m_arPts.Add(CDataUnit{8.6, 99.0});
    first.m_arExtraLine.Add(named);

    g_pLeftView->SelectMode(CLeftView::ModeInspection);
    SendMessage(g_pLeftView, WM_TREEITEM, CLeftView::ModeInspection, 1020);
    CJcView& jc = *g_pJcView;
    ASSERT_EQ(jc.m_layeringReady, 1);
    ASSERT_EQ(jc.m_sections.GetSize(), 3);
    int left = 0, right = 0;
    for (const CJcModel::CFcDm& section : jc.m_sections) {
        ASSERT_GT(section.m_leftLayers.GetSize(), 0);
        for (const CJcModel::CFcx& layer : section.m_leftLayers)
            left += !layer.m_points.IsEmpty();
        for (const CJcModel::CFcx& layer : section.m_rightLayers)
            right += !layer.m_points.IsEmpty();
    }
    const CDrawView& drawing = *g_pDrawView2;
    EXPECT_EQ(drawing.GetDrawingKind(), 18);
    EXPECT_EQ(PolylinesOn(drawing, "横断面左分层线"), left);
    EXPECT_EQ(PolylinesOn(drawing, "横断面右分层线"), right);
    EXPECT_EQ(PolylinesOn(drawing, "边沟沟底线"), 1) << "the section's named line in the same view";
    EXPECT_EQ(PolylinesOn(*g_pDrawView, "边沟沟底线"), 0);
}

} // namespace
