// The benches of one run of steep ground: treads of the set width falling by the set cross slope
// towards the embankment, each stepping down to the ground within it and back up at its end.

#include "crosssection/hdm.h"

#include "geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>

double CHdm::BuildBenchSteps(const CArray<CDataUnit>& run, CArray<CDataUnit>& bench)
{
    const int n = run.GetSize();
    if (n == 0)
        return 0.0;
    const double width = m_dBenchWidth;
    // A bench needs a width to advance by: without one the ground stays as it is.
    if (width < 0.001) {
        bench.Append(run);
        return 0.0;
    }
    CArray<CDataUnit> steps;
    steps.Add(run[0]);
    double x0 = run[0].x;
    double y0 = run[0].y;
    const double xe = run[n - 1].x;
    int next = 1;
    double xn = x0;
    do {
        xn = std::min(x0 + width, xe);
        const double drop = (xn - x0) * m_dBenchSlope / 100.0;
        double lowest = y0;
        bool passedLast = false;
        for (; next < n && run[next].x < xn + 1e-10; ++next) {
            lowest = std::min(lowest, run[next].y);
            passedLast = next == n - 1;
        }
        double yn = run[n - 1].y;
        if (!passedLast && next < n) {
            const CDataUnit& a = run[next - 1];
            const CDataUnit& b = run[next];
            yn = a.y + (b.y - a.y) * (xn - a.x) / (b.x - a.x);
        }
        lowest = std::min(lowest, yn);
        if (y0 - 0.001 > lowest) {
            // The ground falls within the tread: step down to it first, on the riser already
            // standing there if there is one.
            const int m = steps.GetSize();
            if (m >= 2 && std::fabs(steps[m - 1].x - steps[m - 2].x) < 0.001)
                steps[m - 1].y = lowest - drop;
            else
                steps.Add(CDataUnit{x0, lowest - drop});
            steps.Add(CDataUnit{xn, lowest});
        } else {
            steps.Add(CDataUnit{xn, y0 - drop});
        }
        if (yn - 0.001 > lowest)
            steps.Add(CDataUnit{xn, yn});
        x0 = xn;
        y0 = yn;
    } while (xn < xe - 0.001);
    bench.Append(steps);

    CArray<double> xs;
    CArray<double> ys;
    for (const CDataUnit& point : steps) {
        xs.Add(point.x);
        ys.Add(point.y);
    }
    for (int k = n - 1; k >= 0; --k) {
        xs.Add(run[k].x);
        ys.Add(run[k].y);
    }
    return PolygonArea(xs, ys);
}
