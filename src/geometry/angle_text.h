#pragma once
// Angles are held in radians and typed as ddd.mmss (degrees, a point, two digits of minutes, then
// the seconds with their decimals run together: 120.30155 is 120 deg 30 min 15.5 s).
//
// Precision: p >= 0 prints p decimals of seconds; a negative p prints -p decimals and strips
// trailing zeros and point; p <= -20 prints whole minutes only.

#include "platform/cstring.h"

// Degrees per radian, with the digits every angle text of the system is computed with.
inline constexpr double kDegreesPerRadian = 57.2957795130823;

// Angle styles of FormatAngle.
enum {
    AngleStyleCompact = 0,   // 120.30155
    AngleStyleBlanks = 1,    // 120 30 15.5
    AngleStyleSymbols = 2,   // 120°30'15.5"
    AngleStyleColons = 3,    // 120:30:15.5
    AngleStyleDegrees = 4,   // decimal degrees
    AngleStyleRadians = 5,
};

double DmsToRadian(double dms);
double RadianToDms(double radians);
// Degrees, minutes and seconds of a ddd.mmss value, separated by blanks.
CString FormatDmsValue(double dms, int precision);
CString FormatAngle(double radians, int style, int precision, int keepSign);
// Reads every style FormatAngle writes in degrees: compact, blanks, symbols and colons.
double ParseAngleText(const CString& text);
