// The combined drawings of the routes of a project folder: each route's centre line or plan
// sheet in one plan drawing, labelled with its name at both ends, and the project as it was
// saved afterwards.

#include "project_document_fixture.h"

#include "dxf_audit.h"

#include "alignment/pm_element.h"
#include "document/document_views.h"
#include "graphics/draw_view.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"

#include <algorithm>
#include <utility>

namespace {

class RouteDrawingsTest : public ProjectDocumentTest {
protected:
    void SetUp() override
    {
        ProjectDocumentTest::SetUp();
        g_pDrawView = &m_draw;
    }

    void TearDown() override
    {
        g_pDrawView = nullptr;
        ProjectDocumentTest::TearDown();
    }

    // A route of two intersection points and a curve between them, moved north by shift.
    void SaveRoute(const char* name, double shift, const char* password = "")
    {
        Restart();
        const double xs[] = {1000.0 + shift, 1300.0 + shift, 1500.0 + shift};
        const char* const ys[] = {"2000", "2400", "3100"};
        for (int i = 0; i < 3; ++i) {
            CPmZdView::CJd jd;
            jd.m_strName.Format("JD%d", i);
            jd.m_strStation = i == 0 ? "K0+000" : "";
            jd.m_strX.Format("%.3f", xs[i]);
            jd.m_strY = ys[i];
            jd.m_strRadius = i == 1 ? "500" : "";
            View().m_arrJd.Add(jd);
        }
        Doc().m_strPassword = password;
        ASSERT_TRUE(Doc().SaveToFile(PathOf(name), FALSE));
    }

    // The start and the end of a route's plan, as the route's model computes them.
    std::pair<CPtEx, CPtEx> EndsOf(const char* name)
    {
        Restart();
        EXPECT_TRUE(Doc().OnOpenDocument(PathOf(name)));
        const CArray<CPmZdView::CPmElement>& chain = View().m_arrPmElement;
        EXPECT_GE(View().GetPlanElementCount(), 2);
        std::pair<CPtEx, CPtEx> ends;
        ends.first.x = chain[0].m_dStartX;
        ends.first.y = chain[0].m_dStartY;
        ends.second.x = chain[chain.GetSize() - 1].m_dStartX;
        ends.second.y = chain[chain.GetSize() - 1].m_dStartY;
        return ends;
    }

    struct Label {
        CString text;
        double x;
        double y;
        int align;
        bool operator<(const Label& other) const
        {
            return std::tie(text, align) < std::tie(other.text, other.align);
        }
    };

    std::vector<Label> Labels() const
    {
        std::vector<Label> labels;
        for (int i = 0; i < m_draw.m_nTextCount; ++i) {
            const CDrawView::CText& text = m_draw.m_arrTexts[i];
            if (m_draw.m_arrLayers[text.m_nLayer].m_strName != "线路名")
                continue;
            EXPECT_EQ(text.m_nSize, 2);
            labels.push_back({text.m_strText, text.m_pt.x, text.m_pt.y, text.m_nAlign});
        }
        std::sort(labels.begin(), labels.end());
        return labels;
    }

    int PolylinesOn(const char* layer) const
    {
        int count = 0;
        for (const CDrawView::CPolyLine& polyline : m_draw.m_arrPolyLines)
            count += m_draw.m_arrLayers[polyline.m_nLayer].m_strName == layer;
        return count;
    }

    CDrawView m_draw;
};

TEST_F(RouteDrawingsTest, CentreLinesOfEveryRouteLabelledAtBothEnds)
{
    SaveRoute("甲线.kvf", 0.0);
    SaveRoute("乙线.kvf", 1000.0);
    const auto first = EndsOf("甲线.kvf");
    const auto second = EndsOf("乙线.kvf");
    // A route whose plan has too few intersection points, and one enciphered with a password
    // the project does not have.
    Restart();
    CPmZdView::CJd only;
    only.m_strX = "0";
    only.m_strY = "0";
    View().m_arrJd.Add(only);
    ASSERT_TRUE(Doc().SaveToFile(PathOf("单点.kvf"), FALSE));
    SaveRoute("密线.kvf", 3000.0, "xyz");

    SaveRoute("主线.kvf", 2000.0);
    const auto current = EndsOf("主线.kvf");
    ASSERT_TRUE(Doc().m_bLocked);
    m_draw.AddLine("旧图", 0, 0, 1, 1);

    Doc().DrawRouteCentreLines();

    EXPECT_EQ(m_draw.m_nDrawingKind, 10);
    // A new drawing, in which each route's centre line was kept by the next route's plan
    // drawing: two straights and an arc, the line through the intersection points, and the
    // marks of the ends and the main points.
    EXPECT_EQ(m_draw.m_nLineCount, 6);
    for (int i = 0; i < m_draw.m_nLineCount; ++i)
        EXPECT_EQ(m_draw.m_arrLayers[m_draw.m_arrLines[i].m_nLayer].m_strName, CString("平面道路中线"));
    EXPECT_EQ(m_draw.m_arrArcs.GetSize(), 3);
    EXPECT_EQ(PolylinesOn("交点线"), 3);
    EXPECT_EQ(m_draw.m_nStationMarkCount, 3 * 5) << "QD, ZY, YZ, ZD and the one turn";
    std::vector<Label> expected{
        {"主线", current.first.x, current.first.y, 11}, {"主线", current.second.x, current.second.y, 10},
        {"乙线", second.first.x, second.first.y, 11}, {"乙线", second.second.x, second.second.y, 10},
        {"甲线", first.first.x, first.first.y, 11}, {"甲线", first.second.x, first.second.y, 10},
    };
    std::sort(expected.begin(), expected.end());
    const std::vector<Label> labels = Labels();
    ASSERT_EQ(labels.size(), expected.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(labels[i].text, expected[i].text);
        EXPECT_EQ(labels[i].align, expected[i].align);
        EXPECT_NEAR(labels[i].x, expected[i].x, 1e-6);
        EXPECT_NEAR(labels[i].y, expected[i].y, 1e-6);
    }

    // The project is back as saved, and no longer locked.
    EXPECT_FALSE(Doc().m_bQuietLoad);
    EXPECT_FALSE(Doc().m_bLocked);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(View().m_arrJd[1].m_strX, CString("3300.000"));
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(RouteDrawingsTest, PlanSheetsWithTheEdgeLinesOfThePlates)
{
    SaveRoute("甲线.kvf", 0.0);
    SaveRoute("主线.kvf", 2000.0);
    View().m_BzhHdm.SetDefaultsForType(1);
    View().m_BzhHdm.m_nWidthType = 1;
    ASSERT_EQ(View().m_BzhHdm.CheckPlates(), 1);
    ASSERT_TRUE(Doc().SaveToFile(PathOf("主线.kvf"), FALSE));
    ASSERT_TRUE(Doc().OnOpenDocument(PathOf("主线.kvf")));
    View().m_strProjectName = "改过";
    Doc().SetModifiedFlag(TRUE);

    Doc().DrawRoutePlans(0);

    int arcs = 0;
    for (const CDrawView::CArc& arc : m_draw.m_arrArcs)
        arcs += m_draw.m_arrLayers[arc.m_nLayer].m_strName == "道路中线";
    EXPECT_EQ(arcs, 2) << "each route's curve";
    // The plates' edges of each route: by the edge-line models of the route with per-plate
    // edges, along the station list of the other one, whose widths are typed as a whole.
    EXPECT_EQ(PolylinesOn("左行车道"), 2);
    EXPECT_EQ(PolylinesOn("右土路肩"), 2);
    EXPECT_EQ(Labels().size(), 4u);
    // The modified project was saved first and is reopened from its file.
    EXPECT_EQ(View().m_strProjectName, CString("改过"));
    EXPECT_FALSE(Doc().IsModified());
}

// A route named beyond GBK (添加 takes such names) labels the combined plan with its name whole,
// and the plan's DXF gives the name as CAD programs read it: each character the code page lacks as
// "\U+XXXX".
TEST_F(RouteDrawingsTest, ARouteNamedBeyondGbkIsLabelledWholeInTheDrawingAndItsDxf)
{
    const CString name = FromQString(QStringLiteral(u"한국어㘎"));
    SaveRoute(name + ".kvf", 0.0);
    SaveRoute("主线.kvf", 2000.0);
    ASSERT_TRUE(Doc().OnOpenDocument(PathOf("主线.kvf")));
    Doc().DrawRouteCentreLines();
    const std::vector<Label> labels = Labels();
    EXPECT_EQ(labels.size(), 4u);
    EXPECT_EQ(std::count_if(labels.begin(), labels.end(), [&](const Label& l) { return l.text == name; }), 2);

    const CString path = PathOf("plan.dxf");
    ASSERT_TRUE(m_draw.ExportToFile(path, nullptr));
    EXPECT_NE(Bytes(path).find("\n\\U+D55C\\U+AD6D\\U+C5B4\\U+360E\n"), std::string::npos);
    const std::optional<QStringList> read = EzdxfTexts(ToQtPath(path));
    if (!read)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ(read->count(QStringLiteral(u"线路名\t한국어㘎")), 2);
}

TEST_F(RouteDrawingsTest, NeverSavedProjectDrawsNothing)
{
    m_draw.AddLine("旧图", 0, 0, 1, 1);
    Doc().DrawRouteCentreLines();
    Doc().DrawRoutePlans(1);
    EXPECT_EQ(m_draw.m_arrLines.GetSize(), 1);
    EXPECT_EQ(m_draw.m_arrPolyLines.GetSize(), 0);
}

// With no views registered, as in a program without windows, the document reaches none: the
// drawing view a test set up is neither drawn in nor reset by opening a project.
TEST_F(RouteDrawingsTest, WithoutRegisteredViewsNoViewIsReached)
{
    SaveRoute("主线.kvf", 0.0);
    m_draw.AddLine("旧图", 0, 0, 1, 1);

    CDocumentViews* frameViews = SetDocumentViews(nullptr);
    Doc().DrawRouteCentreLines();
    const BOOL opened = Doc().OnOpenDocument(PathOf("主线.kvf"));
    SetDocumentViews(frameViews);

    EXPECT_TRUE(opened);
    EXPECT_EQ(View().m_arrJd.GetSize(), 3);
    EXPECT_EQ(m_draw.m_arrLines.GetSize(), 1);
    EXPECT_EQ(m_draw.m_nTextCount, 0);
}

} // namespace
