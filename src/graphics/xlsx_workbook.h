#pragma once
// An .xlsx workbook held open as the spreadsheet program would hold it: every part of the archive
// as read, the worksheets' cells read on first use, texts written into cells as inline strings.
// Saving rewrites only the worksheets that changed and copies every other part unchanged, so a
// template keeps its styles, other sheets and everything it holds. Texts are GBK at this boundary.

#include "platform/cstring.h"
#include "platform/types.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CXlsxWorkbook {
public:
    // Reads the workbook at path; the reason when it cannot be read.
    CString Open(const CString& path);
    const CString& GetPath() const { return m_strPath; }

    int GetSheetCount() const { return static_cast<int>(m_sheets.size()); }
    CString GetSheetName(int sheet) const;
    // Index of the named sheet, -1 when the workbook lacks it.
    int FindSheet(const CString& name) const;

    // Rows and columns count from 1; a cell outside the sheet or the workbook reads "".
    CString GetCellText(int sheet, int row, int column);
    // FALSE for a sheet the workbook lacks or a row or column below 1.
    BOOL SetCellText(int sheet, int row, int column, const CString& text);

    // No change since it was opened or last saved.
    BOOL IsSaved() const { return m_bSaved; }
    // Writes the workbook to path, its own when empty, through a temporary file; the reason when
    // it failed, "" otherwise. Saving to its own path counts as saved.
    CString Save(const CString& path = CString());

private:
    struct Cell {
        std::string raw;   // the element as read, UTF-8; empty for a cell written since
        std::string style; // the s attribute, kept when the cell is written
        std::string text;  // the cell's text, UTF-8
        bool written = false;
    };
    struct Row {
        std::string openTag; // "<row ...>" as read; empty for a row made since
        std::map<int, Cell> cells;
    };
    struct Sheet {
        std::string name;
        std::size_t part = 0;
        bool read = false;
        bool changed = false;
        std::string head; // the part's text before <sheetData>'s rows
        std::string tail; // after them
        std::map<int, Row> rows;
    };

    void ReadCells(Sheet& sheet);
    std::string SheetXml(const Sheet& sheet) const;
    std::size_t FindPart(const std::string& name) const;

    CString m_strPath;
    std::vector<std::pair<std::string, std::string>> m_parts; // name, bytes; in archive order
    std::vector<Sheet> m_sheets;
    std::vector<std::string> m_sharedStrings;
    bool m_bSaved = true;
};

// The letters of a column from 1 ("A", "Z", "AA", "ZZ", "AAA").
std::string XlsxColumnName(int column);

// The workbooks the program holds open, for the whole process.
class CWorkbookHost {
public:
    virtual ~CWorkbookHost() = default;
    // FALSE when the host cannot serve workbooks.
    virtual BOOL Start() { return TRUE; }
    // The open workbook of that path ("/" and "\\" alike, letter case ignored), null for none.
    std::shared_ptr<CXlsxWorkbook> Find(const CString& path) const;
    // Opens the workbook; null with the reason when it cannot be read.
    std::shared_ptr<CXlsxWorkbook> Open(const CString& path, CString& reason);
    void Close(const std::shared_ptr<CXlsxWorkbook>& workbook);
    int GetCount() const { return static_cast<int>(m_workbooks.size()); }

private:
    std::vector<std::shared_ptr<CXlsxWorkbook>> m_workbooks;
};

// The process's host; with none installed, a plain one.
CWorkbookHost& GetWorkbookHost();
// Installs a host (null for the plain one) and returns the one installed before.
CWorkbookHost* SetWorkbookHost(CWorkbookHost* host);
