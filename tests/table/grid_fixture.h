#pragma once
// A grid in a shown owner window that records the grid's notices, with helpers to lay out
// columns and fill rows; the project document is there, unlocked, for the lock prompts.

#include "recording_owner.h"
#include "scripted_interaction.h"

#include "app/process_objects.h"
#include "document/vaza_doc.h"
#include "platform/window_styles.h"
#include "table/list_ex.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

class GridFixture : public ::testing::Test {
protected:
    static constexpr DWORD kGridStyle =
        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA;

    void SetUp() override
    {
        g_pDoc = &m_doc;
        m_owner.resize(600, 400);
        m_grid.Create(kGridStyle, CRect(0, 0, 600, 400), &m_owner, 1010);
        m_owner.show();
    }

    void TearDown() override { g_pDoc = nullptr; }

    // Column 0 "序号" and the data columns, all free text.
    void AddColumns(std::initializer_list<const char*> titles)
    {
        m_grid.InsertColumn(0, "序号", LVCFMT_LEFT, 40, 0);
        int col = 1;
        for (const char* title : titles) {
            m_grid.InsertColumn(col, title, LVCFMT_LEFT, 80, col);
            ++col;
        }
    }

    // Data rows of texts in columns 1 on, and the blank row unless the rows are fixed.
    void Fill(const std::vector<std::vector<const char*>>& rows)
    {
        m_grid.SetRowCount(0);
        m_grid.SetRowCount(static_cast<int>(rows.size()) + (m_grid.m_bFixedRows ? 0 : 1));
        for (int row = 0; row < static_cast<int>(rows.size()); ++row)
            for (int col = 0; col < static_cast<int>(rows[row].size()); ++col)
                m_grid.SetCellText(row, col + 1, rows[row][col]);
    }

    // n data rows whose column-1 text is the row index.
    void FillNumbered(int n)
    {
        m_grid.SetRowCount(0);
        m_grid.SetRowCount(n + (m_grid.m_bFixedRows ? 0 : 1));
        for (int row = 0; row < n; ++row) {
            CString text;
            text.Format("%d", row);
            m_grid.SetCellText(row, 1, text);
        }
    }

    std::vector<CString> Column(int col)
    {
        std::vector<CString> texts;
        for (int row = 0; row < m_grid.GetRowCount(); ++row)
            texts.push_back(m_grid.GetCellText(row, col));
        return texts;
    }

    // The codes of the notices since the last call, leaving out the current-row ones.
    std::vector<WPARAM> TakeNotices()
    {
        std::vector<WPARAM> codes;
        for (const auto& notice : m_owner.notices)
            if (notice.code != CListEx::NOTIFY_CUR_ROW_CHANGED)
                codes.push_back(notice.code);
        m_owner.notices.clear();
        return codes;
    }

    CVazaDoc m_doc;
    CRecordingOwner m_owner{CListEx::WM_GRID_NOTIFY};
    CListEx m_grid;
};

using Texts = std::vector<CString>;
using Codes = std::vector<WPARAM>;
