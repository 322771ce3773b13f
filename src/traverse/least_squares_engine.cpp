/*
 * Adjusts two groups of weighted observation equations v = A x + l that share one set of unknowns.
 * Init sizes the groups, AddTerms fills their rows, and Adjust sums both groups' normal equations,
 * inverts them and leaves the solution, the residual sums and sigma0. ReweightHelmert then
 * rescales the weights from those results, so it must follow a successful Adjust. The scaled
 * weights survive Init, which lets the next round start from them.
 */
#include "traverse/least_squares_engine.h"

#include "platform/user_interaction.h"

#include <cmath>

namespace {

void SetZeros(CArray<double>& values, int count)
{
    values.SetSize(count);
    for (double& value : values)
        value = 0.0;
}

// [pvv] of a group from its residuals v = A x + l.
double WeightedSquareSum(const CArray<CWchFch::CWchFchCol>& rows, const CArray<double>& weights,
                         const CArray<double>& constants, const CArray<double>& x)
{
    double sum = 0.0;
    for (int k = 0; k < rows.GetSize(); ++k) {
        double v = constants[k];
        const CWchFch::CWchFchCol& row = rows[k];
        for (int j = 0; j < row.columns.GetSize(); ++j)
            if (row.columns[j] < x.GetSize())
                v += row.coefficients[j] * x[row.columns[j]];
        sum += weights[k] * v * v;
    }
    return sum;
}

// Each round forms the same equations again: emptied, they keep their room.
void EmptyEquations(CArray<CWchFch::CWchFchCol>& rows, int count)
{
    rows.SetSize(count);
    for (CWchFch::CWchFchCol& row : rows) {
        row.columns.RemoveAll();
        row.coefficients.RemoveAll();
    }
}

void Scale(CArray<double>& values, double factor)
{
    for (double& value : values)
        value *= factor;
}

} // namespace

void CWchFch::Init(int unknowns, int count1, int count2)
{
    unknownCount = unknowns;
    rowCount1 = count1;
    rowCount2 = count2;
    pvv1 = 0.0;
    pvv2 = 0.0;
    sigma0 = 0.0;
    normal1.Resize(unknowns);
    normal2.Resize(unknowns);
    EmptyEquations(rows1, count1);
    EmptyEquations(rows2, count2);
    SetZeros(solution, unknowns);
    SetZeros(rhs1, unknowns);
    SetZeros(rhs2, unknowns);
    SetZeros(constants1, count1);
    SetZeros(constants2, count2);
    // CArray value-initialises what it adds, so new weights start at 0 and old ones stay.
    weights1.SetSize(count1);
    weights2.SetSize(count2);
}

void CWchFch::AddTerms(CArray<CWchFchCol>& rows, int row, const int* columns,
                       const double* coefficients, int count)
{
    // A negative column drops its term: columns {3, -1, 4} store only the first and third
    // coefficients.
    CWchFchCol& equation = rows[row];
    for (int i = 0; i < count; ++i)
        if (columns[i] >= 0) {
            equation.columns.Add(columns[i]);
            equation.coefficients.Add(coefficients[i]);
        }
}

// Adds each row's share to AᵀPA, AᵀPl and lᵀPl. A row with coefficients 2 and -1, weight 3 and l =
// 0.5 adds 12, -6 and 3 to the matrix, 3 and -1.5 to the right side and 0.75 to pll. The inner
// loop starts at j, so each pair of terms is added once.
void CWchFch::FormGroup(const CArray<CWchFchCol>& rows, const CArray<double>& weights,
                        const CArray<double>& constants, CSparseSymMatrix& normal,
                        CArray<double>& groupRhs, double& pll)
{
    for (int k = 0; k < rows.GetSize(); ++k) {
        const CWchFchCol& row = rows[k];
        const double p = weights[k];
        const double l = constants[k];
        const int m = row.columns.GetSize();
        for (int j = 0; j < m; ++j) {
            const double pa = row.coefficients[j] * p;
            for (int i = j; i < m; ++i)
                normal.AddAt(row.columns[j], row.columns[i], pa * row.coefficients[i]);
            if (row.columns[j] < unknownCount)
                groupRhs[row.columns[j]] += pa * l;
        }
        pll += l * p * l;
    }
}

BOOL CWchFch::FormNormalEquations()
{
    // The sums restart from zero because FormGroup only accumulates. Until Adjust replaces them,
    // pvv1 and pvv2 hold [pll], not [pvv].
    pvv1 = 0.0;
    pvv2 = 0.0;
    normal1.Resize(unknownCount);
    normal2.Resize(unknownCount);
    SetZeros(solution, unknownCount);
    SetZeros(rhs1, unknownCount);
    SetZeros(rhs2, unknownCount);
    FormGroup(rows1, weights1, constants1, normal1, rhs1, pvv1);
    FormGroup(rows2, weights2, constants2, normal2, rhs2, pvv2);
    cofactor.SetMatrix(normal1 + normal2);
    rhs.SetSize(unknownCount);
    for (int i = 0; i < unknownCount; ++i)
        rhs[i] = rhs1[i] + rhs2[i];
    if (!cofactor.Invert()) {
        AfxMessageBox(rowCount2 == 0 ? "给定的高程网数据不合理，无法完成平差!\r\n请检查高差数据。"
                                     : "给定的平面网数据不合理，无法完成平差!\r\n请检查平面数据。");
        return FALSE;
    }
    return TRUE;
}

double CWchFch::Adjust()
{
    ++adjustCount;
    if (!FormNormalEquations())
        return -1e10;
    cofactor.Multiply(rhs, solution);
    // The minimum lies at x = -N⁻¹AᵀPl. For v = x - 5 with weight 2, N is 2 and the right side
    // -10; the product -5 becomes 5, and v is 0.
    Scale(solution, -1.0);
    // Each group's own residuals: [pll] + xᵀ·rhs is [pvv] of both groups together only.
    pvv1 = WeightedSquareSum(rows1, weights1, constants1, solution);
    pvv2 = WeightedSquareSum(rows2, weights2, constants2, solution);
    const int redundancy = rowCount1 + rowCount2 - unknownCount;
    // Without redundant observations there is no unit weight error, and -1 marks that.
    sigma0 = redundancy > 0 ? std::sqrt((pvv1 + pvv2) / redundancy) : -1.0;
    double largest = -1e10;
    for (double x : solution)
        if (std::fabs(x) > largest)
            largest = std::fabs(x);
    return largest;
}

double CWchFch::ReweightHelmert()
{
    if (rowCount1 == 0 || rowCount2 == 0)
        return 0.0;
    // A group's redundancy is its row count less the trace of N⁻¹Nᵢ. With 10 and 6 rows and traces
    // 3 and 1 for 4 unknowns, the shares are 7 and 5, together the 12 of the whole adjustment.
    const double r1 = rowCount1 - cofactor.TraceOfProduct(normal1);
    const double r2 = rowCount2 - cofactor.TraceOfProduct(normal2);
    // A group with practically no redundancy gives no variance estimate, so the weights stay as
    // they are.
    if (r1 < 1e-6 || r2 < 1e-6)
        return -1.0;
    const double s1 = pvv1 / r1;
    const double s2 = pvv2 / r2;
    // Variances 4 and 1 multiply the first group's weights by 0.25, leave the second's alone and
    // return 3; the result nears 0 as the groups come to agree.
    Scale(weights1, 1.0 / s1);
    Scale(weights2, 1.0 / s2);
    return std::fabs(s1 - s2);
}
