/*
 * Generates one side of a construction line as points running outward from the centre, and turns
 * such points into line text. GenerateConstructionSide seeds the points with the centre and picks
 * a builder; the crossfall, edge-elevation and entered-line builders end the points where they
 * meet the section's design line, while the trough and clearing lines are copied whole. A failure
 * comes back as the message text. Points can also come from a drawn polyline, and
 * FormatConstructionSide writes them in the requested types.
 */
#include "crosssection/construction_side_line.h"

#include "alignment/pmzd_view.h"
#include "crosssection/section_strings.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/model_host.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kUnsuitedSection = "本断面不适合使用本施工线生成方式，请尝试使用其它方式。";

CString ConstructionSideWord(int side)
{
    return side ? "左" : "右";
}

// Where capping began, then what it added: the riro surface and the template's fixed parts are
// never met. A fill side without a wall also ends in its outer ditch. Read in place from the
// section's parts: a copy per section would pass twice over memory a long run does not keep.
class CDesignLine {
public:
    // Keeps pointers into section, so the section must outlive this object and its side arrays
    // must not change meanwhile. Without a surface the line starts at the centre on the design
    // elevation.
    CDesignLine(CHdm::CDDmSj& section, int side)
    {
        const CArray<CDataUnit>& surface = section.Surface(side);
        m_start = surface.IsEmpty() ? CDataUnit{0.0, section.m_dDesignElev} : surface[surface.GetSize() - 1];
        m_parts[0] = &section.SideLine(side);
        if (!section.IsCut(side) && section.WallKind(side) == 0)
            m_parts[1] = &section.Outer(side);
    }

    // Offers the segments from the first on to stop(a, b) until it holds; whether one did.
    template <class Stop>
    bool FindSegment(Stop&& stop) const
    {
        // The previous point carries over from one part to the next, so the joins between start,
        // side line and outer ditch count as segments too.
        const CDataUnit* before = &m_start;
        for (const CArray<CDataUnit>* part : m_parts) {
            if (!part)
                continue;
            for (const CDataUnit& p : *part) {
                if (stop(*before, p))
                    return true;
                before = &p;
            }
        }
        return false;
    }

    // The first crossing of the segment from (x1, y1) to (x2, y2); false and the outputs untouched
    // when there is none.
    bool FirstCrossing(double x1, double y1, double x2, double y2, double& outX, double& outY) const
    {
        return FindSegment([&](const CDataUnit& a, const CDataUnit& b) {
            // Local results, so that outX and outY change only on a hit. The coordinates come in
            // by value, so a caller may pass the very point it wants replaced as output.
            double x = 0.0;
            double y = 0.0;
            if (!IntersectSegments(x1, y1, x2, y2, a.x, a.y, b.x, b.y, &x, &y))
                return false;
            outX = x;
            outY = y;
            return true;
        });
    }

private:
    CDataUnit m_start;
    const CArray<CDataUnit>* m_parts[2] = {nullptr, nullptr};
};

// Steps outward from the centre on the construction surface, appending a point at each move. Plate
// levels are shifted by m_dz: with centre 101.2 and design elevation 102, m_dz is -0.8 and a plate
// level of 101.9 is written as 101.1. The centre point itself has to be in points already.
class CCrossfallWalk {
public:
    CCrossfallWalk(CHdm::CDDmSj& section, int side, double centre, CArray<CDataUnit>& points)
        : m_plates(side ? section.m_Zh.leftPlates : section.m_Zh.rightPlates),
          m_dz(centre - section.m_dDesignElev), m_points(points), m_y(centre)
    {
        if (const CPmZdView* line = model_host::WholeLineModel()) {
            m_standard = side ? &line->m_BzhHdm.m_arrLeft : &line->m_BzhHdm.m_arrRight;
            m_carriageway = side ? line->m_BzhHdm.m_nLeftCarriageway : line->m_BzhHdm.m_nRightCarriageway;
        }
        // An index past the stake's plates counts as no carriageway; callers test Carriageway
        // before they use CarriagewayCrossfall, which indexes the array directly.
        if (m_carriageway >= m_plates.GetSize())
            m_carriageway = -1;
    }

    // Plates first to last - 1 parallel to the design surface, a sidewalk's kerb as a step.
    void PlatesUpTo(int last)
    {
        for (int j = 0; j < last; ++j) {
            const CZh::CBk& plate = m_plates[j];
            if (plate.width < 1e-10)
                continue;
            if (m_standard && j < m_standard->GetSize()) {
                const CPmZdView::CBzhHdm::CBk& standard = (*m_standard)[j];
                if (standard.m_strKind == "人行道" && std::fabs(standard.m_dKerbHeight) > 0.0001) {
                    // The kerb adds a second point at the same offset, a vertical step. The
                    // plate's outer elevation is then set from its level, not added to the step.
                    m_y += standard.m_dKerbHeight;
                    Add();
                }
            }
            m_x += plate.width;
            m_y = m_dz + plate.level;
            Add();
        }
    }
    int PlateCount() const { return m_plates.GetSize(); }
    int Carriageway() const { return m_carriageway; }
    double CarriagewayCrossfall() const { return m_plates[m_carriageway].crossfall; }
    double X() const { return m_x; }
    double Y() const { return m_y; }
    void Add() { m_points.Add(CDataUnit{m_x, m_y}); }
    void MoveTo(double x, double y)
    {
        m_x = x;
        m_y = y;
        Add();
    }

private:
    const CArray<CZh::CBk>& m_plates;
    const CArray<CPmZdView::CBzhHdm::CBk>* m_standard = nullptr;
    int m_carriageway = -1;
    double m_dz;
    CArray<CDataUnit>& m_points;
    double m_x = 0.0;
    double m_y;
};

CString NoCarriageway(const char* modeName, int side)
{
    return CString("您选择的横坡方式是“") + modeName + "”横坡，但道板块设置中" + ConstructionSideWord(side) + "侧无车道。";
}

CString ByCrossfall(CHdm::CDDmSj& section, int side, const CSideLineChoice& choice, double centre,
                    CArray<CDataUnit>& points, const CDesignLine& design)
{
    CCrossfallWalk walk(section, side, centre, points);
    const double edge = side ? section.m_Zh.leftWidth : section.m_Zh.rightWidth;
    switch (choice.crossfallMode) {
    case 0:
        walk.PlatesUpTo(walk.PlateCount());
        break;
    case 1:
        if (walk.Carriageway() < 0)
            return NoCarriageway("车道外按车道", side);
        walk.PlatesUpTo(walk.Carriageway());
        walk.MoveTo(edge, walk.Y() + (edge - walk.X()) * walk.CarriagewayCrossfall());
        break;
    case 2:
        if (walk.Carriageway() < 0)
            return NoCarriageway("全按车道横坡", side);
        walk.MoveTo(edge, centre + walk.CarriagewayCrossfall() * edge);
        break;
    default:
        // A percentage is the rise over 100 units of width, so -3 puts the point 3 below centre at
        // offset 100.
        walk.MoveTo(100.0, centre + choice.crossfallPercent);
        break;
    }
    // Every plate narrower than the threshold leaves no segment to prolong.
    const int n = points.GetSize();
    if (n < 2)
        return kUnsuitedSection;
    // Only the last segment is prolonged and searched, from its inner end: (0, 100) to (10, 99.8)
    // is stretched to (1010, 79.8). The crossing replaces the last point, so the line may end
    // short of it or beyond.
    const CDataUnit p = points[n - 2];
    CDataUnit& last = points[n - 1];
    const double ex = last.x + 100.0 * (last.x - p.x);
    const double ey = last.y + 100.0 * (last.y - p.y);
    if (!design.FirstCrossing(p.x, p.y, ex, ey, last.x, last.y))
        return ConstructionSideWord(side) + "侧施工线无法生成，请检查所输中桩施工高程及横坡值。";
    return CString();
}

CString ByEdgeElevation(int side, double h, CArray<CDataUnit>& points, const CDesignLine& design)
{
    CDataUnit a;
    CDataUnit b;
    // The search ends at the first segment spanning h, rising or falling, and leaves its ends in a
    // and b.
    const bool found = design.FindSegment([&](const CDataUnit& from, const CDataUnit& to) {
        a = from;
        b = to;
        return (a.y <= h && h <= b.y) || (b.y <= h && h <= a.y);
    });
    if (!found)
        return ConstructionSideWord(side) + "侧施工线无法生成，请检查所输高程或尝试使用其它方式。";
    // A nearly level segment would divide by almost zero, and a nearly vertical one is refused as
    // well, even if a later segment also spans h.
    if (std::fabs(b.y - a.y) < 0.001 || std::fabs(b.x - a.x) < 0.001)
        return kUnsuitedSection;
    // From (10, 100) to (16, 96), elevation 98 lies at offset 10 + (-2 / -4) * 6 = 13.
    points.Add(CDataUnit{a.x + (h - a.y) / (b.y - a.y) * (b.x - a.x), h});
    return CString();
}

CString ByEnteredLine(const CZh& stake, int side, const CSideLineChoice& choice, double centre,
                      CArray<CDataUnit>& points, const CDesignLine& design, const CString& entered)
{
    if (entered.IsEmpty())
        return ConstructionSideWord(side) + "侧施工线尚未输入。";
    const CString fault =
        ParseGroundLinePoints(entered, points, choice.offsetType, choice.heightType, centre, stake.x, stake.y);
    const int n = points.GetSize();
    if (!fault.IsEmpty() || n < 2)
        return ConstructionSideWord(side) + "侧施工线输入格式有误，请参考帮助。";
    // The last segment is stretched to 100 times its length so that a line entered too short can
    // still reach the design line: (4, 99) to (6, 98.5) then ends at (204, 49).
    const CDataUnit before = points[n - 2];
    points[n - 1].x = before.x + 100.0 * (points[n - 1].x - before.x);
    points[n - 1].y = before.y + 100.0 * (points[n - 1].y - before.y);
    for (int k = 0; k + 1 < n; ++k) {
        CDataUnit crossing;
        if (design.FirstCrossing(points[k].x, points[k].y, points[k + 1].x, points[k + 1].y, crossing.x, crossing.y)) {
            points.SetSize(k + 1);
            points.Add(crossing);
            return CString();
        }
    }
    return "已输入的" + ConstructionSideWord(side) + "侧施工线无法与设计线相交。";
}

// The points become a copy of the line, whose first point gives the centre elevation.
void CopyLine(const CArray<CDataUnit>& line, double& centre, CArray<CDataUnit>& points)
{
    // The copy also removes the centre point set beforehand, so an empty line gives no points and
    // leaves centre as it was.
    points.Copy(line);
    if (!points.IsEmpty())
        centre = points[0].y;
}

// A difference to the point before as written, the point as a reader will rebuild it moved on by
// it: the next difference is taken from there, so that roundings do not add up along the line.
CString WrittenStep(double value, double& rebuilt, int decimals)
{
    // With two decimals, offsets 1.004, 2.008 and 3.012 are written as steps 1.00, 1.01 and 1.00
    // and add up to 3.01; rounding each plain difference would give 3.00.
    const CString text = FormatDouble(value - rebuilt, decimals);
    rebuilt += ReadOwnNumber(text);
    return text;
}

} // namespace

CString GenerateConstructionSide(CHdm& model, int i, int side, const CSideLineChoice& choice, double& centre,
                                 CArray<CDataUnit>& points, const CString& entered)
{
    CHdm::CDDmSj& section = model.m_arDDmSj[i];
    points.RemoveAll();
    // The builders count on this first point: the edge method adds just one more, and a single
    // crossfall move needs it as the inner end of its segment.
    points.Add(CDataUnit{0.0, centre});
    const CDesignLine design(section, side);
    switch (choice.method) {
    case 0:
        return ByCrossfall(section, side, choice, centre, points, design);
    case 1:
        return ByEdgeElevation(side, choice.edgeElevation, points, design);
    case 2:
        return ByEnteredLine(section.m_Zh, side, choice, centre, points, design, entered);
    case 3:
        CopyLine(section.Riro(side), centre, points);
        break;
    case 4:
        CopyLine(section.Clear(side), centre, points);
        break;
    // An unknown method succeeds with the centre point alone.
    default:
        break;
    }
    return CString();
}

void LoadSectionsAhead(CHdm& model, int i, int side)
{
    // Suits calls with i rising by one: the record fetched as i + 2 is i + 1 at the next call,
    // when its array pointers can be read with less waiting and the data behind them fetched.
    // Prefetches are only hints, so no result depends on them.
    CArray<CHdm::CDDmSj>& sections = model.m_arDDmSj;
    if (i + 2 < sections.GetSize()) {
        CHdm::CDDmSj& record = sections[i + 2];
        const void* fields[] = {&record.m_Zh.station, &record.m_Zh.leftPlates, &record.m_dDesignElev,
                                &record.m_nWallKindL, &record.Surface(side), &record.SideLine(side),
                                &record.Outer(side), &record.m_nCapKind};
        for (const void* field : fields)
            __builtin_prefetch(field);
    }
    if (i + 1 < sections.GetSize()) {
        CHdm::CDDmSj& record = sections[i + 1];
        const CArray<CDataUnit>& surface = record.Surface(side);
        if (!surface.IsEmpty())
            __builtin_prefetch(&surface[surface.GetSize() - 1]);
        __builtin_prefetch(record.SideLine(side).GetData());
        __builtin_prefetch(record.Outer(side).GetData());
        __builtin_prefetch((side ? record.m_Zh.leftPlates : record.m_Zh.rightPlates).GetData());
    }
}

void ConstructionSideFromPolyline(CArray<CCadPt>& vertices, int side, double centre, CArray<CDataUnit>& points)
{
    points.RemoveAll();
    points.Add(CDataUnit{0.0, centre});
    const int n = vertices.GetSize();
    if (n == 0)
        return;
    // Side 1 runs towards smaller x and side 0 towards larger, so a polyline drawn inward is
    // reversed, in the caller's own array. With equal end x the drawn order stays.
    const double run = vertices[n - 1].x - vertices[0].x;
    if ((side && run > 0.0) || (!side && run < 0.0))
        std::reverse(vertices.begin(), vertices.end());
    const CCadPt& origin = vertices[0];
    for (int k = 1; k < n; ++k) {
        // Offsets grow outward on both sides: on the left, origin (50, 20), vertex (44, 18) and
        // centre 100 give (6, 98).
        const double offset = side ? origin.x - vertices[k].x : vertices[k].x - origin.x;
        points.Add(CDataUnit{offset, vertices[k].y - origin.y + centre});
    }
}

int FormatConstructionSide(const CZh& stake, double centre, const CArray<CDataUnit>& points, CString& line, int side,
                           int offsetType, int heightType, const CLineTextDecimals& decimals)
{
    line.Empty();
    const int n = points.GetSize();
    const double square = side ? -1.570796326794895 : 1.570796326794895;
    // Relative steps start from the centre point, which is not written; with the centre alone the
    // text stays empty.
    double rebuiltOffset = n > 0 ? points[0].x : 0.0;
    double rebuiltElevation = n > 0 ? points[0].y : 0.0;
    for (int k = 1; k < n; ++k) {
        const CDataUnit& p = points[k];
        switch (offsetType) {
        case 1:
            line += WrittenStep(p.x, rebuiltOffset, decimals.distance) + ";";
            break;
        case 2: {
            double x = 0.0;
            double y = 0.0;
            PolarPoint(stake.x, stake.y, stake.azimuth + square, p.x, &x, &y);
            line += FormatDouble(x, decimals.coordinate) + ";" + FormatDouble(y, decimals.coordinate) + ";";
            break;
        }
        default:
            line += FormatDouble(p.x, decimals.distance) + ";";
            break;
        }
        switch (heightType) {
        case 0:
            line += FormatDouble(p.y - centre, decimals.elevation);
            break;
        case 1:
            line += WrittenStep(p.y, rebuiltElevation, decimals.elevation);
            break;
        default:
            line += FormatDouble(p.y, decimals.elevation);
            break;
        }
        if (k < n - 1)
            line += "|";
    }
    return 1;
}
