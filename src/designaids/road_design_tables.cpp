#include "designaids/road_design_tables.h"

namespace {

const CSpeedFigures kSpeedFigures[] = {
    {120, 250.0, 0.10, 5500.0, 7500.0},
    {100, 225.0, 0.12, 4000.0, 5250.0},
    {80, 200.0, 0.13, 2500.0, 3350.0},
    {60, 175.0, 0.15, 1500.0, 1900.0},
    {40, 150.0, 0.15, 600.0, 800.0},
    {30, 125.0, 0.16, 350.0, 450.0},
    {20, 100.0, 0.17, 150.0, 200.0},
};

// The smallest radius of each superelevation band from 2 % up, for the speeds and largest
// superelevation the code's table is known here for; other columns follow from the friction.
struct CSuperelevationColumn {
    int speed;
    int maximum;
    double radii[7];
};
const CSuperelevationColumn kSuperelevationColumns[] = {
    {120, 8, {2860, 1990, 1500, 1190, 980, 790, 650}},
    {100, 8, {2150, 1480, 1100, 860, 690, 530, 400}},
    {80, 8, {1410, 960, 710, 550, 420, 320, 250}},
    {60, 8, {870, 590, 430, 320, 240, 170, 125}},
};

// Radius bands and the widening of classes 1, 2 and 3, which use the first 10, 7 and 6 bands.
const double kBandRadii[] = {250, 200, 150, 100, 70, 50, 30, 25, 20, 15};
const double kClassWidening[3][10] = {
    {0, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.8, 2.2, 2.5},
    {0, 0.6, 0.7, 0.9, 1.2, 1.5, 2.0},
    {0, 0.8, 1.0, 1.5, 2.0, 2.5},
};
const int kClassBands[3] = {10, 7, 6};

} // namespace

const CSpeedFigures* FindSpeedFigures(int speed)
{
    for (const CSpeedFigures& figures : kSpeedFigures) {
        if (figures.speed == speed)
            return &figures;
    }
    return nullptr;
}

CArray<double> StandardSuperelevationRadii(int speed, int maxSuperelevation)
{
    CArray<double> radii;
    for (const CSuperelevationColumn& column : kSuperelevationColumns) {
        if (column.speed != speed || column.maximum != maxSuperelevation)
            continue;
        for (int band = 0; band < column.maximum - 1; ++band)
            radii.Add(column.radii[band]);
    }
    return radii;
}

CArray<CWideningBand> StandardWideningBands(int wideningClass)
{
    CArray<CWideningBand> bands;
    if (wideningClass < 1 || wideningClass > 6)
        return bands;
    const int full = (wideningClass - 1) % 3;
    const double share = wideningClass > 3 ? 0.5 : 1.0;
    for (int k = 0; k < kClassBands[full]; ++k)
        bands.Add({kBandRadii[k], kClassWidening[full][k] * share});
    return bands;
}
