#include "crosssection/hdm.h"

#include "alignment/pmzd_view.h"
#include "crosssection/section_sides.h"
#include "geometry/plane_geometry.h"
#include "model/model_host.h"

namespace {

constexpr double kExtension = 300.0;

// Lengthens a ground line outward so that slopes find ground to meet: mode 1 along its last
// segment, mode 2 level.
void ExtendGroundLine(CArray<CDataUnit>& line, int mode)
{
    const int n = line.GetSize();
    if (n < 2 || (mode != 1 && mode != 2))
        return;
    const CDataUnit p = line[n - 1];
    CDataUnit extended = p;
    if (mode == 1)
        PolarPoint(p.x, p.y, AzimuthOf(line[n - 2].x, line[n - 2].y, p.x, p.y), kExtension, &extended.x, &extended.y);
    else
        extended.x = p.x + kExtension;
    line.Add(extended);
}

// The ground with its topsoil stripped outward of width limit (the whole line when limit is 0
// or less): a vertical step down by depth at the limit.
void StripOutwardOf(const CArray<CDataUnit>& ground, double limit, double depth, CArray<CDataUnit>& clear)
{
    clear.RemoveAll();
    if (limit <= 0.0) {
        for (CDataUnit point : ground) {
            point.y -= depth;
            clear.Add(point);
        }
        return;
    }
    int k = 0;
    while (k < ground.GetSize() && ground[k].x < limit)
        clear.Add(ground[k++]);
    if (k == ground.GetSize())
        return;
    double e = ground[k].y;
    if (k > 0) {
        const CDataUnit& a = ground[k - 1];
        const CDataUnit& b = ground[k];
        e = a.y + (b.y - a.y) * (limit - a.x) / (b.x - a.x);
    }
    clear.Add(CDataUnit{limit, e});
    clear.Add(CDataUnit{limit, e - depth});
    for (; k < ground.GetSize(); ++k) {
        CDataUnit point = ground[k];
        point.y -= depth;
        clear.Add(point);
    }
}

} // namespace

int CHdm::PrepareClearingLines(int i)
{
    CDDmSj& section = m_arDDmSj[i];
    if (section.m_nCapKind < 0)
        return 1;
    section.m_nTopsoil = -1;
    section.m_dTopsoilDepth = 0.0;
    m_bGroundAsTyped = 0;
    ExtendGroundLine(section.m_arGroundL, m_nGroundExtendMode);
    ExtendGroundLine(section.m_arGroundR, m_nGroundExtendMode);

    // Stretches need not follow each other in the table: the first that holds the stake.
    if (m_nTopsoilMode > 0)
        FindSectionTopsoil(*this, section);

    if (section.m_dTopsoilDepth < 0.001 || m_nTopsoilMode < 3) {
        section.m_arClearL.Copy(section.m_arGroundL);
        section.m_arClearR.Copy(section.m_arGroundR);
        return 1;
    }
    const CQchBt& topsoil = m_arQchBt[section.m_nTopsoil];
    CPmZdView* line = model_host::WholeLineModel();
    // Stripped outward of where clearing starts, so that the slopes meet the stripped ground;
    // capping steps back up at the clearing's end. Left offsets come back negative; a start on
    // the wrong side strips the whole line.
    const double left = line ? line->ParseOffsetText(section.m_Zh, topsoil.m_strClearStartL, 1) : 0.0;
    const double right = line ? line->ParseOffsetText(section.m_Zh, topsoil.m_strClearStartR, 0) : 0.0;
    StripOutwardOf(section.m_arGroundL, -left, section.m_dTopsoilDepth, section.m_arClearL);
    StripOutwardOf(section.m_arGroundR, right, section.m_dTopsoilDepth, section.m_arClearR);
    return 1;
}
