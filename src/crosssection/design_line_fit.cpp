// A typed design line refitted to a ground line that changed after it was typed or imported: only
// its outermost edge moves, prolonged or cut back to where it meets the ground.

#include "crosssection/hdm.h"

#include "crosssection/section_sides.h"
#include "geometry/plane_geometry.h"
#include "platform/prefetch.h"

#include <algorithm>
#include <cstddef>

namespace {

// How far an edge or the ground's last segment is prolonged to find a crossing beyond its end.
constexpr double kReach = 1000.0;

// The first crossing of the segment from (x1, y1) to (x2, y2) with the ground as the extension
// mode carries it beyond its last point: 1 prolongs the last segment, 2 runs on level. The
// section's own line is only read, so that refitting leaves it as it was.
bool CrossProlongedGround(const CArray<CDataUnit>& ground, int mode, double x1, double y1, double x2, double y2,
                          CDataUnit& crossing)
{
    const auto crosses = [&](const CDataUnit& from, const CDataUnit& to) {
        return IntersectSegments(x1, y1, x2, y2, from.x, from.y, to.x, to.y, &crossing.x, &crossing.y) != 0;
    };
    const int n = ground.GetSize();
    // The segments before the one mode 1 prolongs, or all of them.
    const int asTheyStand = mode == 1 ? n - 2 : n - 1;
    for (int k = 0; k < asTheyStand; ++k)
        if (crosses(ground[k], ground[k + 1]))
            return true;
    const CDataUnit& before = ground[n - 2];
    const CDataUnit& last = ground[n - 1];
    if (mode == 1)
        return crosses(before,
                       CDataUnit{before.x + kReach * (last.x - before.x), before.y + kReach * (last.y - before.y)});
    if (mode == 2)
        return crosses(last, CDataUnit{last.x + kReach, last.y});
    return false;
}

// How many rows ahead of the fit the row's record, its section record and its section's lines
// are asked for: each step reads what the one before brought, so none waits for memory.
constexpr int kRowAhead = 12;
constexpr int kSectionAhead = 8;
constexpr int kLinesAhead = 4;
// The first points of a ground line, asked for after everything else the fit reads: the crossing
// is searched from the centre out, and an edge meets the ground within the first few points.
constexpr size_t kGroundBytes = 8 * sizeof(CDataUnit);

// The two points an edge is taken from, the line's last; two points may span two cache lines.
void PrefetchLastTwo(const CArray<CDataUnit>& line)
{
    const int n = line.GetSize();
    if (n > 0)
        PrefetchBytes(line.GetData() + std::max(n - 2, 0), std::min(n, 2) * sizeof(CDataUnit));
}

} // namespace

void CHdm::ReadAheadOfFit(int row) const
{
    const int rows = m_arEditSjx.GetSize();
    const CStrSjx* records = m_arEditSjx.GetData();
    const int sections = m_arDDmSj.GetSize();
    if (row + kRowAhead < rows)
        PrefetchBytes(records + row + kRowAhead, sizeof(CStrSjx));
    if (row + kSectionAhead < rows) {
        const int s = records[row + kSectionAhead].m_nSection;
        if (s >= 0 && s < sections) {
            // Only the members the fit reads: the record is many lines long.
            const CDDmSj& section = m_arDDmSj.GetData()[s];
            __builtin_prefetch(&section.m_strCapError);
            __builtin_prefetch(&section.m_nCapKind);
            PrefetchBytes(&section.m_arGroundL, reinterpret_cast<const char*>(&section.m_arStage1L) -
                                               reinterpret_cast<const char*>(&section.m_arGroundL));
        }
    }
    if (row + kLinesAhead >= rows)
        return;
    const CStrSjx& record = records[row + kLinesAhead];
    if (record.m_nSection < 0 || record.m_nSection >= sections)
        return;
    const CDDmSj& section = m_arDDmSj.GetData()[record.m_nSection];
    for (const int side : {0, 1}) {
        const CArray<CDataUnit>& ground = side ? section.m_arGroundL : section.m_arGroundR;
        const CArray<CDataUnit>& clear = side ? section.m_arClearL : section.m_arClearR;
        const CArray<CDataUnit>& fitTo = m_nTopsoilMode == 3 ? clear : ground;
        PrefetchLastTwo(side ? section.m_arSideL : section.m_arSideR);
        PrefetchLastTwo(side ? section.m_arOuterL : section.m_arOuterR);
        const CString& text = side ? record.m_strDesignL : record.m_strDesignR;
        PrefetchBytes(text.GetString(), text.GetLength());
        PrefetchBytes(fitTo.GetData(), std::min(kGroundBytes, fitTo.GetSize() * sizeof(CDataUnit)));
    }
}

CString CHdm::FitDesignLineToGround(int row, int left)
{
    const int side = left ? 1 : 0;
    CStrSjx* record = row >= 0 && row < m_arEditSjx.GetSize() ? &m_arEditSjx[row] : nullptr;
    const int s = record ? record->m_nSection : -1;
    if (s < 0 || s >= m_arDDmSj.GetSize() || !m_arDDmSj[s].m_strCapError.IsEmpty())
        return "当前断面存在错误";
    if (m_arDDmSj[s].m_nCapKind < 0)
        return "当前断面位于扣除路段";
    CString& text = side ? record->m_strDesignL : record->m_strDesignR;
    if (text.IsEmpty())
        return CString();
    if (m_arDDmSj[s].Ground(side).IsEmpty())
        return side ? "当前断面无左侧地面线，不需输入左设计线" : "当前断面无右侧地面线，不需输入右设计线";
    // The clearing lines are capping's work; a section not capped yet may not have them.
    if (m_nTopsoilMode == 3 && !m_bCapped && m_arDDmSj[s].Clear(side).IsEmpty())
        CapSections(s, 0);
    CDDmSj& section = m_arDDmSj[s];
    const CArray<CDataUnit>& fitTo = m_nTopsoilMode == 3 ? section.Clear(side) : section.Ground(side);
    if (fitTo.GetSize() < 2)
        return side ? "当前断面左侧地面线无效" : "当前断面右侧地面线无效";

    CDataUnit a;
    CDataUnit b;
    const CArray<CDataUnit>& outer = section.Outer(side);
    const CArray<CDataUnit>& capped = section.SideLine(side);
    if (outer.GetSize() >= 2) {
        a = outer[outer.GetSize() - 2];
        b = outer[outer.GetSize() - 1];
    } else if (capped.GetSize() >= 2) {
        a = capped[capped.GetSize() - 2];
        b = capped[capped.GetSize() - 1];
    } else if (capped.GetSize() == 1) {
        const CArray<CDataUnit>& surface = section.Surface(side);
        a = surface.IsEmpty() ? RiroEdgePoint(section.m_Zh, side) : surface[surface.GetSize() - 1];
        b = capped[0];
    } else {
        return "设计线中未输入有边坡";
    }

    CArray<CDataUnit> edge;
    edge.SetSize(2);
    edge[0] = CDataUnit{a.x, a.y};
    if (!CrossProlongedGround(fitTo, m_nGroundExtendMode, a.x, a.y, a.x + kReach * (b.x - a.x),
                              a.y + kReach * (b.y - a.y), edge[1]))
        return "设计线的最外一条边无法与地面线相交，软件只延伸或截断最外一条边。";
    CString group;
    FormatDesignLineText(group, edge, CString());
    // The groups before the last stay where they are; the new last group follows them.
    text.GetBufferSetLength(text.ReverseFind('|') + 1);
    text += group;
    return CString();
}
