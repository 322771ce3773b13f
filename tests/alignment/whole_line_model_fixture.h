#pragma once
// A whole-line model with its two drawing views registered as the process-wide ones, and no main
// window: checks report their fault texts to the drawing views, where the tests read them.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

class WholeLineModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pView = std::make_unique<CPmZdView>();
        g_pPmZdView = m_pView.get();
        g_pDrawView = &m_draw1;
        g_pDrawView2 = &m_draw2;
    }

    void TearDown() override
    {
        g_pPmZdView = nullptr;
        g_pDrawView = nullptr;
        g_pDrawView2 = nullptr;
    }

    void AddChainBreak(const char* back, const char* ahead, const char* prefix = "")
    {
        CPmZdView::CDuanLian row;
        row.m_strBackStation = back;
        row.m_strAheadStation = ahead;
        row.m_strPrefix = prefix;
        m_pView->m_arrDuanLian.Add(row);
        m_pView->m_bChainBreaksDone = 0;
    }

    // Grade points as "station,elevation[,radius]" texts, appended unchecked.
    void AddGradeRows(std::initializer_list<const char*> rows)
    {
        for (const char* text : rows) {
            CStringArray cells;
            SplitString(text, cells, ',');
            CPmZdView::CZdmShj row;
            row.m_strStation = cells[0];
            row.m_strElevation = cells[1];
            if (cells.GetSize() > 2)
                row.m_strRadius = cells[2];
            m_pView->m_arrZdmShj.Add(row);
        }
    }

    CPmZdView& View() { return *m_pView; }

    // What the last check reported: the drawing views show it in place of the drawing.
    CString Reported() const { return m_draw1.m_strNoDrawingText; }

    std::unique_ptr<CPmZdView> m_pView;
    CDrawView m_draw1;
    CDrawView m_draw2;
};
