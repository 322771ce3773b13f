#pragma once
// Where the read-ins of the template dialog take the spreadsheet program's selection from. No
// spreadsheet program runs beside this one, so the plain source asks the user to type the
// address of what they selected; tests install a scripted source.

#include "platform/cstring.h"
#include "platform/types.h"

class CExcelSelectionSource {
public:
    virtual ~CExcelSelectionSource() = default;
    // The sheet the user works in and the A1-style address of the selection there ("D5:D20");
    // FALSE when there is none. sheetOfTable is the sheet the command reads for.
    virtual BOOL GetSelection(const CString& sheetOfTable, CString& activeSheet, CString& address);
};

// The installed source; with none installed, the plain one. Returns the one installed before.
CExcelSelectionSource* SetExcelSelectionSource(CExcelSelectionSource* source);
CExcelSelectionSource& GetExcelSelectionSource();
