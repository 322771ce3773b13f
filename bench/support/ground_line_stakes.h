#pragma once
// Ground-line stakes on the bench line as the cross-section benchmarks type them.

#include "../bench_line.h"
#include "ground_line_text.h"

#include "crosssection/hdm.h"
#include "document/project_objects.h"

// Lays the bench line out long enough for stakes every spacing metres, with the default plates of
// riro type 1 and one chain of stations along it, so that station texts read as chainages; the
// cross-section model reaches it as the process's whole-line model. Then types the stakes' ground
// lines, offsets from the centre and absolute elevations.
inline void LayGroundLineStakes(CPmZdView& line, CHdm& sections, int stakes, double spacing)
{
    g_pPmZdView = &line;
    const double length = bench_line::BuildCurveLine(line, static_cast<int>(stakes * spacing / 500.0) + 1);
    bench_line::PrepareForSections(line, length);

    sections.SetDefaults();
    sections.m_nGroundOffsetType = 0;
    sections.m_nGroundHeightType = 2;
    sections.m_arDmx.SetSize(stakes);
    for (int i = 0; i < stakes; ++i) {
        CHdm::CStrDmx& row = sections.m_arDmx[i];
        row.m_strStation = FormatDouble(bench_line::kStart + i * spacing, -3);
        row.m_strCenterElev = "1234.5";
        row.m_strGroundL = GroundLineText(2 * i);
        row.m_strGroundR = GroundLineText(2 * i + 1);
    }
}
