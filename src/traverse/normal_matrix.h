#pragma once
// The normal matrices of the least-squares engine. A survey network's normal matrix is sparse:
// each unknown meets only the unknowns of the points it is observed with. CSparseSymMatrix holds
// only those elements; CCofactorMatrix factorises the total normal matrix as L·D·Lᵀ within its
// envelope after a bandwidth-reducing order (reverse Cuthill-McKee), and answers the elements of
// its inverse: those inside the envelope (every pair of unknowns that share an observation) from
// the factor by the selected-inverse recurrence, any other from one solve for its column, kept.
// No n×n array is held, so networks of thousands of points adjust in time and memory linear in
// their size and bandwidth.

#include "platform/carray.h"
#include "platform/types.h"

#include <unordered_map>
#include <utility>
#include <vector>

class CSparseSymMatrix {
public:
    struct Entry {
        int column;
        double value;
    };

    int GetOrder() const { return static_cast<int>(m_rows.size()); }
    // Order n with no element (all 0).
    void Resize(int order);
    // As CSymMatrix: outside the matrix a message, and 0 or FALSE.
    double GetAt(int i, int j) const;
    BOOL AddAt(int i, int j, double value);
    BOOL SetAt(int i, int j, double value);
    // The stored elements (i, j) with j >= i, by column.
    const std::vector<Entry>& Row(int i) const { return m_rows[static_cast<size_t>(i)]; }
    // Element by element; an element stored in either is stored in the sum.
    CSparseSymMatrix operator+(const CSparseSymMatrix& other) const;

private:
    Entry* Find(int i, int j, bool add);

    std::vector<std::vector<Entry>> m_rows;
};

class CCofactorMatrix {
public:
    int GetOrder() const { return m_matrix.GetOrder(); }
    // Holds the matrix as it is, not inverted.
    void SetMatrix(CSparseSymMatrix matrix);
    // Factorises the matrix; FALSE with the singular-matrix message when a pivot falls below
    // 1e-10, and the matrix is then answered un-inverted.
    BOOL Invert();
    BOOL IsInverted() const { return m_bInverted; }
    // x = Q·b, Q the inverse.
    void Multiply(const CArray<double>& b, CArray<double>& x) const;
    // Element (i, j) of the inverse once inverted, of the matrix before; outside it a message
    // and 0.
    double GetAt(int i, int j) const;
    // tr(m·Q) over the elements m stores.
    double TraceOfProduct(const CSparseSymMatrix& m) const;

private:
    void Order();
    long long Position(int row, int column) const
    {
        return m_offset[static_cast<size_t>(row)] + column - m_first[static_cast<size_t>(row)];
    }
    bool InEnvelope(int row, int column) const { return column >= m_first[static_cast<size_t>(row)]; }
    void SolvePermuted(std::vector<double>& y) const;
    void ComputeSelectedInverse() const;
    const std::vector<double>& Column(int j) const;

    CSparseSymMatrix m_matrix;
    BOOL m_bInverted = FALSE;
    std::vector<int> m_permutation;   // position in the factor of each unknown
    std::vector<int> m_first;         // first column of each factor row's envelope
    std::vector<long long> m_offset;  // where each factor row starts
    std::vector<double> m_factor;     // L below the diagonal, D on it
    mutable std::vector<double> m_inverse;   // the inverse within the envelope, once asked for
    mutable std::unordered_map<int, std::vector<double>> m_columns;
};
