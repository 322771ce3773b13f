#pragma once
// The whole texts in which numbers, stations and angles are typed, and the largest magnitudes
// the typed quantities can mean. The grid's input modes check every text a cell is given with
// them, and the models check with them what they read from files, so both refuse the same texts.

#include "platform/cstring.h"

// The largest magnitude of a quantity, by a word of its column's heading; every other number
// (coordinates, stations, lengths) goes up to kInputLimit. Beyond them a number is a slip of
// the hand that would only make the computation or the drawing meaningless.
struct CInputLimit {
    const char* headingWord;
    double limit;
};
inline constexpr CInputLimit kInputLimits[] = {
    {"半径", 1e8},
};
inline constexpr double kInputLimit = 1e9;
inline constexpr double kRadiusLimit = kInputLimits[0].limit;

// The entry whose word the heading holds, or null.
const CInputLimit* InputLimitOfHeading(const CString& heading);
// Its limit, or kInputLimit.
double InputLimit(const CString& heading);

enum class InputSign { None, Minus, Either };

// Digits, with a leading sign and one decimal point where allowed, at least one digit and
// nothing else (no blanks, exponents, "inf" or "nan"), of magnitude within limit.
bool IsInputNumber(const CString& text, InputSign sign, bool point, double limit);
// A station as typed: an optional "*" of the station repeated after a long chain, a sign, then
// "K", the kilometres, "+" and the metres, or the plain metres; decimals after a point.
bool IsInputStation(const CString& text, double limit);
// An angle in degrees, minutes and seconds in any of the forms the angle edit normalises.
bool IsInputAngle(const CString& text, bool sign);
