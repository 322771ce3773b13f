// A typed design line's outermost edge refitted to the ground of a capped section made by hand:
// where the edge comes from, how the ground is prolonged, what the new last group says, and the
// refusals, each leaving the text alone.

#include "capping_fixture.h"

#include "geometry/number_text.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

// Capping only fills the section's clearing lines with its ground, lowered by the topsoil, and
// counts its runs.
class ClearingCapping : public CHdm {
public:
    int CapSections(int index, BOOL keepDesignLines) override
    {
        runs.push_back({index, keepDesignLines});
        CDDmSj& section = m_arDDmSj[index];
        for (int side : {0, 1}) {
            section.Clear(side).RemoveAll();
            for (const CDataUnit& p : section.Ground(side))
                section.Clear(side).Add(CDataUnit{p.x, p.y - 0.3});
        }
        return 1;
    }
    std::vector<std::pair<int, int>> runs;
};

// The first crossing of the ray from a through b with the polyline, its segments taken in order.
std::optional<SectionPoint> RayCrossing(SectionPoint a, SectionPoint b, const Points& line)
{
    const double ux = b.first - a.first;
    const double uy = b.second - a.second;
    for (size_t k = 0; k + 1 < line.size(); ++k) {
        const double vx = line[k + 1].first - line[k].first;
        const double vy = line[k + 1].second - line[k].second;
        const double det = ux * -vy - uy * -vx;
        if (std::fabs(det) < 1e-15)
            continue;
        const double wx = line[k].first - a.first;
        const double wy = line[k].second - a.second;
        const double t = (wx * -vy - wy * -vx) / det;
        const double s = (ux * wy - uy * wx) / det;
        if (t >= 0.0 && s >= 0.0 && s <= 1.0)
            return SectionPoint{a.first + t * ux, a.second + t * uy};
    }
    return std::nullopt;
}

// The step one group "m;h" (1:m over a height h) or "p%;w" (p percent over a width w) makes.
SectionPoint GroupStep(const CString& group)
{
    const int semicolon = group.Find(';');
    const CString first = group.Left(semicolon);
    const double second = atof(group.Mid(semicolon + 1).GetString());
    if (first.Right(1) == "%")
        return {second, std::fabs(second) * atof(first.GetString()) / 100.0};
    return {atof(first.GetString()) * std::fabs(second), second};
}

class DesignLineFit : public CappingTest {
public:
    void SetUp() override
    {
        CappingTest::SetUp();
        m_fit.SetDefaults();
        m_fit.m_nTopsoilMode = 0;
        m_fit.m_nGroundExtendMode = 0;
        m_fit.m_arDDmSj.SetSize(1);
        CHdm::CDDmSj& section = m_fit.m_arDDmSj[0];
        section.m_Zh.station = 500.0;
        section.m_Zh.elevation = 100.0;
        section.m_Zh.leftWidth = section.m_Zh.rightWidth = 7.5;
        for (int side : {kRight, kLeft}) {
            SetLine(section.Ground(side), kGround);
            SetLine(section.Clear(side), kGround);
            SetLine(section.Surface(side), {{0.0, 100.0}, {7.5, 99.85}});
            // The slope falls 1:1.5 from the riro edge; its last edge runs on 2 m down.
            SetLine(section.SideLine(side), {{8.0, 99.35}, {11.0, 97.35}});
        }
        CHdm::CStrSjx row;
        row.m_strStation = "500";
        row.m_strDesignL = row.m_strDesignR = kTyped;
        row.m_nSection = 0;
        m_fit.m_arEditSjx.Add(row);
    }

    CHdm::CDDmSj& Fitted() { return m_fit.m_arDDmSj[0]; }
    CString& Text(int side) { return side ? m_fit.m_arEditSjx[0].m_strDesignL : m_fit.m_arEditSjx[0].m_strDesignR; }

    // The fit of the right side must keep the first group and end on the ground at h.
    void ExpectFittedTo(SectionPoint a, SectionPoint h, const char* what)
    {
        const CString text = Text(kRight);
        ASSERT_EQ(text.Left(8), "-2%;0.5|") << what << ": " << text;
        CString group;
        CHdm::FormatDesignLineText(group, LineOf({a, h}), "");
        EXPECT_EQ(text.Mid(8), group) << what;
        // Both numbers keep four decimals, so the run m·|h| may be off by half a unit of the
        // fourth decimal of each, times the other.
        const SectionPoint step = GroupStep(text.Mid(8));
        const double m = std::fabs(step.first / step.second);
        EXPECT_NEAR(a.first + step.first, h.first, 5e-5 * (std::fabs(step.second) + m) + 1e-9) << what;
        EXPECT_NEAR(a.second + step.second, h.second, 1e-4) << what;
    }

    static inline const Points kGround = {{0.0, 98.0}, {10.0, 97.0}, {20.0, 96.0}};
    static inline const char* kTyped = "-2%;0.5|1.5;-2";
    ClearingCapping m_fit;
};

TEST_F(DesignLineFit, TheDesignLineTextOfAPolyline)
{
    CString text;
    CHdm::FormatDesignLineText(text, LineOf({{0, 0}, {3.5, -0.07}, {5, -1.07}, {5, -2.07}, {11, -6.07}}), "路面线");
    EXPECT_EQ(text, "-2%;3.5;路面线|1.5;-1|0;-1|1.5;-4");
    EXPECT_EQ(CHdm::FormatDesignLineText(text, LineOf({{1, 1}}), "边坡"), "");
    EXPECT_EQ(CHdm::FormatDesignLineText(text, LineOf({{1, 1}, {1, 1}}), "边坡"), "");
}

TEST_F(DesignLineFit, TheOuterEdgeMovesOntoTheGround)
{
    // The ground is reached beyond the typed edge (prolonged) or before its end (cut back).
    const struct {
        const char* what;
        Points ground;
    } cases[] = {
        {"prolonged", kGround},
        {"cut back", {{0.0, 99.0}, {30.0, 99.0}}},
        {"rising ground", {{0.0, 96.0}, {9.0, 96.5}, {30.0, 104.0}}},
    };
    for (const auto& c : cases) {
        SetLine(Fitted().Ground(kRight), c.ground);
        Text(kRight) = kTyped;
        EXPECT_EQ(m_fit.FitDesignLineToGround(0, 0), "") << c.what;
        const auto h = RayCrossing({8.0, 99.35}, {11.0, 97.35}, c.ground);
        ASSERT_TRUE(h) << c.what;
        ExpectFittedTo({8.0, 99.35}, *h, c.what);
    }
    // The other side is not touched; a text of one group is replaced whole.
    EXPECT_EQ(Text(kLeft), kTyped);
    Text(kLeft) = "1.5;-2;边坡";
    EXPECT_EQ(m_fit.FitDesignLineToGround(0, 1), "");
    CString whole;
    const auto h = RayCrossing({8.0, 99.35}, {11.0, 97.35}, kGround);
    EXPECT_EQ(Text(kLeft), CHdm::FormatDesignLineText(whole, LineOf({{8.0, 99.35}, *h}), ""));
}

TEST_F(DesignLineFit, WhereTheOuterEdgeComesFrom)
{
    CHdm::CDDmSj& section = Fitted();
    section.m_Zh.rightPlates.SetSize(1);
    section.m_Zh.rightPlates[0].level = 99.9;
    const struct {
        const char* what;
        Points outer, capped, surface;
        SectionPoint a, b;
    } cases[] = {
        {"outer ditch", {{11.0, 97.35}, {11.5, 97.5}, {12.0, 97.5}, {13.0, 97.3}}, {{8.0, 99.35}, {11.0, 97.35}},
         {{0.0, 100.0}, {7.5, 99.85}}, {12.0, 97.5}, {13.0, 97.3}},
        {"capped line", {{12.0, 96.8}}, {{8.0, 99.35}, {11.0, 97.35}}, {}, {8.0, 99.35}, {11.0, 97.35}},
        {"template end", {}, {{11.0, 97.35}}, {{0.0, 100.0}, {7.5, 99.85}}, {7.5, 99.85}, {11.0, 97.35}},
        // No template: the riro edge at the last plate's level.
        {"riro edge", {}, {{11.0, 97.35}}, {}, {7.5, 99.9}, {11.0, 97.35}},
    };
    for (const auto& c : cases) {
        SetLine(section.Outer(kRight), c.outer);
        SetLine(section.SideLine(kRight), c.capped);
        SetLine(section.Surface(kRight), c.surface);
        Text(kRight) = kTyped;
        EXPECT_EQ(m_fit.FitDesignLineToGround(0, 0), "") << c.what;
        const auto h = RayCrossing(c.a, c.b, kGround);
        ASSERT_TRUE(h) << c.what;
        ExpectFittedTo(c.a, *h, c.what);
    }
    // Without plates the riro edge stands at the centre's design elevation.
    section.m_Zh.rightPlates.RemoveAll();
    Text(kRight) = kTyped;
    EXPECT_EQ(m_fit.FitDesignLineToGround(0, 0), "");
    ExpectFittedTo({7.5, 100.0}, *RayCrossing({7.5, 100.0}, {11.0, 97.35}, kGround), "centre elevation");
}

TEST_F(DesignLineFit, TheGroundIsProlongedByTheExtensionModeWithoutChangingTheSectionsOwn)
{
    // The edge meets this ground only beyond its end.
    const Points shortGround = {{0.0, 98.0}, {8.0, 97.6}, {10.0, 97.5}};
    const struct {
        int mode;
        Points prolonged;  // empty: no crossing
    } cases[] = {
        {0, {}},
        {1, {{0.0, 98.0}, {8.0, 97.6}, {2008.0, -2.4}}},
        {2, {{0.0, 98.0}, {8.0, 97.6}, {10.0, 97.5}, {1010.0, 97.5}}},
    };
    for (const auto& c : cases) {
        m_fit.m_nGroundExtendMode = c.mode;
        SetLine(Fitted().Ground(kRight), shortGround);
        Text(kRight) = kTyped;
        const CString result = m_fit.FitDesignLineToGround(0, 0);
        if (c.prolonged.empty()) {
            EXPECT_EQ(result, "设计线的最外一条边无法与地面线相交，软件只延伸或截断最外一条边。");
            EXPECT_EQ(Text(kRight), kTyped);
            continue;
        }
        ASSERT_EQ(result, "") << c.mode;
        const auto h = RayCrossing({8.0, 99.35}, {11.0, 97.35}, c.prolonged);
        ASSERT_TRUE(h) << c.mode;
        EXPECT_GT(h->first, 10.0) << c.mode;
        ExpectFittedTo({8.0, 99.35}, *h, "prolonged ground");
        // The section keeps its own ground, so a second fit writes the same text.
        ExpectLine(Fitted().Ground(kRight), shortGround);
        const CString once = Text(kRight);
        EXPECT_EQ(m_fit.FitDesignLineToGround(0, 0), "");
        EXPECT_EQ(Text(kRight), once) << c.mode;
        ExpectLine(Fitted().Ground(kRight), shortGround);
    }
}

TEST_F(DesignLineFit, ClearingModeThreeFitsToTheClearingLine)
{
    m_fit.m_nTopsoilMode = 3;
    const Points clearing = {{0.0, 97.0}, {20.0, 95.0}};
    SetLine(Fitted().Clear(kRight), clearing);
    EXPECT_EQ(m_fit.FitDesignLineToGround(0, 0), "");
    ExpectFittedTo({8.0, 99.35}, *RayCrossing({8.0, 99.35}, {11.0, 97.35}, clearing), "clearing line");
    EXPECT_TRUE(m_fit.runs.empty());

    // Not capped and no clearing line yet: the section is capped first.
    Fitted().Clear(kRight).RemoveAll();
    Text(kRight) = kTyped;
    EXPECT_EQ(m_fit.FitDesignLineToGround(0, 0), "");
    EXPECT_EQ(m_fit.runs, (std::vector<std::pair<int, int>>{{0, 0}}));
    const Points lowered = {{0.0, 97.7}, {10.0, 96.7}, {20.0, 95.7}};
    ExpectFittedTo({8.0, 99.35}, *RayCrossing({8.0, 99.35}, {11.0, 97.35}, lowered), "capped first");

    // Capped already, an empty clearing line is not made again.
    m_fit.m_bCapped = 1;
    Fitted().Clear(kRight).RemoveAll();
    Text(kRight) = kTyped;
    EXPECT_EQ(m_fit.FitDesignLineToGround(0, 0), "当前断面右侧地面线无效");
    EXPECT_EQ(m_fit.runs.size(), 1u);
}

TEST_F(DesignLineFit, RefusalsLeaveTheTextAlone)
{
    const struct {
        const char* what;
        std::function<void(DesignLineFit&)> make;
        int side;
        const char* reason;
    } cases[] = {
        {"no section", [](DesignLineFit& t) { t.m_fit.m_arEditSjx[0].m_nSection = -1; }, kRight, "当前断面存在错误"},
        {"section beyond the list", [](DesignLineFit& t) { t.m_fit.m_arEditSjx[0].m_nSection = 1; }, kRight,
         "当前断面存在错误"},
        // Refused however sound the ground is.
        {"failed capping", [](DesignLineFit& t) { t.Fitted().m_strCapError = "左地面线不足。"; }, kRight,
         "当前断面存在错误"},
        {"deducted", [](DesignLineFit& t) { t.Fitted().m_nCapKind = -1; }, kLeft, "当前断面位于扣除路段"},
        {"no left ground", [](DesignLineFit& t) { t.Fitted().Ground(kLeft).RemoveAll(); }, kLeft,
         "当前断面无左侧地面线，不需输入左设计线"},
        {"no right ground", [](DesignLineFit& t) { t.Fitted().Ground(kRight).RemoveAll(); }, kRight,
         "当前断面无右侧地面线，不需输入右设计线"},
        {"one-point left ground", [](DesignLineFit& t) { SetLine(t.Fitted().Ground(kLeft), {{0.0, 98.0}}); }, kLeft,
         "当前断面左侧地面线无效"},
        {"one-point right ground", [](DesignLineFit& t) { SetLine(t.Fitted().Ground(kRight), {{0.0, 98.0}}); },
         kRight, "当前断面右侧地面线无效"},
        {"no edge",
         [](DesignLineFit& t) {
             t.Fitted().Outer(kRight).RemoveAll();
             t.Fitted().SideLine(kRight).RemoveAll();
         },
         kRight, "设计线中未输入有边坡"},
        {"edge away from the ground", [](DesignLineFit& t) { SetLine(t.Fitted().SideLine(kRight), {{8, 99}, {9, 100}}); },
         kRight, "设计线的最外一条边无法与地面线相交，软件只延伸或截断最外一条边。"},
    };
    const auto fresh = [this] {
        m_fit.m_arEditSjx.RemoveAll();
        m_fit.m_arDDmSj.RemoveAll();
        SetUp();
    };
    for (const auto& c : cases) {
        fresh();
        c.make(*this);
        EXPECT_EQ(m_fit.FitDesignLineToGround(0, c.side), c.reason) << c.what;
        EXPECT_EQ(Text(c.side), kTyped) << c.what;
    }

    // An empty text is nothing to do, even on a section without ground.
    fresh();
    Fitted().Ground(kRight).RemoveAll();
    Text(kRight).Empty();
    EXPECT_EQ(m_fit.FitDesignLineToGround(0, 0), "");
    EXPECT_EQ(Text(kRight), "");
    EXPECT_EQ(m_fit.FitDesignLineToGround(5, 0), "当前断面存在错误");
}

} // namespace
