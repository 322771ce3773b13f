// The matrix of the coordinate transformations: results worked by hand or by an LU factorisation
// written here, and every failure marked on the result it returns.

#include "tools/matrix.h"

#include "geometry/random_in_range.h"
#include "scripted_interaction.h"
#include "watchdog.h"

#include "../app/started_program_fixture.h"
#include "alignment/pmzd_view.h"
#include "app/process_objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Checks CMatrix inverses, determinants, products, transposes and assignments against hand-worked
// numbers and against a separate LU determinant. The helpers build matrices from nested lists,
// draw random ones from a seeded generator and compare results element by element. Each failure is
// read back in two ways: through the messages held by the shared Responder(), which the tests
// clear before each failing case, and through IsValid() on the returned matrix. The last test runs
// inside the started program, to show that a bad index in a command ends as a message.
CMatrix MatrixOf(std::initializer_list<std::initializer_list<double>> rows)
{
    // The first row sets the width, and an empty list gives a matrix with no columns. Later rows
    // must not be longer, or they would index outside the matrix.
    const int cols = rows.size() ? static_cast<int>(rows.begin()->size()) : 0;
    CMatrix m(static_cast<int>(rows.size()), cols);
    int i = 0;
    for (const auto& row : rows) {
        int j = 0;
        for (double v : row)
            m.ElementAt(i, j++) = v;
        ++i;
    }
    return m;
}

// Diagonally dominant, so well conditioned, from the seeded generator.
CMatrix RandomMatrix(int n)
{
    CMatrix m(n, n);
    // Adding n to the diagonal keeps it dominant. For n = 3 the diagonal lies between 2 and 4,
    // while the two other elements of a row add up to at most 2 in size.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            m.ElementAt(i, j) = RandomInRange(-1.0, 1.0) + (i == j ? n : 0.0);
    return m;
}

// Determinant as the signed product of the pivots of an LU factorisation with partial pivoting.
double LuDeterminant(const CMatrix& m)
{
    const int n = m.Rows();
    // Works on a copy, as rows are swapped and overwritten below. For {{1, 2}, {3, 4}} the rows
    // swap and the sign becomes -1, the first pivot 3 gives -3, the second row becomes 2 - 4/3 =
    // 2/3, and the result is -2.
    std::vector<std::vector<double>> a(n, std::vector<double>(n));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            a[i][j] = m.ElementAt(i, j);
    double det = 1.0;
    for (int k = 0; k < n; ++k) {
        int p = k;
        for (int i = k + 1; i < n; ++i)
            if (std::fabs(a[i][k]) > std::fabs(a[p][k]))
                p = i;
        if (p != k) {
            // Exchanging two rows changes the sign of a determinant, so each swap is matched by a
            // negation.
            std::swap(a[p], a[k]);
            det = -det;
        }
        det *= a[k][k];
        for (int i = k + 1; i < n; ++i) {
            const double l = a[i][k] / a[k][k];
            for (int j = k; j < n; ++j)
                a[i][j] -= l * a[k][j];
        }
    }
    return det;
}

// Largest absolute difference from the identity over all elements, so one bad element is enough to
// fail a bound.
double DistanceFromIdentity(const CMatrix& m)
{
    double worst = 0.0;
    for (int i = 0; i < m.Rows(); ++i)
        for (int j = 0; j < m.Cols(); ++j)
            worst = std::max(worst, std::fabs(m.ElementAt(i, j) - (i == j ? 1.0 : 0.0)));
    return worst;
}

// ASSERT_EQ leaves only this helper when a shape differs, which keeps the loops inside the matrix;
// the calling test goes on.
void ExpectElements(const CMatrix& m, std::initializer_list<std::initializer_list<double>> rows)
{
    ASSERT_EQ(m.Rows(), static_cast<int>(rows.size()));
    int i = 0;
    for (const auto& row : rows) {
        ASSERT_EQ(m.Cols(), static_cast<int>(row.size()));
        int j = 0;
        // The index has already moved on when the failure text is built, hence j - 1 in it.
        for (double v : row)
            EXPECT_DOUBLE_EQ(m.ElementAt(i, j++), v) << "(" << i << ", " << j - 1 << ")";
        ++i;
    }
}

} // namespace

TEST(Matrix, InverseDeterminantAndShapes)
{
    {
        const CMatrix inverse = CMatrix::Inverse(MatrixOf({{4.0}}));
        ExpectElements(inverse, {{0.25}});
        EXPECT_TRUE(inverse.IsValid());
    }
    {
        // The full pivot search moves the off-diagonal ones into place and undoes it at the end.
        const CMatrix swap = MatrixOf({{0.0, 1.0}, {1.0, 0.0}});
        ExpectElements(CMatrix::Inverse(swap), {{0.0, 1.0}, {1.0, 0.0}});
    }
    // The first is 1·4 - 2·3 = -2, and the third is zero because two of its rows are equal.
    const struct {
        CMatrix m;
        double determinant;
    } determinants[] = {
        {MatrixOf({{1, 2}, {3, 4}}), -2.0},
        {MatrixOf({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}), 1.0},
        {MatrixOf({{1, 2, 3}, {4, 5, 6}, {1, 2, 3}}), 0.0},
        // By hand, cofactors down the first column: 2(22) - 1(27) + 0(26) - 3(40).
        {MatrixOf({{2, -1, 0, 3}, {1, 4, -2, 0}, {0, 5, 1, -1}, {3, 0, 2, 1}}), -103.0},
    };
    for (const auto& c : determinants)
        EXPECT_DOUBLE_EQ(c.m.Determinant(), c.determinant);

    const CMatrix a = MatrixOf({{1, 2, 3}, {4, 5, 6}});
    const CMatrix b = MatrixOf({{1}, {0}, {-1}});
    const CMatrix product = a * b;
    // Row by column: 1·1 + 2·0 - 3·1 = -2 and 4·1 + 5·0 - 6·1 = -2.
    ExpectElements(product, {{-2.0}, {-2.0}});
    ExpectElements(CMatrix::Transpose(a), {{1, 4}, {2, 5}, {3, 6}});

    // The target starts smaller than the source, so assignment has to change its shape as well as
    // its elements.
    CMatrix target(2, 2);
    const CMatrix three = MatrixOf({{1, 2, 3}, {4, 5, 6}, {7, 8, 10}});
    target = three;
    ExpectElements(target, {{1, 2, 3}, {4, 5, 6}, {7, 8, 10}});
    // Self-assignment must keep shape and elements; storage released before the copy would lose
    // them.
    target = target;
    ExpectElements(target, {{1, 2, 3}, {4, 5, 6}, {7, 8, 10}});
    ExpectElements(CMatrix(2, 3), {{0, 0, 0}, {0, 0, 0}});
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST(Matrix, RandomInversesAndDeterminantsAgreeWithAnLuFactorisation)
{
    SeedRandom(151);
    for (int n = 1; n <= 7; ++n)
        for (int sample = 0; sample < 5; ++sample) {
            const CMatrix m = RandomMatrix(n);
            const CMatrix inverse = CMatrix::Inverse(m);
            EXPECT_TRUE(inverse.IsValid());
            EXPECT_LT(DistanceFromIdentity(m * inverse), 1e-12) << n;
            const double lu = LuDeterminant(m);
            // The tolerance is relative because these determinants grow quickly with n.
            EXPECT_NEAR(m.Determinant(), lu, 1e-9 * std::fabs(lu)) << n;
        }
    // Past order 8 the determinant is found by elimination, so the inverse ends in good time.
    for (int n : {9, 12}) {
        const CMatrix m = RandomMatrix(n);
        // At order 12 a full cofactor expansion has 12! = 479001600 terms, which the time limit is
        // there to rule out.
        const CMatrix inverse = WithinSeconds(10, [&m] { return CMatrix::Inverse(m); });
        EXPECT_TRUE(inverse.IsValid());
        EXPECT_LT(DistanceFromIdentity(m * inverse), 1e-10) << n;
        const double lu = LuDeterminant(m);
        EXPECT_NEAR(m.Determinant(), lu, 1e-9 * std::fabs(lu)) << n;
    }
    EXPECT_TRUE(Responder().Messages().empty());
}

// A failure tells the user, and its zeros carry a mark so that no caller takes them for a result.
TEST(Matrix, EveryFailureIsToldAndMarked)
{
    // Operations are stored as functions so that each runs only after the messages are cleared.
    // The shape is part of the expectation: a failed inverse keeps its input's shape, and a failed
    // product takes the left rows and right columns, so 2×2 times 3×2 gives 2×2. In the last case
    // the product adds no message of its own, but the mark of its operand passes through.
    const struct {
        const char* what;
        std::function<CMatrix()> operation;
        std::vector<CString> messages;
        int rows;
        int cols;
    } cases[] = {
        {"exactly singular", [] { return CMatrix::Inverse(MatrixOf({{1, 2}, {2, 4}})); },
         {"矩阵不能求逆!"}, 2, 2},
        {"nearly singular", [] { return CMatrix::Inverse(MatrixOf({{1e-13, 0}, {0, 1e-13}})); },
         {"非可逆阵。"}, 2, 2},
        {"not square", [] { return CMatrix::Inverse(MatrixOf({{1, 2, 3}, {4, 5, 6}})); },
         {"不能求矩阵的行列式!", "矩阵不能求逆!"}, 2, 3},
        {"mismatched product",
         [] { return MatrixOf({{1, 2}, {3, 4}}) * MatrixOf({{1, 2}, {3, 4}, {5, 6}}); },
         {"这两个矩阵不能相乘!"}, 2, 2},
        {"product with a failed inverse",
         [] { return MatrixOf({{1, 1}}) * CMatrix::Inverse(MatrixOf({{1, 2}, {2, 4}})); },
         {"矩阵不能求逆!"}, 1, 2},
    };
    for (const auto& c : cases) {
        Responder().ClearEvents();
        const CMatrix result = c.operation();
        EXPECT_EQ(Responder().Messages(), c.messages) << c.what;
        EXPECT_FALSE(result.IsValid()) << c.what;
        ASSERT_EQ(result.Rows(), c.rows) << c.what;
        ASSERT_EQ(result.Cols(), c.cols) << c.what;
        for (int i = 0; i < c.rows; ++i)
            for (int j = 0; j < c.cols; ++j)
                EXPECT_EQ(result.ElementAt(i, j), 0.0) << c.what;
        // The mark has to survive assignment, copy construction and transposition, or a failed
        // result could pass for real zeros one step later.
        CMatrix copy(1, 1);
        copy = result;
        EXPECT_FALSE(copy.IsValid()) << c.what;
        EXPECT_FALSE(CMatrix(result).IsValid()) << c.what;
        EXPECT_FALSE(CMatrix::Transpose(result).IsValid()) << c.what;
    }

    Responder().ClearEvents();
    // A plain number cannot carry a mark, so here the message alone tells this 0.0 from a true
    // zero determinant.
    EXPECT_EQ(MatrixOf({{1, 2, 3}}).Determinant(), 0.0);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"不能求矩阵的行列式!"});
    Responder().ClearEvents();
}

using MatrixCommandTest = StartedProgramTest;

// Reaching outside a matrix inside a command is reported by the command's guard; the program and
// the open project stay as they were.
TEST_F(MatrixCommandTest, ElementOutsideTheMatrixIsReportedAndTheProgramStaysUp)
{
    constexpr UINT kMatrixCommand = 59991;
    ASSERT_TRUE(Start());
    // A recognisable value in the open project, compared after the failing commands.
    g_pPmZdView->m_strProjectName = "一号线";
    // The nearest rows outside the valid 0 to 2, one on each side.
    for (int row : {-1, 3}) {
        Responder().ClearEvents();
        Frame()->SetCommandHandler(kMatrixCommand, [row] {
            CMatrix m(3, 2);
            m.ElementAt(row, 0) = 1.0;
        });
        EXPECT_TRUE(Frame()->RunCommand(kMatrixCommand));
        ASSERT_EQ(Responder().Messages().size(), 1u) << row;
        EXPECT_NE(Responder().Messages()[0].Find("无法进行赋值操作!"), -1)
            << Responder().Messages()[0];
    }
    EXPECT_EQ(g_pPmZdView->m_strProjectName, "一号线");
    Responder().ClearEvents();
    // Replaces the failing handler with an empty one, to show that the same command still runs and
    // now reports nothing.
    Frame()->SetCommandHandler(kMatrixCommand, [] {});
    EXPECT_TRUE(Frame()->RunCommand(kMatrixCommand));
    EXPECT_TRUE(Responder().Messages().empty());
}
