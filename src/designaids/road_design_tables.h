#pragma once
// The highway route design figures the widening and superelevation designers build their rules
// from: per design speed the runoff rate, the side friction and the smallest radius that keeps
// the normal crossfall; per widening class the widening of each radius band.

#include "platform/carray.h"

struct CSpeedFigures {
    int speed;                  // km/h
    double runoff;              // denominator p of the runoff rate 1/p, rotation about the centre
    double friction;            // largest side friction coefficient f
    double flatCrownRadius;     // no superelevation from this radius on, crown falling 2 % or less
    double steepCrownRadius;    // the same for a steeper crown

    // The radius that keeps the normal crossfall k (negative).
    double NoSuperelevationRadius(double crossfall) const
    {
        return IsFlatCrown(crossfall) ? flatCrownRadius : steepCrownRadius;
    }
    // A crown falling 2 % or less; written as -2 % in the plates, it may come out a hair steeper
    // in binary.
    static bool IsFlatCrown(double crossfall) { return crossfall > -0.0200000001; }
};

// The figures of a standard speed; null for any other speed.
const CSpeedFigures* FindSpeedFigures(int speed);

// The code's table of superelevation by radius, for a crown falling 2 % or less: the smallest
// radius of each band from 2 % up to the largest superelevation (its smallest radius of a curve).
// Empty where the table gives no such column; the bands then follow from the side friction.
CArray<double> StandardSuperelevationRadii(int speed, int maxSuperelevation);

// Widening classes: 0 none, 1 to 3 the full classes, 4 to 6 the half classes (half the values
// of 1 to 3), 7 typed by the user.
enum { kNoWidening = 0, kCustomWidening = 7 };

// One band of a widening table: radii from radius on get the widening, until the band above.
struct CWideningBand {
    double radius;
    double widening;
};

// The bands of a built-in class (1 to 6), largest radius first, the first band widening 0;
// empty for any other class.
CArray<CWideningBand> StandardWideningBands(int wideningClass);

// The widening of a radius from rows of bands, largest radius first, where band(r) gives row r as a
// CWideningBand. Radii above the first row's take its widening; the first row's radius itself
// lies in the band below it, as the code's band "250~200" holds 250. Radii below the last row
// keep its widening; no rows, no widening.
template <class Band>
double WideningOfRadius(int rows, double radius, Band band)
{
    if (rows == 0)
        return 0.0;
    const CWideningBand first = band(0);
    if (radius > first.radius)
        return first.widening;
    for (int r = 1; r < rows; ++r) {
        const CWideningBand below = band(r);
        if (radius >= below.radius)
            return below.widening;
    }
    return band(rows - 1).widening;
}
