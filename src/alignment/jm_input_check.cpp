/*
 * Checks the typed rows of the plane table, deriving numbers from them, and fits a single element
 * between two known points. CheckElementData walks the rows in order and stops at the first faulty
 * one, so a row can rely on the rows before it, while those after the fault stay as they were. It
 * hands its fault text to ActivateTable and returns 1 or 0. FitElementToPoint instead returns its
 * text, and looks for the start azimuth, and for a length where none is given, that bring the
 * element to the next point.
 */
#include "alignment/input_columns.h"
#include "alignment/jm_row.h"
#include "alignment/pm_element.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"

#include <cmath>

namespace {

// The faults found in one row; numbered items carry "    1、", "    2、" ..., the others none.
class RowItems {
public:
    // The count covers numbered items alone: AddNumbered, Add, AddNumbered give 1, no number, 2.
    void AddNumbered(const char* text)
    {
        ++m_nNumbered;
        CString prefix;
        prefix.Format("    %d、", m_nNumbered);
        m_strText += prefix + text;
    }
    void Add(const char* text) { m_strText += text; }
    bool IsEmpty() const { return m_strText.IsEmpty(); }
    const CString& Text() const { return m_strText; }

private:
    CString m_strText;
    int m_nNumbered = 0;
};

bool Contains(const CString& text, const char* part)
{
    return text.Find(part) >= 0;
}

// A number of a row whose texts its columns were found to take.
double ElementNumber(const CPmZdView::CJm& row, CString CPmZdView::CJm::*text)
{
    return TakenNumber(row, text, whole_line_columns::kElements);
}

bool OppositeTurns(const CString& kind, const CString& nextKind)
{
    return (Contains(kind, "左") && Contains(nextKind, "右")) ||
           (Contains(kind, "右") && Contains(nextKind, "左"));
}

} // namespace

// Returns 1 for an accepted table, an empty one included, and 0 otherwise. It also edits the typed
// texts: a missing station in row 0 becomes "0", and end radii are blanked on straights and arcs.
int CPmZdView::CheckElementData()
{
    if (!m_bChainBreaksDone && !CheckChainBreaks())
        return 0;
    const int n = m_arrJm.GetSize();
    if (n == 0) {
        ActivateTable("PM", CString());
        return 1;
    }
    if (n == 1) {
        ActivateTable("PM", "平面数据应至少两行，请继续输入。");
        return 0;
    }

    CString message;
    for (int i = 0; i < n; ++i) {
        CJm& row = m_arrJm[i];
        // The reset comes before the tests, or a text emptied since the last run would leave its
        // old number behind.
        row.m_dStation = -1e20;
        row.m_dX = -1e20;
        row.m_dY = -1e20;
        row.m_dAzimuth = -1e20;
        row.m_nTurn = 1;
        row.m_dStartRadius = 0.0;
        row.m_dEndRadius = 0.0;
        RowItems items;
        // A text typing cannot give: nothing of the row is computed from it.
        if (const CString untaken = UntakenTextFaults<CJm>(row, whole_line_columns::kElements); !untaken.IsEmpty()) {
            message.Format("平面数据第%d行数据(桩号：%s)处发现错误：\n", i + 1, (const char*)row.m_strStation);
            message += untaken;
            break;
        }

        if (row.m_strStation.IsEmpty() && i == 0)
            row.m_strStation = CString("0");
        if (row.m_strStation.IsEmpty()) {
            // Only X is tested here; a lone X or Y is caught by the count of given coordinates
            // below.
            if (row.m_strX.IsEmpty())
                items.AddNumbered("应输入桩号，如果不输入桩号，则坐标应输入完整；\n");
            else if (!row.m_strAzimuth.IsEmpty())
                items.AddNumbered("未输入桩号，此时请不要输入方位角，软件自动采用坐标法一并推算；\n");
        } else {
            row.m_dStation = ParseStation(row.m_strStation);
            if (row.m_dStation < -1e9)
                items.AddNumbered("该桩号不存在，请检查桩号与断链数据；\n");
        }

        // The count is 0, 1 or 2: row 0 needs 2, later rows may have 0 or 2.
        const int given = (row.m_strX.IsEmpty() ? 0 : 1) + (row.m_strY.IsEmpty() ? 0 : 1);
        if (i == 0) {
            if (given != 2)
                items.Add("第一行数据为起点，坐标必须完整输入；\n");
        } else {
            if (given == 1)
                items.Add("坐标XY应当同时输入完整或同时不输入；\n");
            // The first element needs a direction, from row 0's azimuth or from row 1's
            // coordinates.
            if (i == 1 && given != 2 && m_arrJm[0].m_strAzimuth.IsEmpty())
                items.Add("第一行数据没有输入方位角，此时第2行的坐标必须输入；\n");
        }
        if (given == 2) {
            row.m_dX = ElementNumber(row, &CJm::m_strX);
            row.m_dY = ElementNumber(row, &CJm::m_strY);
        }

        // The azimuth is optional, and an empty text leaves -1e20. A typed one must lie within one
        // full turn either way, 2 pi radians.
        if (!row.m_strAzimuth.IsEmpty()) {
            row.m_dAzimuth = ParseAngleText(row.m_strAzimuth);
            if (row.m_dAzimuth < -6.28318530717958 || row.m_dAzimuth > 6.28318530717958)
                items.Add("方位角输入有误；\n");
        }

        // The last row is the end point of the final element, so it needs no line type. The guard
        // also keeps the access to row i + 1 in range.
        if (i < n - 1) {
            if (row.m_strKind.IsEmpty()) {
                items.AddNumbered("应选择线型及转向；\n");
            } else {
                row.m_nTurn = Contains(row.m_strKind, "左") ? -1 : 1;
                if (Contains(row.m_strKind, "直线")) {
                    row.m_strEndRadius.Empty();
                    if (ElementNumber(row, &CJm::m_strStartRadius) > 0.0)
                        items.AddNumbered("直线不应输入半径；\n");
                } else if (Contains(row.m_strKind, "圆")) {
                    row.m_dStartRadius = ElementNumber(row, &CJm::m_strStartRadius);
                    row.m_dEndRadius = row.m_dStartRadius;
                    row.m_strEndRadius.Empty();
                    if (row.m_dStartRadius < 1e-10)
                        items.AddNumbered("圆曲线半径应大于0；\n");
                } else if (Contains(row.m_strKind, "缓")) {
                    if (!row.m_strStartRadius.IsEmpty()) {
                        row.m_dStartRadius = ElementNumber(row, &CJm::m_strStartRadius);
                    } else if (i > 0) {
                        // A spiral leaving an arc of the same turn starts at the arc's radius.
                        const CJm& previous = m_arrJm[i - 1];
                        // The previous row was derived one pass earlier, so its turn and radius
                        // are ready. After a 圆右转 of 300, a 缓右转 without a start radius gets 300,
                        // while a 缓左转 stays at 0.
                        if (Contains(previous.m_strKind, "圆") && previous.m_nTurn == row.m_nTurn)
                            row.m_dStartRadius = previous.m_dStartRadius;
                    }
                    const CJm& next = m_arrJm[i + 1];
                    if (!row.m_strEndRadius.IsEmpty()) {
                        row.m_dEndRadius = ElementNumber(row, &CJm::m_strEndRadius);
                    } else {
                        // Row i + 1 is derived only in the next pass, so its text is read instead
                        // of its m_dStartRadius. Before a 圆右转 of 300, a 缓右转 ends at 300 but a 缓左转
                        // at 0, as the curvature passes through zero where the turn reverses.
                        row.m_dEndRadius = ElementNumber(next, &CJm::m_strStartRadius);
                        if (OppositeTurns(row.m_strKind, next.m_strKind))
                            row.m_dEndRadius = 0.0;
                    }
                }
            }
        }

        if (!items.IsEmpty()) {
            message.Format("平面数据第%d行数据(桩号：%s)处发现错误：\n", i + 1,
                           (const char*)row.m_strStation);
            message += items.Text();
            break;
        }
    }

    if (message.IsEmpty()) {
        const double first = InferSpiralRadius(0);
        if (first > 0.0)
            m_arrJm[0].m_dStartRadius = first;
        // With two rows, n - 2 is row 0, which was handled above. A nonzero end radius from the
        // loop is kept.
        if (n > 2 && m_arrJm[n - 2].m_dEndRadius == 0.0) {
            const double last = InferSpiralRadius(n - 2);
            if (last > 0.0)
                m_arrJm[n - 2].m_dEndRadius = last;
        }
    }
    ActivateTable("PM", message);
    return message.IsEmpty() ? 1 : 0;
}

// Expects the start point, type, radii and turn to be set. A length above 0 counts as given and is
// checked against the next point; otherwise the length is computed.
CString CPmZdView::FitElementToPoint(CPmElement& element, double nextX, double nextY)
{
    // A spiral of given length is first laid out from this zero azimuth, and the rotation at the
    // end of the method depends on it.
    element.m_dStartAzimuth = 0.0;
    double chordAzimuth = 0.0;
    double chord = 0.0;
    InverseAzimuth(element.m_dStartX, element.m_dStartY, nextX, nextY, &chordAzimuth, &chord);
    const double tolerance = m_dStationTolerance;

    switch (element.m_cType) {
    case 'Z': {
        element.m_dStartAzimuth = chordAzimuth;
        if (!(element.m_dLength > 0.0)) {
            element.m_dLength = chord;
            return CString();
        }
        const double miss = std::fabs(element.m_dLength - chord);
        if (miss > tolerance)
            return "由桩号计算的线元长度与由起终点坐标计算的长度不相符.相差：" +
                   FormatDouble(miss, 4) + "米。请检查本行及下一行的坐标与桩号数据。";
        return CString();
    }
    case 'Y': {
        const double radius = element.m_dStartRadius;
        const double half = chord / 2.0;
        double angle = 0.0;
        // Tested before the refusal below, so that rounded coordinates do not reject a half
        // circle. Radius 100 with chord 200.002 gives a half of 100.001, which is 0.001 off, hence
        // angle pi and length 314.159.
        if (std::fabs(half - radius) < 0.0015) {
            angle = kPi;
        } else if (half > radius) {
            return "圆曲线起终点直线距离大于直径。起终点坐标有误或半径太小。";
        } else if (element.m_dLength > 1e-10) {
            angle = element.m_dLength / radius;
        } else {
            // The chord alone yields the smaller arc: radius 100 and chord 100 give 2 * asin(0.5)
            // = 1.0472 and length 104.72. An arc beyond a half circle needs its length given.
            angle = 2.0 * std::asin(half / radius);
        }
        element.m_dLength = radius * angle;
        // An arc's chord lies half the arc angle off the start tangent, towards the turn, so the
        // tangent is found by turning back by that half.
        double azimuth = element.m_nTurn >= 0 ? chordAzimuth - angle / 2.0
                                              : chordAzimuth + angle / 2.0;
        element.m_dStartAzimuth = NormalizeAngle(&azimuth);
        element.ComputeEnd();
        const double miss = PointDistance(element.m_dEndX, element.m_dEndY, nextX, nextY);
        if (miss > tolerance)
            return "由参数计算的下一行坐标与所输入的下一行坐标不相符.相差：" +
                   FormatDouble(miss, 4) + "米。请检查本行及下一行的坐标与桩号数据。";
        return CString();
    }
    case 'H':
        break;
    default:
        return CString();
    }

    if (!(element.m_dLength > 0.0)) {
        // Lengthen the spiral until its chord, laid towards the point, reaches it.
        double length = chord;
        double step = 0.0;
        double endAzimuth = 0.0;
        // Each pass adds what the reached chord falls short of the wanted one. A step of 0.0004 or
        // less ends the loop; a larger overshoot, or 100 passes without closing, is refused
        // afterwards.
        for (int k = 0; k < 100; ++k) {
            if (!m_Clothoid.SetByLengthRadii(length, element.m_dStartRadius, element.m_dEndRadius,
                                             element.m_nTurn))
                return "缓和曲线数据有误";
            m_Clothoid.SetStartPoint(element.m_dStartX, element.m_dStartY, chordAzimuth);
            double tangent = 0.0;
            if (!m_Clothoid.GetPointAt(length, &element.m_dEndX, &element.m_dEndY, &tangent)
                     .IsEmpty())
                return "缓和曲线数据有误";
            double reached = 0.0;
            InverseAzimuth(element.m_dStartX, element.m_dStartY, element.m_dEndX, element.m_dEndY,
                           &endAzimuth, &reached);
            step = chord - reached;
            length += step;
            if (!(step > 0.0004))
                break;
        }
        if (std::fabs(step) > 0.0004)
            return "缓和曲线数据有误";
        // The trial spiral started along chordAzimuth and its chord came out at endAzimuth, so it
        // is turned back by the difference: 1.00 and 1.03 give 0.97.
        double azimuth = 2.0 * chordAzimuth - endAzimuth;
        element.m_dStartAzimuth = NormalizeAngle(&azimuth);
        element.m_dLength = length;
        element.m_dA = m_Clothoid.m_dA;
        return CString();
    }

    if (!element.ComputeEnd().IsEmpty())
        return "缓和曲线数据有误";
    double azimuth1 = 0.0;
    double distance1 = 0.0;
    double azimuth2 = 0.0;
    double distance2 = 0.0;
    InverseAzimuth(element.m_dStartX, element.m_dStartY, element.m_dEndX, element.m_dEndY,
                   &azimuth1, &distance1);
    InverseAzimuth(element.m_dStartX, element.m_dStartY, nextX, nextY, &azimuth2, &distance2);
    // Given radii and length fix the spiral's shape and leave only its rotation free, so the two
    // chord lengths must agree.
    const double miss = std::fabs(distance2 - distance1);
    if (miss > tolerance) {
        CString text = "曲线参数与输入的起终点坐标不匹配。相差：" + FormatDouble(miss, 4) +
                       "米。请检查本行及下一行的数据。";
        // Only a near miss earns the hint to widen the tolerance: at 0.01, a miss of 0.05 gets it
        // and one of 0.2 does not.
        if (miss < 10.0 * tolerance)
            text += "在精度允许的情况下，可以尝试在项目设置中将桩号允许偏差改大。";
        return text;
    }
    // azimuth1 is the chord direction for a start azimuth of 0, so the difference is the rotation
    // wanted: 1.30 - 0.02 = 1.28.
    double azimuth = azimuth2 - azimuth1;
    element.m_dStartAzimuth = NormalizeAngle(&azimuth);
    return CString();
}
