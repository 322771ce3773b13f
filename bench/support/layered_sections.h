#pragma once
// Capped sections for the inspection benchmarks: a crowned road 10 m a side on a fill of about
// 11 m, 20 m apart, whose design line (riro part and side line together) and clearing line hold
// 40 points a side, both waving a little.

#include "crosssection/section_record.h"
#include "document/project_objects.h"

#include <algorithm>
#include <cmath>

namespace layered_sections {

constexpr int kPoints = 40;
constexpr double kSpacing = 20.0;

inline void LaySide(CHdm::CDDmSj& section, int side, int i)
{
    const double phase = 0.37 * i + side;
    CArray<CDataUnit>& riro = section.Riro(side);
    CArray<CDataUnit>& slope = section.SideLine(side);
    CArray<CDataUnit>& ground = section.Ground(side);
    riro.RemoveAll();
    slope.RemoveAll();
    ground.RemoveAll();
    CArray<CZh::CBk>& plates = side ? section.m_Zh.leftPlates : section.m_Zh.rightPlates;
    plates.SetSize(2);
    plates[0].width = 7.5;
    plates[0].crossfall = -0.02;
    plates[0].offset = 7.5;
    plates[1].width = 2.5;
    plates[1].crossfall = -0.04;
    plates[1].offset = 10.0;
    for (int k = 0; k < 10; ++k) {
        const double d = k * 10.0 / 9.0;
        riro.Add(CDataUnit{d, 112.0 - 0.02 * std::min(d, 7.5) - 0.04 * std::max(d - 7.5, 0.0)});
    }
    const CDataUnit edge = riro[riro.GetSize() - 1];
    for (int k = 1; k <= kPoints - 10; ++k) {
        const double fall = k * (edge.y - 100.5) / (kPoints - 10);
        slope.Add(CDataUnit{edge.x + 1.5 * fall + 0.05 * std::sin(k + phase), edge.y - fall});
    }
    for (int k = 0; k < kPoints; ++k) {
        const double d = k * 60.0 / (kPoints - 1);
        ground.Add(CDataUnit{d, 100.0 + 0.3 * std::sin(0.5 * d + phase)});
    }
    section.Surface(side).Copy(riro);
    section.Clear(side).Copy(ground);
    section.JoinIndex(side) = 0;
}

// count capped sections from station 0, along a straight line north.
inline void Lay(CHdm& sections, int count)
{
    sections.m_arDDmSj.SetSize(count);
    sections.m_nCalcFirst = 0;
    sections.m_nCalcLast = count - 1;
    sections.m_bCapped = 1;
    for (int i = 0; i < count; ++i) {
        CHdm::CDDmSj& section = sections.m_arDDmSj[i];
        section.m_Zh.station = i * kSpacing;
        section.m_Zh.x = i * kSpacing;
        section.m_dDesignElev = 112.0;
        LaySide(section, 1, i);
        LaySide(section, 0, i);
    }
}

} // namespace layered_sections
