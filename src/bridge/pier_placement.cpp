// A pier or abutment laid on the riro from its texts: the station on the centre line, the short
// name of its points, its centre and the azimuths of its two axes, and the components of its
// structure text with their units.

#include "alignment/pmzd_view.h"
#include "bridge/bridge.h"
#include "bridge/input_columns.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/model_host.h"
#include "platform/cstringarray.h"

#include <cmath>

namespace {

// An axis closer than this to the line or to the other axis makes no pier.
constexpr double kSmallestPierAxisAngle = 0.1;
// Offsets up to this are none: the centre stays on the line.
constexpr double kNoOffset = 1e-6;

// An angle typed between two directions, 90 degrees when empty, folded into [0, π].
double AxisAngle(const CString& text)
{
    if (text.IsEmpty())
        return kHalfPi;
    const double angle = NormalizedAngle(ParseAngleText(text));
    return angle > kPi ? angle - kPi : angle;
}

// Whether `to` lies within half a turn clockwise of `from`.
bool WithinHalfTurnClockwise(double from, double to)
{
    const double turn = AngleDifference(from, to, 0);
    return turn >= 0.0 && turn <= kPi;
}

double ReversedAzimuth(double azimuth)
{
    return NormalizedAngle(azimuth + kPi);
}

// The short name of a pier's points: "3#墩" gives "3", "12号台" gives "12".
CString ShortPierName(const CString& name)
{
    int end = name.Find('#');
    if (end < 0)
        end = name.Find("号");
    return end > 0 ? name.Left(end) : name;
}

// Direct component data: a "|" after the first character.
bool HoldsDirectData(const CString& structure)
{
    int bar = structure.Find('|');
    if (bar == 0)
        bar = structure.Find('|', 1);
    return bar > 0;
}

} // namespace

CString CBridge::CQlDt::ComputePlacement()
{
    if (m_strStation.IsEmpty()) {
        m_zh.Reset();
        return CString();
    }
    CPmZdView* line = model_host::WholeLineModel();
    m_zh.station = line ? line->ParseStation(m_strStation) : CZh().station;
    if (!m_zh.HasStation())
        return "墩台桩号不存在";
    // An edited plan is laid out again before the station is looked up on it.
    line->GetPlanElementCount();
    line->EvaluateStation(m_zh, true, false);
    if (!(m_zh.doneFlags & CZh::DonePlan))
        return "墩台桩号超出线路范围";
    m_strDtNo = ShortPierName(m_strName);

    CStringArray fields;
    SplitString(m_strCenter, fields, ';');
    fields.SetSize(6);
    m_strOffsetMode = fields[0].IsEmpty() ? CString("斜向偏移") : fields[0];
    ReadKeptNumber(bridge_columns::kCentreFields[1], fields[1], m_dOffset);

    const double lineAzimuth = m_zh.azimuth;
    if (fields[2] == "方位角") {
        // The transverse axis points to the right of the line.
        m_dHzAzimuth = NormalizedAngle(ParseAngleText(fields[3]));
        if (!WithinHalfTurnClockwise(lineAzimuth, m_dHzAzimuth))
            m_dHzAzimuth = ReversedAzimuth(m_dHzAzimuth);
    } else {
        const double angle = AxisAngle(fields[3]);
        if (std::fabs(angle) < kSmallestPierAxisAngle)
            return "墩台横轴夹角不可太小";
        m_dHzAzimuth = lineAzimuth + angle;
    }
    if (fields[4] == "平行中线") {
        m_dZzAzimuth = lineAzimuth;
    } else if (fields[4] == "方位角") {
        // The longitudinal axis runs so that the transverse one lies clockwise of it.
        m_dZzAzimuth = NormalizedAngle(ParseAngleText(fields[5]));
        if (!WithinHalfTurnClockwise(m_dZzAzimuth, m_dHzAzimuth))
            m_dZzAzimuth = ReversedAzimuth(m_dZzAzimuth);
    } else {
        const double angle = AxisAngle(fields[5]);
        if (std::fabs(angle) < kSmallestPierAxisAngle)
            return "墩台纵轴夹角不可太小";
        m_dZzAzimuth = m_dHzAzimuth - angle;
    }

    m_dCenterX = m_zh.x;
    m_dCenterY = m_zh.y;
    if (std::fabs(m_dOffset) > kNoOffset) {
        const double direction = m_strOffsetMode.Find("垂直") == 0 ? lineAzimuth + kHalfPi : m_dHzAzimuth;
        PolarPoint(m_zh.x, m_zh.y, direction, m_dOffset, &m_dCenterX, &m_dCenterY);
    }

    if (m_strJg.IsEmpty())
        return CString();
    const CBridge* model = model_host::BridgeModel();
    if (!model || model->ParseStructureText(m_strJg, m_aJg) == 0) {
        if (HoldsDirectData(m_strJg))
            return "桥梁墩台数据中桥梁结构数据有误。";
        return "桥梁墩台数据中桥梁结构模板( 名称：" + m_strJg + " )不存在，请重新选择模板或直接录入数据。";
    }
    for (CQlJg& component : m_aJg)
        if (component.m_aUnit.IsEmpty() && !component.ComputeUnits().IsEmpty())
            return "桥梁墩台数据中桥梁结构模板数据有误。";
    return CString();
}
