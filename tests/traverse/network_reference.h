#pragma once
// Independent references for the adjustment tests: a dense least-squares solve by Householder QR
// of √P·A (never forming the normal matrix), and plane networks built from chosen coordinates
// whose angles and distances are measured back and linearised as the adjustment's caller does.

#include "traverse/least_squares_engine.h"

#include <cmath>
#include <random>
#include <vector>

namespace traverse_test {

inline constexpr double kRho = 206264.806247096;

// One error equation as the test keeps it: dense coefficients over the unknowns.
struct DenseRow {
    std::vector<std::pair<int, double>> terms;
    double constant = 0.0;
    double weight = 1.0;
    int group = 1;
};

struct DenseSolution {
    std::vector<double> x;
    double pvv1 = 0.0;
    double pvv2 = 0.0;
    double sigma0 = -1.0;
    std::vector<std::vector<double>> q;   // (AᵀPA)⁻¹
};

// Minimises Σ p v², v = A x + l, through the QR factorisation of √P·A.
inline DenseSolution SolveByQr(const std::vector<DenseRow>& rows, int t)
{
    const int n = static_cast<int>(rows.size());
    std::vector<std::vector<long double>> a(n, std::vector<long double>(t + 1, 0.0L));
    for (int k = 0; k < n; ++k) {
        const long double s = std::sqrt(static_cast<long double>(rows[k].weight));
        for (auto [c, v] : rows[k].terms)
            a[k][c] += s * v;
        a[k][t] = -s * rows[k].constant;   // right-hand side b = -√p l
    }
    for (int j = 0; j < t; ++j) {
        long double norm = 0.0L;
        for (int i = j; i < n; ++i)
            norm += a[i][j] * a[i][j];
        norm = std::sqrt(norm);
        const long double alpha = a[j][j] > 0 ? -norm : norm;
        std::vector<long double> v(n, 0.0L);
        for (int i = j; i < n; ++i)
            v[i] = a[i][j];
        v[j] -= alpha;
        long double vv = 0.0L;
        for (int i = j; i < n; ++i)
            vv += v[i] * v[i];
        if (vv == 0.0L)
            continue;
        for (int c = j; c <= t; ++c) {
            long double dot = 0.0L;
            for (int i = j; i < n; ++i)
                dot += v[i] * a[i][c];
            const long double f = 2.0L * dot / vv;
            for (int i = j; i < n; ++i)
                a[i][c] -= f * v[i];
        }
    }
    DenseSolution s;
    std::vector<long double> x(t);
    for (int i = t - 1; i >= 0; --i) {
        long double sum = a[i][t];
        for (int j = i + 1; j < t; ++j)
            sum -= a[i][j] * x[j];
        x[i] = sum / a[i][i];
    }
    s.x.assign(x.begin(), x.end());
    for (const DenseRow& row : rows) {
        long double v = row.constant;
        for (auto [c, coefficient] : row.terms)
            v += coefficient * x[c];
        (row.group == 1 ? s.pvv1 : s.pvv2) += static_cast<double>(row.weight * v * v);
    }
    if (n > t)
        s.sigma0 = std::sqrt((s.pvv1 + s.pvv2) / (n - t));
    // Q = R⁻¹ R⁻ᵀ.
    std::vector<std::vector<long double>> ri(t, std::vector<long double>(t, 0.0L));
    for (int c = 0; c < t; ++c)
        for (int i = c; i >= 0; --i) {
            long double sum = i == c ? 1.0L : 0.0L;
            for (int j = i + 1; j <= c; ++j)
                sum -= a[i][j] * ri[j][c];
            ri[i][c] = sum / a[i][i];
        }
    s.q.assign(t, std::vector<double>(t, 0.0));
    for (int i = 0; i < t; ++i)
        for (int j = 0; j < t; ++j) {
            long double sum = 0.0L;
            for (int k = std::max(i, j); k < t; ++k)
                sum += ri[i][k] * ri[j][k];
            s.q[i][j] = static_cast<double>(sum);
        }
    return s;
}

// The rows written into an engine: group 1 first, each with its weight.
inline void LoadEngine(CWchFch& engine, const std::vector<DenseRow>& rows, int t, bool setWeights = true)
{
    int n1 = 0;
    int n2 = 0;
    for (const DenseRow& row : rows)
        (row.group == 1 ? n1 : n2)++;
    engine.Init(t, n1, n2);
    int k1 = 0;
    int k2 = 0;
    for (const DenseRow& row : rows) {
        const int k = row.group == 1 ? k1++ : k2++;
        std::vector<int> columns;
        std::vector<double> coefficients;
        for (auto [c, v] : row.terms) {
            columns.push_back(c);
            coefficients.push_back(v);
        }
        auto& equations = row.group == 1 ? engine.rows1 : engine.rows2;
        engine.AddTerms(equations, k, columns.data(), coefficients.data(), static_cast<int>(columns.size()));
        if (row.group == 1) {
            engine.constants1[k] = row.constant;
            if (setWeights)
                engine.weights1[k] = row.weight;
        } else {
            engine.constants2[k] = row.constant;
            if (setWeights)
                engine.weights2[k] = row.weight;
        }
    }
}

// A plane network: points (x northing, y easting, m), the first `known` of them fixed; angles at
// a station from a back point to a forward point (clockwise, radians) and distances (m).
struct PlaneNet {
    struct Point { double x, y; bool known; int unknown = -1; };
    struct Angle { int back, station, forward; double observed; };
    struct Distance { int from, to; double observed; };
    std::vector<Point> points;
    std::vector<Angle> angles;
    std::vector<Distance> distances;
    int unknownCount = 0;

    void Number()
    {
        unknownCount = 0;
        for (Point& p : points)
            p.unknown = p.known ? -1 : unknownCount++;
    }
    static double Azimuth(const Point& a, const Point& b)
    {
        double z = std::atan2(b.y - a.y, b.x - a.x);
        return z < 0 ? z + 2 * M_PI : z;
    }
    static double AngleAt(const Point& back, const Point& station, const Point& forward)
    {
        double b = Azimuth(station, forward) - Azimuth(station, back);
        while (b < 0)
            b += 2 * M_PI;
        while (b >= 2 * M_PI)
            b -= 2 * M_PI;
        return b;
    }
    // Observations measured back from the points as they stand.
    void Measure()
    {
        for (Angle& a : angles)
            a.observed = AngleAt(points[a.back], points[a.station], points[a.forward]);
        for (Distance& d : distances)
            d.observed = std::hypot(points[d.to].x - points[d.from].x, points[d.to].y - points[d.from].y);
    }
    // Error equations at the current coordinates: corrections in mm, angle constants in seconds,
    // distance constants in mm; angles in group 1 weighted 1/mβ², distances in group 2 1/mD².
    std::vector<DenseRow> Equations(double angleError, double distanceError) const
    {
        std::vector<DenseRow> rows;
        // The station stands in both azimuths of an angle: its coefficients are summed, one term
        // per unknown, as the engine forms each pair of a row's terms once.
        auto add = [](DenseRow& row, int column, double value) {
            for (auto& term : row.terms)
                if (term.first == column) {
                    term.second += value;
                    return;
                }
            row.terms.push_back({column, value});
        };
        auto azimuthTerms = [&](int from, int to, double sign, DenseRow& row) {
            const Point& a = points[from];
            const Point& b = points[to];
            const double dx = b.x - a.x;
            const double dy = b.y - a.y;
            const double s2 = dx * dx + dy * dy;
            // seconds per mm
            const double ax = kRho * dy / s2 / 1000.0;
            const double ay = -kRho * dx / s2 / 1000.0;
            if (a.unknown >= 0) {
                add(row, 2 * a.unknown, sign * ax);
                add(row, 2 * a.unknown + 1, sign * ay);
            }
            if (b.unknown >= 0) {
                add(row, 2 * b.unknown, -sign * ax);
                add(row, 2 * b.unknown + 1, -sign * ay);
            }
        };
        for (const Angle& a : angles) {
            DenseRow row;
            row.group = 1;
            row.weight = 1.0 / (angleError * angleError);
            azimuthTerms(a.station, a.forward, 1.0, row);
            azimuthTerms(a.station, a.back, -1.0, row);
            double w = (AngleAt(points[a.back], points[a.station], points[a.forward]) - a.observed) * kRho;
            if (w > 648000)
                w -= 1296000;
            if (w < -648000)
                w += 1296000;
            row.constant = w;
            rows.push_back(row);
        }
        for (const Distance& d : distances) {
            const Point& a = points[d.from];
            const Point& b = points[d.to];
            const double dx = b.x - a.x;
            const double dy = b.y - a.y;
            const double s = std::hypot(dx, dy);
            DenseRow row;
            row.group = 2;
            row.weight = 1.0 / (distanceError * distanceError);
            if (a.unknown >= 0) {
                row.terms.push_back({2 * a.unknown, -dx / s});
                row.terms.push_back({2 * a.unknown + 1, -dy / s});
            }
            if (b.unknown >= 0) {
                row.terms.push_back({2 * b.unknown, dx / s});
                row.terms.push_back({2 * b.unknown + 1, dy / s});
            }
            row.constant = (s - d.observed) * 1000.0;
            rows.push_back(row);
        }
        return rows;
    }
    void ApplyCorrections(const CArray<double>& solution)
    {
        for (Point& p : points)
            if (p.unknown >= 0) {
                p.x += solution[2 * p.unknown] / 1000.0;
                p.y += solution[2 * p.unknown + 1] / 1000.0;
            }
    }
};

// A grid of cols × rowsCount new points, 100 m apart, with four known points beyond its
// corners; angles at every new point between two of its grid neighbours (or a known point), and
// distances along the grid lines and to the known points.
inline PlaneNet GridNet(int cols, int rowsCount)
{
    PlaneNet net;
    const double step = 100.0;
    net.points.push_back({-step, -step, true});
    net.points.push_back({-step, cols * step, true});
    net.points.push_back({rowsCount * step, -step, true});
    net.points.push_back({rowsCount * step, cols * step, true});
    auto id = [&](int r, int c) { return 4 + r * cols + c; };
    for (int r = 0; r < rowsCount; ++r)
        for (int c = 0; c < cols; ++c)
            net.points.push_back({r * step + 3.0 * std::sin(r + 2.0 * c), c * step + 2.0 * std::cos(3.0 * r + c), false});
    net.Number();
    const int corner[4] = {id(0, 0), id(0, cols - 1), id(rowsCount - 1, 0), id(rowsCount - 1, cols - 1)};
    for (int k = 0; k < 4; ++k)
        net.distances.push_back({k, corner[k], 0.0});
    for (int r = 0; r < rowsCount; ++r)
        for (int c = 0; c < cols; ++c) {
            if (c + 1 < cols)
                net.distances.push_back({id(r, c), id(r, c + 1), 0.0});
            if (r + 1 < rowsCount)
                net.distances.push_back({id(r, c), id(r + 1, c), 0.0});
            const int back = c > 0 ? id(r, c - 1) : (r > 0 ? id(r - 1, c) : 0);
            const int forward = c + 1 < cols ? id(r, c + 1) : (r + 1 < rowsCount ? id(r + 1, c) : 3);
            net.angles.push_back({back, id(r, c), forward, 0.0});
            if (r + 1 < rowsCount && c + 1 < cols)
                net.angles.push_back({id(r, c + 1), id(r, c), id(r + 1, c), 0.0});
        }
    for (int k = 0; k < 4; ++k) {
        const int other = corner[k] == id(0, 0) ? (cols > 1 ? id(0, 1) : id(1, 0)) : id(0, 0);
        net.angles.push_back({other, corner[k], k, 0.0});
    }
    net.Measure();
    return net;
}

// Normal deviates of a fixed seed.
class Noise {
public:
    explicit Noise(unsigned seed) : m_engine(seed) {}
    double operator()(double sigma) { return std::normal_distribution<double>(0.0, sigma)(m_engine); }

private:
    std::mt19937 m_engine;
};

} // namespace traverse_test
