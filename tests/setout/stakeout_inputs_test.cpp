// The stake-out inputs of a curve row: side stakes and extra stakes read from their texts, the
// common station and backsight checks of the curve kinds, and the station and backsight
// resolved into points and a reference direction.

#include "geometry/angle_text.h"
#include "geometry/plane_geometry.h"
#include "setout/dlfy_kind_columns.h"
#include "setout/ui/dlfy_view.h"
#include "setout/stakeout_inputs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> Values(const CArray<double>& list)
{
    // A std::vector can be compared directly with a braced list of expected values.
    return std::vector<double>(list.begin(), list.end());
}

// The values of the property list a row keeps are judged as their fields take them: a point by
// its name or as "X;Y", the angle as an angle, side stakes as numbers and extra stakes as
// stations, each between semicolons; the method, a choice, one of the kind's, or none.
TEST(StakeoutInputs, PropertyValuesAreJudgedAsTheirFieldsTakeThem)
{
    // The field is a column number, and its meaning depends on the kind: "1e2" is refused in
    // column 7 of one kind, while "O" passes in column 8 of another. Letters typed for digits, as
    // in "9O", must be caught, and the fault names only the bad piece, not the whole list.
    const struct {
        const char* key;
        int field;
        const char* text;
        const char* fault;   // empty when taken
    } cases[] = {
        {"DLFY_ZHXFY", 0, "", ""},
        {"DLFY_ZHXFY", 0, "极坐标法", ""},
        // A straight is staked out by coordinates only.
        {"DLFY_ZHXFY", 0, "偏角法", "“偏角法”不是可选的放样方式"},
        {"DLFY_YQX", 0, "偏角法", ""},
        {"DLFY_YQX", 0, "偏角", "“偏角”不是可选的放样方式"},
        {"DLFY_SXQX", 0, "xyz", "“xyz”不是可选的放样方式"},
        // An older version left the default showing so.
        {"DLFY_YQX", 0, "显示图形", ""},
        {"DLFY_ZHXFY", 1, "JD1", ""},
        {"DLFY_ZHXFY", 2, "3386500.5;486100", ""},
        {"DLFY_ZHXFY", 1, "3386500;48610O", "“48610O”不是有效的数值"},
        {"DLFY_ZHXFY", 10, "-30", ""},
        {"DLFY_ZHXFY", 10, "9O", "“9O”不是有效的数值"},
        {"DLFY_ZHXFY", 11, "5;-2.5;", ""},
        {"DLFY_ZHXFY", 12, "5;1O", "“1O”不是有效的数值"},
        {"DLFY_ZHXFY", 13, "K0+100;150.5", ""},
        {"DLFY_ZHXFY", 13, "100;K0+1x0", "“K0+1x0”不是有效的数值"},
        {"DLFY_SHQX", 7, "1e2", "“1e2”不是有效的数值"},
        {"DLFY_ZHPFY", 7, "1;z", "“z”不是有效的数值"},
        {"DLFY_ZHPFY", 8, "O", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.field << " " << c.text);
        // The other nineteen texts stay empty, and empty texts are never at fault, so what is
        // reported comes from the one field set here.
        CString fields[20];
        fields[c.field] = c.text;
        const CString faults = UntakenSetoutTexts(c.key, fields);
        if (*c.fault)
            EXPECT_EQ(faults, CString("  ") + c.fault + "；\n");
        else
            EXPECT_EQ(faults, "");
    }
}

TEST(StakeoutInputs, SideStakeAngleIsALineThroughTheStake)
{
    // The angle is typed as degrees.minutes, so 45.3 is 45°30' or 45.5 degrees. A line has no
    // direction, so angles are brought into the half circle: -30 becomes 150 and 210 becomes 30. A
    // blank text means square to the curve.
    const struct {
        const char* text;
        double degrees;
    } cases[] = {{"", 90.0}, {"  ", 90.0}, {"90", 90.0}, {"-30", 150.0}, {"210", 30.0}, {"45.3", 45.5}};
    CDlFyView view;
    for (const auto& c : cases) {
        view.SetSideStakes(c.text, "", "");
        // The view keeps the angle in radians; the expected values are in decimal degrees.
        EXPECT_NEAR(view.m_dSideAngle * kDegreesPerRadian, c.degrees, 1e-9) << c.text;
    }
}

TEST(StakeoutInputs, OffsetsKeepTheirOrderAndDropWhatIsNoDistance)
{
    CDlFyView view;
    // Negative, zero and unreadable pieces are dropped without an error, unlike a bad extra stake,
    // which refuses the computation.
    view.SetSideStakes("", "5;10;-3;0;abc", "");
    EXPECT_EQ(Values(view.m_arLeftOffsets), (std::vector<double>{5.0, 10.0}));
    EXPECT_TRUE(view.m_arRightOffsets.IsEmpty());
    EXPECT_EQ(view.m_nSideCount, 2);
    // The second call replaces both lists, so the left offsets of the first must be gone. Blanks
    // around a number are allowed, and 0.00005 is dropped like a zero.
    view.SetSideStakes("", "", " 2.5 ; 0.00005 ;7");
    EXPECT_TRUE(view.m_arLeftOffsets.IsEmpty());
    EXPECT_EQ(Values(view.m_arRightOffsets), (std::vector<double>{2.5, 7.0}));
    EXPECT_EQ(view.m_nSideCount, 2);
}

TEST(StakeoutInputs, ExtraStakesAreNumbersOrStationTexts)
{
    // Full-width and half-width semicolons both separate, and empty pieces are not counted. The
    // result is the number of stakes taken: K1+540 is 1540, and a plain number may be negative.
    const struct {
        const char* text;
        int result;
        std::vector<double> stations;
    } cases[] = {
        {"1520；K1+540;;", 2, {1520.0, 1540.0}},
        {" 12.5 ; K0+007.25 ", 2, {12.5, 7.25}},
        {"-15", 1, {-15.0}},
        {"", 0, {}},
        {";；", 0, {}},
    };
    // One view serves all cases, so the empty texts also show that the stakes of the case before
    // are cleared.
    CDlFyView view;
    for (const auto& c : cases) {
        EXPECT_EQ(view.SetExtraStakes(c.text), c.result) << c.text;
        EXPECT_EQ(Values(view.m_arExtraStakes), c.stations) << c.text;
        EXPECT_EQ(view.m_strErrorText, "") << c.text;
    }
}

TEST(StakeoutInputs, AnExtraStakeThatIsNoStationRefusesTheComputation)
{
    // Before, every piece vanished without a word; now the first one that is no station is named.
    CDlFyView view;
    // The pieces fail in different ways: no plus sign, no kilometres, a letter for a digit, a
    // second sign after the plus, and forms such as 0x10, nan and inf, which the C library's
    // number parsing would accept.
    for (const char* piece : {"abc", "K1540", "K+40", "Kx+40", "0x10", "nan", "inf", "K1+-5"}) {
        // A valid stake comes first, so the list must be emptied again and not left holding 100.
        // The -1 sets a refusal apart from the 0 of an empty text.
        EXPECT_EQ(view.SetExtraStakes(CString("100;") + piece), -1) << piece;
        EXPECT_EQ(view.m_strErrorText, CString("加桩“") + piece + "”不是有效的桩号");
        EXPECT_TRUE(view.m_arExtraStakes.IsEmpty());
    }
}

TEST(StakeoutInputs, AnEmptyMethodIsThePolarMethod)
{
    // The text is changed in place, and only when empty; a method already chosen stays.
    CString method;
    DefaultStakeoutMethod(method);
    EXPECT_EQ(method, "极坐标法");
    method = "偏角法";
    DefaultStakeoutMethod(method);
    EXPECT_EQ(method, "偏角法");
}

// The messages end in a line break because several may be joined, and the expected texts below are
// built by joining these constants.
constexpr const char* kPolarSame = "采用极坐标法放样时，测站点与后视点不能相同\r\n";
constexpr const char* kArbitraryLine =
    "采用任意直线支距法放样时，测站点相当于坐标原点，后视点为X轴方向，必须输入且不能相同\r\n";
// Expected when the station or backsight is not a main point and the coordinates or the azimuth
// are incomplete, as such a point can only be related to a curve whose position is known.
constexpr const char* kCircularC =
    "当测站点或后视点中有一个不是交点及曲线主点时，交点坐标与起点方位(直圆点至交点方位)必须输入\r\n";
// Expected when some but not all of x, y and azimuth are given, even if both points are main
// points.
constexpr const char* kCircularD = "交点坐标与起点方位(直圆点至交点方位)必须同时输入\r\n";

CString CheckCircular(const char* method, const char* station, const char* backsight,
                      const char* x, const char* y, const char* azimuth)
{
    // The order is that of the check's inputs: method, station, backsight, x, y, azimuth.
    const CString texts[6] = {method, station, backsight, x, y, azimuth};
    CString messages;
    CheckStakeoutCommon(StakeoutCurve::Circular,
                        {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]}, messages);
    return messages;
}

TEST(StakeoutInputs, CommonChecksOfTheCircularCurve)
{
    // The faults are independent and keep a fixed order. With station "100;200" and only x typed,
    // both coordinate messages appear; with two main points and y left out, only the second does.
    const struct {
        const char* method;
        const char* station;
        const char* backsight;
        const char* x;
        const char* y;
        const char* azimuth;
        CString messages;
    } cases[] = {
        // An empty backsight is no main point: the intersection point must be given.
        {"极坐标法", "JD", "", "", "", "", kCircularC},
        {"极坐标法", "JD", "", "1", "2", "3", ""},
        {"极坐标法", "JD", "JD", "", "", "", kPolarSame},
        {"极坐标法", "JD", "JD", "1", "2", "3", kPolarSame},
        {"极坐标法", "QZ", "ZY", "", "", "", ""},
        {"任意直线支距法", "ZY", "", "", "", "", CString(kArbitraryLine) + kCircularC},
        {"任意直线支距法", "ZY", "", "1", "2", "3", kArbitraryLine},
        {"任意直线支距法", "ZY", "YZ", "", "", "", ""},
        {"极坐标法", "ZY", "JD", "1", "", "3", kCircularD},
        {"极坐标法", "100;200", "JD", "1", "", "", CString(kCircularC) + kCircularD},
        // Names are compared exactly.
        {"极坐标法", "zy", "JD", "", "", "", kCircularC},
        // The other methods read no station or backsight.
        {"偏角法", "100;200", "JD", "1", "", "", ""},
        {"切线支距法", "", "", "", "", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckCircular(c.method, c.station, c.backsight, c.x, c.y, c.azimuth), c.messages)
            << c.method << " " << c.station << " " << c.backsight;
}

TEST(StakeoutInputs, EveryCurveKindHasItsOwnMainPointsAndMessages)
{
    const CString symmetricC =
        "当测站点或后视点中有一个不是交点及曲线主点时，交点坐标与起点方位(直缓点至交点方位)必须输入\r\n";
    const CString symmetricD = "交点坐标与起点方位(直缓点至交点方位)必须同时输入\r\n";
    const CString twoJdD = "交点A坐标与起点方位(直缓点至交点A方位)必须同时输入\r\n";
    // A name counts only for its own kind: QZ is a main point of the curve with a virtual
    // intersection but foreign to the one with a tangent baseline.
    const struct {
        StakeoutCurve curve;
        const char* name;      // a main point of the kind
        const char* foreign;   // a main point of another kind only
        CString messageC;
        CString messageD;
    } cases[] = {
        {StakeoutCurve::Symmetric, "HY", "JDA", symmetricC, symmetricD},
        {StakeoutCurve::TangentBaseline, "GQ", "QZ", symmetricC, twoJdD},
        {StakeoutCurve::VirtualJd, "QZ", "GQ", symmetricC, twoJdD},
        {StakeoutCurve::TwoCircle, "HH或GQ", "HY", symmetricC, twoJdD},
        {StakeoutCurve::OutsideBaselineCompound, "GQ", "QZ", symmetricC, twoJdD},
        {StakeoutCurve::OutsideBaselineOval, "YH2", "HY", symmetricC, twoJdD},
        {StakeoutCurve::Convex, "HH", "HY", symmetricC, symmetricD},
        {StakeoutCurve::Composite, "YH", "ZY",
         "当测站点或后视点中有一个不是交点及曲线主点时，交点坐标与起点方位(直缓点至交点方位))必须输入\r\n",
         symmetricD},
    };
    const CString polar = "极坐标法";
    const CString none;
    const CString given = "1";
    for (const auto& c : cases) {
        const CString name = c.name;
        const CString foreign = c.foreign;
        CString messages;
        // Station and backsight are the same main point, held in two separate strings. Getting
        // only the message about equal points shows that the kind knows the name, since an unknown
        // one would also ask for the coordinates.
        CheckStakeoutCommon(c.curve, {polar, name, name + "", none, none, none}, messages);
        EXPECT_EQ(messages, kPolarSame) << c.name;
        // Emptied so that the next comparison sees the messages of the second call alone.
        messages.Empty();
        // The foreign name brings the first coordinate message, and x typed without y and azimuth
        // brings the second.
        CheckStakeoutCommon(c.curve, {polar, name, foreign, given, none, none}, messages);
        EXPECT_EQ(messages, c.messageC + c.messageD) << c.name;
    }
}

// The main points of a circular curve from JD (1000, 2000) with the first tangent along +y.
std::vector<CNamedPoint> CircularPoints()
{
    return {{"ZY", 1000.0, 1900.0}, {"QZ", 1010.0, 1990.0}, {"YZ", 1100.0, 2000.0}, {"JD", 1000.0, 2000.0}};
}

TEST(StakeoutInputs, StationAndBacksightByNameOrCoordinates)
{
    CDlFyView view;
    const std::vector<CNamedPoint> points = CircularPoints();

    // From JD (1000, 2000) to ZY (1000, 1900) the line runs along -y. Azimuths count from +x
    // towards +y, so that is 270 degrees, or 1.5 pi.
    ASSERT_EQ(view.ResolveStationAndBacksight("JD", "ZY", points), 1);
    EXPECT_EQ(view.m_strRefText, "JD->ZY");
    EXPECT_DOUBLE_EQ(view.m_dStationX, 1000.0);
    EXPECT_DOUBLE_EQ(view.m_dBacksightY, 1900.0);
    EXPECT_NEAR(view.m_dRefAzimuth, 1.5 * kPi, 1e-12);

    ASSERT_EQ(view.ResolveStationAndBacksight("100;200", "JD", points), 1);
    // The reference text needs both points by name; a typed point leaves it empty and clears the
    // one from the call before.
    EXPECT_EQ(view.m_strRefText, "");
    EXPECT_DOUBLE_EQ(view.m_dStationX, 100.0);
    EXPECT_DOUBLE_EQ(view.m_dStationY, 200.0);
    EXPECT_DOUBLE_EQ(view.m_dRefAzimuth, AzimuthOf(100.0, 200.0, 1000.0, 2000.0));

    ASSERT_EQ(view.ResolveStationAndBacksight("QZ", "", points), 1);
    // Without a backsight the call still succeeds and the station is set, but the azimuth takes a
    // value no direction has. A missing station, below, gives a different one, so the two cases
    // can be told apart.
    EXPECT_DOUBLE_EQ(view.m_dRefAzimuth, -100.0);
    EXPECT_DOUBLE_EQ(view.m_dStationY, 1990.0);

    ASSERT_EQ(view.ResolveStationAndBacksight("", "JD", points), 1);
    EXPECT_DOUBLE_EQ(view.m_dRefAzimuth, -1000.0);
    EXPECT_EQ(view.m_strErrorText, "");
}

TEST(StakeoutInputs, TypedPointsMustBeExactlyTwoNumbers)
{
    const CString stationMessage =
        "测站点坐标输入不正确。如果测站点是交点或曲线主点，可以进行选择，否则请直接输入测站点坐标，"
        "X、Y中间以半角分号分隔。";
    const CString backsightMessage =
        "后视点坐标输入不正确。如果后视点是交点或曲线主点，可以进行选择，否则请直接输入后视点坐标，"
        "X、Y中间以半角分号分隔。";
    // A trailing semicolon already makes a third piece, so "100;200;" is refused. ZH is a main
    // point of other curves but not in the list passed here, so it is read as coordinates and
    // fails.
    const struct {
        const char* station;
        const char* backsight;
        CString message;
    } cases[] = {
        {"100;200;", "JD", stationMessage},
        {"100", "JD", stationMessage},
        {"JD", "1;2;3", backsightMessage},
        {"JD", "ZH", backsightMessage},
    };
    for (const auto& c : cases) {
        // A new view for each case, so that the error text cannot be left over from the one
        // before.
        CDlFyView view;
        EXPECT_EQ(view.ResolveStationAndBacksight(c.station, c.backsight, CircularPoints()), 0)
            << c.station << " " << c.backsight;
        EXPECT_EQ(view.m_strErrorText, c.message) << c.station << " " << c.backsight;
    }
}

} // namespace
