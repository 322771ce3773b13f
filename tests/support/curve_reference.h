#pragma once
// Reference geometry for the curve solver tests, built without the clothoid series: a curve is a
// chain of pieces whose curvature runs linearly along each piece, integrated by Gauss-Legendre
// quadrature in a local frame (start at the origin heading along +x, turning toward +y).

#include <cmath>
#include <vector>

namespace curve_reference {

struct Pose {
    double x = 0.0;
    double y = 0.0;
    double heading = 0.0;
};

struct Piece {
    double length;
    double startCurvature;
    double endCurvature;
};

// Degrees in radians, as the program reads a typed angle.
inline double Rad(double degrees)
{
    return degrees / 57.2957795130823;
}

inline double Curvature(double radius)
{
    return radius > 0.0 ? 1.0 / radius : 0.0; // 0 stands for an infinite radius
}

inline Pose Advance(Pose pose, const Piece& piece)
{
    static const double nodes[5] = {-0.9061798459386640, -0.5384693101056831, 0.0,
                                    0.5384693101056831, 0.9061798459386640};
    static const double weights[5] = {0.2369268850561891, 0.4786286704993665,
                                      0.5688888888888889, 0.4786286704993665,
                                      0.2369268850561891};
    if (piece.length <= 0.0)
        return pose;
    const int intervals = 400;
    const double step = piece.length / intervals;
    const double slope = (piece.endCurvature - piece.startCurvature) / piece.length;
    auto heading = [&](double s) {
        return pose.heading + piece.startCurvature * s + slope * s * s / 2.0;
    };
    double x = pose.x;
    double y = pose.y;
    for (int i = 0; i < intervals; ++i) {
        const double mid = (i + 0.5) * step;
        for (int k = 0; k < 5; ++k) {
            const double theta = heading(mid + nodes[k] * step / 2.0);
            x += weights[k] * step / 2.0 * std::cos(theta);
            y += weights[k] * step / 2.0 * std::sin(theta);
        }
    }
    return {x, y, heading(piece.length)};
}

inline Pose RunCurve(const std::vector<Piece>& pieces)
{
    Pose pose;
    for (const Piece& piece : pieces)
        pose = Advance(pose, piece);
    return pose;
}

// The pose at distance d along the pieces.
inline Pose PoseAt(const std::vector<Piece>& pieces, double d)
{
    Pose pose;
    for (const Piece& piece : pieces) {
        if (d <= piece.length) {
            const double k = piece.startCurvature + (piece.endCurvature - piece.startCurvature) * d / piece.length;
            return Advance(pose, {d, piece.startCurvature, k});
        }
        pose = Advance(pose, piece);
        d -= piece.length;
    }
    return pose;
}

// A pose of the local frame placed at (x0, y0) heading a0; turn -1 mirrors it for a left turn.
inline Pose PlaceAt(const Pose& pose, double x0, double y0, double a0, double turn)
{
    const double side = a0 + turn * 1.570796326794895;
    return {x0 + pose.x * std::cos(a0) + pose.y * std::cos(side),
            y0 + pose.x * std::sin(a0) + pose.y * std::sin(side), a0 + turn * pose.heading};
}

// Heading change of a spiral between two curvatures.
inline double SpiralTurn(double length, double k0, double k1)
{
    return length * (k0 + k1) / 2.0;
}

// The JD curve: spiral ls1 from r1 to R, the arc, spiral ls2 from R to r2, turning through alpha
// (outer radius 0 is infinite).
inline std::vector<Piece> JdCurve(double alpha, double ls1, double radius, double ls2, double r1,
                                  double r2)
{
    const double k = 1.0 / radius;
    const double k1 = Curvature(r1);
    const double k2 = Curvature(r2);
    const double arc = (alpha - SpiralTurn(ls1, k1, k) - SpiralTurn(ls2, k, k2)) * radius;
    return {{ls1, k1, k}, {arc, k, k}, {ls2, k, k2}};
}

// Distance along the line (px, py, heading a) to its crossing with the line (qx, qy, heading b).
inline double AlongToCrossing(double px, double py, double a, double qx, double qy, double b)
{
    const double ua = std::cos(a), va = std::sin(a);
    const double ub = std::cos(b), vb = std::sin(b);
    return ((qx - px) * vb - (qy - py) * ub) / (ua * vb - va * ub);
}

// Signed tangent lengths of a curve: start point to the crossing of the end tangents, and the
// crossing to the end point, each positive along the direction of travel.
inline void TangentLengths(const std::vector<Piece>& pieces, double* t1, double* t2)
{
    const Pose end = RunCurve(pieces);
    *t1 = AlongToCrossing(0.0, 0.0, 0.0, end.x, end.y, end.heading);
    const double jx = *t1;
    *t2 = (end.x - jx) * std::cos(end.heading) + end.y * std::sin(end.heading);
}

} // namespace curve_reference
