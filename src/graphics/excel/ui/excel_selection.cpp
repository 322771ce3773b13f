/*
 * Supplies the address that the read-in commands use, through a replaceable source that falls back
 * to a typed-in answer.
 */
#include "graphics/excel/ui/excel_selection.h"

#include "app/get_one_data_dlg.h"

namespace {

CExcelSelectionSource* g_pSelectionSource = nullptr;

} // namespace

BOOL CExcelSelectionSource::GetSelection(const CString& sheetOfTable, CString& activeSheet, CString& address)
{
    CGetOneDataDlg dialog;
    dialog.SetCaption("读入EXCEL选区");
    dialog.SetPrompt("请输入在EXCEL工作表“" + sheetOfTable + "”中选中的单元格或区域（如D5或D5:D20）：");
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // The user is asked about this very sheet, so the caller's comparison of sheet names succeeds.
    activeSheet = sheetOfTable;
    address = dialog.m_strValue;
    address.Trim();
    return !address.IsEmpty();
}

CExcelSelectionSource* SetExcelSelectionSource(CExcelSelectionSource* source)
{
    CExcelSelectionSource* previous = g_pSelectionSource;
    g_pSelectionSource = source;
    return previous;
}

CExcelSelectionSource& GetExcelSelectionSource()
{
    // The fallback is created on first use. An installed source is not owned here and must outlive
    // its use.
    static CExcelSelectionSource plain;
    return g_pSelectionSource ? *g_pSelectionSource : plain;
}
