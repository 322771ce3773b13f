#pragma once
// Circles and ellipses fitted to plane points by least squares.

#include <span>

struct CFittedCircle {
    double cx = 0.0;
    double cy = 0.0;
    double radius = 0.0;
    double rms = 0.0;   // of the points' distances from the circle
};

// The circle that minimises the sum of squared distances of the points from it: an algebraic fit
// to start, then Gauss-Newton steps on the radial residuals. False for fewer than three points or
// points on one line.
bool FitCircle(std::span<const double> x, std::span<const double> y, CFittedCircle& circle);

struct CFittedEllipse {
    double cx = 0.0;
    double cy = 0.0;
    double longAxis = 0.0;    // the axes' full lengths
    double shortAxis = 0.0;
    double rotation = 0.0;    // of the long axis from +x towards +y, in [0, pi)
    double rms = 0.0;         // of the points' algebraic distances, scaled to lengths
};

// The ellipse of the direct least-squares conic fit constrained to ellipses. False for fewer than
// five points or points no ellipse fits.
bool FitEllipse(std::span<const double> x, std::span<const double> y, CFittedEllipse& ellipse);
