// Switching the plan between its two input methods, intersection points and elements. A
// conversion is built from the computed element chain, never from the typed texts, and replaces
// the other method's rows only once it is complete.

#include "alignment/jd_row.h"
#include "alignment/jm_row.h"
#include "alignment/pm_element.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/model_host.h"
#include "platform/user_interaction.h"

#include <algorithm>
#include <cmath>

namespace {

// What the user is told when switching towards one method.
struct SwitchTexts {
    const char* uncomputable;   // the current method's plan fails its computation
    const char* promptWithRows; // the target method holds rows from earlier
    const char* convertDiscarding;
    const char* restore;
    const char* promptEmpty;    // the target method has no rows
    const char* convert;
    const char* switchEmpty;
};

const SwitchTexts kToElements = {
    "当前交点法数据尚存在错误，不能转换为线元法，建议先去除错误再转换。\n按“是”，将不做数据转换直接切"
    "换为线元法再输入数据，按“否”则退出转换",
    "系统检测到曾经输入有线元法数据。\n请选择平面数据转换处理方式：",
    "从当前交点法数据转换为线元法，丢弃原线元法数据",
    "不做数据转换，直接恢复为原线元法数据",
    "请选择平面数据转换处理方式。\r\n说明：1、数据转换后极少数情况下可能因数据精度问题出现超过允许偏"
    "差的情况，请按提示改正或适当加大桩号允许偏差。\r\n2、转换为线元数据后再点“转交点”可以选择恢复原"
    "交点数据。",
    "从当前交点法数据转换为线元法",
    "不做数据转换直接切换到线元法重新输入",
};

const SwitchTexts kToJd = {
    "当前线元法数据尚存在错误，不能转换为交点法，建议先去除错误再转换。\n按“是”，将不做转换直接切换为"
    "交点法，按“否”则退出转换",
    "系统检测到曾经输入有交点法数据。\n请选择平面数据转换处理方式：",
    "从当前线元法数据转换为交点法，丢弃原交点法数据",
    "不做数据转换，直接恢复为原交点法数据",
    "请选择平面数据转换处理方式。\r\n说明：1、数据转换后极少数情况下可能因数据精度问题出现超过允许偏"
    "差的情况，请按提示改正或适当加大桩号允许偏差。\r\n2、线元转交点数据，道路中线是一致的，但交点不"
    "一定是唯一的，转换为交点数据后再点“转线元”可以选择恢复原线元数据。",
    "从当前线元法数据转换为交点法",
    "不做数据转换，直接切换为交点法重新输入",
};

// A change of direction between two elements above two seconds of arc is a point of its own.
const double kKinkLimit = 9.696273622190737e-06;
// Curves turning 165 degrees or more get two intersection points.
const double kDoubleJdTurn = 2.8797932657906404;
// Within 7.5 degrees of a half turn the two points' tangents are too unsteady: a special curve.
const double kSpecialCurveBand = 0.13089969389957476;
// Radii of two elements that join into one curve differ by no more than this.
const double kRadiusJoin = 0.01;
const double kMinimumDoubleJdTangent = 10.0;

bool IsInfinite(double radius)
{
    return radius > 1e9;
}

// Groups the computed chain into curves, in one pass from the first element to the terminal
// one, and writes the start point, one intersection point per curve or bend and the end point.
class CJdRowBuilder {
public:
    CJdRowBuilder(CPmZdView& view, CArray<CPmZdView::CJd>& rows)
        : m_view(view), m_chain(view.m_arrPmElement), m_rows(rows),
          m_decimals(std::max(4, view.m_nCoordDecimals))
    {
    }

    // 0 when a curve's tangents do not meet.
    int Build()
    {
        m_rows.RemoveAll();
        const int count = m_chain.GetSize();
        if (count == 0)
            return 1;
        for (int k = 0; k < count; ++k) {
            if (!m_chain[k].IsEndComputed())
                m_chain[k].ComputeEnd();
        }
        AddPointRow("QD", m_chain[0], -100);
        AddToGroup(0);
        for (int k = 1; k < count; ++k) {
            const bool last = k == count - 1;
            const double kink =
                AngleDifference(m_chain[k - 1].m_dEndAzimuth, m_chain[k].m_dStartAzimuth, 0);
            const bool kinked = !last && std::fabs(kink) > kKinkLimit;
            if (last || kinked || EndsGroup(m_chain[k])) {
                if (!IsGroupEmpty() && !WriteGroup())
                    return 0;
                m_group = Group();
                if (last)
                    AddPointRow("ZD", m_chain[k], -m_decimals);
                else if (kinked)
                    AddPointRow("JD" + FormatInt(++m_nJd), m_chain[k], -m_decimals);
            }
            AddToGroup(k);
        }
        return 1;
    }

private:
    // Element indexes of the curve being collected, -1 for an empty slot, and its signed turn.
    struct Group {
        int spiralIn = -1;
        int arc = -1;
        int spiralOut = -1;
        double turn = 0.0;
    };

    CString F(double value) const { return FormatDouble(value, -m_decimals); }

    bool IsGroupEmpty() const
    {
        return m_group.spiralIn < 0 && m_group.arc < 0 && m_group.spiralOut < 0;
    }

    static bool RadiiJoin(double a, double b) { return std::fabs(a - b) <= kRadiusJoin; }

    // Whether the element cannot continue the curve collected so far.
    bool EndsGroup(const CPmZdView::CPmElement& e) const
    {
        if ((m_group.turn < 0.0 && e.m_nTurn > 0) || (m_group.turn > 0.0 && e.m_nTurn < 0))
            return true;
        if (m_group.spiralOut >= 0)
            return true;
        switch (e.m_cType) {
        case 'Z':
            return !IsGroupEmpty();
        case 'Y':
            return m_group.arc >= 0 ||
                   (m_group.spiralIn >= 0 &&
                    !RadiiJoin(m_chain[m_group.spiralIn].m_dEndRadius, e.m_dStartRadius));
        case 'H':
            if (m_group.arc >= 0)
                return !RadiiJoin(m_chain[m_group.arc].m_dStartRadius, e.m_dStartRadius);
            return m_group.spiralIn >= 0 &&
                   !RadiiJoin(m_chain[m_group.spiralIn].m_dEndRadius, e.m_dStartRadius);
        default:
            return false;
        }
    }

    void AddToGroup(int k)
    {
        const CPmZdView::CPmElement& e = m_chain[k];
        if (e.m_cType == 'Y') {
            m_group.arc = k;
        } else if (e.m_cType == 'H') {
            // A lone spiral ending on a straight leaves a curve; any other opens one.
            if (m_group.arc >= 0 || m_group.spiralIn >= 0 || IsInfinite(e.m_dEndRadius))
                m_group.spiralOut = k;
            else
                m_group.spiralIn = k;
        }
        m_group.turn += e.m_dTurnAngle;
    }

    // A point row at the start of an element: name, station in K notation, coordinates.
    void AddPointRow(const CString& name, const CPmZdView::CPmElement& e, int stationDecimals)
    {
        CPmZdView::CJd row;
        row.m_strName = name;
        row.m_strStation = m_view.FormatStation(e.m_dStartMileage, 1, stationDecimals);
        row.m_strX = F(e.m_dStartX);
        row.m_strY = F(e.m_dStartY);
        m_rows.Add(row);
    }

    int WriteGroup()
    {
        const Group& g = m_group;
        CPmZdView::CJd row;
        row.Clear();
        if (g.spiralIn >= 0) {
            const CPmZdView::CPmElement& e = m_chain[g.spiralIn];
            row.m_strLs1 = F(e.m_dLength);
            if (!IsInfinite(e.m_dStartRadius))
                row.m_strStartRadius = F(e.m_dStartRadius);
            if (g.arc < 0)
                row.m_strRadius = F(e.m_dEndRadius);
        }
        if (g.arc >= 0)
            row.m_strRadius = F(m_chain[g.arc].m_dStartRadius);
        if (g.spiralOut >= 0) {
            const CPmZdView::CPmElement& e = m_chain[g.spiralOut];
            row.m_strLs2 = F(e.m_dLength);
            if (!IsInfinite(e.m_dEndRadius))
                row.m_strEndRadius = F(e.m_dEndRadius);
            if (g.arc < 0)
                row.m_strRadius = F(e.m_dStartRadius);
        }

        // The curve runs from the start of its first element to the end of its last one, which
        // is the element just before the one that closed it.
        const CPmZdView::CPmElement& first =
            m_chain[g.spiralIn >= 0 ? g.spiralIn : g.arc >= 0 ? g.arc : g.spiralOut];
        const CPmZdView::CPmElement& last =
            m_chain[g.spiralOut >= 0 ? g.spiralOut : g.arc >= 0 ? g.arc : g.spiralIn];
        const double startX = first.m_dStartX;
        const double startY = first.m_dStartY;
        const double startAzimuth = first.m_dStartAzimuth;
        const double endX = last.m_dEndX;
        const double endY = last.m_dEndY;
        const double endAzimuth = last.m_dEndAzimuth;
        const CString number = FormatInt(++m_nJd);
        const double turn = std::fabs(g.turn);

        if (turn < kDoubleJdTurn) {
            double x = 0.0;
            double y = 0.0;
            if (IntersectRays(startX, startY, startAzimuth, endX, endY, endAzimuth + kPi, &x, &y,
                              1) != 1)
                return 0;
            double azimuth = 0.0;
            double t1 = 0.0;
            InverseAzimuth(startX, startY, x, y, &azimuth, &t1);
            row.m_strName = "JD" + number;
            row.m_strStation = m_view.FormatStation(first.m_dStartMileage + t1, 1, -m_decimals);
            row.m_strX = F(x);
            row.m_strY = F(y);
            m_rows.Add(row);
            return 1;
        }

        // Two points on the outer tangents, far enough out for the curve to fit between them.
        const auto lengthOf = [this](int k) { return k >= 0 ? m_chain[k].m_dLength : 0.0; };
        double t = std::max(lengthOf(g.spiralIn), lengthOf(g.spiralOut));
        if (g.arc >= 0)
            t += m_chain[g.arc].m_dStartRadius;
        t = std::max(t, kMinimumDoubleJdTangent);
        double ax = 0.0;
        double ay = 0.0;
        double bx = 0.0;
        double by = 0.0;
        PolarPoint(startX, startY, startAzimuth, t, &ax, &ay);
        PolarPoint(endX, endY, endAzimuth + kPi, t, &bx, &by);
        row.m_strName = "JD" + number + "-A";
        row.m_strX = F(ax);
        row.m_strY = F(ay);
        if (std::fabs(turn - kPi) < kSpecialCurveBand) {
            row.m_strRadius = SpecialCurveText(PointDistance(startX, startY, ax, ay),
                                               PointDistance(endX, endY, bx, by));
            row.m_strLs1.Empty();
            row.m_strLs2.Empty();
        }
        CPmZdView::CJd second;
        second.m_strName = "JD" + number + "-B";
        second.m_strX = F(bx);
        second.m_strY = F(by);
        second.m_strRadius = "-1";
        m_rows.Add(row);
        m_rows.Add(second);
        return 1;
    }

    // The curve as records of the special-curve text: the two tangents, then its elements.
    CString SpecialCurveText(double t1, double t2) const
    {
        const Group& g = m_group;
        CString text = "T;" + F(t1) + ";" + F(t2) + "|";
        if (g.spiralIn >= 0)
            text += "缓;" + F(m_chain[g.spiralIn].m_dLength) + ";|";
        if (g.arc >= 0) {
            const CPmZdView::CPmElement& arc = m_chain[g.arc];
            text += "圆;" + F(arc.m_dLength) + ";" + F(arc.m_dStartRadius) + "|";
        } else {
            // A curve of spirals only: an arc of no length carries the radius where they meet.
            const double radius = g.spiralIn >= 0 ? m_chain[g.spiralIn].m_dEndRadius
                                                  : m_chain[g.spiralOut].m_dStartRadius;
            text += "圆;" + F(0.0) + ";" + F(radius) + "|";
        }
        if (g.spiralOut >= 0)
            text += "缓;" + F(m_chain[g.spiralOut].m_dLength) + ";";
        text.TrimRight('|');
        return text;
    }

    CPmZdView& m_view;
    CArray<CPmZdView::CPmElement>& m_chain;
    CArray<CPmZdView::CJd>& m_rows;
    const int m_decimals;
    int m_nJd = 0;
    Group m_group;
};

} // namespace

int CPmZdView::ConvertJdToElementData()
{
    const bool toElements = m_nPlanDataType == 0;
    const SwitchTexts& texts = toElements ? kToElements : kToJd;
    const int currentRows = toElements ? m_arrJd.GetSize() : m_arrJm.GetSize();
    const int targetRows = toElements ? m_arrJm.GetSize() : m_arrJd.GetSize();
    if (currentRows == 0)
        return SwitchPlanDataType();

    if (!m_bPlanDone && !ComputePlan()) {
        if (AfxMessageBox(texts.uncomputable, MB_YESNO) != IDYES)
            return 0;
        model_host::AutoBackup(4);
        return SwitchPlanDataType();
    }

    CStringArray choices;
    choices.Add(targetRows > 0 ? texts.convertDiscarding : texts.convert);
    choices.Add(targetRows > 0 ? texts.restore : texts.switchEmpty);
    const int choice =
        model_host::ChooseOne(targetRows > 0 ? texts.promptWithRows : texts.promptEmpty, choices);
    if (choice < 0)
        return 0;
    if (choice == 1)
        return SwitchPlanDataType();

    // The converted rows are built aside, so that a failure leaves every row as it was.
    if (toElements) {
        CArray<CJm> rows;
        ConvertChainToElementRows(rows);
        model_host::AutoBackup(4);
        m_arrJm.Copy(rows);
    } else {
        CArray<CJd> rows;
        if (!ConvertChainToJdRows(rows)) {
            AfxMessageBox("转换错误");
            return 0;
        }
        model_host::AutoBackup(4);
        m_arrJd.Copy(rows);
    }
    return SwitchPlanDataType();
}

int CPmZdView::SwitchPlanDataType()
{
    m_nPlanDataType = m_nPlanDataType == 0 ? 1 : 0;
    // The chain and everything evaluated on it came from the other method's rows.
    ClearResults();
    model_host::SetModified();
    return 1;
}

void CPmZdView::ConvertChainToElementRows(CArray<CJm>& rows)
{
    rows.RemoveAll();
    const int decimals = std::max(4, m_nCoordDecimals);
    const auto text = [decimals](double value) { return FormatDouble(value, -decimals); };
    const auto radiusText = [&text](double radius) {
        return IsInfinite(radius) ? CString("0") : text(radius);
    };
    const int count = m_arrPmElement.GetSize();
    for (int k = 0; k < count; ++k) {
        CPmElement& e = m_arrPmElement[k];
        if (k < count - 1 && e.m_dStartMileage >= m_arrPmElement[k + 1].m_dStartMileage)
            continue;
        CJm row;
        row.m_strStation = FormatStation(e.m_dStartMileage, 0, -4);
        row.m_strX = text(e.m_dStartX);
        row.m_strY = text(e.m_dStartY);
        row.m_strAzimuth = FormatAngle(e.m_dStartAzimuth, AngleStyleBlanks, 2, 0);
        switch (e.m_cType) {
        case 'Z':
            row.m_strKind = "直线";
            break;
        case 'Y':
            row.m_strKind = e.m_nTurn > 0 ? "圆右转" : "圆左转";
            row.m_strStartRadius = text(e.m_dStartRadius);
            break;
        case 'H':
            row.m_strKind = e.m_nTurn > 0 ? "缓右转" : "缓左转";
            row.m_strStartRadius = radiusText(e.m_dStartRadius);
            row.m_strEndRadius = radiusText(e.m_dEndRadius);
            break;
        default:
            break;
        }
        rows.Add(row);
    }
}

int CPmZdView::ConvertChainToJdRows(CArray<CJd>& rows)
{
    return CJdRowBuilder(*this, rows).Build();
}
