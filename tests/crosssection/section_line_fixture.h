#pragma once
// A cross-section model on a straight, evenly rising line with the default plates, the whole-line
// model and the main drawing view registered as the process-wide ones, and no main window: the
// preparation's faults are read from the drawing view.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "document/project_objects.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

// A ground-line row of stake, centre elevation, left and right line.
inline void AddGroundLineRow(CHdm& model, const char* stake, const char* centre, const char* left, const char* right)
{
    CHdm::CStrDmx row;
    row.m_strStation = stake;
    row.m_strCenterElev = centre;
    row.m_strGroundL = left;
    row.m_strGroundR = right;
    model.m_arDmx.Add(row);
}

class SectionLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pLine = std::make_unique<CPmZdView>();
        g_pPmZdView = m_pLine.get();
        g_pHdm = &m_model;
        g_pDrawView = &m_draw;
        m_model.SetDefaults();
    }

    void TearDown() override
    {
        g_pPmZdView = nullptr;
        g_pHdm = nullptr;
        g_pDrawView = nullptr;
    }

    // A straight line eastward from (0, 0) at station from to station to, its design rising
    // from 100 by 1 %.
    void LayLine(const char* from, const char* to, double length)
    {
        CPmZdView& line = Line();
        line.m_arrJd.SetSize(2);
        line.m_arrJd[0].m_strName = "QD";
        line.m_arrJd[0].m_strStation = from;
        line.m_arrJd[0].m_strX = "0";
        line.m_arrJd[0].m_strY = "0";
        line.m_arrJd[1].m_strName = "ZD";
        line.m_arrJd[1].m_strX = "0";
        line.m_arrJd[1].m_strY = FormatDouble(length, -8);
        line.m_arrZdmShj.SetSize(2);
        line.m_arrZdmShj[0].m_strStation = from;
        line.m_arrZdmShj[0].m_strElevation = "100";
        line.m_arrZdmShj[1].m_strStation = to;
        line.m_arrZdmShj[1].m_strElevation = FormatDouble(100.0 + length / 100.0, -8);
        line.m_bPlanDone = line.m_bProfileDesignDone = 0;
    }

    void AddRow(const char* stake, const char* centre = "50", const char* left = "5;51",
                const char* right = "5;49")
    {
        AddGroundLineRow(m_model, stake, centre, left, right);
    }

    CPmZdView& Line() { return *m_pLine; }
    double Chainage(const char* stake) { return Line().ParseStation(stake); }
    // What the last step reported in place of the drawing.
    CString Reported() const { return m_draw.m_strNoDrawingText; }

    std::unique_ptr<CPmZdView> m_pLine;
    CHdm m_model;
    CDrawView m_draw;
};
