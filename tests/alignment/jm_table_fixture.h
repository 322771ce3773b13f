#pragma once
// An element table typed into the whole-line model, row by row as the grid would store it.

#include "whole_line_model_fixture.h"

#include "alignment/jm_row.h"
#include "alignment/pm_element.h"

struct JmCells {
    const char* station = "";
    const char* x = "";
    const char* y = "";
    const char* azimuth = "";
    const char* kind = "";
    const char* startRadius = "";
    const char* endRadius = "";
};

inline CPmZdView::CJm JmRow(const JmCells& cells)
{
    CPmZdView::CJm row;
    row.m_strStation = cells.station;
    row.m_strX = cells.x;
    row.m_strY = cells.y;
    row.m_strAzimuth = cells.azimuth;
    row.m_strKind = cells.kind;
    row.m_strStartRadius = cells.startRadius;
    row.m_strEndRadius = cells.endRadius;
    return row;
}

class JmTableTest : public WholeLineModelTest {
protected:
    CPmZdView::CJm& AddJm(const JmCells& cells)
    {
        View().m_arrJm.Add(JmRow(cells));
        return Jm(View().m_arrJm.GetSize() - 1);
    }

    CPmZdView::CJm& Jm(int i) { return View().m_arrJm[i]; }
    CPmZdView::CPmElement& Element(int i) { return View().m_arrPmElement[i]; }
    int ElementCount() { return View().m_arrPmElement.GetSize(); }
};
