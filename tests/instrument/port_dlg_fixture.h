/*
 * Points g_pPortDlg and g_pPmZdView at objects owned by the fixture while a test runs and puts the
 * earlier pointers back afterwards. SetUp also fills the table and hands it to the dialog, but it
 * neither opens the port nor creates a window. A test calls OpenPort when it needs the line. It
 * must have created the window before it uses Window, Grid, GridRows or FillGrid, which follow the
 * window pointer without checking it.
 */
#pragma once
// The communication dialog with a scripted instrument on a pseudo-terminal and a small result
// table of three points (name, X, Y, H; the name column declared).

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "instrument/ui/port_dlg.h"
#include "instrument/ui/port_set_dlg.h"
#include "platform/codepage.h"
#include "scripted_instrument.h"
#include "scripted_interaction.h"
#include "table/table_view.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

class PortDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousPort = g_pPortDlg;
        m_previousLine = g_pPmZdView;
        g_pPortDlg = &m_port;
        g_pPmZdView = &m_line;
        MakeTable({{"P1", "100.000", "200.000", "10.000"},
                   {"P2", "110.000", "210.000", "11.000"},
                   {"P3", "120.000", "220.000", "12.000"}});
        m_port.m_pTableView = &m_table;
        m_port.m_nLineDelay = 50;
    }

    void TearDown() override
    {
        // The window goes while both globals still name the objects it was used with.
        m_port.DestroyWindow();
        g_pPortDlg = m_previousPort;
        g_pPmZdView = m_previousLine;
    }

    void MakeTable(std::initializer_list<std::initializer_list<const char*>> rows,
                   const char* nameHeading = "点名")
    {
        m_table.CreateTable(static_cast<int>(rows.size()), 4, "成果表");
        m_table.SetColumn(1, nameHeading, "");
        m_table.SetColumn(2, "坐标", "X", 2);
        m_table.SetColumn(3, "", "Y");
        m_table.SetColumn(4, "高程", "H");
        int r = 1;
        for (const auto& row : rows) {
            int c = 1;
            for (const char* text : row)
                m_table.SetCellText(r, c++, text);
            ++r;
        }
        m_table.SetPointColumns(1, 0, 2, 3, 4, 0, 0, 0, 0);
    }

    // Opens the port on the instrument's line through the settings dialog.
    void OpenPort(int flow = 0)
    {
        const CString path = m_instrument.Path();
        // The answer is queued before OnPortSettings raises the dialog, and it carries its own
        // copies of path and flow.
        Responder().AnswerDialog<CPortSetDlg>(IDOK, [path, flow](CPortSetDlg& d) {
            d.m_cbPort->setEditText(ToQString(path));
            d.m_cbFlowControl->setCurrentIndex(flow);
        });
        m_port.OnPortSettings();
        // A failed ASSERT_TRUE leaves just this helper; the calling test runs on.
        ASSERT_TRUE(m_port.IsPortOpen());
    }

    CPortDlg::CWindow& Window() { return *m_port.GetWindow(); }
    CListEx& Grid() { return Window().m_grid; }

    // The grid's rows, each as "name,X,Y,H,attribute".
    std::vector<CString> GridRows()
    {
        std::vector<CString> rows;
        for (int r = 0; r < Grid().GetRowCount(); ++r) {
            CString row = Grid().GetCellText(r, 1);
            for (int c = 2; c <= 5; ++c)
                row += "," + Grid().GetCellText(r, c);
            rows.push_back(row);
        }
        return rows;
    }

    // Points as a measurement or a download leaves them, before the empty last row.
    void FillGrid(std::initializer_list<std::initializer_list<const char*>> rows)
    {
        // The callback's r counts from 0 but its cells from 1. One given row makes GetRowCount 2,
        // because the empty last row follows it.
        Grid().SetRows(static_cast<int>(rows.size()), [&](int r, CStringArray& cells) {
            int c = 1;
            for (const char* text : *(rows.begin() + r))
                cells[c++] = text;
        });
    }

    CPortDlg* m_previousPort = nullptr;
    CPmZdView* m_previousLine = nullptr;
    CScriptedInstrument m_instrument;
    CPmZdView m_line;
    CTableView m_table;
    // Declared last and therefore destroyed first, while the table it points to still exists.
    CPortDlg m_port;
};
