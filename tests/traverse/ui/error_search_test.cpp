// The error search of a closed or connecting traverse: traverses laid out from chosen coordinates,
// their observations worked back with atan2 and hypot, traced forward and backward.

#include "graphics/draw_view.h"
#include "traverse/ui/dx_view.h"

#include "../traverse_rows.h"
#include "app/process_objects.h"
#include "drawn_entities.h"
#include "geometry/angle_text.h"
#include "scripted_interaction.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace traverse_test;

namespace {

struct Station {
    const char* name;
    double x;
    double y;
};

double AzimuthTo(const Station& from, const Station& to)
{
    return std::atan2(to.y - from.y, to.x - from.x);
}

CString Number(double value)
{
    CString text;
    text.Format("%.7f", value);
    return text;
}

// The rows of a closed or connecting traverse through the stations: coordinates on the first two
// rows and on the rows listed as known, the left angle at every station but the two ends, the side
// to the next station from the second row to the third-last.
void LayOut(CDxModel& model, const std::vector<Station>& stations, const std::vector<int>& known)
{
    const int n = static_cast<int>(stations.size());
    model.m_nTraverseType = CDxModel::ClosedTraverse;
    model.rows.RemoveAll();
    for (int i = 0; i < n; ++i) {
        CDxModel::CUnit unit;
        unit.name = stations[i].name;
        if (std::find(known.begin(), known.end(), i) != known.end()) {
            unit.textX = Number(stations[i].x);
            unit.textY = Number(stations[i].y);
        }
        if (i >= 1 && i <= n - 2) {
            double left = AzimuthTo(stations[i], stations[i + 1]) - AzimuthTo(stations[i], stations[i - 1]);
            if (left < 0.0)
                left += 2.0 * M_PI;
            unit.textAngle = FormatAngle(left, AngleStyleCompact, 6, 0);
        }
        if (i >= 1 && i <= n - 3)
            unit.textSide = Number(std::hypot(stations[i + 1].x - stations[i].x, stations[i + 1].y - stations[i].y));
        model.rows.Add(unit);
    }
}

// The control points of the drawing by name.
std::map<std::string, CDrawView::CKzd> MarksByName(const CDrawView& view)
{
    std::map<std::string, CDrawView::CKzd> marks;
    for (int i = 0; i < view.m_arrControlPoints.GetSize(); ++i)
        marks[view.m_arrControlPoints[i].m_strName.GetString()] = view.m_arrControlPoints[i];
    return marks;
}

double Apart(const CDrawView::CKzd& a, const CDrawView::CKzd& b)
{
    return std::hypot(a.m_pt.x - b.m_pt.x, a.m_pt.y - b.m_pt.y);
}

double ApartFrom(const CDrawView::CKzd& mark, const Station& station)
{
    return std::hypot(mark.m_pt.x - station.x, mark.m_pt.y - station.y);
}

const std::vector<Station> kConnecting = {{"A", 1000, 1000}, {"B", 1200, 1100}, {"P1", 1350, 1300},
                                          {"P2", 1380, 1520}, {"P3", 1300, 1750}, {"P4", 1450, 1900},
                                          {"C", 1600, 2050}, {"D", 1800, 2000}};

} // namespace

TEST(ErrorSearch, ConnectingTraverseTracedBothWaysAndABlunderLocated)
{
    CDxModel model;
    LayOut(model, kConnecting, {0, 1, 6, 7});
    CDrawView view;
    ASSERT_EQ(model.DrawErrorSearch(view), 1);
    EXPECT_EQ(view.GetShownText(), CString());
    const DrawnEntities drawn(view);
    ASSERT_EQ(drawn.Polylines("往测").size(), 1u);
    ASSERT_EQ(drawn.Polylines("返测").size(), 1u);
    EXPECT_EQ(drawn.Polylines("往测")[0].size(), 8u);
    EXPECT_EQ(drawn.Polylines("返测")[0].size(), 8u);
    auto marks = MarksByName(view);
    EXPECT_LT(ApartFrom(marks["D'"], kConnecting[7]), 1e-6);
    EXPECT_LT(ApartFrom(marks["A\""], kConnecting[0]), 1e-6);
    for (const char* name : {"P1", "P2", "P3", "P4"}) {
        EXPECT_LT(Apart(marks[std::string(name) + "'"], marks[std::string(name) + "\""]), 1e-6) << name;
        EXPECT_EQ(marks[std::string(name) + "'"].m_nKind, 0);
    }
    EXPECT_EQ(marks["A"].m_nKind, 1);
    EXPECT_EQ(marks["D"].m_nKind, 1);

    // P2's angle 2 degrees off: only P2 is reached right from both sides.
    model.rows[3].textAngle = FormatAngle(ParseAngleText(model.rows[3].textAngle) + 2.0 / kDegreesPerRadian,
                                          AngleStyleCompact, 6, 0);
    CDrawView blundered;
    ASSERT_EQ(model.DrawErrorSearch(blundered), 1);
    marks = MarksByName(blundered);
    EXPECT_LT(Apart(marks["P2'"], marks["P2\""]), 1e-6);
    for (const char* name : {"P1", "P3", "P4"})
        EXPECT_GT(Apart(marks[std::string(name) + "'"], marks[std::string(name) + "\""]), 0.1) << name;
}

TEST(ErrorSearch, ClosedTraverseEndsOnItsStartAndPlacesItsLastOrientation)
{
    // A, B, P1, P2, P3, then B and P1 again by name only.
    const std::vector<Station> loop = {{"A", 1000, 1000}, {"B", 1200, 1100}, {"P1", 1350, 1300},
                                       {"P2", 1150, 1450}, {"P3", 1000, 1250}, {"B", 1200, 1100},
                                       {"P1", 1350, 1300}};
    CDxModel model;
    LayOut(model, loop, {0, 1});
    CDrawView view;
    ASSERT_EQ(model.DrawErrorSearch(view), 1);
    // The backward run starts with the last orientation (computed) and the end station (known).
    const CDrawView::CKzd& last = view.m_arrControlPoints[model.rows.GetSize()];
    const CDrawView::CKzd& end = view.m_arrControlPoints[model.rows.GetSize() + 1];
    EXPECT_EQ(last.m_strName, CString("P1"));
    EXPECT_EQ(last.m_nKind, 0);
    EXPECT_LT(ApartFrom(last, loop[2]), 1e-6);
    EXPECT_EQ(end.m_strName, CString("B"));
    EXPECT_EQ(end.m_nKind, 1);
    EXPECT_LT(ApartFrom(end, loop[1]), 1e-6);
    auto marks = MarksByName(view);
    EXPECT_LT(ApartFrom(marks["P1'"], loop[2]), 1e-6);
    EXPECT_LT(ApartFrom(marks["A\""], loop[0]), 1e-6);
    EXPECT_LT(Apart(marks["P3'"], marks["P3\""]), 1e-6);
}

TEST(ErrorSearch, RefusalsAreShownInsteadOfTheDrawing)
{
    struct Case {
        const char* what;
        void (*change)(CDxModel&);
        const char* text;
    };
    const Case cases[] = {
        {"4 rows", [](CDxModel& m) { m.rows.SetSize(4); }, "数据输入太少!"},
        {"type 1", [](CDxModel& m) { m.m_nTraverseType = CDxModel::NonOrientedTraverse; }, "仅适应于闭附合导线!"},
        {"no start", [](CDxModel& m) { m.rows[0].textY = ""; }, "第一点应输入坐标!"},
        {"no station", [](CDxModel& m) { m.rows[1].textX = ""; }, "第二点应输入坐标!"},
        {"end X only", [](CDxModel& m) { m.rows[6].textY = ""; }, "导线终点(倒数第二点)坐标应输入完整!"},
        {"end unnamed", [](CDxModel& m) { m.rows[6].textX = m.rows[6].textY = ""; }, "导线终点(倒数第二点)应输入坐标!"},
        {"last Y only", [](CDxModel& m) { m.rows[7].textX = ""; }, "最后一点坐标应输入完整!"},
        {"last unnamed", [](CDxModel& m) { m.rows[7].textX = m.rows[7].textY = ""; }, "最后一点应输入坐标!"},
        {"no angle", [](CDxModel& m) { m.rows[3].textAngle = ""; }, "P2点处角度没有输入!"},
        {"no side", [](CDxModel& m) { m.rows[2].textSide = ""; }, "P1-P2边长没有输入!"},
        // Nothing is traced from the digits before a bad character, as the adjustment refuses it.
        {"side of letters", [](CDxModel& m) { m.rows[2].textSide = "2O0.5"; },
         "导线数据第3行(点名:P1)处发现错误：\n  “2O0.5”不是有效的数值；"},
        {"end X of letters", [](CDxModel& m) { m.rows[6].textX = "16OO"; },
         "导线数据第7行(点名:C)处发现错误：\n  “16OO”不是有效的数值；"},
    };
    CDrawView drawing;
    g_pDrawView = &drawing;
    CDxView view;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayOut(view, kConnecting, {0, 1, 6, 7});
        c.change(view);
        Responder().ClearEvents();
        view.SeekTraverseError();
        EXPECT_EQ(drawing.GetShownText(), CString("当前图形无法显示：") + c.text);
        EXPECT_TRUE(Responder().Messages().empty());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    g_pDrawView = nullptr;
}
