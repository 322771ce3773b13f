// The units of a structure component built from its shape and coded sizes: number, size text,
// centre, outline with its arcs as bulges and the ends of its two centre lines, all in the pier's
// local plane (x longitudinal, y transverse).

#include "alignment/pmzd_view.h"
#include "bridge/bridge.h"
#include "bridge/input_columns.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "geometry/serial_names.h"
#include "model/model_host.h"
#include "platform/cstringarray.h"

#include <cmath>
#include <span>
#include <vector>

namespace {

// Closer than this, a corner radius equals a half length and its two quarter arcs merge.
constexpr double kSameRadius = 0.0001;
// A free polygon's arc radius that matches half its chord this closely makes a half circle.
constexpr double kHalfCircleSlack = 0.001;
// Below this a free polygon's radius means a straight side.
constexpr double kNoRadius = 1e-10;
// Without a whole-line model the sizes are written as a new project writes distances.
constexpr int kNewProjectDistanceDecimals = 3;

bool ShapeStartsWith(const CString& shape, const char* word)
{
    return shape.Find(word) == 0;
}

// A size field of a size text its fields were found to take; a missing or empty one reads 0.
double SizeField(const CStringArray& fields, int i)
{
    const std::span<const CInputColumn> columns = bridge_columns::kSizeFields;
    return i < fields.GetSize() ? TakenNumber(columns[static_cast<size_t>(i) % columns.size()], fields[i]) : 0.0;
}

CStringArray UnitFields(const CString& unitText, int count)
{
    CStringArray fields;
    SplitString(unitText, fields, ';');
    fields.SetSize(count);
    return fields;
}

struct LocalPoint {
    double x;
    double y;
    double bulge = 0.0;
};

void AddUnitPoint(CArray<CCadPt>& points, double x, double y, double bulge, const CString& name)
{
    AddCadPt(points, x, y, CCadPt::kUnsetZ, bulge, name);
}

void TakeNumbering(CBridge::CQlJgUnit& unit, const CString& field)
{
    SplitSerialName(field, unit.m_strPrefix, unit.m_nSerial, unit.m_nSerialKind);
}

CString UnitNumber(const CBridge::CQlJgUnit& unit, int step)
{
    return MakeSerialName(unit.m_strPrefix, unit.m_nSerial, unit.m_nSerialKind, step);
}

// The name of a unit's group of n outline vertices, in decimal: *C5 of a four-cornered shape is
// group *C2.
CString GroupName(const CBridge::CQlJgUnit& unit, int n)
{
    return MakeSerialName(unit.m_strPrefix, unit.m_nSerial / n + 1, 0, 0);
}

void AddCrossPoints(CBridge::CQlJgUnit& unit, const CString& base, const LocalPoint (&ends)[4])
{
    for (int j = 0; j < 4; ++j)
        AddUnitPoint(unit.m_aCross, ends[j].x, ends[j].y, 0.0, base + "-" + FormatInt(j + 1) + "'");
}

// The outline of a built-in shape, its vertices named on from the unit's number, and its centre
// named by its group.
void SetOutline(CBridge::CQlJgUnit& unit, const std::vector<LocalPoint>& outline,
                const LocalPoint (&crossEnds)[4])
{
    for (int k = 0; k < static_cast<int>(outline.size()); ++k)
        AddUnitPoint(unit.m_aCorner, outline[k].x, outline[k].y, outline[k].bulge, UnitNumber(unit, k));
    const CString group = GroupName(unit, static_cast<int>(outline.size()));
    unit.m_ptCenter.name = group + "中心";
    AddCrossPoints(unit, group, crossEnds);
}

class UnitBuilder {
public:
    UnitBuilder(CBridge::CQlJg& component, int cornerMode, int decimals)
        : m_component(component), m_cornerMode(cornerMode), m_decimals(decimals)
    {
    }

    CString Circles(const CStringArray& unitTexts);
    CString FreePolygon(const CStringArray& vertexTexts);
    CString Outlines(const CStringArray& unitTexts);

private:
    CString Length(double value) const { return FormatDouble(value, -m_decimals); }
    // The outline of corner radius r, or why there is none.
    CString RoundedCorners(CBridge::CQlJgUnit& unit, double a, double b, double r) const;

    CBridge::CQlJg& m_component;
    int m_cornerMode;
    int m_decimals;
    // The bulge of a quarter circle; the built-in shapes go round so that every arc bends left.
    const double m_q = -std::tan(kPi / 8);
};

CString UnitBuilder::Circles(const CStringArray& unitTexts)
{
    for (const CString& text : unitTexts) {
        CBridge::CQlJgUnit unit;
        const CStringArray fields = UnitFields(text, 4);
        TakeNumbering(unit, fields[0]);
        unit.m_strName = UnitNumber(unit, 0);
        unit.m_ptCenter.name = unit.m_strName;
        unit.m_ptCenter.x = SizeField(fields, 1);
        unit.m_ptCenter.y = SizeField(fields, 2);
        double diameter = SizeField(fields, 3);
        if (diameter == 0.0)
            diameter = 1.0;
        unit.m_dSizeA = diameter;
        unit.m_dRadius = diameter / 2;
        unit.m_strSizeText = "D" + Length(diameter);
        const double r = unit.m_dRadius;
        AddCrossPoints(unit, unit.m_strName, {{0, -r}, {0, r}, {-r, 0}, {r, 0}});
        m_component.m_aUnit.Add(std::move(unit));
    }
    return CString();
}

CString UnitBuilder::FreePolygon(const CStringArray& vertexTexts)
{
    const int n = vertexTexts.GetSize();
    if (n < 3)
        return "桥梁结构形式为其他，角点数量最少需要3个。";
    CBridge::CQlJgUnit unit;
    double minX = 1e10, minY = 1e10, maxX = -1e10, maxY = -1e10;
    double sumX = 0.0, sumY = 0.0;
    for (int i = 0; i < n; ++i) {
        const CStringArray fields = UnitFields(vertexTexts[i], 4);
        if (i == 0)
            TakeNumbering(unit, fields[0]);
        const double x = SizeField(fields, 1);
        const double y = SizeField(fields, 2);
        // The radius waits in the bulge's place until the arcs are worked out.
        AddUnitPoint(unit.m_aCorner, x, y, SizeField(fields, 3), fields[0]);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        sumX += x;
        sumY += y;
    }
    CArray<CCadPt>& vertices = unit.m_aCorner;
    for (int i = 0; i < n; ++i) {
        const double radius = vertices[i].bulge;
        if (std::fabs(radius) < kNoRadius)
            continue;
        const CCadPt& next = vertices[(i + 1) % n];
        const double chord = PointDistance(vertices[i].x, vertices[i].y, next.x, next.y);
        const double span = 2 * std::fabs(radius);
        double bulge = 1.0;
        if (std::fabs(chord - span) >= kHalfCircleSlack) {
            if (chord > span)
                return "桥梁结构形式为其他，第" + FormatInt(i + 1) + "点输入有半径R=" + FormatDouble(radius, -8) +
                       "。但该半径太小，无法使用圆弧连接到下一点。";
            bulge = std::tan(std::asin(chord / span) / 2);
        }
        vertices[i].bulge = radius > 0 ? -bulge : bulge;
    }
    unit.m_ptCenter.x = sumX / n;
    unit.m_ptCenter.y = sumY / n;
    const CString group = GroupName(unit, n);
    unit.m_ptCenter.name = group + "中心";
    // Along the unit's two centre lines to the bounds; the polygon's points are the pier's own.
    const double cx = unit.m_ptCenter.x;
    const double cy = unit.m_ptCenter.y;
    const double reach[4][2] = {{unit.m_dHzAzimuth, minY - cy},
                                {unit.m_dHzAzimuth, maxY - cy},
                                {unit.m_dZzAzimuth, minX - cx},
                                {unit.m_dZzAzimuth, maxX - cx}};
    LocalPoint ends[4];
    for (int j = 0; j < 4; ++j)
        PolarPoint(cx, cy, reach[j][0], reach[j][1], &ends[j].x, &ends[j].y);
    AddCrossPoints(unit, group, ends);
    m_component.m_aUnit.Add(std::move(unit));
    return CString();
}

CString UnitBuilder::Outlines(const CStringArray& unitTexts)
{
    const CString& shape = m_component.m_strForm;
    for (const CString& text : unitTexts) {
        CBridge::CQlJgUnit unit;
        CStringArray fields = UnitFields(text, 6);
        TakeNumbering(unit, fields[0]);
        unit.m_strName = UnitNumber(unit, 0);
        unit.m_ptCenter.x = SizeField(fields, 1);
        unit.m_ptCenter.y = SizeField(fields, 2);
        unit.m_dSizeA = SizeField(fields, 3);
        unit.m_dSizeB = SizeField(fields, 4);
        const double a = std::fabs(unit.m_dSizeA) / 2;
        const double b = std::fabs(unit.m_dSizeB) / 2;
        if (a == 0.0 || b == 0.0)
            return "桥梁结构形式为" + shape + "，结构尺寸中纵横向长度不应为0。";
        // A negative length lays that side square to the other axis; the table marks it "⊥".
        fields[3].Replace("-", "⊥");
        fields[4].Replace("-", "⊥");
        unit.m_strSizeText = fields[3] + "×" + fields[4];

        const double q = m_q;
        if (ShapeStartsWith(shape, "四边") || m_cornerMode == 2) {
            // The drawing lays the true ends or corners over the rectangle: it needs their radius.
            if (ShapeStartsWith(shape, "圆端"))
                unit.m_dRadius = b;
            else if (ShapeStartsWith(shape, "圆角"))
                unit.m_dRadius = SizeField(fields, 5);
            SetOutline(unit, {{-b, -a}, {b, -a}, {b, a}, {-b, a}}, {{0, -a}, {0, a}, {-b, 0}, {b, 0}});
        } else if (ShapeStartsWith(shape, "圆端")) {
            unit.m_dRadius = b;
            unit.m_strSizeText += "圆端R" + Length(b);
            SetOutline(unit, {{-b, -a, q}, {0, -a - b, q}, {b, -a}, {b, a, q}, {0, a + b, q}, {-b, a}},
                       {{0, -a - b}, {0, a + b}, {-b, 0}, {b, 0}});
        } else if (ShapeStartsWith(shape, "圆角")) {
            const CString fault = RoundedCorners(unit, a, b, SizeField(fields, 5));
            if (!fault.IsEmpty())
                return fault;
        } else {
            // Without an outline the unit could be neither listed nor drawn.
            return "桥梁结构形式为" + shape + "，无法计算结构角点。结构形式应为圆形、四边形、圆端形、圆角形或其他。";
        }
        m_component.m_aUnit.Add(std::move(unit));
    }
    return CString();
}

CString UnitBuilder::RoundedCorners(CBridge::CQlJgUnit& unit, double a, double b, double r) const
{
    unit.m_dRadius = r;
    unit.m_strSizeText += "圆角R" + Length(r);
    if (r == 0.0)
        return "桥梁结构形式为圆角形，结构尺寸中应输入圆角半径。";
    if (r > b + kSameRadius || r > a + kSameRadius)
        return "桥梁结构形式为圆角形，结构尺寸中的圆角半径不应大于纵横向长度的一半。";
    // A straight side between two corner arcs only where the radius falls short of its half
    // length; otherwise the two quarter arcs at that end make one half circle.
    const bool sidesAlong = b - r > kSameRadius;
    const bool sidesAcross = a - r > kSameRadius;
    const double q = m_q;
    std::vector<LocalPoint> outline;
    outline.push_back({-b, r - a, q});
    if (sidesAlong)
        outline.push_back({r - b, -a});
    outline.push_back({b - r, -a, q});
    if (sidesAcross)
        outline.push_back({b, r - a});
    outline.push_back({b, a - r, q});
    if (sidesAlong)
        outline.push_back({b - r, a});
    outline.push_back({r - b, a, q});
    if (sidesAcross)
        outline.push_back({-b, a - r});
    SetOutline(unit, outline, {{0, -a}, {0, a}, {-b, 0}, {b, 0}});
    return CString();
}

} // namespace

CString CBridge::CQlJg::ComputeUnits()
{
    m_aUnit.RemoveAll();
    m_strSize.TrimRight('|');
    if (m_strSize.IsEmpty())
        return "桥梁结构尺寸数据未输入";
    // A size is read whole or refuses the component, never from the digits before a bad character.
    if (const CString fault = KeptTextFault(bridge_columns::kComponents[3].column, bridge_columns::kSizeFields, m_strSize);
        !fault.IsEmpty())
        return fault;
    CStringArray unitTexts;
    SplitString(m_strSize, unitTexts, '|');

    int cornerMode = CQlJgShow().m_nCorner;
    if (CBridge* model = model_host::BridgeModel())
        cornerMode = model->FindShowSetting(m_strPart).m_nCorner;
    int decimals = kNewProjectDistanceDecimals;
    if (const CPmZdView* line = model_host::WholeLineModel())
        decimals = line->m_nDistanceDecimals;

    UnitBuilder builder(*this, cornerMode, decimals);
    if (ShapeStartsWith(m_strForm, "圆形"))
        return builder.Circles(unitTexts);
    if (ShapeStartsWith(m_strForm, "其他"))
        return builder.FreePolygon(unitTexts);
    return builder.Outlines(unitTexts);
}

CString CBridge::CQlJg::CheckSizes() const
{
    CQlJg trial = *this;
    return trial.ComputeUnits();
}
