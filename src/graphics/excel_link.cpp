/*
 * Connects callers to the shared workbook host and opens workbooks through it, with helpers that
 * read and write cells by sheet index. OpenWorkbook attaches to the host when needed and reports
 * failures to the user itself, so callers just stop on 0. ReadSheet then binds a sheet of the open
 * workbook. Release ends the connection in full, while ReleaseApplication gives up only the
 * application pointer.
 */
#include "graphics/excel_link.h"

#include "platform/file_dialog.h"
#include "platform/file_paths.h"
#include "platform/user_interaction.h"

#include <algorithm>

int CExcelLink::Attach()
{
    CWorkbookHost& host = GetWorkbookHost();
    if (!host.Start()) {
        AfxMessageBox("Excel启动失败！\n1、本功能需要安装Excel的完整版本，一些精简版本不具备该数据接口。\n"
                      "2、WPS请设置兼容OFFICE。\n3、Excel可能正忙，请完全退出Excel或重启电脑后再尝试导出。");
        return 0;
    }
    m_pApplication = &host;
    m_pWorkbooks = &host;
    return 1;
}

int CExcelLink::OpenWorkbook(CString path)
{
    m_pWorkbook.reset();
    if (path.IsEmpty() || !PathFileExists(path) || FolderExists(path)) {
        AfxMessageBox(WorkbookFault(path, "不存在，无法打开。"));
        return 0;
    }
    path.Replace("/", "\\");
    if ((!m_pApplication || !m_pWorkbooks) && !Attach())
        return 0;
    // A workbook that is already open is reused. While it has unsaved changes it is kept even if
    // the file on disk changed, since reading it again would lose them.
    m_pWorkbook = m_pWorkbooks->Find(path);
    // A file the user changed in another program since it was read is read again.
    if (m_pWorkbook && m_pWorkbook->IsSaved() && m_pWorkbook->ChangedOnDisk()) {
        m_pWorkbooks->Close(m_pWorkbook);
        m_pWorkbook.reset();
    }
    if (m_pWorkbook)
        return 1;
    CString reason;
    m_pWorkbook = m_pWorkbooks->Open(path, reason);
    if (!m_pWorkbook) {
        AfxMessageBox(WorkbookFault(path, reason));
        return 0;
    }
    return 1;
}

int CExcelLink::ReadSheet(int index)
{
    m_sheet = CExcelSheet{m_pWorkbook, index};
    // With no workbook the fault stays empty and the call returns 1, so the message below is
    // reached only when m_pWorkbook is set.
    const CString fault = m_pWorkbook ? m_pWorkbook->CheckSheet(index) : CString();
    if (fault.IsEmpty())
        return 1;
    AfxMessageBox(WorkbookFault(m_pWorkbook->GetPath(), fault));
    return 0;
}

// Quits the host if the workbook is saved. Otherwise the host keeps running and is made visible,
// after offering to save any open workbook. All pointers are dropped in either case.
void CExcelLink::Release()
{
    if (m_pApplication && m_pWorkbook && m_pWorkbook->IsSaved()) {
        m_pApplication->Quit();
    } else if (m_pApplication) {
        if (m_pWorkbook) {
            // The user keeps the unsaved work: saved where they choose, then shown.
            const CString& path = m_pWorkbook->GetPath();
            const int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
            CString name = path.Mid(slash + 1);
            // One read from the older form is written in the form it now has.
            if (IsXlsPath(name))
                name += "x";
            CFileDialog dialog(FALSE, "xlsx", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                               "Excel工作簿(*.xlsx)|*.xlsx||");
            if (dialog.DoModal() == IDOK) {
                const CString reason = m_pWorkbook->Save(dialog.GetPathName());
                if (reason.IsEmpty())
                    OpenWithDefaultProgram(dialog.GetPathName());
                else
                    AfxMessageBox(reason);
            }
        }
        m_pApplication->m_bVisible = TRUE;
        m_pApplication->m_bScreenUpdating = TRUE;
        m_pApplication->m_nProperty396 = 1;
    }
    m_pNewTables.reset();
    m_pApplication = nullptr;
    m_pWorkbooks = nullptr;
    m_pWorkbook.reset();
    m_pSheets.reset();
    m_sheet = CExcelSheet{};
}

void CExcelLink::SetAppVisible(BOOL visible)
{
    if (m_pApplication)
        m_pApplication->m_bVisible = visible;
}

void CExcelLink::SetDisplayAlerts(BOOL alerts)
{
    if (m_pApplication)
        m_pApplication->m_bDisplayAlerts = alerts;
}

void CExcelLink::SetAppProperty396(long value)
{
    if (m_pApplication)
        m_pApplication->m_nProperty396 = value;
}

void CExcelLink::QuitApp()
{
    if (m_pApplication)
        m_pApplication->Quit();
}

// Afterwards Release takes neither of its branches, so it does not quit the host or ask about
// saving. A later OpenWorkbook attaches again.
void CExcelLink::ReleaseApplication()
{
    m_pApplication = nullptr;
}

CString WorkbookFault(const CString& path, const CString& fault)
{
    return "Excel文件:\n" + DisplayPath(path) + "\n" + fault;
}

CString ExcelCellAddress(int row, int column)
{
    CString address;
    address.Format("%s%d", XlsxColumnName(column).c_str(), row);
    return address;
}

// A negative position or a sheet without a workbook reads as empty text; ExcelSetCellText returns
// 0 for the same cases.
CString ExcelGetCellText(CExcelSheet& sheet, int row, int column)
{
    if (row < 0 || column < 0 || !sheet.workbook)
        return CString();
    return sheet.workbook->GetCellText(sheet.index, row, column);
}

int ExcelSetCellText(CExcelSheet& sheet, int row, int column, const CString& text)
{
    if (row < 0 || column < 0 || !sheet.workbook)
        return 0;
    sheet.workbook->SetCellText(sheet.index, row, column, text);
    return 1;
}
