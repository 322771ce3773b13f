// The units of a placed pier moved from its local frame onto the riro, with the elevations its
// elevation text gives them; a bridge's rows checked and placed in turn.

#include "alignment/pmzd_view.h"
#include "bridge/bridge.h"
#include "bridge/bridge_geometry.h"
#include "bridge/input_columns.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/model_host.h"
#include "platform/cstringarray.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kUnsetLevel = std::numeric_limits<double>::quiet_NaN();
// The angle between a round-ended pier's axes may differ from a right angle by this much.
constexpr double kSquareAxesSlack = 1e-5;
// A cross slope counts as worked out below this; 1e10 stands for none.
constexpr double kNoSlope = 1e10;
constexpr double kSlopeLimit = 1e9;

enum class LevelRule { None, Number, Structure, CrossSlope, Deck };

struct LevelCode {
    LevelRule rule = LevelRule::None;
    double value = 0.0;   // the elevation, or the height over the design level
};

// A code is read by its first byte: up to 'A' (digits, signs, a double-byte character) it is an
// elevation; 'D' keeps the structure level, 'G' follows the cross slope, any other letter puts
// every point at its own deck level. The refusal of its number when that does not read whole.
CString ReadLevelCode(const CString& code, LevelCode& read)
{
    read = LevelCode();
    if (code.IsEmpty())
        return CString();
    const signed char first = static_cast<signed char>(code[0]);
    if (first <= 'A') {
        read.rule = LevelRule::Number;
        return ReadTextNumber(code, read.value);
    }
    read.rule = first == 'D' ? LevelRule::Structure : first == 'G' ? LevelRule::CrossSlope : LevelRule::Deck;
    return ReadTextNumber(code.Mid(1), read.value);
}

bool IsSetLevel(double z)
{
    return z > -1e9;
}

// One item of a "|" or ";" list: the only one stands for all.
CString ItemFor(const CStringArray& items, int i)
{
    if (items.GetSize() == 1)
        return items[0];
    return i < items.GetSize() ? items[i] : CString();
}

class PierPlacer {
public:
    explicit PierPlacer(CBridge::CQlDt& pier) : m_pier(pier), m_line(model_host::WholeLineModel()) {}

    // "" when the unit was placed, else why it cannot be.
    CString PlaceUnit(const CBridge::CQlJg& component, CBridge::CQlJgUnit& unit, const LevelCode& code);

private:
    // The design level at a placed point plus the height; unset where the point is off the riro,
    // so that nothing is derived from it.
    double DeckLevel(double x, double y, double height) const
    {
        double level = 0.0;
        if (m_line && m_line->GetDesignLevelAtPoint(x, y, m_pier.m_zh.station, &level, "按车道", 3))
            return level + height;
        return kUnsetLevel;
    }

    void Name(CString& name) const
    {
        if (!m_pier.m_strDtNo.IsEmpty())
            name.Replace("*", m_pier.m_strDtNo);
    }

    void Place(double x0, double y0, double hz, double zz, double& x, double& y) const
    {
        AxisOffsetPoint(x0, y0, hz, zz, x, y);
    }

    CBridge::CQlDt& m_pier;
    CPmZdView* m_line;
};

CString PierPlacer::PlaceUnit(const CBridge::CQlJg& component, CBridge::CQlJgUnit& unit, const LevelCode& code)
{
    const double pierHz = m_pier.m_dHzAzimuth;
    const double pierZz = m_pier.m_dZzAzimuth;
    CPtEx& centre = unit.m_ptCenter;
    double yc = centre.y;
    Place(m_pier.m_dCenterX, m_pier.m_dCenterY, pierHz, pierZz, centre.x, centre.y);
    if (code.rule == LevelRule::Number)
        centre.z = code.value;
    else if (code.rule != LevelRule::None)
        centre.z = DeckLevel(centre.x, centre.y, code.value);
    Name(centre.name);
    const double zc = centre.z;

    const CString& shape = component.m_strForm;
    if (shape.Find("圆形") == 0) {
        unit.m_dHzAzimuth = pierHz;
        unit.m_dZzAzimuth = pierHz - kHalfPi;
        for (CCadPt& point : unit.m_aCross) {
            Place(centre.x, centre.y, unit.m_dHzAzimuth, unit.m_dZzAzimuth, point.x, point.y);
            Name(point.name);
            point.z = zc;
        }
        return CString();
    }

    // A free outline is drawn about the pier centre, the others about their own centre.
    const bool freeOutline = shape.Find("其他") == 0;
    unit.m_dHzAzimuth = pierHz;
    unit.m_dZzAzimuth = pierZz;
    double reachA = 0.0;
    double reachB = 0.0;
    if (freeOutline) {
        reachA = std::fabs(unit.m_aCross[0].y - yc);
        reachB = std::fabs(unit.m_aCross[1].y - yc);
    } else {
        if (unit.m_dSizeA < 0.0) {
            unit.m_dHzAzimuth = pierZz + kHalfPi;
        } else if (unit.m_dSizeB < 0.0) {
            unit.m_dZzAzimuth = pierHz - kHalfPi;
        } else if (shape.Find("圆") == 0 &&
                   std::fabs(AngleDifference(pierZz, pierHz, 0) - kHalfPi) > kSquareAxesSlack) {
            return "模板：" + component.m_strMbName + component.m_strPart + "的结构形式为" + shape +
                   "，该形式只适用于纵横轴垂直的情况，可以在结构尺寸中纵横轴长度输入负号表示垂直。"
                   "结构物确实纵横轴不垂直但又存在圆弧，请选择结构 形式为“其他”。";
        }
        reachA = reachB = std::fabs(unit.m_aCross[0].y);
        yc = 0.0;
    }
    const double originX = freeOutline ? m_pier.m_dCenterX : centre.x;
    const double originY = freeOutline ? m_pier.m_dCenterY : centre.y;
    const double hz = unit.m_dHzAzimuth;
    const double zz = unit.m_dZzAzimuth;
    for (CCadPt& point : unit.m_aCross) {
        Place(originX, originY, hz, zz, point.x, point.y);
        Name(point.name);
    }

    const bool levelled = IsSetLevel(zc);
    double slopeA = kNoSlope;
    double slopeB = kNoSlope;
    if (code.rule == LevelRule::CrossSlope && levelled) {
        // The transverse ends take their own deck level; the outline is sloped between them.
        CArray<CCadPt>& ends = unit.m_aCross;
        ends[0].z = DeckLevel(ends[0].x, ends[0].y, code.value);
        if (IsSetLevel(ends[0].z))
            slopeA = (ends[0].z - zc) / reachA;
        ends[1].z = DeckLevel(ends[1].x, ends[1].y, code.value);
        if (IsSetLevel(ends[1].z))
            slopeB = (ends[1].z - zc) / reachB;
        ends[2].z = ends[3].z = zc;
    }
    for (CCadPt& corner : unit.m_aCorner) {
        const double y = corner.y;
        if (slopeA < kSlopeLimit && y < 0.0)
            corner.z = zc - (y - yc) * slopeA;
        else if (slopeB < kSlopeLimit && y >= 0.0)
            corner.z = zc + (y - yc) * slopeB;
        Place(originX, originY, hz, zz, corner.x, corner.y);
        Name(corner.name);
    }

    if (!levelled)
        return CString();
    const auto setAll = [&unit](auto level) {
        for (CArray<CCadPt>* points : {&unit.m_aCorner, &unit.m_aCross})
            for (CCadPt& point : *points)
                point.z = level(point);
    };
    if (code.rule == LevelRule::Number || code.rule == LevelRule::Structure)
        setAll([zc](const CCadPt&) { return zc; });
    else if (code.rule == LevelRule::Deck)
        setAll([&](const CCadPt& point) { return DeckLevel(point.x, point.y, code.value); });
    return CString();
}

} // namespace

CString CBridge::CQlDt::PlaceComponents()
{
    const CString prepared = PrepareComponents();
    if (!prepared.IsEmpty())
        return prepared;
    CStringArray parts;
    if (!m_strElev.IsEmpty())
        SplitString(m_strElev, parts, '|');
    CBridge* model = model_host::BridgeModel();
    PierPlacer placer(*this);
    for (int i = 0; i < m_aJg.GetSize(); ++i) {
        CQlJg& component = m_aJg[i];
        // A hidden part stays in the pier's frame, but still takes up its place in the text.
        if (model && !model->FindShowSetting(component.m_strPart).m_bShow)
            continue;
        CStringArray codes;
        const CString part = ItemFor(parts, i);
        if (!part.IsEmpty())
            SplitString(part, codes, ';');
        for (int j = 0; j < component.m_aUnit.GetSize(); ++j) {
            LevelCode level;
            if (const CString unread = ReadLevelCode(ItemFor(codes, j), level); !unread.IsEmpty())
                return unread + "。";
            const CString fault = placer.PlaceUnit(component, component.m_aUnit[j], level);
            if (!fault.IsEmpty())
                return fault;
        }
    }
    return CString();
}

CString CBridge::CQl::CheckAndCompute()
{
    m_bComputed = 0;
    for (int i = 0; i < m_aDt.GetSize(); ++i) {
        CQlDt& pier = m_aDt[i];
        const CString row = "第" + FormatInt(i + 1) + "行" + pier.m_strName + "数据有误，";
        if (const CString untaken = bridge_columns::PierTextFault(pier); !untaken.IsEmpty())
            return row + untaken + "。";
        if (pier.m_strStation.IsEmpty())
            return row + "桩号必须输入。";
        if (pier.m_strJg.IsEmpty())
            return row + "必须选择桥梁结构模板。";
        pier.m_aJg.RemoveAll();
        const CString fault = pier.PlaceComponents();
        if (!fault.IsEmpty())
            return row + fault;
    }
    m_bComputed = 1;
    return CString();
}
