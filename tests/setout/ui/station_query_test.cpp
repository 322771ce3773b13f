// The station query: points placed at known stations and offsets on an independently integrated
// chain are measured back, the ends and main points answer at once, an arc's centre and a spiral
// search that never settles give no answer, and the dialog's running result text and enabling.

#include "curve_reference.h"
#include "scripted_interaction.h"

#include "geometry/plane_geometry.h"
#include "platform/codepage.h"
#include "setout/ui/dlfy_inquire_dlg.h"
#include "setout/ui/dlfy_view.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using curve_reference::Piece;
using curve_reference::Pose;
using Element = CDlFyModel::CElement;

constexpr double kRadius = 300.0;
// The pieces add up to 400 m, so stations run from 1000 to 1400, with joints at 1100, 1160, 1240
// and 1300.
constexpr double kStart = 1000.0;

// Straight 100 m, spiral 60 m into R 300, arc 80 m, spiral 60 m out, straight 100 m, turning right.
const std::vector<Piece> kPieces = {
    {100.0, 0.0, 0.0},
    {60.0, 0.0, 1.0 / kRadius},
    {80.0, 1.0 / kRadius, 1.0 / kRadius},
    {60.0, 1.0 / kRadius, 0.0},
    {100.0, 0.0, 0.0},
};
// One letter for each entry of kPieces, in the same order: SetUp reads both by one index, so a
// piece added there needs its letter here.
const char kTypes[] = {'Z', 'H', 'Y', 'H', 'Z'};

class StationQuery : public ::testing::Test {
protected:
    void SetUp() override
    {
        Pose pose;
        double station = kStart;
        for (size_t i = 0; i < kPieces.size(); ++i) {
            const Piece& piece = kPieces[i];
            // An element stores the pose at its own start, so it is added before pose and station
            // move past the piece.
            m_view.m_arElements.Add(MakeElement(kTypes[i], station, piece.length, pose,
                                                 piece.startCurvature, piece.endCurvature));
            pose = curve_reference::Advance(pose, piece);
            station += piece.length;
        }
        // A closing element of zero length at 1400, index 5, holds the end pose.
        m_view.m_arElements.Add(MakeElement('Z', station, 0.0, pose, 0.0, 0.0));
    }

    static Element MakeElement(char type, double station, double length, const Pose& pose, double k1, double k2)
    {
        Element e;
        e.m_cType = type;
        e.m_dStation = station;
        e.m_dLength = length;
        e.m_dX = pose.x;
        e.m_dY = pose.y;
        e.m_dAzimuth = pose.heading;
        // A curvature of zero is stored as a radius of 1e10 instead of being divided by. The
        // curvatures here are never negative: the right turn is carried by m_nTurn alone.
        e.m_dRadius1 = k1 > 0.0 ? 1.0 / k1 : 1e10;
        e.m_dRadius2 = k2 > 0.0 ? 1.0 / k2 : 1e10;
        e.m_nTurn = 1;
        return e;
    }

    // The point at a station, moved along the normal; right positive.
    static void PointAt(double station, double offset, double* x, double* y)
    {
        // PoseAt counts from the chain's start, hence the subtraction. A quarter turn added to the
        // heading points right, so station 1050 with offset -2, on the first straight at heading
        // 0, gives x = 50, y = -2.
        const Pose pose = curve_reference::PoseAt(kPieces, station - kStart);
        PolarPoint(pose.x, pose.y, pose.heading + kHalfPi, offset, x, y);
    }

    CDlFyView m_view;
};

TEST_F(StationQuery, PointsAreMeasuredBackToTheirStationAndOffset)
{
    struct Case {
        double station;
        double offset;
        const char* position;
    };
    // Each of the five pieces is hit at least once. The expected text carries the side and the
    // offset's absolute value, so -2.0 reads as left 2.000.
    const Case cases[] = {
        {1050.0, -2.0, "直左2.000"},
        {1130.0, 1.5, "缓右1.500"},
        {1150.0, -4.0, "缓左4.000"},
        {1200.0, 2.5, "圆右2.500"},   // inside the right-turning arc
        {1230.0, -3.75, "圆左3.750"},
        {1280.0, -1.25, "缓左1.250"},
        {1350.0, 6.0, "直右6.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        double x = 0.0;
        double y = 0.0;
        PointAt(c.station, c.offset, &x, &y);
        CString position;
        // The spiral search stops once its step falls below the station tolerance.
        EXPECT_NEAR(m_view.FindStation(x, y, &position), c.station, m_view.m_dStationTolerance);
        EXPECT_EQ(position, c.position);
    }
}

TEST_F(StationQuery, MainPointsAndTheNormalsThroughTheEndsAnswerAtOnce)
{
    struct Case {
        double x, y;
        double station;
        const char* position;
    };
    const Element& zd = m_view.m_arElements[5];
    // Points 1 to 1.5 mm off a main point get its bare name. Those at 3.25 and -0.5 lie on the
    // normal through the start, where the heading is 0, and get the name with side and offset.
    const Case cases[] = {
        {0.0011, 0.0, kStart, "QD"},
        {100.0, 0.0015, 1100.0, "ZH"},
        {0.0, 3.25, kStart, "QD右3.250"},
        {0.0, -0.5, kStart, "QD左0.500"},
        {zd.m_dX + 0.001, zd.m_dY, zd.m_dStation, "ZD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        CString position;
        // The stored station itself is expected, not a value within the search tolerance: 1.1 mm
        // past the start still reads 1000.
        EXPECT_DOUBLE_EQ(m_view.FindStation(c.x, c.y, &position), c.station);
        EXPECT_EQ(position, c.position);
    }
}

TEST_F(StationQuery, PointsNoElementTakesAreNotFound)
{
    CString position;
    // Behind the start, off its normal.
    EXPECT_EQ(m_view.FindStation(-50.0, 20.0, &position), -1e10);
    EXPECT_EQ(position, "未找到");

    // Near the arc's centre no arc answers, whatever else may.
    const Element& arc = m_view.m_arElements[2];
    double cx = 0.0;
    double cy = 0.0;
    PolarPoint(arc.m_dX, arc.m_dY, arc.m_dAzimuth + kHalfPi, kRadius, &cx, &cy);
    // The returned station is ignored, for another element may take the point; only an answer that
    // begins with the arc's prefix fails the test.
    m_view.FindStation(cx + 10.0, cy, &position);
    EXPECT_NE(position.Left(2), "圆");

    CDlFyView empty;
    EXPECT_EQ(empty.FindStation(0.0, 0.0, &position), -1e10);
    EXPECT_EQ(position, "未找到");
}

TEST_F(StationQuery, ASpiralSearchThatNeverTurnsBackGivesUp)
{
    // The point lies just past the spiral's end on its own tangent, but behind the next point's
    // stored tangent, 5 degrees off: the search steps forward for ever unless it is bounded.
    const Element spiral = m_view.m_arElements[1];
    const Pose end = curve_reference::Advance({spiral.m_dX, spiral.m_dY, spiral.m_dAzimuth}, kPieces[1]);
    m_view.m_arElements.RemoveAll();
    m_view.m_arElements.Add(spiral);
    // The spiral itself ends at heading 0.1 rad, 60 m times its mean curvature of 1/600; the next
    // point's heading is 5 degrees more.
    m_view.m_arElements.Add(MakeElement('Z', 1160.0, 0.0, {end.x, end.y, end.heading + 5.0 / 57.2957795130823},
                                        0.0, 0.0));
    double x = 0.0;
    double y = 0.0;
    PolarPoint(end.x, end.y, end.heading, 0.01, &x, &y);
    // One metre to the left of the end tangent. Along the turned tangent the point is at 0.01 cos
    // 5° - 1.0 sin 5°, about -0.077 m, so it is behind by that measure while 0.01 m ahead by the
    // spiral's own.
    PolarPoint(x, y, end.heading - kHalfPi, 1.0, &x, &y);
    CString position;
    EXPECT_EQ(m_view.FindStation(x, y, &position), -1e10);
    EXPECT_EQ(position, "未找到");
}

class StationQueryDialog : public StationQuery {
protected:
    void SetUp() override
    {
        // The elements are placed before the session opens, so the dialog starts on a complete
        // chain. Clearing the events leaves Messages() with just what this test raises.
        StationQuery::SetUp();
        Responder().ClearEvents();
        m_dialog.BeginModalSession();
    }

    void Query(double station)
    {
        m_dialog.m_radioByStation->click();
        m_dialog.m_editStation->setText(QString::number(station, 'f', 3));
        m_dialog.OnBnClickedCompute();
    }

    // As a member of the derived fixture it is built after m_view, which it is given, and
    // destroyed before it.
    CDlFyInquireDlg m_dialog{m_view};
};

TEST_F(StationQueryDialog, AnswersRunOnInOneText)
{
    // At heading 0 the offsets go straight into Y: 5 m left is -5, 7.5 m right is 7.5, and X stays
    // at 50.
    m_view.m_arLeftOffsets.Add(5.0);
    m_view.m_arRightOffsets.Add(7.5);
    Query(1050.0);
    const CString rule = "--------------------------------------";
    EXPECT_EQ(m_dialog.m_strResult, rule + "\r\n桩号：K1+050.000\r\n中桩坐标：X=50.000  Y=0.000\r\n"
                                          "切线方位：  0 00 00.0\r\n左5.000m：X=50.000  Y=-5.000\r\n"
                                          "右7.500m：X=50.000  Y=7.500\r\n" +
                                          rule);

    // A skew point instead of the side stakes: 45 degrees right, 10 m.
    m_dialog.m_chkSkew->click();
    // 10 m at 45 degrees adds 7.071 to both coordinates.
    m_dialog.m_editSkewAngle->setText("45");
    m_dialog.m_editSkewDistance->setText("10");
    Query(1050.0);
    // Two rules in a row mark the seam between the answers: the closing rule of the first and the
    // opening rule of the second. Cutting there leaves the new text to compare.
    const CString second = m_dialog.m_strResult.Mid(m_dialog.m_strResult.Find(rule + "\r\n" + rule));
    EXPECT_EQ(second, rule + "\r\n" + rule + "\r\n桩号：K1+050.000\r\n中桩坐标：X=50.000  Y=0.000\r\n"
                                               "切线方位：  0 00 00.0\r\n边桩(斜)坐标：X=57.071  Y=7.071\r\n" +
                          rule);

    m_dialog.m_radioByPoint->click();
    m_dialog.m_editX->setText("50");
    m_dialog.m_editY->setText("-2");
    m_dialog.OnBnClickedCompute();
    // The text still holds both earlier answers, so the new one is looked for inside it.
    EXPECT_TRUE(m_dialog.m_strResult.Find("待查询点坐标：X=50.000  Y=-2.000\r\n桩号：K1+050.000\r\n桩位：直左2.000\r\n") >= 0)
        << m_dialog.m_strResult.GetString();

    m_dialog.OnBnClickedClear();
    EXPECT_TRUE(m_dialog.m_strResult.IsEmpty());
    EXPECT_TRUE(m_dialog.m_editResult->toPlainText().isEmpty());
}

TEST_F(StationQueryDialog, NothingFoundLeavesTheTextAndSaysWhy)
{
    Query(2000.0);
    m_dialog.m_radioByPoint->click();
    m_dialog.m_editX->setText("-50");
    m_dialog.m_editY->setText("20");
    m_dialog.OnBnClickedCompute();
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"桩号未找到，请确认该桩位于当前计算的路段内。",
                                                            "该点坐标未找到，请确认该点位于当前计算的路段内。"}));
    // A failed query adds not even a rule to the text.
    EXPECT_TRUE(m_dialog.m_strResult.IsEmpty());
}

TEST_F(StationQueryDialog, OnlyTheChosenDirectionsInputsAreOpen)
{
    const auto enabled = [this] {
        return std::vector<bool>{m_dialog.m_editStation->isEnabled(), m_dialog.m_chkSkew->isEnabled(),
                                 m_dialog.m_editSkewAngle->isEnabled(), m_dialog.m_editSkewDistance->isEnabled(),
                                 m_dialog.m_editX->isEnabled(), m_dialog.m_editY->isEnabled()};
    };
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false, false, false, false}));
    m_dialog.m_chkSkew->click();
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true, false, false}));
    m_dialog.m_radioByPoint->click();
    // The skew box is still ticked, yet its angle and distance close together with it.
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false, true, true}));
}

} // namespace
