#pragma once
// A symmetric matrix held as its packed upper triangle, row by row: element (i, j) and (j, i) is
// one value at m(2n - m - 1)/2 + M with m = min(i, j), M = max(i, j). Small normal matrices are
// formed and inverted in it; an access outside the matrix is told to the user, as a fault of the
// network data.

#include "platform/carray.h"
#include "platform/types.h"

class CSymMatrix {
public:
    CSymMatrix() = default;
    explicit CSymMatrix(int order) { Resize(order); }

    int GetOrder() const { return m_nOrder; }
    // Order n with every element 0.
    void Resize(int order);
    // The packed position of (i, j); the caller keeps both within the order.
    int PackedIndex(int i, int j) const;
    const CArray<double>& Packed() const { return m_packed; }

    // 0 with "获取法方程数据出错！" outside the matrix.
    double GetAt(int i, int j) const;
    // FALSE with "设置法方程数据出错！" outside the matrix.
    BOOL AddAt(int i, int j, double value);
    BOOL SetAt(int i, int j, double value);

    CSymMatrix operator+(const CSymMatrix& other) const;
    CSymMatrix operator-() const;
    // result[i] = sum over j of (i, j) * v[j].
    CArray<double> operator*(const CArray<double>& v) const;
    // tr(this * other) over this matrix's order.
    double TraceOfProduct(const CSymMatrix& other) const;

    // In place by Gauss-Jordan elimination with complete pivoting; FALSE, the matrix unchanged and
    // the user told, when a pivot falls below 1e-10. The pivot rows and columns taken, step by
    // step, go to the arrays given.
    BOOL Invert(CArray<int>* pivotRows = nullptr, CArray<int>* pivotColumns = nullptr);

private:
    bool Inside(int i, int j) const { return i >= 0 && j >= 0 && i < m_nOrder && j < m_nOrder; }

    int m_nOrder = 0;
    CArray<double> m_packed;
};

// The messages of a singular normal matrix and of an access outside one.
inline constexpr const char* kSingularMatrixMessage =
    "非可逆阵，平差失败！如果选用了“Helmert验后方差守权”，请尝试取消该选项。";
inline constexpr const char* kMatrixSetMessage = "设置法方程数据出错！";
inline constexpr const char* kMatrixGetMessage = "获取法方程数据出错！";
