#pragma once
// An .xlsx workbook held open as the spreadsheet program would hold it: the archive file kept open,
// its parts and the worksheets' cells read on first use, texts written into cells as inline
// strings. Saving rewrites only the worksheets that changed (and, when sheets were added, renamed
// or hidden, the workbook part, its relationships and the content types) and copies every other
// part unchanged from the file, so a template keeps its styles, other sheets and everything it
// holds, and a big sheet nobody reads costs neither memory nor parsing. Texts are GBK at this
// boundary.

#include "platform/cstring.h"
#include "platform/types.h"

#include <QtGlobal>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QString;

// One entry of a workbook's archive: where the archive stores its data, which an unchanged entry
// is saved from as they are, and its inflated data once they were needed.
struct XlsxPart {
    std::string name;
    std::uint64_t offset = 0; // of the stored data in the archive file
    DWORD storedSize = 0;
    WORD method = 0; // 0 stored, 8 deflated
    DWORD crc = 0;
    DWORD size = 0;  // of the inflated data
    std::string data;
    bool inflated = false;
    bool damaged = false; // the data cannot be inflated or fail their size or CRC
    bool beyondBound = false; // not inflated: the workbook's parts would take more than they may
    bool written = false; // data replace what the archive held
};

class CXlsxWorkbook {
public:
    CXlsxWorkbook() = default;
    ~CXlsxWorkbook();
    CXlsxWorkbook(const CXlsxWorkbook&) = delete;
    CXlsxWorkbook& operator=(const CXlsxWorkbook&) = delete;

    // Reads the workbook at path, an ".xls" one from the copy converted from it (the path stays
    // its own); the reason when it cannot be read.
    CString Open(const CString& path);
    const CString& GetPath() const { return m_strPath; }

    // The worksheets, in workbook order: the sheets that hold cells. Chart sheets and the other
    // kinds are no part of them, as the spreadsheet program's list of worksheets has them.
    int GetSheetCount() const { return static_cast<int>(m_sheets.size()); }
    CString GetSheetName(int sheet) const;
    // Index of the named sheet, -1 when the workbook lacks it.
    int FindSheet(const CString& name) const;
    // Adds an empty worksheet after the last one, named "Sheet" and the first free number; its
    // index, -1 when the package lacks the lists the sheet must join (its content types, the
    // workbook's relationships or its list of sheets).
    int AddSheet();
    // FALSE for a sheet the workbook lacks, an empty name or one another sheet has.
    BOOL SetSheetName(int sheet, const CString& name);
    // The spreadsheet program's values: -1 visible, 0 hidden, 2 hidden from the user's sheet list.
    enum { SheetVisible = -1, SheetHidden = 0, SheetVeryHidden = 2 };
    int GetSheetVisibility(int sheet) const;
    BOOL SetSheetVisibility(int sheet, int visibility);
    // Deletes every row that holds cells, so that nothing written before remains; FALSE for a
    // sheet the workbook lacks or cannot read.
    BOOL DeleteUsedRows(int sheet);

    // Reads the sheet's cells: "" when they read whole, else why not, naming the sheet when its
    // part is damaged ("" for a sheet the workbook lacks).
    CString CheckSheet(int sheet);
    // Rows and columns count from 1; a cell outside the sheet or the workbook, or of a damaged
    // sheet, reads "".
    CString GetCellText(int sheet, int row, int column);
    // FALSE for a sheet the workbook lacks or cannot read, or a row or column below 1.
    BOOL SetCellText(int sheet, int row, int column, const CString& text);
    // Shows the cell's line breaks: its style turned into one that wraps its text, made once per
    // style in the workbook's styles. FALSE as SetCellText, or when the workbook has no styles or
    // its style no copy can be made of (a group of alternatives without a fallback).
    BOOL SetCellWrap(int sheet, int row, int column);

    // Repeats the block of rows first..last count times below it, as a page is copied: every
    // cell with its value and style (a formula as the number, truth value, error or text it
    // shows), the rows' heights and the merged ranges lying inside the block. The rows the copies
    // cover are replaced whole, the merged ranges reaching into them dropped. FALSE for a sheet
    // the workbook lacks or cannot read, an empty block, or copies beyond a sheet's last row.
    BOOL RepeatRows(int sheet, int first, int last, int count);
    // A manual page break below the row; FALSE as RepeatRows.
    BOOL AddRowBreak(int sheet, int row);

    // No change since it was opened or last saved.
    BOOL IsSaved() const { return m_bSaved; }
    // The file changed on disk since this workbook read or saved it.
    BOOL ChangedOnDisk() const;
    // Writes the workbook to path, its own when empty, through a temporary file (an ".xls" path
    // in the older form); the reason when it failed, "" otherwise, the file at path then as it
    // was. Saving to its own path counts as saved.
    CString Save(const CString& path = CString());

private:
    struct Cell {
        std::string raw;   // the element as read, UTF-8; empty for a cell written since
        std::string style; // the s attribute, kept when the cell is written
        std::string text;  // the cell's text, UTF-8, unless it is a shared one
        int shared = -1;   // the shared string it shows: many cells show one, held once
        // What the spreadsheet program takes the value for (text holds it as shown), kept when
        // the cell is written anew.
        enum class Kind : unsigned char { Text, Number, Boolean, Error } kind = Kind::Text;
        bool formula = false; // the value is what a formula of the cell gave
        bool written = false;
    };
    struct Row {
        std::string openTag; // "<row ...>" as read; empty for a row made since
        std::map<int, Cell> cells;
    };
    struct Sheet {
        std::string name;
        std::size_t part = 0;
        bool damaged = false;
        CString fault; // why a damaged sheet cannot be read
        // The sheet's element in the workbook part as it stands there now, and what rebuilds it:
        // its qualified name and its attributes (qualified name, value) in order, namespace
        // declarations included.
        std::string element;
        std::string tag;
        std::vector<std::pair<std::string, std::string>> attributes;
        bool read = false;
        bool changed = false;
        std::string prefix; // what the part names the format's namespace with ("x:"), "" for none
        std::string head; // the part's text before <sheetData>'s rows
        std::string tail; // after them
        std::map<int, Row> rows;
    };

    CString OpenPackage(const CString& path);
    void ReadCells(Sheet& sheet);
    // false when the part is no whole XML.
    bool ReadSheetXml(Sheet& sheet, const std::string& data);
    // The value of a cell of the type (its t attribute) that is not a shared string.
    static void ReadCellValue(Cell& cell, const QString& type, const QString& value);
    const std::string& TextOf(const Cell& cell) const;
    // A sheet of any kind has the name (UTF-8).
    bool NameTaken(const std::string& name) const;
    // Puts the sheet's rebuilt element in place of the one the workbook part holds.
    void RewriteSheetElement(Sheet& sheet);
    // A part's data, inflated on first use; null when damaged.
    const std::string* PartData(std::size_t index);
    // The data of the named part for changing them; null when the workbook lacks it or it is
    // damaged.
    std::string* EditPart(const std::string& name);
    std::string SheetXml(const Sheet& sheet) const;
    // The sheet to change, its cells read; null for a sheet the workbook lacks or cannot read.
    Sheet* EditableSheet(int sheet);
    std::size_t FindPart(const std::string& name) const;

    CString m_strPath;
    // The archive file as it was opened, held open so that parts are read from it when first
    // needed and copied from it on saving, whatever has been saved over its path since.
    int m_fd = -1;
    // Its size and modification time (ns) then: a file changed in place no longer holds the
    // parts as the archive's directory lists them.
    std::pair<qint64, qint64> m_openedStamp{-1, -1};
    std::vector<XlsxPart> m_parts; // in archive order
    std::vector<Sheet> m_sheets;
    // The sheets that are no worksheets, each name (UTF-8) and sheetId: names and ids are unique
    // over every kind.
    std::vector<std::pair<std::string, int>> m_otherSheets;
    std::uint64_t m_inflatedBytes = 0; // what the inflated parts hold
    std::vector<std::string> m_sharedStrings;
    std::map<std::string, std::string> m_wrappedStyles; // a style and the wrapping one made of it
    bool m_bSaved = true;
    // Modification time (ms) and size of the file when last read or written here.
    std::pair<qint64, qint64> m_diskStamp{-1, -1};
};

// The letters of a column from 1 ("A", "Z", "AA", "ZZ", "AAA").
std::string XlsxColumnName(int column);

// Workbooks in the older binary form (".xls") are read from a copy that LibreOffice, started
// without a window for that one conversion, turns into an .xlsx file, and saved as it turns the
// .xlsx file written back into the older form. Nothing else of the program needs LibreOffice.

// Whether the path names a workbook of the older form, by its extension (letter case ignored).
bool IsXlsPath(const CString& path);

// "" when LibreOffice is there to convert workbooks of the older form, else that the work named
// ("读取", "保存") needs it, and the way on without it.
CString XlsConverterMissing(const char* work);

// How long one conversion may run before it is stopped.
constexpr int kXlsConversionTimeLimitMs = 60000;

// Converts a copy of the .xls workbook at path and opens the .xlsx file made of it for reading;
// its descriptor, or -1 with the reason in reason. The files of the conversion are gone when it
// returns: the descriptor alone keeps the converted data.
int OpenXlsAsXlsx(const CString& path, CString& reason, int timeLimitMs = kXlsConversionTimeLimitMs);

// The workbooks the program holds open, for the whole process: the spreadsheet program as the
// link sees it, with the application state its callers set and read.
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
    // Closes every workbook and hides the program, as quitting it does.
    void Quit();

    // Whether the user sees the program (it starts unseen, as when started for automation),
    // whether it updates its screen and asks before overwriting or closing, and property 396,
    // which its callers set to 1 before letting the program go.
    BOOL m_bVisible = FALSE;
    BOOL m_bScreenUpdating = TRUE;
    BOOL m_bDisplayAlerts = TRUE;
    long m_nProperty396 = 0;
    int m_nQuitCount = 0;

private:
    std::vector<std::shared_ptr<CXlsxWorkbook>> m_workbooks;
};

// The process's host; with none installed, a plain one.
CWorkbookHost& GetWorkbookHost();
// Installs a host (null for the plain one) and returns the one installed before.
CWorkbookHost* SetWorkbookHost(CWorkbookHost* host);
