// The four and seven transformation parameters solved from the common points of the settings.

#include "tools/aux_model.h"

#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "model/kept_columns.h"
#include "platform/user_interaction.h"
#include "tools/matrix.h"

#include <cmath>
#include <span>
#include <vector>

namespace {

constexpr double kParameterSecondsPerRadian = 206264.806247096;

// The numbers of a common point, read whole through its fields' columns; a missing field reads 0.
// A field its column does not take refuses the point, told to the user by its row: false then.
bool CommonPointNumbers(const CString& list, const CStringArray& points, int i, std::span<const CInputColumn> columns,
                        double* values)
{
    if (const CString fault = CommonPointFault(columns, points[i]); !fault.IsEmpty()) {
        AfxMessageBox(RowFaultHead("“项目设置”中" + list, i + 1, CString(), CString()) + "\n  " + fault + "；", MB_OK);
        return false;
    }
    CStringArray fields;
    SplitString(points[i], fields, ',');
    for (size_t c = 0; c < columns.size(); ++c)
        values[c] = static_cast<int>(c) < fields.GetSize() ? TakenNumber(columns[c], fields[static_cast<int>(c)]) : 0.0;
    return true;
}

} // namespace

int CAuxModel::SolveFourParameters(double* out) const
{
    const int n = m_arrFourParamPoints.GetSize();
    if (n == 0) {
        AfxMessageBox("“项目设置”中四参数公共点坐标尚未设置。", MB_OK);
        return 0;
    }
    if (n == 1) {
        AfxMessageBox("“项目设置”中四参数公共点至少两个。", MB_OK);
        return 0;
    }
    std::vector<double> points(static_cast<size_t>(n) * 4);
    double mean[4] = {};
    for (int i = 0; i < n; ++i) {
        double* p = &points[static_cast<size_t>(i) * 4];
        if (!CommonPointNumbers("四参数公共点", m_arrFourParamPoints, i, kFourParamPointFields, p))
            return 0;
        for (int j = 0; j < 4; ++j)
            mean[j] += p[j];
    }
    for (double& m : mean)
        m /= n;
    // Centred sums: the least-squares similarity in closed form.
    double s1 = 0.0, s2 = 0.0, q = 0.0;
    for (int i = 0; i < n; ++i) {
        const double* p = &points[static_cast<size_t>(i) * 4];
        const double dx = p[0] - mean[0], dy = p[1] - mean[1];
        const double dxAfter = p[2] - mean[2], dyAfter = p[3] - mean[3];
        s1 += dx * dxAfter + dy * dyAfter;
        s2 += dx * dyAfter - dy * dxAfter;
        q += dx * dx + dy * dy;
    }
    if (q == 0.0) {
        AfxMessageBox("公共点转换前的坐标全部相同，无法解算四参数。", MB_OK);
        return 0;
    }
    const double a = s1 / q, b = s2 / q;
    out[0] = mean[2] - a * mean[0] + b * mean[1];
    out[1] = mean[3] - b * mean[0] - a * mean[1];
    out[2] = RadianToDms(std::atan2(s2, s1));
    out[3] = std::sqrt(s1 * s1 + s2 * s2) / q;
    return 1;
}

int CAuxModel::SolveSevenParameters(double* out) const
{
    const int n = m_arrSevenParamPoints.GetSize();
    if (n == 0) {
        AfxMessageBox("“项目设置”中七参数公共点坐标尚未设置。", MB_OK);
        return 0;
    }
    CMatrix B(3 * n, 7);
    CMatrix L(3 * n, 1);
    for (int i = 0; i < n; ++i) {
        double p[6];
        if (!CommonPointNumbers("七参数公共点", m_arrSevenParamPoints, i, kSevenParamPointFields, p))
            return 0;
        const double X = p[0], Y = p[1], Z = p[2];
        // Unknowns: the three shifts, the scale correction, the rotations about X, Y and Z.
        const double rows[3][7] = {{1, 0, 0, X, 0, -Z, Y}, {0, 1, 0, Y, Z, 0, -X}, {0, 0, 1, Z, -Y, X, 0}};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 7; ++c)
                B.ElementAt(3 * i + r, c) = rows[r][c];
            L.ElementAt(3 * i + r, 0) = p[3 + r] - p[r];
        }
    }
    if (n == 1) {
        // One point gives the three shifts alone.
        for (int j = 0; j < 3; ++j)
            out[j] = L.ElementAt(j, 0);
        for (int j = 3; j < 7; ++j)
            out[j] = 0.0;
        return 1;
    }
    const CMatrix Bt = CMatrix::Transpose(B);
    const CMatrix inverse = CMatrix::Inverse(Bt * B);
    // The matrix has told the user; zeros are no parameters.
    if (!inverse.IsValid())
        return 0;
    const CMatrix x = inverse * (Bt * L);
    for (int j = 0; j < 3; ++j)
        out[j] = x.ElementAt(j, 0);
    out[3] = x.ElementAt(3, 0) * 1000000.0;
    for (int j = 4; j < 7; ++j)
        out[j] = x.ElementAt(j, 0) * kParameterSecondsPerRadian;
    return 1;
}
