// Design outlines from the coded stage texts of the section library: "x;y" of the crown, then the
// left and the right side walked from the crown outwards, four items an element (平距;高差;半径;
// 圆心角), the three parts joined by "|".

#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "platform/cstringarray.h"
#include "tunnel/input_columns.h"
#include "tunnel/sui_dao.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Element = CSuiDao::CSdElement;
using Outline = CSuiDao::CSdShjDmX;

constexpr double kOutlineHalfTurn = std::numbers::pi;
// Start and end of a closed outline may lie this far apart.
constexpr double kClosureTolerance = 0.007;
// Outlines narrower than this whose first element is an arc of a smaller radius are one circle.
constexpr double kNarrowOutline = 1.0;
constexpr double kCircleRadiusLimit = 1000.0;

// A point of the section frame moved along a direction (from straight up, clockwise).
void MoveAlong(double offset, double height, double direction, double distance, double* newOffset,
               double* newHeight)
{
    PolarPoint(height, offset, direction, distance, newHeight, newOffset);
}

// Walks one side of a stage text; the left side is walked against the outline's direction.
class SideWalker {
public:
    SideWalker(const Outline& outline, const CString& stageName, bool left)
        : m_offset(outline.m_dStartOffset),
          m_height(outline.m_dStartHeight),
          m_left(left),
          m_prefix(stageName + (left ? "断面左侧数据有误" : "断面右侧数据有误"))
    {
    }

    // The side's elements in walking order, up to a fault: "" or the fault.
    CString Walk(const CString& text, CArray<Element>& elements)
    {
        CStringArray items;
        SplitString(text, items, ';');
        if (items.GetSize() < 4 || items.GetSize() % 4 != 0)
            return m_prefix;
        for (int group = 0; group < items.GetSize() / 4; ++group) {
            Element element;
            const CString fault = MakeElement(items, group, element);
            if (!fault.IsEmpty())
                return fault;
            elements.Add(element);
        }
        return CString();
    }

private:
    CString MakeElement(const CStringArray& items, int group, Element& element)
    {
        const CString& distanceText = items[4 * group];
        const CString number = FormatInt(group + 1);
        const auto& kItems = tunnel_input_columns::kOutlineItems;
        double radius = TakenNumber(kItems[2], items[4 * group + 2]);
        element.m_nTurn = radius >= 0.0 ? 1 : -1;
        radius = std::fabs(radius);
        const int turn = element.m_nTurn;

        if (distanceText.IsEmpty()) {
            const double angle = ParseAngleText(items[4 * group + 3]);
            if (angle < 0.001)
                return m_prefix + "第" + number + "行圆心角太小";
            if (!Element::IsArcRadius(radius))
                return m_prefix + "第" + number + "行未输入半径，不应输入圆心角";
            element.m_dRadius = radius;
            element.m_dLength = radius * angle;
            const double chord = 2.0 * radius * std::sin(angle / 2.0);
            if (m_left) {
                element.m_dEndDirection = m_direction;
                element.m_dStartDirection = m_direction - turn * angle;
                SetEnd(element, m_offset, m_height);
                double offset = 0.0, height = 0.0;
                MoveAlong(m_offset, m_height, m_direction + kOutlineHalfTurn - turn * angle / 2.0, chord, &offset,
                          &height);
                SetStart(element, offset, height);
            } else {
                element.m_dStartDirection = m_direction;
                element.m_dEndDirection = m_direction + turn * angle;
                SetStart(element, m_offset, m_height);
                double offset = 0.0, height = 0.0;
                MoveAlong(m_offset, m_height, m_direction + turn * angle / 2.0, chord, &offset, &height);
                SetEnd(element, offset, height);
            }
        } else {
            const double dx = TakenNumber(kItems[0], distanceText);
            const double dy = TakenNumber(kItems[1], items[4 * group + 1]);
            if (std::fabs(dx) < 0.001 && std::fabs(dy) < 0.001)
                return m_prefix + "：第" + number + "行平距与高差太小";
            const double chord = std::sqrt(dx * dx + dy * dy);
            double chordDirection = std::atan2(dx, dy);
            if (m_left) {
                chordDirection += kOutlineHalfTurn;
                SetStart(element, m_offset + dx, m_height + dy);
                SetEnd(element, m_offset, m_height);
            } else {
                SetStart(element, m_offset, m_height);
                SetEnd(element, m_offset + dx, m_height + dy);
            }
            if (Element::IsArcRadius(radius)) {
                if (chord / 2.0 - radius >= 0.001)
                    return m_prefix + "：第" + number + "行平距与高差太大或半径太小";
                const double angle = std::fabs(chord / 2.0 - radius) < 0.001
                                         ? kOutlineHalfTurn
                                         : 2.0 * std::asin(chord / (2.0 * radius));
                element.m_dRadius = radius;
                element.m_dLength = radius * angle;
                element.m_dStartDirection = chordDirection - turn * angle / 2.0;
                element.m_dEndDirection = chordDirection + turn * angle / 2.0;
            } else {
                element.m_dRadius = 0.0;
                element.m_dLength = chord;
                element.m_dStartDirection = element.m_dEndDirection = chordDirection;
            }
        }

        if (element.IsArc())
            MoveAlong(element.m_dStartOffset, element.m_dStartHeight,
                      element.m_dStartDirection + turn * kOutlineHalfTurn / 2.0, element.m_dRadius,
                      &element.m_dCentreOffset, &element.m_dCentreHeight);
        if (m_left) {
            // The left side is stored in the outline's direction, which the later users compare
            // modulo a full turn; the right side keeps its directions as walked.
            element.m_dStartDirection = NormalizedAngle(element.m_dStartDirection);
            element.m_dEndDirection = NormalizedAngle(element.m_dEndDirection);
            m_offset = element.m_dStartOffset;
            m_height = element.m_dStartHeight;
            m_direction = element.m_dStartDirection;
        } else {
            m_offset = element.m_dEndOffset;
            m_height = element.m_dEndHeight;
            m_direction = element.m_dEndDirection;
        }
        return CString();
    }

    static void SetStart(Element& element, double offset, double height)
    {
        element.m_dStartOffset = offset;
        element.m_dStartHeight = height;
    }

    static void SetEnd(Element& element, double offset, double height)
    {
        element.m_dEndOffset = offset;
        element.m_dEndHeight = height;
    }

    double m_offset;
    double m_height;
    double m_direction = kOutlineHalfTurn / 2.0;
    bool m_left;
    CString m_prefix;
};

// One stage's outline from its text: "" or the fault.
CString BuildOutline(const CString& sectionName, int stage, const CString& text, Outline& outline)
{
    const CString stageName = GetTunnelStageName(stage);
    outline.m_strName = sectionName + stageName;
    CString startText, leftText, rightText;
    SplitInto(text, '|', {&startText, &leftText, &rightText});
    CString startOffset, startHeight;
    SplitInto(startText, ';', {&startOffset, &startHeight});
    outline.m_dStartOffset = TakenNumber(tunnel_input_columns::kOutlineItems[0], startOffset);
    outline.m_dStartHeight = TakenNumber(tunnel_input_columns::kOutlineItems[1], startHeight);

    double length = 0.0;
    if (!leftText.IsEmpty()) {
        CArray<Element> walked;
        const CString fault = SideWalker(outline, stageName, true).Walk(leftText, walked);
        // The far end of the left side comes first, as the outline runs.
        for (int i = walked.GetSize() - 1; i >= 0; --i)
            outline.m_arElement.Add(walked[i]);
        if (!fault.IsEmpty())
            return fault;
    }
    for (Element& element : outline.m_arElement) {
        element.m_dStartParameter = length;
        length += element.m_dLength;
    }
    outline.m_nLeftCount = outline.m_arElement.GetSize();
    outline.m_dStartParameter = length;

    if (!rightText.IsEmpty()) {
        CArray<Element> walked;
        const CString fault = SideWalker(outline, stageName, false).Walk(rightText, walked);
        for (Element& element : walked) {
            element.m_dStartParameter = length;
            length += element.m_dLength;
            outline.m_arElement.Add(element);
        }
        if (!fault.IsEmpty())
            return fault;
    }

    const int count = outline.m_arElement.GetSize();
    if (count > 0) {
        const Element& first = outline.m_arElement[0];
        const Element& last = outline.m_arElement[count - 1];
        const double gap = PointDistance(first.m_dStartHeight, first.m_dStartOffset, last.m_dEndHeight,
                                         last.m_dEndOffset);
        if (gap >= kClosureTolerance)
            return "隧道" + stageName + "断面未能闭合，左侧起点为：（" + FormatDouble(first.m_dStartOffset, 4) +
                   "," + FormatDouble(first.m_dStartHeight, 4) + ")，右侧终点为：(" +
                   FormatDouble(last.m_dEndOffset, 4) + "," + FormatDouble(last.m_dEndHeight, 4) +
                   ")，相差" + FormatDouble(gap, 4) +
                   "米。\r\n请检查对照数据,尝试使用软件的辅助闭合设计线功能。\r\n也可在CAD中先绘制精确一些，再导入软件中。";
    }
    if (outline.ComputeMeasures() <= 0.0)
        return "隧道" + stageName + "断面无法计算面积";
    return CString();
}

} // namespace

CString CSuiDao::CSdShjDmK::BuildOutlines()
{
    m_dMinHeight = m_dMinOffset = 1000.0;
    m_dMaxHeight = m_dMaxOffset = -1000.0;
    for (int stage = 0; stage < StageCount; ++stage) {
        Outline& outline = m_Outline[stage];
        outline = Outline();
        if (m_strStage[stage].IsEmpty())
            continue;
        const CString fault = BuildOutline(m_strName, stage, m_strStage[stage], outline);
        if (!fault.IsEmpty())
            return fault;
        m_dMinHeight = std::min(m_dMinHeight, outline.m_dMinHeight);
        m_dMinOffset = std::min(m_dMinOffset, outline.m_dMinOffset);
        m_dMaxHeight = std::max(m_dMaxHeight, outline.m_dMaxHeight);
        m_dMaxOffset = std::max(m_dMaxOffset, outline.m_dMaxOffset);
    }
    return CString();
}

double CSuiDao::CSdShjDmX::ComputeMeasures()
{
    m_dPerimeter = 0.0;
    m_dArea = 0.0;
    if (m_arElement.IsEmpty())
        return 0.0;
    m_dMinHeight = m_dMinOffset = 1000.0;
    m_dMaxHeight = m_dMaxOffset = -1000.0;
    double sum = 0.0;
    for (const CSdElement& element : m_arElement) {
        m_dMinHeight = std::min(m_dMinHeight, element.m_dStartHeight);
        m_dMinOffset = std::min(m_dMinOffset, element.m_dStartOffset);
        m_dMaxHeight = std::max(m_dMaxHeight, element.m_dStartHeight);
        m_dMaxOffset = std::max(m_dMaxOffset, element.m_dStartOffset);
        sum += element.m_dEndOffset * element.m_dStartHeight - element.m_dEndHeight * element.m_dStartOffset;
        sum += 2.0 * element.m_nTurn * CircularSegmentArea(element.m_dLength, element.m_dRadius);
        m_dPerimeter += element.m_dLength;
    }
    const double firstRadius = m_arElement[0].m_dRadius;
    if (m_dMaxOffset - m_dMinOffset < kNarrowOutline && firstRadius > 0.001 &&
        firstRadius < kCircleRadiusLimit) {
        m_dMinOffset = -firstRadius;
        m_dMaxOffset = firstRadius;
    }
    m_dArea = std::fabs(sum) * 0.5;
    return m_dArea;
}
