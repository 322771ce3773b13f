/*
 * Stores a matrix row by row in one vector and computes products, transposes, determinants and
 * inverses from it. Element access goes through a bounds check, while the operations index the
 * vector directly and rely on the shape matching the storage. Inverse first asks for the
 * determinant and then eliminates on its own copy of the matrix. A validity mark travels with the
 * data: products, transposes and inverses pass on their operands' mark, and a refused product or
 * inverse clears it.
 */
#include "tools/matrix.h"

#include "platform/user_interaction.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

// Up to this order the determinant is expanded along the first column, so that a singular matrix
// of the transformations gives exactly 0.0; above it the n! expansion would run for hours.
constexpr int kLargestExpandedOrder = 8;

// Recursive expansion; n must be at least 1, since order 1 ends the recursion. For the rows (1, 2)
// and (3, 4) it sums 4 * 1 - 2 * 3 = -2.
double ExpandAlongFirstColumn(const std::vector<double>& a, int n)
{
    if (n == 1)
        return a[0];
    const int m = n - 1;
    std::vector<double> minor(static_cast<size_t>(m) * m);
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        // The minor is filled in row-major order, leaving out row i and column 0. Its storage is
        // reused for each i because every pass overwrites all of it.
        int target = 0;
        for (int r = 0; r < n; ++r) {
            if (r == i)
                continue;
            for (int c = 1; c < n; ++c)
                minor[target++] = a[static_cast<size_t>(r) * n + c];
        }
        const double sign = i % 2 == 0 ? 1.0 : -1.0;
        sum += ExpandAlongFirstColumn(minor, m) * a[static_cast<size_t>(i) * n] * sign;
    }
    return sum;
}

// Gaussian elimination with row pivoting; the determinant is the product of the pivots. The matrix
// is taken by value because the work destroys it.
double EliminationDeterminant(std::vector<double> a, int n)
{
    double det = 1.0;
    for (int k = 0; k < n; ++k) {
        int pivot = k;
        for (int r = k + 1; r < n; ++r)
            if (std::fabs(a[static_cast<size_t>(r) * n + k])
                > std::fabs(a[static_cast<size_t>(pivot) * n + k]))
                pivot = r;
        // The pivot is the largest remaining entry of the column, so zero here means the whole
        // rest of the column is zero and the matrix is singular.
        if (a[static_cast<size_t>(pivot) * n + k] == 0.0)
            return 0.0;
        if (pivot != k) {
            for (int c = 0; c < n; ++c)
                std::swap(a[static_cast<size_t>(k) * n + c], a[static_cast<size_t>(pivot) * n + c]);
            // Each row interchange reverses the determinant's sign.
            det = -det;
        }
        const double p = a[static_cast<size_t>(k) * n + k];
        det *= p;
        for (int r = k + 1; r < n; ++r) {
            const double factor = a[static_cast<size_t>(r) * n + k] / p;
            // Starts right of the pivot: the entries below it would become zero and are not read
            // again, so they keep their old values.
            for (int c = k + 1; c < n; ++c)
                a[static_cast<size_t>(r) * n + c] -= factor * a[static_cast<size_t>(k) * n + c];
        }
    }
    return det;
}

} // namespace

CMatrix::CMatrix(int rows, int cols)
{
    Resize(rows, cols);
}

CMatrix& CMatrix::operator=(const CMatrix& other)
{
    if (this == &other)
        return *this;
    // Has to come before the mark is copied, as Resize sets the matrix valid.
    if (other.m_nRows != m_nRows || other.m_nCols != m_nCols)
        Resize(other.m_nRows, other.m_nCols);
    m_data = other.m_data;
    m_bValid = other.m_bValid;
    return *this;
}

void CMatrix::Resize(int rows, int cols)
{
    if (rows < 0 || cols < 0)
        throw std::invalid_argument("CMatrix::Resize");
    // The cast makes the product size_t arithmetic, so large counts do not overflow an int. A
    // count of zero is allowed and gives empty storage.
    m_data.assign(static_cast<size_t>(rows) * cols, 0.0);
    m_nRows = m_nAllocRows = rows;
    m_nCols = m_nAllocCols = cols;
    m_bValid = true;
}

// Row-major position after the bounds check: in a matrix of 2 rows and 3 columns, element (1, 2)
// is at 1 * 3 + 2 = 5.
int CMatrix::Index(int row, int col) const
{
    // Reaching outside is a caller's fault; the command guard reports it and the program stays up.
    if (row < 0 || row >= m_nRows || col < 0 || col >= m_nCols)
        throw std::invalid_argument("无法进行赋值操作!");
    return row * m_nAllocCols + col;
}

double& CMatrix::ElementAt(int row, int col)
{
    return m_data[Index(row, col)];
}

double CMatrix::ElementAt(int row, int col) const
{
    return m_data[Index(row, col)];
}

CMatrix CMatrix::Transpose(const CMatrix& m)
{
    CMatrix result(m.m_nCols, m.m_nRows);
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j)
            result.m_data[j * result.m_nCols + i] = m.m_data[i * m.m_nCols + j];
    result.m_bValid = m.m_bValid;
    return result;
}

CMatrix operator*(const CMatrix& a, const CMatrix& b)
{
    CMatrix result(a.m_nRows, b.m_nCols);
    // The result already has the outer shape, so a refused product still returns zeros of the
    // expected size.
    if (a.m_nCols != b.m_nRows) {
        AfxMessageBox("这两个矩阵不能相乘!", MB_OK);
        result.m_bValid = false;
        return result;
    }
    for (int i = 0; i < a.m_nRows; ++i)
        for (int j = 0; j < b.m_nCols; ++j) {
            double sum = 0.0;
            for (int k = 0; k < a.m_nCols; ++k)
                sum = a.m_data[i * a.m_nCols + k] * b.m_data[k * b.m_nCols + j] + sum;
            result.m_data[i * result.m_nCols + j] = sum;
        }
    result.m_bValid = a.m_bValid && b.m_bValid;
    return result;
}

double CMatrix::DeterminantOf(std::vector<double> a, int n)
{
    // The empty product, which also keeps order 0 away from the expansion, whose recursion ends at
    // order 1.
    if (n == 0)
        return 1.0;
    if (n <= kLargestExpandedOrder)
        return ExpandAlongFirstColumn(a, n);
    return EliminationDeterminant(std::move(a), n);
}

double CMatrix::Determinant() const
{
    if (m_nRows != m_nCols) {
        AfxMessageBox("不能求矩阵的行列式!", MB_OK);
        return 0.0;
    }
    return DeterminantOf(m_data, m_nRows);
}

// The parameter is a copy, so the caller's matrix survives the in-place elimination. The result
// stays zero and not valid until the very end, which covers both early returns.
CMatrix CMatrix::Inverse(CMatrix m)
{
    CMatrix result(m.m_nRows, m.m_nCols);
    result.m_bValid = false;
    if (m.Determinant() == 0.0 || m.m_nRows != m.m_nCols) {
        AfxMessageBox("矩阵不能求逆!", MB_OK);
        return result;
    }

    // Gauss-Jordan in place with full pivoting; the interchanges are undone at the end.
    const int n = m.m_nRows;
    std::vector<double>& a = m.m_data;
    auto at = [&a, n](int i, int j) -> double& { return a[static_cast<size_t>(i) * n + j]; };
    std::vector<int> pivotRow(n), pivotCol(n);
    for (int k = 0; k < n; ++k) {
        double largest = 0.0;
        pivotRow[k] = k;
        pivotCol[k] = k;
        for (int i = k; i < n; ++i)
            for (int j = k; j < n; ++j)
                if (std::fabs(at(i, j)) > largest) {
                    largest = std::fabs(at(i, j));
                    pivotRow[k] = i;
                    pivotCol[k] = j;
                }
        // An absolute limit, apart from the exact zero test of the determinant: a diagonal of 1
        // and 1e-13 has a nonzero determinant but stops here at its second pivot.
        if (largest < 1e-12) {
            AfxMessageBox("非可逆阵。", MB_OK);
            return result;
        }
        if (pivotRow[k] != k)
            for (int j = 0; j < n; ++j)
                std::swap(at(k, j), at(pivotRow[k], j));
        if (pivotCol[k] != k)
            for (int i = 0; i < n; ++i)
                std::swap(at(i, k), at(i, pivotCol[k]));
        // The order of these steps matters. The pivot row is scaled by the new reciprocal, the
        // other rows then use that scaled row with their old column k, and only afterwards is
        // column k replaced. For the rows (4, 2) and (2, 3) the first round leaves (0.25, 0.5) and
        // (-0.5, 2).
        at(k, k) = 1.0 / at(k, k);
        for (int j = 0; j < n; ++j)
            if (j != k)
                at(k, j) = at(k, j) * at(k, k);
        for (int i = 0; i < n; ++i)
            if (i != k)
                for (int j = 0; j < n; ++j)
                    if (j != k)
                        at(i, j) = at(i, j) - at(i, k) * at(k, j);
        for (int i = 0; i < n; ++i)
            if (i != k)
                at(i, k) = -at(i, k) * at(k, k);
    }
    // The interchanges are undone last to first and with the roles exchanged: a column interchange
    // of the matrix is a row interchange of its inverse, and the other way round.
    for (int k = n - 1; k >= 0; --k) {
        if (pivotCol[k] != k)
            for (int j = 0; j < n; ++j)
                std::swap(at(k, j), at(pivotCol[k], j));
        if (pivotRow[k] != k)
            for (int i = 0; i < n; ++i)
                std::swap(at(i, k), at(i, pivotRow[k]));
    }
    result.m_data = std::move(a);
    result.m_bValid = m.m_bValid;
    return result;
}
