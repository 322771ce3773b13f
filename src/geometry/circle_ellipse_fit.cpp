/*
 * Fits a circle or an ellipse to points by least squares and reports the root mean square distance
 * of the points from it. Both fits pair the coordinates up to the shorter span, work about the
 * centroid, and return false with the result untouched when the points settle no curve. The circle
 * starts from a linear solution that is then refined in steps through Solve3. The ellipse needs no
 * steps: it comes from the eigenvectors of a 3 by 3 matrix, whose eigenvalues are the roots of a
 * cubic.
 */
#include "geometry/circle_ellipse_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using Vector3 = std::array<double, 3>;
using Matrix3 = std::array<Vector3, 3>;

// Gauss-Newton stops after this many steps, or once a step moves the centre less than this part
// of the radius.
constexpr int kCircleSteps = 100;
constexpr double kCircleSettled = 1e-15;

// Solves m x = b by elimination with partial pivoting; false for a singular m.
bool Solve3(Matrix3 m, Vector3 b, Vector3& x)
{
    double scale = 0.0;
    for (const Vector3& row : m)
        for (double v : row)
            scale = std::max(scale, std::fabs(v));
    if (!(scale > 0.0))
        return false;
    for (int k = 0; k < 3; ++k) {
        int pivot = k;
        for (int i = k + 1; i < 3; ++i)
            if (std::fabs(m[i][k]) > std::fabs(m[pivot][k]))
                pivot = i;
        // The limit is relative to the largest element, so multiplying the whole system by a
        // constant does not change which matrices count as singular. On false, x is left as it
        // was.
        if (std::fabs(m[pivot][k]) <= 1e-14 * scale)
            return false;
        std::swap(m[k], m[pivot]);
        std::swap(b[k], b[pivot]);
        for (int i = k + 1; i < 3; ++i) {
            const double f = m[i][k] / m[k][k];
            for (int j = k; j < 3; ++j)
                m[i][j] -= f * m[k][j];
            b[i] -= f * b[k];
        }
    }
    // Back substitution has to run from the last unknown to the first, since each row uses the
    // x[j] after it.
    for (int k = 2; k >= 0; --k) {
        double v = b[k];
        for (int j = k + 1; j < 3; ++j)
            v -= m[k][j] * x[j];
        x[k] = v / m[k][k];
    }
    return true;
}

Matrix3 Multiply(const Matrix3& a, const Matrix3& b)
{
    Matrix3 c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                c[i][j] += a[i][k] * b[k][j];
    return c;
}

Vector3 Cross(const Vector3& a, const Vector3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Norm(const Vector3& v)
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

// The real roots of t^3 + a t^2 + b t + c.
std::vector<double> CubicRoots(double a, double b, double c)
{
    const double q = (a * a - 3.0 * b) / 9.0;
    const double r = (2.0 * a * a * a - 9.0 * a * b + 27.0 * c) / 54.0;
    std::vector<double> roots;
    // This condition implies q > 0 and three different real roots. For t^3 - 6t^2 + 11t - 6, q is
    // 1/3 and r is 0, so theta is pi/2 and the roots come out as 1, 3, 2.
    if (r * r < q * q * q) {
        // Rounding can push the quotient just past 1, where acos would give NaN.
        const double theta = std::acos(std::clamp(r / std::sqrt(q * q * q), -1.0, 1.0));
        const double s = -2.0 * std::sqrt(q);
        for (int k = 0; k < 3; ++k)
            roots.push_back(s * std::cos((theta + 2.0 * std::numbers::pi * k) / 3.0) - a / 3.0);
    } else {
        // Both terms under the cube root are added as magnitudes and the sign is set afterwards,
        // which avoids the cancellation of subtracting nearly equal numbers. The root is zero only
        // when q and r both are, hence the guard on the division.
        const double big = -std::copysign(std::cbrt(std::fabs(r) + std::sqrt(r * r - q * q * q)), r);
        const double small = big == 0.0 ? 0.0 : q / big;
        roots.push_back(big + small - a / 3.0);
    }
    return roots;
}

// The eigenvectors of m for its real eigenvalues, each with its eigenvalue.
std::vector<std::pair<double, Vector3>> Eigenvectors(const Matrix3& m)
{
    const double trace = m[0][0] + m[1][1] + m[2][2];
    // Trace, the sum of the principal minors and the determinant are the coefficients of the
    // characteristic polynomial, lambda^3 - trace lambda^2 + minors lambda - det.
    const double minors = m[0][0] * m[1][1] - m[0][1] * m[1][0] + m[0][0] * m[2][2] - m[0][2] * m[2][0] +
                          m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    std::vector<std::pair<double, Vector3>> vectors;
    for (double lambda : CubicRoots(-trace, minors, -det)) {
        Matrix3 shifted = m;
        for (int i = 0; i < 3; ++i)
            shifted[i][i] -= lambda;
        // The null vector of the shifted matrix: the largest cross product of two of its rows.
        Vector3 best{};
        // The null vector is perpendicular to every row, so the cross product of two independent
        // rows points along it. Two rows may be nearly parallel, so all three pairs are tried.
        for (int i = 0; i < 3; ++i) {
            const Vector3 v = Cross(shifted[i], shifted[(i + 1) % 3]);
            if (Norm(v) > Norm(best))
                best = v;
        }
        // If all the products vanish, the rows fix no single direction and the eigenvalue is left
        // out. The vectors kept are not normalised.
        if (Norm(best) > 0.0)
            vectors.emplace_back(lambda, best);
    }
    return vectors;
}

// Divides by n, so callers reject short input first.
void Centroid(std::span<const double> x, std::span<const double> y, size_t n, double& mx, double& my)
{
    mx = my = 0.0;
    for (size_t i = 0; i < n; ++i) {
        mx += x[i];
        my += y[i];
    }
    mx /= n;
    my /= n;
}

} // namespace

bool FitCircle(std::span<const double> x, std::span<const double> y, CFittedCircle& circle)
{
    const size_t n = std::min(x.size(), y.size());
    if (n < 3)
        return false;
    double mx = 0.0, my = 0.0;
    Centroid(x, y, n, mx, my);
    // The algebraic fit about the centroid: u^2 + v^2 + D u + E v + F = 0.
    double suu = 0.0, suv = 0.0, svv = 0.0, suz = 0.0, svz = 0.0, sz = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double u = x[i] - mx, v = y[i] - my, z = u * u + v * v;
        suu += u * u;
        suv += u * v;
        svv += v * v;
        suz += u * z;
        svz += v * z;
        sz += z;
    }
    // About the centroid the sums of u and v vanish, so F separates as -sz / n and only a 2 by 2
    // system for D and E remains.
    const double det = suu * svv - suv * suv;
    // Points on one line make the determinant vanish. The negated comparison also turns away NaN.
    if (!(std::fabs(det) > 1e-12 * (suu * svv + 1e-300)))
        return false;
    const double d = -(suz * svv - svz * suv) / det;
    const double e = -(svz * suu - suz * suv) / det;
    double a = -d / 2.0, b = -e / 2.0;
    // The squared radius is a^2 + b^2 - F. The four points one unit from the centroid along the
    // axes have sz 4 and n 4, which gives radius 1.
    double r = std::sqrt(a * a + b * b + sz / n);

    for (int step = 0; step < kCircleSteps; ++step) {
        Matrix3 jtj{};
        Vector3 jtr{};
        for (size_t i = 0; i < n; ++i) {
            const double du = x[i] - mx - a, dv = y[i] - my - b;
            const double dist = std::hypot(du, dv);
            // The distance has no derivative at the centre itself, so such a point sits out this
            // step; it still counts in the final residual.
            if (dist == 0.0)
                continue;
            // Derivatives of dist - r with respect to a, b and r.
            const Vector3 j{-du / dist, -dv / dist, -1.0};
            const double residual = dist - r;
            for (int p = 0; p < 3; ++p) {
                jtr[p] += j[p] * residual;
                for (int q = 0; q < 3; ++q)
                    jtj[p][q] += j[p] * j[q];
            }
        }
        Vector3 delta{};
        // Solves the normal equations for the step. If they are singular, the values reached so
        // far are kept.
        if (!Solve3(jtj, {-jtr[0], -jtr[1], -jtr[2]}, delta))
            break;
        a += delta[0];
        b += delta[1];
        r += delta[2];
        // The change of the radius counts along with that of the centre, and the added 1.0 keeps
        // the limit from shrinking to nothing for tiny radii.
        if (std::hypot(delta[0], delta[1]) + std::fabs(delta[2]) <= kCircleSettled * (1.0 + std::fabs(r)))
            break;
    }
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double residual = std::hypot(x[i] - mx - a, y[i] - my - b) - r;
        sum += residual * residual;
    }
    // Running out of steps is no failure; only the radius decides here.
    if (!std::isfinite(r) || !(r > 0.0))
        return false;
    circle = {mx + a, my + b, r, std::sqrt(sum / n)};
    return true;
}

bool FitEllipse(std::span<const double> x, std::span<const double> y, CFittedEllipse& ellipse)
{
    const size_t n = std::min(x.size(), y.size());
    // A conic has six coefficients but is unchanged by a common factor, so five points are the
    // least that can fix it.
    if (n < 5)
        return false;
    // Centred and scaled, for a well-conditioned scatter.
    double mx = 0.0, my = 0.0;
    Centroid(x, y, n, mx, my);
    double spread = 0.0;
    for (size_t i = 0; i < n; ++i)
        spread += (x[i] - mx) * (x[i] - mx) + (y[i] - my) * (y[i] - my);
    const double s = std::sqrt(spread / n);
    // All points coincide when the spread is zero, and s is a divisor below.
    if (!(s > 0.0))
        return false;
    // The quadratic part [u^2, uv, v^2] and the linear part [u, v, 1] of each point's row.
    Matrix3 s1{}, s2{}, s3{};
    for (size_t i = 0; i < n; ++i) {
        const double u = (x[i] - mx) / s, v = (y[i] - my) / s;
        const Vector3 q{u * u, u * v, v * v}, l{u, v, 1.0};
        for (int p = 0; p < 3; ++p)
            for (int k = 0; k < 3; ++k) {
                s1[p][k] += q[p] * q[k];
                s2[p][k] += q[p] * l[k];
                s3[p][k] += l[p] * l[k];
            }
    }
    // t = -s3^-1 s2^T, column by column; the reduced scatter m = s1 + s2 t.
    Matrix3 t{};
    // For a given quadratic part, t yields the linear part with the least squared error, which
    // reduces the problem from six unknowns to three. Points on one line make s3 singular and end
    // the fit here.
    for (int k = 0; k < 3; ++k) {
        Vector3 column{};
        if (!Solve3(s3, {-s2[k][0], -s2[k][1], -s2[k][2]}, column))
            return false;
        for (int p = 0; p < 3; ++p)
            t[p][k] = column[p];
    }
    const Matrix3 product = Multiply(s2, t);
    Matrix3 m{};
    for (int p = 0; p < 3; ++p)
        for (int k = 0; k < 3; ++k)
            m[p][k] = s1[p][k] + product[p][k];
    // The constraint 4ac - b^2 = 1 as a matrix, inverted and applied.
    const Matrix3 constrained{Vector3{m[2][0] / 2.0, m[2][1] / 2.0, m[2][2] / 2.0}, Vector3{-m[1][0], -m[1][1], -m[1][2]},
                              Vector3{m[0][0] / 2.0, m[0][1] / 2.0, m[0][2] / 2.0}};
    Vector3 quadratic{};
    double bestLambda = 0.0;
    bool found = false;
    for (const auto& [lambda, v] : Eigenvectors(constrained)) {
        // Only a positive 4ac - b^2 describes an ellipse; the test does not depend on the vector's
        // sign or length.
        if (4.0 * v[0] * v[2] - v[1] * v[1] <= 0.0)
            continue;
        // The eigenvalue measures the fitting error under the constraint, so the smallest is
        // wanted. Rounding can turn a value near zero negative, hence the magnitudes.
        if (!found || std::fabs(lambda) < std::fabs(bestLambda)) {
            quadratic = v;
            bestLambda = lambda;
            found = true;
        }
    }
    if (!found)
        return false;
    Vector3 linear{};
    for (int p = 0; p < 3; ++p)
        for (int k = 0; k < 3; ++k)
            linear[p] += t[p][k] * quadratic[k];
    const double A = quadratic[0], B = quadratic[1], C = quadratic[2];
    const double D = linear[0], E = linear[1], F = linear[2];

    // Positive by the choice of eigenvector, so the centre, where both partial derivatives are
    // zero, exists.
    const double det = 4.0 * A * C - B * B;
    const double u0 = (B * E - 2.0 * C * D) / det, v0 = (B * D - 2.0 * A * E) / det;
    const double f0 = A * u0 * u0 + B * u0 * v0 + C * v0 * v0 + D * u0 + E * v0 + F;
    const double mean = (A + C) / 2.0, half = std::hypot((A - C) / 2.0, B / 2.0);
    // Both eigenvalues share one sign, but it may be negative because the eigenvector's sign is
    // arbitrary. For u^2 + 4v^2 - 2u - 3 = 0 the centre is (1, 0), f0 is -4 and the eigenvalues 4
    // and 1 give semi-axes 1 and 2.
    const double lambdaMax = mean + half, lambdaMin = mean - half;
    const double semiA = std::sqrt(-f0 / lambdaMax), semiB = std::sqrt(-f0 / lambdaMin);
    // A conic with no real points has a negative quotient, whose root is NaN.
    if (!std::isfinite(semiA) || !std::isfinite(semiB))
        return false;
    // The direction of the larger eigenvalue's vector; the long axis lies along the smaller one's
    // in magnitude.
    const double phi = 0.5 * std::atan2(B, A - C);
    // True when both eigenvalues are negative and differ: the larger one is then the smaller in
    // magnitude, and its own direction is the long axis.
    const bool longAlongPhi = std::fabs(lambdaMax) < std::fabs(lambdaMin);
    double rotation = longAlongPhi ? phi : phi + std::numbers::pi / 2.0;
    // An axis has no forward end, so the angle is folded into 0 up to pi: -pi/4 becomes 3pi/4, and
    // pi becomes 0.
    rotation = std::fmod(rotation, std::numbers::pi);
    if (rotation < 0.0)
        rotation += std::numbers::pi;

    ellipse.cx = mx + s * u0;
    ellipse.cy = my + s * v0;
    // Full lengths, not semi-axes, brought back to input units by s. The rotation needs no such
    // step, as both coordinates were scaled alike.
    ellipse.longAxis = 2.0 * s * std::max(semiA, semiB);
    ellipse.shortAxis = 2.0 * s * std::min(semiA, semiB);
    ellipse.rotation = rotation;
    // Each point's distance from the conic to first order: its value over its gradient.
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double u = (x[i] - mx) / s, v = (y[i] - my) / s;
        const double value = A * u * u + B * u * v + C * v * v + D * u + E * v + F;
        const double gradient = std::hypot(2.0 * A * u + B * v + D, B * u + 2.0 * C * v + E);
        // At the conic's centre the gradient is zero; a point there adds nothing to the sum but
        // still counts in n.
        if (gradient > 0.0)
            sum += (value / gradient) * (value / gradient);
    }
    ellipse.rms = s * std::sqrt(sum / n);
    return true;
}
