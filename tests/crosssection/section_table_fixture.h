#pragma once
// The whole-line table view that receives the cross-section result tables, over a plan laid out
// due north from K0+000 (X north, so a point d to the left of a stake lies at Y - d), and a
// cross-section model whose capping a test plays: it counts the calls and succeeds or fails as
// told, leaving the section records as the test filled them.

#include "../alignment/cross_section_fixture.h"
#include "../results/result_reading.h"
#include "shoelace_area.h"

#include "crosssection/hdm.h"
#include "platform/c_locale.h"

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

class CPlayedCapping : public CHdm {
public:
    int CapSections(int index, BOOL keepDesignLines) override
    {
        m_capCalls.emplace_back(index, keepDesignLines);
        m_bCapped = m_bCapSucceeds;
        return m_bCapSucceeds;
    }

    std::vector<std::pair<int, int>> m_capCalls;
    int m_bCapSucceeds = 1;
};

class SectionTableTest : public ResultReading<CrossSectionTest> {
protected:
    using Texts = std::vector<CString>;

    void SetUp() override
    {
        ResultReading::SetUp();
        View().OnInitialUpdate();
        m_model.SetDefaults();
        g_pHdm = &m_model;
    }

    void TearDown() override
    {
        g_pHdm = nullptr;
        ResultReading::TearDown();
    }

    // A section record at metres from K0+000 on the straight due north, with its ground-line row,
    // inside the computation range, which then ends at it.
    CHdm::CDDmSj& AddSection(double metres, int mark = 0)
    {
        CHdm::CDDmSj section;
        section.m_Zh = OnStraight(metres);
        section.m_nCapKind = mark;
        m_model.m_arDDmSj.Add(section);
        CHdm::CStrDmx row;
        row.m_strStation = KText(metres);
        m_model.m_arDmx.Add(row);
        if (m_model.m_nCalcFirst < 0)
            m_model.m_nCalcFirst = 0;
        m_model.m_nCalcLast = m_model.m_arDDmSj.GetSize() - 1;
        return m_model.m_arDDmSj[m_model.m_nCalcLast];
    }

    static void SetLine(CArray<CDataUnit>& line, std::initializer_list<std::pair<double, double>> points)
    {
        line.RemoveAll();
        for (const auto& [x, y] : points)
            line.Add(CDataUnit{x, y, 0.0, 0});
    }

    bool Joined(int row, int col) { return View().m_arrRows[row].m_arrCols[col].m_bJoined != 0; }
    double Number(int row, int col) { return atof_c(Cell(row, col)); }
    CString Error() { return View().m_strErrorText; }
    Texts Notes() { return {View().m_strNotes[0], View().m_strNotes[1], View().m_strNotes[2]}; }
    std::vector<int> PointColumns()
    {
        return std::vector<int>(View().m_nPointColumns, View().m_nPointColumns + CTableView::PointColumnCount);
    }

    CPlayedCapping m_model;
};
