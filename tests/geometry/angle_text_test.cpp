#include "geometry/angle_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Radians of an angle given as degrees, minutes and seconds, computed here independently of the
// ddd.mmss splitting under test.
double Radians(double degrees, double minutes, double seconds)
{
    return (degrees + minutes / 60.0 + seconds / 3600.0) / kDegreesPerRadian;
}

const double kOneArcSecond = 1.0 / 3600.0 / kDegreesPerRadian;

TEST(AngleValue, DmsToRadianAndBack)
{
    EXPECT_NEAR(DmsToRadian(120.30155), 2.10319689477374, 1e-14);
    EXPECT_NEAR(DmsToRadian(120.30155), Radians(120, 30, 15.5), 1e-13);
    EXPECT_NEAR(RadianToDms(DmsToRadian(120.30155)), 120.30155, 1e-11);
    EXPECT_EQ(DmsToRadian(-5.0503), -DmsToRadian(5.0503));
    EXPECT_NEAR(RadianToDms(-DmsToRadian(5.0503)), -5.0503, 1e-11);
    // Typed values a hair below a whole unit keep it.
    EXPECT_NEAR(DmsToRadian(29.99999), Radians(30, 0, 0), 1e-15);
    EXPECT_NEAR(DmsToRadian(10.5999999), Radians(10, 60, 0), 1e-9);
    EXPECT_EQ(DmsToRadian(0.0), 0.0);
}

TEST(AngleValue, RadianToDmsNormalisesTheMagnitude)
{
    EXPECT_NEAR(RadianToDms(Radians(370, 0, 0)), 10.0, 1e-11);
    EXPECT_NEAR(RadianToDms(-Radians(370, 0, 0)), -10.0, 1e-11);
}

struct FormatCase {
    double radians;
    int style;
    int precision;
    int keepSign;
    const char* expected;
};

TEST(AngleText, FormatsEveryStyle)
{
    const double a = Radians(120, 30, 15.5);
    const double negative = -Radians(5, 5, 3);
    const double nearThirty = Radians(29, 59, 59.9996);
    const double nearFull = Radians(359, 59, 59.9996);
    const FormatCase cases[] = {
        {a, 0, 1, 0, "120.30155"},
        {a, 1, 1, 0, "120 30 15.5"},
        {a, 2, 1, 0, "120°30'15.5\""},
        {a, 3, 1, 0, "120:30:15.5"},
        {a, 4, 1, 0, "120.50431"},
        {a, 5, 1, 0, "2.1031969"},
        {a, 9, 1, 0, "120.30155"},  // unknown styles write the compact form
        // Stripping: the seconds mark of style 2 protects its zeros.
        {a, 0, -3, 0, "120.30155"},
        {a, 1, -3, 0, "120 30 15.5"},
        {a, 2, -3, 0, "120°30'15.500\""},
        {a, 3, -3, 0, "120:30:15.5"},
        // Whole minutes.
        {a, 0, -20, 0, "120.30"},
        {a, 1, -20, 0, "120 30"},
        {a, 2, -20, 0, "120°30"},
        {a, 3, -20, 0, "120:30"},
        {Radians(10, 20, 40), 1, -25, 0, " 10 21"},
        // Seconds below ten keep two integer digits.
        {Radians(45, 0, 5.25), 1, 2, 0, " 45 00 05.25"},
        {Radians(45, 0, 5.25), 0, 2, 0, " 45.000525"},
        // The sign.
        {negative, 0, 0, 1, "-5.0503"},
        {negative, 1, 0, 1, "-  5 05 03"},
        {negative, 3, 0, 1, "-  5:05:03"},
        {negative, 0, -20, 1, "-5.05"},
        {negative, 1, 0, 0, "354 54 57"},
        {negative, 4, 2, 1, "-5.084167"},
        {negative, 5, 0, 0, "6.194450"},
        // Carries of rounded seconds into minutes and degrees; 360 wraps to 0.
        {nearThirty, 1, 2, 0, " 30 00 00.00"},
        {nearFull, 1, 2, 0, "  0 00 00.00"},
        {nearThirty, 1, -2, 0, " 30 00 00"},
        {nearFull, 1, -2, 0, "  0 00 00"},
        {nearThirty, 0, 2, 0, " 30.000000"},
        {Radians(29, 59, 40), 0, -20, 0, " 30.00"},
        {Radians(359, 59, 40), 1, -20, 0, "  0 00"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " precision " << c.precision);
        EXPECT_EQ(FormatAngle(c.radians, c.style, c.precision, c.keepSign), CString(c.expected));
    }
}

TEST(AngleText, FormatsDmsValues)
{
    EXPECT_EQ(FormatDmsValue(-30.0, 0), "- 30 00 00");
    EXPECT_EQ(FormatDmsValue(5.0503, -2), "  5 05 03");
    EXPECT_EQ(FormatDmsValue(120.30155, 1), "120 30 15.5");
    EXPECT_EQ(FormatDmsValue(29.595999996, 2), " 30 00 00.00");
    EXPECT_EQ(FormatDmsValue(359.595999996, 2), "  0 00 00.00");
    EXPECT_EQ(FormatDmsValue(12.0005, 3), " 12 00 05.000");
}

TEST(AngleText, ParsesEveryNotationToTheSameAngle)
{
    const double expected = Radians(120, 30, 15.5);
    for (const char* text : {"120.30155", "120:30:15.5", "120 30 15.5", "120°30'15.5",
                             "120°30'15.5\"", "  120 30  15.5 ", "120.3015500"}) {
        SCOPED_TRACE(text);
        EXPECT_NEAR(ParseAngleText(text), expected, 1e-13);
    }
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"120.3", Radians(120, 30, 0)},   // 120 deg 30 min, not 120.3 degrees
        {"120.30", Radians(120, 30, 0)},
        {"120.5", Radians(120, 50, 0)},
        {"120.301", Radians(120, 30, 10)},
        {"120", Radians(120, 0, 0)},
        {"120 30", Radians(120, 30, 0)},
        {"120°30'", Radians(120, 30, 0)},
        {"-5.0503", -Radians(5, 5, 3)},
        {"- 5 05 03", -Radians(5, 5, 3)},
        {"-5°05'03\"", -Radians(5, 5, 3)},
        {"   ", 0.0},
        {"", 0.0},
        {"abc", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(ParseAngleText(c.text), c.expected, 1e-13);
    }
}

// What the tables print must read back as the same angle, in every degree style and sign.
TEST(AngleText, FormattedAnglesReadBack)
{
    for (double degrees : {0.0, 0.5, 9.99, 45.0, 120.504305555, 200.123456, 359.9})
        for (int style = 0; style <= 3; ++style)
            for (double sign : {1.0, -1.0}) {
                const double angle = sign * degrees / kDegreesPerRadian;
                const CString text = FormatAngle(angle, style, 4, 1);
                SCOPED_TRACE(text.GetString());
                EXPECT_NEAR(ParseAngleText(text), angle, 0.00005 * kOneArcSecond + 1e-15);
            }
}

} // namespace
