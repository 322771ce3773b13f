#pragma once
// The whole-line model of the running program as a straight line of 1 km northward from (0, 0),
// level at 100, for program tests that need a line to place things on.

#include "alignment/pmzd_view.h"
#include "document/project_objects.h"

inline CPmZdView& LayStraightLine()
{
    CPmZdView& line = *g_pPmZdView;
    line.m_arrJd.SetSize(2);
    line.m_arrJd[0].m_strName = "QD";
    line.m_arrJd[0].m_strStation = "0";
    line.m_arrJd[0].m_strX = line.m_arrJd[0].m_strY = "0";
    line.m_arrJd[1].m_strName = "ZD";
    line.m_arrJd[1].m_strX = "1000";
    line.m_arrJd[1].m_strY = "0";
    line.m_arrZdmShj.SetSize(2);
    line.m_arrZdmShj[0].m_strStation = "0";
    line.m_arrZdmShj[1].m_strStation = "1000";
    line.m_arrZdmShj[0].m_strElevation = line.m_arrZdmShj[1].m_strElevation = "100";
    line.m_bPlanDone = line.m_bProfileDesignDone = 0;
    return line;
}
