/*
 * Turns the typed crossfall, median and rotation texts into the numbers of a level rule. Both
 * setters also overwrite the fields of the other kind, so a rule can change between road and
 * track; the offset divisor is left as it was. RotationFault belongs before SetForTrack, which
 * returns no error of its own.
 */
#include "alignment/side_point_records.h"

#include "model/kept_columns.h"

#include <cmath>

void CLevelRule::SetForHighway(double d, const CString& crossfall, const CString& median)
{
    m_dHeightDifference = d;
    m_strCrossfallMode = crossfall == "按各板块" ? CString() : crossfall;
    m_dDrop = d;
    m_bRotate = 0;
    m_dShift = 0.0;
    m_dSlope = 0.0;
    if (median.IsEmpty() || median == "不变")
        m_nMedian = 0;
    else if (median.Find("中线起算") >= 0)
        m_nMedian = 2;
    else if (median.Find("两侧起算") >= 0 || median.Find("车道起算") >= 0)
        m_nMedian = 3;
    else
        m_nMedian = 0;
}

void CLevelRule::SetForTrack(double d, double i, const CString& rotation)
{
    m_dHeightDifference = d;
    m_dSlope = i;
    m_strCrossfallMode.Empty();
    m_nMedian = 0;
    m_bRotate = 0;
    m_dDrop = d;
    m_dShift = 0.0;
    const double s = std::sqrt(1.0 + i * i);
    const auto signedShift = [i](double length, double base) {
        return (i >= 0.0 && base > 0.0) || (i < 0.0 && base < 0.0) ? length : -length;
    };
    if (rotation == "否")
        return;
    if (rotation.IsEmpty() || rotation == "是") {
        m_bRotate = 1;
        if (std::fabs(i) > 1e-10) {
            // d is taken square to the tilted plane and splits into a vertical and a sideways
            // part: d = 0.5 and i = 0.1 give s = 1.00499, a drop of 0.4975 and a shift of 0.0498
            // in size.
            m_dDrop = d / s;
            m_dShift = signedShift(std::sqrt(std::max(0.0, d * d - m_dDrop * m_dDrop)), d);
        }
        return;
    }
    if (rotation == "旋转不偏移") {
        m_bRotate = 1;
        return;
    }
    const int separator = rotation.Find(';');
    const double a = TakenNumber(separator < 0 ? rotation : rotation.Left(separator));
    const CString flag = separator < 0 ? CString() : rotation.Mid(separator + 1);
    if (flag == "是")
        m_bRotate = 1;
    else
        m_bRotate = flag == "否" || a + 0.001 <= d ? 0 : 1;
    if (std::fabs(a) < 1e-10)
        return;
    const double va = a / s;
    m_dShift = signedShift(std::sqrt(std::max(0.0, a * a - va * va)), a);
    if (m_bRotate)
        m_dDrop = d <= a ? va - (a - d) * s : (d - a) + va;
}

CString CLevelRule::RotationFault(const CString& rotation)
{
    if (rotation.IsEmpty() || rotation == "是" || rotation == "否" || rotation == "旋转不偏移")
        return CString();
    const int separator = rotation.Find(';');
    return KeptTextFault(kSignedNumberInput, separator < 0 ? rotation : rotation.Left(separator));
}
