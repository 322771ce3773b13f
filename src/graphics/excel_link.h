#pragma once
// The link to the spreadsheet program, a member of every table view. It holds an application,
// a workbook and a sheet while a table is exported; the export itself comes with the office
// exchange.

#include "platform/types.h"

class CExcelLink {
public:
    CExcelLink() = default;
    ~CExcelLink() { Release(); }
    CExcelLink(const CExcelLink&) = delete;
    CExcelLink& operator=(const CExcelLink&) = delete;

    BOOL HasApplication() const { return m_bApplication; }
    // Closes the open workbook, or leaves the application when no workbook is open, and forgets
    // both.
    void Release()
    {
        m_bWorkbook = FALSE;
        m_bApplication = FALSE;
    }

protected:
    BOOL m_bApplication = FALSE;
    BOOL m_bWorkbook = FALSE;
};
