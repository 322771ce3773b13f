// Converting the plan between its two input methods. A line is designed here element by element
// and integrated on its own (no clothoid series of the program); its intersection points are where
// the integrated tangents cross. Typed by intersection points, converted to elements and back, each
// method must lay the same chain, and the first one must lay the design.

#include "jd_table_fixture.h"

#include "alignment/jm_row.h"
#include "alignment/pm_element.h"
#include "app/select_dlg.h"
#include "curve_reference.h"
#include "geometry/plane_geometry.h"
#include "platform/c_locale.h"
#include "scripted_interaction.h"

#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using curve_reference::Pose;

// One element of the design: length, signed curvature at both ends (positive turns right).
struct Piece {
    char type;
    double length;
    double k0 = 0.0;
    double k1 = 0.0;
};

Piece Straight(double length)
{
    return {'Z', length};
}

Piece Arc(double length, double radius, int turn)
{
    return {'Y', length, turn / radius, turn / radius};
}

// Radii 0 are infinite.
Piece Spiral(double length, double r0, double r1, int turn)
{
    return {'H', length, turn * curve_reference::Curvature(r0), turn * curve_reference::Curvature(r1)};
}

class PlanMethodConversion : public JdTableTest {
protected:
    void SetUp() override
    {
        JdTableTest::SetUp();
        View().m_nPlanDataType = 0;
    }

    // Walks the design from the current pose: each element's start is kept as the reference.
    void Run(const std::vector<Piece>& pieces)
    {
        for (const Piece& piece : pieces) {
            m_reference.push_back({piece.type, m_pose});
            m_pose = curve_reference::Advance(m_pose, {piece.length, piece.k0, piece.k1});
        }
    }

    // A curve: its elements, and the intersection point of its two tangents, measured on the
    // integrated curve.
    Point Curve(const std::vector<Piece>& pieces, double* t1 = nullptr, double* t2 = nullptr)
    {
        const Pose start = m_pose;
        Run(pieces);
        const double along = curve_reference::AlongToCrossing(start.x, start.y, start.heading,
                                                              m_pose.x, m_pose.y, m_pose.heading);
        const Point jd{start.x + along * std::cos(start.heading),
                       start.y + along * std::sin(start.heading)};
        if (t1)
            *t1 = along;
        if (t2)
            *t2 = (m_pose.x - jd.x) * std::cos(m_pose.heading) +
                  (m_pose.y - jd.y) * std::sin(m_pose.heading);
        return jd;
    }

    Point Here() const { return {m_pose.x, m_pose.y}; }

    // The plan of the current method, computed, as the chain of elements of some length.
    std::vector<CPmZdView::CPmElement> Chain()
    {
        EXPECT_EQ(View().ComputePlan(), 1) << (const char*)Reported();
        std::vector<CPmZdView::CPmElement> chain;
        const CArray<CPmZdView::CPmElement>& elements = View().m_arrPmElement;
        for (int k = 0; k < elements.GetSize(); ++k) {
            if (elements[k].m_dLength > 1e-6 || elements[k].m_cType == ' ')
                chain.push_back(elements[k]);
        }
        return chain;
    }

    // Runs the switch, picking the first choice (convert) in the choice dialog.
    int ConvertWithChoice(int choice)
    {
        Responder().AnswerDialog<CSelectDlg>(IDOK, [choice](CSelectDlg& dialog) {
            dialog.m_radio[choice]->setChecked(true);
        });
        return View().ConvertJdToElementData();
    }

    static void ExpectSameChain(const std::vector<CPmZdView::CPmElement>& a,
                                const std::vector<CPmZdView::CPmElement>& b, double metres,
                                double radians, const char* what)
    {
        ASSERT_EQ(a.size(), b.size()) << what;
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].m_cType, b[i].m_cType) << what << " " << i;
            if (a[i].m_cType != 'Z' && a[i].m_cType != ' ') {
                EXPECT_EQ(a[i].m_nTurn, b[i].m_nTurn) << what << " " << i;
            }
            EXPECT_NEAR(a[i].m_dStartMileage, b[i].m_dStartMileage, metres) << what << " " << i;
            EXPECT_NEAR(a[i].m_dStartX, b[i].m_dStartX, metres) << what << " " << i;
            EXPECT_NEAR(a[i].m_dStartY, b[i].m_dStartY, metres) << what << " " << i;
            EXPECT_NEAR(AngleDifference(a[i].m_dStartAzimuth, b[i].m_dStartAzimuth, 0), 0.0,
                        radians)
                << what << " " << i;
        }
    }

    // Lays an element at the end of the chain laid so far (the first one at m_laid); bend turns
    // its start away from the end of the element before. Radii 0 are infinite.
    void Lay(char type, double length, double r1 = 0.0, double r2 = 0.0, int turn = 1,
             double bend = 0.0)
    {
        CArray<CPmZdView::CPmElement>& chain = View().m_arrPmElement;
        Pose at = m_laid;
        double station = m_laidStation;
        if (chain.GetSize() > 0) {
            const CPmZdView::CPmElement& last = chain[chain.GetSize() - 1];
            at = {last.m_dEndX, last.m_dEndY, last.m_dEndAzimuth + bend};
            station = last.m_dStartMileage + last.m_dLength;
        }
        CPmZdView::CPmElement element;
        ASSERT_EQ(element.SetElement(type, turn, station, at.x, at.y, at.heading, length, r1, r2),
                  CString());
        chain.Add(element);
    }

    // Closes the laid chain with its terminal element; the plan then counts as computed.
    void CloseChain()
    {
        Lay(' ', 0.0);
        View().m_bPlanDone = 1;
    }

    CArray<CPmZdView::CJd> JdRows()
    {
        CArray<CPmZdView::CJd> rows;
        EXPECT_EQ(View().ConvertChainToJdRows(rows), 1);
        return rows;
    }

    static std::vector<CString> Names(const CArray<CPmZdView::CJd>& rows)
    {
        std::vector<CString> names;
        for (int i = 0; i < rows.GetSize(); ++i)
            names.push_back(rows[i].m_strName);
        return names;
    }

    Pose m_laid{2000.0, 3000.0, 0.5};
    double m_laidStation = 1000000.0;

    struct ReferenceStart {
        char type;
        Pose pose;
    };

    Pose m_pose;
    std::vector<ReferenceStart> m_reference;
};

TEST_F(PlanMethodConversion, BothMethodsLayTheSameChainBothWays)
{
    // Whole metres for every element, so that the plain station texts of the element rows
    // (four decimals) hold their lengths exactly.
    m_pose = {3000.0, 5000.0, 30.0 * kDegree};
    const Point start = Here();
    Run({Straight(300)});
    const Point jd1 = Curve({Spiral(80, 0, 400, 1), Arc(200, 400, 1), Spiral(80, 400, 0, 1)});
    Run({Straight(250)});
    // A bend of the straight line, 10 degrees to the left.
    const Point jd2 = Here();
    m_pose.heading -= 10.0 * kDegree;
    Run({Straight(300)});
    const Point jd3 = Curve({Spiral(60, 0, 250, -1), Arc(150, 250, -1), Spiral(90, 250, 0, -1)});
    Run({Straight(200)});
    // A compound curve, typed as a special curve: an egg-shaped spiral joins its two arcs.
    double t1 = 0.0;
    double t2 = 0.0;
    const Point jd4 = Curve({Spiral(70, 0, 500, 1), Arc(150, 500, 1), Spiral(60, 500, 300, 1),
                             Arc(120, 300, 1), Spiral(50, 300, 0, 1)},
                            &t1, &t2);
    Run({Straight(250)});
    m_reference.push_back({' ', m_pose});

    AddJd("QD", "K1+200", start);
    AddJd("JD1", "", jd1, {.ls1 = "80", .radius = "400", .ls2 = "80"});
    AddJd("JD2", "", jd2);
    AddJd("JD3", "", jd3, {.ls1 = "60", .radius = "250", .ls2 = "90"});
    const CString special = "T;" + FormatDouble(t1, -9) + ";" + FormatDouble(t2, -9) +
                            "|缓;70;|圆;150;500|缓;60;|圆;120;300|缓;50;";
    AddJd("JD4", "", jd4, {.radius = special});
    AddJd("ZD", "", Here());

    const std::vector<CPmZdView::CPmElement> byPoints = Chain();
    ASSERT_EQ(byPoints.size(), m_reference.size());
    for (size_t i = 0; i < byPoints.size(); ++i) {
        EXPECT_EQ(byPoints[i].m_cType, m_reference[i].type) << i;
        EXPECT_NEAR(byPoints[i].m_dStartX, m_reference[i].pose.x, 1e-4) << i;
        EXPECT_NEAR(byPoints[i].m_dStartY, m_reference[i].pose.y, 1e-4) << i;
        EXPECT_NEAR(AngleDifference(byPoints[i].m_dStartAzimuth, m_reference[i].pose.heading, 0),
                    0.0, 1e-8)
            << i;
    }

    // The element rows carry coordinates to 1e-4 m and azimuths to 0.01 seconds of arc.
    const double unitOfSeconds = 0.01 / 3600.0 * kDegree;
    ASSERT_EQ(ConvertWithChoice(0), 1);
    EXPECT_EQ(View().m_nPlanDataType, 1);
    ASSERT_EQ(View().m_arrJm.GetSize(), static_cast<int>(byPoints.size()));
    ExpectSameChain(byPoints, Chain(), 1e-4, unitOfSeconds, "elements");

    // Back to intersection points, where a leg's direction rests on two typed points: with
    // coordinates to 1e-4 m a leg of 400 m may turn by 2e-7 rad, so the project keeps 8 decimals.
    View().m_nCoordDecimals = 8;
    ASSERT_EQ(ConvertWithChoice(1), 1) << "back to points, keeping the earlier rows";
    ASSERT_EQ(ConvertWithChoice(0), 1) << "to elements again, discarding them";
    const std::vector<CPmZdView::CPmElement> byElements = Chain();
    ASSERT_EQ(ConvertWithChoice(0), 1);
    EXPECT_EQ(View().m_nPlanDataType, 0);
    ExpectSameChain(byElements, Chain(), 1e-4, unitOfSeconds, "points again");
}

TEST_F(PlanMethodConversion, PointRowsNameCurvesBendsAndHairpins)
{
    // Two curves with a bend of the straight between them: the bend is a point of its own.
    Lay('Z', 100);
    Lay('Y', 80, 200, 200, 1);
    Lay('Z', 100);
    Lay('Z', 120, 0, 0, 1, -0.1);
    Lay('Y', 60, 150, 150, -1);
    Lay('Z', 100);
    CloseChain();
    CArray<CPmZdView::CJd> rows = JdRows();
    EXPECT_EQ(Names(rows), (std::vector<CString>{"QD", "JD1", "JD2", "JD3", "ZD"}));
    const CPmZdView::CPmElement& bent = View().m_arrPmElement[3];
    EXPECT_EQ(rows[0].m_strStation, "K0+000.000") << "the start in the station decimals";
    EXPECT_EQ(rows[2].m_strStation, View().FormatStation(bent.m_dStartMileage, 1, -4));
    EXPECT_EQ(rows[2].m_strX, FormatDouble(bent.m_dStartX, -4));
    EXPECT_EQ(rows[2].m_strRadius, CString()) << "a bend carries no curve";
    EXPECT_EQ(rows[1].m_strRadius, "200");
    EXPECT_EQ(rows[1].m_strLs1, CString());

    // A hairpin of a small radius as second curve: two points, each 10 m out on its tangent.
    View().m_arrPmElement.RemoveAll();
    Lay('Z', 100);
    Lay('Y', 80, 200, 200, 1);
    Lay('Z', 100);
    Lay('Y', 5 * kPi, 5, 5, -1);
    Lay('Z', 100);
    CloseChain();
    rows = JdRows();
    EXPECT_EQ(Names(rows), (std::vector<CString>{"QD", "JD1", "JD2-A", "JD2-B", "ZD"}));
    const CPmZdView::CPmElement& hairpin = View().m_arrPmElement[3];
    EXPECT_EQ(rows[2].m_strStation, CString());
    EXPECT_EQ(rows[3].m_strStation, CString());
    EXPECT_EQ(rows[3].m_strRadius, "-1");
    EXPECT_NEAR(PointDistance(atof_c(rows[2].m_strX), atof_c(rows[2].m_strY), hairpin.m_dStartX,
                              hairpin.m_dStartY),
                10.0, 1e-4);
    EXPECT_NEAR(PointDistance(atof_c(rows[3].m_strX), atof_c(rows[3].m_strY), hairpin.m_dEndX,
                              hairpin.m_dEndY),
                10.0, 1e-4);
}

TEST_F(PlanMethodConversion, CurvesOfHalfATurnBecomeDoublePointsOrSpecialCurves)
{
    struct Case {
        double turnDeg;
        const char* radius;  // of the "-A" row; null: the special-curve text
        const char* ls1;
    };
    const Case cases[] = {
        {170.0, "60", "40"},  // 165 degrees or more: a double point of an ordinary curve
        {178.0, nullptr, ""}, // within 7.5 degrees of a half turn: a special curve
        {180.0, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turnDeg);
        View().m_arrPmElement.RemoveAll();
        const double arc = (c.turnDeg * kDegree - 2 * 40.0 / 120.0) * 60.0;
        Lay('Z', 100);
        Lay('H', 40, 0, 60, 1);
        Lay('Y', arc, 60, 60, 1);
        Lay('H', 40, 60, 0, 1);
        Lay('Z', 100);
        CloseChain();
        const CArray<CPmZdView::CJd> rows = JdRows();
        ASSERT_EQ(Names(rows), (std::vector<CString>{"QD", "JD1-A", "JD1-B", "ZD"}));
        // Out on each tangent by the longer spiral and the radius.
        const CPmZdView::CPmElement& first = View().m_arrPmElement[1];
        EXPECT_NEAR(PointDistance(atof_c(rows[1].m_strX), atof_c(rows[1].m_strY), first.m_dStartX,
                                  first.m_dStartY),
                    100.0, 1e-4);
        EXPECT_EQ(rows[1].m_strLs1, c.ls1);
        EXPECT_EQ(rows[2].m_strRadius, "-1");
        if (c.radius)
            EXPECT_EQ(rows[1].m_strRadius, c.radius);
        else
            EXPECT_EQ(rows[1].m_strRadius,
                      "T;100;100|缓;40;|圆;" + FormatDouble(arc, -4) + ";60|缓;40;");

        // The point method lays the curve again from these rows; the outer tangents, nearly
        // parallel, magnify the 5e-5 m of the typed points a few times.
        CArray<CPmZdView::CPmElement> laid;
        laid.Copy(View().m_arrPmElement);
        View().m_arrJd.Copy(rows);
        ASSERT_EQ(View().ComputePlan(), 1) << (const char*)Reported();
        ASSERT_EQ(View().m_arrPmElement.GetSize(), laid.GetSize());
        for (int k = 0; k < laid.GetSize(); ++k) {
            EXPECT_NEAR(View().m_arrPmElement[k].m_dStartX, laid[k].m_dStartX, 5e-4) << k;
            EXPECT_NEAR(View().m_arrPmElement[k].m_dStartY, laid[k].m_dStartY, 5e-4) << k;
        }
    }

    // A lone spiral out turning half a turn has no arc: a spiral of no length carries its radius.
    View().m_arrPmElement.RemoveAll();
    const double length = 40.0 * kPi;
    Lay('Z', 100);
    Lay('H', length, 20, 0, 1, 0.2);
    Lay('Z', 100);
    CloseChain();
    const CArray<CPmZdView::CJd> rows = JdRows();
    ASSERT_EQ(Names(rows), (std::vector<CString>{"QD", "JD1", "JD2-A", "JD2-B", "ZD"}));
    const CString t = FormatDouble(length, -4);
    EXPECT_EQ(rows[2].m_strRadius, "T;" + t + ";" + t + "|圆;0;20|缓;" + t + ";");
}

TEST_F(PlanMethodConversion, ElementRowsFromTheChain)
{
    m_laidStation = 1001500.208;
    m_laid.heading = 0.0;
    Lay('Z', 100);
    Lay('H', 60, 0, 300, -1);
    Lay('Y', 0.0, 300, 300, -1);  // of no length: no row
    Lay('Y', 50, 300, 300, -1);
    Lay('H', 40, 300, 150, -1);
    Lay('H', 70, 150, 0, -1);
    CloseChain();

    CArray<CPmZdView::CJm> rows;
    View().ConvertChainToElementRows(rows);
    struct Row {
        const char* station;
        const char* kind;
        const char* startRadius;
        const char* endRadius;
    };
    const Row expected[] = {
        {"1500.208", "直线", "", ""},       {"1600.208", "缓左转", "0", "300"},
        {"1660.208", "圆左转", "300", ""},  {"1710.208", "缓左转", "300", "150"},
        {"1750.208", "缓左转", "150", "0"}, {"1820.208", "", "", ""},
    };
    ASSERT_EQ(rows.GetSize(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].m_strStation, expected[i].station);
        EXPECT_EQ(rows[i].m_strKind, expected[i].kind);
        EXPECT_EQ(rows[i].m_strStartRadius, expected[i].startRadius);
        EXPECT_EQ(rows[i].m_strEndRadius, expected[i].endRadius);
    }
    EXPECT_EQ(rows[0].m_strX, "2000");
    EXPECT_EQ(rows[0].m_strY, "3000");
    EXPECT_EQ(rows[0].m_strAzimuth, "  0 00 00.00");
    EXPECT_EQ(rows[5].m_strX, FormatDouble(View().m_arrPmElement[6].m_dStartX, -4));
}

} // namespace
