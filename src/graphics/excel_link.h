#pragma once
// The link to the spreadsheet program. No spreadsheet program runs here: the process's workbook
// host plays it, holding .xlsx workbooks open as the program would. The table view's export
// sequence writes a new workbook of its tables; other callers open a workbook (a template),
// read and fill its sheets through the holders, and let it go with Release, which closes a saved
// workbook and hands an unsaved one to the user.

#include "graphics/xlsx_workbook.h"
#include "platform/cstring.h"
#include "platform/types.h"
#include "table/office_tables.h"

#include <memory>

// A worksheet of an open workbook; empty while it refers to none.
struct CExcelSheet {
    std::shared_ptr<CXlsxWorkbook> workbook;
    int index = -1;
};

// A rectangle of cells of a worksheet, rows and columns from 1.
struct CExcelRange {
    CExcelSheet sheet;
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;
};

class CExcelLink {
public:
    CExcelLink() = default;
    ~CExcelLink() { Release(); }
    CExcelLink(const CExcelLink&) = delete;
    CExcelLink& operator=(const CExcelLink&) = delete;

    // Takes the process's workbook host; 0, with its message, when the host cannot serve.
    int Attach();
    // Opens the workbook at path, or takes it again when the host holds it open already; 0 with
    // a message when the file is missing or cannot be read.
    int OpenWorkbook(CString path);
    // Takes the open workbook's sheet into m_sheet and reads its cells; 0, with a message naming
    // the file and why, when they cannot be read.
    int ReadSheet(int index);
    // Lets the host go: with a saved workbook the program quits; otherwise it is left shown, and
    // an unsaved workbook is saved where the user chooses and opened with the desktop's program.
    // Every holder is emptied but the range.
    void Release();

    // The program's state; without a held program, nothing happens and it reads as unseen.
    BOOL GetAppVisible() const { return m_pApplication && m_pApplication->m_bVisible; }
    void SetAppVisible(BOOL visible);
    void SetDisplayAlerts(BOOL alerts);
    void SetAppProperty396(long value);
    void QuitApp();
    // Lets go of the program without quitting it or showing anything: the link's end then
    // leaves the program and its workbooks as they are.
    void ReleaseApplication();

    // The export sequence's new workbook, written whole by its Save.
    void NewWorkbook(const CString& path)
    {
        m_pNewTables = std::make_unique<CXlsxTables>(path);
        m_pApplication = &GetWorkbookHost();
    }
    CXlsxTables* GetNewWorkbook() const { return m_pNewTables.get(); }
    BOOL HasApplication() const { return m_pApplication != nullptr; }

    // The holders, in the order of their making.
    CWorkbookHost* m_pApplication = nullptr;
    std::shared_ptr<CXlsxWorkbook> m_pWorkbook;
    CExcelSheet m_sheet;
    CWorkbookHost* m_pWorkbooks = nullptr;
    std::shared_ptr<CXlsxWorkbook> m_pSheets;
    CExcelRange m_range;

private:
    std::unique_ptr<CXlsxTables> m_pNewTables;
};

// The message naming a workbook's file and what is wrong with it.
CString WorkbookFault(const CString& path, const CString& fault);
// The address of a cell ("AB5"); columns past "ZZ" take three letters.
CString ExcelCellAddress(int row, int column);
// The cell's text; "" for a negative row or column or an empty sheet holder.
CString ExcelGetCellText(CExcelSheet& sheet, int row, int column);
// 0 for a negative row or column or an empty sheet holder, else 1.
int ExcelSetCellText(CExcelSheet& sheet, int row, int column, const CString& text);
