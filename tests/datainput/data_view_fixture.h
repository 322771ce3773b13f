#pragma once
// A data-input view with the models it stores into, without a main window: the whole-line view,
// the cross-section, tunnel and bridge models, the setting-out and inspection views and a drawing
// view, and the project document for the modified mark.

#include "accepting_stores.h"
#include "grid_typing.h"
#include "scripted_interaction.h"

#include "alignment/pmzd_view.h"
#include "app/data_view_font.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "crosssection/hdm.h"
#include "datainput/data_kind_table.h"
#include "datainput/data_view.h"
#include "document/vaza_doc.h"
#include "graphics/draw_view.h"
#include "inspection/ui/jc_view.h"
#include "setout/ui/dlfy_view.h"
#include "tunnel/sui_dao.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

// A straight plan from (0, 0) northward to (1000, 0), computed.
inline void ComputeStraightPlan(CPmZdView& line)
{
    line.m_arrJd.SetSize(2);
    line.m_arrJd[0].m_strName = "QD";
    line.m_arrJd[0].m_strStation = "0";
    line.m_arrJd[0].m_strX = "0";
    line.m_arrJd[0].m_strY = "0";
    line.m_arrJd[1].m_strName = "ZD";
    line.m_arrJd[1].m_strX = "1000";
    line.m_arrJd[1].m_strY = "0";
    ASSERT_TRUE(line.ComputePlan());
    ASSERT_TRUE(line.m_bPlanDone);
}

// A level profile at 100 from station 0 to 1000, checked.
inline void ComputeLevelProfile(CPmZdView& line)
{
    for (const char* station : {"0", "1000"}) {
        CPmZdView::CZdmShj row;
        row.m_strStation = station;
        row.m_strElevation = "100";
        line.m_arrZdmShj.Add(row);
    }
    ASSERT_EQ(line.CheckProfileDesign(), 1);
}

class DataViewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_pDoc = &m_doc;
        g_pPmZdView = &m_line;
        g_pHdm = &m_sections;
        g_pSuiDao = &m_tunnel;
        g_pBridge = &m_bridges;
        g_pDlFyView = &m_setOut;
        g_pDrawView = &m_drawing;
        g_pJcView = &m_inspection;
        m_view.resize(800, 300);
        m_view.show();
    }

    void TearDown() override
    {
        g_pDoc = nullptr;
        g_pPmZdView = nullptr;
        g_pHdm = nullptr;
        g_pSuiDao = nullptr;
        g_pBridge = nullptr;
        g_pDlFyView = nullptr;
        g_pDrawView = nullptr;
        g_pJcView = nullptr;
    }

    // Shows a kind laid out with these data columns after "序号", and the rows given (the blank
    // row follows), as a layout of the kind would; a kind shown already is shown afresh.
    void LayOut(const char* key, std::initializer_list<const char*> headings,
                const std::vector<std::vector<const char*>>& rows = {})
    {
        LayOutHeadings(key, std::vector<const char*>(headings), rows);
    }

    // The same with this many data columns headed "列".
    void LayOutColumns(const char* key, int columns, const std::vector<std::vector<const char*>>& rows)
    {
        LayOutHeadings(key, std::vector<const char*>(columns, "列"), rows);
    }

    void LayOutHeadings(const char* key, const std::vector<const char*>& headings,
                        const std::vector<std::vector<const char*>>& rows)
    {
        ShowWithoutItsColumns(key);
        CListEx& grid = m_view.m_List;
        int col = 1;
        for (const char* heading : headings)
            grid.InsertColumn(col, heading, LVCFMT_LEFT, 80, col), ++col;
        grid.SetRowCount(static_cast<int>(rows.size()) + 1);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
                grid.SetCellText(r, c + 1, rows[r][c]);
        m_view.MarkLaidOut();
    }

    // Shows a kind, then takes its data columns and rows away, so that a test lays the grid out
    // itself.
    void ShowWithoutItsColumns(const char* key)
    {
        m_view.ShowDataType("");
        m_view.ShowDataType(key);
        CListEx& grid = m_view.m_List;
        grid.Reset();
        grid.m_arrColAttrib.SetSize(1);
        grid.InsertColumn(0, "序号", LVCFMT_LEFT, 40, 0);
        grid.SetRowCount(1);
    }

    // The store of a key's family takes any grid, so that what follows the store can be seen on
    // an empty or a huge grid; the test's end puts the family's own store back.
    void AcceptAnyStore(const CString& key) { m_acceptingStores.Accept(key); }

    // The headings of the data columns, and the texts of a row's data columns.
    std::vector<CString> Headings()
    {
        std::vector<CString> headings;
        for (int c = 1; c < m_view.m_List.GetColumnCount(); ++c)
            headings.push_back(m_view.m_List.GetColumnTitle(c));
        return headings;
    }
    std::vector<CString> RowTexts(int r)
    {
        std::vector<CString> texts;
        for (int c = 1; c < m_view.m_List.GetColumnCount(); ++c)
            texts.push_back(m_view.m_List.GetCellText(r, c));
        return texts;
    }

    CAcceptingStores m_acceptingStores;
    CVazaDoc m_doc;
    CPmZdView m_line;
    CHdm m_sections;
    CSuiDao m_tunnel;
    CBridge m_bridges;
    CDlFyView m_setOut;
    CDrawView m_drawing;
    CJcView m_inspection;
    CDataView m_view;
};
