// The rigorous plane adjustment against the test's own solve: networks built from chosen
// coordinates, their angles and sides measured back and moved by chosen amounts, typed as a
// network's rows, and adjusted both by the driver and by Gauss-Newton with central-difference
// derivatives of atan2 and hypot and a dense long-double Cholesky solve.

#include "traverse/dx_model.h"

#include "geometry/angle_text.h"
#include "geometry/plane_geometry.h"
#include "platform/c_locale.h"
#include "scripted_interaction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace plane_network_test {

// Arc seconds in one radian, 180 · 3600 / π. Multiplying by it turns radians into seconds,
// dividing turns seconds into radians.
constexpr double kRhoSec = 206264.806247096;

// The coordinates are the chosen truth. A known point's are typed into the model; a new point's
// are used to make the observations, to start the reference solve and to check results, but are
// never typed.
struct NetPoint {
    const char* name;
    double x;
    double y;
    bool known;
};

// One input row; its angle is at its point from the previous row's to the next row's point, its
// side to the next row's point. Shifts in seconds and millimetres.
struct NetRow {
    // Must name one of the case's points; a name may recur in several rows. The order of rows
    // carries meaning, since angle and side reach to the neighbouring rows. A row with an angle
    // therefore can't be the first or the last, and a row with a side can't be the last.
    const char* name;
    bool angle = false;
    bool side = false;
    // Added to the exact value when the row is typed, so that the observations contradict each
    // other and σ0 and the residuals have something to show. With zero shifts just the rounding of
    // the texts is left.
    double angleShift = 0.0;
    double sideShift = 0.0;
};

struct PlaneNetCase {
    const char* label;
    std::vector<NetPoint> points;
    std::vector<NetRow> rows;
};

// Azimuth from the x axis (north) towards y (east), in radians from 0 to below 2π. Due west, dx =
// 0 and dy = -1, atan2 gives -π/2 and the result is 3π/2.
double AzimuthRad(double x1, double y1, double x2, double y2)
{
    double z = std::atan2(y2 - y1, x2 - x1);
    return z < 0 ? z + 2 * M_PI : z;
}

// Brings a difference of angles to within half a circle, ±648000″, both ends included: -1295998″
// becomes +2″. ReferenceSolve also passes side differences in millimetres through it; these stay
// unchanged as long as they are below 648 m.
double WrapSeconds(double s)
{
    while (s > 648000.0)
        s -= 1296000.0;
    while (s < -648000.0)
        s += 1296000.0;
    return s;
}

// Returns a reference into the case, which must outlive it. A misspelled name throws with that
// name as its text, so a wrong case fails at once and no other point is taken in its place.
const NetPoint& NetPointNamed(const PlaneNetCase& net, const char* name)
{
    for (const NetPoint& p : net.points)
        if (std::string(p.name) == name)
            return p;
    throw std::runtime_error(name);
}

// The rows typed: known coordinates, angles as ddd.mmss texts, sides in metres.
void TypeNetwork(CDxModel& model, const PlaneNetCase& net)
{
    // The old rows go as well, so that model row i is the case's row i. The tests and
    // ReferenceSolve count on the same neighbours in both.
    model.m_nTraverseType = CDxModel::Network;
    model.rows.RemoveAll();
    const int n = static_cast<int>(net.rows.size());
    for (int i = 0; i < n; ++i) {
        const NetRow& r = net.rows[i];
        const NetPoint& p = NetPointNamed(net, r.name);
        CDxModel::CUnit unit;
        unit.name = r.name;
        if (p.known) {
            // The known coordinates of the cases are whole metres, so four decimals lose nothing
            // and the driver and the reference hold the same fixed points.
            unit.textX.Format("%.4f", p.x);
            unit.textY.Format("%.4f", p.y);
        }
        // Forward azimuth minus back azimuth, clockwise from the back point. Both neighbouring
        // rows must exist, as no bound is checked here.
        if (r.angle) {
            const NetPoint& b = NetPointNamed(net, net.rows[i - 1].name);
            const NetPoint& f = NetPointNamed(net, net.rows[i + 1].name);
            double angle = AzimuthRad(p.x, p.y, f.x, f.y) - AzimuthRad(p.x, p.y, b.x, b.y) + r.angleShift / kRhoSec;
            // fmod keeps the sign of its argument, so two full circles are added first. With
            // forward 10° and back 350° the difference is -340°; +720° gives 380°, and fmod gives
            // 20°.
            angle = std::fmod(angle + 4 * M_PI, 2 * M_PI);
            unit.textAngle = FormatAngle(angle, AngleStyleCompact, 5, 0);
        }
        if (r.side) {
            const NetPoint& f = NetPointNamed(net, net.rows[i + 1].name);
            // Nine decimals of a metre keep the rounding of the text far below the tolerances of
            // 1e-5 m and 1e-6 m used in the comparisons.
            unit.textSide.Format("%.9f", std::hypot(f.x - p.x, f.y - p.y) + r.sideShift / 1000.0);
        }
        model.rows.Add(unit);
    }
}

// The test's own adjustment of the same observations, read from the typed rows.
class ReferenceSolve {
public:
    // For a side, back is -1 and Evaluate returns before it would read it. The weight is 1/m² with
    // m in the unit of the value, so that angles and sides can be summed together.
    struct Observation {
        bool angle;
        int back, station, forward;   // point numbers; a side runs station -> forward
        double value;                 // seconds or mm
        double weight;
    };

    // Observations are read back from the model's texts, not from the case, so that both solves
    // work on the same rounded values and the same a-priori errors. The coordinates start at the
    // chosen truth, close to the solution, which Gauss-Newton needs in order to converge.
    ReferenceSolve(const PlaneNetCase& net, const CDxModel& model)
    {
        for (const NetPoint& p : net.points) {
            // m_x holds x and y in turn, so half its size before the two are appended is the
            // number of the point.
            m_index[p.name] = static_cast<int>(m_x.size() / 2);
            // A new point owns two columns in a row, x then y. A known point gets -1, which the
            // loops over the unknowns test to leave it fixed.
            m_column.push_back(p.known ? -1 : m_unknowns);
            if (!p.known)
                m_unknowns += 2;
            m_x.push_back(p.x);
            m_x.push_back(p.y);
        }
        // A row's side goes in before its angle, but within each kind the observations keep the
        // order of the rows. The Helmert test relies on this when it pairs weights with those of
        // the engine.
        const int n = model.rows.GetSize();
        for (int i = 0; i < n; ++i) {
            const CDxModel::CUnit& u = model.rows[i];
            if (!u.textSide.IsEmpty()) {
                const double s = atof_c(u.textSide);
                // The error in mm is a constant plus a part per kilometre. With 3 and 2, a side of
                // 600 m has 3 + 2 · 0.6 = 4.2 mm and the weight 1/17.64.
                const double e = model.m_dDistanceErrorA + model.m_dDistanceErrorB * s / 1000.0;
                obs.push_back({false, -1, Point(u.name), Point(model.rows[i + 1].name), s * 1000.0, 1.0 / (e * e)});
            }
            if (!u.textAngle.IsEmpty()) {
                double a = ParseAngleText(u.textAngle);
                a = std::fmod(a + 4 * M_PI, 2 * M_PI);
                obs.push_back({true, Point(model.rows[i - 1].name), Point(u.name), Point(model.rows[i + 1].name),
                               a * kRhoSec, 1.0 / (model.m_dAngleError * model.m_dAngleError)});
            }
        }
    }

    // at() throws for a name the case doesn't hold, where operator[] would not even compile in a
    // const method.
    int Point(const CString& name) const { return m_index.at(name.GetString()); }
    int Column(int point) const { return m_column[point]; }
    double X(int point) const { return m_x[2 * point]; }
    double Y(int point) const { return m_x[2 * point + 1]; }

    // The observation's function at the coordinates: seconds or mm.
    static double Evaluate(const Observation& o, const std::vector<double>& c)
    {
        const double xs = c[2 * o.station];
        const double ys = c[2 * o.station + 1];
        const double xf = c[2 * o.forward];
        const double yf = c[2 * o.forward + 1];
        if (!o.angle)
            return std::hypot(xf - xs, yf - ys) * 1000.0;
        // The difference of two atan2 values can lie anywhere within a full circle either way, so
        // it's wrapped. An angle of 270° comes out as -90°; the observed value is kept between 0
        // and 360°, and Form removes the full circle between them.
        const double b = std::atan2(c[2 * o.back + 1] - ys, c[2 * o.back] - xs);
        const double f = std::atan2(yf - ys, xf - xs);
        return WrapSeconds((f - b) * kRhoSec);
    }
    // Central differences over the unknowns, per metre.
    std::vector<double> Gradient(const std::function<double(const std::vector<double>&)>& f) const
    {
        std::vector<double> g(m_unknowns, 0.0);
        // A tenth of a millimetre each way. The error of a central difference falls with the
        // square of the step, which is tiny against sides of hundreds of metres, while the step is
        // still large enough not to drown in rounding.
        const double h = 1e-4;
        for (size_t p = 0; p < m_column.size(); ++p)
            for (int d = 0; d < 2 && m_column[p] >= 0; ++d) {
                // Copies are moved, so the member coordinates stay at the point where the
                // derivatives are taken.
                std::vector<double> plus = m_x;
                std::vector<double> minus = m_x;
                plus[2 * p + d] += h;
                minus[2 * p + d] -= h;
                // An angle near 180° may jump between the two evaluations, say from -647999.9″ to
                // +647999.9″. Unwrapped, the difference would be about a full circle; wrapped, it
                // is -0.2″.
                g[m_column[p] + d] = WrapSeconds(f(plus) - f(minus)) / (2 * h);
            }
        return g;
    }

    // N = JᵀPJ at the current coordinates, and b = JᵀPl, with [pvv] per kind.
    void Form(std::vector<std::vector<long double>>& normal, std::vector<long double>& rhs,
              std::vector<std::vector<long double>>* angleNormal = nullptr, double* pvvAngles = nullptr,
              double* pvvSides = nullptr) const
    {
        // Both triangles of the matrix are filled, because HelmertRound sums over all index pairs.
        // The angles' share is kept apart when asked for; the sides' share is then the rest.
        const int t = m_unknowns;
        normal.assign(t, std::vector<long double>(t, 0.0L));
        if (angleNormal)
            angleNormal->assign(t, std::vector<long double>(t, 0.0L));
        rhs.assign(t, 0.0L);
        double pa = 0.0;
        double ps = 0.0;
        for (const Observation& o : obs) {
            const auto g = Gradient([&](const std::vector<double>& c) { return Evaluate(o, c); });
            // Computed minus observed, so the correction is -N⁻¹b, as Step applies it. At the
            // solution l is the residual itself, and the sums pa and ps are then the [pvv] of the
            // two kinds.
            const double l = WrapSeconds(Evaluate(o, m_x) - o.value);
            (o.angle ? pa : ps) += o.weight * l * l;
            for (int i = 0; i < t; ++i) {
                rhs[i] += static_cast<long double>(g[i]) * o.weight * l;
                for (int j = 0; j < t; ++j) {
                    const long double v = static_cast<long double>(g[i]) * o.weight * g[j];
                    normal[i][j] += v;
                    if (angleNormal && o.angle)
                        (*angleNormal)[i][j] += v;
                }
            }
        }
        if (pvvAngles)
            *pvvAngles = pa;
        if (pvvSides)
            *pvvSides = ps;
    }

    // Factors A = L·Lᵀ, then solves L·y = e and Lᵀ·x = y for the columns e of the unit matrix. The
    // matrix must be symmetric and positive definite: were a point not fixed by the observations,
    // a pivot would reach zero or fall below it and the result would not be finite.
    static std::vector<std::vector<long double>> Inverse(const std::vector<std::vector<long double>>& a)
    {
        const int t = static_cast<int>(a.size());
        std::vector<std::vector<long double>> l(t, std::vector<long double>(t, 0.0L));
        for (int j = 0; j < t; ++j) {
            long double d = a[j][j];
            for (int k = 0; k < j; ++k)
                d -= l[j][k] * l[j][k];
            l[j][j] = std::sqrt(d);
            for (int i = j + 1; i < t; ++i) {
                long double s = a[i][j];
                for (int k = 0; k < j; ++k)
                    s -= l[i][k] * l[j][k];
                l[i][j] = s / l[j][j];
            }
        }
        std::vector<std::vector<long double>> inv(t, std::vector<long double>(t, 0.0L));
        for (int c = 0; c < t; ++c) {
            std::vector<long double> y(t, 0.0L);
            for (int i = 0; i < t; ++i) {
                long double s = i == c ? 1.0L : 0.0L;
                for (int k = 0; k < i; ++k)
                    s -= l[i][k] * y[k];
                y[i] = s / l[i][i];
            }
            // Back substitution with Lᵀ, hence the swapped indices l[k][i]. It runs upwards
            // because row i needs the values of the rows below it.
            for (int i = t - 1; i >= 0; --i) {
                long double s = y[i];
                for (int k = i + 1; k < t; ++k)
                    s -= l[k][i] * inv[k][c];
                inv[i][c] = s / l[i][i];
            }
        }
        return inv;
    }

    // One Gauss-Newton step; the largest correction in metres.
    double Step()
    {
        // The equations are formed and inverted in full before a coordinate is moved, so updating
        // m_x in place can't disturb the rest of the same step.
        std::vector<std::vector<long double>> normal;
        std::vector<long double> rhs;
        Form(normal, rhs);
        const auto q = Inverse(normal);
        double largest = 0.0;
        for (size_t p = 0; p < m_column.size(); ++p)
            for (int d = 0; d < 2 && m_column[p] >= 0; ++d) {
                long double dx = 0.0L;
                for (int j = 0; j < m_unknowns; ++j)
                    dx -= q[m_column[p] + d][j] * rhs[j];
                m_x[2 * p + d] += static_cast<double>(dx);
                largest = std::max(largest, std::fabs(static_cast<double>(dx)));
            }
        return largest;
    }

    void Solve()
    {
        // The step is taken in the loop condition, so the body is empty. It ends once no
        // coordinate moves by more than 1e-10 m, or after 50 steps.
        for (int k = 0; k < 50 && Step() > 1e-10; ++k) {
        }
        Finish();
    }

    // σ0 and the cofactors (mm²) at the solution.
    void Finish()
    {
        std::vector<std::vector<long double>> normal;
        std::vector<long double> rhs;
        double pa = 0.0;
        double ps = 0.0;
        // Formed anew because Step built its matrix and misclosures at the coordinates before its
        // last correction.
        Form(normal, rhs, nullptr, &pa, &ps);
        // Observations less unknowns: the quadrilateral has 6 angles and 5 sides against 4
        // unknowns, so 7. With nothing redundant σ0 is -1, the same mark the driver's planeSigma0
        // carries; the cofactors are computed all the same.
        const int redundancy = static_cast<int>(obs.size()) - m_unknowns;
        sigma0 = redundancy > 0 ? std::sqrt((pa + ps) / redundancy) : -1.0;
        qMetres = Inverse(normal);
    }

    // One Helmert round as the adjustment defines it: rᵢ = nᵢ − tr(NᵢN⁻¹), weights over σᵢ², then
    // one step; |σ1² − σ2²|.
    double HelmertRound()
    {
        // A round splits the redundancy between angles and sides, takes a variance factor for each
        // from its own [pvv], and rescales the weights by them. It expects coordinates already
        // solved for the present weights, since l has to stand for the residuals.
        std::vector<std::vector<long double>> normal;
        std::vector<std::vector<long double>> angleNormal;
        std::vector<long double> rhs;
        double pa = 0.0;
        double ps = 0.0;
        Form(normal, rhs, &angleNormal, &pa, &ps);
        const auto q = Inverse(normal);
        long double traceAngles = 0.0L;
        long double traceAll = 0.0L;
        for (int i = 0; i < m_unknowns; ++i)
            for (int j = 0; j < m_unknowns; ++j) {
                // The trace of a product is the sum of a[i][j] · q[j][i], so the product itself
                // need not be formed.
                traceAngles += angleNormal[i][j] * q[j][i];
                traceAll += normal[i][j] * q[j][i];
            }
        int na = 0;
        for (const Observation& o : obs)
            na += o.angle ? 1 : 0;
        // The two shares add up to the whole redundancy, as traceAll equals the number of unknowns
        // up to rounding. A kind whose share comes to zero would be divided by zero below, so this
        // serves nets where both kinds are overdetermined.
        const double ra = na - static_cast<double>(traceAngles);
        const double rs = static_cast<int>(obs.size()) - na - static_cast<double>(traceAll - traceAngles);
        const double sa = pa / ra;
        const double ss = ps / rs;
        // A factor of 4 means the errors were twice those assumed, so the weights drop to a
        // quarter. All observations of a kind change by one factor and keep their ratios to each
        // other.
        for (Observation& o : obs)
            o.weight /= o.angle ? sa : ss;
        Step();
        Finish();
        // The difference belongs to the weights the round began with, while sigma0 is already that
        // of the new ones. The stopping rule in the test uses both.
        return std::fabs(sa - ss);
    }

    // The variance of a function of the coordinates, per unit weight, in its unit squared.
    double Cofactor(const std::function<double(const std::vector<double>&)>& f) const
    {
        // Error propagation g·Q·gᵀ. The gradient is per metre and qMetres in m², so a function in
        // mm gives mm² and one in seconds gives seconds squared; σ0 times the root is the standard
        // error. Finish must have run, or qMetres is empty.
        const auto g = Gradient(f);
        long double s = 0.0L;
        for (int i = 0; i < m_unknowns; ++i)
            for (int j = 0; j < m_unknowns; ++j)
                s += g[i] * qMetres[i][j] * g[j];
        return static_cast<double>(s);
    }
    // From m² to mm², the unit in which the model's point errors are compared.
    double QMillimetres(int i, int j) const { return static_cast<double>(qMetres[i][j]) * 1e6; }

    std::vector<Observation> obs;
    double sigma0 = -1.0;
    std::vector<std::vector<long double>> qMetres;

private:
    std::map<std::string, int> m_index;
    std::vector<int> m_column;
    // Current coordinates in metres, x and y of point p at 2p and 2p + 1, known points included.
    // Step moves just the new ones.
    std::vector<double> m_x;
    int m_unknowns = 0;
};

// The driver's protected network adjustment, for rows whose approximate coordinates the test sets.
class PlaneModel : public CDxModel {
public:
    using CDxModel::AdjustPlaneNetwork;
};

// Sets 2.5″ for an angle and 3 mm + 2 mm per km for a side, 4 mm at 500 m, the sum the
// ReferenceSolve constructor also forms. Helmert weighting is off, so the weights stay a priori
// unless a test turns it on.
void SetScheme(CDxModel& model)
{
    model.m_dAngleError = 2.5;
    model.m_nDistanceErrorFormula = 0;
    model.m_dDistanceErrorA = 3.0;
    model.m_dDistanceErrorB = 2.0;
    model.m_nHelmert = 0;
}

// A braced quadrilateral: A, B known, C, D new, four sides, both diagonals and six angles.
PlaneNetCase BracedQuadrilateral()
{
    // The rows are one walk, A D C B A C B D, that passes the points more than once. The second C
    // row thus gives the angle from A to B, and the last D row is there just as the end of the
    // side from B.
    return {"braced quadrilateral",
            {{"A", 1000.0, 1000.0, true}, {"B", 1000.0, 1600.0, true}, {"C", 1520.0, 1655.0, false},
             {"D", 1480.0, 980.0, false}},
            {{"A", false, true, 0, 4.0},
             {"D", true, true, 3.0, -2.5},
             {"C", true, true, -2.0, 3.0},
             {"B", true, false, 4.0},
             {"A", true, true, -3.5, -4.0},
             {"C", true, false, 2.0},
             {"B", true, true, 1.5, 5.0},
             {"D"}}};
}

// A loop from B through P1, P2, P3 back to B, oriented on A, with the diagonal P1-P3.
PlaneNetCase LoopWithDiagonal()
{
    // The second B row closes the loop and carries no side, so that the walk can go on to P1 and
    // measure the diagonal. Four angles and five sides against six unknowns leave a redundancy of
    // 3.
    return {"closed loop with a diagonal",
            {{"A", 0.0, 0.0, true}, {"B", 400.0, 300.0, true}, {"P1", 700.0, 520.0, false},
             {"P2", 620.0, 900.0, false}, {"P3", 310.0, 760.0, false}},
            {{"A"},
             {"B", true, true, 4.0, 3.0},
             {"P1", true, true, -3.0, -5.0},
             {"P2", true, true, 2.0, 4.0},
             {"P3", true, true, -5.0, -3.0},
             {"B"},
             {"P1", false, true, 0, 6.0},
             {"P3"}}};
}

// A connecting traverse A, B, P1, P2, P3, C, D typed as a network.
PlaneNetCase ConnectingAsNetwork()
{
    // A and D serve for orientation only: the sides A-B and C-D join known points and aren't
    // typed. Five angles and four sides against six unknowns leave a redundancy of 3.
    return {"connecting traverse as a network",
            {{"A", 5000.0, 5000.0, true}, {"B", 5300.0, 5400.0, true}, {"P1", 5550.0, 5750.0, false},
             {"P2", 5600.0, 6150.0, false}, {"P3", 5850.0, 6500.0, false}, {"C", 5900.0, 6900.0, true},
             {"D", 6300.0, 7100.0, true}},
            {{"A"},
             {"B", true, true, 5.0, 6.0},
             {"P1", true, true, -4.0, -7.0},
             {"P2", true, true, 3.0, 5.0},
             {"P3", true, true, 6.0, -4.0},
             {"C", true, false, -5.0},
             {"D"}}};
}

} // namespace plane_network_test

using namespace plane_network_test;

TEST(PlaneNetworkAdjustment, NetworksAgreeWithAnIndependentSolve)
{
    for (const PlaneNetCase& net : {BracedQuadrilateral(), LoopWithDiagonal(), ConnectingAsNetwork()}) {
        SCOPED_TRACE(net.label);
        CDxModel model;
        SetScheme(model);
        TypeNetwork(model, net);
        // Clears what earlier tests or passes of the loop left behind, so the check for no
        // messages speaks for this run alone.
        Responder().ClearEvents();
        ASSERT_EQ(model.RunAdjustment(), 1);
        EXPECT_TRUE(Responder().Messages().empty());

        ReferenceSolve ref(net, model);
        ref.Solve();
        ASSERT_GT(ref.sigma0, 0.0);
        // Compared as a ratio, so the tolerance is relative whatever the size of σ0; the assertion
        // before it rules out a division by zero.
        EXPECT_NEAR(model.planeSigma0 / ref.sigma0, 1.0, 1e-6);
        // An angle's a-posteriori error, σ0·m_β, to the half of its last written decimal.
        const CString angleError = model.AngleErrorText();
        EXPECT_EQ(angleError.Right(1), "\"");
        EXPECT_NEAR(atof_c(angleError), ref.sigma0 * model.m_dAngleError, 0.005);

        // Takes in the known points and repeated rows too, so it also shows that fixed points did
        // not move and that a point has the same coordinates wherever it appears.
        for (int i = 0; i < model.rows.GetSize(); ++i) {
            const CDxModel::CUnit& u = model.rows[i];
            const int p = ref.Point(u.name);
            EXPECT_NEAR(u.x, ref.X(p), 1e-5) << i;
            EXPECT_NEAR(u.y, ref.Y(p), 1e-5) << i;
        }
        for (const CDxModel::CPd& point : model.unknownPoints) {
            SCOPED_TRACE(point.name.GetString());
            // The column of x, with y in the next one. It can't be -1 here, as the loop runs over
            // new points.
            const int c = ref.Column(ref.Point(point.name));
            const double qxx = ref.QMillimetres(c, c);
            const double qyy = ref.QMillimetres(c + 1, c + 1);
            const double qxy = ref.QMillimetres(c, c + 1);
            EXPECT_NEAR(point.mx, ref.sigma0 * std::sqrt(qxx), 1e-3);
            EXPECT_NEAR(point.my, ref.sigma0 * std::sqrt(qyy), 1e-3);
            // The ellipse from the eigenvalues and the major eigenvector of the 2 × 2 cofactors.
            const double mean = (qxx + qyy) / 2;
            const double radius = std::sqrt((qxx - qyy) * (qxx - qyy) / 4 + qxy * qxy);
            const double major = mean + radius;
            const double minor = mean - radius;
            EXPECT_NEAR(point.errE, ref.sigma0 * std::sqrt(major), 1e-3);
            EXPECT_NEAR(point.errF, ref.sigma0 * std::sqrt(minor), 1e-3);
            // Both equations of (Q - λI)v = 0 give the direction, but one of them may vanish. With
            // qxy = 0 and qyy > qxx, major - qyy is 0 and the first pair would be (0, 0); the
            // second, (qxy, major - qxx), points along y as it should. The longer choice is taken.
            const double vx = std::fabs(major - qyy) > std::fabs(qxy) ? major - qyy : qxy;
            const double vy = std::fabs(major - qyy) > std::fabs(qxy) ? qxy : major - qxx;
            double phi = std::atan2(vy, vx);
            // An axis has no sense of direction, so φ and φ + π are the same and the angle is
            // brought into 0 to π.
            phi = std::fmod(phi + 2 * M_PI, M_PI);
            double dphi = std::fabs(point.errPhi - phi);
            // For the same reason a hair above 0 and a hair below π are neighbours: the distance
            // is measured the short way round.
            dphi = std::min(dphi, M_PI - dphi);
            EXPECT_LT(dphi, 1e-6);
            EXPECT_GE(point.errPhi, 0.0);
            EXPECT_LT(point.errPhi, M_PI);
        }
        // Runs over the pairs of neighbouring rows, measured side or not. The errors of azimuth
        // and relative position exist for any pair with a new point; the side's error is checked
        // where a side was typed.
        for (int i = 0; i + 1 < model.rows.GetSize(); ++i) {
            const CDxModel::CUnit& u = model.rows[i];
            const int a = ref.Point(u.name);
            const int b = ref.Point(model.rows[i + 1].name);
            // Between two known points nothing is adjusted, so the azimuth error must be exactly
            // zero, as for A-B in the loop.
            if (ref.Column(a) < 0 && ref.Column(b) < 0) {
                EXPECT_EQ(u.azimuthError, 0.0);
                continue;
            }
            auto side = [&](const std::vector<double>& c) {
                return std::hypot(c[2 * b] - c[2 * a], c[2 * b + 1] - c[2 * a + 1]) * 1000.0;
            };
            // Not wrapped here, as Gradient wraps the difference of its two evaluations.
            auto azimuth = [&](const std::vector<double>& c) {
                return std::atan2(c[2 * b + 1] - c[2 * a + 1], c[2 * b] - c[2 * a]) * kRhoSec;
            };
            if (!u.textSide.IsEmpty()) {
                EXPECT_NEAR(u.sideError, ref.sigma0 * std::sqrt(ref.Cofactor(side)), 1e-3) << i;
            }
            EXPECT_NEAR(u.azimuthError, ref.sigma0 * std::sqrt(ref.Cofactor(azimuth)), 1e-3) << i;
            // Builds the function for one coordinate difference, 0 for x and 1 for y. d is
            // captured by value because the parameter is gone when the inner function is called; a
            // and b live on in the loop body.
            auto coordinate = [&](int d) {
                return [&, d](const std::vector<double>& c) { return (c[2 * b + d] - c[2 * a + d]) * 1000.0; };
            };
            EXPECT_NEAR(u.relativeError,
                        ref.sigma0 * std::sqrt(ref.Cofactor(coordinate(0)) + ref.Cofactor(coordinate(1))), 1e-3)
                << i;
        }
    }
}

// Angles moved by twice their a-priori error: Helmert's rounds bring the weights to those of the
// test's own rounds under the same stopping rule, and σ0 to 1.
TEST(PlaneNetworkAdjustment, HelmertWeightsAgreeWithTheTestsOwnRounds)
{
    const PlaneNetCase net = BracedQuadrilateral();
    CDxModel model;
    SetScheme(model);
    // Set well below the shifts of about 3″ given to the angles, so the rounds have a real change
    // of weight to find. It must come before the ReferenceSolve is built, which takes its first
    // weights from the model.
    model.m_dAngleError = 1.5;
    model.m_nHelmert = 1;
    PlaneNetCase moved = net;
    // One value for each of the quadrilateral's six angles and five sides, handed out in row
    // order. A row added there needs a value here, or the index runs past the array.
    const double angleShifts[6] = {3.1, -2.7, 3.4, -3.0, 2.6, -3.3};
    const double sideShifts[5] = {3.0, -3.2, 2.9, -3.1, 3.3};
    int a = 0;
    int s = 0;
    for (NetRow& row : moved.rows) {
        if (row.angle)
            row.angleShift = angleShifts[a++];
        if (row.side)
            row.sideShift = sideShifts[s++];
    }
    TypeNetwork(model, moved);
    Responder().ClearEvents();
    ASSERT_EQ(model.RunAdjustment(), 1);
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_NEAR(model.planeSigma0, 1.0, 0.001);

    ReferenceSolve ref(moved, model);
    ref.Solve();
    double previous = 1e10;
    // The large starting value makes sure at least one round is done. Both tests must hold: equal
    // factors for the two kinds and σ0 within 0.001 of 1.
    for (int round = 0; round < 500; ++round) {
        if (previous <= 0.001 && std::fabs(ref.sigma0 - 1.0) <= 0.001)
            break;
        previous = ref.HelmertRound();
    }
    int angle = 0;
    int side = 0;
    double angleWeight = 0.0;
    for (const auto& o : ref.obs) {
        // The engine keeps angles in group 1 and sides in group 2, while obs has them mixed. A
        // counter for each kind pairs them up, as both follow the order of the rows.
        const double weight = o.angle ? model.planeEngine.weights1[angle++] : model.planeEngine.weights2[side++];
        EXPECT_NEAR(weight / o.weight, 1.0, 1e-6);
        // The angles began with one weight and were divided by the same factors, so the last one
        // stands for all.
        if (o.angle)
            angleWeight = o.weight;
    }
    // The angles' error is the one their adjusted weight gives, not σ0 times the a-priori 1.5".
    const double expected = ref.sigma0 / std::sqrt(angleWeight);
    // Makes sure the adjusted error is clearly different from the a-priori 1.5″; otherwise the
    // next check could not tell the two apart.
    ASSERT_GT(std::fabs(expected - 1.5), 0.1);
    EXPECT_NEAR(atof_c(model.AngleErrorText()), expected, 0.005);
}

// With angles alone Helmert's step has nothing to weigh against: unless σ0 is 1 already the
// rounds run out.
TEST(PlaneNetworkAdjustment, HelmertWithAnglesAlone)
{
    // Three angles, at A, P and C, for the two coordinates of P, which leaves one redundant
    // observation and no side.
    const PlaneNetCase net = {"intersection",
                         {{"A", 0.0, 0.0, true}, {"B", 0.0, 800.0, true}, {"C", 700.0, 900.0, true},
                          {"P", 600.0, 350.0, false}},
                         {{"B"}, {"A", true, false, 4.0}, {"P", true, false, -3.0}, {"C", true, false, 5.0}, {"B"}}};
    double sigma = 0.0;
    // The first pass fails and yields σ0; the second multiplies the a-priori error by it. The
    // weights then shrink by σ0² and the new σ0 is 1, so the same net is accepted.
    for (int pass = 0; pass < 2; ++pass) {
        PlaneModel model;
        SetScheme(model);
        model.m_nHelmert = 1;
        TypeNetwork(model, net);
        // An angle of 1 unit weight, once σ0 of the first pass is known.
        if (pass == 1)
            model.m_dAngleError *= sigma;
        ASSERT_EQ(model.CheckInput(), 1);
        // AdjustPlaneNetwork is called directly, so the approximate coordinates are given by hand
        // after CheckInput, some decimetres off the true (600, 350).
        model.unknownPoints[0].x = 600.3;
        model.unknownPoints[0].y = 349.8;
        model.unknownPoints[0].hasCoords = 1;
        Responder().ClearEvents();
        if (pass == 0) {
            EXPECT_EQ(model.AdjustPlaneNetwork(), 0);
            EXPECT_EQ(Responder().Messages(),
                      std::vector<CString>{"平面平差时Helmert验后方差迭代定权未能收敛，可能先验误差设置严重偏离，也可能因为本网"
                                           "不适合使用Helmert定权，请取消Helmert验后方差定权后重试。"});
            // Taken from the engine, since this pass ended in a refusal. The next line makes sure
            // it isn't 1 already, in which case the refusal would have had another cause.
            sigma = model.planeEngine.sigma0;
            ASSERT_GT(std::fabs(sigma - 1.0), 0.01);
        } else {
            EXPECT_EQ(model.AdjustPlaneNetwork(), 1);
            EXPECT_TRUE(Responder().Messages().empty());
            EXPECT_NEAR(model.planeSigma0, 1.0, 1e-6);
        }
    }
}

// A group whose redundancy share vanishes cannot be weighed: two angles at one station fix the
// direction to the point and share the redundancy, its one side alone fixes the distance.
TEST(PlaneNetworkAdjustment, HelmertRefusesAGroupWithoutRedundancy)
{
    // Two angles and one side for two unknowns leave a redundancy of 1, and all of it lies with
    // the angles: the side's share is 1 - 1 = 0, and its variance factor would be 0/0.
    const PlaneNetCase net = {"a polar point seen twice from its station",
                         {{"A", 0.0, 0.0, true}, {"B", 0.0, 800.0, true}, {"C", -500.0, 300.0, true},
                          {"Q", 600.0, 350.0, false}},
                         {{"B"}, {"A", true, true, 4.0, 3.0}, {"Q"}, {"A", true, false, -3.0}, {"C"}}};
    CDxModel model;
    SetScheme(model);
    model.m_nHelmert = 1;
    TypeNetwork(model, net);
    Responder().ClearEvents();
    EXPECT_EQ(model.RunAdjustment(), 0);
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"平面平差Helmert验后方差迭代定权时发现错误，可能先验误差设置严重偏离，也可能因为本网角度"
                                   "或边长多余观测分量太少等原因不适合使用Helmert定权，请取消Helmert验后方差定权后重试。"});
    // A refused adjustment must not leave the model marked as computed.
    EXPECT_EQ(model.isComputed, 0);
}

TEST(PlaneNetworkAdjustment, EdgeCases)
{
    // Exact observations: the approximate coordinates are the adjusted ones, σ0 is computed.
    {
        PlaneNetCase net = ConnectingAsNetwork();
        for (NetRow& row : net.rows)
            row.angleShift = row.sideShift = 0.0;
        CDxModel model;
        SetScheme(model);
        TypeNetwork(model, net);
        ASSERT_EQ(model.RunAdjustment(), 1);
        EXPECT_GE(model.planeSigma0, 0.0);
        EXPECT_LT(model.planeSigma0, 1e-3);
        for (const CDxModel::CPd& p : model.unknownPoints) {
            EXPECT_NEAR(p.x, NetPointNamed(net, p.name.GetString()).x, 1e-6);
            EXPECT_NEAR(p.y, NetPointNamed(net, p.name.GetString()).y, 1e-6);
        }
    }
    // No redundancy: adjusted, σ0 -1, the accuracy left as it was.
    {
        // One angle and one side fix the two coordinates exactly, so the corrections are zero
        // although the observations were shifted: the point simply moves with them.
        const PlaneNetCase net = {"polar point",
                             {{"A", 0.0, 0.0, true}, {"B", 0.0, 500.0, true}, {"P", 300.0, 700.0, false}},
                             {{"A"}, {"B", true, true, 3.0, 4.0}, {"P"}}};
        CDxModel model;
        SetScheme(model);
        TypeNetwork(model, net);
        ASSERT_EQ(model.RunAdjustment(), 1);
        EXPECT_EQ(model.planeSigma0, -1.0);
        EXPECT_EQ(model.unknownPoints[0].mx, 0.0);
        EXPECT_EQ(model.unknownPoints[0].errE, 0.0);
        EXPECT_EQ(model.rows[1].sideError, 0.0);
        EXPECT_EQ(model.rows[1].azimuthError, 0.0);
        EXPECT_NEAR(model.rows[1].sideCorrection, 0.0, 1e-6);
        EXPECT_NEAR(model.rows[1].angleCorrection, 0.0, 1e-6);
    }
    // Sides of 1e-7 mm fix the point so well that its cofactors fall below 1e-10: shown as 0.
    {
        // Two sides and one angle for two unknowns; the angle's shift of 2″ keeps σ0 above zero,
        // so the zeros expected below don't come from a vanishing σ0.
        const PlaneNetCase net = {"sharp sides",
                             {{"A", 0.0, 0.0, true}, {"P", 500.0, 0.0, false}, {"B", 500.0, 600.0, true}},
                             {{"A", false, true, 0, 0.0}, {"P", true, true, 2.0, 0.0}, {"B"}}};
        CDxModel model;
        SetScheme(model);
        // The weight of a side becomes 1/(1e-7)² = 1e14 per mm². The part per kilometre is set to
        // zero so that it holds for both sides whatever their length.
        model.m_dDistanceErrorA = 1e-7;
        model.m_dDistanceErrorB = 0.0;
        TypeNetwork(model, net);
        ASSERT_EQ(model.RunAdjustment(), 1);
        EXPECT_GT(model.planeSigma0, 0.0);
        EXPECT_EQ(model.unknownPoints[0].mx, 0.0);
        EXPECT_EQ(model.unknownPoints[0].my, 0.0);
        EXPECT_EQ(model.unknownPoints[0].mp, 0.0);
    }
}

// The equations of one round, set up by hand: an observed 359°59′59″ against a computed 0°00′01″
// is a misclosure of +2″; a side between two known points has no terms but counts.
TEST(PlaneNetworkAdjustment, EquationsWrapTheAngleAndKeepATermlessSide)
{
    CDxModel model;
    SetScheme(model);
    model.m_nTraverseType = CDxModel::Network;
    // P lies 400 m from K2 at an azimuth of 1″, and K1 lies due north of K2, so the computed angle
    // is 1″ against 1295999″ observed. The difference of -1295998″ has to come out as +2″.
    const double angle = 1.0 / kRhoSec;   // 1″ left of the back direction
    const double fx = 400.0 * std::cos(angle);
    const double fy = 400.0 * std::sin(angle);
    model.rows.SetSize(4);
    const char* names[4] = {"K1", "K2", "P", "K1"};
    for (int i = 0; i < 4; ++i)
        model.rows[i].name = names[i];
    model.rows[0].textX = "100";
    model.rows[0].textY = "0";
    model.rows[1].textX = "0";
    model.rows[1].textY = "0";
    model.rows[1].textAngle = "359.5959";
    model.rows[1].textSide = "400";
    model.rows[2].textSide = "300";
    // The check has to come first: it sets up the unknown point and the plane indices that the
    // lines below fill in and copy.
    ASSERT_EQ(model.CheckInput(), 1);
    model.unknownPoints[0].x = fx;
    model.unknownPoints[0].y = fy;
    model.unknownPoints[0].hasCoords = 1;
    // The side from K1 to K2 again, typed after the check that refuses it.
    model.rows.SetSize(5);
    model.rows[4].name = "K2";
    model.rows[4].planeKnown = 1;
    model.rows[4].planeIndex = model.rows[1].planeIndex;
    // The row is now followed by K2, so its side runs between two known points 100 m apart: 100 m
    // less 100.004 m is -4 mm. The number is set beside the text, and the count of sides raised,
    // because the check won't run again.
    model.rows[3].textSide = "100.004";
    model.rows[3].side = 100.004;
    ++model.distCount;
    ASSERT_EQ(model.BuildPlaneEquations(1), 1);
    EXPECT_NEAR(model.planeEngine.constants1[0], 2.0, 1e-4);
    ASSERT_EQ(model.planeEngine.rows2.GetSize(), 3);
    EXPECT_EQ(model.planeEngine.rows2[2].columns.GetSize(), 0);
    EXPECT_NEAR(model.planeEngine.constants2[2], -4.0, 1e-6);
    EXPECT_GE(model.planeEngine.Adjust(), 0.0);
    // The termless side's residual is its misclosure: it adds 16 mm² times its weight.
    const double w = model.planeEngine.weights2[2];
    EXPECT_NEAR(w, 1.0 / std::pow(3.0 + 2.0 * 0.100004, 2), 1e-12);
    // A lower bound, because the other two sides can add to the sum but not take from it; 1e-9
    // allows for rounding.
    EXPECT_GE(model.planeEngine.pvv2, 16.0 * w - 1e-9);
}

// Two points of an observation at one place would divide by zero and report NaN as converged.
TEST(PlaneNetworkAdjustment, CoincidentApproximatePointsAreRefused)
{
    PlaneModel model;
    SetScheme(model);
    const PlaneNetCase net = {"coincident",
                         {{"A", 0.0, 0.0, true}, {"B", 0.0, 500.0, true}, {"P", 300.0, 700.0, false},
                          {"Q", 500.0, 900.0, false}},
                         {{"A"}, {"B", true, true}, {"P", true, true}, {"Q", false, true}, {"B"}}};
    TypeNetwork(model, net);
    ASSERT_EQ(model.CheckInput(), 1);
    // P and Q are both put at (300, 700). The side and the angles between them would need the
    // azimuth and the length of a zero vector.
    for (CDxModel::CPd& p : model.unknownPoints) {
        p.x = 300.0;
        p.y = 700.0;
        p.hasCoords = 1;
    }
    Responder().ClearEvents();
    // The message must give the row numbers, counted from 1, and the names of the two points, so
    // that the user can find them.
    EXPECT_EQ(model.AdjustPlaneNetwork(), 0);
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"第3点(P)与第4点(Q)的近似坐标相同，无法组成误差方程。"});
}

namespace plane_network_test {

// The connecting traverse with exact observations, without its back orientation when asked.
PlaneNetCase ExactConnecting(bool backOrientation)
{
    PlaneNetCase net = ConnectingAsNetwork();
    for (NetRow& row : net.rows)
        row.angleShift = row.sideShift = 0.0;
    if (!backOrientation) {
        // Without row A, B comes first and has no row before it. Its angle has to go too, or
        // TypeNetwork would look for a back point at index -1.
        net.rows.erase(net.rows.begin());
        net.rows[0].angle = false;
    }
    return net;
}

} // namespace plane_network_test

TEST(ApproximateCoordinates, ChainsStepsAndMessages)
{
    struct Case {
        const char* what;
        PlaneNetCase net;
        // Shows that approximate coordinates follow the typed sides and aren't fitted to the far
        // known points.
        double scale;            // of every typed side; the figure is then scaled about row 1
        const char* message;     // empty: every point computed
        int withoutPlanePoint = -1;   // a row whose plane point is dropped after the check
    };
    const PlaneNetCase quadrilateral = [] {
        PlaneNetCase net = BracedQuadrilateral();
        for (NetRow& row : net.rows)
            row.angleShift = row.sideShift = 0.0;
        return net;
    }();
    // Points close to a straight line from B to C, both known, with X to one side as a row that
    // carries no observation.
    const std::vector<NetPoint> line = {{"B", 0.0, 0.0, true},      {"P1", 300.0, 40.0, false},
                                        {"P2", 600.0, -20.0, false}, {"C", 900.0, 30.0, true},
                                        {"X", 100.0, 100.0, false}};
    // In the backward step P2 is reached from the far end: the angle at C runs from P2 to B, and
    // with the side P2-C it fixes P2 from known points. In the unreachable case Q and R are joined
    // by sides to each other alone.
    const std::vector<Case> cases = {
        {"connecting traverse in one chain", ExactConnecting(true), 1.0, ""},
        {"start without back orientation, sides 1/1000 long", ExactConnecting(false), 1.001, ""},
        {"a point in two rows", quadrilateral, 1.0, ""},
        {"first side missing", {"", line, {{"B"}, {"P1", true, true}, {"P2", true, true}, {"C"}}}, 1.0,
         "第1点(B)-第2点(P1)缺少边长！"},
        {"angle missing in the trial leg",
         {"", line, {{"B", false, true}, {"P1", false, true}, {"P2", true, true}, {"C"}}}, 1.0,
         "第2点(P1)处缺少角度！"},
        {"side missing in the trial leg",
         {"", line, {{"B", false, true}, {"P1", true, false}, {"P2", true, true}, {"C"}}}, 1.0,
         "第2点(P1)-第3点(P2)缺少边长！"},
        {"backward single step", {"", line, {{"B"}, {"X"}, {"P2", false, true}, {"C", true}, {"B"}}}, 1.0, ""},
        {"a point no method reaches",
         {"",
          {{"A", 0.0, 0.0, true}, {"B", 0.0, 500.0, true}, {"P1", 300.0, 700.0, false}, {"Q", 500.0, 900.0, false},
           {"R", 700.0, 900.0, false}},
          {{"A"}, {"B", true, true}, {"P1"}, {"Q", false, true}, {"R", false, true}, {"Q", false, true},
           {"R", false, true}, {"Q"}}},
         1.0, "第4点(Q)未能推算得近似坐标"},
        {"a step into a row without a plane point is skipped",
         {"", line, {{"B"}, {"X"}, {"P2", false, true}, {"C", true}, {"B"}, {"P2"}}}, 1.0,
         "第6点(P2)未能推算得近似坐标", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDxModel model;
        SetScheme(model);
        TypeNetwork(model, c.net);
        for (CDxModel::CUnit& u : model.rows)
            if (!u.textSide.IsEmpty())
                u.textSide.Format("%.9f", atof_c(u.textSide) * c.scale);
        ASSERT_EQ(model.CheckInput(), 1);
        // Done after CheckInput, which would otherwise set the index again.
        if (c.withoutPlanePoint >= 0)
            model.rows[c.withoutPlanePoint].planeIndex = -1;
        Responder().ClearEvents();
        const int result = model.ComputeApproxCoordinates();
        // A refused case is judged by its return value and its one message; its coordinates are
        // not looked at.
        if (*c.message) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.message});
            continue;
        }
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(Responder().Messages().empty());
        // The first row's point is known in the cases that succeed, and the scaled figure keeps it
        // in place.
        const NetPoint& start = NetPointNamed(c.net, c.net.rows[0].name);
        for (const CDxModel::CPd& p : model.unknownPoints) {
            SCOPED_TRACE(p.name.GetString());
            const NetPoint& truth = NetPointNamed(c.net, p.name.GetString());
            EXPECT_EQ(p.hasCoords, 1);
            // With B at x = 5300, P1 at 5550 and sides 1.001 times too long, the expected x is
            // 5300 + 1.001 · 250 = 5550.25. A scale of 1 gives the true coordinates.
            EXPECT_NEAR(p.x, start.x + c.scale * (truth.x - start.x), 1e-6);
            EXPECT_NEAR(p.y, start.y + c.scale * (truth.y - start.y), 1e-6);
        }
    }
}
