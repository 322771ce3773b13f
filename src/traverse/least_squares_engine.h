#pragma once
// The least-squares engine of the adjustment: parameters adjusted from sparse error equations in
// at most two groups of observations (plane: angles and distances; height: height differences),
// whose weights Helmert's variance components can re-estimate. The caller iterates: it writes the
// error equations at its approximate values, adjusts, adds the corrections and repeats. Unknowns,
// constant terms and corrections are in one unit of the caller's (millimetres in both callers).
//
// The error equation of row k of a group is v = sum a_j x[c_j] + l with weight p; the normal
// equations are (normal1 + normal2) x + rhs = 0.

#include "platform/carray.h"
#include "platform/types.h"
#include "traverse/normal_matrix.h"

class CWchFch {
public:
    // One error equation: the unknowns it holds, in the order added, and their coefficients.
    class CWchFchCol {
    public:
        CArray<int> columns;
        CArray<double> coefficients;
    };

    double pvv1 = 0.0;          // [pll] of group 1 after forming, [pvv] after Adjust
    double pvv2 = 0.0;
    double sigma0 = 0.0;        // -1 without redundancy
    int rowCount1 = 0;
    int rowCount2 = 0;
    int unknownCount = 0;
    int adjustCount = 0;        // solutions since construction, for profiling
    CArray<CWchFchCol> rows1;
    CArray<CWchFchCol> rows2;
    CSparseSymMatrix normal1;   // AᵀPA of group 1
    CSparseSymMatrix normal2;
    CCofactorMatrix cofactor;   // normal1 + normal2, its inverse Q once adjusted
    CArray<double> solution;    // the corrections x
    CArray<double> weights1;
    CArray<double> weights2;
    CArray<double> constants1;  // l: computed from the approximate values minus observed
    CArray<double> constants2;
    CArray<double> rhs1;        // AᵀPl of group 1
    CArray<double> rhs2;
    CArray<double> rhs;

    CWchFch() { Init(0, 0, 0); }

    // Starts a formation: counts stored, sums, normal matrices, rows, solution and constants
    // emptied. The weights keep the values they had (new rows start at 0), so that a caller sets
    // them once and Helmert's step rescales them between formations.
    void Init(int unknownCount, int rowCount1, int rowCount2);
    // Appends the terms with a column of 0 or more to the row; a negative column is a quantity
    // held fixed.
    void AddTerms(CArray<CWchFchCol>& rows, int row, const int* columns, const double* coefficients,
                  int count);
    // Normal equations formed and inverted; FALSE after the user is told the network is singular.
    BOOL FormNormalEquations();
    // The largest |correction|, or -1e10 when the normal equations are singular (the solution
    // then stays 0 and the cofactor matrix holds the normal matrix un-inverted).
    double Adjust();
    // One Helmert step on the last adjustment: |s1 - s2|, 0 when a group is empty, -1 when a group
    // has no redundancy left; the weights change only in the first case.
    double ReweightHelmert();

private:
    void FormGroup(const CArray<CWchFchCol>& rows, const CArray<double>& weights,
                   const CArray<double>& constants, CSparseSymMatrix& normal,
                   CArray<double>& groupRhs, double& pll);
};
