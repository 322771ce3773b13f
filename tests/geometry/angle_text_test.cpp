#include "geometry/angle_text.h"

#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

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
    // The compact form, read where it stands, gives the very angle of the general reading, which
    // a blank around it asks for.
    for (const char* text : {"120.30155", "120.", "007.0503", "-5.0503", "1.234567", "359.5959999", "0", "45.3"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseAngleText(text), ParseAngleText(" " + CString(text) + " "));
    }
}

// The seconds, minutes and degrees of a text spelt part by part with printf, from the same split of
// the angle, so that every spelling of the program can be held against the library's.
struct PrintfParts {
    double degrees, minutes, seconds;

    void Carry()
    {
        if (minutes >= 60) {
            degrees += 1;
            minutes -= 60;
            if (degrees >= 360)
                degrees -= 360;
        }
    }

    CString Spell(int decimals, const char* separator, const char* secondsSeparator, bool secondsPoint, bool trim)
    {
        const double half = 0.5 * std::pow(10.0, -decimals);
        if (60.0 - seconds <= half) {
            minutes += 1;
            seconds = 0.0;
        }
        Carry();
        CString d, m, s;
        d.Format(trim ? "%.0f" : "%3.0f", degrees);
        m.Format("%02.0f", minutes);
        s.Format(half < 10.0 - seconds ? "0%.*f" : "%.*f", decimals, seconds);
        if (!secondsPoint)
            s.Remove('.');
        return d + separator + m + secondsSeparator + s;
    }
};

CString PrintfAngle(double radians, int style, int precision, int keepSign)
{
    CString text;
    if (style == AngleStyleDegrees || style == AngleStyleRadians) {
        double angle = radians;
        if (!keepSign)
            NormalizeAngle(&angle);
        if (style == AngleStyleDegrees)
            text.Format("%.*f", precision + 4, angle * kDegreesPerRadian);
        else
            text.Format("%.*f", precision + 6, angle);
        return text;
    }
    const bool negative = keepSign && radians < 0.0;
    double angle = negative ? -radians : radians;
    NormalizeAngle(&angle);
    const double value = angle * kDegreesPerRadian;
    PrintfParts parts;
    parts.degrees = std::trunc(value) + 0.0;
    const double minutes = (value - parts.degrees) * 60.0;
    parts.minutes = std::trunc(minutes) + 0.0;
    parts.seconds = std::max((minutes - parts.minutes) * 60.0, 0.0);
    const bool trim = negative && (style < 1 || style > 3);
    const char* separator = style == 1 ? " " : style == 2 ? "°" : style == 3 ? ":" : ".";
    if (precision <= -20) {
        if (parts.seconds >= 30.0)
            parts.minutes += 1;
        parts.Carry();
        CString d, m;
        d.Format(trim ? "%.0f" : "%3.0f", parts.degrees);
        m.Format("%02.0f", parts.minutes);
        return (negative ? "-" : "") + d + separator + m;
    }
    const int decimals = std::abs(precision);
    if (style == AngleStyleBlanks || style == AngleStyleColons)
        text = parts.Spell(decimals, separator, separator, true, trim);
    else if (style == AngleStyleSymbols)
        text = parts.Spell(decimals, separator, "'", true, trim) + "\"";
    else
        text = parts.Spell(decimals, ".", "", false, trim);
    if (negative)
        text = "-" + text;
    if (precision < 0)
        StripTrailingZeros(text);
    return text;
}

// The radians nearest to a number of degrees whose product with kDegreesPerRadian gives those
// degrees back exactly, so that the seconds of the split are the exact binary fractions wanted.
double RadiansGivingDegrees(double degrees)
{
    double radians = degrees / kDegreesPerRadian;
    for (int step = 0; step < 8 && radians * kDegreesPerRadian != degrees; ++step)
        radians = std::nextafter(radians, radians * kDegreesPerRadian < degrees ? 10.0 : -10.0);
    return radians;
}

// Halves at the decimals shown round to even on the exact binary value, as printf rounds them.
TEST(AngleText, FormatsWhatPrintfSpellsPartByPart)
{
    std::vector<double> angles = {0.0, -0.0, 1e-300, -1e-300, 2 * 3.141592653589793, -2 * 3.141592653589793,
                                  Radians(29, 59, 59.99995), Radians(359, 59, 59.99999999), Radians(9, 59, 9.9995),
                                  1e7, -1e7, 1e300,
                                  std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    // Degrees in steps of 2^-12 and 2^-10 split into seconds of 1/256 and 1/64: ties at up to seven
    // decimals.
    for (int k = 0; k < 64; ++k) {
        angles.push_back(RadiansGivingDegrees(10.0 + k * 37 / 4096.0));
        angles.push_back(-RadiansGivingDegrees(10.0 + k * 37 / 4096.0));
        angles.push_back(RadiansGivingDegrees(300.0 + k / 1024.0));
    }
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> anywhere(-7.0, 7.0);
    for (int i = 0; i < 1000; ++i)
        angles.push_back(anywhere(random));
    for (const double angle : angles)
        for (const int style : {0, 1, 2, 3, 4, 5, 9})
            for (const int precision : {-25, -20, -19, -9, -4, -3, -1, 0, 1, 2, 3, 4, 5, 8, 9, 12})
                for (const int keepSign : {0, 1})
                    ASSERT_EQ(FormatAngle(angle, style, precision, keepSign), PrintfAngle(angle, style, precision, keepSign))
                        << angle << " style " << style << " precision " << precision << " sign " << keepSign;
    // 10.5078125 deg is 10 deg 30' 28.125" exactly.
    ASSERT_EQ(RadiansGivingDegrees(10.5078125) * kDegreesPerRadian, 10.5078125);
    EXPECT_EQ(FormatAngle(RadiansGivingDegrees(10.5078125), AngleStyleBlanks, 2, 0), " 10 30 28.12");
    EXPECT_EQ(FormatDmsValue(12.00390625, 3), " 12 00 39.062");
    EXPECT_EQ(FormatDmsValue(12.00390625, -4), " 12 00 39.0625");
    EXPECT_EQ(FormatDmsValue(-0.0, 1), "  0 00 00.0");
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
