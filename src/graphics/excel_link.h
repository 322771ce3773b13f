#pragma once
// The link to the spreadsheet program, a member of every table view. Here the program is an .xlsx
// workbook of our own: the link holds an application while a workbook of an export sequence is
// open, and Release closes it without writing.

#include "platform/cstring.h"
#include "platform/types.h"
#include "table/office_tables.h"

#include <memory>

class CExcelLink {
public:
    CExcelLink() = default;
    ~CExcelLink() { Release(); }
    CExcelLink(const CExcelLink&) = delete;
    CExcelLink& operator=(const CExcelLink&) = delete;

    BOOL HasApplication() const { return m_bApplication; }
    // Starts a new workbook that Save writes to path.
    void OpenWorkbook(const CString& path)
    {
        m_pWorkbook = std::make_unique<CXlsxTables>(path);
        m_bApplication = TRUE;
        m_bWorkbook = TRUE;
    }
    // The open workbook, null when none is.
    CXlsxTables* GetWorkbook() const { return m_pWorkbook.get(); }
    // Closes the open workbook, or leaves the application when no workbook is open, and forgets
    // both.
    void Release()
    {
        m_pWorkbook.reset();
        m_bWorkbook = FALSE;
        m_bApplication = FALSE;
    }

protected:
    BOOL m_bApplication = FALSE;
    BOOL m_bWorkbook = FALSE;

private:
    std::unique_ptr<CXlsxTables> m_pWorkbook;
};
