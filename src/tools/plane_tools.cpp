// The plane tools whose rows share a leading group of inputs: forward and inverse plane
// coordinates, polar stake-out and coordinate rotation.

#include "tools/aux_model.h"

#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"

namespace {

constexpr double kPlaneHalfPi = 1.570796326794895;
// The first row has no row above to take its start from, so its message differs from that of the
// later rows, which carries the row number.
constexpr const char* kStartFirstRow = "第一行的起点坐标应输入完整，\n其它行可以不输，程序默认等于上一行";
constexpr const char* kStartRow = "第%d行的起点坐标应输入完整，\n或者同时不输，程序默认等于上一行";

} // namespace

// Computes each end point from a start point, an azimuth in column 4 and a distance in column 5.
int CAuxModel::ComputePlaneForward()
{
    // The group begins at column 2 and spans two columns, the start's x and y.
    const CLeadingGroup start = {2, 2, kStartFirstRow, kStartRow};
    // Kept outside the callbacks and captured by reference, so that a row with a blank start goes
    // on from the last one read.
    double xs = 0.0, ys = 0.0;
    RunGroupedRows(
        start, {4, 5}, true,
        [&](int r) {
            xs = CellNumber(r, 2);
            ys = CellNumber(r, 3);
        },
        [&](int r) {
            double xe = 0.0, ye = 0.0;
            PolarPoint(xs, ys, CellAngle(r, 4), CellNumber(r, 5), &xe, &ye);
            WriteCoordinate(r, 7, xe);
            WriteCoordinate(r, 8, ye);
            // A start that is inherited from the row above is already in the drawing, so only a
            // row that types one plots it.
            if (!CellText(r, 2).IsEmpty())
                DrawPoint(PointName(r, 1, "%d起点"), 1, xs, ys);
            DrawPoint(PointName(r, 6, "%d终点"), 0, xe, ye);
            DrawLine("坐标正算", xs, ys, xe, ye);
        });
    return 1;
}

int CAuxModel::ComputePlaneInverse()
{
    const CLeadingGroup start = {2, 2, kStartFirstRow, kStartRow};
    // These outlive the single row, which lets several end points share one typed start.
    double xs = 0.0, ys = 0.0;
    RunGroupedRows(
        start, {5, 6}, false,
        [&](int r) {
            xs = CellNumber(r, 2);
            ys = CellNumber(r, 3);
        },
        [&](int r) {
            const double xe = CellNumber(r, 5);
            const double ye = CellNumber(r, 6);
            double azimuth = 0.0, distance = 0.0;
            InverseAzimuth(xs, ys, xe, ye, &azimuth, &distance);
            WriteAngle(r, 7, azimuth);
            WriteDistance(r, 8, distance);
            if (!CellText(r, 2).IsEmpty())
                DrawPoint(PointName(r, 1, "%d起点"), 1, xs, ys);
            DrawPoint(PointName(r, 4, "%d终点"), 1, xe, ye);
            DrawLine("坐标反算", xs, ys, xe, ye);
        });
    return 1;
}

// The group is a station with its backsight, in columns 1 to 4; each row then stakes out one point
// from that set-up.
int CAuxModel::ComputePolarStakeOut()
{
    const CLeadingGroup setUp = {
        1, 4, "第一行的设测站点、后视点坐标应输入完整，\n其它行可以不输，程序默认等于上一行",
        "第%d行的设测站点、后视点坐标应输入完整，\n或者同时不输，程序默认等于上一行"};
    double xs = 0.0, ys = 0.0, orientation = 0.0;
    RunGroupedRows(
        setUp, {6, 7}, false,
        [&](int r) {
            xs = CellNumber(r, 1);
            ys = CellNumber(r, 2);
            const double xb = CellNumber(r, 3);
            const double yb = CellNumber(r, 4);
            // The direction from the station to the backsight is worked out once for each set-up
            // read and serves the rows that inherit it.
            orientation = AzimuthOf(xs, ys, xb, yb);
            DrawPoint("测站", 1, xs, ys);
            DrawPoint("后视", 1, xb, yb);
            DrawLine("极坐标放样", xs, ys, xb, yb);
        },
        [&](int r) {
            const double xp = CellNumber(r, 6);
            const double yp = CellNumber(r, 7);
            DrawPoint(PointName(r, 5), 0, xp, yp);
            DrawLine("极坐标放样", xs, ys, xp, yp);
            double azimuth = 0.0, distance = 0.0, angle = 0.0;
            InverseAzimuth(xs, ys, xp, yp, &azimuth, &distance);
            // The azimuth is written before the stake-out values are computed. That second call
            // takes the same distance variable by pointer, and column 10 shows what it leaves
            // there.
            WriteAngle(r, 8, azimuth);
            PolarStakeOutValues(xs, ys, orientation, xp, yp, &distance, &angle);
            WriteAngle(r, 9, angle);
            // The distance is staked out with the coordinates' precision.
            WriteCoordinate(r, 10, distance);
        });
    return 1;
}

// Turns points about a centre by way of polar coordinates. The drawing is optional: without one
// the marks are skipped and the rotated coordinates are still written.
int CAuxModel::ComputeRotation()
{
    CDrawingBuilder* drawing = Drawing();
    if (drawing)
        drawing->SetLayer("坐标旋转后", 1, 1, -1, 1);
    // Holds the null test in one place, so the callbacks can mark points without asking whether
    // there is a drawing.
    const auto mark = [drawing](const char* layer, double x, double y, const CString& text) {
        if (drawing)
            drawing->AddStationMark(layer, x, y, text, "", 0, kPlaneHalfPi, 1, 0.0);
    };
    const CLeadingGroup centre = {
        1, 3, "第一行的旋转中心点坐标与旋转角度应输入完整，\n其它行可以不输，程序默认等于上一行",
        "第%d行的旋转中心点坐标与旋转角度应输入完整，\n或者同时不输，程序默认等于上一行"};
    // Centre and angle are read as one group, so a row that leaves them blank is turned by the
    // same angle about the same centre.
    double xc = 0.0, yc = 0.0, theta = 0.0;
    RunGroupedRows(
        centre, {5, 6}, false,
        [&](int r) {
            xc = CellNumber(r, 1);
            yc = CellNumber(r, 2);
            theta = CellAngle(r, 3);
            mark("坐标旋转中心点", xc, yc, "中心点");
        },
        [&](int r) {
            const double x = CellNumber(r, 5);
            const double y = CellNumber(r, 6);
            // One name serves both marks, which ties the point before the rotation to the one
            // after it.
            const CString name = PointName(r, 4);
            mark("坐标旋转前", x, y, name);
            double azimuth = 0.0, distance = 0.0, xr = 0.0, yr = 0.0;
            // The distance from the centre is kept and the angle is added to the azimuth. About a
            // centre at (0, 0), the point (10, 0) has azimuth 0; turned by 90° it goes to (0, 10).
            InverseAzimuth(xc, yc, x, y, &azimuth, &distance);
            PolarPoint(xc, yc, azimuth + theta, distance, &xr, &yr);
            WriteCoordinate(r, 7, xr);
            WriteCoordinate(r, 8, yr);
            mark("坐标旋转后", xr, yr, name);
        });
    return 1;
}
