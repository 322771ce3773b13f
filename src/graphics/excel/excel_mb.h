#pragma once
// How the inspection-record tables are laid into one Excel report template: per table the
// worksheet, the page and body rows, the body's column map and the single cells outside the
// body. The settings travel inside the template workbook, in a hidden worksheet "模板设置" whose
// cells are encoded; only the file name belongs to the project.

#include "app/string_pair_array.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/types.h"

class CExcelMb {
public:
    class CExcelCell {
    public:
        // Reads m_strCellNo ("D5", letters case-blind) into m_nRow (1..10000) and m_nCol
        // (1..702, "A" to "ZZ"); TRUE when usable.
        BOOL ParseCellNo();

        CString m_strData;   // fixed text and bracketed variables, "X=[测站X]"
        CString m_strCellNo; // as typed
        int m_nRow = 0;
        int m_nCol = 0;
    };

    class CExcelTable {
    public:
        CExcelTable();
        // Empties the sheet, rows, column map and cells; the name, variables and flag stay.
        void ClearSettings();

        CString m_strSheetName;     // empty: the table is not exported and not checked
        CString m_strTableName;     // the owner's; the key of the table's settings row
        int m_nPageRows = 0;
        int m_nBodyFirstRow = 0;
        int m_nBodyLastRow = 0;
        // The owner's per table, handed to the export as it is; the workbook never holds it.
        int m_nFlag = 1;
        CStringPairArray m_colMap;  // Excel column letters, the table's column number (from 1)
        CArray<CExcelCell> m_arrCells;
        CStringArray m_arrVariables; // the owner's, "[测站X]"
    };

    CExcelMb();

    // The hidden worksheet that holds the settings.
    static constexpr const char* kSettingsSheet = "模板设置";

    // The two template sets' folders. Templates are imported and their settings written, so
    // they live in the user's writable data folder.
    enum TemplateSet { LayerTemplates, StructureTemplates };
    static CString TemplateFolder(TemplateSet set);
    // A text as a settings cell can hold it: line breaks dropped, "," and ";" (which separate
    // the cell's entries and their parts) in their full-width forms.
    static CString SeparatorFree(CString text);
    // The leading sign and digits of a row number's text, 0 when there are none.
    static int RowNumber(const CString& text);

    // Empties the sheet names and every table's settings; tables, file name and folder stay.
    void ResetSettings();
    // The template in its folder; empty for a name that would lead elsewhere.
    CString GetFilePath() const;
    // Whether a template file is chosen and there: the settings live in it, so without one
    // there is nothing to save them into.
    BOOL HasTemplateFile() const;
    // "" when the settings can be used, else the first fault found. Checked tables get their
    // column letters upper-cased and their cells' rows and columns.
    CString CheckSettings();
    // Resets, takes a non-empty name as the file name and reads the settings sheet; FALSE when
    // there is no file, it cannot be opened (the link says why) or it holds no settings. The
    // other sheets' names are gathered either way.
    BOOL LoadSettings(CString fileName);
    // Writes the settings sheet into the template; FALSE when it was not saved.
    BOOL SaveSettings();

    CArray<CExcelTable> m_arrTables;
    CStringArray m_arrSheetNames; // the template's sheets but the settings sheet, in order
    CString m_strFileName;        // without folder, ".xls" or ".xlsx"
    CString m_strFolder;          // ends with a backslash
};
