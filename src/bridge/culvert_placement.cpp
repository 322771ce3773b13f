// A culvert body laid on the riro from its texts: centre, axis, the four corners on the two
// opening lines and the points of its structure lines, checked on the way.

#include "alignment/input_columns.h"
#include "alignment/pmzd_view.h"
#include "bridge/small_bridge_data.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "geometry/serial_names.h"
#include "model/model_host.h"

#include <cmath>

namespace {

constexpr double kAngleZero = 1e-5;

CPtEx CulvertPoint(const char* name, const char* code, double x, double y, double z)
{
    CPtEx point;
    point.name = name;
    point.code = code;
    point.x = x;
    point.y = y;
    point.z = z;
    return point;
}

CPtEx PolarFrom(const CPtEx& from, double azimuth, double distance)
{
    CPtEx point;
    PolarPoint(from.x, from.y, azimuth, distance, &point.x, &point.y);
    return point;
}

double NormalizedAngleOf(const CString& text)
{
    double angle = ParseAngleText(text);
    NormalizeAngle(&angle);
    return angle;
}

// An angle between the riro or the axis and a line across it, brought into (0, π].
double ReducedAngle(double angle)
{
    return angle > kPi ? angle - kPi : angle;
}

// A number of one of the body's own text forms ("*1", "2;3", "*300"): false, with the refusal
// in fault, when the text does not read whole.
bool ReadBodyNumber(const CString& text, double& value, CString& fault)
{
    fault = ReadTextNumber(text, value);
    return fault.IsEmpty();
}

// The elevation of an end: "*" first makes its opening level.
bool ReadEndElevation(const CString& text, bool& level, double& elevation, CString& fault)
{
    level = !text.IsEmpty() && text[0] == '*';
    return ReadBodyNumber(level ? text.Mid(1) : text, elevation, fault);
}

} // namespace

CString CQhBody::ComputePlacement()
{
    m_bComputed = 0;
    m_ptCenter = CPtEx();
    for (CPtEx& corner : m_ptCorners)
        corner = CPtEx();
    for (CPtEx& end : m_ptAxisEnds)
        end = CPtEx();
    m_arrStructurePoints.RemoveAll();

    CPmZdView* line = model_host::WholeLineModel();
    if (!line || line->GetPlanElementCount() == 0)
        return "必须输入平面设计线数据";
    if (m_strCenterStation.IsEmpty())
        return "必须输入桩号";
    m_zhStation.Reset();
    m_zhStation.station = line->ParseStation(m_strCenterStation);
    if (!m_zhStation.HasStation())
        return "所输入的桩号不存在，请对照检查断链数据。";
    line->EvaluatePlan(m_zhStation, true);
    if (!(m_zhStation.doneFlags & CZh::DonePlan))
        return "所输入的桩号不在平面设计线范围内。";
    const double tangent = m_zhStation.azimuth;

    if (m_strOpeningDirection.IsEmpty())
        m_strOpeningDirection = "斜交斜做";
    if (m_strLeftElevation.IsEmpty() != m_strRightElevation.IsEmpty())
        return "左右高程应同时输入，或同时不输。不输则不计算高程";
    if (m_strWidth.IsEmpty())
        return "宽度必须输入";
    // Nothing is laid out from a number that does not read whole.
    if (const CString untaken = FirstUntakenTextFault<CQhBody>(*this, whole_line_columns::kCulvertBodies);
        !untaken.IsEmpty())
        return untaken;
    double leftLength = 0.0;
    double rightLength = 0.0;
    ReadKeptNumber(whole_line_columns::kCulvertBodies[4].column, m_strLeftLength, leftLength);
    ReadKeptNumber(whole_line_columns::kCulvertBodies[5].column, m_strRightLength, rightLength);

    m_strLeftElevation.Replace("＊", "*");
    m_strRightElevation.Replace("＊", "*");
    bool leftLevel = false;
    bool rightLevel = false;
    double zLeft = 0.0;
    double zRight = 0.0;
    CString fault;
    if (!ReadEndElevation(m_strLeftElevation, leftLevel, zLeft, fault) ||
        !ReadEndElevation(m_strRightElevation, rightLevel, zRight, fault))
        return fault;

    m_strWidth.Replace("；", ";");
    CStringArray widths;
    SplitString(m_strWidth, widths, ';');
    double front = 0.0;
    double back = 0.0;
    if (widths.GetSize() >= 2) {
        if (!ReadBodyNumber(widths[0], front, fault) || !ReadBodyNumber(widths[1], back, fault))
            return fault;
    } else {
        if (!ReadBodyNumber(m_strWidth, front, fault))
            return fault;
        front /= 2.0;
        back = front;
    }
    if (front + back <= 0.0)
        return "宽度必须大于0";
    if (leftLength + rightLength <= 0.0)
        return "所输入的左右长度不可为0。";

    m_dAxisGrade = (zRight - zLeft) / (leftLength + rightLength);
    const double zCenter = zLeft + m_dAxisGrade * leftLength;

    double skew = kHalfPi;
    if (!m_strAngle.IsEmpty()) {
        skew = ReducedAngle(NormalizedAngleOf(m_strAngle));
        if (skew <= kAngleZero || std::fabs(skew - kPi) <= kAngleZero)
            return "所输入的夹角不可为0或180度。";
    }
    m_dAxisAzimuth = NormalizedAngle(tangent + skew);
    const double axis = m_dAxisAzimuth;

    m_ptCenter = CulvertPoint("P", "中心点", m_zhStation.x, m_zhStation.y, zCenter);
    if (!m_strCenterOffset.IsEmpty()) {
        m_strCenterOffset.Replace("＊", "*");
        const bool square = m_strCenterOffset[0] == '*';
        double offset = 0.0;
        if (!ReadBodyNumber(square ? m_strCenterOffset.Mid(1) : m_strCenterOffset, offset, fault))
            return fault;
        PolarPoint(m_zhStation.x, m_zhStation.y, square ? tangent + kHalfPi : axis, offset,
                   &m_ptCenter.x, &m_ptCenter.y);
    }

    CPtEx& leftEnd = m_ptAxisEnds[0];
    CPtEx& rightEnd = m_ptAxisEnds[1];
    leftEnd = PolarFrom(m_ptCenter, axis + kPi, leftLength);
    leftEnd.name = "ZX1";
    leftEnd.code = "轴线";
    leftEnd.z = zLeft;
    rightEnd = PolarFrom(m_ptCenter, axis, rightLength);
    rightEnd.name = "ZX2";
    rightEnd.code = "轴线";
    rightEnd.z = zRight;

    // The factors turn a perpendicular distance from the axis into a length along a cap line.
    double leftFactor = 1.0;
    double rightFactor = 1.0;
    if (m_strOpeningDirection.Find("正做") >= 0) {
        m_dLeftOpening = m_dRightOpening = NormalizedAngle(axis - kHalfPi);
    } else if (m_strOpeningDirection.Find("斜做") >= 0) {
        m_dLeftOpening = m_dRightOpening = tangent;
        leftFactor = rightFactor = 1.0 / std::sin(skew);
    } else {
        CStringArray angles;
        SplitString(m_strOpeningDirection, angles, ';');
        // A side left empty opens square to the axis. An angle of 0 or 180 degrees lays the cap
        // line along the axis: its skew factor 1/sin would put the corners out of reach.
        enum OpeningFault { None, Zero, Straight };
        const auto openingAngle = [](const CString& text, double& angle) {
            const double typed = text.IsEmpty() ? kHalfPi : NormalizedAngleOf(text);
            angle = ReducedAngle(typed);
            if (std::fabs(typed - kPi) <= kAngleZero)
                return Straight;
            // 360 degrees and just below reduce to about 180: they are a zero angle.
            return angle <= kAngleZero || kPi - angle <= kAngleZero ? Zero : None;
        };
        double leftAngle = 0.0;
        switch (openingAngle(angles[0], leftAngle)) {
        case Zero: return "斜交布置方式中所输入的左侧夹角不可为0。";
        case Straight: return "斜交布置方式中所输入的左侧夹角不可为0或180度。";
        case None: break;
        }
        m_dLeftOpening = NormalizedAngle(axis - leftAngle);
        leftFactor = 1.0 / std::sin(leftAngle);
        m_dRightOpening = m_dLeftOpening;
        rightFactor = leftFactor;
        if (angles.GetSize() >= 2) {
            double rightAngle = 0.0;
            switch (openingAngle(angles[1], rightAngle)) {
            case Zero: return "斜交布置方式中所输入的右侧夹角不可为0。";
            case Straight: return "斜交布置方式中所输入的右侧夹角不可为0或180度。";
            case None: break;
            }
            m_dRightOpening = NormalizedAngle(axis - rightAngle);
            rightFactor = 1.0 / std::sin(rightAngle);
        }
    }

    const struct {
        const CPtEx& end;
        double direction;
        double distance;
        bool level;
        const char* name;
        const char* code;
    } corners[4] = {
        {leftEnd, m_dLeftOpening + kPi, back * leftFactor, leftLevel, "ZT1", "左后"},
        {rightEnd, m_dRightOpening + kPi, back * rightFactor, rightLevel, "ZT2", "右后"},
        {leftEnd, m_dLeftOpening, front * leftFactor, leftLevel, "ZT3", "左前"},
        {rightEnd, m_dRightOpening, front * rightFactor, rightLevel, "ZT4", "右前"},
    };
    for (int i = 0; i < 4; ++i) {
        CPtEx& corner = m_ptCorners[i];
        corner = PolarFrom(corners[i].end, corners[i].direction, corners[i].distance);
        corner.name = corners[i].name;
        corner.code = corners[i].code;
        if (corners[i].level) {
            corner.z = corners[i].end.z;
        } else {
            double along = 0.0;
            double across = 0.0;
            WorldToLocal(m_ptCenter.x, m_ptCenter.y, axis, corner.x, corner.y, &along, &across);
            corner.z = zCenter + m_dAxisGrade * along;
        }
    }

    if (!m_strEdgeLines.IsEmpty()) {
        CStringArray items;
        SplitString(m_strEdgeLines, items, '|');
        for (const CString& item : items) {
            if (item.IsEmpty())
                continue;
            CStringArray fields;
            SplitString(item, fields, ';');
            if (fields.GetSize() < 4)
                continue;
            double distance = 0.0;
            double height = 0.0;
            if (!ReadBodyNumber(fields[2], distance, fault) || !ReadBodyNumber(fields[3], height, fault))
                return fault;
            CString prefix;
            int serial = 0;
            int kind = 0;
            SplitSerialName(fields[1], prefix, serial, kind);
            CPtEx left = PolarFrom(leftEnd, m_dLeftOpening, distance * leftFactor);
            left.z = leftEnd.z + height;
            left.name = MakeSerialName(prefix, serial, kind, 0);
            left.code = fields[0];
            CPtEx right = PolarFrom(rightEnd, m_dRightOpening, distance * rightFactor);
            right.z = rightEnd.z + height;
            right.name = MakeSerialName(prefix, serial, kind, 1);
            right.code = fields[0];
            m_arrStructurePoints.Add(left);
            m_arrStructurePoints.Add(right);
        }
    }

    m_bComputed = 1;
    return "";
}

CString CQhData::PlaceBody(int row)
{
    CQhBody& body = m_arrBody[row];
    if (body.m_bComputed)
        return "";
    const CString fault = body.ComputePlacement();
    if (fault.IsEmpty())
        return "";
    return "小桥涵主体数据第" + FormatInt(row + 1) + "行，桩号:" + body.m_strCenterStation + "，发现错误:" + fault;
}

CString CQhData::CheckBodies()
{
    for (int i = 0; i < m_arrBody.GetSize(); ++i) {
        const CString fault = PlaceBody(i);
        if (!fault.IsEmpty())
            return fault;
    }
    return "";
}
