/*
 * Stores, combines and inverts symmetric matrices of which only one triangle is kept. Resize fixes
 * the order and clears the elements; the element methods then find their place through
 * PackedIndex. GetAt, AddAt and SetAt check their indexes and tell the user of a bad one, while
 * the product with a vector and the inversion read the packed array directly. Invert replaces the
 * contents, so a caller that still needs the original matrix must copy it first.
 */
#include "traverse/sym_matrix.h"

#include "platform/user_interaction.h"

#include <cmath>
#include <utility>
#include <vector>

void CSymMatrix::Resize(int order)
{
    m_nOrder = order > 0 ? order : 0;
    m_packed.RemoveAll();
    m_packed.SetSize(m_nOrder * (m_nOrder + 1) / 2);
    for (double& value : m_packed)
        value = 0.0;
}

int CSymMatrix::PackedIndex(int i, int j) const
{
    const int m = i < j ? i : j;
    const int big = i < j ? j : i;
    // For order 3, (2, 1) and (1, 2) both give 1 * (6 - 1 - 1) / 2 + 2 = 4. The product is always
    // even, so the division is exact.
    return m * (2 * m_nOrder - m - 1) / 2 + big;
}

double CSymMatrix::GetAt(int i, int j) const
{
    if (!Inside(i, j)) {
        AfxMessageBox(kMatrixGetMessage);
        return 0.0;
    }
    return m_packed[PackedIndex(i, j)];
}

BOOL CSymMatrix::AddAt(int i, int j, double value)
{
    if (!Inside(i, j)) {
        AfxMessageBox(kMatrixSetMessage);
        return FALSE;
    }
    m_packed[PackedIndex(i, j)] += value;
    return TRUE;
}

BOOL CSymMatrix::SetAt(int i, int j, double value)
{
    if (!Inside(i, j)) {
        AfxMessageBox(kMatrixSetMessage);
        return FALSE;
    }
    m_packed[PackedIndex(i, j)] = value;
    return TRUE;
}

CSymMatrix CSymMatrix::operator+(const CSymMatrix& other) const
{
    CSymMatrix sum(*this);
    // Elements are added by packed position, which means the same (i, j) only when both orders are
    // equal.
    for (int k = 0; k < sum.m_packed.GetSize() && k < other.m_packed.GetSize(); ++k)
        sum.m_packed[k] += other.m_packed[k];
    return sum;
}

CSymMatrix CSymMatrix::operator-() const
{
    CSymMatrix negated(*this);
    for (double& value : negated.m_packed)
        value = -value;
    return negated;
}

CArray<double> CSymMatrix::operator*(const CArray<double>& v) const
{
    CArray<double> result;
    result.SetSize(m_nOrder);
    for (int i = 0; i < m_nOrder; ++i) {
        double sum = 0.0;
        // v must hold at least m_nOrder values; its length is not checked.
        for (int j = 0; j < m_nOrder; ++j)
            sum += m_packed[PackedIndex(i, j)] * v[j];
        result[i] = sum;
    }
    return result;
}

double CSymMatrix::TraceOfProduct(const CSymMatrix& other) const
{
    double trace = 0.0;
    for (int i = 0; i < m_nOrder; ++i)
        for (int j = 0; j < m_nOrder; ++j)
            trace += GetAt(i, j) * other.GetAt(j, i);
    return trace;
}

BOOL CSymMatrix::Invert(CArray<int>* pivotRows, CArray<int>* pivotColumns)
{
    const int n = m_nOrder;
    // The work needs a full square copy because pivot swaps break the symmetry. m_packed is
    // written only at the end, so a singular matrix is left as it was.
    std::vector<double> a(static_cast<size_t>(n) * n);
    auto at = [&](int i, int j) -> double& { return a[static_cast<size_t>(i) * n + j]; };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            at(i, j) = m_packed[PackedIndex(i, j)];
    std::vector<int> rowOf(n, -1);
    std::vector<int> columnOf(n, -1);
    if (pivotRows)
        pivotRows->RemoveAll();
    if (pivotColumns)
        pivotColumns->RemoveAll();

    for (int k = 0; k < n; ++k) {
        double largest = 0.0;
        for (int i = k; i < n; ++i)
            for (int j = k; j < n; ++j)
                if (std::fabs(at(i, j)) > largest) {
                    largest = std::fabs(at(i, j));
                    rowOf[k] = i;
                    columnOf[k] = j;
                }
        if (pivotRows)
            pivotRows->Add(rowOf[k]);
        if (pivotColumns)
            pivotColumns->Add(columnOf[k]);
        if (largest < 1e-10) {
            AfxMessageBox(kSingularMatrixMessage);
            return FALSE;
        }
        if (rowOf[k] != k)
            for (int j = 0; j < n; ++j)
                std::swap(at(k, j), at(rowOf[k], j));
        if (columnOf[k] != k)
            for (int i = 0; i < n; ++i)
                std::swap(at(i, k), at(i, columnOf[k]));
        at(k, k) = 1.0 / at(k, k);
        for (int j = 0; j < n; ++j)
            if (j != k)
                at(k, j) *= at(k, k);
        // Column k must keep its old values here, since each row's elimination reads at(i, k); it
        // is overwritten only in the loop after this one.
        for (int i = 0; i < n; ++i) {
            if (i == k)
                continue;
            for (int j = 0; j < n; ++j)
                if (j != k)
                    at(i, j) -= at(i, k) * at(k, j);
        }
        for (int i = 0; i < n; ++i)
            if (i != k)
                at(i, k) = -at(i, k) * at(k, k);
    }
    // The swaps are undone last to first with their roles exchanged: a column swap in the matrix
    // is a row swap in its inverse, and the reverse.
    for (int k = n - 1; k >= 0; --k) {
        if (columnOf[k] != k)
            for (int j = 0; j < n; ++j)
                std::swap(at(k, j), at(columnOf[k], j));
        if (rowOf[k] != k)
            for (int i = 0; i < n; ++i)
                std::swap(at(i, k), at(i, rowOf[k]));
    }
    for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j)
            m_packed[PackedIndex(i, j)] = at(i, j);
    return TRUE;
}
