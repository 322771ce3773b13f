#pragma once
// Tables of a table view gathered into one Office file during an export sequence: an .xlsx
// workbook with one worksheet per table (written by libxlsxwriter in constant memory, rows in
// order), or a .docx document with a section per export holding a title paragraph and a table.
// Each table prints one page wide, turned to landscape when it is wider than a portrait page,
// its heading rows repeated on every page. Nothing reaches the target until Save, which writes
// through a temporary file.

#include "platform/cstring.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

class CTableView;
struct lxw_workbook;
struct lxw_format;

class CXlsxTables {
public:
    explicit CXlsxTables(const CString& path);
    ~CXlsxTables();
    CXlsxTables(const CXlsxTables&) = delete;
    CXlsxTables& operator=(const CXlsxTables&) = delete;

    // Adds the table as a new worksheet, telling progress the percentage of its rows written;
    // the reason when it could not, empty otherwise.
    CString AddTable(const CTableView& view, const std::function<void(int)>& progress = {});
    // Writes the workbook to the target; the reason when it failed, empty otherwise. The tables
    // are gone afterwards either way.
    CString Save();
    int GetTableCount() const { return m_nTables; }
    const CString& GetPath() const { return m_strPath; }

    // A worksheet name from a title: at most 31 characters, none of []:*?/\, unique in the book
    // (letter case ignored), as UTF-8.
    static std::string SheetName(const CString& title, const std::set<std::string>& taken);

private:
    // The cell format of numbers shown with the decimals, and with a plus sign where asked, one
    // for each kind in the book.
    lxw_format* NumberFormat(int decimals, bool plusSign);
    void RemoveTempFolder();

    CString m_strPath;
    std::string m_tempFolder;
    std::string m_workbookPath;
    lxw_workbook* m_pWorkbook = nullptr;
    std::set<std::string> m_sheetNames;  // folded to lower case
    std::map<std::pair<int, bool>, lxw_format*> m_numberFormats;
    int m_nTables = 0;
};

class CDocxTables {
public:
    explicit CDocxTables(const CString& path) : m_strPath(path) {}

    CString AddTable(const CTableView& view);
    CString Save();
    int GetTableCount() const { return m_nTables; }
    const CString& GetPath() const { return m_strPath; }

private:
    CString m_strPath;
    std::string m_body;     // the document's body so far, UTF-8 WordprocessingML
    std::string m_section;  // the page set-up of the last table's section, closed by the next
    int m_nTables = 0;
};

// Why the target cannot be written, empty when it can; nothing is left behind.
CString OfficeTargetProblem(const CString& path);
