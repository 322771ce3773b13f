// The Office export sequence of the table view: WORD or EXCEL asks for the file, the progress
// dialog's "继续导出" adds the table then shown, "完成" writes the file and opens it.

#include "table/table_view.h"

#include "platform/file_dialog.h"
#include "platform/user_interaction.h"
#include "table/office_tables.h"

#include <QPushButton>

namespace {

// Collects one or more tables into a single Word or Excel document and saves it only when the
// sequence ends. StartOfficeExport opens the sequence and adds the first table; the progress
// dialog's buttons then arrive in OnOfficeExportStep, which adds another table or finishes. The
// steps share m_nOfficeTarget, which is OFFICE_NONE while nothing runs, and the open document,
// held in m_pWordDocument or m_ExcelLink. FinishOfficeExport must run before a new target is set,
// since it saves and releases what the last sequence collected.
const char kOfficeExportHint[] = "\r\n\r\n可以切换到其他表格后再继续导出，\r\n或单击“完成”结束导出。";
const char kNothingToExport[] = "当前表格无内容，不需导出。";

} // namespace

void CTableView::StartOfficeExport(int target)
{
    // Ends the running sequence before the row check, so its tables are written even when the
    // table now shown is empty.
    if (m_nOfficeTarget != OFFICE_NONE)
        FinishOfficeExport();
    // Said before a file is asked for: the user would otherwise name a file that stays unwritten.
    if (m_nRows <= 0) {
        AfxMessageBox(kNothingToExport, MB_OK);
        return;
    }
    if (BeginOfficeExport(target))
        ExportToOffice();
}

BOOL CTableView::BeginOfficeExport(int target)
{
    if (m_nOfficeTarget != OFFICE_NONE)
        FinishOfficeExport();
    // Set before the file is asked for, because OpenOfficeFile picks the file type and document by
    // it; a cancelled dialog sets it back.
    m_nOfficeTarget = target;
    if (!OpenOfficeFile()) {
        m_nOfficeTarget = OFFICE_NONE;
        return FALSE;
    }
    m_dlgProgress.Create(this);
    return TRUE;
}

BOOL CTableView::OpenOfficeFile()
{
    const bool word = m_nOfficeTarget == OFFICE_WORD;
    CFileDialog dialog(FALSE, word ? "docx" : "xlsx", nullptr, OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST,
                       word ? "Word文档(*.docx)|*.docx||" : "Excel工作簿(*.xlsx)|*.xlsx||", this);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    if (word)
        m_pWordDocument = std::make_unique<CDocxTables>(dialog.GetPathName());
    else
        m_ExcelLink.NewWorkbook(dialog.GetPathName());
    return TRUE;
}

BOOL CTableView::ExportToOffice()
{
    // Reached when the user continues with an empty table: the sequence stays open, so another
    // table can still be added.
    if (m_nRows <= 0) {
        SetProgressText(kNothingToExport);
        return FALSE;
    }
    if (m_nOfficeTarget != OFFICE_WORD && m_nOfficeTarget != OFFICE_EXCEL)
        return FALSE;
    const bool word = m_nOfficeTarget == OFFICE_WORD;
    const bool open = word ? m_pWordDocument != nullptr : m_ExcelLink.GetNewWorkbook() != nullptr;
    if (!open && !OpenOfficeFile())
        return FALSE;

    SetProgressText("正在导出表格：\r\n\r\n" + m_strTitle);
    m_dlgProgress.SetPos(0);
    // Disabled while the table is written, and repainted at once because the writing holds up this
    // thread's normal painting.
    QPushButton* buttons[] = {m_dlgProgress.m_btnStart, m_dlgProgress.m_btnFinish};
    for (QPushButton* button : buttons) {
        button->setEnabled(false);
        button->repaint();
    }
    const BOOL written = WriteOfficeTable();
    for (QPushButton* button : buttons)
        button->setEnabled(true);
    m_dlgProgress.m_btnStart->setText(QString::fromUtf16(u"继续导出"));
    m_dlgProgress.m_btnFinish->setText(QString::fromUtf16(u"完成"));
    CString text = CString("当前表格导出到") + (word ? "WORD" : "EXCEL") + (written ? "完成。" : "失败。")
                   + kOfficeExportHint;
    // WriteOfficeTable also fails without a cause, when there are no rows or no open document;
    // then the text has no reason to add.
    if (!written && !m_strOfficeProblem.IsEmpty())
        text += "\r\n\r\n" + m_strOfficeProblem;
    SetProgressText(text);
    return written;
}

BOOL CTableView::WriteOfficeTable()
{
    // Cleared first so that a failure without a cause can't show the reason of an earlier one.
    m_strOfficeProblem.Empty();
    if (m_nRows <= 0)
        return FALSE;
    // Columns, page and header texts are sized by the widths laid out for the texts held now.
    CalcColumnWidths(-1, -1, FALSE);
    if (m_nOfficeTarget == OFFICE_WORD && m_pWordDocument)
        m_strOfficeProblem = m_pWordDocument->AddTable(*this);
    else if (m_nOfficeTarget == OFFICE_EXCEL && m_ExcelLink.GetNewWorkbook())
        m_strOfficeProblem = m_ExcelLink.GetNewWorkbook()->AddTable(*this, [this](int percent) {
            // The workbook reports every 200 rows and at the last: 450 rows give 44, 88 and 100.
            m_dlgProgress.SetPos(percent);
        });
    else
        return FALSE;
    if (!m_strOfficeProblem.IsEmpty())
        return FALSE;
    m_dlgProgress.SetPos(100);
    return TRUE;
}

void CTableView::FinishOfficeExport()
{
    // Both stay empty when no table was exported, so the end neither reports an error nor opens a
    // file.
    CString path;
    CString problem;
    // Nothing is written for a sequence that exported no table.
    if (m_pWordDocument && m_pWordDocument->GetTableCount() > 0) {
        path = m_pWordDocument->GetPath();
        problem = m_pWordDocument->Save();
    }
    m_pWordDocument.reset();
    if (m_dlgProgress.HasWindow())
        m_dlgProgress.DestroyWindow();
    if (m_ExcelLink.HasApplication()) {
        CXlsxTables* workbook = m_ExcelLink.GetNewWorkbook();
        if (workbook && workbook->GetTableCount() > 0) {
            path = workbook->GetPath();
            problem = workbook->Save();
        }
        m_ExcelLink.Release();
    }
    // Reset before the message box, so the sequence is already over while that waits for the user.
    m_nOfficeTarget = OFFICE_NONE;
    if (!problem.IsEmpty())
        AfxMessageBox(problem, MB_OK | MB_ICONERROR);
    else if (!path.IsEmpty())
        OpenWithDefaultProgram(path);
}

LRESULT CTableView::OnOfficeExportStep(WPARAM code)
{
    if (code == CProgressDlg::PROGRESS_START)
        ExportToOffice();
    else if (code == CProgressDlg::PROGRESS_FINISH)
        FinishOfficeExport();
    return 0;
}
