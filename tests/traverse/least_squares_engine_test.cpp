#include "traverse/least_squares_engine.h"
#include "traverse/sym_matrix.h"

#include "network_reference.h"
#include "scripted_interaction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace traverse_test;

namespace {

// The caller's loop: equations at the current coordinates, adjust, add the corrections, until the
// largest correction is at most 1 mm. Returns the last Adjust's result.
double AdjustPlaneNet(CWchFch& engine, PlaneNet& net, double angleError, double distanceError,
                      bool setWeights = true)
{
    double largest = 0.0;
    for (int round = 0; round < 50; ++round) {
        LoadEngine(engine, net.Equations(angleError, distanceError), 2 * net.unknownCount,
                   setWeights && round == 0);
        largest = engine.Adjust();
        if (largest < -1.0)
            return largest;
        net.ApplyCorrections(engine.solution);
        if (largest <= 1.0)
            break;
    }
    return largest;
}

// A random sparse two-group system: every unknown in at least two rows, rows of 1 to 4 terms, the
// unknowns numbered in a scattered order.
std::vector<DenseRow> RandomSystem(int t, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> coefficient(-2.0, 2.0);
    std::uniform_real_distribution<double> weight(0.2, 5.0);
    std::vector<int> scattered(t);
    std::iota(scattered.begin(), scattered.end(), 0);
    std::shuffle(scattered.begin(), scattered.end(), random);
    std::vector<DenseRow> rows;
    const int n = 3 * t;
    for (int k = 0; k < n; ++k) {
        DenseRow row;
        row.group = k % 3 == 0 ? 2 : 1;
        row.weight = weight(random);
        row.constant = coefficient(random) * 10.0;
        // A chain over neighbours in a hidden order keeps the system connected and banded there.
        const int base = k % t;
        const int count = 1 + static_cast<int>(random() % 4);
        for (int j = 0; j < count; ++j)
            row.terms.push_back({scattered[(base + j * (1 + k % 5)) % t], coefficient(random)});
        rows.push_back(row);
    }
    return rows;
}

struct Network {
    const char* name;
    std::vector<DenseRow> rows;
    int unknowns;
    // Pairs whose cofactors the callers read: point blocks and observed pairs.
    std::vector<std::pair<int, int>> pairs;
};

std::vector<std::pair<int, int>> ObservedPairs(const std::vector<DenseRow>& rows)
{
    std::vector<std::pair<int, int>> pairs;
    for (const DenseRow& row : rows)
        for (auto [a, u] : row.terms)
            for (auto [b, v] : row.terms)
                pairs.push_back({a, b});
    return pairs;
}

std::vector<Network> IndependentNetworks()
{
    std::vector<Network> networks;
    // A levelling net: a loop of 12 points and three benchmarks, with cross lines.
    {
        Network net{"levelling", {}, 12, {}};
        Noise noise(7);
        auto add = [&](int a, int b, double length) {
            DenseRow row;
            row.weight = 1.0 / length;
            if (a >= 0)
                row.terms.push_back({a, -1.0});
            if (b >= 0)
                row.terms.push_back({b, 1.0});
            row.constant = noise(5.0);
            net.rows.push_back(row);
        };
        for (int i = 0; i < 12; ++i)
            add(i, (i + 1) % 12, 0.5 + 0.1 * i);
        add(-1, 0, 1.2);
        add(5, -1, 0.7);
        add(-1, 9, 2.0);
        add(2, 8, 1.5);
        add(3, 10, 1.1);
        networks.push_back(net);
    }
    // A plane grid linearised at coordinates 0.3 m off, and a trilateration of the same points.
    {
        PlaneNet plane = GridNet(4, 3);
        for (PlaneNet::Point& p : plane.points)
            if (!p.known) {
                p.x += 0.3;
                p.y -= 0.2;
            }
        Network net{"plane grid", plane.Equations(2.5, 3.0), 2 * plane.unknownCount, {}};
        networks.push_back(net);
        // Braced by both diagonals of every cell, the grid stands on its distances alone.
        plane.angles.clear();
        for (int r = 0; r + 1 < 3; ++r)
            for (int c = 0; c + 1 < 4; ++c) {
                const int p = 4 + r * 4 + c;
                plane.distances.push_back({p, p + 5, 0.0});
                plane.distances.push_back({p + 1, p + 4, 0.0});
            }
        plane.Measure();
        Network tri{"trilateration", plane.Equations(2.5, 3.0), 2 * plane.unknownCount, {}};
        networks.push_back(tri);
    }
    for (int t : {50, 120, 300}) {
        Network net{"random sparse", RandomSystem(t, 11u + t), t, {}};
        networks.push_back(net);
    }
    for (Network& net : networks)
        net.pairs = ObservedPairs(net.rows);
    return networks;
}

void ExpectRelative(double actual, double expected, double scale, const char* what, const char* net)
{
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(std::fabs(expected), scale)) << what << " of " << net;
}

} // namespace

// Three independent solutions of each network agree: the engine's sparse factor, the packed
// matrix's Gauss-Jordan inverse of the same normal matrix, and a Householder QR of √P·A.
TEST(LeastSquaresEngine, AgreesWithGaussJordanAndQrOnATableOfNetworks)
{
    for (const Network& net : IndependentNetworks()) {
        CWchFch engine;
        LoadEngine(engine, net.rows, net.unknowns);
        ASSERT_GT(engine.Adjust(), -1.0) << net.name;
        const DenseSolution qr = SolveByQr(net.rows, net.unknowns);
        const int t = net.unknowns;

        CSymMatrix dense(t);
        for (int i = 0; i < t; ++i)
            for (int j = i; j < t; ++j)
                dense.SetAt(i, j, engine.normal1.GetAt(i, j) + engine.normal2.GetAt(i, j));
        ASSERT_TRUE(dense.Invert()) << net.name;

        double scaleX = 0.0;
        double scaleQ = 0.0;
        for (int i = 0; i < t; ++i) {
            scaleX = std::max(scaleX, std::fabs(qr.x[i]));
            scaleQ = std::max(scaleQ, std::fabs(qr.q[i][i]));
        }
        for (int i = 0; i < t; ++i) {
            ExpectRelative(engine.solution[i], qr.x[i], scaleX, "x", net.name);
            double gaussJordan = 0.0;
            for (int j = 0; j < t; ++j)
                gaussJordan -= dense.GetAt(i, j) * engine.rhs[j];
            ExpectRelative(gaussJordan, qr.x[i], scaleX, "x by Gauss-Jordan", net.name);
        }
        ExpectRelative(engine.pvv1, qr.pvv1, qr.pvv1 + qr.pvv2, "[pvv]1", net.name);
        ExpectRelative(engine.pvv2, qr.pvv2, qr.pvv1 + qr.pvv2, "[pvv]2", net.name);
        ExpectRelative(engine.sigma0, qr.sigma0, qr.sigma0, "sigma0", net.name);

        std::vector<std::pair<int, int>> pairs = net.pairs;
        for (int i = 0; i < t; ++i)
            pairs.push_back({i, (i ^ 1) < t ? (i ^ 1) : i});   // point blocks
        std::mt19937 random(3);
        for (int k = 0; k < 40; ++k)
            pairs.push_back({static_cast<int>(random() % t), static_cast<int>(random() % t)});
        for (auto [i, j] : pairs) {
            ExpectRelative(engine.cofactor.GetAt(i, j), qr.q[i][j], scaleQ, "Q", net.name);
            ExpectRelative(dense.GetAt(i, j), qr.q[i][j], scaleQ, "Q by Gauss-Jordan", net.name);
        }
    }
}

// The engine's own cases, values worked by hand.
TEST(LeastSquaresEngine, TheSmallCases)
{
    // One unknown, two rows of weight 1 and constants 1 and 3.
    CWchFch engine;
    const int column = 0;
    const double one = 1.0;
    engine.Init(1, 2, 0);
    for (int k = 0; k < 2; ++k) {
        engine.AddTerms(engine.rows1, k, &column, &one, 1);
        engine.weights1[k] = 1.0;
    }
    engine.constants1[0] = 1.0;
    engine.constants1[1] = 3.0;
    EXPECT_DOUBLE_EQ(engine.Adjust(), 2.0);
    EXPECT_DOUBLE_EQ(engine.solution[0], -2.0);
    EXPECT_DOUBLE_EQ(engine.pvv1, 2.0);
    EXPECT_DOUBLE_EQ(engine.sigma0, std::sqrt(2.0));
    // Helmert needs two groups.
    EXPECT_EQ(engine.ReweightHelmert(), 0.0);
    EXPECT_EQ(engine.weights1[0], 1.0);

    // A formation with unchanged counts keeps the weights and zeroes the constants.
    engine.weights1[1] = 4.0;
    engine.Init(1, 2, 0);
    EXPECT_EQ(engine.weights1[0], 1.0);
    EXPECT_EQ(engine.weights1[1], 4.0);
    EXPECT_EQ(engine.constants1[0], 0.0);
    EXPECT_EQ(engine.constants1[1], 0.0);
    EXPECT_EQ(engine.rows1[0].columns.GetSize(), 0);

    // A negative column is a fixed quantity.
    const int columns[2] = {-1, 4};
    const double coefficients[2] = {-1.0, 1.0};
    engine.Init(5, 1, 0);
    engine.AddTerms(engine.rows1, 0, columns, coefficients, 2);
    ASSERT_EQ(engine.rows1[0].columns.GetSize(), 1);
    EXPECT_EQ(engine.rows1[0].columns[0], 4);
    EXPECT_EQ(engine.rows1[0].coefficients[0], 1.0);

    // As many rows as unknowns: no sigma0, the largest correction still returned.
    engine.Init(1, 1, 0);
    engine.AddTerms(engine.rows1, 0, &column, &one, 1);
    engine.weights1[0] = 1.0;
    engine.constants1[0] = -3.0;
    EXPECT_DOUBLE_EQ(engine.Adjust(), 3.0);
    EXPECT_EQ(engine.sigma0, -1.0);
}

// One point tied to k benchmarks is their weighted mean with m = σ0/√Σp; a triangle on a known
// base with its three angles observed gives each angle −w/3 and σ0 = |w|/√3.
TEST(LeastSquaresEngine, ClosedForms)
{
    const double heights[4] = {10.0, 10.012, 9.995, 10.007};
    const double lengths[4] = {1.0, 2.5, 0.4, 3.0};
    std::vector<DenseRow> rows;
    double sumP = 0.0;
    double sumPh = 0.0;
    for (int k = 0; k < 4; ++k) {
        // v = x + (10.0 - h_k) in mm at an approximate height of 10 m.
        rows.push_back({{{0, 1.0}}, (10.0 - heights[k]) * 1000.0, 1.0 / lengths[k], 1});
        sumP += 1.0 / lengths[k];
        sumPh += heights[k] / lengths[k];
    }
    CWchFch engine;
    LoadEngine(engine, rows, 1);
    engine.Adjust();
    EXPECT_NEAR(10.0 + engine.solution[0] / 1000.0, sumPh / sumP, 1e-12);
    EXPECT_NEAR(std::sqrt(engine.cofactor.GetAt(0, 0)) * engine.sigma0, engine.sigma0 / std::sqrt(sumP), 1e-12);

    // A triangle: A and B known, C new, its three interior angles observed 4", 2" and 3" large.
    PlaneNet net;
    net.points = {{0.0, 0.0, true}, {0.0, 500.0, true}, {400.0, 260.0, false}};
    net.Number();
    net.angles = {{2, 0, 1, 0.0}, {0, 1, 2, 0.0}, {1, 2, 0, 0.0}};
    net.Measure();
    const double w[3] = {4.0, 2.0, 3.0};
    for (int k = 0; k < 3; ++k)
        net.angles[k].observed += w[k] / kRho;
    net.points[2].x += 0.4;
    net.points[2].y -= 0.3;
    for (int round = 0; round < 20; ++round) {
        LoadEngine(engine, net.Equations(1.0, 1.0), 2);
        const double largest = engine.Adjust();
        net.ApplyCorrections(engine.solution);
        if (largest < 1e-9)
            break;
    }
    const double closure = w[0] + w[1] + w[2];
    for (const auto& a : net.angles) {
        const double v = (PlaneNet::AngleAt(net.points[a.back], net.points[a.station], net.points[a.forward]) -
                          a.observed) * kRho;
        EXPECT_NEAR(v, -closure / 3.0, 1e-4);
    }
    EXPECT_NEAR(engine.sigma0, std::fabs(closure) / std::sqrt(3.0), 1e-4);
}

// A net built first and measured back converges to the built coordinates from starts 0.5 m off.
TEST(LeastSquaresEngine, PlaneNetConvergesToTheBuiltCoordinates)
{
    PlaneNet net = GridNet(5, 4);
    const std::vector<PlaneNet::Point> built = net.points;
    for (size_t k = 0; k < net.points.size(); ++k)
        if (!net.points[k].known) {
            net.points[k].x += (k % 2 ? 0.5 : -0.5);
            net.points[k].y += (k % 3 ? -0.5 : 0.5);
        }
    CWchFch engine;
    PlaneNet working = net;
    for (int round = 0; round < 10; ++round) {
        LoadEngine(engine, working.Equations(2.5, 2.0), 2 * working.unknownCount);
        const double largest = engine.Adjust();
        working.ApplyCorrections(engine.solution);
        if (largest < 1e-6)
            break;
    }
    for (size_t k = 0; k < built.size(); ++k) {
        EXPECT_NEAR(working.points[k].x, built[k].x, 1e-6);
        EXPECT_NEAR(working.points[k].y, built[k].y, 1e-6);
    }
}

TEST(LeastSquaresEngine, HelmertBalancesTheGroups)
{
    // Observed with 1" and 2 mm, weighted with 4" and 2 mm.
    PlaneNet net = GridNet(6, 5);
    Noise noise(42);
    for (auto& a : net.angles)
        a.observed += noise(1.0) / kRho;
    for (auto& d : net.distances)
        d.observed += noise(0.002);
    CWchFch engine;
    ASSERT_LE(AdjustPlaneNet(engine, net, 4.0, 2.0), 1.0);
    const double n1 = engine.rowCount1;
    const double n2 = engine.rowCount2;
    const double r1 = n1 - engine.cofactor.TraceOfProduct(engine.normal1);
    const double r2 = n2 - engine.cofactor.TraceOfProduct(engine.normal2);
    EXPECT_NEAR(r1 + r2, n1 + n2 - engine.unknownCount, 1e-9);

    double difference = 1.0;
    double largest = 1.0;
    int passes = 0;
    while ((difference > 0.001 || std::fabs(engine.sigma0 - 1.0) > 0.001 || largest > 1.0) && passes < 100) {
        difference = engine.ReweightHelmert();
        ASSERT_GE(difference, 0.0);
        largest = AdjustPlaneNet(engine, net, 4.0, 2.0, false);
        ++passes;
    }
    EXPECT_LE(std::fabs(engine.sigma0 - 1.0), 0.001);
    EXPECT_LE(difference, 0.001);
    // The angles' weight has moved from 1/16 towards 1/1.
    EXPECT_GT(engine.weights1[0], 0.25);

    // Without redundancy in a group the step is refused and the weights stay.
    // P stands on three distances; Q hangs on one distance and the one angle at P.
    PlaneNet exact;
    exact.points = {{0.0, 0.0, true}, {0.0, 500.0, true}, {500.0, 0.0, true}, {300.0, 250.0, false},
                    {600.0, 400.0, false}};
    exact.Number();
    exact.angles = {{0, 3, 4, 0.0}};
    exact.distances = {{0, 3, 0.0}, {1, 3, 0.0}, {2, 3, 0.0}, {3, 4, 0.0}};
    exact.Measure();
    exact.distances[0].observed += 0.003;
    CWchFch small;
    AdjustPlaneNet(small, exact, 2.0, 2.0);
    const double before = small.weights1[0];
    EXPECT_EQ(small.ReweightHelmert(), -1.0);
    EXPECT_EQ(small.weights1[0], before);
}

TEST(LeastSquaresEngine, SingularNetworksAreRefusedWithBothMessages)
{
    const CString plane = "给定的平面网数据不合理，无法完成平差!\r\n请检查平面数据。";
    const CString height = "给定的高程网数据不合理，无法完成平差!\r\n请检查高差数据。";
    struct Case { const char* name; std::vector<DenseRow> rows; int t; CString second; };
    std::vector<Case> cases;
    {
        // One known point and distances only: the net may turn about it.
        PlaneNet net;
        net.points = {{0, 0, true}, {300, 40, false}, {120, 410, false}};
        net.Number();
        net.distances = {{0, 1, 0}, {0, 2, 0}, {1, 2, 0}};
        net.Measure();
        cases.push_back({"turning", net.Equations(2.0, 2.0), 4, plane});
        // An unknown with a single distance.
        net.points = {{0, 0, true}, {0, 500, true}, {300, 40, false}};
        net.Number();
        net.distances = {{0, 2, 0}};
        net.angles = {};
        net.Measure();
        cases.push_back({"single distance", net.Equations(2.0, 2.0), 2, plane});
    }
    // A levelling point tied to nothing.
    cases.push_back({"levelling", {{{{0, 1.0}}, 1.0, 1.0, 1}, {{{1, -1.0}, {2, 1.0}}, 1.0, 1.0, 1}}, 3, height});
    for (const Case& c : cases) {
        Responder().ClearEvents();
        CWchFch engine;
        LoadEngine(engine, c.rows, c.t);
        EXPECT_EQ(engine.Adjust(), -1e10) << c.name;
        const std::vector<CString> expected = {kSingularMatrixMessage, c.second};
        EXPECT_EQ(Responder().Messages(), expected) << c.name;
        for (double x : engine.solution)
            EXPECT_EQ(x, 0.0) << c.name;
        // The cofactor matrix holds the normal matrix itself.
        EXPECT_DOUBLE_EQ(engine.cofactor.GetAt(0, 0), engine.normal1.GetAt(0, 0) + engine.normal2.GetAt(0, 0));
    }
}
