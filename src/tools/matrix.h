#pragma once
// The small dense matrix of the coordinate transformations (a least-squares solution of at most
// seven unknowns). New elements are zero. An operation that fails tells the user, returns zeros
// and marks its result not valid, so that a caller can stop instead of taking zeros for a
// result; copies carry the mark.

#include <vector>

class CMatrix {
public:
    CMatrix(int rows, int cols);
    CMatrix(const CMatrix& other) = default;
    CMatrix& operator=(const CMatrix& other);

    // Throws std::invalid_argument holding "无法进行赋值操作!" outside the matrix.
    double& ElementAt(int row, int col);
    double ElementAt(int row, int col) const;
    // A new shape of zeros; the old contents are lost.
    void Resize(int rows, int cols);
    double Determinant() const;

    int Rows() const { return m_nRows; }
    int Cols() const { return m_nCols; }
    bool IsValid() const { return m_bValid; }

    static CMatrix Transpose(const CMatrix& m);
    static CMatrix Inverse(CMatrix m);
    friend CMatrix operator*(const CMatrix& a, const CMatrix& b);

private:
    int Index(int row, int col) const;
    // Expansion along the first column for the small orders, elimination above them.
    static double DeterminantOf(std::vector<double> a, int n);

    int m_nRows = 0;
    int m_nCols = 0;
    // Always equal to the two counts above; kept with them as the storage's own shape.
    int m_nAllocRows = 0;
    int m_nAllocCols = 0;
    std::vector<double> m_data;    // row-major
    bool m_bValid = true;
};
