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
        // Written as -2 % in the plates, a crown may come out a hair steeper in binary.
        return crossfall > -0.0200000001 ? flatCrownRadius : steepCrownRadius;
    }
};

// The figures of a standard speed; null for any other speed.
const CSpeedFigures* FindSpeedFigures(int speed);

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
